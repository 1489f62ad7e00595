#pragma once
// The record keeper: appends every ended game to the current player's score file and to this
// run's session list, loads all players' results for the statistics windows, and totals them.
#include <QHash>
#include <QLocale>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/scoresink.h"
#include "records/fieldfile.h"
#include "records/scorerecords.h"

namespace records {

class cScore : public core::ScoreSink {
 public:
  static constexpr int kTopSlots = 20;

  cScore() = default;
  cScore(const cScore&) = delete;
  cScore& operator=(const cScore&) = delete;

  // --- recording an ended game (from the game flow's end of a game) ---
  // Appends one line to AppDir + CurPlayer + ".sre" in one write; nothing is written for a
  // name that cannot name a file there. Shows nothing: a failure returns the message.
  core::StoreResult AddScore(std::int16_t mWon) override;
  // The same game into the session list, with an empty date and CurPlayer as the player.
  void AddSesGame(std::int16_t mWon) override;

  // --- loading ---
  // Adds the records of one player's file after those already loaded.
  void OpenScore(const QString& Player);
  // Empties the list, then loads the players of slots 1 to 20 in slot order (each name once).
  void OpenAllScore();
  // Empties the list and the top-20 slots and gives their memory back.
  void CloseScore();
  // Asks, then deletes every player's score file; loaded records and the session list stay.
  void ClearStat();

  // The statistics report: asks for a file name ("Scoreboard" offered), loads every player's
  // results, writes the report whole and drops the results again; a message tells the outcome.
  // Cancel ends it silently.
  void ExportStat();

  int ScoreTop() const { return static_cast<int>(ScoreList.size()); }
  int SesTop() const { return static_cast<int>(SessionList.size()); }

  // What the loads since the last OpenAllScore met; one message for the loading window to
  // show once, titled ProdName (empty when every file read cleanly).
  const std::vector<FileReport>& LoadReports() const { return reports_; }
  QString LoadProblemsText() const;

  // --- totals and readers (copies) ---
  TotalsRecord TotalsAll() const;
  TotalsRecord TotalsByGame(const QString& gName) const;
  // Totals of the records whose date lies in the same day ("d"), month ("m") or year ("yyyy")
  // as dDate, time of day ignored, labelled "MMM dd", "MMM yy" or "yyyy" in the locale. Also
  // "q", "ww" (weeks from Sunday), "w" (under 7 days apart), "y" (day), "h", "n", "s", with an
  // empty label; any other unit counts nothing. A date that does not read counts nothing.
  PeriodTotalsRecord PeriodTotals(const QString& dDate, const QString& unit) const;
  PeriodTotalsRecord PeriodTotals(const QDateTime& date, const QString& unit) const;
  // Position 1 to ScoreTop; the cleared record outside.
  ScoreRecord RecordAt(int i) const;
  // The n-th loaded record (from 1, load order) of that game; the cleared record when fewer.
  ScoreRecord GameRecordAt(const QString& gName, int n) const;
  TotalsRecord TotalsByPlayer(const QString& Player) const;
  // The load-order positions (1 to ScoreTop) of one game's or one player's records, grouped by
  // the load and dropped by CloseScore; empty for a name that has none.
  const std::vector<int>& GamePositions(const QString& gName) const;
  const std::vector<int>& PlayerPositions(const QString& Player) const;
  TotalsRecord SessionTotals() const;
  // Position 1 to SesTop; the cleared record outside.
  ScoreRecord SessionRecordAt(int i) const;

  // The locale that reads older files' dates and names the months of period labels; the
  // default locale at construction unless set.
  void SetLocale(const QLocale& locale) { locale_ = locale; }
  const QLocale& Locale() const { return locale_; }

 private:
  QString InternGame(QByteArrayView bytes);
  // Writes the report of the loaded records to path, whole or not at all; false with the reason.
  bool WriteReport(const QString& path, QString* why) const;

  // In declaration order as the store's data is described; ScoreTop and SesTop are the
  // sizes of their lists. A deque grows without copying what it holds, which keeps a large
  // load's peak memory near its final size.
  std::int16_t mFavTop = 0;
  std::deque<ScoreRecord> ScoreList;
  std::array<ScoreRecord, kTopSlots> TopList{};
  std::vector<FavRecord> FavList;
  std::vector<ScoreRecord> SessionList;

  QLocale locale_;
  std::vector<FileReport> reports_;
  QHash<QByteArray, QString> gameNames_;  // one shared text per game name while loaded
  QHash<QString, std::vector<int>> byGame_;
  QHash<QString, std::vector<int>> byPlayer_;
};

// The one store, created by the table start-up and released at shutdown.
extern cScore* oScore;
void CreateScore();
void ReleaseScore();

}  // namespace records
