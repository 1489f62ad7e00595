#pragma once
// The records' value types: one ended game, totals over a set of games, the totals of one
// calendar period, and one favourite.
#include <QString>
#include <cstdint>

#include "core/datetext.h"
#include "core/gamenumber.h"

namespace records {

struct ScoreRecord {
  core::DateStamp Date;  // empty in session records
  QString Game;
  core::GameNumber GameNo;
  std::int32_t Time = 0;
  std::int32_t Moves = 0;
  std::int32_t Score = 0;
  std::int16_t Won = 0;  // 1 won, anything else lost
  QString Player;        // never written: the file's owner, or the current player

  // The cleared record: empty texts, zero numbers, empty game number.
  bool IsEmpty() const {
    return Date.IsEmpty() && Game.isEmpty() && GameNo.IsEmpty() && Time == 0 && Moves == 0 &&
           Score == 0 && Won == 0 && Player.isEmpty();
  }
  bool operator==(const ScoreRecord&) const = default;
};

// Counts are int; sums are 64-bit, since totals over many games pass the 32-bit range.
struct TotalsRecord {
  int Played = 0;
  int Won = 0;
  int Lost = 0;
  std::int64_t Score = 0;
  std::int64_t Moves = 0;
  std::int64_t Time = 0;
  bool operator==(const TotalsRecord&) const = default;
};

struct PeriodTotalsRecord {
  int Played = 0;
  int Won = 0;
  int Lost = 0;
  QString Label;
  std::int64_t Score = 0;
  std::int64_t Moves = 0;
  std::int64_t Time = 0;
  bool operator==(const PeriodTotalsRecord&) const = default;
};

struct FavRecord {
  QString Game;
  core::GameNumber GameNo;
  bool operator==(const FavRecord&) const = default;
};

// "Won" for exactly 1, "Lost" for any other flag.
inline QString WonLostText(std::int16_t won) {
  return won == 1 ? QStringLiteral("Won") : QStringLiteral("Lost");
}

}  // namespace records
