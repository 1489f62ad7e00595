// The statistics report export: the whole file against one written by hand, its columns, the
// save dialog's answers and every way the write can fail.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <cstring>

#include "catalogue/catalogue.h"
#include "platform/commondialog.h"
#include "records/statisticsreport.h"
#include "tests/records/score_fixture.h"
#include "tests/support/openwatch.h"

namespace {

// Splits on CRLF and drops the empty piece a final line end leaves, so "a\r\nb\r\n" gives two
// lines and an empty array gives none.
QStringList Lines(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// An empty array on a failed open, which the byte-for-byte test rejects with ASSERT_FALSE before
// comparing.
QByteArray Golden() {
  QFile f(QStringLiteral(DECKMOOR_RECORDS_TESTS_DIR "/scoreboard_golden.txt"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fixed UK English locale, a save dialog that records every request and answers
// with `chosen`, and a Documents folder under the test home.
class ReportTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    // The golden file's dates, such as 01/12/2026, and the created date 14/12 follow this locale;
    // another locale would change the bytes.
    score().SetLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // `chosen` is read when the dialog is shown, not when the handler is set, so a test can change
    // it between exports; the handler in place before is kept so TearDown can put it back.
    oldDialog_ = platform::SetSaveDialogHandler([this](const platform::SaveDialogRequest& r) {
      requests.push_back(r);
      return chosen;
    });
    documents = Home() + "/Documents";
    QDir().mkpath(documents);
  }
  void TearDown() override {
    // Put back before the base TearDown releases the score store.
    platform::SetSaveDialogHandler(std::move(oldDialog_));
    ScoreTest::TearDown();
  }

  // The hand-made history the golden report was written from: a 24-character game, a player
  // of 14 characters, names over 12 characters, a negative total, a typed game number, a game
  // played 5 times, over 60 hours, a game no longer registered, an unreadable date, a player
  // standing in two slots and an empty slot.
  void HandMadeHistory() {
    data().SetGames("Alpha", {{"Klondike", 0}, {"Twenty Four Letters Game", 1}});
    data().SetGames("Beta", {{"Spider", 0}, {"Baker's Dozen", 0}});
    data().SetPlayer(2, "Fourteen Chars");
    data().SetPlayer(5, "Zoë");
    data().SetPlayer(6, "Alice");
    // Fields are date, game, game number, time, moves, score and a won flag, as kStored and
    // EndedGame show. Alice's third result has a quoted game number, and her second and third have
    // negative scores.
    WriteBytes("Alice",
               "\"2026-12-01 09:30:00\",\"Klondike\",482,412,187,26,1\r\n"
               "\"2026-12-02 10:00:00\",\"Klondike\",483,300,100,-50,0\r\n"
               "\"2026-12-03 11:00:00\",\"Klondike\",\"778\",905,240,-104,0\r\n"
               "\"2026-12-04 12:00:00\",\"Twenty Four Letters Game\",12,100,50,10,1\r\n");
    // 220000 seconds is over 61 hours, the long total the golden file covers.
    WriteBytes("Fourteen Chars",
               "\"2026-12-05 13:00:00\",\"Klondike\",1,220000,300,5,1\r\n"
               "\"2026-12-06 14:00:00\",\"Klondike\",2,60,10,-20,0\r\n"
               "\"2026-12-07 15:00:00\",\"Baker's Dozen\",3,70,20,-12,0\r\n");
    // "Old Patience" is in no group set above, and the last line's date does not parse. Zoë has
    // three results.
    WriteBytes("Zoë",
               "\"2026-12-08 16:00:00\",\"Spider\",4,80,30,15,1\r\n"
               "\"2026-12-09 17:00:00\",\"Old Patience\",5,90,40,7,0\r\n"
               "\"not a date\",\"Spider\",6,10,5,1,0\r\n");
  }

  // An empty array when the path cannot be opened, as for a missing file or a folder.
  QByteArray FileBytes(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  // An empty optional stands for a cancelled dialog.
  std::optional<QString> chosen;
  std::vector<platform::SaveDialogRequest> requests;
  QString documents;

 private:
  platform::SaveDialogHandler oldDialog_;
};

TEST_F(ReportTest, TheExportWritesTheReportWrittenByHandByteForByte) {
  HandMadeHistory();
  chosen = documents + "/Scoreboard";
  score().ExportStat();

  // Exactly one dialog request, proposing Documents/Scoreboard, filtering text files and
  // confirming before overwriting.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].fileName, documents + "/Scoreboard");
  EXPECT_EQ(requests[0].filter, "Text File (*.txt)");
  EXPECT_TRUE(requests[0].confirmOverwrite);
  const QByteArray golden = Golden();
  ASSERT_FALSE(golden.isEmpty());
  EXPECT_EQ(FileBytes(*chosen), golden);
  // The answered path is written as given, with no ".txt" added though the filter names one.
  EXPECT_FALSE(QFile::exists(*chosen + ".txt"));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
  EXPECT_EQ(messages[0].text, "Statistics Successfully Exported to " + *chosen);
  EXPECT_EQ(messages[0].icon, platform::MessageIcon::Information);
  // After a file export no results stay loaded in the store.
  EXPECT_EQ(score().ScoreTop(), 0);
}

// The game statistics window's export writes the results it has loaded, reads no file and
// leaves them loaded: the same report, though the files changed since.
TEST_F(ReportTest, TheLoadedResultsExportWithoutReadingAFile) {
  HandMadeHistory();
  // Results loaded as the statistics window does. The score files are then emptied or broken, so
  // any reread would make the report differ from the golden one.
  score().OpenAllScore();
  const int loaded = score().ScoreTop();
  WriteBytes("Alice", QByteArray());
  WriteBytes("Zoë", "\"broken\r\n");
  chosen = documents + "/Scoreboard";
  score().ExportLoadedStat();
  EXPECT_EQ(FileBytes(*chosen), Golden());
  EXPECT_EQ(score().ScoreTop(), loaded);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, platform::MessageIcon::Information);
  chosen.reset();
  // With the dialog cancelled there is no second message and the loaded count is unchanged.
  score().ExportLoadedStat();  // cancelled
  EXPECT_EQ(score().ScoreTop(), loaded);
  EXPECT_EQ(messages.size(), 1u);
}

// The hand-made file itself, read against the column rules it was written from.
TEST_F(ReportTest, TheHandMadeReportKeepsTheColumnRules) {
  const QStringList lines = Lines(Golden());
  // The first line that starts with the given text, or an empty string when none does; the "Old
  // Patience" check relies on that empty result.
  auto line = [&](const QString& start) {
    for (const QString& l : lines)
      if (l.startsWith(start)) return l;
    return QString();
  };
  struct Case {
    const char* line;
    int from;  // position counted from 1
    const char* text;
  };
  // Klondike: Alice's three results plus two from Fourteen Chars give " 5 " played at column 26,
  // and the two won flags give " 2 " at 43. Fourteen Chars has three results. Baker's Dozen's only
  // score is -12. The 03/12 result shows its quoted number 778 at 97. The created date comes from
  // the fixture clock, 14/12/2026.
  for (const Case c : {Case{"Klondike  ", 26, " 5 "}, Case{"Klondike  ", 43, " 2 "},
                       Case{"Game  ", 26, "Played"}, Case{"Game  ", 43, "Won"},
                       Case{"Fourteen Chars ", 29, " 3 "}, Case{"Zoë", 15, " 3 "},
                       Case{"Baker's Dozen ", 85, "-12 "}, Case{"03/12/2026", 97, "778"},
                       Case{"01/12/2026", 97, " 482 "}, Case{"Created Date", 15, "14/12"}}) {
    // `from` counts from 1 and mid() counts from 0, so one is taken off.
    EXPECT_EQ(line(c.line).mid(c.from - 1, qstrlen(c.text)), QString(c.text)) << c.line << " at " << c.from;
  }
  // A game the registry no longer holds is counted and listed, with no games line.
  EXPECT_TRUE(line("Old Patience").isEmpty());
  // The unregistered game has no line in the games list, but its result on 09/12/2026 is listed.
  EXPECT_TRUE(line("09/12/2026").contains("Old Patience"));
  // The 24-character name fills columns 0 to 23 uncut, so the played count still lands at index
  // 25, as Klondike's does.
  EXPECT_EQ(line("Twenty Four Letters Game").indexOf(" 1 "), 25);
}

// Only Alice, from the fixture, and Bob are players, and no score file exists.
TEST_F(ReportTest, WithoutResultsTheReportHasZerosAndEndsAfterTheListHeadings) {
  data().SetGames("Alpha", {{"Klondike", 0}});
  data().SetPlayer(2, "Bob");
  chosen = documents + "/Empty.txt";
  score().ExportStat();
  const QByteArray bytes = FileBytes(*chosen);
  ASSERT_TRUE(bytes.endsWith("Time          Game No\r\n"));
  const QStringList lines = Lines(bytes);
  // With no results every count is 0 and the time prints as 0:00:00.
  EXPECT_EQ(lines[12], " 0             0             0            0:00:00        0             0 ");
  // A player with no score file still gets a line of zeros.
  EXPECT_EQ(lines[18], "Alice          0             0             0            0:00:00        0             0 ");
  EXPECT_EQ(lines[19], "Bob            0             0             0            0:00:00        0             0 ");
  EXPECT_EQ(lines[25], "Klondike                  0                0            0:00:00        0             0 ");
  // 31 lines in all, ending at the results list headings with no results below them.
  EXPECT_EQ(lines.size(), 31);
  // UTF-8 with no byte order mark.
  EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
}

TEST_F(ReportTest, NamesAreCutAndPaddedByCharactersNotBytes) {
  // The name is 14 characters but more bytes, so cutting or padding by bytes would shift every
  // later column.
  data().SetGames("Alpha", {{"Éléphant Ålægø", 0}});
  WriteBytes("Alice", "\"2026-12-01 09:30:00\",\"Éléphant Ålægø\",1,2,3,4,1\r\n");
  chosen = documents + "/Cut";
  score().ExportStat();
  const QStringList lines = Lines(FileBytes(*chosen));
  ASSERT_FALSE(lines.isEmpty());
  // In the results list the game name is cut to 12 characters, "Éléphant Ålæ", then padded by
  // characters; score 4, moves 3, time 0:00:02 and game number 1 follow.
  EXPECT_EQ(lines.last(), "01/12/2026    Éléphant Ålæ  Alice         Won            4             3            0:00:02      1 ");
  // In the games list the whole 14-character name fits before the played column.
  EXPECT_TRUE(lines.contains("Éléphant Ålægø            1                1            0:00:02        3             4 "));
}

// A name from a hand-edited settings file may hold a line feed, a stored player a line
// separator, a score file a tab: each stays on its line and in its columns, its control
// characters written as the settings file spells them.
TEST_F(ReportTest, NamesWithControlCharactersStayOnTheirLines) {
  data().SetGames("Alpha", {{"Klondike", 0}});
  // A line feed inside a player name, written to the report as the two characters backslash and n.
  data().SetPlayer(2, "Back\nslash");
  const QString separated = u"Line\u2028Sep"_qs;
  data().SetPlayer(3, separated);
  data().SetCurPlayer("Back\nslash");
  // A tab in the game name and in the quoted game number.
  WriteBytes(separated, "\"2026-12-01 09:30:00\",\"Klon\tdike\",\"7\tx\",1,2,3,1\r\n");
  chosen = documents + "/Names";
  score().ExportStat();
  const QStringList lines = Lines(FileBytes(*chosen));
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& l : lines) {
    // A line starting with the text after a control character would mean a name was split over two
    // lines.
    EXPECT_FALSE(l.startsWith("slash") || l.startsWith("Sep")) << l.toStdString();
    for (char16_t c : {u'\t', u'\n', u'\r', u'\u2028'})
      EXPECT_FALSE(l.contains(QChar(c))) << l.toStdString();
  }
  // The current player is shown escaped as "Created By".
  EXPECT_TRUE(lines.contains(R"(Created By    Back\nslash)"));
  EXPECT_TRUE(lines.contains(
      R"(Back\nslash    0             0             0            0:00:00        0             0 )"));
  EXPECT_TRUE(lines.contains(
      R"(Line\u2028Sep  1             1             0            0:00:01        2             3 )"));
  EXPECT_EQ(lines.last(), R"(01/12/2026    Klon\tdike    Line\u2028Se  Won            3 )"
                          R"(            2            0:00:01     7\tx)");
}

TEST_F(ReportTest, TheRealCatalogueLinesUpItsPlayedCounts) {
  // Registers the real game catalogue, 350 games.
  catalogue::RegisterGames(data());
  ASSERT_EQ(data().TotalGames(), 350);
  chosen = documents + "/All";
  score().ExportStat();
  const QStringList lines = Lines(FileBytes(*chosen));
  const qsizetype heading = lines.indexOf("Games Statistics");
  ASSERT_GT(heading, 0);
  for (int SiD = 1; SiD <= 350; ++SiD) {
    // Game SiD sits three lines below the "Games Statistics" heading plus SiD minus 1, after the
    // heading and its two following lines.
    const QString& l = lines[heading + 2 + SiD];
    EXPECT_TRUE(l.startsWith(data().GetGame(SiD))) << l.toStdString();
    // Even the longest real game name leaves the played count of 0 at index 25.
    EXPECT_EQ(l.mid(25, 3), " 0 ") << l.toStdString();
  }
  // A line of one space follows the last game.
  EXPECT_EQ(lines[heading + 2 + 351], " ");
}

TEST_F(ReportTest, CancelShowsWritesAndLoadsNothing) {
  HandMadeHistory();
  // Results loaded before the cancelled export must survive it.
  score().OpenAllScore();  // the game statistics window has its own results loaded
  const int loaded = score().ScoreTop();
  score().ExportStat();
  EXPECT_EQ(requests.size(), 1u);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(score().ScoreTop(), loaded);
  // A cancel writes no file, temporary or final, into Documents.
  EXPECT_TRUE(QDir(documents).entryList(QDir::Files).isEmpty());
}

// Each path is one the report cannot be written to. The export must warn with the path, leave no
// results loaded, keep an old file's bytes, and leave the folder's listing and the path's own mode
// and inode unchanged.
TEST_F(ReportTest, AFailedWriteKeepsTheOldFileSaysWhyAndLeavesNothingLoaded) {
  HandMadeHistory();
  struct Case {
    const char* name;
    std::function<QString()> prepare;  // the path the dialog answers
    bool needsNonRoot = false;
  };
  const QString old = "an older report\r\n";
  // Writes the old report text to the path and returns the path, so a case can prepare its file in
  // one call.
  auto oldFile = [&](const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old.toUtf8());
    return path;
  };
  const std::vector<Case> cases = {
      {"a folder",
       [&] {
         QDir().mkpath(documents + "/Folder");
         return documents + "/Folder";
       }},
      {"a missing folder", [&] { return documents + "/Missing/Scoreboard"; }},
      {"a read-only file",
       [&] {
         const QString path = oldFile(documents + "/Locked.txt");
         QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther);
         return path;
       }},
      {"a read-only folder",
       [&] {
         QDir().mkpath(documents + "/Shut");
         const QString path = oldFile(documents + "/Shut/Scoreboard");
         // Made read-only after the old file is in it, so nothing new can be created in the
         // folder. It goes back to 0755 after the loop so the folder can be removed.
         chmod(QFile::encodeName(documents + "/Shut").constData(), 0555);
         return path;
       },
       true},
      // Never replaced by a regular file, never written through.
      {"a device",
       [&] {
         const QString path = documents + "/Full";
         // An empty path makes the loop skip this case where mknod fails.
         return mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0
                    ? path
                    : QString();  // only root makes device nodes
       }},
      {"a FIFO",
       [&] {
         mkfifo(QFile::encodeName(documents + "/Pipe").constData(), 0644);
         return documents + "/Pipe";
       }},
      {"a socket",
       [&] {
         sockaddr_un at{};
         at.sun_family = AF_UNIX;
         const QByteArray name = QFile::encodeName(documents + "/Socket");
         // `at{}` zeroes the last byte and strncpy copies at most one byte fewer, so a long path
         // is cut but still ends in a zero.
         std::strncpy(at.sun_path, name.constData(), sizeof at.sun_path - 1);
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         // Binding creates the socket file, which stays after the descriptor is closed.
         EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
         ::close(fd);
         return documents + "/Socket";
       }},
      {"a link to a FIFO",
       [&] {
         // Points at the FIFO the previous case made, so this case must come after it.
         QFile::link(documents + "/Pipe", documents + "/ToPipe");
         return documents + "/ToPipe";
       }},
      {"a dangling link",
       [&] {
         // The link's target is never created.
         QFile::link(documents + "/Nowhere", documents + "/Dangling");
         return documents + "/Dangling";
       }},
  };
  for (const Case& c : cases) {
    // Root writes into a read-only folder, so this case would not fail there.
    if (c.needsNonRoot && geteuid() == 0) continue;  // root writes into any folder
    SCOPED_TRACE(c.name);
    messages.clear();
    chosen = c.prepare();
    if (chosen->isEmpty()) continue;
    struct stat was {};
    // lstat describes the path itself, not a link's target, so a link replaced by a file would
    // show another mode and inode.
    lstat(QFile::encodeName(*chosen).constData(), &was);
    const QString folder = QFileInfo(*chosen).absolutePath();
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
    score().ExportStat();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
    EXPECT_TRUE(messages[0].text.contains(*chosen)) << messages[0].text.toStdString();
    EXPECT_FALSE(messages[0].text.startsWith("Statistics Successfully"));
    EXPECT_EQ(messages[0].icon, platform::MessageIcon::Warning);
    EXPECT_EQ(score().ScoreTop(), 0);
    // Only regular files are read back; a FIFO or device is never opened here.
    if (QFileInfo(*chosen).isFile()) {
      EXPECT_EQ(FileBytes(*chosen), old.toUtf8());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden), before);
    struct stat is {};
    lstat(QFile::encodeName(*chosen).constData(), &is);
    EXPECT_EQ(is.st_mode, was.st_mode);
    EXPECT_EQ(is.st_ino, was.st_ino);
  }
  // Restores write permission so the read-only folder can be cleaned up.
  chmod(QFile::encodeName(documents + "/Shut").constData(), 0755);
}

