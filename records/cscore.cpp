/*
 * Keeps the game results: each ended game becomes one comma-separated line appended to the current
 * player's score file, and a ScoreRecord in the session list. Loading reads score files into
 * compact Stored records held in a BlockList. Game names and typed game numbers go into shared
 * tables, and each record holds only indexes into them. Each file is read into its own FileLoad by
 * ReadScoreFile, with no store state touched, so OpenAllScore reads several at once. Merge then
 * moves the records into the store in player order, and Group builds each game's and player's
 * positions and totals. Period totals sum the per-day map for whole-day units and walk the records
 * for hours, minutes and seconds.
 */
#include "records/cscore.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <future>
#include <limits>
#include <thread>

#include "core/cdata.h"
#include "core/listedplayers.h"
#include "platform/freedmemory.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"
#include "records/playerfile.h"
#include "records/playerslots.h"

namespace records {

cScore* oScore = nullptr;

void CreateScore() {
  // Deleting first means a second call drops the earlier store with everything it loaded; on the
  // first call oScore is null and the delete does nothing.
  delete oScore;
  oScore = new cScore;
}

void ReleaseScore() {
  delete oScore;
  oScore = nullptr;
}

namespace {

constexpr int kScoreFields = 7;

// On a loaded record as on a session record.
template <typename Record>
void Count(TotalsRecord& t, const Record& r) {
  // Only a flag of exactly 1 is a win, and Lost is left for callers to derive afterwards. For
  // example, flags 1, 2 and 0 give Played 3, Won 1 and, later, Lost 2.
  ++t.Played;
  if (r.Won == 1) ++t.Won;
  t.Score += r.Score;
  t.Moves += r.Moves;
  t.Time += r.Time;
}

const std::vector<int>& Positions(const std::vector<std::vector<int>>& groups,
                                  std::uint32_t index) {
  // A static empty list lets an unknown index, kNoName included, be answered with a reference that
  // stays valid.
  static const std::vector<int> kNone;
  return index < groups.size() ? groups[index] : kNone;
}

TotalsRecord TotalsOf(const std::vector<TotalsRecord>& totals, std::uint32_t index) {
  // kNoName is larger than any size, so an unknown name gets zeroed totals; Lost is derived here
  // because Count and Add never keep it.
  if (index >= totals.size()) return TotalsRecord{};
  TotalsRecord t = totals[index];
  t.Lost = t.Played - t.Won;
  return t;
}

void Add(TotalsRecord& t, const TotalsRecord& more) {
  t.Played += more.Played;
  t.Won += more.Won;
  t.Score += more.Score;
  t.Moves += more.Moves;
  t.Time += more.Time;
}

TotalsRecord SumAll(const std::vector<ScoreRecord>& list) {
  TotalsRecord t;
  for (const ScoreRecord& r : list) Count(t, r);
  t.Lost = t.Played - t.Won;
  return t;
}

// Date is left at its default, so session records carry no date.
ScoreRecord SessionRecordOfNow(std::int16_t mWon, const core::GameFigures& figures) {
  const core::cData& d = *core::oData;
  ScoreRecord r;
  r.Game = d.CurGName();
  r.GameNo = d.CurGNo();
  r.Time = figures.Time;
  r.Moves = figures.Moves;
  r.Score = figures.Score;
  r.Won = mWon;
  r.Player = d.CurPlayer();
  return r;
}

// The seconds range [first, last] that lies in the same unit as the given moment; false for
// a unit that has none.
bool UnitRange(const core::DateStamp& at, const QString& unit, std::int64_t& first,
               std::int64_t& last) {
  const QDate day = at.Date();
  auto days = [&](const QDate& from, const QDate& to) {
    first = core::DateStamp::DayStart(from.toJulianDay());
    // last is one second before the next day starts, so the range covers whole days, both ends
    // included.
    last = core::DateStamp::DayStart(to.toJulianDay() + 1) - 1;
    return true;
  };
  auto within = [&](std::int64_t size) {
    // This rounds down even before second 0. With size 3600, second 7300 gives base 7200 and range
    // [7200, 10799]. Second -10 gives (-10 % 3600 + 3600) % 3600 = 3590, so base -3600 and range
    // [-3600, -1].
    std::int64_t base = at.Seconds() - (at.Seconds() % size + size) % size;
    first = base;
    last = base + size - 1;
    return true;
  };
  // "y" takes the same single day as "d".
  if (unit == QLatin1String("d") || unit == QLatin1String("y")) return days(day, day);
  if (unit == QLatin1String("m"))
    return days(QDate(day.year(), day.month(), 1),
                QDate(day.year(), day.month(), day.daysInMonth()));
  if (unit == QLatin1String("yyyy"))
    return days(QDate(day.year(), 1, 1), QDate(day.year(), 12, 31));
  if (unit == QLatin1String("q")) {
    // The quarter starts at month 1, 4, 7 or 10. August gives (8 - 1) / 3 * 3 + 1 = 7, so the
    // range runs from July 1 to September 30.
    const int m = (day.month() - 1) / 3 * 3 + 1;
    const QDate start(day.year(), m, 1);
    return days(start, start.addMonths(3).addDays(-1));
  }
  if (unit == QLatin1String("ww")) {
    // Qt numbers Monday 1 to Sunday 7, and % 7 makes Sunday 0. A Wednesday therefore steps back 3
    // days to its Sunday, and a Sunday stays.
    const QDate sunday = day.addDays(-(day.dayOfWeek() % 7));
    return days(sunday, sunday.addDays(6));
  }
  // "w" spans 13 days centred on the day itself, so the records in it are under 7 days away.
  if (unit == QLatin1String("w")) return days(day.addDays(-6), day.addDays(6));
  if (unit == QLatin1String("h")) return within(3600);
  if (unit == QLatin1String("n")) return within(60);
  if (unit == QLatin1String("s")) return within(1);
  return false;
}

QString PeriodLabel(const QDate& day, const QString& unit, const QLocale& locale) {
  if (unit == QLatin1String("d")) return locale.toString(day, QStringLiteral("MMM dd"));
  if (unit == QLatin1String("m")) return locale.toString(day, QStringLiteral("MMM yy"));
  if (unit == QLatin1String("yyyy")) return locale.toString(day, QStringLiteral("yyyy"));
  // The other units have no label.
  return QString();
}

}  // namespace

core::StoreResult cScore::AddScore(std::int16_t mWon, const core::GameFigures& figures) {
  const core::cData& d = *core::oData;
  // The player is read and the line appended under the settings lock, which a rename or a
  // deletion of a player holds while it moves or removes the file: the line lands in the file
  // of a player the slots list, never in one a move leaves behind or is about to take.
  const platform::SettingsUpdate update(d.ProdName());
  const QString player = d.CurPlayer();
  // A name that cannot name a file ends the call before any line is built.
  const std::optional<QString> path = PlayerFilePath(player);
  if (!path) {
    return {false, QStringLiteral("The result of this game was not stored: \"%1\" cannot name a "
                                  "score file.")
                       .arg(player)};
  }
  QByteArray number = d.CurGNo().FieldText().toUtf8();
  BlankControls(number);
  QByteArray line = QuotedField(core::NowText());
  line += ',';
  line += QuotedField(d.CurGName());
  line += ',';
  line += number;
  // The date and the name go through QuotedField, which the reader requires of fields 0 and 1.
  // Time, moves, score and the won flag are bare numbers, which it requires of fields 3 to 6.
  line += ',' + QByteArray::number(figures.Time) + ',' + QByteArray::number(figures.Moves) + ',' +
          QByteArray::number(figures.Score) + ',' + QByteArray::number(mWon);
  QString why;
  // A rename to this player stored but not moved yet: the line joins the file the move takes
  // (opened only if it is still there, so it follows the file when the move comes between).
  if (const std::optional<QString> moving = PlayerFilePath(MovingFrom(player))) {
    if (AppendLine(*moving, line, &why, false)) return {};
    // An empty reason after a failure on the moving file sends the line on to the player's own
    // path; a reason reports the failure.
    if (!why.isEmpty())
      return {false, QStringLiteral("The result of this game was not stored: %1.").arg(why)};
  }
  if (!AppendLine(*path, line, &why))
    return {false, QStringLiteral("The result of this game was not stored: %1.").arg(why)};
  return {};
}

void cScore::AddSesGame(std::int16_t mWon, const core::GameFigures& figures) {
  SessionList.push_back(SessionRecordOfNow(mWon, figures));
}

std::uint32_t cScore::InternGame(QByteArrayView bytes) {
  // The lookup uses a view of the caller's bytes with no copy; only a new spelling is copied, when
  // stored at 442.
  const QByteArray key = QByteArray::fromRawData(bytes.data(), bytes.size());
  const auto it = gameBytes_.constFind(key);
  if (it != gameBytes_.constEnd()) return it.value();
  const QString name = QString::fromUtf8(bytes);
  // One index per name, whatever bytes spelled it.
  auto known = gameIndex_.constFind(name);
  if (known == gameIndex_.constEnd()) {
    known = gameIndex_.insert(name, static_cast<std::uint32_t>(games_.size()));
    games_.push_back(name);
  }
  gameBytes_.insert(QByteArray(bytes.data(), bytes.size()), known.value());
  return known.value();
}

std::uint32_t cScore::GameIndex(const QString& gName) const {
  return gameIndex_.value(gName, kNoName);
}

std::uint32_t cScore::PlayerIndex(const QString& Player) const {
  // A linear search over players_; its position is the index records keep.
  const auto it = std::find(players_.begin(), players_.end(), Player);
  return it == players_.end() ? kNoName : static_cast<std::uint32_t>(it - players_.begin());
}

ScoreRecord cScore::Expand(const Stored& s) const {
  ScoreRecord r;
  r.Date = s.Date;
  r.Game = games_[s.Game];
  if (s.TypedNumber) {
    // The upper bits give the start in typedNumbers_ and the low 16 the length. 5 << 16 | 3 reads
    // the 3 bytes from offset 5.
    const auto start = static_cast<std::size_t>(s.Number >> 16);
    const auto length = static_cast<qsizetype>(s.Number & 0xFFFF);
    r.GameNo = core::GameNumber(QString::fromUtf8(typedNumbers_.data() + start, length));
  } else {
    r.GameNo = core::GameNumber(s.Number);
  }
  r.Time = s.Time;
  r.Moves = s.Moves;
  r.Score = s.Score;
  r.Won = s.Won;
  r.Player = players_[s.Player];
  return r;
}

struct cScore::FileLoad {
  BlockList<Stored> Records;
  std::vector<QByteArray> Games;  // each spelling once, in the order first met
  QHash<QByteArray, std::uint32_t> GameAt;
  std::string TypedNumbers;
  std::map<std::int64_t, TotalsRecord> ByDay;
  FileReport Report;
};

void cScore::ReadScoreFile(const QString& path, const QLocale& locale, FileLoad& into) {
  Stored r;
  core::DateReader dates(locale);
  // A file is mostly in date order: the day of the last record is usually the next one's.
  auto day = into.ByDay.end();
  into.Report = ReadFieldFile(path, kScoreFields, [&](const std::vector<Field>& f) {
    std::int64_t time, moves, score, won;
    // Returning false rejects the line. The date and name must be quoted and the four figures
    // unquoted; the number may be either.
    if (!f[0].Quoted || !f[1].Quoted || f[3].Quoted || f[4].Quoted || f[5].Quoted || f[6].Quoted)
      return false;
    constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();
    if (!ReadNumber(f[3].Bytes, kMin32, kMax32, time) ||
        !ReadNumber(f[4].Bytes, kMin32, kMax32, moves) ||
        !ReadNumber(f[5].Bytes, kMin32, kMax32, score) ||
        !ReadNumber(f[6].Bytes, std::numeric_limits<std::int16_t>::min(),
                    std::numeric_limits<std::int16_t>::max(), won))
      return false;
    r.TypedNumber = f[2].Quoted;
    if (r.TypedNumber) {
      // A line is at most kMaxLineBytes long, so the length fits its 16 bits.
      r.Number = static_cast<std::int64_t>(into.TypedNumbers.size()) << 16 | f[2].Bytes.size();
      into.TypedNumbers.append(f[2].Bytes.data(), static_cast<std::size_t>(f[2].Bytes.size()));
    } else if (!ReadNumber(f[2].Bytes, std::numeric_limits<std::int64_t>::min() + 1,
                           std::numeric_limits<std::int64_t>::max(), r.Number)) {
      return false;
    }
    // A date that does not read keeps its record: it still counts, only in no period.
    r.Date = f[0].Bytes.isEmpty() ? core::DateStamp::Unreadable() : dates.Read(f[0].Bytes);
    // The field's bytes are looked up in place; a new name is copied into Games, and that copy
    // becomes the hash key.
    const QByteArray name = QByteArray::fromRawData(f[1].Bytes.data(), f[1].Bytes.size());
    const auto known = into.GameAt.constFind(name);
    if (known != into.GameAt.constEnd()) {
      r.Game = known.value();
    } else {
      r.Game = static_cast<std::uint32_t>(into.Games.size());
      into.Games.emplace_back(f[1].Bytes.data(), f[1].Bytes.size());
      into.GameAt.insert(into.Games.back(), r.Game);
    }
    r.Time = static_cast<std::int32_t>(time);
    r.Moves = static_cast<std::int32_t>(moves);
    r.Score = static_cast<std::int32_t>(score);
    r.Won = static_cast<std::int16_t>(won);
    into.Records.push_back(r);
    if (r.Date.IsValid()) {
      const std::int64_t d = r.Date.Day();
      // try_emplace returns the existing entry for a day met earlier, so a record out of date
      // order still lands on its own day.
      if (day == into.ByDay.end() || day->first != d) day = into.ByDay.try_emplace(d).first;
      Count(day->second, r);
    }
    return true;
  });
}

void cScore::Merge(FileLoad& file, std::uint32_t player) {
  // This maps each of the file's game indexes to the store's index, for example file game 0 to
  // store game 7.
  std::vector<std::uint32_t> game(file.Games.size());
  for (std::size_t g = 0; g < game.size(); ++g) game[g] = InternGame(file.Games[g]);
  // The file's typed offsets count from its own string; adding the store's length in the start
  // bits shifts them. If the store holds 100 bytes, 40 << 16 | 6 becomes 140 << 16 | 6.
  const auto typedBase = static_cast<std::int64_t>(typedNumbers_.size()) << 16;
  typedNumbers_ += file.TypedNumbers;
  file.Records.ForEach([&](Stored r) {
    r.Game = game[r.Game];
    r.Player = player;
    if (r.TypedNumber) r.Number += typedBase;
    ScoreList.push_back(r);
  });
  // The file's day totals are added into the store's, and a day new to the store is created at
  // zero first.
  for (const auto& [d, t] : file.ByDay) Add(byDay_[d], t);
  if (file.Report.HasProblem()) reports_.push_back(std::move(file.Report));
  // Resetting frees the file's blocks and tables as soon as they are merged.
  file = FileLoad{};
}

std::uint32_t cScore::PlayerSlot(const QString& Player) {
  std::uint32_t at = PlayerIndex(Player);
  if (at == kNoName) {
    at = static_cast<std::uint32_t>(players_.size());
    players_.push_back(Player);
  }
  return at;
}

void cScore::Group(std::size_t first) {
  // Growing the tables adds zeroed entries for games and players new to this load; those already
  // there keep their contents.
  byGame_.resize(games_.size());
  byPlayer_.resize(players_.size());
  gameTotals_.resize(games_.size());
  playerTotals_.resize(players_.size());
  // Counted first, so every group takes its memory once.
  std::vector<std::size_t> games(games_.size()), players(players_.size());
  ScoreList.ForEach(first, [&](const Stored& r) {
    ++games[r.Game];
    ++players[r.Player];
  });
  for (std::size_t g = 0; g < games.size(); ++g) byGame_[g].reserve(byGame_[g].size() + games[g]);
  for (std::size_t p = 0; p < players.size(); ++p)
    byPlayer_[p].reserve(byPlayer_[p].size() + players[p]);
  // Positions count from 1: the record at index first gets position first + 1.
  int at = static_cast<int>(first);
  ScoreList.ForEach(first, [&](const Stored& r) {
    ++at;
    byGame_[r.Game].push_back(at);
    byPlayer_[r.Player].push_back(at);
    Count(gameTotals_[r.Game], r);
    Count(playerTotals_[r.Player], r);
  });
}

void cScore::OpenScore(const QString& Player) {
  // The size is taken before reading, so Group covers only the records this file adds.
  const std::size_t first = ScoreList.size();
  const std::optional<QString> path = PlayerFilePath(Player);
  // An unusable name loads nothing and takes no player slot.
  if (!path) return;
  const std::uint32_t player = PlayerSlot(Player);
  FileLoad file;
  ReadScoreFile(*path, locale_, file);
  Merge(file, player);
  Group(first);
}

void cScore::OpenAllScore() {
  DropRecords();
  std::vector<std::pair<QString, std::uint32_t>> files;
  for (const QString& name : core::ListedPlayers())
    if (const std::optional<QString> path = PlayerFilePath(name))
      files.emplace_back(*path, PlayerSlot(name));
  // hardware_concurrency may report 0, hence the floor of 1. The cap means no idle threads, and no
  // files means no threads at all.
  const std::size_t helpers =
      std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), files.size());
  // The files are read side by side and merged in the players' order as each is done, so
  // the records stand as one reading after the other would leave them.
  std::vector<FileLoad> loads(files.size());
  std::vector<std::promise<void>> read(files.size());
  std::vector<std::future<void>> done;
  for (auto& promise : read) done.push_back(promise.get_future());
  // Each worker takes the next unread file index from this counter until none is left.
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    const QLocale locale = locale_;  // a copy of its own, as Qt's reentrant classes ask
    for (std::size_t i = next++; i < files.size(); i = next++) {
      try {
        ReadScoreFile(files[i].first, locale, loads[i]);
        read[i].set_value();
      } catch (...) {
        read[i].set_exception(std::current_exception());
      }
    }
  };
  {
    // The threads are declared after loads, read and next, so leaving this scope joins them before
    // those are destroyed, including when get throws.
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    for (std::size_t i = 0; i < files.size(); ++i) {
      // This waits for file i only; earlier files are merged while later ones are still being
      // read, and merging stays in player order.
      done[i].get();
      Merge(loads[i], files[i].second);
    }
  }
  // Group(0) runs once after all files are merged, so positions and totals are counted in one
  // pass.
  Group(0);
}

