/*
 * Holds one game definition and turns it into card positions. The setters Home, Stock, Waste,
 * Goal, Res and Ext each fill part of def_ and bump revision_; NewGameStart resets the reserve,
 * the waste and the extra counts. Definition and SetDefinition copy the whole definition, with
 * GameType and AutoFill held in their own fields. PileOffset places a slot relative to the layout
 * by its cell's PileOrder, asking the registered face-down counter about tableau piles, and
 * GetCord centres the result in whole twips. PrintTo writes a definition as readable text.
 */
#include "engine/cgames.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "core/numbers.h"
#include "engine/rulecodes.h"

namespace engine {

namespace {

// Face-down cards of a tableau pile lie this far apart.
constexpr std::int64_t kClosedStep = 60;
// Foundation cards above the first lie this much lower in GameType 4.
constexpr std::int64_t kGoalDrop = 250;
// The cross of PileOrder 4: a card plus 500 twips of gap each way.
constexpr std::int64_t kCrossX = cGames::kCardWidth + 500;
constexpr std::int64_t kCrossY = cGames::kCardHeight + 500;

// The layout is centred on the surface as if it were 11900 twips wide, 1790 in from each side.
constexpr double kLayoutWidth = 11900;
constexpr double kLayoutMargin = (cGames::kSurfaceWidth - 11900) / 2;

// Readers answer 0 or an empty layout for a cell outside 0 to 4.
bool ValidCell(int cell) { return cell >= 0 && cell < kCells; }

// A coordinate beyond int saturates at its end instead of wrapping.
int ToInt(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// Div 0 is no definition's value; it reads as one endless row rather than a division by zero.
std::int64_t Mod(std::int64_t p, std::int64_t div) { return div == 0 ? p : p % div; }
// Example: pile 9 with Div 4 lies in column 1 of row 2; with Div 0 it lies in column 9 of row 0.
std::int64_t Quot(std::int64_t p, std::int64_t div) { return div == 0 ? 0 : p / div; }

// The placement of a cell's piles, which Home, Goal and Res take in the same order.
void Place(CellLayout& c, std::int16_t StartX, std::int16_t StartY, std::int16_t PileWidth,
           std::int16_t PosWidth, std::int16_t Div, std::int16_t DivWidth, std::int32_t PileOrder) {
  c.StartX = StartX;
  c.StartY = StartY;
  c.PileWidth = PileWidth;
  c.PosWidth = PosWidth;
  c.Div = Div;
  c.DivWidth = DivWidth;
  c.PileOrder = PileOrder;
}

}  // namespace

void cGames::Home(std::int16_t Piles, std::int32_t Order, std::int16_t Cards, std::int16_t AK,
                  std::int32_t EmptyFillType, std::int16_t MultiMove, std::int16_t StartX,
                  std::int16_t StartY, std::int16_t PileWidth, std::int16_t PosWidth,
                  std::int16_t Div, std::int16_t DivWidth, std::int32_t PileOrder,
                  std::int32_t cHomeType, std::int32_t cMultiOrder, std::int32_t SuitType,
                  std::int16_t cCardsOpen) {
  // Every setter bumps revision_, so a reader can tell the definition changed.
  ++revision_;
  CellLayout& c = def_.Cells[kHome];
  c.Piles = Piles;
  c.Order = Order;
  c.Cards = Cards;
  c.AK = AK;
  def_.EmptyFillType = EmptyFillType;
  def_.MultiMove = MultiMove;
  Place(c, StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder);
  def_.HomeType = cHomeType;
  def_.MultiOrder = cMultiOrder;
  def_.SuitType = SuitType;
  def_.CardsOpen = cCardsOpen;
  // The rank an empty tableau pile takes: -1 any, 12 King, 0 Ace, -10 none.
  switch (EmptyFillType) {
    case EmptyFill::kAny:
    case EmptyFill::kAnyFromStockOrWaste:
      def_.EmptyNum = -1;
      break;
    case EmptyFill::kKing:
      def_.EmptyNum = 12;
      break;
    case EmptyFill::kNone:
      def_.EmptyNum = -10;
      break;
    case EmptyFill::kAce:
      def_.EmptyNum = 0;
      break;
    // Any other fill type keeps the EmptyNum set before.
    default:
      break;
  }
}

void cGames::Stock(std::int16_t Piles, std::int32_t StockMove, std::int16_t StartX,
                   std::int16_t StartY, std::int16_t PosWidth, std::int16_t StockNum,
                   std::int32_t StockType) {
  ++revision_;
  CellLayout& c = def_.Cells[kStock];
  c.Piles = Piles;
  // Stock sets no PileWidth, Div, DivWidth or PileOrder; those keep their earlier values.
  def_.StockMove = StockMove;
  c.StartX = StartX;
  c.StartY = StartY;
  c.PosWidth = PosWidth;
  def_.StockNum = StockNum;
  def_.StockType = StockType;
}

void cGames::Waste(std::int16_t Piles, std::int16_t StartX, std::int16_t StartY,
                   std::int16_t PileWidth, std::int16_t Cards, std::int16_t PosWidth) {
  ++revision_;
  CellLayout& c = def_.Cells[kWaste];
  c.Piles = Piles;
  c.StartX = StartX;
  c.StartY = StartY;
  c.PileWidth = PileWidth;
  c.Cards = Cards;
  c.PosWidth = PosWidth;
}

void cGames::Goal(std::int16_t Piles, std::int32_t Order, std::int16_t Cards, std::int32_t GoalType,
                  std::int16_t AK, std::int16_t StartX, std::int16_t StartY, std::int16_t PileWidth,
                  std::int16_t PosWidth, std::int16_t Div, std::int16_t DivWidth,
                  std::int32_t PileOrder, bool GoalUpDown) {
  ++revision_;
  CellLayout& c = def_.Cells[kGoal];
  c.Piles = Piles;
  c.Order = Order;
  c.Cards = Cards;
  def_.GoalType = GoalType;
  c.AK = AK;
  Place(c, StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder);
  def_.GoalUpDown = GoalUpDown;
}

void cGames::Res(std::int16_t Piles, std::int16_t Cards, std::int16_t StartX, std::int16_t StartY,
                 std::int16_t PileWidth, std::int16_t PosWidth, std::int16_t Div,
                 std::int16_t DivWidth, std::int32_t PileOrder, std::int32_t cResNum) {
  ++revision_;
  CellLayout& c = def_.Cells[kRes];
  c.Piles = Piles;
  c.Cards = Cards;
  Place(c, StartX, StartY, PileWidth, PosWidth, Div, DivWidth, PileOrder);
  def_.ResNum = cResNum;
}

void cGames::Ext(std::int16_t BaseX, std::int16_t BaseY, std::int16_t Cards, std::int16_t cRedeals,
                 const QString& Tag, bool cDisAutoPlay, std::int16_t GoalDiv, std::int32_t GameType,
                 std::int32_t cAutoFill, std::int32_t cRedealType, bool cMoveKings) {
  ++revision_;
  def_.BaseX = BaseX;
  def_.BaseY = BaseY;
  def_.TotalCards = Cards;
  def_.Redeals = cRedeals;
  def_.Tag = Tag;
  def_.DisAutoPlay = cDisAutoPlay;
  def_.GoalDiv = GoalDiv;
  // GameType and AutoFill live outside def_; Definition copies them back in.
  mGameType = GameType;
  mAutoFill = cAutoFill;
  def_.RedealType = cRedealType;
  def_.MoveKings = cMoveKings;
}

std::int16_t cGames::Piles(int Cell) const { return ValidCell(Cell) ? def_.Cells[Cell].Piles : 0; }

std::int32_t cGames::Order(int Cell, int Pile) const {
  if (!ValidCell(Cell)) return 0;
  // The second half of the foundations builds down in suit; an odd count splits at the half.
  if (Cell == kGoal && def_.GoalUpDown && Pile >= def_.Cells[kGoal].Piles / 2.0) return 1;
  return def_.Cells[Cell].Order;
}

std::int32_t cGames::MultiOrder() const {
  // 0 means multi-card moves follow the tableau's own Order.
  return def_.MultiOrder != 0 ? def_.MultiOrder : def_.Cells[kHome].Order;
}

std::int16_t cGames::Cards(int Cell) const { return ValidCell(Cell) ? def_.Cells[Cell].Cards : 0; }

std::int16_t cGames::AK(int Cell) const { return ValidCell(Cell) ? def_.Cells[Cell].AK : 0; }

void cGames::NewGameStart() {
  ++revision_;
  // The reserve gets Div 20 and ResNum 1 with all else 0; the waste gets PosWidth 30 with all else
  // 0.
  Res(0, 0, 0, 0, 0, 0, 20, 0, 0, 1);
  Waste(0, 0, 0, 0, 0, 30);
  goalBase_ = 0;
  def_.CarreNapCount = 0;
  def_.HomeMaxCards = 0;
  def_.NoH2HMove = false;
}

GameDefinition cGames::Definition() const {
  GameDefinition d = def_;
  d.GameType = mGameType;
  d.AutoFill = mAutoFill;
  return d;
}

void cGames::SetDefinition(const GameDefinition& d) {
  ++revision_;
  def_ = d;
  mGameType = d.GameType;
  mAutoFill = d.AutoFill;
}

const CellLayout& cGames::Layout(int Cell) const {
  // Static, so an invalid cell gets a reference that outlives the call.
  static const CellLayout kNone{};
  return ValidCell(Cell) ? def_.Cells[Cell] : kNone;
}

cGames::Offset cGames::PileOffset(int Cell, int Pile, int Pos) const {
  Offset o;
  if (!ValidCell(Cell)) return o;
  const CellLayout& l = def_.Cells[Cell];
  const std::int64_t p = Pile;
  const std::int64_t k = Pos;

  if (Cell == kStock || Cell == kWaste) {
    // Stock and waste grow toward the upper left, one step at positions 3, 13, 31, 57, 91 ...
    const std::int64_t s = k > 0 ? core::RoundHalfEven(std::sqrt(static_cast<double>(k))) / 2 : 0;
    o.dx = l.StartX - s * l.PosWidth;
    o.dy = l.StartY - s * l.PosWidth;
    return o;
  }

  // Only orders 0 and 2 close up face-down cards; without a counter every card takes the full
  // PosWidth.
  const std::int64_t c =
      (Cell == kHome && counts_ != nullptr && (l.PileOrder == 0 || l.PileOrder == 2))
          ? counts_->ClosedCards(Pile)
          : 0;
  switch (l.PileOrder) {
    case 0:
      o.dx = Mod(p, l.Div) * l.PileWidth + l.StartX;
      // Example: 2 face-down cards, PosWidth 300, position 5 lies 3 x 300 + 2 x 60 = 1020 below
      // StartY, plus the row offset.
      o.dy = c > 0 ? (k - c) * l.PosWidth + c * kClosedStep + l.StartY + Quot(p, l.Div) * l.DivWidth
                   : k * l.PosWidth + l.StartY + Quot(p, l.Div) * l.DivWidth;
      break;
    case 1:
      // Cards fan downward; each row of piles lies DivWidth to the right of the one before.
      o.dx = Mod(p, l.Div) * l.PileWidth + l.StartX + Quot(p, l.Div) * l.DivWidth;
      o.dy = k * l.PosWidth + l.StartY;
      break;
    case 2:
      // The same closing-up as order 0, laid out to the right instead of downward.
      o.dx = c > 0 ? Mod(p, l.Div) * l.PileWidth + l.StartX + c * kClosedStep + (k - c) * l.PosWidth
                   : Mod(p, l.Div) * l.PileWidth + l.StartX + k * l.PosWidth;
      o.dy = Quot(p, l.Div) * l.DivWidth + l.StartY;
      break;
    case 3:
      // Cards run to the right; piles stack downward in columns of Div, each column DivWidth
      // further right.
      o.dx = k * l.PosWidth + l.StartX + Quot(p, l.Div) * l.DivWidth;
      o.dy = Mod(p, l.Div) * l.PileWidth + l.StartY;
      break;
    case 4: {
      // A cross of five piles; every card of a pile lies on the others.
      static constexpr std::int64_t kCross[5][2] = {{kCrossX, 0},
                                                    {0, kCrossY},
                                                    {kCrossX, kCrossY},
                                                    {2 * kCrossX, kCrossY},
                                                    {kCrossX, 2 * kCrossY}};
      // Piles past 4 keep a zero offset.
      if (p >= 0 && p < 5) {
        o.dx = l.StartX + kCross[p][0];
        o.dy = l.StartY + kCross[p][1];
      }
      break;
    }
    default:
      break;
  }
  if (Cell == kGoal && Pos > 0 && mGameType == GameType::kFoundationDrop) o.dy += kGoalDrop;
  return o;
}

cGames::Cord cGames::GetCord(int Cell, int Pile, int Pos) const {
  const Offset o = PileOffset(Cell, Pile, Pos);
  // Only x is centred: a BaseX of 11900 starts the layout at the margin, and a narrower one shifts
  // it right by half the difference.
  const double x = (kLayoutWidth - def_.BaseX) / 2 + kLayoutMargin + static_cast<double>(o.dx);
  // Only x can be fractional, so only x is rounded, halves to even; y is BaseY plus the offset.
  return {ToInt(core::RoundHalfEven(x)), ToInt(def_.BaseY + o.dy)};
}

int cGames::GetCordX(int Cell, int Pile, int Pos) const { return GetCord(Cell, Pile, Pos).X; }

int cGames::GetCordY(int Cell, int Pile, int Pos) const { return GetCord(Cell, Pile, Pos).Y; }

void PrintTo(const CellLayout& c, std::ostream* os) {
  *os << "{Piles " << c.Piles << ", Cards " << c.Cards << ", Order " << c.Order << ", AK " << c.AK
      << ", StartX " << c.StartX << ", StartY " << c.StartY << ", PileWidth " << c.PileWidth
      << ", PosWidth " << c.PosWidth << ", Div " << c.Div << ", DivWidth " << c.DivWidth
      << ", PileOrder " << c.PileOrder << "}";
}

void PrintTo(const GameDefinition& d, std::ostream* os) {
  // Names of cells 0 to 4, printed before each cell's layout.
  static const char* const kCellNames[kCells] = {"Home", "Stock", "Waste", "Goal", "Res"};
  *os << "{GameType " << d.GameType << ", AutoFill " << d.AutoFill << ", GoalType " << d.GoalType
      << ", EmptyNum " << d.EmptyNum << ", ResNum " << d.ResNum << ", MultiMove " << d.MultiMove
      << ", Redeals " << d.Redeals << ", StockType " << d.StockType << ", StockMove " << d.StockMove
      << ", HomeType " << d.HomeType << ", MultiOrder " << d.MultiOrder << ", SuitType "
      << d.SuitType;
  for (int i = 0; i < kCells; ++i) {
    *os << ", " << kCellNames[i] << " ";
    PrintTo(d.Cells[i], os);
  }
  *os << ", Tag \"" << d.Tag.toStdString() << "\", CardsOpen " << d.CardsOpen << ", TotalCards "
      << d.TotalCards << ", BaseX " << d.BaseX << ", BaseY " << d.BaseY << ", DisAutoPlay "
      << d.DisAutoPlay << ", StockNum " << d.StockNum << ", GoalDiv " << d.GoalDiv
      << ", GoalUpDown " << d.GoalUpDown << ", CarreNapCount " << d.CarreNapCount
      << ", EmptyFillType " << d.EmptyFillType << ", RedealType " << d.RedealType << ", MoveKings "
      << d.MoveKings << ", HomeMaxCards " << d.HomeMaxCards << ", NoH2HMove " << d.NoH2HMove << "}";
}

}  // namespace engine
