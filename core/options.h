#pragma once
// The options of section "Data": key, default and the values a stored text may take.
// A stored text outside its option's range would crash, hang or overflow something, so it
// reads as the default; options whose odd values have a meaning accept any 16-bit value.
#include <array>
#include <cstdint>

namespace core {

enum class Option {
  Autoplay,
  ShowToolbar,
  CardSpeed,
  UndoSpeed,
  UndoallSpeed,
  ReplaySpeed,
  SoundStart,
  SoundCardDown,
  SoundCardUp,
  SoundUndo,
  SoundRedo,
  SoundAutoPlay,
  SoundWin,
  ShowTime,
  ShowScore,
  ShowMoves,
  BGIndex,
  RangeIndex,
  DeckIndex,
  TvIndex,
  Fade,
};

struct OptionInfo {
  const char* key;
  std::int16_t fallback;
  std::int16_t min;
  std::int16_t max;
};

inline constexpr std::int16_t kAny16Min = -32768;
inline constexpr std::int16_t kAny16Max = 32767;

inline constexpr std::array<OptionInfo, 21> kOptions{{
    {"Autoplay", 1, kAny16Min, kAny16Max},
    {"ShowToolbar", 1, 0, 1},
    {"CardSpeed", 5, 0, 50},
    {"UndoSpeed", 5, 0, 50},
    {"UndoallSpeed", 2, 0, 50},
    {"ReplaySpeed", 7, 0, 50},
    {"SoundStart", -1, kAny16Min, kAny16Max},
    {"SoundCardDown", 0, kAny16Min, kAny16Max},
    {"SoundCardUp", 0, kAny16Min, kAny16Max},
    {"SoundUndo", -1, kAny16Min, kAny16Max},
    {"SoundRedo", -1, kAny16Min, kAny16Max},
    {"SoundAutoPlay", -1, kAny16Min, kAny16Max},
    {"SoundWin", -1, kAny16Min, kAny16Max},
    {"ShowTime", 1, kAny16Min, kAny16Max},
    {"ShowScore", 1, kAny16Min, kAny16Max},
    {"ShowMoves", 1, kAny16Min, kAny16Max},
    {"BGIndex", 1007, kAny16Min, kAny16Max},
    {"RangeIndex", 15, 1, 15},
    {"DeckIndex", 531, kAny16Min, kAny16Max},
    {"TvIndex", 1, 0, 2},
    {"Fade", 1, kAny16Min, kAny16Max},
}};

constexpr const OptionInfo& InfoOf(Option o) { return kOptions[static_cast<std::size_t>(o)]; }

inline constexpr std::int32_t kCustomColorDefault = 128;

}  // namespace core
