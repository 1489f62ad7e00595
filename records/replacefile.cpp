#include "records/replacefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace records {
namespace {

constexpr char kPrefix[] = ".deckmoor-part-";
constexpr int kPrefixLength = sizeof kPrefix - 1;
constexpr int kLetters = 8;
constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";

bool IsOurs(const char* name) {
  if (std::strncmp(name, kPrefix, kPrefixLength) != 0) return false;
  const char* letters = name + kPrefixLength;
  if (std::strlen(letters) != kLetters) return false;
  for (const char* p = letters; *p; ++p)
    if (std::strchr(kAlphabet, *p) == nullptr) return false;
  return true;
}

QByteArray NewName() {
  QByteArray name(kPrefix);
  for (int i = 0; i < kLetters; ++i)
    name += kAlphabet[QRandomGenerator::system()->bounded(int(sizeof kAlphabet - 1))];
  return name;
}

// Takes the lock a writer holds on its temporary file while it lives: waiting when block, else
// false at once when a writer holds it.
bool Lock(int fd, bool block) {
  while (::flock(fd, LOCK_EX | (block ? 0 : LOCK_NB)) != 0)
    if (errno != EINTR) return false;
  return true;
}

// Removes the temporary files a killed writer left in the folder: only regular files under our
// name, of this user, that no writer holds, and never through a link. Nothing else is even
// opened: opening a pipe can itself act.
void RemoveStale(int dir) {
  const int listed = ::dup(dir);
  if (listed < 0) return;
  DIR* entries = ::fdopendir(listed);
  if (entries == nullptr) {
    ::close(listed);
    return;
  }
  auto same = [](const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  };
  while (const dirent* e = ::readdir(entries)) {
    struct stat named {}, held {};
    if (!IsOurs(e->d_name) || ::fstatat(dir, e->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode) || named.st_uid != ::geteuid())
      continue;
    const int fd = ::openat(dir, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (::fstat(fd, &held) == 0 && same(held, named) && Lock(fd, false) &&
        ::fstatat(dir, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && same(held, named))
      ::unlinkat(dir, e->d_name, 0);
    ::close(fd);
  }
  ::closedir(entries);
}

// Qt's text for a failed flush can be "Unknown error"; the system's own reason says more.
QString Reason(const QFileDevice* file, int error) {
  const QString qtReason = file ? file->errorString() : QString();
  return error != 0 && (qtReason.isEmpty() || qtReason == QLatin1String("Unknown error"))
             ? QString::fromLocal8Bit(std::strerror(error))
             : qtReason;
}

}  // namespace

bool IsTemporaryName(const QString& name) { return IsOurs(QFile::encodeName(name).constData()); }

bool ReplaceFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* why) {
  auto fail = [why](const QString& reason) {
    if (why) *why = reason;
    return false;
  };
  const QFileInfo given(path);
  const QFileInfo target(given.isSymLink() ? given.canonicalFilePath() : given.absoluteFilePath());
  const QByteArray finalName = QFile::encodeName(target.fileName());
  const int dir = ::open(QFile::encodeName(target.absolutePath()).constData(),
                         O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return fail(Reason(nullptr, errno));
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } dirCloser{dir};
  RemoveStale(dir);

  struct stat old {};
  const bool replacing = ::fstatat(dir, finalName.constData(), &old, 0) == 0;
  const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;
  QByteArray temp;
  int fd = -1;
  // The lock keeps another copy's clean-up away; a name such a clean-up took away between the
  // create and the lock is made anew.
  for (int tries = 0; fd < 0; ++tries) {
    if (tries == 100) return fail(Reason(nullptr, EEXIST));
    temp = NewName();
    fd = ::openat(dir, temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return fail(Reason(nullptr, errno));
    }
    struct stat held {}, named {};
    if (!Lock(fd, true) || ::fstat(fd, &held) != 0) {
      const int error = errno;
      ::close(fd);
      ::unlinkat(dir, temp.constData(), 0);
      return fail(Reason(nullptr, error));
    }
    if (::fstatat(dir, temp.constData(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        named.st_ino != held.st_ino || named.st_dev != held.st_dev) {
      ::close(fd);
      fd = -1;
    }
  }
  const Closer fileCloser{fd};
  auto failAndRemove = [&](const QString& reason) {
    ::unlinkat(dir, temp.constData(), 0);
    return fail(reason);
  };

  if (replacing && ::fchmod(fd, mode) != 0) return failAndRemove(Reason(nullptr, errno));
  QFile file;
  if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
    return failAndRemove(Reason(&file, errno));
  // The last block waits in the file's buffer: flush and sync, so a full disk is seen before the
  // old file is replaced.
  errno = 0;
  if (!write(file) || !file.flush() || ::fsync(fd) != 0) return failAndRemove(Reason(&file, errno));
  file.close();
  if (::renameat(dir, temp.constData(), dir, finalName.constData()) != 0)
    return failAndRemove(Reason(nullptr, errno));
  return true;
}

}  // namespace records