void cScore::DropRecords() {
  ScoreList.clear();
  // The top-20 slots are cleared along with the records they were ranked from.
  TopList.fill(ScoreRecord{});
  topFilled_ = 0;
  games_ = {};
  gameBytes_ = {};
  gameIndex_ = {};
  byGame_ = {};
  gameTotals_ = {};
  players_ = {};
  byPlayer_ = {};
  playerTotals_ = {};
  // Swapping with an empty string releases its capacity, which clear would keep.
  std::string().swap(typedNumbers_);
  byDay_ = {};
  reports_.clear();
}

void cScore::CloseScore() {
  DropRecords();
  platform::ReturnFreedMemory();
}

QString cScore::LoadProblemsText() const {
  if (reports_.empty()) return QString();
  QStringList lines{QStringLiteral("Some results could not be read:")};
  for (const FileReport& r : reports_) lines << r.ProblemText();
  return lines.join('\n');
}

void cScore::ShowLoadProblems() {
  const QString text = LoadProblemsText();
  if (text.isEmpty()) return;
  // The key adds each reported file's size and modification time, so a file that changes after
  // being reported is shown again.
  QString seen = text;
  for (const FileReport& r : reports_) {
    const QFileInfo file(r.Path);
    seen += QStringLiteral("\n%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
  }
  if (shownLoadProblems_.contains(seen)) return;
  shownLoadProblems_.insert(seen);
  platform::ShowMessage(core::oData->ProdName(), text, platform::MessageIcon::Warning);
}

void cScore::ClearStat() {
  const QString& title = core::oData->ProdName();
  if (platform::ShowMessage(title,
                            QStringLiteral("Are you sure you want to clear the Statistics, High "
                                           "Score and Log for all Players and all Games ?"),
                            platform::MessageIcon::Question,
                            platform::MessageButtons::YesNo) != platform::MessageResult::Yes)
    return;
  QStringList staying;
  for (const QString& name : core::ListedPlayers()) {
    const std::optional<QString> path = PlayerFilePath(name);
    // A refused name never had a file; a folder of that name holds no statistics and stays.
    if (!path || !QFileInfo(*path).isFile()) continue;
    // A file that cannot be removed leaves its player's name in the warning.
    if (!QFile::remove(*path)) staying << name;
  }
  if (staying.isEmpty()) {
    platform::ShowMessage(title,
                          QStringLiteral("Statistics, High Score and Log have been Cleared."),
                          platform::MessageIcon::Information);
  } else {
    platform::ShowMessage(title,
                          QStringLiteral("The Statistics, High Score and Log of these Players "
                                         "could not be cleared: %1.")
                              .arg(staying.join(QStringLiteral(", "))),
                          platform::MessageIcon::Warning);
  }
}

TotalsRecord cScore::TotalsAll() const {
  TotalsRecord t;
  // This walks every loaded record rather than summing gameTotals_.
  ScoreList.ForEach([&t](const Stored& r) { Count(t, r); });
  t.Lost = t.Played - t.Won;
  return t;
}

TotalsRecord cScore::TotalsByGame(const QString& gName) const {
  return TotalsOf(gameTotals_, GameIndex(gName));
}

TotalsRecord cScore::TotalsByPlayer(const QString& Player) const {
  return TotalsOf(playerTotals_, PlayerIndex(Player));
}

const std::vector<int>& cScore::GamePositions(const QString& gName) const {
  return Positions(byGame_, GameIndex(gName));
}

const std::vector<int>& cScore::PlayerPositions(const QString& Player) const {
  return Positions(byPlayer_, PlayerIndex(Player));
}

TotalsRecord cScore::SessionTotals() const { return SumAll(SessionList); }

PeriodTotalsRecord cScore::PeriodTotals(const QString& dDate, const QString& unit) const {
  return PeriodTotals(core::ReadDateTime(dDate, locale_), unit);
}

PeriodTotalsRecord cScore::PeriodTotals(const QDateTime& date, const QString& unit) const {
  return PeriodTotals(std::vector<QDateTime>{date}, unit).front();
}

std::vector<PeriodTotalsRecord> cScore::PeriodTotals(const std::vector<QDateTime>& dates,
                                                     const QString& unit) const {
  struct Range {
    std::int64_t first = 0, last = -1;
    bool walked = false;  // not whole days: the records themselves are looked at
  };
  std::vector<PeriodTotalsRecord> periods(dates.size());
  std::vector<Range> ranges(dates.size());
  std::int64_t lowest = std::numeric_limits<std::int64_t>::max();
  std::int64_t highest = std::numeric_limits<std::int64_t>::min();
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const core::DateStamp at = core::DateStamp::FromDateTime(dates[i]);
    if (!at.IsValid()) continue;
    periods[i].Label = PeriodLabel(at.Date(), unit, locale_);
    Range& range = ranges[i];
    if (!UnitRange(at, unit, range.first, range.last)) continue;
    using core::DateStamp;
    // Only a range running from one midnight to the next uses byDay_. The hour from 00:00 starts
    // at second 0 of its day, but last + 1 is 01:00, so it is walked.
    if (DateStamp::SecondOfDay(range.first) == 0 && DateStamp::SecondOfDay(range.last + 1) == 0) {
      PeriodTotalsRecord& p = periods[i];
      // upper_bound on the last day keeps that day in the sum.
      const auto end = byDay_.upper_bound(DateStamp::DayOf(range.last));
      for (auto d = byDay_.lower_bound(DateStamp::DayOf(range.first)); d != end; ++d) {
        p.Played += d->second.Played;
        p.Won += d->second.Won;
        p.Score += d->second.Score;
        p.Moves += d->second.Moves;
        p.Time += d->second.Time;
      }
      continue;
    }
    range.walked = true;
    lowest = std::min(lowest, range.first);
    highest = std::max(highest, range.last);
  }
  // Only the ranges of hours, minutes and seconds are left to walk for; none, no walk.
  if (lowest <= highest) {
    // A single walk serves all the dates, and lowest and highest skip the records outside every
    // walked range before each range is checked.
    ScoreList.ForEach([&](const Stored& r) {
      if (!r.Date.IsValid()) return;
      const std::int64_t s = r.Date.Seconds();
      if (s < lowest || s > highest) return;
      for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (!ranges[i].walked || s < ranges[i].first || s > ranges[i].last) continue;
        PeriodTotalsRecord& p = periods[i];
        ++p.Played;
        if (r.Won == 1) ++p.Won;
        p.Score += r.Score;
        p.Moves += r.Moves;
        p.Time += r.Time;
      }
    });
  }
  // Lost is derived here for both the summed and the walked periods.
  for (PeriodTotalsRecord& p : periods) p.Lost = p.Played - p.Won;
  return periods;
}

ScoreRecord cScore::RecordAt(int i) const {
  // Positions run from 1, and index 0 of ScoreList is position 1.
  if (i < 1 || i > ScoreTop()) return ScoreRecord{};
  return Expand(ScoreList[static_cast<std::size_t>(i - 1)]);
}

ScoreRecord cScore::GameRecordAt(const QString& gName, int n) const {
  const std::vector<int>& at = GamePositions(gName);
  if (n < 1 || n > static_cast<int>(at.size())) return ScoreRecord{};
  // Group stores positions from 1, hence the - 1 into ScoreList.
  return Expand(ScoreList[static_cast<std::size_t>(at[static_cast<std::size_t>(n - 1)] - 1)]);
}

ScoreRecord cScore::SessionRecordAt(int i) const {
  if (i < 1 || i > SesTop()) return ScoreRecord{};
  return SessionList[static_cast<std::size_t>(i - 1)];
}

}  // namespace records
