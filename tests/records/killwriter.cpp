// The writers the kill test stops, one at a time: "prepare" lays out a home, "do" runs one
// writer between two marks the test finds in the trace, "check" starts again as the program
// does and says whether anything was lost. HOME, XDG_CONFIG_HOME and XDG_DATA_HOME come from
// the test.
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

#include "core/cdata.h"
#include "core/listedplayers.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "records/cscore.h"
#include "records/playerslots.h"
#include "records/replacefile.h"
#include "records/statisticsreport.h"

namespace {

const QByteArray kAliceLines =
    "\"2026-12-01 09:30:00\",\"Klondike\",482,412,187,26,1\r\n"
    "\"2026-12-02 10:00:00\",\"Spider\",483,300,100,-50,0\r\n";
const QByteArray kOldReport = "an older report\r\n";
constexpr int kOptionKeys = 15;

int failures = 0;
void Fail(const char* what, const QString& detail = {}) {
  std::fprintf(stderr, "kill check: %s %s\n", what, qPrintable(detail));
  ++failures;
}

// A write to no file: the trace shows where the writer's own calls begin and end.
void Mark(const char* text) {
  if (::write(-1, text, std::strlen(text)) < 0) return;
}

QString ReportPath() { return QDir::homePath() + "/Scoreboard.txt"; }

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    Fail("could not prepare", path);
}

QString ScorePath(const QString& player) { return core::oData->AppDir() + player + ".sre"; }

records::StatisticsReport Report(const records::cScore& score) {
  records::ReportFacts facts{core::oData->ProdName(), core::oData->CurPlayer(), platform::Now(),
                             core::ListedPlayers(),   {"Klondike", "Spider"},   QLocale::c()};
  return records::StatisticsReport(score, std::move(facts));
}

void Prepare() {
  const core::cData& d = *core::oData;
  {
    const platform::SettingsBatch batch;
    d.SetPlayer(1, "Alice", true);
    d.SetPlayer(2, "Bob");
    d.SetPlayer(3, "Dan");
    for (int k = 0; k < kOptionKeys; ++k) d.WriteSetting("Data", QString("K%1").arg(k), "old");
  }
  WriteAll(ScorePath("Alice"), kAliceLines);
  WriteAll(ScorePath("Bob"), "\"2026-12-03 11:00:00\",\"Klondike\",7,60,10,-20,0\r\n");
  WriteAll(ReportPath(), kOldReport);
}

void Do(const QString& writer) {
  core::cData& d = *core::oData;
  records::cScore& score = *records::oScore;
  d.SetCurGName("Klondike");
  d.SetCurGNo(core::GameNumber(9));
  const core::GameFigures figures{30, 40, 5};
  if (writer == "report") score.OpenAllScore();
  const records::StatisticsReport report = Report(score);
  platform::ReopenSettings();  // read before the mark, as a running copy would have
  d.GetPlayer(1);
  Mark("deckmoor kill test: begin");
  if (writer == "settings") {
    const platform::SettingsBatch batch;
    for (int k = 0; k < kOptionKeys; ++k) d.WriteSetting("Data", QString("K%1").arg(k), "new");
  } else if (writer == "append") {
    score.AddScore(1, figures);
  } else if (writer == "report") {
    QString why;
    records::WriteReportFile(ReportPath(), report, &why);
  } else if (writer == "rename") {
    records::RenamePlayer("Alice", "Carol");
  } else if (writer == "delete") {
    records::DeletePlayer("Bob");
  }
  Mark("deckmoor kill test: end");
}

void Check(const QString& writer) {
  const core::cData& d = *core::oData;
  records::cScore& score = *records::oScore;
  // What the program does as it starts.
  if (const QString undone = records::SettlePlayerMove(); !undone.isEmpty())
    Fail("a move was undone", undone);

  QStringList players = core::ListedPlayers();
  const QString settings = platform::SettingsFilePath(d.ProdName());
  for (const char* stray : {".new", ".lock"})
    if (QFile::exists(settings + stray)) Fail("a stray file", settings + stray);
  if (!d.ReadSetting("Users", "MoveFrom", QString()).isEmpty()) Fail("the marker stayed");

  // Every option old or every option new.
  const QString first = d.ReadSetting("Data", "K0", "?");
  for (int k = 0; k < kOptionKeys; ++k)
    if (d.ReadSetting("Data", QString("K%1").arg(k), "?") != first) Fail("options torn");
  if (writer != "settings" && first != "old") Fail("options changed");

  const QStringList expectedPlayers[] = {
      {"Alice", "Bob", "Dan"}, {"Carol", "Bob", "Dan"}, {"Alice", "Dan"}};
  bool known = false;
  for (const QStringList& p : expectedPlayers) known = known || p == players;
  if (!known) Fail("players", players.join(","));
  if (!players.contains(d.CurPlayer())) Fail("the current player is not listed", d.CurPlayer());

  // Every score file belongs to a listed player and reads without a damaged line.
  for (const QString& f : QDir(d.AppDir()).entryList(QDir::Files | QDir::Hidden))
    if (!f.endsWith(".sre") || !players.contains(f.chopped(4))) Fail("a stray file", f);
  score.OpenAllScore();
  if (!score.LoadReports().empty()) Fail("a damaged score file", score.LoadProblemsText());
  const QString alice = players.contains("Carol") ? "Carol" : "Alice";
  const QByteArray aliceNow = ReadAll(ScorePath(alice));
  if (aliceNow != kAliceLines &&
      !(writer == "append" && aliceNow.startsWith(kAliceLines) &&
        aliceNow.mid(kAliceLines.size()) == "\"2026-12-14 10:15:00\",\"Klondike\",9,30,40,5,1\r\n"))
    Fail("results lost", aliceNow);
  if (players.contains("Bob") != QFile::exists(ScorePath("Bob"))) Fail("Bob's results");

  // The report old or whole, and nothing else beside it.
  const QByteArray reportNow = ReadAll(ReportPath());
  QByteArray whole;
  {
    QBuffer out(&whole);
    out.open(QIODevice::WriteOnly);
    Report(score).Write(out);
  }
  if (reportNow != kOldReport && reportNow != whole) Fail("the report torn");
  // A kill while the report is written leaves its temporary file beside it, under our name:
  // the next export to the folder removes it, and nothing else stays.
  auto beside = [] {
    QStringList names = QDir::home().entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeOne("Scoreboard.txt");
    return names;
  };
  const QStringList left = beside();
  for (const QString& f : left)
    if (!records::IsTemporaryName(f)) Fail("beside the report", f);
  if (!left.isEmpty()) {
    QString why;
    if (!records::WriteReportFile(ReportPath(), Report(score), &why))
      Fail("the next export failed", why);
    if (const QStringList stays = beside(); !stays.isEmpty())
      Fail("the next export left", stays.join(","));
    else
      std::printf("%s removed by the next export\n", qPrintable(left.join(",")));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) return 2;
  const QString mode = argv[1], writer = argv[2];
  platform::SetMessageHandler([](const platform::MessageRequest& r) {
    std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
    return platform::MessageResult::Ok;
  });
  platform::SetClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)); });
  core::CreateData();
  core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
  core::oData->CreateDataFolders();
  records::CreateScore();
  if (mode == "prepare")
    Prepare();
  else if (mode == "do")
    Do(writer);
  else
    Check(writer);
  records::ReleaseScore();
  core::ReleaseData();
  return failures == 0 ? 0 : 1;
}
