/*
 * Reads the player picked in a player box and makes that player current, ending any running game
 * first.
 */
#include "table/frmselect_common.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/cdata.h"
#include "core/playeritems.h"
#include "core/wiredhook.h"

namespace table::chooser {

QString ChosenPlayer(const QComboBox& box) {
  const int index = box.currentIndex();
  if (index < 0) return QString();
  // Typed text that differs from the current item's text counts as no choice, so a null text is
  // returned.
  if (box.isEditable() && box.lineEdit() && box.lineEdit()->text() != box.itemText(index))
    return QString();
  return core::PlayerOfItem(box, index);
}

void TakePlayer(const QString& player, const core::GameStartHooks& hooks) {
  core::cData& d = *core::oData;
  if (player == d.CurPlayer()) return;
  if (d.GameRunning()) core::Wired(hooks.EndGame, "GameStartHooks::EndGame")(0);
  d.SetCurPlayer(player);
}

}  // namespace table::chooser
