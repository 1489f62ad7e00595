/*
 * Opens a path read-only, and only after a stat of the path and an fstat of the opened descriptor
 * both show a regular file, closing the descriptor on any refusal.
 */
#include "platform/regularfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

OpenedToRead OpenRegularFile(const QByteArray& path) {
  OpenedToRead r;
  struct stat seen {};
  if (::stat(path.constData(), &seen) != 0) {
    // ENOENT leaves r as its default, Missing; any other errno makes it Unreadable.
    if (errno != ENOENT) r = {OpenedToRead::State::Unreadable, -1, errno, {}};
    return r;
  }
  if (!S_ISREG(seen.st_mode)) return {OpenedToRead::State::NotAFile, -1, 0, {}};
  // O_NONBLOCK keeps an open of a pipe swapped in since the stat from waiting for a writer.
  const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) r = {OpenedToRead::State::Unreadable, -1, errno, {}};
    return r;
  }
  if (::fstat(fd, &r.Stat) != 0) {
    r = {OpenedToRead::State::Unreadable, -1, errno, {}};
    ::close(fd);
    return r;
  }
  if (!S_ISREG(r.Stat.st_mode)) {
    ::close(fd);
    return {OpenedToRead::State::NotAFile, -1, 0, {}};
  }
  r.FileState = OpenedToRead::State::Opened;
  r.Fd = fd;
  return r;
}

QString NotAFileText(const QString& path) {
  return QStringLiteral("%1 is not a file; nothing was read from it.").arg(path);
}

}  // namespace platform
