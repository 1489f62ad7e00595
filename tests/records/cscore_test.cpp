/*
 * Checks the score store end to end: AddScore appends one comma-separated line per ended game to
 * the current player's file, and OpenAllScore and OpenScore read the slot players' files back into
 * records numbered from 1. Totals by game, player and calendar period are summed over whatever was
 * loaded. Session games go through AddSesGame into memory only, and ClearStat deletes the slot
 * players' files after asking. The ScoreTest fixture supplies the store, the data object, the
 * ended game and its clock, raw file access and the recorded message boxes, with Alice as the
 * current player.
 */
#include "records/cscore.h"

#include <sys/stat.h>

#include "core/datetext.h"
#include "records/playerfile.h"
#include "tests/records/score_fixture.h"
#include "tests/support/filemodesbind.h"

namespace {

using core::GameNumber;
using records::ScoreRecord;
using records::TotalsRecord;

// A line holds the quoted stamp, the quoted game, the game number, time, moves, score and the won
// flag from AddScore's first argument, ending in CRLF; a number typed as text stays quoted, so
// "778" and 778 are written differently.
TEST_F(ScoreTest, WritesTheExampleLinesByteForByteAndReadsThemBack) {
  EndedGame("Klondike", GameNumber(482), 412, 187, 26);
  ASSERT_TRUE(score().AddScore(1, ended));
  // Only lines added after SetNow carry the new stamp; the first line keeps the fixture's.
  SetNow(QDateTime(QDate(2026, 12, 14), QTime(23, 5, 9)));
  EndedGame("Spider", GameNumber(QString("778")), 905, 240, -104);
  ASSERT_TRUE(score().AddScore(0, ended));
  EndedGame("Spider", GameNumber(778), 1, 2, 3);
  ASSERT_TRUE(score().AddScore(0, ended));
  // The largest 15-digit number still writes bare and reads back with the same text.
  EndedGame("Freecell", GameNumber(999999999999999), 0, 0, 0);
  ASSERT_TRUE(score().AddScore(1, ended));
  EXPECT_EQ(ReadBytes("Alice"),
            "\"2026-12-14 10:15:00\",\"Klondike\",482,412,187,26,1\r\n"
            "\"2026-12-14 23:05:09\",\"Spider\",\"778\",905,240,-104,0\r\n"
            "\"2026-12-14 23:05:09\",\"Spider\",778,1,2,3,0\r\n"
            "\"2026-12-14 23:05:09\",\"Freecell\",999999999999999,0,0,0,1\r\n");
  // A stored result shows no message box.
  EXPECT_TRUE(messages.empty());

  // Loading numbers the records from 1 in file order; 0 and anything past ScoreTop give an empty
  // record rather than failing.
  score().OpenAllScore();
  ASSERT_EQ(score().ScoreTop(), 4);
  const ScoreRecord first = score().RecordAt(1);
  EXPECT_EQ(first.Date.ToDateTime(), QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)));
  EXPECT_EQ(first.Game, "Klondike");
  EXPECT_TRUE(first.GameNo.IsNumber());
  EXPECT_EQ(first.GameNo.Number(), 482);
  EXPECT_EQ(std::make_tuple(first.Time, first.Moves, first.Score, first.Won, first.Player),
            std::make_tuple(412, 187, 26, std::int16_t{1}, QString("Alice")));
  // The quoted and the bare 778 load as different game numbers, so the written form survives the
  // round trip.
  EXPECT_EQ(score().RecordAt(2).GameNo, GameNumber(QString("778")));
  EXPECT_EQ(score().RecordAt(2).Score, -104);
  EXPECT_EQ(score().RecordAt(3).GameNo, GameNumber(778));
  EXPECT_EQ(score().RecordAt(4).GameNo.Text(), "999999999999999");
  EXPECT_TRUE(score().RecordAt(5).IsEmpty());
  EXPECT_TRUE(score().RecordAt(0).IsEmpty());
}

