#pragma once
// Per-user named text values by application, section and key, kept in an INI-style file
// "Quorin/<application>.conf" under the XDG config home. Every write is synced at once; running
// copies of the program share the file and keep each other's keys: every change is a
// read-modify-write of the file as it is now, under its lock, and every read sees the file as
// it is now. A value is held in memory only while it is on its way to the file: a store that
// fails puts memory back to what the file holds.
#include <QString>
#include <functional>

namespace platform {

// Reads the value as the file holds it now (or as written in the batch or update around the
// call); a missing file, section or key gives `fallback`. A file that cannot be read (not a
// regular file, larger than 4 MB, or refused by the system) gives what was last read from it, and
// is never replaced: a write fails and says why.
QString ReadSetting(const QString& application, const QString& section, const QString& key,
                    const QString& fallback);
// Writes the value and syncs the file before returning. A failure to store is reported with
// its reason through the message box, titled with the application name: once for each action,
// that is each write outside a batch, else the outermost batch or update.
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
  // Stores what was written so far, still under the lock, and gives the message that says why it
  // could not be ("" when it is on disk). The caller tells the player; the store says nothing.
  QString Store();
  SettingsUpdate(const SettingsUpdate&) = delete;
  SettingsUpdate& operator=(const SettingsUpdate&) = delete;

 private:
  QString application_;
};
// Forgets what was read, so the next access reads the files again (as a new run would).
void ReopenSettings();
// The file that holds an application's settings (for tests and messages).
QString SettingsFilePath(const QString& application);

// For tests, the system calls of a replace, which a fault can fail as a full disk or a
// read-only folder would: it is asked before each step and answers 0, or the errno to fail with.
// Lock is the wait for the settings lock: an answer other than 0 leaves the lock to another
// copy, as if that copy held it past the wait.
enum class SettingsStep { Lock, Create, Write, Sync, Rename };
using SettingsFault = std::function<int(SettingsStep)>;
// Sets the fault (an empty one lets every step run); returns the old one.
SettingsFault SetSettingsFault(SettingsFault fault);

}  // namespace platform
