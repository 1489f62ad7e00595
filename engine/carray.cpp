/*
 * Keeps the table model in flat vectors sized from the game's card count, and moves cards through
 * MoveCard. A move checks the call, turns up the tableau card below, records itself, places the
 * card and its followers with PlaceCard, sets both piles' tops, then runs the after-move and win
 * hooks. Init must come before any move: it sizes the arrays, takes every card off the table and
 * shuffles. slotGeneration_ and the card store's face generation together let ClosedCards reuse a
 * count, which oGames reads through the link the constructor sets.
 */
#include "engine/carray.h"

#include <array>
#include <cmath>

#include "core/gamenumber.h"
#include "core/numbers.h"
#include "engine/check.h"
#include "engine/context.h"
#include "engine/rulecodes.h"

namespace engine {

cArray::cArray(EngineContext& ctx) : ctx_(ctx) {
  // Resize(0) gives each pile one position, so the readers have arrays before the first Init.
  Resize(0);
  // The destructor clears this link again, so oGames never keeps a pointer to a destroyed model.
  ctx_.oGames.SetFaceDownCounts(this);
}

cArray::~cArray() { ctx_.oGames.SetFaceDownCounts(nullptr); }

void cArray::Resize(int totalCards) {
  totalCards_ = totalCards;
  // One more position than cards: with 52 cards each pile has positions 0 to 52, so 5 x 26 x 53
  // slots.
  const auto positions = static_cast<std::size_t>(totalCards) + 1;
  picIDs_.assign(kCellCount * kPileCount * positions, -1);
  tops_.assign(kCellCount * kPileCount, -1);
  deck_.assign(positions, 0);
  // A resize makes every cached ClosedCards count stale.
  ++slotGeneration_;
}

int cArray::GetRandom(int PicID) const {
  ENGINE_CHECK(PicID >= 0 && PicID < totalCards_, "PicID outside the game's cards");
  return deck_[static_cast<std::size_t>(PicID)];
}

int cArray::TotalGoalCards() const {
  int n = 0;
  // An empty pile's top is -1 and adds 0; a pile topped at 12 adds 13.
  for (int p = 0; p < kGoalPiles; ++p) n += GetTop(kGoal, p) + 1;
  return n;
}

int cArray::ClosedCards(int pile) const {
  const int top = GetTop(kHome, pile);
  ClosedCount& cached = closed_[static_cast<std::size_t>(pile)];
  const std::uint64_t faceGen = ctx_.Cards.FaceGeneration();
  // Reused only while neither a slot nor a face changed since it was counted.
  if (cached.slotGen == slotGeneration_ && cached.faceGen == faceGen) return cached.count;
  int n = 0;
  const std::int16_t* ids = &picIDs_[Slot(kHome, pile, 0)];
  for (int pos = 0; pos <= top; ++pos) {
    const int id = ids[pos];
    // Negative entries are empty slots and are skipped.
    if (id >= 0 && ctx_.Cards[id].FaceDown()) ++n;
  }
  cached = {slotGeneration_, faceGen, n};
  return n;
}

double cArray::GameNumberValue(const core::GameNumber& GameNo) {
  const std::optional<double> value = GameNo.Value();
  ENGINE_CHECK(value.has_value(), "a game number text that reads as no number");
  const double v = value.value_or(0);
  ENGINE_CHECK(std::isfinite(v), "a game number that is not finite");
  return v;
}

// Example: r = 0.5 and n = 51 give 25.5, rounded to 25.
int cArray::ShuffleIndex(float r, int n) {
  // Exact: a 24-bit fraction times n < 2^7 fits a double's 53 bits.
  return static_cast<int>(core::RoundHalfEven(static_cast<double>(r) * n));
}

void cArray::Init(const core::GameNumber& GameNo) {
  const int total = ctx_.oGames.TotalCards();
  ENGINE_CHECK(total >= 1 && total <= kMaxCards, "TotalCards outside 1 to 104");
  Resize(total);
  // The new model is empty, so no card may keep a slot of the last game.
  for (int id = 0; id < kMaxCards; ++id) ctx_.Cards.SetLoc(id, kOffTable, kOffTable, kOffTable);
  RandomInit(GameNo);
}

void cArray::RandomInit(const core::GameNumber& GameNo) { RandomInit(GameNumberValue(GameNo)); }

void cArray::RandomInit(double GameNo) {
  ENGINE_CHECK(std::isfinite(GameNo), "a game number that is not finite");
  ENGINE_CHECK(totalCards_ >= 1, "RandomInit before Init");
  std::array<std::int16_t, kMaxCards> pool{};
  for (int j = 0; j < totalCards_; ++j)
    pool[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(j);
  Rng& rnd = ctx_.Rnd;
  // Restarting from -10 and dropping one draw puts every shuffle at the same state, whatever draws
  // came before.
  rnd.Restart(-10);
  rnd.Next();  // the draw that restarts the sequence; its result is not used
  // The key is worked out once; the generator is reseeded from it before each draw.
  const std::uint64_t key = Rng::Key(GameNo);
  int n = totalCards_;
  for (int j = 0; j < totalCards_; ++j) {
    rnd.ReseedKey(key);  // Reseed(GameNo)
    // Pool entries 0 to n are still live: with 52 cards the first draw picks among 0 to 51 and the
    // last among 0 alone.
    --n;
    const int idx = ShuffleIndex(rnd.Next(), n);
    deck_[static_cast<std::size_t>(j)] = pool[static_cast<std::size_t>(idx)];
    // The taken entry is overwritten by the last live one, so each card index is handed out once.
    pool[static_cast<std::size_t>(idx)] = pool[static_cast<std::size_t>(n)];
  }
}

void cArray::AddtoWaste(int PicID) {
  // Next free waste position, Speed 1, face up, with the after-move pass.
  MoveCard(PicID, kWaste, 0, GetTop(kWaste, 0) + 1, kModFromStock, 1, 0, 0, false);
}

void cArray::Stock3Waste() {
  // A win or new game started by an earlier card's hooks changes GameCounter and stops the
  // remaining draws.
  const std::uint64_t game = ctx_.GameCounter;
  for (int i = 0; i < 3; ++i) {
    if (ctx_.GameCounter != game) return;
    // An emptied stock skips the rest of the three without a move.
    if (GetTop(kStock, 0) < 0) continue;
    AddtoWaste(GetTopPicID(kStock, 0));
  }
}

std::int32_t cArray::MoveCard(int PicID, int DCell, int DPile, int DPos, std::int32_t tMod,
                              int Speed, int mCards, std::int32_t DFace, bool DisAutoMove) {
  ENGINE_CHECK(PicID >= 0 && PicID < totalCards_, "PicID outside the game's cards");
  ENGINE_CHECK(tMod >= kModPlain && tMod <= kModReorder, "move mode outside 0 to 6");
  ENGINE_CHECK(mCards >= 0, "a negative count of followers");
  // Called only for its range check of the destination cell and pile.
  PileIndex(DCell, DPile);
  // Keeps the top of the moved run within positions 0 to TotalCards.
  ENGINE_CHECK(DPos >= 0 && DPos + mCards <= totalCards_, "destination outside the pile");

  // A full foundation pile takes nothing: no record, no move, no pass, no win test.
  if (DCell == kGoal && ctx_.oGames.GameType() != GameType::kCompleteRuns &&
      GetTop(kGoal, DPile) == kFullSuitTop)
    return tMod;

  const CardState& card = ctx_.Cards[PicID];
  const int cell = card.Cell;
  const int pile = card.Pile;
  const int pos = card.Pos;
  const bool onTable = card.OnTable();
  // Only modes 4 to 6 may move a card that lies on no pile, as the deal does with a card's first
  // placement.
  ENGINE_CHECK(onTable || tMod > kModTurnUp, "a recorded move of a card that lies on no pile");

  // The followers are read before anything moves: the destination may overlap the source.
  std::array<std::int16_t, kMaxCards> followers{};
  if (onTable) {
    // Reorder skips the slot and run checks; its source need not match the model.
    if (tMod != kModReorder) {
      ENGINE_CHECK(GetPicID(cell, pile, pos) == PicID, "the card's slot does not hold it");
      ENGINE_CHECK(pos + mCards == GetTop(cell, pile),
                   "followers that are not the rest of the pile");
    }
    for (int i = 1; i <= mCards; ++i) {
      const int id = GetPicID(cell, pile, pos + i);
      ENGINE_CHECK(id >= 0, "a follower slot that is empty");
      followers[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(id);
    }
  } else {
    ENGINE_CHECK(mCards == 0, "followers of a card that lies on no pile");
  }

  const std::uint64_t game = ctx_.GameCounter;

  // Only a card lifted off a tableau pile above position 0 can uncover one.
  if (tMod != kModUndoRedo && tMod != kModReorder && onTable && cell == kHome && pos > 0) {
    const int below = GetPicID(kHome, pile, pos - 1);
    if (below >= 0 && ctx_.Cards[below].FaceDown()) {
      ctx_.Cards.SetFaceMode(below, 0);
      // A deal move stays a deal move: it must not slip into the move log.
      if (tMod != kModDeal) tMod = kModTurnUp;
    }
  }

  // Recorded before placing, with the mode after any turn-up, so a turned-up card is logged as
  // mode 3.
  if (tMod <= kModTurnUp) ctx_.oTrans->SaveTrans(PicID, DCell, DPile, DPos, mCards, tMod);

  PlaceCard(PicID, DCell, DPile, DPos, tMod, Speed, DFace);
  for (int i = 1; i <= mCards; ++i)
    PlaceCard(followers[static_cast<std::size_t>(i)], DCell, DPile, DPos + i, tMod, 0, DFace);

  if (tMod != kModReorder) {
    // Lifting from position 4 leaves the source top at 3; the destination top becomes DPos +
    // mCards.
    if (onTable) tops_[PileIndex(cell, pile)] = static_cast<std::int16_t>(pos - 1);
    tops_[PileIndex(DCell, DPile)] = static_cast<std::int16_t>(DPos + mCards);
    ++slotGeneration_;
  }

  if (!DisAutoMove && (tMod == kModPlain || tMod == kModFromStock || tMod == kModTurnUp))
    ctx_.AfterMove();

  // Skipped when the after-move hooks ended this game or started another.
  if (ctx_.GameCounter == game && ctx_.GameRunning()) ctx_.CheckWin();
  return tMod;
}

void cArray::PlaceCard(int PicID, int DCell, int DPile, int DPos, std::int32_t tMod, int Speed,
                       std::int32_t DFace) {
  // The target comes first: the destination's face-down count is the one before the move.
  const cGames::Cord at = ctx_.oGames.GetCord(DCell, DPile, DPos);
  const double X = at.X;
  const double Y = at.Y;
  CardStore& cards = ctx_.Cards;
  View& view = ctx_.view();
  cards.Raise(PicID);
  cards.SetVisible(PicID, true);
  if (Speed >= 1) {
    const double L0 = cards[PicID].Left;
    const double T0 = cards[PicID].Top;
    for (int i = 1; i <= Speed; ++i) {
      // Frame i lies i/Speed of the way: with Speed 4 and 400 twips to go, steps of 100, the last
      // on the target.
      cards.Move(PicID, L0 + (X - L0) * i / Speed, T0 + (Y - T0) * i / Speed);
      view.RepaintSurface();
    }
  }
  cards.Move(PicID, X, Y);
  view.RepaintSurface();
  // A nonzero DFace shows the back (mode 1), zero the face.
  cards.SetFaceMode(PicID, DFace != 0 ? 1 : 0);
  const CardState& c = cards[PicID];
  // Deal and reorder leave the old slot's entry as it was; other modes empty it before the card
  // takes the new slot.
  if (tMod != kModDeal && tMod != kModReorder && c.OnTable())
    picIDs_[Slot(c.Cell, c.Pile, c.Pos)] = -1;
  cards.SetLoc(PicID, DCell, DPile, DPos);
  picIDs_[Slot(DCell, DPile, DPos)] = static_cast<std::int16_t>(PicID);
  ++slotGeneration_;
  // Lets the view catch up between the cards of a deal.
  if (tMod == kModDeal) view.ProcessPendingEvents();
}

}  // namespace engine
