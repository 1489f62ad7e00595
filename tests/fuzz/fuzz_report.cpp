// The report writer over a fuzzed score history, onto a disk that fills at a fuzzed byte: the
// write says true exactly when the whole report fits, and then the file holds it byte for byte;
// otherwise the old report (or no file) stays, and nothing is left beside it. Bytes 0 to 2 give
// the byte at which the disk is full, byte 3 whether an old report stands, bytes 4 on are the
// player's score file.
#include <sys/resource.h>

#include <QDir>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/cdata.h"
#include "records/cscore.h"
#include "records/statisticsreport.h"
#include "tests/fuzz/datahome.h"

namespace {

const QByteArray kOldReport = "an older report\r\n";

struct Home {
  fuzz::DataHome home{"Fuzz"};
  QString scores = core::oData->AppDir() + "Fuzz.sre";
  QString folder = QDir(home.dir.path()).filePath("reports");
  QString report = folder + "/Scoreboard.txt";
  Home() {
    records::CreateScore();
    QDir().mkpath(folder);
    // A write past the limit fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
  }
};

// The file size limit while it lives: the disk is full at `bytes`.
class FullAt {
 public:
  explicit FullAt(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &was_);
    rlimit limit = was_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullAt() { setrlimit(RLIMIT_FSIZE, &was_); }
  FullAt(const FullAt&) = delete;
  FullAt& operator=(const FullAt&) = delete;

 private:
  rlimit was_{};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Home home;
  if (size < 4) return 0;
  const rlim_t full = data[0] | (data[1] << 8) | ((data[2] & 0x3F) << 16);
  const bool old = data[3] & 1;
  fuzz::WriteFile(home.scores,
                  QByteArray(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4)));
  QFile::remove(home.report);
  if (old) fuzz::WriteFile(home.report, kOldReport);

  records::oScore->OpenScore("Fuzz");
  const records::StatisticsReport report(*records::oScore,
                                         {"Deckmoor",
                                          "Fuzz",
                                          QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)),
                                          {"Fuzz"},
                                          {"Klondike", "Spider"},
                                          QLocale::c()});
  const QByteArray whole = report.Text();
  QString why;
  bool written = false;
  {
    const FullAt limit(full);
    written = records::WriteReportFile(home.report, report, &why);
  }
  records::oScore->CloseScore();

  const bool fits = static_cast<rlim_t>(whole.size()) <= full;
  if (written != fits) std::abort();
  if (!written && (why.isEmpty() || why.contains("Unknown error"))) std::abort();
  const QByteArray now = fuzz::ReadFile(home.report);
  if (written ? now != whole : (old ? now != kOldReport : QFile::exists(home.report))) std::abort();
  const QStringList beside = QDir(home.folder).entryList(QDir::Files | QDir::Hidden);
  if (beside != (QFile::exists(home.report) ? QStringList{"Scoreboard.txt"} : QStringList{}))
    std::abort();
  return 0;
}
