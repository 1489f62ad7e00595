#include "platform/settingsstore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <map>
#include <memory>
#include <set>

#include "platform/messagebox.h"

namespace platform {
namespace {

QString ConfigHome() {
  QString dir = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  if (dir.isEmpty() || QDir::isRelativePath(dir)) dir = QDir::homePath() + "/.config";
  return dir;
}

// One open store per file; the path is worked out on every call, so a test that
// points XDG_CONFIG_HOME elsewhere gets a fresh store.
QSettings& StoreFor(const QString& path) {
  static std::map<QString, std::unique_ptr<QSettings>> stores;
  auto& s = stores[path];
  if (!s) s = std::make_unique<QSettings>(path, QSettings::IniFormat);
  return *s;
}

QString KeyPath(const QString& section, const QString& key) { return section + "/" + key; }

}  // namespace

QString SettingsFilePath(const QString& application) {
  return ConfigHome() + "/Quorin/" + application + ".conf";
}

QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback) {
  const QVariant v = StoreFor(SettingsFilePath(application)).value(KeyPath(section, key));
  if (!v.isValid()) return fallback;
  // A hand-edited value with an unquoted comma reads back as a list; keep its text.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(",");
  return v.toString();
}

void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value) {
  const QString path = SettingsFilePath(application);
  QSettings& s = StoreFor(path);
  s.setValue(KeyPath(section, key), value);
  s.sync();
  if (s.status() != QSettings::NoError) {
    static std::set<QString> reported;
    if (reported.insert(path).second)
      ShowMessage(application, QString("The settings could not be stored in \"%1\".").arg(path),
                  MessageIcon::Warning);
  }
}

}  // namespace platform