// The store writes the figures the game flow hands it, whatever the data object holds by then.
TEST_F(ScoreTest, TheHandedFiguresAreStoredNotTheDataObjects) {
  // The data object holds 1, 2, 3 while AddScore and AddSesGame get 412, 187, -26, in the order
  // time, moves, score; only the handed figures reach the file and the session.
  EndedGame("Klondike", GameNumber(482), 1, 2, 3);
  const core::GameFigures handed{412, 187, -26};
  ASSERT_TRUE(score().AddScore(1, handed));
  score().AddSesGame(1, handed);
  EXPECT_EQ(ReadBytes("Alice"), "\"2026-12-14 10:15:00\",\"Klondike\",482,412,187,-26,1\r\n");
  const ScoreRecord s = score().SessionRecordAt(1);
  EXPECT_EQ(std::make_tuple(s.Time, s.Moves, s.Score), std::make_tuple(412, 187, -26));
}

// Characters that would end a quoted field or a line each become one space: the two quotes, CR and
// LF turn the game into "Say  Hi   ", and the number's quote and tab become spaces while its comma
// stays inside the quotes.
TEST_F(ScoreTest, TextFieldsLoseWhatWouldEndThem) {
  EndedGame("Say \"Hi\"\r\n", GameNumber(QString("7\"7,\t8")), 1, 1, 1);
  ASSERT_TRUE(score().AddScore(1, ended));
  EXPECT_EQ(ReadBytes("Alice"), "\"2026-12-14 10:15:00\",\"Say  Hi   \",\"7 7, 8\",1,1,1,1\r\n");
  score().OpenAllScore();
  ASSERT_EQ(score().ScoreTop(), 1);
  EXPECT_EQ(score().RecordAt(1).GameNo, GameNumber(QString("7 7, 8")));
}

TEST_F(ScoreTest, AnAppendThatFailsSaysSoAndTouchesNothing) {
  // A folder where the player's file belongs makes the append fail; the result carries a message
  // naming the path, and the store shows nothing itself.
  ASSERT_TRUE(QDir().mkdir(FileOf("Alice")));
  EndedGame("Klondike", GameNumber(1), 1, 1, 1);
  const core::StoreResult folder = score().AddScore(1, ended);
  EXPECT_FALSE(folder.Stored);
  EXPECT_TRUE(folder.Message.contains(FileOf("Alice"))) << folder.Message.toStdString();
  EXPECT_TRUE(messages.empty()) << "the caller shows the one message";

  // Empty names, dot names, names with a slash or backslash and names with a control character are
  // refused before any file is touched, each with a "not stored" message.
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "tab\there", "bell\x07"}) {
    data().SetCurPlayer(QString::fromLatin1(name));
    const core::StoreResult r = score().AddScore(0, ended);
    EXPECT_FALSE(r.Stored) << name;
    EXPECT_TRUE(r.Message.contains("not stored")) << name;
    EXPECT_FALSE(records::IsSafePlayerFileName(QString::fromLatin1(name))) << name;
  }
  // Afterwards the folder holds only the directory made above, and "a/b" left no file in a
  // subfolder.
  const QStringList left =
      QDir(core::oData->AppDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
  EXPECT_EQ(left, QStringList{"Alice.sre"});
  EXPECT_TRUE(QDir(core::oData->AppDir() + "a").entryList(QDir::Files).isEmpty());
  // Spaces, a hyphen, an apostrophe and trailing dots are still accepted.
  EXPECT_TRUE(records::IsSafePlayerFileName("Anne-Marie O'Neil ..."));
}

