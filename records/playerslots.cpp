#include "records/playerslots.h"

#include <fcntl.h>
#include <stdio.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/cdata.h"
#include "platform/settingsstore.h"
#include "records/playerfile.h"

namespace records {
namespace {

// The marker of a score file on its way: the player it belonged to and the one it is going to
// (none for a deletion).
const QString kUsers = QStringLiteral("Users");
const QString kMoveFrom = QStringLiteral("MoveFrom");
const QString kMoveTo = QStringLiteral("MoveTo");

void SetMarker(const core::cData& d, const QString& from, const QString& to) {
  d.WriteSetting(kUsers, kMoveFrom, from);
  d.WriteSetting(kUsers, kMoveTo, to);
}

bool IsResultsFile(const std::optional<QString>& path) { return path && QFileInfo(*path).isFile(); }

// Something, even a dangling link, already holds the name.
bool IsTaken(const QString& path) { return QFileInfo::exists(path) || QFileInfo(path).isSymLink(); }

std::function<int(const QString&, const QString&)> gMoveHook;

// Moves the file by the system's rename that never replaces: a file another copy made under
// the new name meanwhile is never overwritten, and a move that fails is no move at all, never a
// copy (which would open the new name over what stands there, and leave the results in neither
// file if it ended part way). 0, or the errno.
int MoveFile(const QString& from, const QString& to) {
  if (gMoveHook)
    if (const int error = gMoveHook(from, to)) return error;
  return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                     QFile::encodeName(to).constData(), RENAME_NOREPLACE) == 0
             ? 0
             : errno;
}

// 0, or the errno.
int RemoveFile(const QString& path) {
  if (gMoveHook)
    if (const int error = gMoveHook(path, QString())) return error;
  return ::unlink(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

QStringList SlotNames() {
  QStringList names;
  for (int i = 1; i <= core::cData::kPlayerSlots; ++i) names << core::oData->GetPlayer(i);
  return names;
}

}  // namespace

int FirstSlotOf(const QString& name) {
  for (int i = 1; i <= core::cData::kPlayerSlots; ++i)
    if (core::oData->GetPlayer(i) == name) return i;
  return 0;
}

void CompactPlayers() {
  const core::cData& d = *core::oData;
  // Slot 20 has no slot after it: the key past it is never read or written.
  for (int v = 1; v < core::cData::kPlayerSlots; ++v) {
    if (!d.GetPlayer(v).isEmpty()) continue;
    const QString next = d.GetPlayer(v + 1);
    if (next.isEmpty()) continue;
    d.SetPlayer(v, next, false);
    d.SetPlayer(v + 1, QString(), false);
  }
}

namespace {

SlotChange Follow(const core::cData& d, const QStringList* slotsBefore) {
  const QString from = d.ReadSetting(kUsers, kMoveFrom, QString());
  const QString to = d.ReadSetting(kUsers, kMoveTo, QString());
  if (from.isEmpty()) return {true, {}};
  SetMarker(d, QString(), QString());
  // The file follows the slots as they stand: a name listed again since is someone's now.
  if (FirstSlotOf(from) != 0) return {true, {}};
  const std::optional<QString> source = PlayerFilePath(from);
  if (!IsResultsFile(source)) return {true, {}};
  if (to.isEmpty()) {
    const int error = RemoveFile(*source);
    if (error == 0) return {true, {}};
    // The results stay, and so does their player, where it stood; a slot the deletion left as
    // it was is not written.
    if (slotsBefore) {
      for (int i = 1; i <= slotsBefore->size(); ++i)
        if (d.GetPlayer(i) != slotsBefore->at(i - 1)) d.SetPlayer(i, slotsBefore->at(i - 1), false);
    } else if (const int slot = FirstSlotOf(QString()); slot != 0) {
      d.SetPlayer(slot, from, false);
    }
    return {false, QStringLiteral("The results of %1 could not be deleted: %2 (%3).")
                       .arg(from, *source, QString::fromLocal8Bit(std::strerror(error)))};
  }
  const int slot = FirstSlotOf(to);
  const std::optional<QString> target = PlayerFilePath(to);
  if (slot == 0 || !target) return {true, {}};
  const int error = IsTaken(*target) ? EEXIST : MoveFile(*source, *target);
  if (error == 0) return {true, {}};
  // The name goes back to the results it could not take.
  const QString why = error == EEXIST ? QStringLiteral("%1 already exists").arg(*target)
                                      : QString::fromLocal8Bit(std::strerror(error));
  d.SetPlayer(slot, from, false);
  if (d.CurPlayer() == to) d.SetCurPlayer(from);
  return {false,
          QStringLiteral("The results of %1 could not take the name %2: %3.").arg(from, to, why)};
}

// Finishes or undoes the move a marker names; Done when the file followed (or nothing was left
// to move), else Refusal says why. A deletion that could not remove the file puts the slots back
// as `slotsBefore` holds them, or, with none (a move a killed copy left), its player in the first
// free slot. A failure to store the outcome is told with it.
SlotChange Settle(const QStringList* slotsBefore) {
  const core::cData& d = *core::oData;
  platform::SettingsUpdate update(d.ProdName());
  SlotChange change = Follow(d, slotsBefore);
  if (QString failed = update.Store(); !failed.isEmpty())
    change.Refusal = change.Refusal.isEmpty() ? failed : change.Refusal + "\n" + failed;
  return change;
}

}  // namespace

SlotChange AddPlayer(const QString& name) {
  const core::cData& d = *core::oData;
  platform::SettingsUpdate update(d.ProdName());
  if (FirstSlotOf(name) != 0) return {false, QStringLiteral("Player Exists !")};
  const int slot = FirstSlotOf(QString());
  if (slot == 0) return {false, QStringLiteral("Maximum 20 Players Only!")};
  d.SetPlayer(slot, name, false);
  if (QString failed = update.Store(); !failed.isEmpty()) return {false, std::move(failed)};
  return {true, {}};
}

SlotChange RenamePlayer(const QString& from, const QString& to) {
  const core::cData& d = *core::oData;
  const platform::SettingsUpdate hold(d.ProdName());
  {
    platform::SettingsUpdate step(d.ProdName());
    if (FirstSlotOf(to) != 0) return {false, QStringLiteral("Player Exists !")};
    const int slot = FirstSlotOf(from);
    if (slot == 0) return {};
    const std::optional<QString> target = PlayerFilePath(to);
    if (!target) return {};
    if (IsResultsFile(PlayerFilePath(from)) && IsTaken(*target))
      return {false,
              QStringLiteral("The results of %1 could not take the name %2: %3 already exists.")
                  .arg(from, to, *target)};
    d.SetPlayer(slot, to, false);
    if (d.CurPlayer() == from) d.SetCurPlayer(to);
    SetMarker(d, from, to);
    // The file moves only once the slot and its marker are on disk.
    if (QString failed = step.Store(); !failed.isEmpty()) return {false, std::move(failed)};
  }
  return Settle(nullptr);
}

SlotChange DeletePlayer(const QString& name) {
  const core::cData& d = *core::oData;
  const platform::SettingsUpdate hold(d.ProdName());
  const QStringList before = SlotNames();
  {
    platform::SettingsUpdate step(d.ProdName());
    const int slot = FirstSlotOf(name);
    // Another copy may have chosen the player meanwhile.
    if (slot == 0 || name == d.CurPlayer()) return {};
    d.SetPlayer(slot, QString(), false);
    CompactPlayers();
    SetMarker(d, name, QString());
    if (QString failed = step.Store(); !failed.isEmpty()) return {false, std::move(failed)};
  }
  // Still under the lock: the slots as they were are the slots another copy last saw.
  return Settle(&before);
}

QString SettlePlayerMove() { return Settle(nullptr).Refusal; }

QString MovingFrom(const QString& player) {
  const core::cData& d = *core::oData;
  const QString from = d.ReadSetting(kUsers, kMoveFrom, QString());
  return !from.isEmpty() && d.ReadSetting(kUsers, kMoveTo, QString()) == player ? from : QString();
}

void SetPlayerMoveHook(std::function<int(const QString& from, const QString& to)> hook) {
  gMoveHook = std::move(hook);
}

}  // namespace records
