// The Sir Tommy family: group 9, games 901 to 910.
#include "catalogue/families.h"

namespace catalogue::gSirTommy {

namespace {
// clang-format off
// Mid, name, original, then the calls' arguments in parameter order:
// Home (17), Goal (13), Stock (7), Waste (6) or kNoWaste, Res (10) or kNoRes, Ext (11), setting.
constexpr GameRow kRows[] = {
    {1, "Auld Lang Syne", 0, {4,0,4,0,3,0,1365,1640,1165,250,20,0,0,0,0,2,0}, {4,8,4,0,0,1365,0,1165,0,20,0,0,0}, {1,2,0,0,30,1,0}, kNoWaste, kNoRes, {5925,200,52,0,"",-1,0,0,0,0,0}},
    {2, "Double Sir Tommy", 1, {9,9,9,0,2,0,0,1640,1165,250,20,0,0,0,0,2,0}, {8,8,0,0,0,1165,0,1165,0,20,0,0,0}, {1,3,0,0,30,1,1}, kNoWaste, kNoRes, {10385,200,104,0,"",0,0,0,0,0,0}, NoH2HMove(-1)},
    {3, "Durbar Hall", 0, {5,9,5,0,0,1,2930,1640,1165,250,20,0,0,0,0,2,0}, {8,8,8,0,0,0,0,1165,0,20,0,0,0}, {1,3,100,1840,30,1,1}, kNoWaste, {1,13,1465,1640,0,250,20,0,0,1}, {9220,200,104,0,"",0,0,0,3,0,0}, NoH2HMove(-1)},
    {4, "Extreme", 1, {4,7,4,0,0,0,1365,1640,1165,250,20,0,0,0,0,2,0}, {4,8,0,0,0,1365,0,1165,0,20,0,0,0}, {1,2,0,0,30,1,0}, kNoWaste, kNoRes, {5925,200,52,0,"",0,0,0,0,0,0}},
    {5, "Highway", 1, {4,9,4,1,2,0,1365,1640,1165,250,20,0,0,0,0,2,0}, {4,8,1,16,1,1365,0,1165,0,20,0,0,0}, {1,3,0,0,30,1,1}, kNoWaste, kNoRes, {5925,200,52,0,"",0,0,0,0,0,0}, NoH2HMove(-1)},
    {6, "Lady Betty", 0, {6,9,6,0,2,0,0,1640,1165,250,20,0,0,0,0,2,0}, {4,2,0,0,0,2330,0,1165,0,20,0,0,0}, {1,3,0,0,30,1,1}, kNoWaste, kNoRes, {6890,200,52,0,"",0,0,0,0,0,0}, NoH2HMove(-1)},
    {7, "Reversed Sir Tommy", 1, {4,9,4,0,2,0,1365,1640,1165,250,20,0,0,0,0,2,0}, {4,7,4,12,0,1365,0,1165,0,20,0,0,0}, {1,3,0,0,30,1,1}, kNoWaste, kNoRes, {5925,200,52,0,"",0,0,0,0,0,0}, NoH2HMove(-1)},
    {8, "Sir Tommy", 0, {4,9,4,0,2,0,1365,1640,1165,250,20,0,0,0,0,2,0}, {4,8,0,0,0,1365,0,1165,0,20,0,0,0}, {1,3,0,0,30,1,1}, kNoWaste, kNoRes, {5925,200,52,0,"",0,0,0,0,0,0}, NoH2HMove(-1)},
    {9, "Tam o 'Shanter", 0, {4,0,4,0,3,0,1365,1640,1165,250,20,0,0,0,0,2,0}, {4,8,0,0,0,1365,0,1165,0,20,0,0,0}, {1,2,0,0,30,1,0}, kNoWaste, kNoRes, {5925,200,52,0,"",-1,0,0,0,0,0}},
    {10, "Viper", 1, {4,9,4,0,2,0,1365,1640,1165,250,20,0,0,0,0,0,0}, {4,2,0,0,0,1365,0,1165,0,20,0,0,0}, {1,3,0,0,30,1,1}, kNoWaste, kNoRes, {5925,200,52,0,"",0,0,0,0,0,0}, NoH2HMove(-1)},
};
// clang-format on
static_assert(std::size(kRows) == 10 && MidsInOrder(kRows));
}  // namespace

// Hands out the family's ten constant rows in Mid order. The span points at static storage, so it
// stays valid for the whole run. Registration and set-up by name through kFamilies reach these
// rows by calling this function.
std::span<const GameRow> Rows() { return kRows; }

// Registers the ten games under the group name "Sir Tommy", the same name kFamilies gives this
// family, in Mid order. Among them, "Double Sir Tommy" goes second and is flagged original, while
// "Sir Tommy" goes eighth and is not.
void RegisterGames(core::cData& data) { RegisterFamily(data, "Sir Tommy", kRows); }

// Looks only in this family. "Sir Tommy" matches row 8 and makes its calls on games, and "Auld
// Lang Syne" matches row 1. A game of another family, or a name spelled differently such as "sir
// tommy", returns false and leaves games untouched.
bool SetupLayout(const QString& gameName, engine::cGames& games) {
  return SetupFromRows(kRows, gameName, games);
}

}  // namespace catalogue::gSirTommy