// Session games record the player current at each call and no date, and they never touch a file.
TEST_F(ScoreTest, SessionGamesStayInMemoryWithTheCurrentPlayer) {
  EndedGame("Klondike", GameNumber(5), 60, 10, -20);
  score().AddSesGame(0, ended);
  data().SetCurPlayer("Bob");
  EndedGame("Spider", GameNumber(QString("9")), 30, 5, 7);
  score().AddSesGame(1, ended);
  ASSERT_EQ(score().SesTop(), 2);
  const ScoreRecord s = score().SessionRecordAt(1);
  EXPECT_TRUE(s.Date.IsEmpty());
  EXPECT_EQ(s.Player, "Alice");
  EXPECT_EQ(score().SessionRecordAt(2).Player, "Bob");
  EXPECT_EQ(score().SessionRecordAt(2).GameNo, GameNumber(QString("9")));
  // Played 2, won 1 (only Bob's flag was 1), lost 1, score -20 + 7 = -13, moves 10 + 5 = 15, time
  // 60 + 30 = 90.
  EXPECT_EQ(score().SessionTotals(), (TotalsRecord{2, 1, 1, -13, 15, 90}));
  EXPECT_TRUE(score().SessionRecordAt(3).IsEmpty());

  score().OpenAllScore();
  EXPECT_EQ(score().ScoreTop(), 0);
  // The session wrote nothing, so a load finds no records and Alice's file was never created.
  EXPECT_FALSE(QFile::exists(FileOf("Alice")));
}

class LoadedScoreTest : public ScoreTest {
 protected:
  // Alice loads first, Bob sits in slots 2 and 5 and Cy in 4, while Zed's file has no slot and is
  // read only when named; Alice's third line has an unreadable date and a lowercase game.
  void SetUp() override {
    ScoreTest::SetUp();
    data().SetPlayer(2, "Bob");
    data().SetPlayer(4, "Cy");   // slot 3 empty
    data().SetPlayer(5, "Bob");  // a name in two slots loads once
    WriteBytes("Alice",
               "\"2026-12-14 23:59:00\",\"Klondike\",1,100,50,20,1\r\n"
               "\"2026-12-15 00:01:00\",\"Klondike\",2,200,60,-30,0\r\n"
               "\"not a date\",\"klondike\",3,1,1,1,1\r\n");
    WriteBytes("Bob",
               "\"2026-12-01 08:00:00\",\"Spider\",4,2000000000,1,1,2\r\n"
               "\"2025-12-14 12:00:00\",\"Klondike\",5,2000000000,70,40,1\r\n");
    WriteBytes("Cy", "\"2026-01-31 12:00:00\",\"Spider\",\"6\",5,5,5,1\r\n");
    WriteBytes("Zed", "\"2026-12-14 12:00:00\",\"Klondike\",7,1,1,1,1\r\n");  // in no slot
    score().OpenAllScore();
  }
};

TEST_F(LoadedScoreTest, LoadsSlotsInOrderOnceAndLoadingAgainReplaces) {
  ASSERT_EQ(score().ScoreTop(), 6);
  const char* players[] = {"Alice", "Alice", "Alice", "Bob", "Bob", "Cy"};
  // Slot order with the repeated name dropped gives Alice's three records, Bob's two, then Cy's
  // one.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(score().RecordAt(i).Player, players[i - 1]) << i;
  EXPECT_EQ(score().RecordAt(3).Game, "klondike");
  EXPECT_TRUE(score().RecordAt(3).Date.IsUnreadable());
  // A second full load replaces the records rather than adding to them, OpenScore of one name
  // appends, and CloseScore empties both records and totals.
  score().OpenAllScore();
  EXPECT_EQ(score().ScoreTop(), 6);
  score().OpenScore("Zed");
  EXPECT_EQ(score().ScoreTop(), 7);
  score().CloseScore();
  EXPECT_EQ(score().ScoreTop(), 0);
  EXPECT_EQ(score().TotalsAll(), TotalsRecord{});
}

