#pragma once
// What the field-file targets share: a private data folder in memory for the whole run, the
// file under test written and read back, the marks a write leaves on it, and the reader's read
// size picked by an input byte.
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>
#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>

#include "core/cdata.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "records/fieldfile.h"

namespace fuzz {

// One home for the run, made once: no folder is created per input.
struct DataHome {
  QTemporaryDir dir{QDir("/dev/shm").exists() ? "/dev/shm/deckmoor-fuzz" : QString()};
  explicit DataHome(const QString& player) {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    platform::SetMessageHandler(
        [](const platform::MessageRequest&) { return platform::MessageResult::Ok; });
    platform::SetClock([] { return QDateTime(QDate(2026, 12, 14), QTime(10, 15, 0)); });
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
    if (!core::oData->CreateDataFolders()) std::abort();
    core::oData->SetPlayer(1, player, true);
  }
};

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    std::abort();
}

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What changes when a file is written to, even in place, or replaced.
struct Stamp {
  qint64 size, inode, modified;
  bool operator==(const Stamp&) const = default;
};

inline Stamp StampOf(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) std::abort();
  return {st.st_size, qint64(st.st_ino),
          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

// The reader's read size while it lives, picked by a byte: the real size, or one small enough
// that the input's lines cross the edges between reads, some of them near the line limit.
class ReadChunk {
 public:
  explicit ReadChunk(std::uint8_t pick) {
    static constexpr qsizetype kSizes[] = {0, 1, 3, 16, 100, 1024, 1027, 2000};
    records::SetReadChunkBytes(kSizes[pick % 8]);
  }
  ~ReadChunk() { records::SetReadChunkBytes(0); }
  ReadChunk(const ReadChunk&) = delete;
  ReadChunk& operator=(const ReadChunk&) = delete;
};

}  // namespace fuzz
