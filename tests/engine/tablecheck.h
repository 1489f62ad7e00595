#pragma once
// The table as text and the check that the model and the cards agree, shared by the engine,
// deal and play suites, the random player and the soak, so every failure prints the same table.
// No GoogleTest in here: the soak and the benchmark use it too.
#include <string>

namespace engine {
class EngineContext;
}

namespace enginetest {

// One line per non-empty pile, bottom card first: rank (A 2 ... T J Q K) and suit (h s d c),
// "*" after a face-down card, e.g. "\n  home 3: Kh 9s* 8d".
std::string TableText(const engine::EngineContext& ctx);

// What TableFault holds a table to beyond its slots; a test lays some tables in ways that
// leave a card's picture otherwise, and says so.
struct TableCheck {
  // A card off the table is hidden: true of every table laid after a game's ClearTable, not of
  // one a test re-inits by hand (cArray::Init leaves visibility as it was).
  bool offTableHidden = true;
  // While no drag is held, a card of a pile with no face-down tableau cards stands on its
  // slot's place.
  bool onTheirPlaces = true;
};

// Empty while the table is consistent; else the first fault found, followed by TableText.
// Every slot at or below a pile's top holds one of the game's cards, and that card's state
// names the slot; every card lies in exactly one such slot when it is on the table and in none
// when it is off it; a card on the table is shown; and what `check` asks besides.
std::string TableFault(const engine::EngineContext& ctx, const TableCheck& check = {});

}  // namespace enginetest
