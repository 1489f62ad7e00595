#pragma once
// The build-order rules and the move capacity: every test of whether one card may lie on
// another goes through CardsFollow. Stateless: each call reads the cards, the table model and
// the definition afresh and changes nothing. Face and top-of-pile are the callers' business.
#include <array>
#include <cstdint>

namespace engine {
class EngineContext;
}

namespace engine::mFunc {

// What a rule looks at of a card.
struct RuleCard {
  std::int16_t Num = 0;    // 0 Ace .. 12 King
  std::int16_t Suit = 0;   // 0 .. 3 as the suit type assigns it
  std::int32_t Color = 1;  // 1 for suits 0 and 2, 2 for suits 1 and 3
};

// Rank directions and suit rules of RankStep.
inline constexpr int kDown = -1, kUp = 1, kEither = 0;
inline constexpr int kSameSuit = 1, kColorsDiffer = 2, kAnySuit = 3, kSuitsDiffer = 4,
                     kSameColor = 5;

// One build-order code.
struct OrderRule {
  enum Kind : std::uint8_t { Never, Step, Always, EqualRank };
  Kind kind = Never;
  std::int8_t dir = 0;
  std::int8_t suitRule = 0;
};

// The build-order codes 0 to 19; any other code never allows a build.
inline constexpr std::array<OrderRule, 20> kOrderRules = {{
    /* 0 */ {OrderRule::Never, 0, 0},
    /* 1 */ {OrderRule::Step, kDown, kSameSuit},
    /* 2 */ {OrderRule::Step, kUp, kSameSuit},
    /* 3 */ {OrderRule::Step, kEither, kSameSuit},
    /* 4 */ {OrderRule::Step, kDown, kColorsDiffer},
    /* 5 */ {OrderRule::Step, kUp, kColorsDiffer},
    /* 6 */ {OrderRule::Step, kEither, kColorsDiffer},
    /* 7 */ {OrderRule::Step, kDown, kAnySuit},
    /* 8 */ {OrderRule::Step, kUp, kAnySuit},
    /* 9 */ {OrderRule::Always, 0, 0},
    /* 10 */ {OrderRule::EqualRank, 0, 0},
    /* 11 */ {OrderRule::Never, 0, 0},
    /* 12 */ {OrderRule::Step, kEither, kAnySuit},
    /* 13 */ {OrderRule::Never, 0, 0},
    /* 14 */ {OrderRule::Never, 0, 0},
    /* 15 */ {OrderRule::Step, kDown, kSuitsDiffer},
    /* 16 */ {OrderRule::Step, kDown, kSameColor},
    /* 17 */ {OrderRule::Step, kUp, kSameColor},
    /* 18 */ {OrderRule::Step, kEither, kSameColor},
    /* 19 */ {OrderRule::Step, kUp, kSuitsDiffer},
}};

constexpr OrderRule RuleOf(std::int32_t order) {
  return order >= 0 && order < static_cast<std::int32_t>(kOrderRules.size())
             ? kOrderRules[static_cast<std::size_t>(order)]
             : OrderRule{};
}

// The wrap flag a caller passes for a cell's AK: the wrap counts only at exactly -1.
constexpr std::int16_t WrapFlag(std::int16_t AK) { return AK != 0 ? -1 : 0; }

// Rank in direction dir (with the King-Ace wrap at exactly -1), then the suit rule.
constexpr bool RankStepOf(RuleCard lower, RuleCard upper, int dir, int suitRule,
                          std::int16_t wrap) {
  const int L = lower.Num, U = upper.Num;
  const bool wrapOn = wrap == -1;
  const bool down = U == L - 1 || (wrapOn && L == 0 && U == 12);
  const bool up = U == L + 1 || (wrapOn && L == 12 && U == 0);
  bool rank = false;
  switch (dir) {
    case kDown:
      rank = down;
      break;
    case kUp:
      rank = up;
      break;
    case kEither:
      rank = down || up;
      break;
    default:
      return false;
  }
  if (!rank) return false;
  switch (suitRule) {
    case kSameSuit:
      return lower.Suit == upper.Suit;
    case kColorsDiffer:
      return lower.Color != upper.Color;
    case kSuitsDiffer:
      return lower.Suit != upper.Suit;
    case kSameColor:
      return lower.Color == upper.Color;
    default:
      return true;
  }
}

// May upper lie on lower under build-order code order?
constexpr bool Follows(RuleCard lower, RuleCard upper, std::int32_t order, std::int16_t wrap) {
  const OrderRule r = RuleOf(order);
  switch (r.kind) {
    case OrderRule::Always:
      return true;
    case OrderRule::EqualRank:
      return lower.Num == upper.Num;
    case OrderRule::Step:
      return RankStepOf(lower, upper, r.dir, r.suitRule, wrap);
    case OrderRule::Never:
      break;
  }
  return false;
}

// --- the same rules on cards of the table, by PicID ---
bool CardsFollow(const EngineContext& ctx, int Lower, int Upper, std::int32_t Order,
                 std::int16_t Wrap);
bool RankStep(const EngineContext& ctx, int Lower, int Upper, int Dir, int SuitRule,
              std::int16_t Wrap);

// Whether the Count cards lying on PicID in its tableau pile form a run under MultiOrder
// (0: the tableau's Order). Count 0 is always a run.
bool IsRunInOrder(const EngineContext& ctx, int PicID, int Count);
// Empty piles of a cell.
std::int16_t EmptyPiles(const EngineContext& ctx, int Cell);
// Cards that may ride on a picked card: t x (r + 1) + r, with t empty tableau piles and r
// empty reserve piles, counted at the pick (an empty target pile still counts).
std::int16_t MaxExtraCards(const EngineContext& ctx);

// A point as one 32-bit value: X's 16 bits low, Y's high; the halves read back exactly,
// negative ones too.
constexpr std::int32_t PackXY(std::int16_t X, std::int16_t Y) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(static_cast<std::uint16_t>(X)) |
      (static_cast<std::uint32_t>(static_cast<std::uint16_t>(Y)) << 16));
}
constexpr std::int16_t PackedX(std::int32_t p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(p)));
}
constexpr std::int16_t PackedY(std::int32_t p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(p) >> 16));
}

