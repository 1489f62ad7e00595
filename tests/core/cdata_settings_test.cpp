/*
 * Tests the data object's settings against the settings store: defaults on a first run, values
 * written and read back, stored texts that cannot stand for a valid value, junk lines in the
 * settings file, the recent-games list, players, and the split between product names. The fixture
 * supplies the data object and the store's text and file path. WriteRaw plants a text directly
 * under the product name. A test can then feed the getters texts that the typed setters would
 * never write.
 */
#include "platform/settingsstore.h"
#include "tests/core/cdata_fixture.h"

using core::Option;

class SettingsTest : public DataTest {
 protected:
  // Writes under data().ProdName(), the key space the getters read, so the next getter call sees
  // exactly this text as the stored value.
  void WriteRaw(const char* section, const char* key, const QString& text) {
    platform::WriteSetting(data().ProdName(), section, key, text);
  }
};

// Nothing has been stored yet, so each getter answers with its built-in default, and LastGName
// reads back the name given to SetGames.
TEST_F(SettingsTest, FirstRunDefaults) {
  data().SetGames("Baker's Dozen", {{"Baker's Dozen", 0}});
  struct Row { Option o; int value; };
  // Each row pairs an option with its default; the streamed key names the failing row when an
  // expectation fails.
  for (const Row& r : {Row{Option::Autoplay, 1}, Row{Option::ShowToolbar, 1},
                       Row{Option::CardSpeed, 5}, Row{Option::UndoSpeed, 5},
                       Row{Option::UndoallSpeed, 2}, Row{Option::ReplaySpeed, 7},
                       Row{Option::SoundStart, -1}, Row{Option::SoundCardDown, 0},
                       Row{Option::SoundCardUp, 0}, Row{Option::SoundUndo, -1},
                       Row{Option::SoundRedo, -1}, Row{Option::SoundAutoPlay, -1},
                       Row{Option::SoundWin, -1}, Row{Option::ShowTime, 1},
                       Row{Option::ShowScore, 1}, Row{Option::ShowMoves, 1},
                       Row{Option::BGIndex, 1007}, Row{Option::RangeIndex, 15},
                       Row{Option::DeckIndex, 531}, Row{Option::TvIndex, 1}, Row{Option::Fade, 1}})
    EXPECT_EQ(data().GetIntSetting(r.o), r.value) << core::InfoOf(r.o).key;
  EXPECT_EQ(data().CustomColor(), 128);
  EXPECT_EQ(data().LastGName(), "Baker's Dozen");
  EXPECT_EQ(data().CurPlayer(), "");
  EXPECT_EQ(data().TotalPlayers(), 0);
  EXPECT_EQ(data().RecentCount(), 0);
  EXPECT_EQ(SettingsText(), "");  // reading writes nothing
}

// 65536 * 255 + 10 is 16711690, far beyond a 16-bit field, so the colour has to round-trip at full
// width.
TEST_F(SettingsTest, OptionsRoundTripAndNegativesAreWrittenWithAMinus) {
  data().SetSoundCardUp(-1);
  data().SetBGIndex(1000);
  data().SetCustomColor(65536 * 255 + 10);
  EXPECT_EQ(data().SoundCardUp(), -1);
  EXPECT_EQ(data().BGIndex(), 1000);
  EXPECT_EQ(data().CustomColor(), 65536 * 255 + 10);
  // The negative value reaches the file as its plain text with a minus sign, as "SoundCardUp=-1".
  EXPECT_TRUE(SettingsText().contains("SoundCardUp=-1"));
}

