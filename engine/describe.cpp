/*
 * Turns rule codes into sentences for a player, one function per kind of code, each a switch over
 * the constants of rulecodes.h or mfunc_rules.h. The functions share no state and can be called in
 * any order; only Redeals, FoundationPlay and Win call the others. BuildOrder decodes its code
 * through mFunc::RuleOf and joins a direction word with a suit phrase, while the rest pick fixed
 * texts, some shaped by a second code.
 */
#include "engine/describe.h"

#include "engine/mfunc_rules.h"
#include "engine/rulecodes.h"

namespace engine::describe {

namespace {

// Used by Redeals for the count: 1 gives "once", 3 gives "3 times".
QString Times(std::int16_t n) {
  return n == 1 ? QStringLiteral("once") : QStringLiteral("%1 times").arg(n);
}

}  // namespace

QString BuildOrder(std::int32_t order) {
  // The bound check keeps RuleOf within kOrderRules; a negative or too-large code gives a null
  // text, unlike Never's empty one.
  if (order < 0 || order >= static_cast<std::int32_t>(mFunc::kOrderRules.size())) return {};
  const mFunc::OrderRule r = mFunc::RuleOf(order);
  switch (r.kind) {
    case mFunc::OrderRule::Never:
      // Never is a known code with nothing to say, so it returns empty text rather than null.
      return QStringLiteral("");
    case mFunc::OrderRule::Always:
      return QStringLiteral("with any card on any card");
    case mFunc::OrderRule::EqualRank:
      return QStringLiteral("with cards of equal rank");
    // Only a stepping rule goes on to build the direction and suit words below.
    case mFunc::OrderRule::Step:
      break;
  }
  QString dir;
  switch (r.dir) {
    case mFunc::kDown:
      dir = QStringLiteral("down");
      break;
    case mFunc::kUp:
      dir = QStringLiteral("up");
      break;
    // Any direction other than kDown and kUp reads as both ways.
    default:
      dir = QStringLiteral("up or down");
      break;
  }
  switch (r.suitRule) {
    case mFunc::kSameSuit:
      return dir + QStringLiteral(" in the same suit");
    case mFunc::kColorsDiffer:
      return dir + QStringLiteral(" in alternating colours");
    case mFunc::kSuitsDiffer:
      return dir + QStringLiteral(" in a different suit");
    case mFunc::kSameColor:
      return dir + QStringLiteral(" in the same colour");
    // Any other suit rule, known or not, gives "regardless of suit", so a Step code never yields
    // null. Example: kDown with kSameSuit gives "down in the same suit".
    default:
      return dir + QStringLiteral(" regardless of suit");
  }
}

QString FoundationBase(std::int32_t goalType, std::int16_t baseCards) {
  switch (goalType) {
    case GoalType::kAce:
      return QStringLiteral("Each foundation starts with an Ace");
    case GoalType::kTwo:
      return QStringLiteral("Each foundation starts with a Two");
    case GoalType::kKing:
      return QStringLiteral("Each foundation starts with a King");
    case GoalType::kAceSuitMarked:
      // The marks are a picture; an empty foundation takes an Ace of any suit.
      return QStringLiteral("Each foundation starts with an Ace of any suit");
    case GoalType::kAcesThenKings:
      return QStringLiteral(
          "The first half of the foundations start with Aces, the second half with Kings");
    case GoalType::kRankOfBlock:
      return QStringLiteral("Each foundation starts with the card whose rank matches its position");
    // The two texts follow DealGoal: with base cards the first card dealt sets the rank, and with
    // none a rank is drawn.
    case GoalType::kDealtRank:
      return baseCards > 0
                 ? QStringLiteral(
                       "The foundations start with the rank of the first card dealt to them; the "
                       "other foundations take the same rank")
                 : QStringLiteral(
                       "Every foundation starts with the same rank, chosen anew for each deal "
                       "(Ace to Queen) and marked on the empty foundations");
    case GoalType::kFirstOfSuit:
      return QStringLiteral("Each foundation starts with the first card of its suit to appear");
    default:
      return {};
  }
}

QString StockPress(std::int32_t stockMove, std::int32_t stockType) {
  // The stock type is checked first: a face-up stock gets its own text whatever stockMove is, and
  // an unknown type is null before stockMove is read.
  switch (stockType) {
    case StockType::kFaceUp:
      return QStringLiteral(
          "The stock lies face up: its top card is played like any other card, and a click on "
          "the stock deals nothing.");
    case StockType::kFaceDown:
    case StockType::kTwoSuits:
      break;
    default:
      return {};
  }
  switch (stockMove) {
    case StockMove::kDealRow:
      return QStringLiteral("A click on the stock deals one card onto every tableau pile.");
    case StockMove::kThree:
      return QStringLiteral("A click on the stock turns three cards onto the waste.");
    case StockMove::kRowsThenOne:
      return QStringLiteral(
          "A click on the stock deals a row onto the tableau, three times; after that it turns "
          "one card onto the waste.");
    // Any stockMove not named above, including an unknown one, reads as one card to the waste.
    default:
      return QStringLiteral("A click on the stock turns one card onto the waste.");
  }
}

QString StockContent(std::int32_t stockType) {
  switch (stockType) {
    case StockType::kFaceDown:
    case StockType::kFaceUp:
      return QStringLiteral("");
    case StockType::kTwoSuits:
      return QStringLiteral(
          "Only Hearts and Spades go to the stock; the other cards are not used.");
    default:
      return {};
  }
}

QString NoRedeal() { return QStringLiteral("There is no redeal."); }

QString Redeals(std::int16_t stockNum, std::int32_t redealType, std::int16_t redeals) {
  QString what;
  switch (redealType) {
    case RedealType::kWasteToStock:
      what = QStringLiteral("The waste may be turned over to form a new stock");
      break;
    case RedealType::kGatherTableau:
      what = QStringLiteral("The tableau may be gathered and dealt again");
      break;
    default:
      return {};
  }
  // StockNum is read only after a known RedealType. kNone and kStopped give the no-redeal text,
  // kRedeals goes on, and anything else is null.
  switch (stockNum) {
    case StockNum::kNone:
    case StockNum::kStopped:
      return NoRedeal();
    case StockNum::kRedeals:
      break;
    default:
      return {};
  }
  // A zero count also means no redeal. Example: kWasteToStock, kRedeals and count 2 give "The
  // waste may be turned over to form a new stock 2 times. Click the empty stock to redeal."
  if (redeals == 0) return NoRedeal();
  const QString how = redeals == RedealType::kUnlimited ? QStringLiteral(" as often as you like")
                                                        : QStringLiteral(" ") + Times(redeals);
  return what + how + QStringLiteral(". Click the empty stock to redeal.");
}

QString EmptyFill(std::int32_t emptyFillType, std::int32_t gameType) {
  // This game type replaces the rank an empty pile takes when the deal sets the foundations up.
  if (gameType == GameType::kRunLimitedBelowBase)
    return QStringLiteral(
        "An empty tableau pile may be filled only with a card one rank below the foundation base.");
  // Reached for every other game type. Under kRunLimitedBelowBase the text above is returned even
  // when emptyFillType is unknown.
  switch (emptyFillType) {
    case EmptyFill::kAny:
      return QStringLiteral("An empty tableau pile may be filled with any card.");
    case EmptyFill::kKing:
      return QStringLiteral(
          "An empty tableau pile may be filled only with a King (or a run starting with a King).");
    case EmptyFill::kAnyFromStockOrWaste:
      return QStringLiteral(
          "An empty tableau pile may be filled with any card, but only from the stock or the "
          "waste.");
    case EmptyFill::kNone:
      return QStringLiteral("An empty tableau pile cannot be filled.");
    case EmptyFill::kAce:
      return QStringLiteral("An empty tableau pile may be filled only with an Ace.");
    default:
      return {};
  }
}

QString AutoFill(std::int32_t autoFill) {
  switch (autoFill) {
    case AutoFill::kWasteOrStock:
      return QStringLiteral(
          "An empty tableau pile is filled at once from the waste, or from the stock when the "
          "waste is empty.");
    case AutoFill::kReserve:
      return QStringLiteral("An empty tableau pile is filled at once from the first reserve pile.");
    // Every other code, known or not, gives empty text, so this function never returns null.
    default:
      return QStringLiteral("");
  }
}

QString Moves(std::int32_t gameType) {
  switch (gameType) {
    case GameType::kPlain:
    case GameType::kCompleteRuns:    // told by FoundationPlay
    case GameType::kFoundationDrop:  // a matter of layout
    case GameType::kArrowsStay:      // a matter of the stock's picture
      return QStringLiteral("");
    case GameType::kRunLimited:
    case GameType::kRunLimitedBelowBase:  // its empty piles are told by EmptyFill
      return QStringLiteral(
          "How long a run may be moved depends on the free reserve and tableau piles.");
    case GameType::kReservePull:
      return QStringLiteral("Any card of the first reserve pile may be pulled out and played.");
    default:
      return {};
  }
}

QString FoundationPlay(std::int32_t gameType) {
  // A null from Moves marks an unknown game type. Moves is therefore the one list of known types
  // for all three functions.
  if (Moves(gameType).isNull()) return {};
  return gameType == GameType::kCompleteRuns
             ? QStringLiteral(
                   "Cards are not played to the foundations one by one: a complete run of "
                   "thirteen cards goes to a foundation by itself.")
             : QStringLiteral("");
}

QString Win(std::int32_t gameType) {
  if (Moves(gameType).isNull()) return {};
  // kCompleteRuns is won by runs; every other known type is won by moving all cards.
  return gameType == GameType::kCompleteRuns
             ? QStringLiteral(
                   "Win by moving every complete run of thirteen cards to the foundations.")
             : QStringLiteral("Win by moving all cards to the foundations.");
}

QString Reserve(std::int32_t resNum) {
  // Only 0 lets a card onto an empty reserve pile.
  return resNum == 0
             ? QStringLiteral(
                   "A reserve pile holds one card; any card may be placed on an empty one.")
             : QStringLiteral("Cards may be played from the reserve, but never placed on it.");
}

QString Suits(std::int32_t suitType) {
  // Mirrors AssignCards: kTwo gives suits 0 and 1, kFour all four, and any other code leaves suit
  // 0. The default therefore returns text, never null.
  switch (suitType) {
    case SuitType::kTwo:
      return QStringLiteral("The cards come in two suits, Hearts and Spades.");
    case SuitType::kFour:
      return QStringLiteral("");
    default:  // the deal gives every card suit 0
      return QStringLiteral("All cards are Hearts.");
  }
}

}  // namespace engine::describe