// The hit test on plain rectangles: a card whose left/top edge is (L, T) against card places
// at (X, Y). The card's centre is L + 532.5 taken half to even, and T + 720. A drop tests one
// card against every place, so the bounds are worked out once and each test is two range
// checks, each a single unsigned compare, without branches.
class HitBox {
 public:
  constexpr HitBox(std::int32_t L, std::int32_t T)
      : centreX_(std::int64_t{L} + 532 + (L & 1) - 1064),
        centreY_(std::int64_t{T} + 720 - 1439),
        overlapX_(std::int64_t{L} - 1064),
        overlapY_(std::int64_t{T} - 1439) {}
  // X < centre x < X + 1065 and Y < centre y < Y + 1440.
  constexpr bool CentreInside(std::int32_t X, std::int32_t Y) const {
    return In(X, centreX_, 1063) & In(Y, centreY_, 1438);
  }
  // The two rectangles share inner points: |X - L| < 1065 and |Y - T| < 1440.
  constexpr bool Overlaps(std::int32_t X, std::int32_t Y) const {
    return In(X, overlapX_, 2128) & In(Y, overlapY_, 2878);
  }

 private:
  // lo <= v <= lo + span.
  static constexpr bool In(std::int32_t v, std::int64_t lo, std::uint64_t span) {
    return static_cast<std::uint64_t>(std::int64_t{v} - lo) <= span;
  }
  std::int64_t centreX_, centreY_, overlapX_, overlapY_;
};

constexpr bool CentreInside(std::int32_t L, std::int32_t T, std::int32_t X, std::int32_t Y) {
  return HitBox(L, T).CentreInside(X, Y);
}
constexpr bool Overlaps(std::int32_t L, std::int32_t T, std::int32_t X, std::int32_t Y) {
  return HitBox(L, T).Overlaps(X, Y);
}

}  // namespace engine::mFunc
