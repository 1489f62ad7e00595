/*
 * Registers three groups, one of them empty, and checks how games are numbered across groups and
 * within each group, which lookups answer for exact and unknown names, and what numbers outside
 * the registered ranges give. The DataTest cases check the product identity, the data folders, a
 * folder that cannot be made, and storing the current game.
 */
#include <QDir>

#include "tests/core/cdata_fixture.h"

using core::GameMember;

class RegistryTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The flag given with each game decides IsOriginal: 1 reads as -1 and 0 as 0.
    data().SetGames("Baker's Dozen", {{"Baker's Dozen", 0}, {"Castles in Spain", 1}});
    // The empty group registered between the others still gets group number 2.
    data().SetGames("Empty", {});
    data().SetGames("Yukon", {{"Yukon", 0}, {"Alaska", 1}, {"Russian", 0}});
  }
};

TEST_F(RegistryTest, NumbersGroupsAndGamesInRegistrationOrder) {
  EXPECT_EQ(data().TotalGroups(), 3);
  EXPECT_EQ(data().TotalGames(), 5);
  // sid counts all games 1..5 in registration order, and mid is the position within the group. For
  // example, Alaska is sid 4 and the second game of group 3.
  struct Row { int sid; const char* game; const char* group; int mid; int original; };
  for (const Row& r : {Row{1, "Baker's Dozen", "Baker's Dozen", 1, 0},
                       Row{2, "Castles in Spain", "Baker's Dozen", 2, -1},
                       Row{3, "Yukon", "Yukon", 1, 0}, Row{4, "Alaska", "Yukon", 2, -1},
                       Row{5, "Russian", "Yukon", 3, 0}}) {
    EXPECT_EQ(data().GetGame(r.sid), r.game) << r.sid;
    EXPECT_EQ(data().GroupfromSiD(r.sid), r.group) << r.sid;
    EXPECT_EQ(data().MidfromSiD(r.sid), r.mid) << r.sid;
    EXPECT_EQ(data().IsOriginal(r.sid), r.original) << r.sid;
  }
  // The empty group still takes its number; the next group's games follow without a gap.
  EXPECT_EQ(data().GroupfromGiD(2), "Empty");
  EXPECT_EQ(data().GidfromName("Yukon"), 3);
  // Game id is group × 100 + member: Baker's Dozen is 1 × 100 + 1 = 101 and Russian is 3 × 100 + 3
  // = 303.
  EXPECT_EQ(data().GetGameID("Baker's Dozen"), 101);
  EXPECT_EQ(data().GetGameID("Russian"), 303);
}

TEST_F(RegistryTest, NameLookupsAreExactAndUnknownNamesGiveZero) {
  // Case, a trailing space and the empty name all miss, and every lookup answers 0.
  for (const char* name : {"yukon", "YUKON", "Yukon ", "", "Nothing"}) {
    EXPECT_EQ(data().GetGameID(name), 0) << name;
    EXPECT_EQ(data().GidfromName(name), 0) << name;
    EXPECT_EQ(data().MidfromName(name), 0) << name;
  }
}

TEST_F(RegistryTest, NumbersOutsideTheRegisteredRangesReadEmpty) {
  // Five games and three groups are registered, so sids 0 and 6 and gids 0 and 4 fall outside and
  // read empty.
  EXPECT_EQ(data().GetGame(0), "");
  EXPECT_EQ(data().GetGame(6), "");
  EXPECT_EQ(data().GroupfromGiD(0), "");
  EXPECT_EQ(data().GroupfromGiD(4), "");
  EXPECT_EQ(data().IsOriginal(99), 0);
}

TEST_F(DataTest, IdentityAndFolders) {
  // The product name is the title and version joined by a space. The folders sit under the data
  // home in "Quorin/", with the product name below that.
  EXPECT_EQ(data().ProdName(), "Deckmoor 2004 11.0");
  EXPECT_EQ(data().Version(), "11.0");
  EXPECT_EQ(data().HelpFile(), "deckmoor.chm");
  EXPECT_EQ(data().AppCompDir(), DataHome() + "/Quorin/");
  EXPECT_EQ(data().AppDir(), DataHome() + "/Quorin/Deckmoor 2004 11.0/");
  EXPECT_FALSE(QDir(data().AppDir()).exists());  // reading the folders creates nothing
  EXPECT_TRUE(data().CreateDataFolders());
  EXPECT_TRUE(QDir(data().AppDir()).exists());
  EXPECT_TRUE(messages.empty());
}

TEST_F(DataTest, AFolderThatCannotBeCreatedGivesOneMessage) {
  // A plain file named Quorin stands where the company folder must go, so creation fails with one
  // message titled with the product name.
  QFile blocker(DataHome() + "/Quorin");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(data().CreateDataFolders());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Deckmoor 2004 11.0");
}

TEST_F(DataTest, CurrentGameState) {
  EXPECT_FALSE(data().GameRunning());
  data().SetCurGName("Yukon");
  EXPECT_EQ(data().CurGName(), "Yukon");
  // Setting the name writes LastGName into the settings file straight away.
  EXPECT_TRUE(SettingsText().contains("LastGName=Yukon"));  // stored at once
  // The current game number holds either text or a number.
  data().SetCurGNo(core::GameNumber(QString("abc")));
  EXPECT_TRUE(data().CurGNo().IsText());
  data().SetCurGNo(std::int64_t{42});
  EXPECT_EQ(data().CurGNo().Number(), 42);
}

TEST_F(DataTest, DataFoldersAreMadeEvenWhenTheDataHomeIsNotThereYet) {
  // The data home is pointed at a path that does not exist yet, so every missing parent folder
  // must be made.
  qputenv("XDG_DATA_HOME", (Home() + "/fresh/share").toLocal8Bit());
  EXPECT_TRUE(data().CreateDataFolders());
  EXPECT_TRUE(QDir(Home() + "/fresh/share/Quorin/Deckmoor 2004 11.0").exists());
}
