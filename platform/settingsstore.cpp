#include "platform/settingsstore.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/initext.h"
#include "platform/messagebox.h"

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

// Replaces the file by a whole new text: written beside it under a fixed name (so a copy ended
// mid-write leaves one file, which the next write reuses), synced, then renamed over it.
bool Replace(const QString& path, const QByteArray& text) {
  const QString next = path + ".new";
  QFile file(next);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  if (QFile::exists(path)) file.setPermissions(QFileInfo(path).permissions());
  const bool written =
      file.write(text) == text.size() && file.flush() && ::fsync(file.handle()) == 0;
  file.close();
  if (!written ||
      std::rename(QFile::encodeName(next).constData(), QFile::encodeName(path).constData()) != 0) {
    QFile::remove(next);
    return false;
  }
  return true;
}

// One file's values as this copy last read or wrote them. Every write takes the file's lock,
// reads the file again, changes only its own keys (another running copy's keys and every line
// the reader cannot read stay as they stand) and replaces the file synced to disk, so an
// abrupt end loses nothing written before it. Whether a write changes anything is judged
// against the file as it is now, never against this copy's memory of it.
class IniFile {
 public:
  IniFile(QString application, QString path)
      : application_(std::move(application)), path_(std::move(path)) {
    Refresh();
  }

  const QString* Find(const QString& section, const QString& key) const {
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
    // Under the lock no other copy is writing: a next file here was left by one that ended
    // part way through.
    if (held_->isLocked()) QFile::remove(path_ + ".new");
    Refresh();
  }
  void Release() {
    if (--holds_ == 0) held_.reset();
  }

  // Stores what was staged; false when it did not reach the file.
  bool Store() {
    if (pending_.empty()) return true;
    // The same values again change nothing on disk: no lock, no rewrite and no sync (a game
    // restart writes its unchanged name on every deal).
    if (Refresh() && ini::Apply(text_, pending_) == text_) {
      pending_.clear();
      return true;
    }
    std::unique_ptr<QLockFile> own = held_ ? nullptr : TakeLock();
    const bool read = Refresh();
    const std::vector<ini::Change> changes = std::move(pending_);
    pending_.clear();
    // Never replace what could not be read.
    if (!read) return false;
    QByteArray updated = ini::Apply(text_, changes);
    if (updated == text_) return true;
    if (!Replace(path_, updated)) return false;
    text_ = std::move(updated);
    return true;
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
    lock->tryLock(std::chrono::milliseconds(kLockWaitMs));
    return lock;
  }

  // Reads the file again; when another copy wrote since, its values join the ones staged
  // here, and these win. False when the file is there but cannot be read.
  bool Refresh() {
    QFile file(path_);
    QByteArray text;
    if (file.exists()) {
      if (!file.open(QIODevice::ReadOnly)) return false;
      text = file.readAll();
    }
    if (text == text_ && parsed_) return true;
    text_ = std::move(text);
    values_ = ini::Parse(text_);
    parsed_ = true;
    for (const ini::Change& c : pending_) values_[c.section][c.key] = c.value;
    return true;
  }

  QString application_;
  QString path_;
  QByteArray text_;  // the file as this copy last read or wrote it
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

void Store(IniFile& file) {
  if (file.Store()) return;
  static std::set<QString> reported;
  if (reported.insert(file.Path()).second)
    ShowMessage(file.Application(),
                QString("The settings could not be stored in \"%1\".").arg(file.Path()),
                MessageIcon::Warning);
}

IniFile& FileOf(const QString& application) {
  return FileFor(application, SettingsFilePath(application));
}

void StoreAll() {
  for (auto& [path, file] : OpenFiles())
    if (file->HasPending()) Store(*file);
}

}  // namespace

void ReopenSettings() {
  StoreAll();
  OpenFiles().clear();
}

SettingsBatch::SettingsBatch() { ++BatchDepth(); }

SettingsUpdate::SettingsUpdate(const QString& application) : application_(application) {
  ++BatchDepth();
  FileOf(application_).Hold();
}

SettingsUpdate::~SettingsUpdate() {
  IniFile& file = FileOf(application_);
  Store(file);
  file.Release();
  if (--BatchDepth() == 0) StoreAll();
}

SettingsBatch::~SettingsBatch() {
  if (--BatchDepth() == 0) StoreAll();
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
  if (BatchDepth() == 0) Store(file);
}

}  // namespace platform
