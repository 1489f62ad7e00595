// The settings store's write path: the lock, the re-read, the replace and the sync.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/settingsstore.h"

namespace {

const QString kApp = QStringLiteral("Bench Settings");

// A private config folder holding a settings file of `keys` keys in three sections.
struct SettingsHome {
  QTemporaryDir dir;
  // ReopenSettings runs after the folder is changed, so the store reopens there.
  explicit SettingsHome(int keys) {
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    platform::ReopenSettings();
    const platform::SettingsBatch batch;
    // The keys go round the three sections: Key0 in Data, Key1 in Users, Key2 in Recent.
    for (int i = 0; i < keys; ++i)
      platform::WriteSetting(kApp,
                             i % 3 == 0   ? "Data"
                             : i % 3 == 1 ? "Users"
                                          : "Recent",
                             QString("Key%1").arg(i), QString("Value %1").arg(i));
  }
  // This runs before the member dir, and so its folder, is removed.
  ~SettingsHome() { platform::ReopenSettings(); }
};

void BM_SettingsWriteOfTwentyKeyFile(benchmark::State& state) {
  SettingsHome home(20);
  int v = 0;
  // The value is different on every iteration, so each write stores something new.
  for (auto _ : state) platform::WriteSetting(kApp, "Data", "Key0", QString::number(++v));
}
BENCHMARK(BM_SettingsWriteOfTwentyKeyFile)->Unit(benchmark::kMicrosecond);

void BM_SettingsBatchOfFiveKeys(benchmark::State& state) {
  SettingsHome home(20);
  int v = 0;
  for (auto _ : state) {
    // The batch lives for one iteration, so its end falls inside the timing.
    const platform::SettingsBatch batch;
    ++v;
    for (int i = 1; i <= 5; ++i)
      platform::WriteSetting(kApp, "Recent", QString::number(i), QString("Game %1").arg(v + i));
  }
}
BENCHMARK(BM_SettingsBatchOfFiveKeys)->Unit(benchmark::kMicrosecond);

// A hand-grown file: start-up's first read, and one write.
void BM_SettingsFirstReadOfHundredThousandLines(benchmark::State& state) {
  SettingsHome home(100000);
  for (auto _ : state) {
    // Reopening each iteration makes every read a first read of the large file.
    platform::ReopenSettings();
    benchmark::DoNotOptimize(platform::ReadSetting(kApp, "Data", "Key0", QString()));
  }
}
BENCHMARK(BM_SettingsFirstReadOfHundredThousandLines)->Unit(benchmark::kMillisecond);

void BM_SettingsWriteOfHundredThousandLines(benchmark::State& state) {
  SettingsHome home(100000);
  int v = 0;
  for (auto _ : state) platform::WriteSetting(kApp, "Data", "Key0", QString::number(++v));
}
BENCHMARK(BM_SettingsWriteOfHundredThousandLines)->Unit(benchmark::kMillisecond);

}  // namespace
