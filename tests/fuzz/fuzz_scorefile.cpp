// The score-file reader: every line this target's own plain splitter calls good is loaded, in
// order, with its figures; reading never touches the file; and a result appended after any
// content adds exactly one good line behind the untouched earlier bytes. The first byte picks
// the size of the reader's reads (datahome.h), so that lines cross their edges; the second
// is the appended result's won flag.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "core/cdata.h"
#include "records/cscore.h"
#include "tests/fuzz/datahome.h"
#include "tests/fuzz/plainfields.h"

namespace {

struct Expected {
  QByteArray game;
  std::int64_t time, moves, score, won;
};

using fuzz::Number;

std::optional<Expected> GoodLine(const QByteArray& line) {
  const auto f = fuzz::SplitGoodLine(line);
  if (!f || f->size() != 7 || !(*f)[0].quoted || !(*f)[1].quoted) return std::nullopt;
  for (int i = 3; i < 7; ++i)
    if ((*f)[std::size_t(i)].quoted) return std::nullopt;
  if (!(*f)[2].quoted && !Number((*f)[2].bytes, INT64_MIN + 1, INT64_MAX)) return std::nullopt;
  const auto time = Number((*f)[3].bytes, INT32_MIN, INT32_MAX);
  const auto moves = Number((*f)[4].bytes, INT32_MIN, INT32_MAX);
  const auto score = Number((*f)[5].bytes, INT32_MIN, INT32_MAX);
  const auto won = Number((*f)[6].bytes, INT16_MIN, INT16_MAX);
  if (!time || !moves || !score || !won) return std::nullopt;
  return Expected{(*f)[1].bytes, *time, *moves, *score, *won};
}

// One home and one store for the whole run: each input only rewrites the file.
struct Home {
  fuzz::DataHome home{"Fuzz"};
  QString file = core::oData->AppDir() + "Fuzz.sre";
  Home() { records::CreateScore(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Home home;
  if (size < 2) return 0;
  const fuzz::FileUnderTest file(home.file, data, size);
  const QByteArray& content = file.Content();

  const std::vector<Expected> expected = fuzz::GoodRecords<Expected>(content, GoodLine);
  records::oScore->OpenScore("Fuzz");
  if (records::oScore->ScoreTop() != int(expected.size())) std::abort();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const records::ScoreRecord r = records::oScore->RecordAt(int(i + 1));
    const Expected& e = expected[i];
    if (r.Game != QString::fromUtf8(e.game) || r.Time != e.time || r.Moves != e.moves ||
        r.Score != e.score || r.Won != e.won)
      std::abort();
  }
  // Each input frees what it took, or the fuzzer suspects a leak and runs it again to look.
  records::oScore->CloseScore();
  if (!file.Untouched()) std::abort();

  core::oData->SetCurGName(QString::fromUtf8(content.left(40)));
  core::oData->SetCurGNo(core::GameNumber(QString::fromUtf8(content.right(20))));
  if (!records::oScore->AddScore(std::int16_t(data[1]), {}).Stored) std::abort();
  const QByteArray line = file.AppendedLine();
  if (line.isEmpty() || !GoodLine(line)) std::abort();
  return 0;
}
