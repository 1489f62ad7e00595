#pragma once
// The eleven families in one table: each family module holds its constant rows in Mid order
// (Rows()); the table gives each its group name and says when SetupLayout asks it. Registration,
// set-up by name and the tests all walk this table.
#include <array>
#include <span>
#include <string_view>

#include "catalogue/gamerow.h"

namespace catalogue {

namespace gBDozen { std::span<const GameRow> Rows(); }
namespace gBeCastle { std::span<const GameRow> Rows(); }
namespace gCanfield { std::span<const GameRow> Rows(); }
namespace gFan { std::span<const GameRow> Rows(); }
namespace gFortyThieves { std::span<const GameRow> Rows(); }
namespace gFourSeasons { std::span<const GameRow> Rows(); }
namespace gFreecell { std::span<const GameRow> Rows(); }
namespace gKlondike { std::span<const GameRow> Rows(); }
namespace gSirTommy { std::span<const GameRow> Rows(); }
namespace gSpider { std::span<const GameRow> Rows(); }
namespace gYukon { std::span<const GameRow> Rows(); }

struct Family {
  std::string_view Name;  // the group's name in the registry
  std::span<const GameRow> (*Rows)();
  int Asked;  // SetupLayout asks the families in this order, the most played first
};

// Group order: registering in it numbers the groups 1 to 11 and so fixes every GameID.
inline constexpr std::array<Family, 11> kFamilies{{
    {"Baker's Dozen", gBDozen::Rows, 7},
    {"Beleaguered Castle", gBeCastle::Rows, 5},
    {"Canfield", gCanfield::Rows, 8},
    {"Fan", gFan::Rows, 6},
    {"Forty Thieves", gFortyThieves::Rows, 4},
    {"Four Seasons", gFourSeasons::Rows, 10},
    {"Freecell", gFreecell::Rows, 1},
    {"Klondike", gKlondike::Rows, 2},
    {"Sir Tommy", gSirTommy::Rows, 11},
    {"Spider", gSpider::Rows, 3},
    {"Yukon", gYukon::Rows, 9},
}};

}  // namespace catalogue
