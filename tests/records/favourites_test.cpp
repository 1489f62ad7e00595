// The favourites file: appending, reading (damaged lines and unplayable numbers skipped) and
// clearing it.
#include <gtest/gtest.h>

#include <QDir>

#include "tests/records/favourites_fixture.h"

namespace {

using core::GameNumber;

// Each AddFav appends one line: a number made from text is written quoted and one made from an
// integer bare, so each keeps its form when read back, and a repeated deal is appended again
// rather than merged.
TEST_F(FavTest, AddedDealsReadBackInTheirFormDuplicatesKept) {
  ASSERT_TRUE(score().AddFav("Klondike", GameNumber(482)));
  ASSERT_TRUE(score().AddFav("Freecell", GameNumber(QStringLiteral("617"))));
  ASSERT_TRUE(score().AddFav("Klondike", GameNumber(482)));
  EXPECT_EQ(ReadFav(), "\"Klondike\",482\r\n\"Freecell\",\"617\"\r\n\"Klondike\",482\r\n");
  // Appending leaves the loaded list alone; only OpenFav fills it from the file.
  EXPECT_EQ(score().FavTop(), 0);  // the windows read the file afresh

  score().OpenFav();
  ASSERT_EQ(score().FavTop(), 3);
  EXPECT_EQ(score().FavAt(1), (records::FavRecord{"Klondike", GameNumber(482)}));
  EXPECT_EQ(score().FavAt(2), (records::FavRecord{"Freecell", GameNumber(QStringLiteral("617"))}));
  EXPECT_EQ(score().FavAt(3), score().FavAt(1));
  // FavAt counts from 1; index 0 and any index past FavTop give an empty FavRecord instead of
  // failing.
  EXPECT_EQ(score().FavAt(0), records::FavRecord{});
  EXPECT_EQ(score().FavAt(4), records::FavRecord{});
  EXPECT_TRUE(score().TakeFavProblemText().isEmpty());
}

// A last line with no line end gets CR LF before the new line, so 7 and 8 stay separate records.
TEST_F(FavTest, AddFavMendsAMissingLineEndAndReportsAFailure) {
  WriteFav("\"Spider\",7");
  ASSERT_TRUE(score().AddFav("Spider", GameNumber(8)));
  EXPECT_EQ(ReadFav(), "\"Spider\",7\r\n\"Spider\",8\r\n");

  ASSERT_TRUE(QFile::remove(FavFile()));
  // A folder at the file's path makes the append fail: Stored is false and the message names
  // fav.dat.
  ASSERT_TRUE(QDir().mkdir(FavFile()));
  const core::StoreResult added = score().AddFav("Spider", GameNumber(9));
  EXPECT_FALSE(added.Stored);
  EXPECT_TRUE(added.Message.contains("fav.dat")) << added.Message.toStdString();
  EXPECT_TRUE(messages.empty());  // the caller shows it
}

TEST_F(FavTest, NumbersThatDealNothingAreSkipped) {
  struct Case {
    QByteArray number;
    bool kept;
  };
  // Only positive whole numbers are kept: zero, negatives, words, "inf", an out-of-range "1e400",
  // empty fields and trailing letters each drop the line, while fifteen digits still count.
  const Case cases[] = {{"482", true},      {"\"617\"", true},  {"999999999999999", true},
                        {"0", false},       {"-5", false},      {"\"0\"", false},
                        {"\"abc\"", false}, {"\"inf\"", false}, {"\"1e400\"", false},
                        {"\"\"", false},    {"", false},        {"4x", false}};
  for (const Case& c : cases) {
    WriteFav("\"Klondike\"," + c.number + "\r\n");
    score().OpenFav();
    EXPECT_EQ(score().FavTop(), c.kept ? 1 : 0) << c.number.constData();
  }
  WriteFav("\"Klondike\",999999999999999\r\n");
  score().OpenFav();
  ASSERT_EQ(score().FavTop(), 1);
  // The fifteen-digit number loads as a number with its digits unchanged.
  EXPECT_TRUE(score().FavAt(1).GameNo.IsNumber());
  EXPECT_EQ(score().FavAt(1).GameNo.Text(), "999999999999999");
}

TEST_F(FavTest, ADamagedFileKeepsItsGoodLinesAndTellsOncePerRun) {
  const QByteArray overlong = "\"Spider\"," + QByteArray(1100, '5') + "\r\n";
  WriteFav(
      "\"Klondike\",1\r\n"
      "\"Klondike\",2,3\r\n"  // field count
      "\"Klondike,4\r\n"      // open quote
      "\x01\x02junk\r\n" +    // junk
      overlong +              // over 1 KiB
      "Klondike,5\r\n"        // an unquoted name
      "\"Freecell\",\"6\"");  // no final line end
  score().OpenFav();
  // Only the first line and the last, quoted one survive; the last loads even without a final line
  // end.
  ASSERT_EQ(score().FavTop(), 2);
  EXPECT_EQ(score().FavAt(1).GameNo, GameNumber(1));
  EXPECT_EQ(score().FavAt(2), (records::FavRecord{"Freecell", GameNumber(QStringLiteral("6"))}));
  const QString text = score().TakeFavProblemText();
  EXPECT_TRUE(text.contains("fav.dat")) << text.toStdString();
  // Damaged lines are named by their line numbers in the file, 2 to 6 here.
  EXPECT_TRUE(text.contains("2, 3, 4, 5, 6")) << text.toStdString();
  // Opening the unchanged file again gives no problem text: the same damage is told once per run.
  score().OpenFav();
  EXPECT_TRUE(score().TakeFavProblemText().isEmpty());
}

TEST_F(FavTest, NoFileOrAFolderGivesNoFavourites) {
  WriteFav("\"Klondike\",1\r\n");
  score().OpenFav();
  ASSERT_EQ(score().FavTop(), 1);
  ASSERT_TRUE(QFile::remove(FavFile()));
  // With the file gone, the next OpenFav empties the list loaded before.
  score().OpenFav();
  EXPECT_EQ(score().FavTop(), 0);
  EXPECT_EQ(score().FavAt(1), records::FavRecord{});
  EXPECT_TRUE(score().TakeFavProblemText().isEmpty());  // a missing file is no problem

  // A folder at the path gives no favourites and a problem text saying it is not a file.
  ASSERT_TRUE(QDir().mkdir(FavFile()));
  score().OpenFav();
  EXPECT_EQ(score().FavTop(), 0);
  EXPECT_TRUE(score().TakeFavProblemText().contains("not a file"));
}

TEST_F(FavTest, ClearFavDeletesTheFileButNoFolder) {
  // With no file there, ClearFav still reports success.
  EXPECT_TRUE(score().ClearFav());  // nothing to delete
  WriteFav("\"Klondike\",1\r\n");
  EXPECT_TRUE(score().ClearFav());
  EXPECT_FALSE(QFile::exists(FavFile()));

  ASSERT_TRUE(QDir().mkdir(FavFile()));
  // On a folder ClearFav refuses, leaves the folder in place, and returns its message for the
  // caller rather than showing it.
  const core::StoreResult cleared = score().ClearFav();
  EXPECT_FALSE(cleared.Stored);
  EXPECT_TRUE(cleared.Message.contains("not a file")) << cleared.Message.toStdString();
  EXPECT_TRUE(QFileInfo(FavFile()).isDir());
  EXPECT_TRUE(messages.empty());
}

}  // namespace
