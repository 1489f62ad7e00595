#pragma once
// Per-user named text values by application, section and key, kept in an INI-style file
// "Quorin/<application>.conf" under the XDG config home. Every write is synced at once; running
// copies of the program share the file and keep each other's keys: every change is a
// read-modify-write of the file as it is now, under its lock.
#include <QString>

namespace platform {

// Reads the value; a missing file, section or key gives `fallback`.
QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback);
// Writes the value and syncs the file before returning. A failure to store is reported
// once per file through the message box, titled with the application name.
void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);
// While one lives, writes are held back and stored together when the outermost ends: one
// action's keys in one replace and one sync per file. Reads see the held values at once.
class SettingsBatch {
 public:
  SettingsBatch();
  ~SettingsBatch();
  SettingsBatch(const SettingsBatch&) = delete;
  SettingsBatch& operator=(const SettingsBatch&) = delete;
};
// While one lives, this copy holds the application's settings lock: reads see the file as it
// is now, and what is written meanwhile is stored in one replace as it ends, before the lock is
// let go. A choice made from the values (a free slot, a name not yet taken) and the writes it
// leads to are then one step that another running copy cannot come between. Like a batch, it
// holds back the writes to other files until the outermost batch or update ends.
class SettingsUpdate {
 public:
  explicit SettingsUpdate(const QString& application);
  ~SettingsUpdate();
  SettingsUpdate(const SettingsUpdate&) = delete;
  SettingsUpdate& operator=(const SettingsUpdate&) = delete;

 private:
  QString application_;
};
// Forgets what was read, so the next access reads the files again (as a new run would).
void ReopenSettings();
// The file that holds an application's settings (for tests and messages).
QString SettingsFilePath(const QString& application);

}  // namespace platform
