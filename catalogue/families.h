#pragma once
// The eleven family modules. Each registers its games with the registry and sets up a game of
// its own by name (true when it knew the name); Rows() is its constant table in Mid order.
#include <QString>
#include <span>

#include "catalogue/gamerow.h"

namespace catalogue {

namespace gBDozen {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gBDozen

namespace gBeCastle {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gBeCastle

namespace gCanfield {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gCanfield

namespace gFan {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gFan

namespace gFortyThieves {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gFortyThieves

namespace gFourSeasons {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gFourSeasons

namespace gFreecell {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gFreecell

namespace gKlondike {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gKlondike

namespace gSirTommy {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gSirTommy

namespace gSpider {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gSpider

namespace gYukon {
std::span<const GameRow> Rows();
void RegisterGames(core::cData& data);
bool SetupLayout(const QString& gameName, engine::cGames& games);
}  // namespace gYukon

}  // namespace catalogue
