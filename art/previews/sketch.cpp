/*
 * Builds a preview of one game's opening table from the engine's definition of that game. A deck
 * is shuffled with a small seeded generator, and the foundation base cards are pulled out of it
 * first. The rest goes to the stock, and the waste, reserve and tableau piles are then dealt from
 * the stock's top, so each step changes what the later steps receive. Place asks the engine's
 * geometry for each slot's twips, lending it a Counts object so tableau offsets see the face-down
 * cards below each card. A shortage of cards or a pile index out of range stops the deal with a
 * reason.
 */
#include "art/previews/sketch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/cgames.h"
#include "engine/tablecounts.h"

namespace previews {
namespace {

using engine::cGames;

// The engine's limits on piles per cell.
constexpr int kMaxHome = 26, kMaxGoal = 8, kMaxRes = 10;

struct Card {
  int Rank = 0;  // 0 Ace ... 12 King
  int Suit = 0;  // 0 to 3
  bool Up = true;
  int Value() const { return Suit * 13 + Rank; }
};

// A small fixed generator, the same on every machine.
class Lcg {
 public:
  // The seed is scrambled by a multiplier so neighbouring seeds start far apart. Next drops the
  // low 8 bits, which repeat with short periods in a power-of-two generator, before taking the
  // modulo. Every caller passes a bound of at least 1.
  explicit Lcg(unsigned seed) : state_(seed * 2654435761u + 12345u) {}
  unsigned Next(unsigned bound) {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 8) % bound;
  }

 private:
  std::uint32_t state_;
};

// Lends the engine a face-down count per tableau pile. A pile outside 0..kMaxHome-1 reads as 0.
class Counts final : public engine::TableCounts {
 public:
  int ClosedCards(int pile) const override {
    return pile >= 0 && pile < kMaxHome ? closed[std::size_t(pile)] : 0;
  }
  std::array<int, kMaxHome> closed{};
};

class Table {
 public:
  Table(cGames& games, unsigned seed) : g_(games), random_(seed + 1) {}

  // The steps run in a fixed order: foundation bases from the deck, then the stock, waste, reserve
  // and tableau, each taking from the stock's top.
  bool Deal(std::vector<Placement>& out, QString* error) {
    const int total = g_.TotalCards();
    // Only half a pack, one pack or two packs can be dealt.
    if (total != 26 && total != 52 && total != 104)
      return Fail(error, QStringLiteral("TotalCards %1 is not 26, 52 or 104").arg(total));
    // Cells 0, 3 and 4 are the tableau, foundation and reserve. The tableau limit also bounds the
    // Counts array that Place indexes by pile.
    if (g_.Piles(0) < 0 || g_.Piles(0) > kMaxHome || g_.Piles(3) < 0 || g_.Piles(3) > kMaxGoal ||
        g_.Piles(4) < 0 || g_.Piles(4) > kMaxRes)
      return Fail(error, QStringLiteral("more piles than the table holds"));
    home_.assign(std::size_t(g_.Piles(0)), {});
    goal_.assign(std::size_t(g_.Piles(3)), {});
    res_.assign(std::size_t(g_.Piles(4)), {});
    // Each waste card goes to its own pile, so there are as many piles as the larger of the pile
    // and card counts. For example, 1 pile and 3 cards gives three waste piles.
    waste_.assign(std::size_t(std::max<int>(g_.Piles(2), g_.Cards(2))), {});

    MakeDeck(total);
    DealGoal();
    FillStock();
    for (std::size_t w = 0; w < std::size_t(std::max<int>(0, g_.Cards(2))); ++w)
      if (!Take(waste_[w], true, error)) return false;
    // Reserve cards go round the piles: 5 cards on 2 piles land on 0, 1, 0, 1, 0. With no reserve
    // pile the deal fails with its own reason, and otherwise Take's reason stands.
    for (int i = 0; i < g_.Cards(4); ++i)
      if (res_.empty() || !Take(res_[std::size_t(i % int(res_.size()))], true, error)) {
        if (res_.empty()) return Fail(error, QStringLiteral("reserve cards but no reserve pile"));
        return false;
      }
    if (!DealHome(error)) return false;
    if (g_.MoveKings()) KingsToBottom();
    Place(out);
    return true;
  }

 private:
  static bool Fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
  }

