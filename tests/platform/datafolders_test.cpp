/*
 * Checks that the data folder follows XDG_DATA_HOME, and that a relative or empty value falls back
 * to an absolute .local/share under the home folder.
 */
#include "platform/datafolders.h"

#include <QDir>

#include "tests/support/temphome.h"

class DataFoldersTest : public TempHomeTest {};

TEST_F(DataFoldersTest, FollowsTheXdgDataHome) {
  EXPECT_EQ(platform::AppDataFolder(), DataHome());
}

TEST_F(DataFoldersTest, ARelativeOrEmptyDataHomeFallsBackUnderHome) {
  for (const char* value : {"relative/dir", ""}) {
    qputenv("XDG_DATA_HOME", value);
    const QString dir = platform::AppDataFolder();
    EXPECT_EQ(dir, Home() + "/.local/share") << value;
    EXPECT_TRUE(QDir::isAbsolutePath(dir));
  }
}
