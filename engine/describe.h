#pragma once
// The words for the rule codes: what each code makes the engine do, as a rules page or a window
// tells a player. One table per kind of code beside the codes themselves (rulecodes.h,
// mfunc_rules.h), so a change to a rule and to its words is made in one place. Headless.
//
// Every function returns a null QString for a code it has no words for (a code the engine does
// not know); a known code with nothing to tell gives an empty, non-null text.
#include <QString>
#include <cstdint>

namespace engine::describe {

// How cards build under build-order code `order`: "down in the same suit", "up or down
// regardless of suit", "with any card on any card". Empty for a code that never builds.
QString BuildOrder(std::int32_t order);

// The foundations' start under GoalType with `baseCards` cards dealt to them: "Each foundation
// starts with an Ace".
QString FoundationBase(std::int32_t goalType, std::int16_t baseCards);

// What a press on the stock does under StockMove and StockType: "A click on the stock turns
// three cards onto the waste." A face-up stock says that its top card is played and that a
// click deals nothing.
QString StockPress(std::int32_t stockMove, std::int32_t stockType);
// What the stock holds under StockType beyond its face: "Only Hearts and Spades go to the
// stock." Empty for the others.
QString StockContent(std::int32_t stockType);

// Redeals: a click on the empty stock redeals only under StockNum 2, as often as Redeals says
// (-1 unlimited), in the way RedealType says.
QString Redeals(std::int16_t stockNum, std::int32_t redealType, std::int16_t redeals);
// The words of a game without a redeal.
QString NoRedeal();

// What may fill an empty tableau pile under EmptyFillType (GameType 3 sets its own rank).
QString EmptyFill(std::int32_t emptyFillType, std::int32_t gameType);
// The refill of an empty tableau pile under AutoFill; empty for no refill.
QString AutoFill(std::int32_t autoFill);

// What a GameType adds to moving cards (runs limited, the reserve pull), and to playing them to
// the foundations (complete runs); empty where it adds nothing.
QString Moves(std::int32_t gameType);
QString FoundationPlay(std::int32_t gameType);

// What the game is won by under GameType: "Win by moving all cards to the foundations."
QString Win(std::int32_t gameType);

// What a reserve pile takes under ResNum.
QString Reserve(std::int32_t resNum);

// The suits the cards show under SuitType: "All cards are Hearts."
QString Suits(std::int32_t suitType);

}  // namespace engine::describe
