// The settings store: one batch of writes over any file keeps every key it does not change,
// gives the changed keys their new values, and keeps every line the reader cannot read, in
// order. The input is a count of writes, the writes, then the file's text.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/initext.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"

namespace {

using platform::ini::Line;

const QString kApp = QStringLiteral("Fuzz");

QString Path() {
  // In memory where there is such a folder: the store syncs every write.
  static QTemporaryDir dir{QDir("/dev/shm").exists() ? "/dev/shm/deckmoor-fuzz" : QString()};
  static const bool placed = [] {
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    platform::SetMessageHandler(
        [](const platform::MessageRequest&) { return platform::MessageResult::Ok; });
    return true;
  }();
  (void)placed;
  return platform::SettingsFilePath(kApp);
}

std::vector<QByteArray> Unreadable(const QByteArray& text) {
  std::vector<QByteArray> out;
  for (const Line& l : platform::ini::Split(text))
    if (l.kind == Line::Kind::Other || l.kind == Line::Kind::Blank) out.push_back(l.raw.toByteArray());
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const QString kSections[] = {"Data", "Users", "Recent", "New Section"};
  static const QString kKeys[] = {"1", "2", "5", "100", "LastGName", "Autoplay", "A"};
  std::size_t at = 0;
  auto byte = [&]() -> int { return at < size ? data[at++] : -1; };
  const int count = size ? byte() % 8 : 0;
  std::vector<platform::ini::Change> changes;
  for (int i = 0; i < count; ++i) {
    const int s = byte(), k = byte(), n = byte();
    if (s < 0 || k < 0 || n < 0) return 0;
    const std::size_t length = std::min<std::size_t>(std::size_t(n) % 32, size - at);
    changes.push_back(
        {kSections[s % 4], kKeys[k % 7],
         QString::fromUtf8(reinterpret_cast<const char*>(data + at), qsizetype(length))});
    at += length;
  }
  const QByteArray before(reinterpret_cast<const char*>(data + at), qsizetype(size - at));

  const QString path = Path();
  QDir().mkpath(QFileInfo(path).path());
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(before) != before.size())
      std::abort();
  }
  platform::ReopenSettings();
  {
    const platform::SettingsBatch batch;
    for (const auto& c : changes) platform::WriteSetting(kApp, c.section, c.key, c.value);
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) std::abort();
  const QByteArray after = f.readAll();

  platform::ini::Values expected = platform::ini::Parse(before);
  for (const auto& c : changes) expected[c.section][c.key] = c.value;
  if (changes.empty() ? after != before : platform::ini::Parse(after) != expected) std::abort();
  if (Unreadable(after) != Unreadable(before)) std::abort();
  if (QFile::exists(path + ".new") || QFile::exists(path + ".lock")) std::abort();
  return 0;
}
