// The modules opened on first use: what the loader refuses, and that sound and charts carry on
// (silent, empty) when their module is missing.
#include "platform/moduleloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/chart.h"
#include "platform/soundoutput.h"

namespace {

using platform::ModuleError;

const QString kChartFile = QStringLiteral(DECKMOOR_CHART_MODULE);

class ModuleTest : public ::testing::Test {
 protected:
  // A temporary folder that cannot be made stops every test here, because each one writes into it.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  // The sound backend and module folders are set through free functions, so they are reset here to
  // keep one test's choices out of the next.
  void TearDown() override {
    platform::SetSoundBackend(nullptr);
    platform::SetModuleFolders({});
  }
  // A failed open is recorded as a failure but does not end the test; the full path is returned
  // whether or not the bytes were written.
  QString Write(const QString& name, const QByteArray& bytes) {
    QFile f(dir_.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  }
  // Only an empty folder is searched: every module is missing.
  void WithoutModules() { platform::SetModuleFolders({dir_.filePath("nothing-here")}); }
  QTemporaryDir dir_;
};

TEST_F(ModuleTest, OpensOnlyALibraryByItsAbsolutePathWithTheEntryPoint) {
  const QString text = Write("libdeckmoor_chart.so", "not a library\n");
  struct Case {
    QString path;
    const char* entry;
    ModuleError expected;
  } cases[] = {
      {dir_.filePath("libmissing.so"), platform::kChartEntry, ModuleError::Missing},
      {"libdeckmoor_chart.so", platform::kChartEntry, ModuleError::Missing},  // relative
      {dir_.path(), platform::kChartEntry, ModuleError::Missing},             // a folder
      {text, platform::kChartEntry, ModuleError::NotALibrary},
      {kChartFile, platform::kSoundEntry, ModuleError::NoEntryPoint},
      {kChartFile, platform::kChartEntry, ModuleError::None},
  };
  for (const Case& c : cases) {
    // Starting from None means a case expecting a failure passes only if the call writes its
    // reason.
    ModuleError why = ModuleError::None;
    const QFunctionPointer found = platform::ResolveModuleFile(c.path, c.entry, &why);
    EXPECT_EQ(why, c.expected) << c.path.toStdString();
    // A function pointer must come back exactly when no reason is given, and never alongside one.
    EXPECT_EQ(found != nullptr, c.expected == ModuleError::None) << c.path.toStdString();
  }
  // A broken file of the module's name, found first, does not hide the good one behind it.
  platform::SetModuleFolders({dir_.path(), QFileInfo(kChartFile).absolutePath()});
  // The temporary folder is searched first and holds the text file made above under the module's
  // file name, so a non-null result shows the search went on to the built module's own folder.
  EXPECT_NE(platform::ResolveModule(platform::kChartModule, platform::kChartEntry), nullptr);
}

TEST_F(ModuleTest, TheBuiltModulesAreFoundAndMakeTheirObjects) {
  auto makeSound = reinterpret_cast<platform::MakeSoundBackendFn>(
      platform::ResolveModule(platform::kSoundModule, platform::kSoundEntry));
  ASSERT_NE(makeSound, nullptr);
  std::unique_ptr<platform::SoundBackend> sound(makeSound());
  ASSERT_NE(sound, nullptr);
  // A backend just made has no sound left to play.
  EXPECT_EQ(sound->Left().count(), 0);

  auto makeChart = reinterpret_cast<platform::MakeChartRendererFn>(
      platform::ResolveModule(platform::kChartModule, platform::kChartEntry));
  ASSERT_NE(makeChart, nullptr);
  platform::Chart chart;
  chart.SetData({{1.0, 2.0}});
  // With the chart module found, the chart gets exactly one direct child widget.
  ASSERT_EQ(chart.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(ModuleTest, WithoutTheModulesSoundIsSilentAndAChartKeepsOnlyItsData) {
  WithoutModules();
  EXPECT_EQ(platform::ResolveModule(platform::kSoundModule, platform::kSoundEntry), nullptr);

  // A valid recording: 8-bit mono, 8000 Hz, 8 samples.
  QByteArray wave("RIFF");
  auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) wave.append(char((v >> (8 * i)) & 0xff)); };
  auto le16 = [&](quint16 v) { wave.append(char(v & 0xff)).append(char(v >> 8)); };
  // The RIFF size counts everything after this field: 4 for "WAVE", 24 for the fmt chunk and 16
  // for the data chunk, so 36 + 8 = 44.
  le32(36 + 8);
  wave.append("WAVEfmt ");
  le32(16);
  le16(1);
  le16(1);
  le32(8000);
  // The byte rate is 8000 samples × 1 channel × 1 byte = 8000.
  le32(8000);
  le16(1);
  le16(8);
  wave.append("data");
  le32(8);
  // 0x80 is the midpoint, or silence, of unsigned 8-bit PCM.
  wave.append(8, char(0x80));
  platform::WaveInfo info;
  ASSERT_TRUE(platform::ReadWaveHeader(wave, info));
  const QString file = Write("tick.wav", wave);
  platform::SetSoundBackend(nullptr);
  EXPECT_FALSE(platform::PlayWave("Tick", file));
  // Without a backend both calls fail, so the first call does not create one.
  EXPECT_FALSE(platform::PlayWave("Tick", file));

  platform::Chart chart(nullptr, {platform::ChartKind::Lines, {}, true, true});
  chart.SetData({{1.0}, {std::nullopt, 3.0}});
  chart.SetColumnLabel(2, "Moves");
  chart.SetStyle({});
  // With no module there is no child widget, yet the data, column count and labels set above are
  // still kept.
  EXPECT_TRUE(chart.findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(chart.ColumnCount(), 2);
  EXPECT_EQ(chart.Value(2, 2), 3.0);
  EXPECT_EQ(chart.ColumnLabel(2), "Moves");
  chart.show();
}

}  // namespace
