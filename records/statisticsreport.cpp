#include "records/statisticsreport.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <cstdio>

#include "core/datetext.h"
#include "core/durationtext.h"
#include "core/onelinetext.h"
#include "records/cscore.h"
#include "records/replacefile.h"

namespace records {
namespace {

constexpr int kTabWidth = 14;
constexpr int kNameColumn = 25;  // game names are padded to it in the games section
constexpr int kCutLength = 12;   // the full list's game and player names
constexpr qsizetype kBlockBytes = 1 << 20;

// A text with its length in characters, which the tab stops count (not its UTF-8 bytes).
struct Item {
  QByteArray Bytes;
  int Chars = 0;
};

int CharCount(QByteArrayView utf8) {
  int n = 0;
  for (char b : utf8)
    if ((static_cast<unsigned char>(b) & 0xC0) != 0x80) ++n;
  return n;
}

Item ItemOf(const QString& text) {
  Item item{text.toUtf8(), 0};
  item.Chars = CharCount(item.Bytes);
  return item;
}

// A name or a typed text as the report writes it: on its one line.
Item NameItem(const QString& text) { return ItemOf(core::OneLineText(text)); }

// The first `count` characters, never half of one.
Item Cut(const Item& whole, int count) {
  if (whole.Chars <= count) return whole;
  qsizetype end = 0;
  int chars = 0;
  while (end < whole.Bytes.size()) {
    const bool lead = (static_cast<unsigned char>(whole.Bytes[end]) & 0xC0) != 0x80;
    if (lead && chars == count) break;
    if (lead) ++chars;
    ++end;
  }
  return {whole.Bytes.left(end), count};
}

// One line being built at the end of the output block.
class Line {
 public:
  explicit Line(QByteArray& out) : out_(out) {}

  Line& Text(QByteArrayView bytes, int chars) {
    out_ += bytes;
    chars_ += chars;
    return *this;
  }
  Line& Text(const Item& item) { return Text(item.Bytes, item.Chars); }
  Line& Ascii(const char* text) { return Text(text, static_cast<int>(qstrlen(text))); }
  Line& Blanks(int count) {
    if (count > 0) {
      out_.append(count, ' ');
      chars_ += count;
    }
    return *this;
  }
  // On to the next stop: always at least one blank.
  Line& Tab() { return Blanks(kTabWidth * (chars_ / kTabWidth + 1) - chars_); }
  // A blank before a number that is not negative, one after every number.
  Line& Number(std::int64_t value) {
    char digits[24];
    const int written = std::snprintf(digits, sizeof digits, value < 0 ? "%lld " : " %lld ",
                                      static_cast<long long>(value));
    return Text(QByteArrayView(digits, written), written);
  }
  void End() { out_ += "\r\n"; }

 private:
  QByteArray& out_;
  int chars_ = 0;
};

class Writer {
 public:
  explicit Writer(QIODevice& out) : out_(out) { block_.reserve(kBlockBytes + 4096); }

  Line Next() {
    if (block_.size() >= kBlockBytes) Flush();
    return Line(block_);
  }
  void Ruled(char c, int count) {
    Line l = Next();
    for (int i = 0; i < count; ++i) block_ += c;
    l.End();
  }
  void Blank() { Next().Ascii(" ").End(); }
  bool Flush() {
    if (ok_ && !block_.isEmpty()) ok_ = out_.write(block_) == block_.size();
    block_.resize(0);  // keeps the block's memory for the next one
    return ok_;
  }

 private:
  QIODevice& out_;
  QByteArray block_;
  bool ok_ = true;
};

void Totals(Line l, const TotalsRecord& t, bool lost) {
  l.Number(t.Played).Tab().Number(t.Won).Tab();
  if (lost) l.Number(t.Lost).Tab();
  const Item time = ItemOf(core::DurationText(t.Time));
  l.Text(time).Tab().Number(t.Moves).Tab().Number(t.Score).End();
}

// The texts the full list repeats, made once each.
class ItemCache {
 public:
  explicit ItemCache(const QLocale& locale) : locale_(locale) {}

  const Item& ShortName(const QString& name) {
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.insert(name, Cut(NameItem(name), kCutLength));
    return it.value();
  }
  const Item& Date(const core::DateStamp& date) {
    if (!date.IsValid()) return none_;
    const std::int64_t day = date.Day();
    auto it = days_.find(day);
    if (it == days_.end()) it = days_.insert(day, ItemOf(core::ShortDateText(date, locale_)));
    return it.value();
  }
  const Item& Duration(std::int32_t seconds) {
    auto it = durations_.find(seconds);
    if (it != durations_.end()) return it.value();
    // Durations repeat; a history of many distinct ones is held only to a bound.
    if (durations_.size() >= kMaxDurations) {
      scratch_ = ItemOf(core::DurationText(seconds));
      return scratch_;
    }
    return durations_.insert(seconds, ItemOf(core::DurationText(seconds))).value();
  }

