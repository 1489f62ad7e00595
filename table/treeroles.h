#pragma once
// Where a node of the game trees (the chooser's, Customize's) keeps its Tag and its Key.
#include <Qt>

namespace table {

inline constexpr int kTagRole = Qt::UserRole;
inline constexpr int kKeyRole = Qt::UserRole + 1;

}  // namespace table