// A disk that fills up before the last block: with the file size limited below the report's, the
// final flush fails as on a full disk.
TEST_F(ReportTest, AFullDiskKeepsTheOldReportAndSaysWhy) {
  HandMadeHistory();
  const QString path = documents + "/Scoreboard.txt";
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the old report\r\n");
  }
  chosen = documents + "/Whole.txt";
  score().ExportStat();
  // The whole report's size, measured from an unlimited export.
  const qint64 whole = QFileInfo(*chosen).size();
  // Over 1000 bytes, so a limit 10 below it lets most of the report be written before the write
  // fails.
  ASSERT_GT(whole, 1000);

  chosen = path;
  messages.clear();
  // Ignoring SIGXFSZ turns the over-limit write from a signal that ends the process into an EFBIG
  // error.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit was{};
  getrlimit(RLIMIT_FSIZE, &was);
  rlimit small = was;
  small.rlim_cur = static_cast<rlim_t>(whole - 10);
  setrlimit(RLIMIT_FSIZE, &small);
  score().ExportStat();
  // The limit is restored before any assertion, so later writes in the test are not cut short.
  setrlimit(RLIMIT_FSIZE, &was);
  std::signal(SIGXFSZ, SIG_DFL);

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, QStringLiteral("The statistics could not be exported to %1: %2.")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(EFBIG))));
  EXPECT_EQ(FileBytes(path), "the old report\r\n");
  // Only the old and the measured reports remain, with no temporary file left behind.
  EXPECT_EQ(QDir(documents).entryList(QDir::Files | QDir::Hidden),
            QStringList({"Scoreboard.txt", "Whole.txt"}));
}