 private:
  static constexpr qsizetype kMaxDurations = 1 << 16;
  const QLocale& locale_;
  QHash<QString, Item> names_;
  QHash<std::int64_t, Item> days_;
  QHash<std::int32_t, Item> durations_;
  Item none_, scratch_;
};

}  // namespace

StatisticsReport::StatisticsReport(const cScore& score, ReportFacts facts)
    : score_(score), facts_(std::move(facts)) {}

bool StatisticsReport::Write(QIODevice& out) const {
  Writer w(out);
  w.Next().Text(ItemOf(facts_.ProdName + QStringLiteral(" Score Board"))).End();
  w.Blank();
  w.Ruled('*', 25);
  w.Blank();
  w.Next().Ascii("Created By").Tab().Text(NameItem(facts_.CreatedBy)).End();
  w.Next()
      .Ascii("Created Date")
      .Tab()
      .Text(ItemOf(core::GeneralDateText(facts_.Created, facts_.Locale)))
      .End();
  w.Blank();
  w.Ruled('-', 34);
  w.Blank();

  w.Next().Ascii("General Statistics").End();
  w.Ruled('-', 18);
  w.Next().Ascii("Played").Tab().Ascii("Won").Tab().Ascii("Lost").Tab().Ascii("Time").Tab()
      .Ascii("Moves").Tab().Ascii("Score").End();
  Totals(w.Next(), score_.TotalsAll(), true);
  w.Blank();
  w.Blank();

  w.Next().Ascii("Player Statistics").End();
  w.Ruled('-', 17);
  w.Next().Ascii("Player").Tab().Ascii("Played").Tab().Ascii("Won").Tab().Ascii("Lost").Tab()
      .Ascii("Time").Tab().Ascii("Moves").Tab().Ascii("Score").End();
  for (const QString& player : facts_.Players) {
    Line l = w.Next();
    l.Text(NameItem(player)).Tab();
    Totals(l, score_.TotalsByPlayer(player), true);
  }
  w.Blank();
  w.Blank();

  w.Next().Ascii("Games Statistics").End();
  w.Ruled('-', 16);
  w.Next().Ascii("Game").Blanks(21).Ascii("Played").Tab().Ascii("Won").Tab().Ascii("Time").Tab()
      .Ascii("Moves").Tab().Ascii("Score").End();
  for (const QString& game : facts_.Games) {
    Line l = w.Next();
    const Item name = NameItem(game);
    l.Text(name).Blanks(kNameColumn - name.Chars);
    Totals(l, score_.TotalsByGame(game), false);
  }
  w.Blank();
  w.Blank();

  w.Next().Ascii("Full Statistics").End();
  w.Ruled('-', 14);
  w.Next().Ascii("Date").Tab().Ascii("Game").Tab().Ascii("Player").Tab().Ascii("Status").Tab()
      .Ascii("Score").Tab().Ascii("Moves").Tab().Ascii("Time").Tab().Ascii("Game No").End();
  ItemCache cache(facts_.Locale);
  const Item won = ItemOf(WonLostText(1)), lost = ItemOf(WonLostText(0));
  for (int i = 1; i <= score_.ScoreTop(); ++i) {
    const ScoreRecord r = score_.RecordAt(i);
    Line l = w.Next();
    l.Text(cache.Date(r.Date)).Tab();
    l.Text(cache.ShortName(r.Game)).Tab();
    l.Text(cache.ShortName(r.Player)).Tab();
    l.Text(r.Won == 1 ? won : lost).Tab();
    l.Number(r.Score).Tab().Number(r.Moves).Tab();
    l.Text(cache.Duration(r.Time)).Blanks(5);
    if (r.GameNo.IsNumber())
      l.Number(r.GameNo.Number());
    else
      l.Text(NameItem(r.GameNo.Text()));
    l.End();
  }
  return w.Flush();
}

QByteArray StatisticsReport::Text() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Write(buffer);
  return bytes;
}

bool WriteReportFile(const QString& path, const StatisticsReport& report, QString* why) {
  auto fail = [why](const QString& reason) {
    if (why) *why = reason;
    return false;
  };
  const QFileInfo target(path);
  if (target.isDir()) return fail(QStringLiteral("it is a folder"));
  // Only a regular file is replaced (a link is followed to one): a device, a pipe, a socket or
  // a dangling link would be swapped for a new file or never hold the report.
  if ((target.exists() || target.isSymLink()) && !target.isFile())
    return fail(QStringLiteral("it is not a regular file"));
  // The new file replaces the old one by a rename, which a read-only file would not stop.
  if (target.exists() &&
      (!target.isWritable() || !(target.permissions() & QFileDevice::WriteOwner)))
    return fail(QStringLiteral("the file is read-only"));
  return ReplaceFile(path, [&report](QIODevice& out) { return report.Write(out); }, why);
}

}  // namespace records
