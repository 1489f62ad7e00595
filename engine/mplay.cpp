#include "engine/mplay.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>

#include "core/cdata.h"
#include "core/numbers.h"
#include "engine/cardreads.h"
#include "engine/check.h"
#include "engine/context.h"
#include "engine/mcards.h"
#include "engine/mfunc_rules.h"
#include "engine/rulecodes.h"

namespace engine::mPlay {

namespace {

// How far a dragged card may travel off the surface; beyond it the coordinates are held, so no
// later arithmetic can overflow (the card goes back at the release anyway).
constexpr double kDragLimit = 1'000'000;

// Carried cards fan at fixed steps on the dragged card, whatever the pile's own step.
constexpr int kDragFanRight = 180;
constexpr int kDragFanDown = 250;

// Piles of a cell, kept inside the table model's arrays.
int PilesOf(const EngineContext& ctx, int cell) {
  return std::clamp<int>(ctx.oGames.Piles(cell), 0, cArray::kPileCount);
}

bool ValidCard(const EngineContext& ctx, int PicID) {
  return PicID >= 0 && PicID < ctx.oArray.TotalCards() && ctx.Cards[PicID].OnTable();
}

bool IsTop(const EngineContext& ctx, int cell, int pile, int pos) {
  return pile >= 0 && pile < cArray::kPileCount && pos >= 0 && ctx.oArray.GetTop(cell, pile) == pos;
}

// A loop that makes several moves notes its game first and stops once it is gone.
class SameGame {
 public:
  explicit SameGame(const EngineContext& ctx) : ctx_(ctx), game_(ctx.GameCounter) {}
  bool Holds() const { return ctx_.GameCounter == game_; }

 private:
  const EngineContext& ctx_;
  std::uint64_t game_;
};

// An undo group over the log of the game it started in; a log replaced meanwhile (a new game
// from the won dialog) is never touched.
class Group {
 public:
  explicit Group(EngineContext& ctx) : log_(ctx.oTrans) { log_->StartMulti(); }
  ~Group() { log_->EndMulti(); }
  Group(const Group&) = delete;
  Group& operator=(const Group&) = delete;

