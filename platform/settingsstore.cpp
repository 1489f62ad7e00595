#include "platform/settingsstore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/initext.h"
#include "platform/messagebox.h"
#include "platform/regularfile.h"

namespace platform {
namespace {

QString ConfigHome() {
  QString dir = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  if (dir.isEmpty() || QDir::isRelativePath(dir)) dir = QDir::homePath() + "/.config";
  return dir;
}

// How long a write waits for another copy's lock, and the age at which a lock left by a copy
// that ended without releasing it is taken over (a write holds it for well under a second).
constexpr int kLockWaitMs = 1500;
constexpr int kStaleLockMs = 1000;

SettingsFault& Fault() {
  static SettingsFault fault;
  return fault;
}

// The errno a test's fault fails this step with, 0 to run it.
int Injected(SettingsStep step) { return Fault() ? Fault()(step) : 0; }

// What a file was when it was last read: another copy's replace gives it a new inode, and a
// writer in place a new size or time, so one stat tells whether it must be read again.
struct FileIdentity {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  std::int64_t mtimeSec = 0, mtimeNsec = 0;

  static FileIdentity Of(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
  }
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity Look(const QByteArray& path) {
  struct stat st {};
  return ::stat(path.constData(), &st) == 0 ? FileIdentity::Of(st) : FileIdentity{};
}

// Far above any settings file (a few kilobytes; a hundred thousand hand-made lines are about a
// megabyte), and small enough that reading and rewriting one at this size stays well under a
// second: a larger file is not read at all, and so never replaced.
constexpr off_t kMaxSettingsBytes = 4 << 20;

// Why the file cannot be used, besides an errno: it is not a regular file, or too large.
constexpr int kNotAFile = -1;
constexpr int kTooLarge = -2;
// The next file could not be made while another copy holds the lock (its own next file
// stands there).
constexpr int kLockHeld = -3;

// The whole file and what it was; 0, or why a file that is there cannot be read (an errno,
// kNotAFile or kTooLarge).
int ReadWhole(const QByteArray& path, QByteArray& text, FileIdentity& identity) {
  text.clear();
  identity = {};
  const OpenedToRead opened = OpenRegularFile(path);
  switch (opened.FileState) {
    case OpenedToRead::State::Missing:
      return 0;
    case OpenedToRead::State::NotAFile:
      return kNotAFile;
    case OpenedToRead::State::Unreadable:
      return opened.Error;
    case OpenedToRead::State::Opened:
      break;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{opened.Fd};
  if (opened.Stat.st_size > kMaxSettingsBytes) return kTooLarge;
  text.reserve(static_cast<qsizetype>(opened.Stat.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(opened.Fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) break;
    text.append(buffer, n);
    // A file that grows while it is read.
    if (text.size() > kMaxSettingsBytes) return kTooLarge;
  }
  identity = FileIdentity::Of(opened.Stat);
  return 0;
}

// Replaces the file by a whole new text: written beside it under a fixed name (so a copy ended
// mid-write leaves one file, which the next write under the lock removes), checked to the last
// byte, synced, then renamed over it. The next file is made new, never opened through a link or
// over a file another put there. 0, or the errno of the step that failed; `made` is the new
// file's identity.
int Replace(const QString& path, const QByteArray& text, FileIdentity& made) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray next = QFile::encodeName(path + ".new");
  struct stat old {};
  const bool replacing = ::stat(target.constData(), &old) == 0;
  int error = Injected(SettingsStep::Create);
  const int fd = error ? -1
                       : ::open(next.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return error ? error : errno;
  const auto fail = [&](int e) {
    ::close(fd);
    ::unlink(next.constData());
    return e;
  };
  if (replacing) ::fchmod(fd, old.st_mode & 07777);
  const char* at = text.constData();
  qsizetype left = text.size();
  while (left > 0) {
    if ((error = Injected(SettingsStep::Write))) return fail(error);
    const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    at += n;
    left -= n;
  }
  if ((error = Injected(SettingsStep::Sync)) || (::fsync(fd) != 0 && (error = errno)))
    return fail(error);
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(errno);
  if (::close(fd) != 0) {
    error = errno;
    ::unlink(next.constData());
    return error;
  }
  if ((error = Injected(SettingsStep::Rename)) ||
      (::rename(next.constData(), target.constData()) != 0 && (error = errno))) {
    ::unlink(next.constData());
    return error;
  }
  made = FileIdentity::Of(st);
  return 0;
}

// One file's values as it holds them now, with what this copy has staged for it on top. Every
// read looks whether the file changed since it was read (another running copy's write) and
// reads it again if so. Every write takes the file's lock, reads the file again, changes only
// its own keys (another running copy's keys and every line the reader cannot read stay as they
// stand) and replaces the file synced to disk, so an abrupt end loses nothing written before
// it. Whether a write changes anything is judged against the file as it is now, never against
// this copy's memory of it; a write that fails leaves memory as the file is.
class IniFile {
 public:
  IniFile(QString application, QString path)
      : application_(std::move(application)),
        path_(std::move(path)),
        encoded_(QFile::encodeName(path_)) {
    Refresh();
  }

  const QString* Find(const QString& section, const QString& key) {
    if (!parsed_ || Look(encoded_) != identity_) Refresh();
    const auto s = values_.find(section);
    if (s == values_.end()) return nullptr;
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
  }

  // Takes a value for the next Store; reads see it at once.
  void Stage(const QString& section, const QString& key, const QString& value) {
    values_[section][key] = value;
    pending_.push_back({section, key, value});
  }

  // Holds the file's lock until the matching Release and reads the file as it is now, so what
  // is read and written meanwhile is one step no other copy comes between.
  void Hold() {
    if (holds_++ > 0) return;
    held_ = TakeLock();
    if (held_->isLocked()) RemoveStaleNext();
    Refresh();
  }
  void Release() {
    if (--holds_ == 0) held_.reset();
  }

  // Stores what was staged: 0, or the errno of what kept it from the file, whose values memory
  // then holds again.
  int Store() {
    if (pending_.empty()) return 0;
    // The same values again change nothing on disk: no lock, no rewrite and no sync (a game
    // restart writes its unchanged name on every deal).
    if (Refresh() == 0 && ini::Apply(text_, pending_) == text_) {
      pending_.clear();
      return 0;
    }
    std::unique_ptr<QLockFile> own = held_ ? nullptr : TakeLock();
    const bool locked = (held_ ? held_ : own)->isLocked();
    int error = Refresh();
    const std::vector<ini::Change> changes = std::move(pending_);
    pending_.clear();
    // Never replace what could not be read.
    if (error == 0) {
      QByteArray updated = ini::Apply(text_, changes);
      if (updated == text_) return 0;
      if (locked) RemoveStaleNext();
      FileIdentity made;
      error = Replace(path_, updated, made);
      // Without the lock, a next file already there is the one the copy holding it is writing.
      if (error == EEXIST && !locked) error = kLockHeld;
      if (error == 0) {
        text_ = std::move(updated);
        identity_ = made;
      }
    }
    values_ = ini::Parse(text_);
    return error;
  }

  bool HasPending() const { return !pending_.empty(); }
  const QString& Application() const { return application_; }
  const QString& Path() const { return path_; }

 private:
  std::unique_ptr<QLockFile> TakeLock() const {
    QDir().mkpath(QFileInfo(path_).path());
    auto lock = std::make_unique<QLockFile>(path_ + ".lock");
    lock->setStaleLockTime(std::chrono::milliseconds(kStaleLockMs));
    // Without the lock (a copy that keeps it past every take-over) the values are still
    // written: losing this copy's values would be worse than the race.
    if (Injected(SettingsStep::Lock) == 0) lock->tryLock(std::chrono::milliseconds(kLockWaitMs));
    return lock;
  }

  // Under the lock no other copy is writing: a next file here was left by one that ended part
  // way through (or was planted), and is removed, never written through.
  void RemoveStaleNext() const { ::unlink(QFile::encodeName(path_ + ".new").constData()); }

  // Reads the file again; when another copy wrote since, its values join the ones staged
  // here, and these win. 0, or the errno when the file is there but cannot be read.
  int Refresh() {
    QByteArray text;
    FileIdentity identity;
    if (const int error = ReadWhole(encoded_, text, identity)) return error;
    identity_ = identity;
    if (text == text_ && parsed_) return 0;
    text_ = std::move(text);
    values_ = ini::Parse(text_);
    parsed_ = true;
    for (const ini::Change& c : pending_) values_[c.section][c.key] = c.value;
    return 0;
  }

  QString application_;
  QString path_;
  QByteArray encoded_;
  QByteArray text_;  // the file as this copy last read or wrote it
  FileIdentity identity_;
  bool parsed_ = false;
  ini::Values values_;
  std::vector<ini::Change> pending_;
  std::unique_ptr<QLockFile> held_;
  int holds_ = 0;
};

// One open file per path; the path is worked out on every call, so a test that points
// XDG_CONFIG_HOME elsewhere gets a fresh store.
std::map<QString, std::unique_ptr<IniFile>>& OpenFiles() {
  static std::map<QString, std::unique_ptr<IniFile>> files;
  return files;
}

IniFile& FileFor(const QString& application, const QString& path) {
  auto& f = OpenFiles()[path];
  if (!f) f = std::make_unique<IniFile>(application, path);
  return *f;
}

int& BatchDepth() {
  static int depth = 0;
  return depth;
}

QString FailureMessage(const IniFile& file, int error) {
  const QString quoted = '"' + file.Path() + '"';
  switch (error) {
    case kNotAFile:
      return QStringLiteral("The settings could not be stored: ") + NotAFileText(quoted);
    case kTooLarge:
      return QStringLiteral(
                 "The settings could not be stored: %1 is larger than %2 MB, more than "
                 "settings ever take; nothing was read from it.")
          .arg(quoted)
          .arg(kMaxSettingsBytes >> 20);
    case kLockHeld:
      return QStringLiteral(
                 "The settings could not be stored in %1: another copy of the program "
                 "holds them; try again.")
          .arg(quoted);
    default:
      return QStringLiteral("The settings could not be stored in %1: %2.")
          .arg(quoted, QString::fromLocal8Bit(std::strerror(error)));
  }
}

// The first failure of the action under way, told once the action ends.
struct Untold {
  QString application, text;
};
std::optional<Untold>& FailureToTell() {
  static std::optional<Untold> untold;
  return untold;
}

void TellFailure() {
  std::optional<Untold>& untold = FailureToTell();
  if (!untold) return;
  const Untold told = *std::exchange(untold, std::nullopt);
  ShowMessage(told.application, told.text, MessageIcon::Warning);
}

void StoreAndTell(IniFile& file) {
  const int error = file.Store();
  if (error == 0) return;
  if (!FailureToTell()) FailureToTell() = Untold{file.Application(), FailureMessage(file, error)};
  if (BatchDepth() == 0) TellFailure();
}

IniFile& FileOf(const QString& application) {
  return FileFor(application, SettingsFilePath(application));
}

void StoreAll() {
  for (auto& [path, file] : OpenFiles())
    if (file->HasPending()) StoreAndTell(*file);
}

// The outermost batch or update ends: what is held back is stored, and a failure told.
void EndAction() {
  if (--BatchDepth() != 0) return;
  StoreAll();
  TellFailure();
}

}  // namespace

void ReopenSettings() {
  StoreAll();
  if (BatchDepth() == 0) TellFailure();
  OpenFiles().clear();
}

SettingsBatch::SettingsBatch() { ++BatchDepth(); }

SettingsUpdate::SettingsUpdate(const QString& application) : application_(application) {
  ++BatchDepth();
  FileOf(application_).Hold();
}

SettingsUpdate::~SettingsUpdate() {
  IniFile& file = FileOf(application_);
  StoreAndTell(file);
  file.Release();
  EndAction();
}

QString SettingsUpdate::Store() {
  IniFile& file = FileOf(application_);
  const int error = file.Store();
  return error == 0 ? QString() : FailureMessage(file, error);
}

SettingsBatch::~SettingsBatch() { EndAction(); }

SettingsFault SetSettingsFault(SettingsFault fault) {
  return std::exchange(Fault(), std::move(fault));
}

// Every option read asks for the path, so it is built anew only when the application or the
// environment that names the config folder changed since the last call (tests move HOME).
QString SettingsFilePath(const QString& application) {
  struct Last {
    std::string config, home;
    QString application, path;
    bool valid = false;
  };
  static Last last;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  if (!config) config = "";
  if (!home) home = "";
  if (!last.valid || last.config != config || last.home != home ||
      last.application != application) {
    last = {config, home, application, ConfigHome() + "/Quorin/" + application + ".conf", true};
  }
  return last.path;
}

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback) {
  const QString* v = FileOf(application).Find(section, key);
  return v ? *v : fallback;
}

void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
  IniFile& file = FileOf(application);
  file.Stage(section, key, value);
  if (BatchDepth() == 0) StoreAndTell(file);
}

}  // namespace platform
