#pragma once
// The record keeper: appends every ended game to the current player's score file and to this
// run's session list, loads all players' results for the statistics windows, and totals them.
#include <QHash>
#include <QLocale>
#include <QSet>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/scorelink.h"
#include "records/blocklist.h"
#include "records/fieldfile.h"
#include "records/scorerecords.h"

namespace records {

class cScore : public core::ScoreLink {
 public:
  static constexpr int kTopSlots = 20;

  cScore() = default;
  cScore(const cScore&) = delete;
  cScore& operator=(const cScore&) = delete;

  // --- recording an ended game (from the game flow's end of a game) ---
  // Appends one line to AppDir + CurPlayer + ".sre" in one write; nothing is written for a
  // name that cannot name a file there. Shows nothing: a failure returns the message.
  core::StoreResult AddScore(std::int16_t mWon, const core::GameFigures& figures) override;
  // The same game into the session list, with an empty date and CurPlayer as the player.
  void AddSesGame(std::int16_t mWon, const core::GameFigures& figures) override;

  // --- loading ---
  // Adds the records of one player's file after those already loaded.
  void OpenScore(const QString& Player);
  // Empties the list, then loads the players of slots 1 to 20 in slot order (each name once).
  void OpenAllScore();
  // Empties the list and the top-20 slots and gives their memory back to the system.
  void CloseScore();
  // Asks, then deletes every player's score file; loaded records and the session list stay.
  void ClearStat();

  // The statistics report: asks for a file name ("Scoreboard" offered), loads every player's
  // results, writes the report whole and drops the results again; a message tells the outcome.
  // Cancel ends it silently.
  void ExportStat();
  // The same report of the results loaded now (the game statistics window's), which stay as
  // they are: nothing is read again.
  void ExportLoadedStat();

  int ScoreTop() const { return static_cast<int>(ScoreList.size()); }
  int SesTop() const { return static_cast<int>(SessionList.size()); }

  // What the loads since the last OpenAllScore met; one message for the loading window to
  // show once, titled ProdName (empty when every file read cleanly).
  const std::vector<FileReport>& LoadReports() const { return reports_; }
  QString LoadProblemsText() const;
  // Shows LoadProblemsText as a warning, once a run for the same damaged lines: a file that
  // changed since it was reported is reported again.
  void ShowLoadProblems();

  // --- totals and readers (copies) ---
  TotalsRecord TotalsAll() const;
  TotalsRecord TotalsByGame(const QString& gName) const;
  // Totals of the records whose date lies in the same day ("d"), month ("m") or year ("yyyy")
  // as dDate, time of day ignored, labelled "MMM dd", "MMM yy" or "yyyy" in the locale. Also
  // "q", "ww" (weeks from Sunday), "w" (under 7 days apart), "y" (day), "h", "n", "s", with an
  // empty label; any other unit counts nothing. A date that does not read counts nothing.
  PeriodTotalsRecord PeriodTotals(const QString& dDate, const QString& unit) const;
  PeriodTotalsRecord PeriodTotals(const QDateTime& date, const QString& unit) const;
  // PeriodTotals of each date, in their order, from one walk over the loaded records.
  std::vector<PeriodTotalsRecord> PeriodTotals(const std::vector<QDateTime>& dates,
                                               const QString& unit) const;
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

  // --- top-20 lists (cscore_rank.cpp) ---
  // Each ranking first clears the 20 slots, then takes the loaded records in load order; filled
  // slots come first. Sort: scores above 0, highest first, of gName and of Player (exact, empty
  // for any); with Won 1 only games whose flag is not 0. Of equal scores the later loaded first.
  void Sort(const QString& gName = QString(), const QString& Player = QString(),
            std::int16_t Won = 0);
  // Won games (flag exactly 1) by Moves when set, else by Time; keys above 0, lowest first, the
  // later loaded first among equals. Neither flag: an empty list.
  void FinSort(bool Time = false, bool Moves = false);
  // A copy of slot 1 to 20; the cleared record for an empty slot or one outside.
  ScoreRecord TopSlot(int slot) const;
  // How many slots the last ranking filled.
  int TopFilled() const { return topFilled_; }

  // The locale that reads older files' dates and names the months of period labels; the
  // default locale at construction unless set.
  void SetLocale(const QLocale& locale) { locale_ = locale; }
  const QLocale& Locale() const { return locale_; }