// A kill between the temporary file's last write and its rename leaves it beside the report:
// the next export to that folder removes it, and nothing that only looks like it (another
// name, a link, a folder, a pipe, one a running export still holds).
TEST_F(ReportTest, TheNextExportRemovesWhatAKilledOneLeftAndNothingElse) {
  HandMadeHistory();
  auto write = [](const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("part of a report\r\n");
  };
  // A leftover temporary file, which the next export must remove.
  const QString stale = documents + "/.deckmoor-part-k3x9q0za";
  write(stale);
  const QString outside = Home() + "/elsewhere.txt";
  write(outside);
  // Each name is one character short, one long, upper case, prefixed, ends in '-', or follows
  // another pattern, and each must be kept.
  const QStringList others = {".deckmoor-part-k3x9q0z",  ".deckmoor-part-k3x9q0zab",
                              ".deckmoor-part-K3X9Q0ZA", "a.deckmoor-part-k3x9q0za",
                              ".deckmoor-part-k3x9q0z-", "Scoreboard.txt.oFTcwz"};
  for (const QString& name : others) write(documents + "/" + name);
  ASSERT_TRUE(QFile::link(outside, documents + "/.deckmoor-part-link0000"));
  ASSERT_TRUE(QDir().mkdir(documents + "/.deckmoor-part-fold0000"));
  ASSERT_EQ(mkfifo(QFile::encodeName(documents + "/.deckmoor-part-pipe0000").constData(), 0644), 0);
  // Counts opens of the pipe; the export must not open it at all.
  OpenWatch pipe(documents + "/.deckmoor-part-pipe0000");  // never even opened
  ASSERT_TRUE(pipe.Watching());
  const QString live = documents + "/.deckmoor-part-live0000";
  write(live);
  const int held = ::open(QFile::encodeName(live).constData(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  // An exclusive flock on a matching file stands for an export still writing it, and the export
  // must leave it.
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // Another user's, where the tests may give a file away.
  const QString theirs = documents + "/.deckmoor-part-them0000";
  write(theirs);
  // Giving the file to another owner works only with privileges; when it fails the file is removed
  // so the expected listing does not depend on it.
  const bool given = ::chown(QFile::encodeName(theirs).constData(), 65534, 65534) == 0;
  if (!given) QFile::remove(theirs);

  chosen = documents + "/Scoreboard.txt";
  write(*chosen);  // an older report, whose permissions the new one keeps
  // The new report must come out with this mode, 0664, checked at the end.
  ASSERT_EQ(::chmod(QFile::encodeName(*chosen).constData(), 0664), 0);
  score().ExportStat();
  ::close(held);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.startsWith("Statistics Successfully"))
      << messages[0].text.toStdString();
  QStringList kept = others;
  kept << ".deckmoor-part-link0000" << ".deckmoor-part-fold0000" << ".deckmoor-part-pipe0000"
       << ".deckmoor-part-live0000" << "Scoreboard.txt";
  if (given) kept << ".deckmoor-part-them0000";
  kept.sort();
  // The listing takes in hidden and system entries, so a removed pipe or link would show.
  EXPECT_EQ(QDir(documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot,
                                      QDir::Name),
            kept);
  // The link's target outside Documents keeps its bytes, so the link was not followed.
  EXPECT_EQ(FileBytes(outside), "part of a report\r\n");
  EXPECT_EQ(pipe.Opens(), 0);
  EXPECT_TRUE(FileBytes(*chosen).startsWith("Deckmoor 2004 11.0 Score Board\r\n"));
  struct stat made {};
  ASSERT_EQ(::stat(QFile::encodeName(*chosen).constData(), &made), 0);
  EXPECT_EQ(made.st_mode & 07777, 0664u);
}

// A device that takes nothing, as a full disk does.
class FullDevice : public QIODevice {
 public:
  // Opens itself write-only so writes reach writeData, which fails every call and counts it.
  FullDevice() { open(QIODevice::WriteOnly); }
  int writes = 0;

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char*, qint64) override {
    ++writes;
    return -1;
  }
};

TEST_F(ReportTest, AFailingDeviceEndsTheWriteAsAFailure) {
  HandMadeHistory();
  score().OpenAllScore();
  records::StatisticsReport report(score(), {"Deckmoor", "Alice", QDateTime(), {}, {}, QLocale()});
  FullDevice full;
  EXPECT_FALSE(report.Write(full));
  // A single device write is tried, so the first failure ends the write.
  EXPECT_EQ(full.writes, 1);
  QBuffer fine;
  fine.open(QIODevice::WriteOnly);
  // The same report object then writes in full to a working buffer, so a failed write does not
  // spoil it.
  EXPECT_TRUE(report.Write(fine));
  EXPECT_TRUE(fine.data().endsWith(" 6 \r\n"));
}

}  // namespace
