#include "platform/installlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {
namespace {

// The program's folder, from its resolved path (Qt reads /proc/self/exe, so a symlink or a
// relative start gives the real place).
QString ProgramFolder() {
  return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QStringList BesideAndInstalled(const char* relative) {
  const QString here = ProgramFolder();
  if (here.isEmpty()) return {};
  return {here, QDir::cleanPath(here + QLatin1Char('/') + QLatin1String(relative))};
}

}  // namespace

QStringList PrivateLibraryFolders() { return BesideAndInstalled(DECKMOOR_LIB_FROM_BIN); }

QStringList DataFolders() { return BesideAndInstalled(DECKMOOR_DATA_FROM_BIN); }

QString FirstWithFile(const QStringList& folders, const QString& name) {
  for (const QString& folder : folders)
    if (QFileInfo(QDir(folder).filePath(name)).isFile()) return folder;
  return QString();
}

QString FirstWithFolder(const QStringList& folders, const QString& name) {
  for (const QString& folder : folders)
    if (QFileInfo(QDir(folder).filePath(name)).isDir()) return folder;
  return QString();
}

}  // namespace platform