TEST_F(LoadedScoreTest, TotalsFilterExactlyAndSumWide) {
  // Won counts only flag 1: Alice 2, Bob 1, Cy 1. Score is 20 - 30 + 1 + 1 + 40 + 5 = 37. Time is
  // 100 + 200 + 1 + 2000000000 + 2000000000 + 5 = 4000000306, past 32 bits, so the sums must be
  // wide.
  EXPECT_EQ(score().TotalsAll(), (TotalsRecord{6, 4, 2, 37, 187, 4000000306}));
  // The exact name match skips Alice's lowercase line, leaving three records and a score of 20 -
  // 30 + 40 = 30.
  EXPECT_EQ(score().TotalsByGame("Klondike"), (TotalsRecord{3, 2, 1, 30, 180, 2000000300}));
  EXPECT_EQ(score().TotalsByGame("Golf"), TotalsRecord{});
  // A flag of 2 is no win.
  EXPECT_EQ(score().TotalsByPlayer("Bob"), (TotalsRecord{2, 1, 1, 41, 71, 4000000000}));
  // Player names also match case for case.
  EXPECT_EQ(score().TotalsByPlayer("bob"), TotalsRecord{});
}

TEST_F(LoadedScoreTest, GameRecordAtCountsInLoadOrder) {
  // The nth record of a game counts from 1 across all loaded files in load order: Alice's 1 and 2,
  // then Bob's 5.
  EXPECT_EQ(score().GameRecordAt("Klondike", 1).GameNo, GameNumber(1));
  EXPECT_EQ(score().GameRecordAt("Klondike", 2).GameNo, GameNumber(2));
  EXPECT_EQ(score().GameRecordAt("Klondike", 3).GameNo, GameNumber(5));
  EXPECT_TRUE(score().GameRecordAt("Klondike", 4).IsEmpty());
  EXPECT_TRUE(score().GameRecordAt("Klondike", 0).IsEmpty());
  EXPECT_TRUE(score().GameRecordAt("Golf", 1).IsEmpty());
}

TEST_F(LoadedScoreTest, PeriodTotalsCountCalendarDaysMonthsAndYears) {
  score().SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    const char* date;
    const char* unit;
    int played;
    std::int64_t scoreSum;
    const char* label;
  };
  // Unit d counts the calendar day, m the month and yyyy the year, each with a locale label; n and
  // q count but give no label, and an unknown unit or unreadable date gives zeros. The month case
  // sums Alice's two lines and Bob's Spider line, 20 - 30 + 1 = -9, and the year adds Cy's 5 for
  // -4.
  const Case cases[] = {
      {"2026-12-14 12:00:00", "d", 1, 20, "Dec 14"},  // 23:59 counts, 00:01 next day does not
      {"2026-12-15", "d", 1, -30, "Dec 15"},
      {"2026-12-14", "m", 3, -9, "Dec 26"},
      {"2026-12-14", "yyyy", 4, -4, "2026"},
      {"2025-06-01", "yyyy", 1, 40, "2025"},
      {"2026-12-14 23:59:30", "n", 1, 20, ""},
      {"2026-12-14", "q", 3, -9, ""},
      {"2026-12-14", "x", 0, 0, ""},
      {"garbage", "d", 0, 0, ""},
  };
  for (const Case& c : cases) {
    const records::PeriodTotalsRecord p = score().PeriodTotals(QString(c.date), QString(c.unit));
    EXPECT_EQ(p.Played, c.played) << c.date << " " << c.unit;
    EXPECT_EQ(p.Score, c.scoreSum) << c.date << " " << c.unit;
    EXPECT_EQ(p.Label, c.label) << c.date << " " << c.unit;
    // Lost is played minus won in every case here, empty periods included.
    EXPECT_EQ(p.Lost, p.Played - p.Won);
  }
  // A German locale reads the day-first short date and labels the month in German.
  score().SetLocale(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(score().PeriodTotals(QString("14.12.26"), "d").Played, 1);
  EXPECT_EQ(score().PeriodTotals(QString("14.12.26"), "m").Label, "Dez. 26");
}

