/*
 * Prepares the table and deals every cell but the tableau. It loads the backs, gives each card a
 * suit, rank and picture from its shuffled value, and clears the table. It then places the
 * foundation bases, stock, waste and reserve before DealHome takes over. All work goes through the
 * EngineContext: card states in ctx.Cards, pile moves through ctx.oArray, rule values in
 * ctx.oGames and marks in ctx.Holders. The deal steps read the values AssignCards sets.
 */
#include "engine/mcards.h"

#include <QPixmap>
#include <QString>
#include <cstdio>

#include "core/cdata.h"
#include "engine/cardreads.h"
#include "engine/context.h"
#include "engine/rulecodes.h"

namespace engine::mCards {

namespace {

// Pictures come from the data object; without one (a bare engine test) cards stay unpainted.
QPixmap BackPic() {
  return core::oData ? core::oData->GetPic(core::oData->DeckIndex()) : QPixmap();
}
QPixmap FacePic(int ind) { return core::oData ? core::oData->MainPic(ind) : QPixmap(); }
QPixmap MarkPic(std::int32_t ind) { return core::oData ? core::oData->RightPic(ind) : QPixmap(); }

// Shows a holder as a marker: it takes the marker's picture and value, moves to position 0 of
// `pile` in slotCell, and becomes visible. Every caller passes the same cell for holder and slot.
void ShowMark(EngineContext& ctx, int holderCell, int index, int slotCell, int pile,
              std::int32_t marker) {
  HolderStore& h = ctx.Holders;
  h.Pic(holderCell, index, MarkPic(marker));
  h.SetMarker(holderCell, index, marker);
  const cGames::Cord at = ctx.oGames.GetCord(slotCell, pile, 0);
  h.Move(holderCell, index, at.X, at.Y);
  h.SetVisible(holderCell, index, true);
}

// A base card onto foundation pile `pile`, position 0, face up.
void ToFoundation(EngineContext& ctx, int PicID, int pile) {
  ctx.oArray.MoveCard(PicID, kGoal, pile, 0, kModDeal, 0, 0, 0);
}

}  // namespace

void DealConditionBroken(EngineContext& ctx, const char* what) {
  // Only the first broken condition since DealGame cleared DealFault is kept, but each one is
  // printed unless DealFaultsReported is set.
  if (ctx.Flow.DealFault.isEmpty()) ctx.Flow.DealFault = QString::fromLatin1(what);
  if (ctx.Flow.DealFaultsReported) return;
  std::fprintf(stderr, "deal: the definition breaks a condition: %s\n", what);
}

void LoadCards(EngineContext& ctx) {
  // Every card slot up to kMaxCards gets the back and is hidden, not only this game's total.
  for (int i = 0; i < kMaxCards; ++i) {
    ctx.Cards.DeckPic(i, BackPic());
    ctx.Cards.SetVisible(i, false);
  }
}

void AssignCards(EngineContext& ctx) {
  const int total = ctx.oArray.TotalCards();
  const std::int32_t suitType = ctx.oGames.SuitType();
  for (int id = 0; id < total; ++id) {
    const int v = ctx.oArray.GetRandom(id);
    int suit = 0;
    // Example with v = 40: suit 3 under four suits or 1 under two, rank 40 % 13 = 1, third value
    // 40 / 13 = 3. Other suit types leave suit 0.
    if (suitType == SuitType::kTwo) suit = (v % 52) / 26;
    else if (suitType == SuitType::kFour) suit = (v % 52) / 13;
    // A card still holding a slot of an earlier table would move that pile's top on its
    // first deal move.
    if (ctx.Cards[id].OnTable()) ctx.Cards.SetLoc(id, kOffTable, kOffTable, kOffTable);
    ctx.Cards.SetValue(id, static_cast<std::int16_t>(suit), static_cast<std::int16_t>(v % 13),
                       static_cast<std::int16_t>(v / 13));
    // Face pictures are numbered from 1: v = 40 with four suits gives 1 + 13 * 3 + 1 = 41.
    ctx.Cards.MainPic(id, FacePic(v % 13 + 13 * suit + 1));
    ctx.Cards.SetSelected(id, false);
    ctx.Cards.Raise(id);
  }
}

void ClearTable(EngineContext& ctx) {
  for (int i = 0; i < kMaxCards; ++i) {
    ctx.Cards.SetVisible(i, false);
    ctx.Cards.ClearValueAndSlot(i);
  }
  for (int cell = 0; cell < kCells; ++cell)
    for (int i = 0; i < HolderStore::kCount[static_cast<std::size_t>(cell)]; ++i)
      ctx.Holders.SetVisible(cell, i, false);
}

void DealGame(EngineContext& ctx) {
  // Order matters. DealGoal runs first so FillStock, which skips foundation cards, leaves the
  // bases alone. ShowMarks needs the GoalBase that DealGoal sets. Waste and reserve take from the
  // stock top, so FillStock must come before them.
  ctx.Flow.DealFault.clear();
  DealGoal(ctx);
  ShowMarks(ctx);
  FillStock(ctx);
  DealWaste(ctx);
  DealRes(ctx);
  ctx.PlaySound(QStringLiteral("Start"));
  DealHome(ctx);
}

void DealGoal(EngineContext& ctx) {
  cGames& g = ctx.oGames;
  // F counts base cards and H is half of it, kept as a double. F = 3 gives H = 1.5, so under
  // kAcesThenKings blocks 0 and 1 take Aces and block 2 a King.
  const std::int32_t G = g.GoalType();
  const int F = g.Cards(kGoal);
  const double H = F / 2.0;
  const int total = ctx.oArray.TotalCards();
  const int goalPiles = g.Piles(kGoal);

  if (G == GoalType::kTwo) g.SetGoalBase(1);
  if (G == GoalType::kKing) g.SetGoalBase(kKingNum);

  if (F > 0) {
    int counter = 0;  // GoalType 16: base cards placed
    for (int id = 0; id < total; ++id) {
      const CardState& c = ctx.Cards[id];
      const int num = c.Num;
      const int block = c.Suitpile;
      // The first test compares the card's rank with the code G itself. A card placed here skips
      // the switch through continue.
      if ((num == G && block < F) || (G == GoalType::kAcesThenKings && num == 0 && block < H) ||
          (G == GoalType::kAcesThenKings && num == kKingNum && block >= H)) {
        ToFoundation(ctx, id, block);
        continue;
      }
      switch (G) {
        case GoalType::kDealtRank:
          // Relies on ids counting up from 0. Card 0, unless taken above, lands on pile 0 and sets
          // GoalBase. Later cards of that rank then fill piles 1 to F - 1 in id order.
          if (id == 0) {
            ToFoundation(ctx, 0, 0);
            counter = 1;
            g.SetGoalBase(static_cast<std::int16_t>(num));
          } else if (num == g.GoalBase() && counter < F) {
            ToFoundation(ctx, id, counter);
            ++counter;
          }
          break;
        case GoalType::kRankOfBlock:
          // Example: a rank-2 card in block 2 goes to foundation 2, marked with rank 2.
          if (num == block) {
            ToFoundation(ctx, id, block);
            ShowGoalMark(ctx, block, block, block);
          }
          break;
        case GoalType::kFirstOfSuit:
          // The first empty pile of the card's suit takes it; one card lies on one pile only.
          for (int p = 0; p < goalPiles; ++p) {
            // Pile p takes suit p % 4, lowest ids first. With eight piles, suit 1 fills pile 1 and
            // then pile 5; a third card of suit 1 stays off the foundations.
            if (ctx.oArray.GetTop(kGoal, p) < 0 && c.Suit == p % 4) {
              ToFoundation(ctx, id, p);
              ShowGoalMark(ctx, p, p, num);
              break;
            }
          }
          break;
        default:
          break;
      }
    }
  } else if (G == GoalType::kDealtRank) {
    // No base card: a random base from Ace to Queen, continuing the shuffle's sequence.
    g.SetGoalBase(static_cast<std::int16_t>(static_cast<int>(ctx.Rnd.Next() * 12.0)));
  }

  for (int p = 0; p < goalPiles; ++p) {
    switch (G) {
      case GoalType::kAceSuitMarked:
        ShowGoalMark(ctx, p, p, kMarkSuits);
        break;
      case GoalType::kAce:
      case GoalType::kTwo:
      case GoalType::kKing:
        ShowGoalMark(ctx, p, p, G);  // the marker of the base rank
        break;
      case GoalType::kAcesThenKings:
        ShowGoalMark(ctx, p, p, p < H ? 0 : kKingNum);
        break;
      case GoalType::kDealtRank:
        ShowGoalMark(ctx, p, p, g.GoalBase());
        break;
      default:
        break;  // 15 and 17 marked the piles that took a card; others show none
    }
  }
}

void ShowMarks(EngineContext& ctx) {
  cGames& g = ctx.oGames;
  for (int p = 0; p < g.Piles(kRes); ++p) ShowResMark(ctx, p, p);
  // Example: GoalBase 5 gives EmptyNum 4, and GoalBase 0 gives kKingNum.
  if (g.GameType() == GameType::kRunLimitedBelowBase) {
    // An empty tableau pile takes the rank just below the foundation base (King below Ace).
    g.SetEmptyNum(static_cast<std::int16_t>(g.GoalBase() == 0 ? kKingNum : g.GoalBase() - 1));
  }
  const std::int16_t empty = g.EmptyNum();
  for (int p = 0; p < g.Piles(kHome); ++p) {
    if (empty >= 0 && empty <= 13) ShowHomeMark(ctx, p, p, empty);
    else ShowHomeMark(ctx, p, p);
  }
  if (g.Piles(kWaste) > 0) ShowWasteMark(ctx, 0, 0);
}

void FillStock(EngineContext& ctx) {
  cGames& g = ctx.oGames;
  // The last MoveCard argument is 0 for a face-up stock and 1 otherwise.
  const std::int32_t face = g.StockType() == StockType::kFaceUp ? 0 : 1;
  // The stock mark, kMarkBlank offset by StockNum, is shown even when there is no stock pile.
  if (g.StockNum() > StockNum::kNone) ShowStockMark(ctx, g.StockNum());
  if (g.Piles(kStock) <= 0) return;
  const bool twoSuits = g.StockType() == StockType::kTwoSuits;
  const int total = ctx.oArray.TotalCards();
  for (int id = 0; id < total; ++id) {
    const CardState& c = ctx.Cards[id];
    if (c.Cell == kGoal) continue;
    if (twoSuits && c.Suit != 0 && c.Suit != 1) continue;  // suits 2 and 3 stay off the table
    // Each card goes one above the current top, so the stock stacks in id order with the highest
    // id on top.
    ctx.oArray.MoveCard(id, kStock, 0, ctx.oArray.GetTop(kStock, 0) + 1, kModDeal, 0, 0, face);
  }
}

void DealWaste(EngineContext& ctx) {
  const int n = ctx.oGames.Cards(kWaste);
  for (int w = 0; w < n; ++w) {
    // Each waste pile w gets one card from the stock top at position 0. An empty stock ends this
    // step and records the fault.
    const int top = ctx.oArray.GetTopPicID(kStock, 0);
    if (top < 0) {
      DealConditionBroken(ctx, "waste cards from an empty stock");
      return;
    }
    ctx.oArray.MoveCard(top, kWaste, w, 0, kModDeal, 1, 0, 0);
  }
}

void DealRes(EngineContext& ctx) {
  const int R = ctx.oGames.Piles(kRes);
  const int n = ctx.oGames.Cards(kRes);
  if (n <= 0) return;
  // Without reserve piles, i % R would divide by zero, so the step stops here.
  if (R <= 0) {
    DealConditionBroken(ctx, "reserve cards without a reserve pile");
    return;
  }
  for (int i = 0; i < n; ++i) {
    const int top = ctx.oArray.GetTopPicID(kStock, 0);
    if (top < 0) {
      DealConditionBroken(ctx, "reserve cards from an empty stock");
      return;
    }
    // Round robin: with R = 3 and n = 7, cards 0-2 go to position 0 of piles 0-2, cards 3-5 to
    // position 1, and card 6 to pile 0 at position 2.
    ctx.oArray.MoveCard(top, kRes, i % R, i / R, kModDeal, 1, 0, 0);
  }
}

void ShowGoalMark(EngineContext& ctx, int index, int pile, std::int32_t marker) {
  ShowMark(ctx, kGoal, index, kGoal, pile, marker);
}

void ShowResMark(EngineContext& ctx, int index, int pile) {
  ShowMark(ctx, kRes, index, kRes, pile, kMarkBlank);
}

void ShowHomeMark(EngineContext& ctx, int index, int pile, std::int32_t marker) {
  ShowMark(ctx, kHome, index, kHome, pile, marker);
}

void ShowWasteMark(EngineContext& ctx, int index, int pile) {
  ShowMark(ctx, kWaste, index, kWaste, pile, kMarkBlank);
}

void ShowStockMark(EngineContext& ctx, std::int32_t offset) {
  ShowMark(ctx, kStock, 0, kStock, 0, kMarkBlank + offset);
}

}  // namespace engine::mCards
