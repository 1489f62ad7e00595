#pragma once
// Per-user named text values by application, section and key, kept in an INI-style file
// "Quorin/<application>.conf" under the XDG config home. Every write is synced at once; running
// copies of the program share the file and keep each other's keys.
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
// Forgets what was read, so the next access reads the files again (as a new run would).
void ReopenSettings();
// The file that holds an application's settings (for tests and messages).
QString SettingsFilePath(const QString& application);

}  // namespace platform