  // Ranks repeat every 13 cards. SuitType 0 gives all Clubs, 1 gives alternating runs of 13 Clubs
  // and 13 Spades, and any other value gives all four suits in turn. A Fisher-Yates shuffle
  // follows, so the same seed gives the same order.
  void MakeDeck(int total) {
    deck_.clear();
    for (int i = 0; i < total; ++i) {
      Card c;
      c.Rank = i % 13;
      switch (g_.SuitType()) {
        case 0: c.Suit = 3; break;
        case 1: c.Suit = (i / 13) % 2 == 0 ? 3 : 1; break;
        default: c.Suit = (i / 13) % 4; break;
      }
      deck_.push_back(c);
    }
    for (int i = total - 1; i > 0; --i) std::swap(deck_[std::size_t(i)], deck_[random_.Next(unsigned(i + 1))]);
  }

  // Foundation base cards come from the deck in its order, before the stock is filled.
  void DealGoal() {
    // f is the number of base cards the foundation takes, and at most one is dealt per pile. Base
    // rank: type 1 uses rank 1, type 12 uses the King, type 16 uses the rank of the first card in
    // the deck, and any other type uses the Ace.
    const int f = g_.Cards(3);
    if (f <= 0 || goal_.empty()) return;
    const int piles = int(goal_.size());
    const int type = g_.GoalType();
    int baseRank = type == 1 ? 1 : type == 12 ? 12 : 0;
    if (type == 16) baseRank = deck_.front().Rank;
    int dealt = 0;
    for (std::size_t i = 0; i < deck_.size() && dealt < std::min(f, piles);) {
      const Card c = deck_[i];
      int pile = -1;
      // Type 17 places a card on the first empty pile whose index mod 4 equals the card's suit.
      if (type == 17) {
        for (int p = 0; p < piles; ++p)
          if (goal_[std::size_t(p)].empty() && c.Suit == p % 4) {
            pile = p;
            break;
          }
      } else if (type == 14) {
        // With 8 piles, the first 4 cards dealt must be Aces and the last 4 Kings.
        const int wanted = dealt < piles / 2 ? 0 : 12;
        if (c.Rank == wanted) pile = dealt;
      } else if (c.Rank == baseRank) {
        pile = dealt;
      }
      // A match is erased without advancing i, so the next card slides into slot i. If the deck
      // runs out first, fewer bases are dealt.
      if (pile < 0) {
        ++i;
        continue;
      }
      goal_[std::size_t(pile)].push_back(c);
      deck_.erase(deck_.begin() + std::ptrdiff_t(i));
      ++dealt;
    }
  }

  void FillStock() {
    // StockType 1 makes the stock face up. StockType 2 keeps only Hearts and Spades.
    const bool up = g_.StockType() == 1;
    stock_.clear();
    for (Card c : deck_) {
      if (g_.StockType() == 2 && c.Suit > 1) continue;
      c.Up = up;
      stock_.push_back(c);
    }
  }

  // Moves the stock's top card (its back) onto the pile with the given face.
  bool Take(std::vector<Card>& pile, bool up, QString* error) {
    if (stock_.empty()) return Fail(error, QStringLiteral("the deal needs more cards than the stock holds"));
    Card c = stock_.back();
    stock_.pop_back();
    c.Up = up;
    pile.push_back(c);
    return true;
  }

  bool DealTo(int pile, bool up, QString* error) {
    if (pile < 0 || pile >= int(home_.size()))
      return Fail(error, QStringLiteral("the deal pattern needs tableau pile %1").arg(pile));
    return Take(home_[std::size_t(pile)], up, error);
  }

