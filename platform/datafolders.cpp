/*
 * Asks Qt for the generic data location, falls back to ~/.local/share when it is unusable, and
 * trims trailing slashes.
 */
#include "platform/datafolders.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString AppDataFolder() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dir.isEmpty() || QDir::isRelativePath(dir)) dir = QDir::homePath() + "/.local/share";
  while (dir.size() > 1 && dir.endsWith('/')) dir.chop(1);
  return dir;
}

}  // namespace platform