// The files of all twenty slots are read side by side; what they leave must be what reading
// them one after the other leaves: the same records in the same places, the same groups and
// totals, the same problems in slot order.
TEST_F(ScoreTest, ReadingAllFilesAtOnceLeavesWhatReadingThemInTurnLeaves) {
  // Twenty players with 40 + 7p lines each: every third line is a game of the file's own and the
  // rest are shared, and every fourth number is typed as text ending in x.
  QStringList players;
  std::vector<std::tuple<QString, QString, QString>> written;  // player, game, number
  for (int p = 1; p <= 20; ++p) {
    const QString name = QStringLiteral("P%1").arg(p);
    players << name;
    data().SetPlayer(p, name);
    QByteArray bytes;
    for (int i = 0; i < 40 + 7 * p; ++i) {
      const int n = p * 1000 + i;
      // Games both shared and the file's own, typed numbers in every file, a damaged line.
      const QByteArray game =
          i % 3 == 0 ? "Own" + QByteArray::number(p) : "Game" + QByteArray::number(i % 5);
      const QByteArray number =
          i % 4 == 0 ? '"' + QByteArray::number(n) + "x\"" : QByteArray::number(n);
      bytes += "\"2026-" + QByteArray::number(1 + i % 12).rightJustified(2, '0') + "-0" +
               QByteArray::number(1 + p % 9) + " 10:00:00\",\"" + game + "\"," + number + ',' +
               QByteArray::number(i) + ',' + QByteArray::number(p) + ',' +
               QByteArray::number(n % 77) + ',' + QByteArray::number(i % 2) + "\r\n";
      // One damaged line follows line p; it is not in written, so the counts below show it is
      // skipped rather than loaded.
      if (i == p) bytes += "damaged\r\n";
      written.emplace_back(name, game,
                           number.startsWith('"') ? number.mid(1, number.size() - 2) : number);
    }
    WriteBytes(name, bytes);
  }
  score().OpenAllScore();
  // A second store loads the same players one at a time and serves as the reference.
  records::cScore inTurn;
  for (const QString& name : players) inTurn.OpenScore(name);

  ASSERT_EQ(score().ScoreTop(), static_cast<int>(written.size()));
  ASSERT_EQ(inTurn.ScoreTop(), static_cast<int>(written.size()));
  // Records must keep file order across all twenty files and match the reference field for field.
  for (int i = 1; i <= inTurn.ScoreTop(); ++i) {
    const ScoreRecord r = score().RecordAt(i);
    ASSERT_EQ(std::make_tuple(r.Player, r.Game, r.GameNo.Text()), written[i - 1]) << i;
    ASSERT_EQ(r, inTurn.RecordAt(i)) << i;
  }
  EXPECT_EQ(score().TotalsAll(), inTurn.TotalsAll());
  for (const char* game : {"Own1", "Own20", "Game0", "Game4"}) {
    EXPECT_EQ(score().GamePositions(game), inTurn.GamePositions(game)) << game;
    EXPECT_EQ(score().TotalsByGame(game), inTurn.TotalsByGame(game)) << game;
  }
  for (const QString& name : players) {
    EXPECT_EQ(score().PlayerPositions(name), inTurn.PlayerPositions(name));
    EXPECT_EQ(score().TotalsByPlayer(name), inTurn.TotalsByPlayer(name));
  }
  for (const char* day : {"2026-01-02", "2026-06-05", "2026-12-01"})
    EXPECT_EQ(score().PeriodTotals(QString(day), "m"), inTurn.PeriodTotals(QString(day), "m"));
  // Problems read in slot order must match, and each of the 20 files, all holding a damaged line,
  // gives a report.
  EXPECT_EQ(score().LoadProblemsText(), inTurn.LoadProblemsText());
  EXPECT_EQ(score().LoadReports().size(), 20u);
}

