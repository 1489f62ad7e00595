// A preview draws the engine's own deal: the cards it lists are the table the engine holds
// after dealing the game's shown number (slot, order, face, rank and suit, place), for a game of
// every family; and the picture the build ships is that list drawn.
#include "art/previews/dealtpreview.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

#include "art/previews/gifwriter.h"
#include "catalogue/catalogue.h"
#include "catalogue/dealtgame.h"
#include "core/cdata.h"
#include "engine/context.h"

namespace {

using previews::Placement;

// One card as the engine's table holds it.
struct Slot {
  int cell, pile, pos, rank, suit, x, y;
  bool down;
  auto operator<=>(const Slot&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Slot& s) {
  return os << "(" << s.cell << "," << s.pile << "," << s.pos << " "
            << "A23456789TJQK"[s.rank] << "hsdc"[s.suit & 3] << (s.down ? "v" : "^") << " @" << s.x
            << "," << s.y << ")";
}
void PrintTo(const Slot& s, std::ostream* os) { *os << s; }

// The engine's table read pile by pile, bottom up.
std::vector<Slot> EngineTable(const engine::EngineContext& ctx) {
  std::vector<Slot> out;
  for (int cell = 0; cell < engine::kCells; ++cell)
    for (int pile = 0; pile < engine::cArray::kPileCount; ++pile)
      for (int pos = 0; pos <= ctx.oArray.GetTop(cell, pile); ++pos) {
        const engine::CardState& c = ctx.Cards[ctx.oArray.GetPicID(cell, pile, pos)];
        out.push_back({cell, pile, pos, c.Num, c.Suit, int(c.Left), int(c.Top), c.FaceDown()});
      }
  return out;
}

std::vector<Slot> DrawnCards(const std::vector<Placement>& drawn) {
  std::vector<Slot> out;
  for (const Placement& p : drawn)
    if (p.Face != Placement::Holder)
      out.push_back(
          {p.Cell, p.Pile, p.Pos, p.Rank, p.Suit, p.X, p.Y, p.Face == Placement::FaceDown});
  return out;
}

// The first game of every family, and the one-suit games whose previews once showed Spades.
std::vector<std::pair<QString, int>> Games() {
  core::cData data;
  catalogue::RegisterGames(data);
  std::vector<std::pair<QString, int>> games;
  for (int sid = 1; sid <= data.TotalGames(); ++sid)
    if (data.MidfromSiD(sid) == 1)
      games.emplace_back(data.GetGame(sid), data.GetGameID(data.GetGame(sid)));
  for (const char* name : {"Spider One Suit", "Treasure Island"})
    games.emplace_back(name, data.GetGameID(name));
  return games;
}

TEST(DealtPreviewTest, DrawsTheEnginesTableAfterTheSameDeal) {
  for (const auto& [name, id] : Games()) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_GT(id, 0);
    engine::EngineContext ctx;
    ASSERT_EQ(catalogue::SetUpAndDeal(ctx, name, catalogue::ShownGameNumber(id)), QString());
    const std::vector<Slot> table = EngineTable(ctx);
    ASSERT_FALSE(table.empty());

    std::vector<Placement> drawn;
    QString error;
    ASSERT_TRUE(previews::DealtPlacements(name, catalogue::ShownGameNumber(id), drawn, &error))
        << error.toStdString();
    std::vector<Slot> cards = DrawnCards(drawn);
    // Within a pile the higher card is drawn later, so it lies on top.
    std::map<std::pair<int, int>, int> lastPos;
    for (const Slot& s : cards) {
      auto [it, fresh] = lastPos.try_emplace({s.cell, s.pile}, s.pos);
      if (!fresh) {
        EXPECT_GT(s.pos, it->second) << s;
        it->second = s.pos;
      }
    }
    std::sort(cards.begin(), cards.end());
    EXPECT_EQ(cards, table);
  }
}

TEST(DealtPreviewTest, OneSuitGamesDrawHearts) {
  for (const char* name : {"Spider One Suit", "Treasure Island"}) {
    std::vector<Placement> drawn;
    ASSERT_TRUE(previews::DealtPlacements(name, 1, drawn, nullptr)) << name;
    int faceUp = 0;
    for (const Placement& p : drawn)
      if (p.Face == Placement::FaceUp) {
        ++faceUp;
        EXPECT_EQ(p.Suit, 0) << name << ": every card is a Heart";
      }
    EXPECT_GT(faceUp, 0) << name;
  }
}

TEST(DealtPreviewTest, TheShippedPictureIsTheDealDrawn) {
  for (const auto& [name, id] : Games()) {
    std::vector<Placement> drawn;
    ASSERT_TRUE(previews::DealtPlacements(name, catalogue::ShownGameNumber(id), drawn, nullptr));
    QByteArray gif;
    ASSERT_TRUE(previews::EncodeGif89a(previews::RenderPreview(drawn), gif, nullptr));
    QFile shipped(QStringLiteral(DECKMOOR_PREVIEW_DIR) + "/" + QString::number(id) + ".gif");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(shipped.readAll(), gif) << name.toStdString();
  }
}

TEST(DealtPreviewTest, AGameNoFamilySetsUpIsRefusedWithTheReason) {
  std::vector<Placement> drawn;
  QString error;
  EXPECT_FALSE(previews::DealtPlacements("No Such Game", 1, drawn, &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace

namespace {

// A row beyond the engine's table would stop the engine without a name; the build tools refuse
// it first, with the reason.
TEST(DealtPreviewTest, ADefinitionBeyondTheTableIsRefusedWithTheReason) {
  struct Case {
    const char* what;
    std::int16_t homePiles, goalPiles, resPiles, total;
    bool fits;
  };
  const Case cases[] = {
      {"the engine's largest table", 26, 8, 10, 104, true},
      {"27 tableau piles", 27, 4, 0, 52, false},
      {"9 foundations", 8, 9, 0, 104, false},
      {"11 reserve piles", 8, 4, 11, 52, false},
      {"no deck", 8, 4, 0, 0, false},
      {"more than two decks", 8, 4, 0, 105, false},
  };
  for (const Case& c : cases) {
    engine::cGames g;
    g.NewGameStart();
    g.Home(c.homePiles, 4, 0, 0, 0, 0, 0, 0, 0, 0);
    g.Goal(c.goalPiles, 2, 0, 0, 0, 0, 0, 0);
    g.Res(c.resPiles, 0, 0, 0, 0, 0);
    g.Ext(0, 0, c.total);
    EXPECT_EQ(catalogue::BeyondTableLimits(g).isEmpty(), c.fits) << c.what;
  }
}

}  // namespace
