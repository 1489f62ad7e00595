#pragma once
// The player slots as the players window and the name input change them. Each change is one
// step under the settings lock on the slots as the file holds them now, so two running copies
// never take one slot or lose each other's players. A rename or a deletion also moves or
// removes the player's score file: the slots and a marker of the move are written in one
// replace, then the file follows, then the marker goes; a copy ended in between is finished or
// undone by SettlePlayerMove at the next start, so a player's name and score file agree. A
// change whose slots cannot be stored leaves the slots and the files as they were. A result
// being stored (cScore::AddScore) waits for the lock, so it lands under a listed name.
#include <QString>
#include <functional>

namespace records {

// The first slot, 1 to 20, holding exactly `name` (an empty name: the first free slot); 0
// when there is none.
int FirstSlotOf(const QString& name);

// What a change of the slots came to; Refusal says why it was not made (empty when there is
// nothing to tell, as for a player another copy removed meanwhile), or, for a change made, what
// could not be stored after it.
struct SlotChange {
  bool Done = false;
  QString Refusal;
};

// A new player in the first free slot.
SlotChange AddPlayer(const QString& name);
// The player `from` becomes `to`, in its slot, as the current player and in its score file.
SlotChange RenamePlayer(const QString& from, const QString& to);
// The player's slot emptied, the slots after it moved up, its score file deleted. The current
// player is never deleted.
SlotChange DeletePlayer(const QString& name);

// Closes the one gap a deletion leaves in slots 1 to 20, the order kept.
void CompactPlayers();

// The player whose score file a rename to `player` has stored but not yet moved (its marker
// stands: the renaming copy was ended, or holds the settings lock past another's wait); empty
// when there is none. A result for `player` belongs in that file, which the move will take.
QString MovingFrom(const QString& player);

// Finishes the move of a score file that a marker left behind names, or undoes it when the file
// cannot follow; returns the reason it was undone or could not be stored, empty when there was
// nothing to tell.
QString SettlePlayerMove();

// For tests: runs inside a rename or a deletion, between the slots stored and the system call
// that moves or removes the score file (`to` empty), while the settings lock is held; answers 0
// to go on, or the errno the call fails with. An empty hook (the default) does nothing.
void SetPlayerMoveHook(std::function<int(const QString& from, const QString& to)> hook);

}  // namespace records
