// The tolerant reader and the appending writer, seen through the score files they serve.
#include "records/fieldfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <QFileInfo>
#include <functional>
#include <optional>
#include <thread>

#include "tests/records/score_fixture.h"
#include "tests/support/filemodesbind.h"
#include "tests/support/openwatch.h"

namespace {

const QByteArray kGood = "\"2026-12-14 10:15:00\",\"Klondike\",482,412,187,26,1";

QByteArray Lines(std::initializer_list<QByteArray> lines, const QByteArray& end = "\r\n") {
  QByteArray out;
  for (const QByteArray& l : lines) out += l + end;
  return out;
}

struct DamageCase {
  const char* what;
  QByteArray file;
  int good;
  std::vector<int> skipped;
};

class ReaderTest : public ScoreTest {};

TEST_F(ReaderTest, KeepsEveryGoodLineAndCountsEachBadOne) {
  const QByteArray endless(3 << 20, 'x');  // longer than any read chunk
  const DamageCase cases[] = {
      {"truncated line", Lines({kGood, "\"2026-12-14 10:16:00\",\"Klondike\",482,41", kGood}), 2, {2}},
      {"quote inside a field", Lines({"\"2026-12-14\",\"Kl\"ondike\",1,2,3,4,1", kGood}), 1, {1}},
      {"quote in a number", Lines({kGood, "\"2026-12-14\",\"Klondike\",4\"82,1,2,3,1"}), 1, {2}},
      {"unterminated quote", Lines({"\"2026-12-14\",\"Klondike,1,2,3,4,1", kGood}), 1, {1}},
      {"binary junk", Lines({kGood, QByteArray("\x00\x01\xff\xfe\x7f junk", 10), kGood}), 2, {2}},
      {"invalid UTF-8 in a name", Lines({"\"2026-12-14\",\"Kl\xc3ondike\",1,2,3,4,1"}), 0, {1}},
      {"bad numbers", Lines({"\"d\",\"K\",1,2,x,4,1", "\"d\",\"K\",1,2,3,4,99999", "\"d\",\"K\",1.5,2,3,4,1",
                             "\"d\",\"K\",1,99999999999,3,4,1", kGood}), 1, {1, 2, 3, 4}},
      {"eight fields", Lines({kGood + ",7", kGood}), 1, {1}},
      {"2 KiB line", Lines({kGood, "\"d\",\"" + QByteArray(2048, 'K') + "\",1,2,3,4,1", kGood}), 2, {2}},
      {"endless line in the middle", Lines({kGood, endless, kGood}), 2, {2}},
      {"endless last line", Lines({kGood}) + endless, 1, {2}},
      {"blank lines", Lines({kGood, "", "  ", kGood}), 2, {}},
      // A lone CR ends its line: the good record after it loads, the damaged one is named.
      {"lone CR", kGood + "\r" + kGood + "\r" + "junk\r\r\n" + kGood + "\r\n", 3, {3}},
  };
  for (const DamageCase& c : cases) {
    WriteBytes("Alice", c.file);
    score().OpenAllScore();
    EXPECT_EQ(score().ScoreTop(), c.good) << c.what;
    const int skipped = static_cast<int>(c.skipped.size());
    if (skipped == 0) {
      EXPECT_TRUE(score().LoadReports().empty()) << c.what;
      continue;
    }
    ASSERT_EQ(score().LoadReports().size(), 1u) << c.what;
    const records::FileReport& r = score().LoadReports().front();
    EXPECT_EQ(r.SkippedCount, skipped) << c.what;
    EXPECT_EQ(r.SkippedLines, c.skipped) << c.what;
    EXPECT_TRUE(score().LoadProblemsText().contains(FileOf("Alice"))) << c.what;
    for (int i = 1; i <= score().ScoreTop(); ++i)
      EXPECT_EQ(score().RecordAt(i).Game, "Klondike") << c.what;
  }
  // Reading repairs nothing and rewrites nothing.
  EXPECT_EQ(ReadBytes("Alice"), cases[std::size(cases) - 1].file);
}

TEST_F(ReaderTest, LineEndsOfEveryKindAndLargeFilesLoadWithoutReport) {
  QByteArray big;
  for (int i = 0; i < 200000; ++i)
    big += "\"2026-12-14 10:15:00\",\"Spider\"," + QByteArray::number(i) + ",1,2,3,0\r\n";
  const std::pair<const char*, QByteArray> cases[] = {
      {"CR LF", Lines({kGood, kGood, kGood})},
      {"LF", Lines({kGood, kGood, kGood}, "\n")},
      {"mixed", kGood + "\r\n" + kGood + "\n" + kGood},
      {"CR", Lines({kGood, kGood, kGood}, "\r")},
      {"CR, CR LF and LF", kGood + "\r" + kGood + "\r\n" + kGood + "\n"},
      {"empty", QByteArray()},
      {"200,000 lines", big},
  };
  const int expected[] = {3, 3, 3, 3, 3, 0, 200000};
  for (size_t i = 0; i < std::size(cases); ++i) {
    WriteBytes("Alice", cases[i].second);
    score().OpenAllScore();
    EXPECT_EQ(score().ScoreTop(), expected[i]) << cases[i].first;
    EXPECT_TRUE(score().LoadReports().empty()) << cases[i].first;
    EXPECT_EQ(score().LoadProblemsText(), "") << cases[i].first;
  }
  EXPECT_EQ(score().RecordAt(200000).GameNo, core::GameNumber(199999));
  // A CR LF that a read chunk parts between its CR and its LF is one line end.
  records::SetReadChunkBytes(kGood.size() + 1);
  WriteBytes("Alice", Lines({kGood, kGood, kGood, "junk", kGood}));
  score().OpenAllScore();
  records::SetReadChunkBytes(0);
  EXPECT_EQ(score().ScoreTop(), 4);
  ASSERT_EQ(score().LoadReports().size(), 1u);
  EXPECT_EQ(score().LoadReports()[0].SkippedLines, std::vector<int>{4});
}

TEST_F(ReaderTest, TheSameDamagedLinesAreReportedOnceARunAndAChangedFileAgain) {
  WriteBytes("Alice", Lines({kGood, "junk", kGood}));
  const auto openAndWarn = [&] {
    score().OpenAllScore();
    score().ShowLoadProblems();
    score().CloseScore();
  };
  for (int window = 0; window < 3; ++window) openAndWarn();  // F4, F9, an export
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].icon, platform::MessageIcon::Warning);
  EXPECT_TRUE(messages[0].text.contains(FileOf("Alice")));
  // One more good line: the same line is damaged, in a file that is not the one reported.
  WriteBytes("Alice", Lines({kGood, "junk", kGood, kGood}));
  openAndWarn();
  openAndWarn();
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ReaderTest, AFileThatCannotBeReadLoadsNothingForItsPlayerOnly) {
  data().SetPlayer(2, "P");
  data().SetPlayer(3, "Q");
  WriteBytes("Alice", Lines({kGood}));
  WriteBytes("Q", Lines({kGood, kGood}));
  ASSERT_TRUE(QDir().mkdir(FileOf("P")));
  score().OpenAllScore();
  EXPECT_EQ(score().ScoreTop(), 3);
  ASSERT_EQ(score().LoadReports().size(), 1u);
  EXPECT_EQ(score().LoadReports()[0].FileState, records::FileReport::State::NotAFile);
  EXPECT_TRUE(score().LoadProblemsText().contains(FileOf("P")));
  EXPECT_EQ(score().TotalsByPlayer("Q").Played, 2);

  const FileModesBind bind;  // as root too
  ASSERT_TRUE(QDir().rmdir(FileOf("P")));
  WriteBytes("P", Lines({kGood}));
  ASSERT_EQ(chmod(QFile::encodeName(FileOf("P")).constData(), 0), 0);
  score().OpenAllScore();
  EXPECT_EQ(score().ScoreTop(), 3);
  ASSERT_EQ(score().LoadReports().size(), 1u);
  EXPECT_EQ(score().LoadReports()[0].FileState, records::FileReport::State::Unreadable);
  EXPECT_TRUE(score().LoadProblemsText().contains("could not be read"));
}

