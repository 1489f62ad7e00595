#pragma once
// Per-user named text values by application, section and key, kept in an INI file
// "Quorin/<application>.conf" under the XDG config home. Every write is synced at once.
#include <QString>

namespace platform {

// Reads the value; a missing file, section or key gives `fallback`.
QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback);
// Writes the value and syncs the file before returning. A failure to store is reported
// once per file through the message box, titled with the application name.
void WriteSetting(const QString& application, const QString& section, const QString& key,
                  const QString& value);
// The file that holds an application's settings (for tests and messages).
QString SettingsFilePath(const QString& application);

}  // namespace platform