// US lines, month first with 12-hour time, load to the same stamp as the written form, and a date
// alone still counts for its day.
TEST_F(ScoreTest, OlderShortDateLinesReadLikeWrittenOnes) {
  WriteBytes("Alice",
             "\"2026-12-14 23:59:00\",\"Klondike\",1,1,1,1,1\r\n"
             "\"12/14/2026 11:59:00 PM\",\"Klondike\",2,1,1,1,1\r\n"
             "\"12/15/2026\",\"Klondike\",3,1,1,1,1\r\n");
  records::cScore us;
  us.SetLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  us.OpenAllScore();
  ASSERT_EQ(us.ScoreTop(), 3);
  EXPECT_EQ(us.RecordAt(1).Date, us.RecordAt(2).Date);
  EXPECT_EQ(us.PeriodTotals(QString("12/14/2026"), "d").Played, 2);
  EXPECT_EQ(us.PeriodTotals(QString("2026-12-15"), "d").Played, 1);

  WriteBytes("Alice",
             "\"2026-12-14 23:59:00\",\"Klondike\",1,1,1,1,1\r\n"
             "\"14.12.2026 23:59:00\",\"Klondike\",2,1,1,1,1\r\n");
  // German day-first dates read the same and raise no load report.
  records::cScore de;
  de.SetLocale(QLocale(QLocale::German, QLocale::Germany));
  de.OpenAllScore();
  ASSERT_EQ(de.ScoreTop(), 2);
  EXPECT_EQ(de.RecordAt(1).Date, de.RecordAt(2).Date);
  EXPECT_TRUE(de.LoadReports().empty());
}

// The same results in the written form and in the older files' general date ("en_US": one- and
// two-digit months, days and hours, AM and PM, the date alone at midnight) load to the same
// records, totals and days, in a zone with summer time: a result in the hour it skips keeps
// its date as written, and a damaged date its record.
TEST_F(ScoreTest, ResultsReadTheSameInTheWrittenAndTheOlderForm) {
  // TZ and whether it was set are saved so the end can restore or unset it.
  const QByteArray oldZone = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  const QLocale us(QLocale::English, QLocale::UnitedStates);
  std::vector<QDateTime> when;  // in UTC, so the hour the local zone skips can be written
  // The moments are five days apart, with varied hours, minutes and seconds, and every third
  // moment has zero seconds.
  for (int i = 0; i < 400; ++i)
    when.emplace_back(QDate(2020, 1, 1).addDays(i * 5),
                      QTime(i % 24, i * 7 % 60, i % 3 ? i % 60 : 0), Qt::UTC);
  when.emplace_back(QDate(2021, 3, 28), QTime(2, 30, 0), Qt::UTC);
  when.emplace_back(QDate(2021, 10, 31), QTime(2, 30, 0), Qt::UTC);
  data().SetPlayer(1, "Written");
  data().SetPlayer(2, "Older");
  QByteArray written, older;
  for (std::size_t i = 0; i < when.size(); ++i) {
    const QByteArray rest = ",\"Game" + QByteArray::number(int(i % 7)) + "\"," +
                            QByteArray::number(int(i)) + ",1,2,3," +
                            QByteArray::number(int(i % 2)) + "\r\n";
    // Both files get identical fields after the date, so any difference between their records
    // comes from reading the date text.
    written += '"' + core::DateText(when[i]).toUtf8() + '"' + rest;
    older += '"' + core::GeneralDateText(when[i], us).toUtf8() + '"' + rest;
  }
  // An impossible date in each file still loads as a record, marked unreadable.
  written += "\"13/45/2021 9:00:00 PM\",\"Game0\",1,1,1,1,1\r\n";
  older += "\"13/45/2021 9:00:00 PM\",\"Game0\",1,1,1,1,1\r\n";
  WriteBytes("Written", written);
  WriteBytes("Older", older);
  score().SetLocale(us);
  score().OpenAllScore();
  // n is 403: the 402 moments plus the line with the impossible date.
  const int n = static_cast<int>(when.size()) + 1;
  ASSERT_EQ(score().ScoreTop(), 2 * n);
  for (int i = 1; i <= n; ++i) {
    ScoreRecord w = score().RecordAt(i), o = score().RecordAt(n + i);
    EXPECT_EQ(w.Player, "Written");
    // Copying the player over lets one comparison cover every other field.
    w.Player = o.Player;
    EXPECT_EQ(w, o) << i << " " << core::DateText(w.Date).toStdString();
    if (i <= n - 1) {
      // The written form's stamp equals the UTC moment's, including in the hour the zone skips.
      EXPECT_EQ(w.Date, core::DateStamp::FromDateTime(when[i - 1])) << i;
    }
  }
  EXPECT_TRUE(score().RecordAt(2 * n).Date.IsUnreadable());
  EXPECT_EQ(score().TotalsByPlayer("Written"), score().TotalsByPlayer("Older"));
  // The day is given in US form, and its count takes in both files.
  EXPECT_EQ(score().PeriodTotals(QString("3/28/2021"), "d").Played, 2);
  // The zone is restored before leaving, so later tests see the environment as it was.
  if (hadZone)
    qputenv("TZ", oldZone);
  else
    qunsetenv("TZ");
}

