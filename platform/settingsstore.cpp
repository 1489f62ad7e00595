#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>
#include <set>
#include <string>

#include "platform/messagebox.h"

namespace platform {
namespace {

QString ConfigHome() {
  QString dir = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  if (dir.isEmpty() || QDir::isRelativePath(dir)) dir = QDir::homePath() + "/.config";
  return dir;
}

// A value's text on one line: backslash, CR and LF are escaped.
QByteArray Escape(const QString& v) {
  QByteArray out;
  for (char c : v.toUtf8()) {
    if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else out += c;
  }
  return out;
}

QString Unescape(const QByteArray& raw) {
  QByteArray out;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      const char n = raw[++i];
      out += n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += raw[i];
    }
  }
  return QString::fromUtf8(out);
}

using Sections = std::map<QString, std::map<QString, QString>>;

// One file's values, read once and then kept in step with every write; the file is replaced
// whole and synced to disk on each write, so an abrupt end loses nothing written before it.
class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) { Load(); }

  const QString* Find(const QString& section, const QString& key) const {
    const auto s = sections_.find(section);
    if (s == sections_.end()) return nullptr;
    const auto k = s->second.find(key);
    return k == s->second.end() ? nullptr : &k->second;
  }

  bool Write(const QString& section, const QString& key, const QString& value) {
    // The same value again changes nothing on disk while the file is in step with memory:
    // no rewrite and no sync (a game restart writes its unchanged name on every deal).
    const QString* old = Find(section, key);
    if (inStep_ && old && *old == value) return true;
    sections_[section][key] = value;
    QDir().mkpath(QFileInfo(path_).path());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return inStep_ = false;
    // Lines that could not be read are kept, so a hand edit loses nothing else.
    for (const QByteArray& line : unreadable_) file.write(line + '\n');
    for (const auto& [name, keys] : sections_) {
      file.write('[' + name.toUtf8() + "]\n");
      for (const auto& [k, v] : keys) file.write(k.toUtf8() + '=' + Escape(v) + '\n');
    }
    inStep_ = file.commit();
    return inStep_;
  }

 private:
  void Load() {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    QString section;
    bool inSection = false;
    for (QByteArray line : file.readAll().split('\n')) {
      if (line.endsWith('\r')) line.chop(1);
      const QByteArray trimmed = line.trimmed();
      if (trimmed.isEmpty()) continue;
      if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
        section = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2));
        inSection = true;
        continue;
      }
      const qsizetype eq = line.indexOf('=');
      if (!inSection || eq <= 0 || trimmed.startsWith(';') || trimmed.startsWith('#')) {
        if (!inSection) unreadable_.push_back(line);
        continue;
      }
      sections_[section][QString::fromUtf8(line.left(eq).trimmed())] = Unescape(line.mid(eq + 1));
    }
  }

  QString path_;
  Sections sections_;
  std::vector<QByteArray> unreadable_;
  bool inStep_ = true;  // false after a write that did not reach the file
};

// One open file per path; the path is worked out on every call, so a test that points
// XDG_CONFIG_HOME elsewhere gets a fresh store.
std::map<QString, std::unique_ptr<IniFile>>& OpenFiles() {
  static std::map<QString, std::unique_ptr<IniFile>> files;
  return files;
}

IniFile& FileFor(const QString& path) {
  auto& f = OpenFiles()[path];
  if (!f) f = std::make_unique<IniFile>(path);
  return *f;
}

}  // namespace

void ReopenSettings() { OpenFiles().clear(); }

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
  const QString* v = FileFor(SettingsFilePath(application)).Find(section, key);
  return v ? *v : fallback;
}

void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
  const QString path = SettingsFilePath(application);
  if (!FileFor(path).Write(section, key, value)) {
    static std::set<QString> reported;
    if (reported.insert(path).second)
      ShowMessage(application, QString("The settings could not be stored in \"%1\".").arg(path),
                  MessageIcon::Warning);
  }
}

}  // namespace platform
