// Where the program looks for its own files: beside itself first, then the installed layout;
// a file and a folder of one name are told apart (the installed command "deckmoor" lies in
// bin/, the help folder "deckmoor" in share/).
#include "platform/installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(InstallLayoutTest, LooksBesideTheProgramFirstThenInItsInstalledPlaces) {
  const QString here = QCoreApplication::applicationDirPath();
  const QStringList libs = platform::PrivateLibraryFolders();
  const QStringList data = platform::DataFolders();
  ASSERT_EQ(libs.size(), 2);
  ASSERT_EQ(data.size(), 2);
  EXPECT_EQ(libs[0], here);
  EXPECT_EQ(data[0], here);
  // The installed places sit beside bin/, wherever the configured lib folder is.
  EXPECT_TRUE(libs[1].endsWith("/deckmoor")) << libs[1].toStdString();
  EXPECT_TRUE(data[1].endsWith("/share")) << data[1].toStdString();
  EXPECT_EQ(QDir::cleanPath(data[1] + "/.."), QDir::cleanPath(here + "/.."));
}

TEST(InstallLayoutTest, AFileAndAFolderOfOneNameAreToldApart) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath("bin"), share = root.filePath("share");
  ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(share + "/deckmoor"));
  QFile command(bin + "/deckmoor");
  ASSERT_TRUE(command.open(QIODevice::WriteOnly));
  command.close();
  const QStringList folders{bin, share};
  EXPECT_EQ(platform::FirstWithFolder(folders, "deckmoor"), share);
  EXPECT_EQ(platform::FirstWithFile(folders, "deckmoor"), bin);
  EXPECT_TRUE(platform::FirstWithFile(folders, "libdeckmoor.so").isEmpty());
  EXPECT_TRUE(platform::FirstWithFolder({}, "deckmoor").isEmpty());
}

}  // namespace