TEST_F(LoadedScoreTest, ClearStatNoChangesNothingYesDeletesEveryPlayersFile) {
  // No leaves every file in place; the question carries the product name as its title.
  answer = platform::MessageResult::No;
  score().ClearStat();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, data().ProdName());
  EXPECT_EQ(messages[0].text,
            "Are you sure you want to clear the Statistics, High Score and Log for all Players "
            "and all Games ?");
  EXPECT_EQ(messages[0].buttons, platform::MessageButtons::YesNo);
  EXPECT_EQ(messages[0].icon, platform::MessageIcon::Question);
  EXPECT_TRUE(QFile::exists(FileOf("Alice")));

  // A session game is added before Yes so the test can show it survives the clear.
  score().AddSesGame(1, ended);
  answer = platform::MessageResult::Yes;
  score().ClearStat();
  // Yes shows the question again and then the confirmation, three boxes in all.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2].text, "Statistics, High Score and Log have been Cleared.");
  EXPECT_EQ(messages[2].icon, platform::MessageIcon::Information);
  // Only slot players' files are deleted; Zed's file, in no slot, stays, and the loaded and
  // session records remain in memory.
  for (const char* p : {"Alice", "Bob", "Cy"}) EXPECT_FALSE(QFile::exists(FileOf(p))) << p;
  EXPECT_TRUE(QFile::exists(FileOf("Zed")));
  EXPECT_EQ(score().ScoreTop(), 6);
  EXPECT_EQ(score().SesTop(), 1);
}

TEST_F(LoadedScoreTest, ClearStatNamesThePlayersWhoseFilesStay) {
  // Slot 3 now names a directory, and the folder is made read-only, so no file in it can be
  // removed.
  data().SetPlayer(3, "Dir");
  ASSERT_TRUE(QDir().mkdir(FileOf("Dir")));
  const FileModesBind bind;  // as root too
  const QByteArray dir = QFile::encodeName(core::oData->AppDir());
  ASSERT_EQ(chmod(dir.constData(), 0555), 0);
  answer = platform::MessageResult::Yes;
  score().ClearStat();
  // The folder's mode is restored before any assertion can end the test early, so the files can
  // still be cleaned up.
  chmod(dir.constData(), 0755);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].icon, platform::MessageIcon::Warning);
  // The warning lists the players whose files stay, in slot order and separated by commas; the
  // directory slot is not listed, and the directory remains.
  EXPECT_TRUE(messages[1].text.contains("Alice, Bob, Cy")) << messages[1].text.toStdString();
  EXPECT_FALSE(messages[1].text.contains("Dir"));
  EXPECT_TRUE(QFileInfo(FileOf("Dir")).isDir());
}

// Only a flag of exactly 1 reads as Won; 0, -1 and 2 all read as Lost.
TEST(WonLostText, OnlyExactlyOneWins) {
  EXPECT_EQ(records::WonLostText(1), "Won");
  for (std::int16_t v : {0, -1, 2}) EXPECT_EQ(records::WonLostText(v), "Lost") << v;
}

}  // namespace
