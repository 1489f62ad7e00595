#pragma once
// Opening a file to read it only when it is a regular file. A link is followed; a pipe, a
// device or a folder is never held open or read: opening a pipe waits for a writer, and a
// device can act on its open or never end.
#include <sys/stat.h>

#include <QByteArray>
#include <QString>

namespace platform {

struct OpenedToRead {
  enum class State { Opened, Missing, NotAFile, Unreadable };
  State FileState = State::Missing;
  int Fd = -1;          // when Opened: the caller closes it
  int Error = 0;        // when Unreadable: the errno
  struct stat Stat {};  // when Opened: the file as it was opened
};

// Looks at what the path names, opens it without blocking and looks again at what was
// opened, so a file swapped for a pipe or a device between the two is refused too. A path
// with nothing behind it (a dangling link too) is Missing.
OpenedToRead OpenRegularFile(const QByteArray& path);

// What a reader says when a file it needs is not a regular file.
QString NotAFileText(const QString& path);

}  // namespace platform