  // c is the tableau's card count and open the number shown face up. turnUp finally turns up the
  // top card of every non-empty pile.
  bool DealHome(QString* error) {
    const int type = g_.HomeType();
    const int p = int(home_.size());
    const int c = g_.Cards(0);
    const int open = g_.CardsOpen();
    const bool stockMove = g_.StockMove() != 0;
    bool turnUp = false;
    switch (type) {
      // Cards go round the piles. For example, with c=10 and open=3, cards 7, 8 and 9 lie face up;
      // with open=0 every card does.
      case 0:
        for (int k = 0; k < c; ++k)
          if (!DealTo(k % std::max(1, p), open == 0 || k >= c - open, error)) return false;
        break;
      case 1:
        // Row m covers piles m to p-1, and only its first card is up unless open is at most 0.
        // Pile o ends with o+1 cards. If the stock empties, the current row stops early.
        for (int m = 0; m < p; ++m)
          for (int o = m; o < p; ++o) {
            if (stock_.empty()) break;
            if (!DealTo(o, o == m || open <= 0, error)) return false;
          }
        turnUp = true;
        break;
      case 7:
        // A reversed triangle: row m covers piles 0 to p-1-m, so pile o gets p-o cards. An empty
        // stock ends the deal at once, without the turn-up step.
        for (int m = 0; m < p; ++m)
          for (int o = 0; o <= p - 1 - m; ++o) {
            if (stock_.empty()) return true;
            if (!DealTo(o, o == 0 || open <= 0, error)) return false;
          }
        break;
      case 2:
        // Each card goes to the pile numbered by its suit, so this pattern needs at least four
        // piles.
        for (int k = 0; k < 52; ++k) {
          if (stock_.empty()) return Fail(error, QStringLiteral("the deal by suit needs 52 cards"));
          if (!DealTo(stock_.back().Suit, true, error)) return false;
        }
        break;
      case 3:
      case 4:
      case 14:
      case 15: {
        int t = 0;
        if (type == 3 || type == 4) t = stockMove ? 1 : 3;
        if (type == 14) t = stockMove ? 0 : 2;
        if (type == 15) t = stockMove ? 0 : 3;
        // Nine piles. d is the distance to the nearer end: 0, 1, 2, 3, 4, 3, 2, 1, 0. Types 3 and
        // 4 grow towards the centre and types 14 and 15 shrink. Each pile gets min(limit, 7)+1
        // cards; for type 3 without stock moves, t=3, so pile 0 gets 4 cards and pile 4 gets 8.
        // Types 3 and 14 are all face up, type 4 shows only its top card, and type 15 is dealt
        // face down and then turned up.
        for (int i = 0; i < 9; ++i) {
          const int d = std::min(i, 8 - i);
          const int limit = type <= 4 ? t + d : t + 4 - d;
          for (int m = 0; m <= std::min(limit, 7); ++m)
            if (!DealTo(i, type == 3 || type == 14 || (type == 4 && m == std::min(limit, 7)), error))
              return false;
        }
        turnUp = type == 15;
        break;
      }
      case 5:
        while (!stock_.empty()) {
          // Random piles until the stock is empty, all face up.
          const int q = int(random_.Next(unsigned(std::max(1, p))));
          if (!DealTo(q, true, error)) return false;
        }
        break;
      case 6: case 8: case 9: case 10: case 11: case 12: case 13: case 17:
        for (int k = 0; k < c; ++k) {
          // j is the pile and r the row of card k when the cards go round p piles.
          const int j = k % std::max(1, p), r = k / std::max(1, p);
          bool up = true;
          switch (type) {
            case 6: up = !(r < 3 && j < 4); break;
            case 8: up = r % 2 == 1; break;
            case 9: up = j % 2 == 0; break;
            case 10: up = j != 4; break;
            case 11: up = j == 4; break;
            case 12: up = j == 0 || j == p - 1; break;
            case 13: up = j == 0 || j == 4 || j == 8; break;
            // Type 17: pile 0 is all face up, and piles 1 to 6 hide their first j rows.
            default: up = j == 0 || (j >= 1 && j <= 6 && r >= j); break;
          }
          if (!DealTo(j, up, error)) return false;
        }
        turnUp = type >= 9 && type <= 13;
        break;
      case 16:
      case 18: {
        // For type 16, pile 0 takes one card and pile j from 1 to 6 takes t+j cards, where t comes
        // from Tag or is 5. For type 18, pile 0 takes four cards and piles 1 to 8 take j+8. A
        // skipped position still uses one try, so tries caps the loop.
        const int t = type == 16 ? (g_.Tag().isEmpty() ? 5 : g_.Tag().toInt()) : 0;
        const int tries = type == 16 ? c + 26 : c + 51;
        for (int k = 0; k < tries; ++k) {
          if (stock_.empty()) break;
          const int j = k % std::max(1, p), r = k / std::max(1, p);
          const int last = type == 16 ? 6 : 8;
          if (type == 16 && ((j == 0 && r > 0) || (j >= 1 && j <= last && r > t + j - 1))) continue;
          if (type == 18 && ((j == 0 && r > 3) || (j >= 1 && j <= last && r > j + 7))) continue;
          if (!DealTo(j, j == 0 || (j >= 1 && j <= last && r >= j), error)) return false;
        }
        break;
      }
      default:
        break;
    }
    if (turnUp)
      for (auto& pile : home_)
        if (!pile.empty()) pile.back().Up = true;
    return true;
  }