// A write the file system cuts short part way through the line (here at the file-size limit)
// is a failure with its message, never a result reported as stored, and leaves the file byte
// for byte as it was: no fragment that every later load calls damaged, and the next append
// stands on a line of its own.
TEST_F(ReaderTest, AnAppendCutShortIsNotStoredAndLeavesTheFileAsItWas) {
  struct Writer {
    const char* what;
    QString file;
    std::optional<QByteArray> before;  // none: no file, and none is left
    std::function<core::StoreResult()> append;
    QByteArray line;
  };
  EndedGame("Spider", core::GameNumber(QString("778")), 905, 240, -104);
  const QByteArray scoreLine = "\"2026-12-14 10:15:00\",\"Spider\",\"778\",905,240,-104,0\r\n";
  auto addScore = [&] { return score().AddScore(0, ended); };
  auto addFav = [&] { return score().AddFav("Spider", core::GameNumber(QString("778"))); };
  const QString fav = core::oData->AppDir() + "fav.dat";
  const QByteArray favLine = "\"Spider\",\"778\"\r\n";
  const Writer writers[] = {
      {"a score file", FileOf("Alice"), Lines({kGood}), addScore, scoreLine},
      {"a score file without a final line end", FileOf("Alice"), kGood, addScore, scoreLine},
      {"a new score file", FileOf("Alice"), std::nullopt, addScore, scoreLine},
      {"the favourites", fav, Lines({"\"Klondike\",7"}), addFav, favLine},
      {"new favourites", fav, std::nullopt, addFav, favLine},
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.what);
    QFile::remove(w.file);
    if (w.before) {
      QFile f(w.file);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      ASSERT_EQ(f.write(*w.before), w.before->size());
    }
    const QByteArray before = w.before.value_or(QByteArray());
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit kept = limit;
    limit.rlim_cur = static_cast<rlim_t>(before.size() + w.line.size() / 2);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);  // the write past the limit fails instead
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const core::StoreResult cut = w.append();
    setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(cut.Stored);
    EXPECT_TRUE(cut.Message.contains(w.file + " could not be written: "))
        << cut.Message.toStdString();
    EXPECT_EQ(QFileInfo::exists(w.file), w.before.has_value()) << "a file the append made goes";
    QFile f(w.file);
    if (w.before) {
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), before);
      f.close();
    }

    ASSERT_TRUE(w.append().Stored);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(),
              (before.isEmpty() || before.endsWith('\n') ? before : before + "\r\n") + w.line);
    QFile::remove(w.file);
  }
}