TEST_F(SettingsTest, BadStoredTextsReadAsDefaults) {
  struct Row { Option o; const char* text; int expected; };
  // Text that is not a plain decimal integer in the option's range reads as the default. A leading
  // space, an exponent, an overflowing digit string, 51 or -1 for CardSpeed, 0 or 16 for
  // RangeIndex, 3 for TvIndex, 2 for ShowToolbar and 40000 for Autoplay all give the default. 50,
  // 1, 2 and 0 are kept in the same options.
  for (const Row& r : {Row{Option::CardSpeed, "abc", 5}, Row{Option::CardSpeed, "", 5},
                       Row{Option::CardSpeed, " 7", 5}, Row{Option::CardSpeed, "1e3", 5},
                       Row{Option::CardSpeed, "99999999999", 5}, Row{Option::CardSpeed, "51", 5},
                       Row{Option::CardSpeed, "-1", 5}, Row{Option::CardSpeed, "50", 50},
                       Row{Option::RangeIndex, "0", 15}, Row{Option::RangeIndex, "16", 15},
                       Row{Option::RangeIndex, "1", 1}, Row{Option::TvIndex, "3", 1},
                       Row{Option::TvIndex, "2", 2}, Row{Option::ShowToolbar, "2", 1},
                       Row{Option::ShowToolbar, "0", 0}, Row{Option::Autoplay, "40000", 1},
                       // Values with a defined odd meaning are kept.
                       Row{Option::Autoplay, "7", 7}, Row{Option::SoundWin, "1", 1},
                       Row{Option::Fade, "-3", -3}}) {
    // Each row overwrites the same key, so every read sees only that row's text.
    WriteRaw("Data", core::InfoOf(r.o).key, r.text);
    EXPECT_EQ(data().GetIntSetting(r.o), r.expected) << core::InfoOf(r.o).key << "=" << r.text;
  }
  // 12345678901 exceeds the 32-bit int maximum 2147483647, so the colour falls back to its default
  // 128.
  WriteRaw("Data", "CustomColor", "12345678901");
  EXPECT_EQ(data().CustomColor(), 128);
}

TEST_F(SettingsTest, JunkInTheFileLosesNothingElse) {
  data().SetPlayer(1, "Ann", true);
  data().SetCardSpeed(9);
  QFile f(SettingsFile());
  ASSERT_TRUE(f.open(QIODevice::Append));
  // Appends a line without an equals sign, an unclosed section header, an empty key and name, and
  // control bytes after the values already written.
  f.write("garbage line without equals\n[Broken\n=\n\x01\x02\n");
  f.close();
  // Reopening makes the store read the file again, so the junk is parsed rather than skipped by a
  // cache.
  platform::ReopenSettings();
  EXPECT_EQ(data().CardSpeed(), 9);
  EXPECT_EQ(data().GetPlayer(1), "Ann");
  data().SetCardSpeed(8);  // rewriting keeps the other values
  platform::ReopenSettings();
  EXPECT_EQ(data().CardSpeed(), 8);
  EXPECT_EQ(data().CurPlayer(), "Ann");
}

TEST_F(SettingsTest, RecentList) {
  data().SetRecent("A");
  data().SetRecent("B");
  // The new name is compared only with the head, so "A" is added again behind "B", giving A, B, A.
  data().SetRecent("A");
  EXPECT_EQ(data().GetRecent(1), "A");
  EXPECT_EQ(data().GetRecent(2), "B");
  EXPECT_EQ(data().GetRecent(3), "A");  // only entry 1 is compared
  const QString before = SettingsText();
  // "A" is already the head, so the list and the file stay as they were.
  data().SetRecent("A");
  EXPECT_EQ(SettingsText(), before);  // the head again writes nothing
  // Traced from A, B, A with five slots: C gives C, A, B, A; D gives D, C, A, B, A; E drops the
  // last A; F drops B, leaving F, E, D, C, A.
  for (const char* g : {"C", "D", "E", "F"}) data().SetRecent(g);
  EXPECT_EQ(data().GetRecent(1), "F");
  EXPECT_EQ(data().GetRecent(5), "A");  // the sixth distinct game pushed "B" out
  EXPECT_EQ(data().RecentCount(), 5);
  data().ClearRecent();
  EXPECT_EQ(data().RecentCount(), 0);
  EXPECT_EQ(data().GetRecent(1), "");
}

TEST_F(SettingsTest, Players) {
  data().SetPlayer(1, "Ann");
  data().SetPlayer(3, "Cy");
  EXPECT_EQ(data().TotalPlayers(), 2);  // gaps are counted around
  EXPECT_EQ(data().CurPlayer(), "");
  // The third argument makes the player current; both earlier calls left CurPlayer empty.
  data().SetPlayer(3, "Cy", true);
  EXPECT_EQ(data().CurPlayer(), "Cy");
  EXPECT_EQ(data().GetPlayer(2), "");
}

TEST_F(SettingsTest, AnotherApplicationNameReadsNothing) {
  data().SetCardSpeed(9);
  core::cData other;
  // The other object runs under a different product name, so it finds none of the values the
  // fixture's object wrote, and CardSpeed reads as the default 5.
  other.InitCD("Deckmoor 2004", "12.0", "deckmoor.chm");
  EXPECT_EQ(other.CardSpeed(), 5);
}