  void KingsToBottom() {
    // A King found while walking down from the top is carried all the way to the bottom, because
    // it is met again at each lower index. Two passes handle two Kings: [x, K2, y, K1] becomes
    // [K1, x, K2, y] and then [K2, K1, x, y]. Both swapped cards are turned face up.
    for (int pass = 0; pass < 2; ++pass)
      for (auto& pile : home_)
        for (std::size_t e = pile.size() > 0 ? pile.size() - 1 : 0; e >= 1; --e)
          if (pile[e].Rank == 12) {
            std::swap(pile[e], pile[e - 1]);
            pile[e].Up = pile[e - 1].Up = true;
          }
  }

  static Placement At(int x, int y, const Card& c) {
    return {x, y, c.Up ? Placement::FaceUp : Placement::FaceDown, c.Value()};
  }

  // Counts is local, so it is lent to the engine only for the length of this call and withdrawn at
  // the end. Empty places come first: tableau, foundation, reserve, waste, then the stock if there
  // is one. Cards follow in the order foundation, stock, waste, reserve, tableau, so the tableau
  // is drawn last and lies on top.
  void Place(std::vector<Placement>& out) {
    Counts counts;
    g_.SetTableCounts(&counts);
    out.clear();
    auto holder = [&](int cell, int pile) {
      out.push_back({g_.GetCordX(cell, pile, 0), g_.GetCordY(cell, pile, 0), Placement::Holder, 0});
    };
    for (int p = 0; p < int(home_.size()); ++p) holder(0, p);
    for (int p = 0; p < int(goal_.size()); ++p) holder(3, p);
    for (int p = 0; p < int(res_.size()); ++p) holder(4, p);
    for (int p = 0; p < g_.Piles(2); ++p) holder(2, p);
    if (g_.Piles(1) > 0) holder(1, 0);

    auto cards = [&](int cell, const std::vector<std::vector<Card>>& piles) {
      for (int p = 0; p < int(piles.size()); ++p)
        for (int k = 0; k < int(piles[std::size_t(p)].size()); ++k)
          out.push_back(At(g_.GetCordX(cell, p, k), g_.GetCordY(cell, p, k),
                           piles[std::size_t(p)][std::size_t(k)]));
    };
    cards(3, goal_);
    if (g_.Piles(1) > 0)
      for (int k = 0; k < int(stock_.size()); ++k)
        out.push_back(At(g_.GetCordX(1, 0, k), g_.GetCordY(1, 0, k), stock_[std::size_t(k)]));
    cards(2, waste_);
    cards(4, res_);
    // A tableau card lies above the face-down cards beneath it: as the deal places it.
    for (int p = 0; p < int(home_.size()); ++p) {
      const auto& pile = home_[std::size_t(p)];
      int closed = 0;
      while (closed < int(pile.size()) && !pile[std::size_t(closed)].Up) ++closed;
      for (int k = 0; k < int(pile.size()); ++k) {
        // The closed count is set per card to the face-down cards beneath it. With 3 face-down
        // cards and 2 face-up ones, the counts run 0, 1, 2, 3, 3. It is reset to 0 once the pile
        // is done.
        counts.closed[std::size_t(p)] = std::min(k, closed);
        out.push_back(At(g_.GetCordX(0, p, k), g_.GetCordY(0, p, k), pile[std::size_t(k)]));
      }
      counts.closed[std::size_t(p)] = 0;
    }
    g_.SetTableCounts(nullptr);
  }

  cGames& g_;
  Lcg random_;
  std::vector<Card> deck_;
  std::vector<Card> stock_;  // back() is the top
  std::vector<std::vector<Card>> home_, goal_, res_, waste_;
};

}  // namespace

// A fresh Table per call, so the same seed and definition give the same placements.
bool SketchDeal(cGames& games, unsigned seed, std::vector<Placement>& out, QString* error) {
  Table table(games, seed);
  return table.Deal(out, error);
}

}  // namespace previews
