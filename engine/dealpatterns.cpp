#include "engine/dealpatterns.h"

#include <array>
#include <vector>

#include "core/numbers.h"
#include "engine/context.h"
#include "engine/mcards.h"
#include "engine/rulecodes.h"

namespace engine::mCards {

namespace patterns {

namespace {

bool StockEmpty(const EngineContext& ctx) { return ctx.oArray.GetTop(kStock, 0) < 0; }

// The stock top to tableau pile p, position m; false (nothing dealt) when the stock is empty.
// The patterns that take without looking call it with `checked` false: their definition
// promised enough cards.
bool DealTo(EngineContext& ctx, int p, int m, bool faceDown, bool checked = true) {
  const int top = ctx.oArray.GetTopPicID(kStock, 0);
  if (top < 0) {
    if (!checked) DealConditionBroken(ctx, "a tableau card from an empty stock");
    return false;
  }
  ctx.oArray.MoveCard(top, kHome, p, m, kModDeal, 1, 0, faceDown ? 1 : 0);
  return true;
}

int Piles(const EngineContext& ctx) { return ctx.oGames.Piles(kHome); }

// A row deal of C cards: the k-th card to pile k mod P, row k div P, face up when
// faceUp(pile, row) holds.
template <typename FaceUp>
void RowDeal(EngineContext& ctx, FaceUp faceUp) {
  const int P = Piles(ctx);
  const int C = ctx.oGames.Cards(kHome);
  if (P <= 0) {
    if (C > 0) DealConditionBroken(ctx, "a row deal without a tableau pile");
    return;
  }
  for (int k = 0; k < C; ++k) {
    const int j = k % P;
    const int r = k / P;
    if (!DealTo(ctx, j, r, !faceUp(j, r), false)) return;
  }
}

// The nine-pile shapes: piles 0 to 8 filled one after the other, positions 0 to 7, a position
// dealt while it lies at or below the pile's limit.
template <typename FaceDown>
void NinePiles(EngineContext& ctx, const std::array<int, 9>& limits, FaceDown faceDown) {
  for (int i = 0; i < 9; ++i)
    for (int m = 0; m <= 7; ++m)
      if (m <= limits[static_cast<std::size_t>(i)] &&
          !DealTo(ctx, i, m, faceDown(m, limits[static_cast<std::size_t>(i)]), false))
        return;
}

std::array<int, 9> DiamondLimits(int T) {
  return {T, T + 1, T + 2, T + 3, T + 4, T + 3, T + 2, T + 1, T};
}
std::array<int, 9> ValleyLimits(int T) {
  return {T + 4, T + 3, T + 2, T + 1, T, T + 1, T + 2, T + 3, T + 4};
}

// The triangles: sweep m opens one pile with a face-up card and covers the next ones; the
// covering cards lie face down when CardsOpen > 0. `pileOf` maps (sweep, step) to the pile.
// False when the stock ran out.
template <typename PileOf>
bool Triangle(EngineContext& ctx, PileOf pileOf, bool stopAll) {
  const int P = Piles(ctx);
  const bool closed = ctx.oGames.CardsOpen() > 0;
  for (int m = 0; m < P; ++m) {
    for (int o = 0; o <= P - 1 - m; ++o) {
      if (StockEmpty(ctx)) {
        if (stopAll) return false;
        break;  // this sweep ends; the later ones find the stock empty as well
      }
      DealTo(ctx, pileOf(m, o), m, o != 0 && closed);
    }
  }
  return true;
}

}  // namespace

void TurnUpPass(EngineContext& ctx) {
  const int P = Piles(ctx);
  for (int p = 0; p < P; ++p) {
    const int id = ctx.oArray.GetTopPicID(kHome, p);
    if (id >= 0) ctx.Cards.SetFaceMode(id, 0);
  }
}

int DiamondBase(std::int32_t stockMove) { return stockMove != 0 ? 1 : 3; }
int ValleyBase(std::int32_t stockMove) { return stockMove != 0 ? 0 : 2; }
int DeepValleyBase(std::int32_t stockMove) { return stockMove != 0 ? 0 : 3; }

int StaircaseOpenCards(EngineContext& ctx) {
  const QString tag = ctx.oGames.Tag().trimmed();
  if (tag.isEmpty()) return 5;
  bool ok = false;
  const int t = tag.toInt(&ok);
  if (!ok) {
    DealConditionBroken(ctx, "a Tag that is no whole number");
    return 5;
  }
  return t;
}

After Rows(EngineContext& ctx) {
  const int C = ctx.oGames.Cards(kHome);
  int open = ctx.oGames.CardsOpen();
  if (open < 0 || open > C) {
    DealConditionBroken(ctx, "CardsOpen outside 0 to C");
    open = open < 0 ? 0 : C;
  }
  // CardsOpen 0 deals every card face up; otherwise the last CardsOpen cards are open.
  const int firstOpen = open == 0 ? 0 : C - open;
  const int P = Piles(ctx);
  RowDeal(ctx, [&](int j, int r) { return r * P + j >= firstOpen; });
  return After::KingsStep;
}

After DescendingTriangle(EngineContext& ctx) {
  Triangle(ctx, [](int m, int o) { return m + o; }, false);
  TurnUpPass(ctx);
  return After::KingsStep;
}

After BySuit(EngineContext& ctx) {
  for (int i = 0; i < 52; ++i) {
    const int top = ctx.oArray.GetTopPicID(kStock, 0);
    if (top < 0) {
      DealConditionBroken(ctx, "fewer than 52 cards on the stock");
      break;
    }
    const int s = ctx.Cards[top].Suit;
    DealTo(ctx, s, ctx.oArray.GetTop(kHome, s) + 1, false);
  }
  return After::KingsStep;
}

After Diamond(EngineContext& ctx) {
  NinePiles(ctx, DiamondLimits(DiamondBase(ctx.oGames.StockMove())),
            [](int, int) { return false; });
  return After::KingsStep;
}

After FaceDownDiamond(EngineContext& ctx) {
  NinePiles(ctx, DiamondLimits(DiamondBase(ctx.oGames.StockMove())),
            [](int m, int limit) { return m != limit; });
  return After::KingsStep;
}

After RandomPiles(EngineContext& ctx) {
  const int P = Piles(ctx);
  if (P <= 0) {
    if (!StockEmpty(ctx)) DealConditionBroken(ctx, "random piles without a tableau pile");
    return After::KingsStep;
  }
  while (!StockEmpty(ctx)) {
    // The shuffle's sequence goes on, so the piles depend on the game number alone.
    const double r = ctx.Rnd.Next();
    const int q = static_cast<int>(core::RoundHalfEven(r * (P - 1)));
    DealTo(ctx, q, ctx.oArray.GetTop(kHome, q) + 1, false);
  }
  return After::KingsStep;
}

After RowsWithClosedBlock(EngineContext& ctx) {
  RowDeal(ctx, [](int j, int r) { return !(r < 3 && j < 4); });
  return After::KingsStep;
}

After AscendingTriangle(EngineContext& ctx) {
  // An empty stock ends the whole tableau deal here, Kings step included.
  return Triangle(ctx, [](int, int o) { return o; }, true) ? After::KingsStep : After::Stop;
}

After AlternatingRows(EngineContext& ctx) {
  RowDeal(ctx, [](int, int r) { return r % 2 == 1; });
  return After::KingsStep;
}

After OddPilesDown(EngineContext& ctx) {
  RowDeal(ctx, [](int j, int) { return j % 2 == 0; });
  TurnUpPass(ctx);
  return After::KingsStep;
}

After PileFourDown(EngineContext& ctx) {
  RowDeal(ctx, [](int j, int) { return j != 4; });
  TurnUpPass(ctx);
  return After::KingsStep;
}

After OnlyPileFourUp(EngineContext& ctx) {
  RowDeal(ctx, [](int j, int) { return j == 4; });
  TurnUpPass(ctx);
  return After::KingsStep;
}

After OuterPilesUp(EngineContext& ctx) {
  const int P = Piles(ctx);
  RowDeal(ctx, [P](int j, int) { return j == 0 || j == P - 1; });
  TurnUpPass(ctx);
  return After::KingsStep;
}

After PilesZeroFourEightUp(EngineContext& ctx) {
  RowDeal(ctx, [](int j, int) { return j == 0 || j == 4 || j == 8; });
  TurnUpPass(ctx);
  return After::KingsStep;
}

After Valley(EngineContext& ctx) {
  NinePiles(ctx, ValleyLimits(ValleyBase(ctx.oGames.StockMove())), [](int, int) { return false; });
  return After::KingsStep;
}

After DeepValleyFaceDown(EngineContext& ctx) {
  NinePiles(ctx, ValleyLimits(DeepValleyBase(ctx.oGames.StockMove())),
            [](int, int) { return true; });
  TurnUpPass(ctx);
  return After::KingsStep;
}

After StaircaseWithOpenCards(EngineContext& ctx) {
  const int P = Piles(ctx);
  const int C = ctx.oGames.Cards(kHome);
  const int T = StaircaseOpenCards(ctx);
  if (P <= 0) return After::KingsStep;
  // Tries, not cards: a position above its pile's height deals nothing.
  for (int k = 0; k < C + 26; ++k) {
    if (StockEmpty(ctx)) break;
    const int j = k % P;
    const int r = k / P;
    if ((j == 0 && r > 0) || (j >= 1 && j <= 6 && r > T + j - 1)) continue;
    DealTo(ctx, j, r, !(j == 0 || (j >= 1 && j <= 6 && r >= j)));
  }
  return After::KingsStep;
}

After FaceDownStaircase(EngineContext& ctx) {
  RowDeal(ctx, [](int j, int r) { return j == 0 || (j >= 1 && j <= 6 && r >= j); });
  return After::KingsStep;
}

After FixedHeights(EngineContext& ctx) {
  const int P = Piles(ctx);
  const int C = ctx.oGames.Cards(kHome);
  if (P <= 0) return After::KingsStep;
  for (int k = 0; k < C + 51; ++k) {
    if (StockEmpty(ctx)) break;
    const int j = k % P;
    const int r = k / P;
    if ((j == 0 && r > 3) || (j >= 1 && j <= 8 && r > j + 7)) continue;
    DealTo(ctx, j, r, !(j == 0 || (j >= 1 && j <= 8 && r >= j)));
  }
  return After::KingsStep;
}

}  // namespace patterns

void DealHome(EngineContext& ctx) {
  using namespace patterns;
  using Pattern = After (*)(EngineContext&);
  static constexpr std::array<Pattern, HomeType::kCount> kPatterns = {
      Rows,           DescendingTriangle,  BySuit,         Diamond,
      FaceDownDiamond, RandomPiles,        RowsWithClosedBlock, AscendingTriangle,
      AlternatingRows, OddPilesDown,       PileFourDown,   OnlyPileFourUp,
      OuterPilesUp,   PilesZeroFourEightUp, Valley,        DeepValleyFaceDown,
      StaircaseWithOpenCards, FaceDownStaircase, FixedHeights,
  };
  const std::int32_t type = ctx.oGames.HomeType();
  After after = After::KingsStep;  // any other HomeType deals nothing
  if (type >= 0 && type < static_cast<std::int32_t>(kPatterns.size()))
    after = kPatterns[static_cast<std::size_t>(type)](ctx);
  if (after == After::KingsStep && ctx.oGames.MoveKings()) KingsToBottom(ctx);
}

void KingsToBottom(EngineContext& ctx) {
  const int P = ctx.oGames.Piles(kHome);
  std::vector<int> pile;
  std::vector<int> order;
  for (int p = 0; p < P; ++p) {
    const int top = ctx.oArray.GetTop(kHome, p);
    pile.clear();
    for (int e = 0; e <= top; ++e) pile.push_back(ctx.oArray.GetPicID(kHome, p, e));
    order.clear();
    for (int id : pile)
      if (ctx.Cards[id].Num == kKingNum) order.push_back(id);
    for (int id : pile)
      if (ctx.Cards[id].Num != kKingNum) order.push_back(id);
    if (order == pile) continue;
    // The cards that change place end face up; turning them first gives every re-placed card
    // its final face-down count below it, so the pile's geometry comes out right.
    for (std::size_t e = 0; e < order.size(); ++e)
      if (order[e] != pile[e]) ctx.Cards.SetFaceMode(order[e], 0);
    for (std::size_t e = 0; e < order.size(); ++e)
      if (order[e] != pile[e])
        ctx.oArray.MoveCard(order[e], kHome, p, static_cast<int>(e), kModReorder, 0, 0, 0);
    for (int id : order) ctx.Cards.Raise(id);
  }
}

}  // namespace engine::mCards
