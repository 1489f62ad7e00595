/*
 * Renders a context's table as text and checks that the array's slots and the cards' own states
 * agree. TableText walks every cell and pile in order, printing each non-empty pile bottom card
 * first. Fault makes two passes: one over the slots, checking ids, the place each card names and,
 * where asked, its screen position; and one over the cards, counting where each lies and checking
 * its visibility. Each pass stops at the first fault. TableFault joins the two, so every failure
 * message ends with the table that caused it.
 */
#include "tests/engine/tablecheck.h"

#include <sstream>
#include <vector>

#include "engine/context.h"

namespace enginetest {

namespace {
// One name per cell in cell order, because TableText indexes this array by cell number up to
// kCellCount.
constexpr const char* kCellNames[] = {"home", "stock", "waste", "goal", "res"};
constexpr int kCells = engine::cArray::kCellCount;
constexpr int kPiles = engine::cArray::kPileCount;

// A value outside 0..12 prints '?', so a damaged card still shows up. For example, Num 9 gives
// 'T'.
char Rank(int num) { return num >= 0 && num < 13 ? "A23456789TJQK"[num] : '?'; }
char Suit(int suit) { return suit >= 0 && suit < 4 ? "hsdc"[suit] : '?'; }
}  // namespace

std::string TableText(const engine::EngineContext& ctx) {
  const engine::cArray& a = ctx.oArray;
  std::ostringstream os;
  bool any = false;
  for (int c = 0; c < kCells; ++c)
    for (int p = 0; p < kPiles; ++p) {
      // A top below 0 marks an empty pile. Empty piles are skipped, and `any` records whether
      // anything was printed.
      if (a.GetTop(c, p) < 0) continue;
      any = true;
      os << "\n  " << kCellNames[c] << " " << p << ":";
      for (int pos = 0; pos <= a.GetTop(c, p); ++pos) {
        const int id = a.GetPicID(c, p, pos);
        // An id outside the game's cards is printed as "#id" instead of being used to index Cards.
        if (id < 0 || id >= a.TotalCards()) {
          os << " #" << id;
          continue;
        }
        const engine::CardState& s = ctx.Cards[id];
        os << ' ' << Rank(s.Num) << Suit(s.Suit) << (s.FaceDown() ? "*" : "");
      }
    }
  if (!any) os << "\n  (no card on the table)";
  return os.str();
}

namespace {
std::string Fault(const engine::EngineContext& ctx, const TableCheck& check) {
  const engine::cArray& a = ctx.oArray;
  const int total = a.TotalCards();
  std::ostringstream err;
  // Counts how many slots hold each card id, for the second pass.
  std::vector<int> seen(static_cast<std::size_t>(total), 0);
  for (int c = 0; c < kCells; ++c)
    for (int p = 0; p < kPiles; ++p) {
      // Face-down tableau cards shift the later places of their pile, so only the others are
      // held to the place of their slot.
      const bool plain =
          check.onTheirPlaces && !ctx.Drag.Dragging && (c != engine::kHome || a.ClosedCards(p) == 0);
      for (int pos = 0; pos <= a.GetTop(c, p); ++pos) {
        const int id = a.GetPicID(c, p, pos);
        if (id < 0 || id >= total) {
          err << "slot (" << c << "," << p << "," << pos << ") holds " << id;
          return err.str();
        }
        ++seen[static_cast<std::size_t>(id)];
        const engine::CardState& s = ctx.Cards[id];
        if (s.Cell != c || s.Pile != p || s.Pos != pos) {
          err << "card " << id << " says (" << s.Cell << "," << s.Pile << "," << s.Pos
              << ") but lies in (" << c << "," << p << "," << pos << ")";
          return err.str();
        }
        const engine::cGames::Cord at = ctx.oGames.GetCord(c, p, pos);
        if (plain && (s.Left != at.X || s.Top != at.Y)) {
          err << "card " << id << " stands at " << s.Left << "," << s.Top << ", not on its slot ("
              << c << "," << p << "," << pos << ") at " << at.X << "," << at.Y;
          return err.str();
        }
      }
    }
  // A card on the table must lie in exactly one slot and a card off it in none. A duplicated card
  // therefore counts 2 and fails here, as does an on-table card that no slot holds, which counts
  // 0.
  for (int id = 0; id < total; ++id) {
    const engine::CardState& s = ctx.Cards[id];
    if (seen[static_cast<std::size_t>(id)] != (s.OnTable() ? 1 : 0)) {
      err << "card " << id << (s.OnTable() ? " on" : " off") << " the table lies "
          << seen[static_cast<std::size_t>(id)] << " times";
      return err.str();
    }
    if (s.OnTable() && !s.Visible) {
      err << "card " << id << " on the table is hidden";
      return err.str();
    }
    // Can be switched off for tables that a test re-inits by hand.
    if (check.offTableHidden && !s.OnTable() && s.Visible) {
      err << "card " << id << " off the table is shown";
      return err.str();
    }
  }
  return {};
}
}  // namespace

std::string TableFault(const engine::EngineContext& ctx, const TableCheck& check) {
  const std::string fault = Fault(ctx, check);
  // An empty result stays empty, so callers can test empty(). Otherwise the table is appended to
  // the fault.
  return fault.empty() ? fault : fault + TableText(ctx);
}

}  // namespace enginetest
