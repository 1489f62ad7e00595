#pragma once
// mCards: turns a shuffled deck into a dealt table. It gives the card controls their back once
// (LoadCards), their values and faces per game (AssignCards), deals the table (DealGame: the
// foundation bases, the place-holders, the stock, the waste, the reserve, then the tableau
// patterns of dealpatterns.cpp) and clears it when a game ends (ClearTable).
//
// Every card placement goes through cArray::MoveCard as a deal move (mode 5: not recorded, no
// after-move pass, pending events run after each card). Speed 0 for foundation and stock
// placements, 1 for the waste, the reserve and the tableau.
#include <cstdint>

namespace engine {
class EngineContext;
}

namespace engine::mCards {

// Place-holder marker numbers (cData::RightPic).
inline constexpr std::int32_t kMarkSuits = 13;
inline constexpr std::int32_t kMarkBlank = 14;
inline constexpr std::int32_t kMarkStop = 15;
inline constexpr std::int32_t kMarkRedeal = 16;

// Start-up, once: every card control 0 to 103 gets the current card back (one GetPic each);
// all stay hidden.
void LoadCards(EngineContext& ctx);
// After the shuffle: card controls 0 to TotalCards - 1 get their value, face picture and a
// cleared selection, and come to the front; they leave any slot they still held. Controls from
// TotalCards on are left untouched.
void AssignCards(EngineContext& ctx);
// The whole deal, in order: DealGoal, ShowMarks, FillStock, DealWaste, DealRes, the "Start"
// sound, DealHome.
void DealGame(EngineContext& ctx);
// Game end: every card and place-holder hidden, card values zeroed and every card off the
// table; faces, backs and pictures are kept.
void ClearTable(EngineContext& ctx);

// The deal's steps.
void DealGoal(EngineContext& ctx);   // GoalBase, foundation base cards, foundation markers
void ShowMarks(EngineContext& ctx);  // reserve, tableau, waste markers; GameType 3's EmptyNum
void FillStock(EngineContext& ctx);  // stock marker; every card not on a foundation to stock
void DealWaste(EngineContext& ctx);  // one stock card per waste pile 0 to Cards(2) - 1
void DealRes(EngineContext& ctx);    // Cards(4) stock cards dealt in rows over the reserve
// The tableau, by HomeType (dealpatterns.cpp), then KingsToBottom when MoveKings.
void DealHome(EngineContext& ctx);
// Every King of a tableau pile below its other cards: Kings in their dealt order, then the
// others in theirs. Cards that change place end face up; a changed pile is raised bottom up.
void KingsToBottom(EngineContext& ctx);

// The place-holder routines: the marker's picture, placed on position 0 of the pile (the
// stock's on stock pile 0), shown.
void ShowGoalMark(EngineContext& ctx, int index, int pile, std::int32_t marker);
void ShowResMark(EngineContext& ctx, int index, int pile);
void ShowHomeMark(EngineContext& ctx, int index, int pile, std::int32_t marker = kMarkBlank);
void ShowWasteMark(EngineContext& ctx, int index, int pile);
void ShowStockMark(EngineContext& ctx, std::int32_t offset);  // marker 14 + offset

// A definition breaks a condition the deal relies on (too few cards on the stock, reserve
// cards without reserve piles, CardsOpen outside 0 to C, no tableau pile). The deal's first
// such fault is kept in ctx.Flow.DealFault and written to stderr unless the caller reports it
// itself (ctx.Flow.DealFaultsReported); the deal goes on safely (the step deals what it can).
// No catalogue row breaks one: the build tools deal every game and fail on a fault.
void DealConditionBroken(EngineContext& ctx, const char* what);

}  // namespace engine::mCards
