#include "platform/settingsstore.h"

#include <QFile>

#include "tests/support/temphome.h"

using platform::ReadSetting;
using platform::WriteSetting;

class SettingsStoreTest : public TempHomeTest {};

TEST_F(SettingsStoreTest, MissingFileSectionOrKeyGivesTheCallersDefault) {
  EXPECT_EQ(ReadSetting("App", "Data", "X", "dflt"), "dflt");
  WriteSetting("App", "Data", "X", "1");
  EXPECT_EQ(ReadSetting("App", "Other", "X", "dflt"), "dflt");
  EXPECT_EQ(ReadSetting("App", "Data", "Y", "dflt"), "dflt");
  EXPECT_EQ(ReadSetting("Another App", "Data", "X", "dflt"), "dflt");
}

TEST_F(SettingsStoreTest, AWriteIsInTheFileBeforeTheCallReturns) {
  WriteSetting("Deckmoor 2004 11.0", "Recent", "1", "Baker's Dozen");
  const QString path = ConfigHome() + "/Quorin/Deckmoor 2004 11.0.conf";
  EXPECT_EQ(platform::SettingsFilePath("Deckmoor 2004 11.0"), path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray text = f.readAll();
  EXPECT_TRUE(text.contains("[Recent]")) << text.constData();
  EXPECT_TRUE(text.contains("Baker's Dozen")) << text.constData();
}

TEST_F(SettingsStoreTest, TextsRoundTripAsGiven) {
  for (const QString& v : {QString(""), QString("-1"), QString("a, b"), QString("Klondike (3)"),
                           QString("x=y;z"), QString::fromUtf8("Jürgen"), QString(" 7 "),
                           QString("two\nlines\\and\rmore"), QString("[Data]")}) {
    WriteSetting("App", "Users", "1", v);
    platform::ReopenSettings();
    EXPECT_EQ(ReadSetting("App", "Users", "1", "dflt"), v);
  }
}

TEST_F(SettingsStoreTest, AnUnwritableFileIsReportedOnceAndReadsStillWork) {
  const QString dir = ConfigHome() + "/Quorin";
  QFile::remove(dir);
  // A file where the folder should be: nothing can be stored.
  QFile blocker(dir);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  WriteSetting("Blocked", "Data", "A", "1");
  WriteSetting("Blocked", "Data", "B", "2");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Blocked");
  EXPECT_EQ(ReadSetting("Blocked", "Data", "Missing", "d"), "d");
}