TEST_F(ReaderTest, AppendAfterAMissingFinalLineEndKeepsBothLines) {
  const std::pair<QByteArray, QByteArray> cases[] = {
      {kGood, kGood + "\r\n"},          // no line end: CR LF first
      {kGood + "\r", kGood + "\r\n"},   // a lone CR: only LF
      {kGood + "\n", kGood + "\n"},     // LF is a line end already
      {QByteArray(), QByteArray()},
  };
  EndedGame("Spider", core::GameNumber(QString("778")), 905, 240, -104);
  for (const auto& [before, kept] : cases) {
    WriteBytes("Alice", before);
    ASSERT_TRUE(score().AddScore(0, ended));
    EXPECT_EQ(ReadBytes("Alice"), kept + "\"2026-12-14 10:15:00\",\"Spider\",\"778\",905,240,-104,0\r\n");
    score().OpenAllScore();
    EXPECT_EQ(score().ScoreTop(), before.isEmpty() ? 1 : 2);
    EXPECT_TRUE(score().LoadReports().empty());
  }
}

// A score file and fav.dat that are links, or not files at all: refused with their names, and
// nothing written through them or created where they point.
TEST_F(ReaderTest, AppendsFollowNoLinkAndWriteOnlyRegularFiles) {
  const QString outside = Home() + "/elsewhere.txt";
  const QString nowhere = Home() + "/nowhere.txt";
  struct Writer {
    const char* what;
    QString file;
    std::function<core::StoreResult()> append;
  };
  EndedGame("Klondike", core::GameNumber(7), 1, 1, 1);
  const Writer writers[] = {
      {"a score file", FileOf("Alice"), [&] { return score().AddScore(1, ended); }},
      {"the favourites", core::oData->AppDir() + "fav.dat",
       [&] { return score().AddFav("Klondike", core::GameNumber(7)); }},
  };
  const std::pair<const char*, std::function<void(const QString&)>> shapes[] = {
      {"a link to a file", [&](const QString& at) { QFile::link(outside, at); }},
      {"a dangling link", [&](const QString& at) { QFile::link(nowhere, at); }},
      {"a FIFO", [](const QString& at) { mkfifo(QFile::encodeName(at).constData(), 0644); }},
  };
  for (const Writer& w : writers) {
    for (const auto& [shape, make] : shapes) {
      SCOPED_TRACE(std::string(w.what) + " as " + shape);
      {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("theirs\n");
      }
      QFile::remove(w.file);
      make(w.file);
      const core::StoreResult r = w.append();
      EXPECT_FALSE(r.Stored);
      EXPECT_TRUE(r.Message.contains(w.file + " is not a regular file")) << r.Message.toStdString();
      QFile f(outside);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      EXPECT_EQ(f.readAll(), "theirs\n");
      EXPECT_FALSE(QFileInfo::exists(nowhere));
      QFile::remove(w.file);
    }
  }
}

