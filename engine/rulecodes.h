#pragma once
// The rule codes a game definition carries, each named once with what it makes the engine do.
// The build-order codes have their own table in mfunc_rules.h; the words a rules page or a
// window shows for every code are in describe.h. A code the catalogue uses that is not named
// here is a code the engine does not switch on.
#include <cstdint>

namespace engine {

// How a game differs from a plain one (cGames::GameType).
namespace GameType {
inline constexpr std::int32_t kPlain = 0;
// A run picked up from the tableau may be at most MaxExtraCards long.
inline constexpr std::int32_t kRunLimited = 1;
// Complete runs of 13 go to the foundations by themselves; nothing is dropped there by hand and
// a foundation pile has no 13-card cap.
inline constexpr std::int32_t kCompleteRuns = 2;
// As kRunLimited, and an empty tableau pile takes the rank just below the foundation base.
inline constexpr std::int32_t kRunLimitedBelowBase = 3;
// Foundation cards above the first lie 250 twips below it.
inline constexpr std::int32_t kFoundationDrop = 4;
// The empty stock keeps its redeal arrows even with stock and waste empty.
inline constexpr std::int32_t kArrowsStay = 5;
// Any card of reserve pile 0 may be pulled out (no game of the catalogue uses it).
inline constexpr std::int32_t kReservePull = 6;
}  // namespace GameType

// How the foundations start (cGames::GoalType): the rank of their base, what the deal puts on
// them and which marker an empty one shows.
namespace GoalType {
inline constexpr std::int32_t kAce = 0;
inline constexpr std::int32_t kTwo = 1;
inline constexpr std::int32_t kKing = 12;
inline constexpr std::int32_t kAceSuitMarked = 13;
inline constexpr std::int32_t kAcesThenKings = 14;  // Aces on the first half, Kings on the second
inline constexpr std::int32_t kRankOfBlock = 15;    // the card whose rank equals its block
inline constexpr std::int32_t kDealtRank = 16;      // the rank of card 0, or a random one
inline constexpr std::int32_t kFirstOfSuit = 17;    // the first card of each suit
}  // namespace GoalType

// The tableau deal pattern (cGames::HomeType); the patterns themselves are the table in
// dealpatterns.cpp, indexed by this code.
namespace HomeType {
inline constexpr std::int32_t kRows = 0;
inline constexpr std::int32_t kDescendingTriangle = 1;
inline constexpr std::int32_t kBySuit = 2;
inline constexpr std::int32_t kDiamond = 3;
inline constexpr std::int32_t kFaceDownDiamond = 4;
inline constexpr std::int32_t kRandomPiles = 5;
inline constexpr std::int32_t kRowsWithClosedBlock = 6;
inline constexpr std::int32_t kAscendingTriangle = 7;
inline constexpr std::int32_t kAlternatingRows = 8;
inline constexpr std::int32_t kOddPilesDown = 9;
inline constexpr std::int32_t kPileFourDown = 10;
inline constexpr std::int32_t kOnlyPileFourUp = 11;
inline constexpr std::int32_t kOuterPilesUp = 12;
inline constexpr std::int32_t kPilesZeroFourEightUp = 13;
inline constexpr std::int32_t kValley = 14;
inline constexpr std::int32_t kDeepValleyFaceDown = 15;
inline constexpr std::int32_t kStaircase = 16;  // Tag (or 5) face-up cards on each step
inline constexpr std::int32_t kFaceDownStaircase = 17;
inline constexpr std::int32_t kFixedHeights = 18;
inline constexpr std::int32_t kCount = 19;  // any other code deals no tableau card
}  // namespace HomeType

// What a press on the stock deals (cGames::StockMove), when StockType lets a press act. Any
// value other than these turns one card onto the waste; any value but 0 also shortens the
// nine-pile deal patterns.
namespace StockMove {
inline constexpr std::int32_t kOne = 1;
inline constexpr std::int32_t kDealRow = 2;       // one card onto every tableau pile
inline constexpr std::int32_t kThree = 4;         // up to three cards onto the waste
inline constexpr std::int32_t kRowsThenOne = 10;  // a row while CarreNapCount is below 3
inline constexpr std::int16_t kRowsBeforeOne = 3;
}  // namespace StockMove

// The stock's face and content (cGames::StockType).
namespace StockType {
inline constexpr std::int32_t kFaceDown = 0;
// Face up: a press picks its top card, which is played like any other and auto-played.
inline constexpr std::int32_t kFaceUp = 1;
// Face down, and only cards of suits 0 and 1 go onto it.
inline constexpr std::int32_t kTwoSuits = 2;
}  // namespace StockType

// The empty stock's marker (cGames::StockNum).
namespace StockNum {
inline constexpr std::int16_t kNone = 0;
inline constexpr std::int16_t kStopped = 1;  // the stop sign: no redeal left
inline constexpr std::int16_t kRedeals = 2;  // a click on the empty stock redeals
}  // namespace StockNum

// What may fill an empty tableau pile (cGames::EmptyFillType); cGames::Home derives EmptyNum.
namespace EmptyFill {
inline constexpr std::int32_t kAny = 0;
inline constexpr std::int32_t kKing = 1;
inline constexpr std::int32_t kAnyFromStockOrWaste = 2;
inline constexpr std::int32_t kNone = 3;
inline constexpr std::int32_t kAce = 4;
}  // namespace EmptyFill

// Where an empty tableau pile is refilled from at once (cGames::AutoFill); others: no refill.
namespace AutoFill {
inline constexpr std::int32_t kWasteOrStock = 1;  // the waste, else the stock
inline constexpr std::int32_t kReserve = 3;       // reserve pile 0
}  // namespace AutoFill

// How a redeal works (cGames::RedealType); Redeals is -1 for unlimited or the number allowed.
namespace RedealType {
inline constexpr std::int32_t kWasteToStock = 0;
inline constexpr std::int32_t kGatherTableau = 1;  // gathered and dealt again in rows
inline constexpr std::int16_t kUnlimited = -1;     // the Redeals value
}  // namespace RedealType

// How many suits the cards show (cGames::SuitType); any other value shows one.
namespace SuitType {
inline constexpr std::int32_t kOne = 0;
inline constexpr std::int32_t kTwo = 1;  // (value mod 52) div 26
inline constexpr std::int32_t kFour = 2;
}  // namespace SuitType

}  // namespace engine
