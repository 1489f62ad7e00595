#pragma once
// cArray: the table model (which card lies in which slot, how high each pile is, which value
// each card received from the shuffle) and the one move primitive, MoveCard, through which
// every card movement passes: drops, auto-play, stock actions, redeals, the deal, undo, redo.
//
// Slots: cell 0 tableau, 1 stock, 2 waste, 3 foundation, 4 reserve; piles 0 to 25; positions
// 0 (bottom) to TotalCards. Between moves, slots 0 to GetTop of a pile hold its cards bottom to
// top, and each card's own slot (CardState Cell, Pile, Pos) holds its PicID. A broken call
// (a slot outside the arrays, a PicID outside the game, followers that are not the rest of the
// pile, a recorded move of a card that lies on no pile) stops the program (engine/check.h).
#include <array>
#include <cstdint>
#include <vector>

#include "core/gamenumber.h"
#include "engine/check.h"
#include "engine/facedowncounts.h"

namespace engine {

class EngineContext;

// Move modes of MoveCard and of each TransRecord. 0 to 3 are recorded in the move log.
enum MoveMode : std::int32_t {
  kModPlain = 0,     // a plain move: a drop, an auto-played card
  kModFromStock = 1, // a card taken from the stock
  kModToStock = 2,   // a card put back onto the stock (redeals)
  kModTurnUp = 3,    // set by MoveCard itself: the move turned up a face-down tableau card
  kModUndoRedo = 4,  // undo and redo themselves: no turn-up, no record, no after-move pass
  kModDeal = 5,      // the deal: turns up but stays 5, not recorded, no pass, old slot left
                     // as it was, events run
  kModReorder = 6,   // re-ordering within piles: no turn-up, record, slot clearing or tops
};

class cArray final : public FaceDownCounts {
 public:
  static constexpr int kCellCount = 5;
  static constexpr int kPileCount = 26;
  static constexpr int kGoalPiles = 8;  // foundation piles the table has

  // Registers itself as the face-down counter of ctx.oGames.
  explicit cArray(EngineContext& ctx);
  ~cArray() override;
  cArray(const cArray&) = delete;
  cArray& operator=(const cArray&) = delete;

  // Position of the top card of the pile; -1 when empty.
  int GetTop(int Cell, int Pile = 0) const { return tops_[PileIndex(Cell, Pile)]; }
  // The card on top of the pile; -1 when it is empty.
  int GetTopPicID(int Cell, int Pile = 0) const {
    const int top = GetTop(Cell, Pile);
    return top < 0 ? -1 : picIDs_[Slot(Cell, Pile, top)];
  }
  // The card in the slot; -1 when empty. Slots above a pile's top may hold stale entries.
  int GetPicID(int Cell, int Pile, int Pos) const { return picIDs_[Slot(Cell, Pile, Pos)]; }

  // One card onto waste pile 0: MoveCard(PicID, 2, 0, top + 1) in mode 1, Speed 1, face up.
  void AddtoWaste(int PicID);
  // Up to three stock cards onto the waste, each with its own after-move pass and win test;
  // stops early when the game ended or was replaced meanwhile.
  void Stock3Waste();

  // The move primitive. Moves PicID and the mCards cards lying on it (the rest of its pile)
  // to (DCell, DPile, DPos ...), face up when DFace is 0, else face down; Speed frames of
  // animation for the moved card (followers jump). Returns the mode it used: 3 when the move
  // turned up the tableau card below, else tMod; a caller with an in-and-out variable writes
  // `mode = MoveCard(..., mode, ...)`. A move onto a full foundation pile (13 cards, GameType
  // not 2) does nothing at all. The after-move hook runs for modes 0, 1, 3 unless DisAutoMove;
  // the win hook while a game runs (and only if the move's own game is still the current one).
  std::int32_t MoveCard(int PicID, int DCell, int DPile, int DPos, std::int32_t tMod = 0,
                        int Speed = 0, int mCards = 0, std::int32_t DFace = 0,
                        bool DisAutoMove = false);

  // The CardValue card PicID received from the shuffle.
  int GetRandom(int PicID) const;

  // New game: resizes to the TotalCards of the definition in ctx.oGames (1 to 104), empties
  // every slot and pile, takes every card off the table (slot only: values, faces, pictures and
  // visibility stay), then RandomInit(GameNo).
  void Init(const core::GameNumber& GameNo);
  // The shuffle: restart the generator (ctx.Rnd) from -10, then for each card reseed it from
  // the game number's value, draw r and take pool entry RoundHalfEven(r x n). The draws of the
  // deal continue the same generator, so the whole deal depends on the game number alone.
  void RandomInit(const core::GameNumber& GameNo);
  void RandomInit(double GameNo);

  // Cards on foundation piles 0 to 7.
  int TotalGoalCards() const;
  // Face-down cards among positions 0 to top of tableau pile `pile`.
  int ClosedCards(int pile) const override;

  int TotalCards() const { return totalCards_; }
  // Changes with every write to a slot or a pile's top.
  std::uint64_t SlotGeneration() const { return slotGeneration_; }
  const std::vector<std::int16_t>& Deck() const { return deck_; }

  // The numeric value of a game number: the number, or the value its text was read as when the
  // game number was made ("12" is 12, "1e3" is 1000). A text that is no number stops the program.
  static double GameNumberValue(const core::GameNumber& GameNo);
  // The pool index of one shuffle draw: r x n rounded, halves to the even neighbour.
  static int ShuffleIndex(float r, int n);

 private:
  void PlaceCard(int PicID, int DCell, int DPile, int DPos, std::int32_t tMod, int Speed,
                 std::int32_t DFace);
  // The readers above run in every rule and geometry test, so these stay inline.
  std::size_t PileIndex(int Cell, int Pile) const {
    ENGINE_CHECK(Cell >= 0 && Cell < kCellCount, "cell outside 0 to 4");
    ENGINE_CHECK(Pile >= 0 && Pile < kPileCount, "pile outside 0 to 25");
    return static_cast<std::size_t>(Cell * kPileCount + Pile);
  }
  std::size_t Slot(int Cell, int Pile, int Pos) const {
    const std::size_t pile = PileIndex(Cell, Pile);
    ENGINE_CHECK(Pos >= 0 && Pos <= totalCards_, "position outside 0 to TotalCards");
    return pile * (static_cast<std::size_t>(totalCards_) + 1) + static_cast<std::size_t>(Pos);
  }
  void Resize(int totalCards);

  EngineContext& ctx_;
  int totalCards_ = 0;
  std::vector<std::int16_t> picIDs_;  // [cell][pile][pos 0..totalCards]
  std::vector<std::int16_t> tops_;    // [cell][pile]
  std::vector<std::int16_t> deck_;    // 0..totalCards
  // Bumped on every write to picIDs_ or tops_.
  std::uint64_t slotGeneration_ = 1;
  // ClosedCards per tableau pile, valid while both generations are those it was counted at:
  // the geometry asks for it at every slot of the pile, many times between two moves.
  struct ClosedCount {
    std::uint64_t slotGen = 0;
    std::uint64_t faceGen = 0;
    int count = 0;
  };
  mutable std::array<ClosedCount, kPileCount> closed_{};
};

}  // namespace engine