// The look at the path and the open are two steps: a link another process swaps in between
// is refused all the same, nothing is written through it and nothing is created where it
// points.
TEST_F(ReaderTest, ALinkSwappedInAfterTheLookIsNotFollowed) {
  const QString outside = Home() + "/elsewhere.txt";
  const QString nowhere = Home() + "/nowhere.txt";
  struct HookReset {
    ~HookReset() { records::SetAppendOpenHook({}); }
  } reset;
  EndedGame("Klondike", core::GameNumber(7), 1, 1, 1);
  for (const QString& target : {outside, nowhere}) {
    SCOPED_TRACE(target.toStdString());
    {
      QFile f(outside);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write("theirs\n");
    }
    WriteBytes("Alice", Lines({kGood}));
    records::SetAppendOpenHook([&](const QString& path) {
      QFile::remove(path);
      QFile::link(target, path);
    });
    const core::StoreResult r = score().AddScore(1, ended);
    records::SetAppendOpenHook({});
    EXPECT_FALSE(r.Stored);
    EXPECT_TRUE(r.Message.contains(FileOf("Alice") + " is not a regular file"))
        << r.Message.toStdString();
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "theirs\n");
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    QFile::remove(FileOf("Alice"));
  }
}

// A pipe is refused without being opened at all: an open alone wakes a process waiting at the
// other end, which would then read an end of file.
TEST_F(ReaderTest, APipeIsRefusedWithoutBeingOpened) {
  const QByteArray fifo = QFile::encodeName(FileOf("Alice"));
  ASSERT_EQ(mkfifo(fifo.constData(), 0644), 0);
  OpenWatch watch(FileOf("Alice"));
  ASSERT_TRUE(watch.Watching());
  EndedGame("Klondike", core::GameNumber(7), 1, 1, 1);
  const core::StoreResult r = score().AddScore(1, ended);
  EXPECT_FALSE(r.Stored);
  EXPECT_TRUE(r.Message.contains(FileOf("Alice") + " is not a regular file"));
  EXPECT_EQ(watch.Opens(), 0);
  // The watch sees an open where there is one.
  const int fd = open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  close(fd);
  EXPECT_EQ(watch.Opens(), 1);
}

