#include "records/playerslots.h"

#include <QFile>
#include <QFileInfo>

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

SlotChange AddPlayer(const QString& name) {
  const core::cData& d = *core::oData;
  const platform::SettingsUpdate update(d.ProdName());
  if (FirstSlotOf(name) != 0) return {false, QStringLiteral("Player Exists !")};
  const int slot = FirstSlotOf(QString());
  if (slot == 0) return {false, QStringLiteral("Maximum 20 Players Only!")};
  d.SetPlayer(slot, name, false);
  return {true, {}};
}

SlotChange RenamePlayer(const QString& from, const QString& to) {
  const core::cData& d = *core::oData;
  const platform::SettingsUpdate hold(d.ProdName());
  {
    const platform::SettingsUpdate step(d.ProdName());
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
  }
  const QString undone = SettlePlayerMove();
  if (!undone.isEmpty()) return {false, undone};
  return {true, {}};
}

SlotChange DeletePlayer(const QString& name) {
  const core::cData& d = *core::oData;
  const platform::SettingsUpdate hold(d.ProdName());
  {
    const platform::SettingsUpdate step(d.ProdName());
    const int slot = FirstSlotOf(name);
    // Another copy may have chosen the player meanwhile.
    if (slot == 0 || name == d.CurPlayer()) return {};
    d.SetPlayer(slot, QString(), false);
    CompactPlayers();
    SetMarker(d, name, QString());
  }
  const QString undone = SettlePlayerMove();
  if (!undone.isEmpty()) return {false, undone};
  return {true, {}};
}

QString SettlePlayerMove() {
  const core::cData& d = *core::oData;
  const platform::SettingsUpdate update(d.ProdName());
  const QString from = d.ReadSetting(kUsers, kMoveFrom, QString());
  const QString to = d.ReadSetting(kUsers, kMoveTo, QString());
  if (from.isEmpty()) return {};
  SetMarker(d, QString(), QString());
  // The file follows the slots as they stand: a name listed again since is someone's now.
  if (FirstSlotOf(from) != 0) return {};
  const std::optional<QString> source = PlayerFilePath(from);
  if (!IsResultsFile(source)) return {};
  QFile file(*source);
  if (to.isEmpty()) {
    if (file.remove()) return {};
    // The results stay, and so does their player.
    const int slot = FirstSlotOf(QString());
    if (slot != 0) d.SetPlayer(slot, from, false);
    return QStringLiteral("The results of %1 could not be deleted: %2 (%3).")
        .arg(from, *source, file.errorString());
  }
  const int slot = FirstSlotOf(to);
  const std::optional<QString> target = PlayerFilePath(to);
  if (slot == 0 || !target) return {};
  const bool taken = IsTaken(*target);
  if (!taken && file.rename(*target)) return {};
  // The name goes back to the results it could not take.
  const QString why = taken ? QStringLiteral("%1 already exists").arg(*target) : file.errorString();
  d.SetPlayer(slot, from, false);
  if (d.CurPlayer() == to) d.SetCurPlayer(from);
  return QStringLiteral("The results of %1 could not take the name %2: %3.").arg(from, to, why);
}

}  // namespace records