 private:
  std::shared_ptr<cTrans> log_;
};

bool AutoplayOn() { return core::oData->Autoplay() != 0; }

std::int16_t WrapOf(const EngineContext& ctx, int cell) {
  return mFunc::WrapFlag(ctx.oGames.AK(cell));
}

// The held card must still lie where it was picked, with its carried cards the rest of the pile.
bool HeldStillInPlace(const EngineContext& ctx, int PicID) {
  const CardState& c = ctx.Cards[PicID];
  return c.OnTable() && ctx.oArray.GetTop(c.Cell, c.Pile) == c.Pos + ctx.Drag.DragCount;
}

// --- the drop targets, in the order a pass offers them ---

// Whether tableau pile p takes the card picked from (cell, pile); its top is t.
bool HomeAccepts(const EngineContext& ctx, int PicID, int cell, int pile, int p, int t) {
  const cGames& g = ctx.oGames;
  if (cell == kHome && p == pile) return false;
  if (t < 0) {
    const std::int16_t want = g.EmptyNum();
    if (want != -1 && want != mFunc::CardNum(ctx, PicID)) return false;
    return g.EmptyFillType() != EmptyFill::kAnyFromStockOrWaste || cell == kStock || cell == kWaste;
  }
  if (g.NoH2HMove() && cell == kHome) return false;
  if (g.HomeMaxCards() != 0 && t + 1 >= g.HomeMaxCards()) return false;
  return mFunc::CardsFollow(ctx, ctx.oArray.GetPicID(kHome, p, t), PicID, g.Order(kHome),
                            WrapOf(ctx, kHome));
}

bool ResAccepts(const EngineContext& ctx, int cell, int pile, int p) {
  if (cell == kRes && p == pile) return false;
  return ctx.oArray.GetTop(kRes, p) < 0 && ctx.Drag.DragCount == 0 && ctx.oGames.ResNum() == 0;
}

// The position foundation pile p gives the card, or -1 when it refuses.
int GoalPosition(const EngineContext& ctx, int PicID, int p, bool capAt13) {
  const int t = ctx.oArray.GetTop(kGoal, p);
  if (t < 0) return mFunc::CardNum(ctx, PicID) == ctx.oGames.GoalBase() ? 0 : -1;
  if (capAt13 && t == kFullSuitTop) return -1;
  return mFunc::CardsFollow(ctx, ctx.oArray.GetPicID(kGoal, p, t), PicID,
                            ctx.oGames.Order(kGoal, p), WrapOf(ctx, kGoal))
             ? t + 1
             : -1;
}

// The drop targets in the order a pass offers them; kept until the table or the layout changes.
const TargetCache& CollectTargets(EngineContext& ctx) {
  const cGames& g = ctx.oGames;
  // Cards reach the foundations of GameType 2 by complete runs alone; a run never goes there.
  const bool withGoals = g.GameType() != GameType::kCompleteRuns && ctx.Drag.DragCount == 0;
  TargetCache& c = ctx.Play.Targets;
  const std::uint64_t slotGen = ctx.oArray.SlotGeneration();
  const std::uint64_t faceGen = ctx.Cards.FaceGeneration();
  const std::uint64_t layoutRev = g.LayoutRevision();
  if (c.count >= 0 && c.slotGen == slotGen && c.faceGen == faceGen && c.layoutRev == layoutRev &&
      c.gameType == g.GameType() && c.withGoals == withGoals)
    return c;
  int n = 0;
  auto add = [&](int cell, int pile, int top, int hitPos) {
    const cGames::Cord at = g.GetCord(cell, pile, hitPos);
    c.targets[static_cast<std::size_t>(n++)] = {cell, pile, top, at.X, at.Y};
  };
  for (int p = 0; p < PilesOf(ctx, kHome); ++p) {
    const int t = ctx.oArray.GetTop(kHome, p);
    add(kHome, p, t, t);
  }
  for (int p = 0; p < PilesOf(ctx, kRes); ++p) add(kRes, p, ctx.oArray.GetTop(kRes, p), 0);
  if (withGoals)
    for (int p = 0; p < PilesOf(ctx, kGoal); ++p) add(kGoal, p, ctx.oArray.GetTop(kGoal, p), 0);
  c.count = n;
  c.slotGen = slotGen;
  c.faceGen = faceGen;
  c.layoutRev = layoutRev;
  c.gameType = g.GameType();
  c.withGoals = withGoals;
  return c;
}

// Whether a target takes the card picked from (cell, pile), and at which position.
int AcceptedPosition(const EngineContext& ctx, int PicID, int cell, int pile, const Target& t) {
  switch (t.cell) {
    case kHome:
      return HomeAccepts(ctx, PicID, cell, pile, t.pile, t.top) ? t.top + 1 : -1;
    case kRes:
      return ResAccepts(ctx, cell, pile, t.pile) ? 0 : -1;
    case kGoal:
      return cell == kGoal && t.pile == pile ? -1 : GoalPosition(ctx, PicID, t.pile, true);
    default:
      return -1;
  }
}

// The centre pass, then the overlap pass; the first target hit that accepts takes the cards.
bool DropOnTargets(EngineContext& ctx, int PicID, int cell, int pile) {
  const TargetCache& kept = CollectTargets(ctx);
  const mFunc::HitBox card(mFunc::CardLeft(ctx, PicID), mFunc::CardTop(ctx, PicID));
  // One sweep finds the few targets the card overlaps; a centre hit always overlaps too. A
  // centre hit that refused in the first pass would refuse again, so the second pass skips it.
  std::array<std::uint8_t, std::tuple_size_v<decltype(kept.targets)>> hits;
  std::array<bool, std::tuple_size_v<decltype(kept.targets)>> centre;
  int n = 0;
  // Branch-free: a drop sweeps every target, and which ones it hits is unpredictable.
  for (int i = 0; i < kept.count; ++i) {
    const Target& t = kept.targets[static_cast<std::size_t>(i)];
    centre[static_cast<std::size_t>(n)] = card.CentreInside(t.X, t.Y);
    hits[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(i);
    n += card.Overlaps(t.X, t.Y) ? 1 : 0;
  }
  for (int pass = 0; pass <= 1; ++pass)
    for (int k = 0; k < n; ++k) {
      if (centre[static_cast<std::size_t>(k)] != (pass == 0)) continue;
      const Target t = kept.targets[hits[static_cast<std::size_t>(k)]];
      const int pos = AcceptedPosition(ctx, PicID, cell, pile, t);
      if (pos < 0) continue;
      ctx.oArray.MoveCard(PicID, t.cell, t.pile, pos, kModPlain, 1,
                          t.cell == kHome ? ctx.Drag.DragCount : 0, 0, false);
      return true;
    }
  return false;
}

// --- the after-move stages ---

// The rank the top card of a complete run must have: the run reads, from the top down, as a
// foundation build, so it starts with the foundations' base end.
int RunTopRank(std::int32_t goalOrder) {
  return mFunc::RuleOf(goalOrder).dir == mFunc::kDown ? kKingNum : 0;
}

bool IsCompleteRun(const EngineContext& ctx, int p) {
  const int t = ctx.oArray.GetTop(kHome, p);
  if (t < kFullSuitTop) return false;
  const std::int32_t order = ctx.oGames.Order(kGoal, 0);
  if (mFunc::CardNum(ctx, ctx.oArray.GetPicID(kHome, p, t)) != RunTopRank(order)) return false;
  for (int j = t; j > t - kFullSuitTop; --j) {
    const int above = ctx.oArray.GetPicID(kHome, p, j);
    const int below = ctx.oArray.GetPicID(kHome, p, j - 1);
    if (!mFunc::CardsFollow(ctx, above, below, order, 0)) return false;
  }
  return true;
}

// The 13 cards as one undo group, without nested passes; one pass after the group.
void TakeRunHome(EngineContext& ctx, int p) {
  const SameGame game(ctx);
  int d = mFunc::CardSuitpile(ctx, ctx.oArray.GetTopPicID(kHome, p));
  if (ctx.oGames.GoalDiv() != 0) d %= ctx.oGames.GoalDiv();
  d = std::clamp(d, 0, cArray::kPileCount - 1);
  {
    Group group(ctx);
    for (int k = 0; k < kSuitCards && game.Holds(); ++k) {
      const int id = ctx.oArray.GetTopPicID(kHome, p);
      if (id < 0) break;
      ctx.oArray.MoveCard(id, kGoal, d, ctx.oArray.GetTop(kGoal, d) + 1, kModPlain, 1, 0, 0, true);
    }
  }
  if (game.Holds()) AfterMove(ctx);
}

void FillFrom(EngineContext& ctx, int cell, int p, std::int32_t mode) {
  ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(cell, 0), kHome, p, 0, mode, 1, 0, 0, false);
}

void SetStopSignWhenLast(EngineContext& ctx) {
  if (ctx.Flow.RedealCount != ctx.oGames.Redeals()) return;
  ctx.oGames.SetStockNum(StockNum::kStopped);
  UpdateStockMark(ctx);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The input entry.

PressResult CardMouseDown(EngineContext& ctx, int PicID, double X, double Y) {
  if (!ctx.GameRunning() || ctx.Flow.DealInProgress || !ValidCard(ctx, PicID))
    return PressResult::Ignored;
  // A second button while a pick is held would move the origin under the held cards.
  if (ctx.Drag.Dragging) return PressResult::Ignored;
  DragState& d = ctx.Drag;
  d.DragCount = 0;
  d.DragGrabX =
      static_cast<std::int32_t>(core::RoundHalfEven(std::clamp(X, -kDragLimit, kDragLimit)));
  d.DragGrabY =
      static_cast<std::int32_t>(core::RoundHalfEven(std::clamp(Y, -kDragLimit, kDragLimit)));
  d.DragOriginLeft = mFunc::CardLeft(ctx, PicID);
  d.DragOriginTop = mFunc::CardTop(ctx, PicID);
  const int cell = mFunc::CardCell(ctx, PicID);
  const std::int32_t transBefore = ctx.oTrans->TransCount();
  // A new log comes only with a new game, so the counter guards the address compare.
  const cTrans* logBefore = ctx.oTrans.get();
  const std::uint64_t gameBefore = ctx.GameCounter;
  PickCard(ctx, PicID, cell, mFunc::CardPile(ctx, PicID), mFunc::CardPos(ctx, PicID));
  ctx.PlaySound(QStringLiteral("CardDown"));
  if (ctx.Drag.Dragging) {
    ctx.Play.HeldPicID = PicID;
    return PressResult::Picked;
  }
  const bool changed = ctx.GameCounter != gameBefore || ctx.oTrans.get() != logBefore ||
                       ctx.oTrans->TransCount() != transBefore;
  return cell == kStock && changed ? PressResult::StockAction : PressResult::Refused;
}

void CardMouseMove(EngineContext& ctx, int PicID, double X, double Y) {
  if (!ctx.GameRunning() || !ctx.Drag.Dragging || PicID != ctx.Play.HeldPicID) return;
  DragCard(ctx, PicID, mFunc::CardPile(ctx, PicID), mFunc::CardPos(ctx, PicID), X, Y);
}

bool CardMouseUp(EngineContext& ctx, int PicID) {
  if (!ctx.GameRunning() || !ctx.Drag.Dragging || PicID != ctx.Play.HeldPicID) return false;
  ctx.Drag.Dragging = false;
  ctx.Play.HeldPicID = -1;
  const SameGame game(ctx);
  const bool moved = DropCard(ctx, PicID, mFunc::CardCell(ctx, PicID), mFunc::CardPile(ctx, PicID),
                              mFunc::CardPos(ctx, PicID));
  ctx.PlaySound(QStringLiteral("CardUp"));
  if (game.Holds() && ctx.Play.AfterMovePending) {
    ctx.Play.AfterMovePending = false;
    if (ctx.GameRunning()) AfterMove(ctx);
  }
  return moved;
}

void UpdateStockMark(EngineContext& ctx) {
  const cGames& g = ctx.oGames;
  std::int32_t marker = mCards::kMarkStop;
  switch (g.StockNum()) {
    case StockNum::kStopped:
      break;
    case StockNum::kRedeals: {
      const bool nothingLeft = ctx.oArray.GetTop(kStock, 0) < 0 && ctx.oArray.GetTop(kWaste, 0) < 0;
      if (!nothingLeft || g.GameType() == GameType::kArrowsStay) marker = mCards::kMarkRedeal;
      break;
    }
    default:
      return;
  }
  ctx.Holders.SetMarker(kStock, 0, marker);
  ctx.Holders.Pic(kStock, 0, core::oData->RightPic(marker));
}

bool StockClick(EngineContext& ctx) {
  if (!ctx.GameRunning() || ctx.Flow.DealInProgress || ctx.Drag.Dragging) return false;
  // The place-holder lies under the stock: it is reached only when the stock is empty.
  if (ctx.oArray.GetTop(kStock, 0) >= 0) return false;
  const cGames& g = ctx.oGames;
  if (g.StockNum() != StockNum::kRedeals) return false;
  if (g.Redeals() != RedealType::kUnlimited && ctx.Flow.RedealCount >= g.Redeals()) return false;
  Redeal(ctx);
  return true;
}

void AutoplaySwitchedOn(EngineContext& ctx) {
  if (ctx.Drag.Dragging) {
    ctx.Play.AfterMovePending = true;
  } else if (ctx.GameRunning()) {
    AfterMove(ctx);
  }
}

void EnableAfterMovePass(EngineContext& ctx) {
  // The pass plays the player's options (Autoplay): only a context played against the data
  // object takes it, and that is checked here once rather than at every move.
  ENGINE_CHECK(core::oData != nullptr, "the after-move pass without the data object");
  ctx.Play.AfterMovePass = true;
}

std::int16_t RedealCount(const EngineContext& ctx) { return ctx.Flow.RedealCount; }
void SetRedealCount(EngineContext& ctx, std::int16_t v) { ctx.Flow.RedealCount = v; }

void EndDrag(EngineContext& ctx) {
  ctx.Drag = DragState{};
  ctx.Play.HeldPicID = -1;
  ctx.Play.ResPulled = false;
  ctx.Play.ResCovered.clear();
  ctx.Play.AfterMovePending = false;
}

// ---------------------------------------------------------------------------------------------
// Pick-up, drag and drop.

void PickCard(EngineContext& ctx, int PicID, int Cell, int Pile, int Pos) {
  const cGames& g = ctx.oGames;
  DragState& d = ctx.Drag;
  ctx.Play.ResPulled = false;
  switch (Cell) {
    case kHome: {
      const int t = ctx.oArray.GetTop(kHome, Pile);
      if (Pos == t) {
        d.Dragging = true;
        return;
      }
      if (Pos > t || Pos < 0) return;
      d.DragCount = t - Pos;
      if (mFunc::CardFaceMode(ctx, PicID) != 0 || !g.MultiMove()) return;
      // A run never carries a face-down card.
      for (int i = Pos + 1; i <= t; ++i)
        if (ctx.Cards[ctx.oArray.GetPicID(kHome, Pile, i)].FaceDown()) return;
      if (!mFunc::IsRunInOrder(ctx, PicID, d.DragCount)) return;
      if ((g.GameType() == GameType::kRunLimited ||
           g.GameType() == GameType::kRunLimitedBelowBase) &&
          d.DragCount > mFunc::MaxExtraCards(ctx))
        return;
      d.Dragging = true;
      for (int i = Pos; i <= t; ++i) ctx.Cards.Raise(ctx.oArray.GetPicID(kHome, Pile, i));
      return;
    }
    case kStock: {
      if (g.StockType() == StockType::kFaceUp) {
        if (IsTop(ctx, kStock, 0, Pos) && Pile == 0) d.Dragging = true;
        return;
      }
      if (ctx.oArray.GetTop(kStock, 0) < 0) return;
      switch (g.StockMove()) {
        case StockMove::kDealRow:
          DealRow(ctx);
          return;
        case StockMove::kRowsThenOne:
          if (g.CarreNapCount() < StockMove::kRowsBeforeOne) {
            const SameGame game(ctx);
            DealRow(ctx);
            if (game.Holds())
              ctx.oGames.SetCarreNapCount(static_cast<std::int16_t>(g.CarreNapCount() + 1));
            return;
          }
          ctx.oArray.AddtoWaste(ctx.oArray.GetTopPicID(kStock, 0));
          return;
        case StockMove::kThree:
          ctx.oArray.Stock3Waste();
          return;
        default:
          ctx.oArray.AddtoWaste(ctx.oArray.GetTopPicID(kStock, 0));
          return;
      }
    }
    case kWaste:
      if (Pile == 0 && IsTop(ctx, kWaste, 0, Pos)) d.Dragging = true;
      return;
    case kGoal:
      if (IsTop(ctx, kGoal, Pile, Pos)) d.Dragging = true;
      return;
    case kRes:
      if (IsTop(ctx, kRes, Pile, Pos)) {
        d.Dragging = true;
      } else if (g.GameType() == GameType::kReservePull && Pile == 0 && Pos >= 0 &&
                 Pos < ctx.oArray.GetTop(kRes, 0)) {
        d.Dragging = true;
        PullFromRes(ctx, Pos);
      }
      return;
    default:
      return;
  }
}

void DragCard(EngineContext& ctx, int PicID, int Pile, int Pos, double X, double Y) {
  const DragState& d = ctx.Drag;
  const double left = static_cast<double>(core::RoundHalfEven(
      std::clamp(mFunc::CardLeft(ctx, PicID) + X - d.DragGrabX, -kDragLimit, kDragLimit)));
  const double top = static_cast<double>(core::RoundHalfEven(
      std::clamp(mFunc::CardTop(ctx, PicID) + Y - d.DragGrabY, -kDragLimit, kDragLimit)));
  ctx.Cards.Move(PicID, left, top);
  ctx.Cards.Raise(PicID);
  const std::int32_t order = ctx.oGames.HomePileOrder();
  const bool fanRight = order == 2 || order == 3;
  for (int i = 1; i <= d.DragCount; ++i) {
    const int id = ctx.oArray.GetPicID(kHome, Pile, Pos + i);
    if (id < 0) break;
    ctx.Cards.Move(id, fanRight ? left + kDragFanRight * i : left,
                   fanRight ? top : top + kDragFanDown * i);
    ctx.Cards.Raise(id);
  }
  ctx.view().RepaintSurface();
}

bool DropCard(EngineContext& ctx, int PicID, int Cell, int Pile, int Pos) {
  if (HeldStillInPlace(ctx, PicID) && DropOnTargets(ctx, PicID, Cell, Pile)) {
    ctx.Play.ResPulled = false;
    ctx.Play.ResCovered.clear();
    return true;
  }
  ReturnCard(ctx, PicID, Pile, Pos);
  return false;
}

void ReturnCard(EngineContext& ctx, int PicID, int Pile, int Pos) {
  const DragState& d = ctx.Drag;
  ctx.Cards.Move(PicID, d.DragOriginLeft, d.DragOriginTop);
  if (mFunc::CardCell(ctx, PicID) == kHome) {
    for (int i = 1; i <= d.DragCount; ++i) {
      const int id = ctx.oArray.GetPicID(kHome, Pile, Pos + i);
      if (id < 0) break;
      const cGames::Cord at = ctx.oGames.GetCord(kHome, Pile, Pos + i);
      ctx.Cards.Move(id, at.X, at.Y);
    }
  }
  if (ctx.oGames.GameType() == GameType::kReservePull && ctx.Play.ResPulled)
    PutBackRes(ctx, Pos, PicID);
  ctx.view().RepaintSurface();
}

// The pulled card becomes the top of reserve pile 0 at once, the cards above it closing up, so
// the model stays a plain pile: the drop is an ordinary move from the top, and undo and redo
// work on it like on any other. Any card of that pile can be pulled again, so its order below
// the top does not limit play.
void PullFromRes(EngineContext& ctx, int Pos) {
  PlayState& s = ctx.Play;
  const int top = ctx.oArray.GetTop(kRes, 0);
  if (Pos < 0 || Pos >= top) return;
  const int pulled = ctx.oArray.GetPicID(kRes, 0, Pos);
  s.ResPulled = true;
  s.ResPulledPos = static_cast<std::int16_t>(Pos);
  s.ResCovered.clear();
  for (int i = Pos + 1; i <= top; ++i)
    s.ResCovered.push_back(static_cast<std::int16_t>(ctx.oArray.GetPicID(kRes, 0, i)));
  for (int i = Pos + 1; i <= top; ++i)
    ctx.oArray.MoveCard(ctx.oArray.GetPicID(kRes, 0, i), kRes, 0, i - 1, kModReorder, 0, 0, 0,
                        false);
  ctx.oArray.MoveCard(pulled, kRes, 0, top, kModReorder, 0, 0, 0, false);
  // The card stays under the mouse; its drag starts from where it was pressed.
  ctx.Cards.Move(pulled, ctx.Drag.DragOriginLeft, ctx.Drag.DragOriginTop);
  ctx.Cards.Raise(pulled);
}

void PutBackRes(EngineContext& ctx, int /*Pos*/, int PicID) {
  PlayState& s = ctx.Play;
  if (!s.ResPulled) return;
  const int from = s.ResPulledPos;
  ctx.oArray.MoveCard(PicID, kRes, 0, from, kModReorder, 0, 0, 0, false);
  for (std::size_t k = 0; k < s.ResCovered.size(); ++k)
    ctx.oArray.MoveCard(s.ResCovered[k], kRes, 0, from + 1 + static_cast<int>(k), kModReorder, 0, 0,
                        0, false);
  s.ResPulled = false;
  s.ResCovered.clear();
}

// ---------------------------------------------------------------------------------------------
// The after-move pass. No loop of its own: each move it makes runs the pass again inside it.

void AfterMove(EngineContext& ctx) {
  const cGames& g = ctx.oGames;
  const SameGame game(ctx);
  const int homePiles = PilesOf(ctx, kHome);

  if (g.GameType() == GameType::kCompleteRuns) {
    for (int p = 0; p < homePiles && game.Holds(); ++p)
      if (IsCompleteRun(ctx, p)) TakeRunHome(ctx, p);
  }

  if (!g.DisAutoPlay() && AutoplayOn()) {
    for (int p = 0; p < homePiles && game.Holds(); ++p)
      if (ctx.oArray.GetTop(kHome, p) >= 0) AutoPlayCard(ctx, ctx.oArray.GetTopPicID(kHome, p));
    for (int p = 0; p < PilesOf(ctx, kRes) && game.Holds(); ++p)
      if (ctx.oArray.GetTop(kRes, p) >= 0) AutoPlayCard(ctx, ctx.oArray.GetTopPicID(kRes, p));
    if (game.Holds() && ctx.oArray.GetTop(kWaste, 0) >= 0)
      AutoPlayCard(ctx, ctx.oArray.GetTopPicID(kWaste, 0));
    if (game.Holds() && g.StockType() == StockType::kFaceUp && ctx.oArray.GetTop(kStock, 0) >= 0)
      AutoPlayCard(ctx, ctx.oArray.GetTopPicID(kStock, 0));
  }

  switch (g.AutoFill()) {
    case AutoFill::kWasteOrStock:
      for (int p = 0; p < homePiles && game.Holds(); ++p) {
        if (ctx.oArray.GetTop(kHome, p) >= 0) continue;
        if (ctx.oArray.GetTop(kWaste, 0) >= 0) {
          FillFrom(ctx, kWaste, p, kModPlain);
        } else if (ctx.oArray.GetTop(kStock, 0) >= 0) {
          FillFrom(ctx, kStock, p, kModFromStock);
        }
      }
      break;
    case AutoFill::kReserve:
      for (int p = 0; p < homePiles && game.Holds(); ++p)
        if (ctx.oArray.GetTop(kHome, p) < 0 && ctx.oArray.GetTop(kRes, 0) >= 0)
          FillFrom(ctx, kRes, p, kModPlain);
      break;
    default:
      break;
  }
}

bool AutoPlayCard(EngineContext& ctx, int PicID) {
  const bool capAt13 = ctx.oGames.GameType() != GameType::kCompleteRuns;
  for (int p = 0; p < PilesOf(ctx, kGoal); ++p) {
    const int pos = GoalPosition(ctx, PicID, p, capAt13);
    if (pos < 0) continue;
    const SameGame game(ctx);
    ctx.oArray.MoveCard(PicID, kGoal, p, pos, kModPlain, 1, 0, 0, false);
    if (game.Holds()) ctx.PlaySound(QStringLiteral("AutoPlay"));
    return true;
  }
  return false;
}

void DealRow(EngineContext& ctx) {
  const SameGame game(ctx);
  {
    Group group(ctx);
    for (int p = 0; p < PilesOf(ctx, kHome) && game.Holds(); ++p) {
      if (ctx.oArray.GetTop(kStock, 0) < 0) break;
      ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(kStock, 0), kHome, p,
                          ctx.oArray.GetTop(kHome, p) + 1, kModFromStock, 5, 0, 0, true);
    }
  }
  if (game.Holds()) AfterMove(ctx);
}

// ---------------------------------------------------------------------------------------------
// Redeals.

void Redeal(EngineContext& ctx) {
  switch (ctx.oGames.RedealType()) {
    case RedealType::kWasteToStock:
      RedealWaste(ctx);
      break;
    case RedealType::kGatherTableau:
      RedealHome(ctx);
      break;
    default:
      break;
  }
}

void RedealWaste(EngineContext& ctx) {
  ++ctx.Flow.RedealCount;
  const SameGame game(ctx);
  {
    Group group(ctx);
    const int n = ctx.oArray.GetTop(kWaste, 0) + 1;
    for (int i = 0; i < n && game.Holds() && ctx.oArray.GetTop(kWaste, 0) >= 0; ++i)
      ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(kWaste, 0), kStock, 0,
                          ctx.oArray.GetTop(kStock, 0) + 1, kModToStock, 2, 0, 1, false);
  }
  if (game.Holds()) SetStopSignWhenLast(ctx);
}

void RedealHome(EngineContext& ctx) {
  ++ctx.Flow.RedealCount;
  const SameGame game(ctx);
  const int piles = PilesOf(ctx, kHome);
  {
    Group group(ctx);
    for (int p = 0; p < piles && game.Holds(); ++p)
      while (game.Holds() && ctx.oArray.GetTop(kHome, p) >= 0)
        ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(kHome, p), kStock, 0,
                            ctx.oArray.GetTop(kStock, 0) + 1, kModToStock, 1, 0, 1, true);
    for (int r = 0; piles > 0 && game.Holds() && ctx.oArray.GetTop(kStock, 0) >= 0; ++r)
      for (int p = 0; p < piles && game.Holds() && ctx.oArray.GetTop(kStock, 0) >= 0; ++p)
        ctx.oArray.MoveCard(ctx.oArray.GetTopPicID(kStock, 0), kHome, p, r, kModFromStock, 1, 0, 0,
                            true);
  }
  if (!game.Holds()) return;
  SetStopSignWhenLast(ctx);
  AfterMove(ctx);
}

}  // namespace engine::mPlay
