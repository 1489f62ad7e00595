#pragma once
// The tableau deal patterns of mCards::DealHome, one named routine per HomeType. Each takes
// its cards from the stock top through deal moves. P = Piles(0), C = Cards(0).
#include <cstdint>

namespace engine {
class EngineContext;
}

namespace engine::mCards::patterns {

// What a pattern tells DealHome afterwards.
enum class After {
  KingsStep,  // run the Kings step when MoveKings
  Stop,       // the deal ended early; no Kings step
};

After Rows(EngineContext& ctx);                   // 0: row deal, the last CardsOpen up
After DescendingTriangle(EngineContext& ctx);     // 1: pile k gets k + 1 cards
After BySuit(EngineContext& ctx);                 // 2: 52 cards, each to its suit's pile
After Diamond(EngineContext& ctx);                // 3: nine-pile diamond, face up
After FaceDownDiamond(EngineContext& ctx);        // 4: the diamond, only tops face up
After RandomPiles(EngineContext& ctx);            // 5: each card to a random pile
After RowsWithClosedBlock(EngineContext& ctx);    // 6: rows 0-2 of piles 0-3 face down
After AscendingTriangle(EngineContext& ctx);      // 7: pile k gets P - k cards
After AlternatingRows(EngineContext& ctx);        // 8: even rows down, odd rows up
After OddPilesDown(EngineContext& ctx);           // 9: even piles up, odd piles down
After PileFourDown(EngineContext& ctx);           // 10: pile 4 down, the others up
After OnlyPileFourUp(EngineContext& ctx);         // 11: pile 4 up, the others down
After OuterPilesUp(EngineContext& ctx);           // 12: piles 0 and P - 1 up
After PilesZeroFourEightUp(EngineContext& ctx);   // 13: piles 0, 4 and 8 up
After Valley(EngineContext& ctx);                 // 14: nine-pile valley, face up
After DeepValleyFaceDown(EngineContext& ctx);     // 15: the larger valley face down
After StaircaseWithOpenCards(EngineContext& ctx); // 16: pile j: j down under Tag up
After FaceDownStaircase(EngineContext& ctx);      // 17: row deal, pile j: j down
After FixedHeights(EngineContext& ctx);           // 18: heights 4, 9, 10, ..., 16

// Every tableau pile's top card face up, directly (no move, nothing recorded); empty piles
// are skipped.
void TurnUpPass(EngineContext& ctx);

// The base T of the nine-pile shapes, and the open-card count of the staircase: Tag as a
// whole number, 5 when it is empty or not a number.
int DiamondBase(std::int32_t stockMove);
int ValleyBase(std::int32_t stockMove);
int DeepValleyBase(std::int32_t stockMove);
int StaircaseOpenCards(const EngineContext& ctx);

}  // namespace engine::mCards::patterns