  // --- favourites: AppDir + "fav.dat", shared by all players (cscore_fav.cpp) ---
  // Appends one line in one write; duplicates are kept. Shows nothing: a failure returns
  // the message.
  core::StoreResult AddFav(const QString& mName, const core::GameNumber& mGno);
  // Reads the file afresh into FavList; no file, no favourites. Lines that are damaged or
  // whose number is no playable number are skipped.
  void OpenFav();
  int FavTop() const { return mFavTop; }
  // Position 1 to FavTop; the cleared record outside.
  FavRecord FavAt(int i) const;
  // Deletes the file; a failure returns the message.
  core::StoreResult ClearFav();
  // The problem the last OpenFav met, the first time one is met in this run; empty after.
  QString TakeFavProblemText();

 private:
  // One loaded result as the store keeps it: its texts are places in the load's tables, so a
  // million results are a few dozen blocks and no text of their own.
  struct Stored {
    core::DateStamp Date;
    // The game number; a typed one is its place in typedNumbers_ (start << 16 | length).
    std::int64_t Number = 0;
    std::int32_t Time = 0;
    std::int32_t Moves = 0;
    std::int32_t Score = 0;
    std::uint32_t Game = 0;    // in games_
    std::uint32_t Player = 0;  // in players_
    std::int16_t Won = 0;
    bool TypedNumber = false;
  };
  static constexpr std::uint32_t kNoName = 0xFFFFFFFFu;

  // One player's file read on its own, so that files read side by side: its records name
  // their games by places in the file's own table until Merge puts them into the store's.
  struct FileLoad;

  // Empties what the loads hold; CloseScore also gives the memory back.
  void DropRecords();
  // Reads one score file; touches nothing of the store, so several run at once.
  static void ReadScoreFile(const QString& path, const QLocale& locale, FileLoad& into);
  // Appends a read file's records to the list as the given player's and empties it. Group
  // adds the records from position `first` (from 0) on to their game's and player's
  // positions and totals.
  void Merge(FileLoad& file, std::uint32_t player);
  void Group(std::size_t first);
  // The player's place in players_, added on first sight.
  std::uint32_t PlayerSlot(const QString& Player);
  std::uint32_t InternGame(QByteArrayView bytes);
  std::uint32_t GameIndex(const QString& gName) const;
  std::uint32_t PlayerIndex(const QString& Player) const;
  ScoreRecord Expand(const Stored& s) const;
  // Writes the report of the loaded records to path, whole or not at all; false with the reason.
  bool WriteReport(const QString& path, QString* why) const;
  // The export: asks for the file, loads every result first where `load`, writes and tells.
  void Export(bool load);

  // In declaration order as the store's data is described; ScoreTop and SesTop are the
  // sizes of their lists.
  int mFavTop = 0;
  BlockList<Stored> ScoreList;
  std::array<ScoreRecord, kTopSlots> TopList{};
  int topFilled_ = 0;  // counted: a hand-edited line may hold any field, even all empty
  std::vector<FavRecord> FavList;
  std::vector<ScoreRecord> SessionList;

  QLocale locale_;
  std::vector<FileReport> reports_;
  // The loaded game and player names, each once, with the load positions (from 1) of each
  // one's records and their totals.
  std::vector<QString> games_;
  QHash<QByteArray, std::uint32_t> gameBytes_;
  QHash<QString, std::uint32_t> gameIndex_;
  std::vector<std::vector<int>> byGame_;
  std::vector<TotalsRecord> gameTotals_;
  std::vector<QString> players_;
  std::vector<std::vector<int>> byPlayer_;
  std::vector<TotalsRecord> playerTotals_;
  std::string typedNumbers_;
  // The loaded records' totals by the day of their date (day numbers from Julian day 0), so a
  // period of whole days sums its days instead of walking every record; undated ones in none.
  std::map<std::int64_t, TotalsRecord> byDay_;
  FileReport favReport_;
  bool favProblemShown_ = false;
  QSet<QString> shownLoadProblems_;  // the problems with the files' states as they were shown
};

// The one store, created by the table start-up and released at shutdown.
extern cScore* oScore;
void CreateScore();
void ReleaseScore();

}  // namespace records