TEST(FieldFile, QuotedFieldsNeverHoldWhatEndsThem) {
  EXPECT_EQ(records::QuotedField("a\"b\r\nc\td\x01"), "\"a b  c d \"");
  EXPECT_EQ(records::QuotedField(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f")), "\"Gr\xc3\xbc\xc3\x9f\"");
  std::vector<records::Field> f;
  ASSERT_TRUE(records::SplitFields(" \"a,b\" , 12 ,\"\"", f));
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].Bytes, "a,b");
  EXPECT_TRUE(f[0].Quoted);
  EXPECT_EQ(f[1].Bytes, "12");
  EXPECT_FALSE(f[1].Quoted);
  EXPECT_EQ(f[2].Bytes, "");
  EXPECT_TRUE(f[2].Quoted);
  EXPECT_FALSE(records::SplitFields("\"a\"b,1", f));
  // A line of commas is given up past the fields wanted, not gathered into a thousand fields.
  EXPECT_FALSE(records::SplitFields(QByteArray(1000, ','), f, 7));
  EXPECT_EQ(f.size(), 8u);
}

// The splitter looks at eight bytes at once: a byte it must refuse is refused at every place in
// a line, and a tab or a UTF-8 letter is kept at every place.
TEST(FieldFile, EveryByteOfALineIsLookedAt) {
  const QByteArray line = "\"2026-12-16 20:00:00\",\"Klondike by threes\",1234567,1,2,3,0";
  std::vector<records::Field> f;
  for (qsizetype at = 1; at + 1 < line.size(); ++at) {
    if (line[at] == '"' || line[at] == ',') continue;
    for (const char* bad : {"\x01", "\x1f", "\x7f", "\x80", "\xc0\x80", "\xed\xa0\x80"}) {
      QByteArray damaged = line;
      damaged.replace(at, 1, bad);
      EXPECT_FALSE(records::SplitFields(damaged, f)) << at << " " << damaged.toHex().constData();
    }
    // Anywhere: in a number field it later reads as no number, but the line splits.
    for (const char* good : {"\t", "\xc3\xbc", "\xf0\x9f\x82\xa1", "~", " "}) {
      QByteArray kept = line;
      kept.replace(at, 1, good);
      ASSERT_TRUE(records::SplitFields(kept, f)) << at << " " << kept.toHex().constData();
      EXPECT_EQ(f.size(), 7u);
    }
  }
}

// An append that waits for another writer's lock starts where that writer left the file: the
// line end a cut-off last line lacks is added then, so both lines stay whole. The other writer
// here holds the lock until the append is seen waiting for it (the kernel lists the waiter).
TEST_F(ReaderTest, AnAppendThatWaitedForTheLockStartsAtTheEndTheOtherLeft) {
  const QString path = FileOf("Alice");
  WriteBytes("Alice", Lines({kGood}));
  const int theirs = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(theirs, 0);
  ASSERT_EQ(::flock(theirs, LOCK_EX), 0);
  struct stat st {};
  ASSERT_EQ(::fstat(theirs, &st), 0);
  bool stored = false;
  QString why;
  std::thread append([&] { stored = records::AppendLine(path, kGood, &why); });
  // "N: -> FLOCK ..." is a request waiting for the lock, naming the file's inode.
  const QByteArray inode = ":" + QByteArray::number(static_cast<qulonglong>(st.st_ino)) + " ";
  bool waiting = false;
  for (int i = 0; i < 6000 && !waiting; ++i) {
    QFile locks("/proc/locks");
    if (!locks.open(QIODevice::ReadOnly)) break;
    for (const QByteArray& l : locks.readAll().split('\n'))
      waiting = waiting || (l.contains("-> FLOCK") && l.contains(inode));
    if (!waiting) ::usleep(10000);
  }
  EXPECT_TRUE(waiting) << "the append never waited for the lock";
  ASSERT_EQ(::write(theirs, kGood.constData(), kGood.size()), kGood.size());  // no line end
  ::flock(theirs, LOCK_UN);
  ::close(theirs);
  append.join();
  EXPECT_TRUE(stored) << why.toStdString();
  EXPECT_EQ(ReadBytes("Alice"), Lines({kGood, kGood, kGood}));
}

}  // namespace
