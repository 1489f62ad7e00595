// The favourites reader ("fav.dat"): every line this target's own plain splitter calls a good
// favourite is loaded, in order; reading never touches the file, damaged or not; the reader's
// heap grows by at most twice the file's size over what an empty file takes (plus one gathered
// line and each record's fixed part); and a favourite added after any content adds exactly one
// good line, read back as it was given. The first byte picks the size of the reader's reads
// (datahome.h), the second the added favourite's number.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include <sanitizer/allocator_interface.h>

#include "core/cdata.h"
#include "core/gamenumberreader.h"
#include "records/cscore.h"
#include "tests/fuzz/datahome.h"
#include "tests/fuzz/plainfields.h"

namespace {

// A quoted game number is checked by the program's own number reader, which has a target of
// its own; this one is about the lines.
std::optional<records::FavRecord> GoodFav(const QByteArray& line) {
  const auto f = fuzz::SplitGoodLine(line);
  if (!f || f->size() != 2 || !(*f)[0].quoted) return std::nullopt;
  records::FavRecord r{QString::fromUtf8((*f)[0].bytes), {}};
  if ((*f)[1].quoted) {
    r.GameNo = core::GameNumber(QString::fromUtf8((*f)[1].bytes));
    if (!core::IsPlayableNumber(r.GameNo)) return std::nullopt;
  } else {
    const auto n = fuzz::Number((*f)[1].bytes, 1, INT64_MAX);
    if (!n) return std::nullopt;
    r.GameNo = core::GameNumber(*n);
  }
  return r;
}

// A text as a field holds it: quotes and control characters, tabs among them, made blanks.
QString Blanked(QString text) {
  for (QChar& c : text)
    if (c == '"' || c.unicode() < 0x20 || c.unicode() == 0x7F) c = ' ';
  return text;
}

// The heap the reader holds at its most, counted by the sanitizer's allocation hooks.
std::atomic<bool> gCounting{false};
std::atomic<std::int64_t> gLive{0}, gPeak{0};

void OnMalloc(const volatile void*, std::size_t size) {
  if (!gCounting) return;
  const std::int64_t live = gLive += std::int64_t(size);
  std::int64_t peak = gPeak;
  while (live > peak && !gPeak.compare_exchange_weak(peak, live)) {
  }
}

void OnFree(const volatile void* p) {
  if (gCounting && p) gLive -= std::int64_t(__sanitizer_get_allocated_size(const_cast<void*>(p)));
}

std::int64_t PeakHeapOfOpenFav() {
  gLive = 0;
  gPeak = 0;
  gCounting = true;
  records::oScore->OpenFav();
  gCounting = false;
  return gPeak;
}

struct Home {
  fuzz::DataHome home{"Fuzz"};
  QString file = core::oData->AppDir() + "fav.dat";
  std::array<std::int64_t, 256> emptyPeak{};  // what reading an empty file takes, by first byte
  Home() {
    records::CreateScore();
    __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);
    fuzz::WriteFile(file, QByteArray());
    for (int pick = 0; pick < 256; ++pick) {
      const fuzz::ReadChunk chunk{std::uint8_t(pick)};
      emptyPeak[std::size_t(pick)] = PeakHeapOfOpenFav();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Home home;
  if (size < 2) return 0;
  const fuzz::FileUnderTest file(home.file, data, size);
  const QByteArray& content = file.Content();

  const std::vector<records::FavRecord> expected =
      fuzz::GoodRecords<records::FavRecord>(content, GoodFav);
  const std::int64_t peak = PeakHeapOfOpenFav();
  if (records::oScore->FavTop() != int(expected.size())) std::abort();
  for (std::size_t i = 0; i < expected.size(); ++i)
    if (!(records::oScore->FavAt(int(i + 1)) == expected[i])) std::abort();
  // Beyond what an empty file takes: names held as text take at most twice their bytes, one
  // line gathered across reads at most twice the line limit, a larger file a larger buffer, and
  // the list grows by doubling. Each name is held once, in the store's table of names: its
  // bytes once more, an entry per name and the table's first block (both grow by doubling).
  constexpr std::int64_t kNameEntry = 64, kNameTableBlock = 2048;
  const std::int64_t bound =
      home.emptyPeak[data[0]] + 3 * content.size() + 2 * (records::kMaxLineBytes + 2) +
      std::max<qsizetype>(content.size() + 1 - 4096, 0) + kNameTableBlock +
      2 * std::int64_t(expected.size()) * std::int64_t(sizeof(records::FavRecord) + kNameEntry);
  if (peak > bound) {
    std::fprintf(stderr, "the reader held %lld bytes, over %lld\n", static_cast<long long>(peak),
                 static_cast<long long>(bound));
    std::abort();
  }
  if (!file.Untouched()) std::abort();

  // A favourite as the program adds one: the game's name and a playable number.
  const QString name = QString::fromUtf8(content.left(40));
  const core::GameNumber typed(QString::fromUtf8(content.right(12)));
  const bool asText = core::IsPlayableNumber(typed) && (data[1] & 1);
  const core::GameNumber number =
      asText ? typed : core::GameNumber(std::int64_t(data[1]) * 7919 + 1);
  if (!records::oScore->AddFav(name, number).Stored) std::abort();
  const QByteArray line = file.AppendedLine();
  const records::FavRecord given{
      Blanked(name), asText ? core::GameNumber(Blanked(number.Text())) : number};
  if (line.isEmpty() || !(GoodFav(line) == given)) std::abort();
  records::oScore->OpenFav();
  if (records::oScore->FavTop() != int(expected.size()) + 1 ||
      !(records::oScore->FavAt(records::oScore->FavTop()) == given))
    std::abort();
  // Each input frees what it took, or the fuzzer suspects a leak and runs it again to look.
  QFile::remove(home.file);
  records::oScore->OpenFav();
  return 0;
}
