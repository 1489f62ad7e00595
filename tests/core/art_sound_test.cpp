// Sounds: which requests play which recording, the drop of a request while one plays, and the
// header check that keeps a broken recording away from the player.
#include <QFile>
#include <gmock/gmock.h>
#include <map>

#include "art/artresources.h"
#include "platform/clock.h"
#include "platform/soundoutput.h"
#include "tests/core/cdata_fixture.h"

namespace {

// The recordings it was asked to start; its output says it still plays for `left` whatever
// happened, as a device whose "playing" never clears would.
class FakeBackend : public platform::SoundBackend {
 public:
  explicit FakeBackend(std::vector<QString>* started, std::chrono::milliseconds left = {})
      : started_(started), left_(left) {}
  bool Load(const QString&, const platform::WaveInfo&, const QByteArray&) override { return true; }
  void Start(const QString& name) override { started_->push_back(name); }
  std::chrono::milliseconds Left() const override { return left_; }

 private:
  std::vector<QString>* started_;
  std::chrono::milliseconds left_;
};

class SoundTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    art::InitResources();
    now_ = QDateTime(QDate(2026, 1, 1), QTime(12, 0));
    platform::SetClock([this] { return now_; });
    platform::SetSoundBackend(std::make_unique<FakeBackend>(&started));
  }
  void TearDown() override {
    platform::SetSoundBackend(nullptr);
    platform::SetClock(nullptr);
    DataTest::TearDown();
  }
  void Later(int ms) { now_ = now_.addMSecs(ms); }
  std::vector<QString> started;

 private:
  QDateTime now_;
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(SoundTest, OnlyStartPlaysWhileNoGameRuns) {
  for (const char* s : {"AutoPlay", "Undo", "Redo", "Win", "CardDown", "CardUp"}) {
    data().WriteSetting("Data", QString("Sound") + s, "-1");
    data().PlaySound(s);
  }
  EXPECT_THAT(started, IsEmpty());
  data().PlaySound("Start");
  EXPECT_THAT(started, ElementsAre("START"));
}

TEST_F(SoundTest, DefaultsAndRedoPlayingTheUndoRecording) {
  data().SetGameRunning(true);
  data().PlaySound("CardDown");  // off by default
  data().PlaySound("CardUp");
  EXPECT_THAT(started, IsEmpty());
  data().SetSoundUndo(0);
  data().SetSoundRedo(-1);
  data().PlaySound("Undo");
  data().PlaySound("Redo");
  EXPECT_THAT(started, ElementsAre("UNDO"));
}

TEST_F(SoundTest, OnlyMinusOneSwitchesOnAndOnlyKnownNamesPlay) {
  data().SetGameRunning(true);
  data().WriteSetting("Data", "SoundWin", "1");
  data().PlaySound("Win");
  data().WriteSetting("Data", "SoundAutoPlay", "-2");
  data().PlaySound("AutoPlay");
  for (const char* s : {"Sel", "SEL", "Stock", "win", "start", ""}) data().PlaySound(s);
  EXPECT_THAT(started, IsEmpty());
  data().WriteSetting("Data", "SoundWin", "-1");
  data().PlaySound("Win");
  EXPECT_THAT(started, ElementsAre("WIN"));
}

TEST_F(SoundTest, RequestsWhileOnePlaysAreDroppedNotQueued) {
  data().SetGameRunning(true);
  for (int i = 0; i < 3; ++i) data().PlaySound("AutoPlay");  // one cascade, no time passes
  EXPECT_THAT(started, ElementsAre("AUTOPLAY"));
  Later(50);
  data().PlaySound("Win");
  EXPECT_EQ(started.size(), 1u);
  Later(1000);  // long past the short autoplay recording
  data().PlaySound("AutoPlay");
  EXPECT_THAT(started, ElementsAre("AUTOPLAY", "AUTOPLAY"));
}

// An output stuck at "playing" holds a request back no longer than the recording's length and the
// allowance for its latency: the twentieth sound plays like the first.
TEST_F(SoundTest, AnOutputThatNeverEndsItsSoundSilencesNoLaterOne) {
  platform::SetSoundBackend(std::make_unique<FakeBackend>(&started, std::chrono::hours(1)));
  data().SetGameRunning(true);
  QFile undo(":/art/sounds/UNDO.wav");
  ASSERT_TRUE(undo.open(QIODevice::ReadOnly));
  platform::WaveInfo info;
  ASSERT_TRUE(platform::ReadWaveHeader(undo.readAll(), info));
  const int length = static_cast<int>(info.duration.count());
  for (int i = 0; i < 20; ++i) {
    data().PlaySound(i % 2 ? "Redo" : "Undo");
    Later(length);  // the recording has ended; the output says it still plays
    data().PlaySound("Undo");
    Later(static_cast<int>(platform::kSoundLagAllowance.count()));
  }
  EXPECT_EQ(started.size(), 20u);
}

// The program's own recordings reach the backend once each, from their first sample, before any
// request; a request then plays without loading anything.
TEST(SoundPreparation, EveryRecordingIsDecodedOnceBeforeTheFirstRequest) {
  class Counting : public platform::SoundBackend {
   public:
    explicit Counting(std::map<QString, QByteArray>* loaded) : loaded_(loaded) {}
    bool Load(const QString& name, const platform::WaveInfo&, const QByteArray& samples) override {
      EXPECT_FALSE(loaded_->count(name)) << name.toStdString() << " decoded twice";
      (*loaded_)[name] = samples;
      return true;
    }
    void Start(const QString&) override {}
    std::chrono::milliseconds Left() const override { return {}; }

   private:
    std::map<QString, QByteArray>* loaded_;
  };
  art::InitResources();
  std::map<QString, QByteArray> loaded;
  platform::SetSoundBackend(std::make_unique<Counting>(&loaded));
  std::vector<platform::SoundRecording> recordings;
  for (const char* name : {"START", "UNDO", "WIN", "UNDO"})
    recordings.emplace_back(name, QString(":/art/sounds/%1.wav").arg(name));
  platform::PrepareSounds(recordings);
  EXPECT_TRUE(platform::PlayWave("WIN", ":/art/sounds/WIN.wav"));  // waits for the preparation
  ASSERT_EQ(loaded.size(), 3u);
  QFile win(":/art/sounds/WIN.wav");
  ASSERT_TRUE(win.open(QIODevice::ReadOnly));
  const QByteArray wave = win.readAll();
  platform::WaveInfo info;
  ASSERT_TRUE(platform::ReadWaveHeader(wave, info));
  EXPECT_EQ(loaded["WIN"], wave.mid(info.dataOffset, info.dataBytes));
  platform::SetSoundBackend(nullptr);
}

TEST(SoundRecordings, EveryEmbeddedRecordingIsValidAudibleAndUnclipped) {
  art::InitResources();
  for (const char* name : {"START", "CARDDOWN", "CARDUP", "AUTOPLAY", "UNDO", "WIN", "SEL", "STOCK"}) {
    QFile f(QString(":/art/sounds/%1.wav").arg(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    const QByteArray wave = f.readAll();
    platform::WaveInfo info;
    QString why;
    ASSERT_TRUE(platform::ReadWaveHeader(wave, info, &why)) << name << ": " << why.toStdString();
    EXPECT_EQ(info.bitsPerSample, 16) << name;
    EXPECT_LE(info.duration.count(), 2000) << name;
    int peak = 0;
    const auto* pcm = reinterpret_cast<const qint16*>(wave.constData() + info.dataOffset);
    for (qsizetype i = 0; i < info.dataBytes / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(pcm[i])));
    EXPECT_GT(peak, 8000) << name << " is nearly silent";
    EXPECT_LT(peak, 32000) << name << " clips";
  }
}

// A minimal valid header around `samples` bytes of 16-bit mono data.
QByteArray Wave(int samples) {
  QByteArray w;
  auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) w.append(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto put16 = [&](quint16 v) { w.append(static_cast<char>(v & 0xff)); w.append(static_cast<char>(v >> 8)); };
  w.append("RIFF");
  put32(static_cast<quint32>(36 + samples * 2));
  w.append("WAVEfmt ");
  put32(16);
  put16(1);
  put16(1);
  put32(22050);
  put32(44100);
  put16(2);
  put16(16);
  w.append("data");
  put32(static_cast<quint32>(samples * 2));
  w.append(QByteArray(samples * 2, '\x10'));
  return w;
}

TEST(SoundHeaders, BrokenRecordingsAreRefused) {
  platform::WaveInfo info;
  ASSERT_TRUE(platform::ReadWaveHeader(Wave(100), info));
  EXPECT_EQ(info.dataBytes, 200);
  struct Case {
    const char* what;
    std::function<void(QByteArray&)> spoil;
  };
  const Case cases[] = {
      {"truncated header", [](QByteArray& w) { w.truncate(30); }},
      {"RIFX", [](QByteArray& w) { w[3] = 'X'; }},
      {"not WAVE", [](QByteArray& w) { w[8] = 'A'; }},
      {"data past the end", [](QByteArray& w) { w[40] = '\x7f'; w[41] = '\x7f'; }},
      {"RIFF size past the end", [](QByteArray& w) { w[6] = '\x10'; }},
      {"format 3 (float)", [](QByteArray& w) { w[20] = 3; }},
      {"0 channels", [](QByteArray& w) { w[22] = 0; }},
      {"bad block align", [](QByteArray& w) { w[32] = 5; }},
      {"empty", [](QByteArray& w) { w.clear(); }},
      {"no data chunk", [](QByteArray& w) { w[36] = 'x'; }},
  };
  for (const Case& c : cases) {
    QByteArray w = Wave(100);
    c.spoil(w);
    EXPECT_FALSE(platform::ReadWaveHeader(w, info)) << c.what;
  }
}

}  // namespace

namespace {

// The real output, wherever the tests run (usually with no sound device): it must return at
// once, and the program must still exit.
TEST(SoundOutput, RealPlayerReturnsAtOnceWithOrWithoutADevice) {
  art::InitResources();
  platform::SetSoundBackend(nullptr);
  platform::PlayWave("CARDUP", ":/art/sounds/CARDUP.wav");
  platform::PlayWave("CARDUP", ":/art/sounds/CARDUP.wav");
  EXPECT_FALSE(platform::PlayWave("MISSING", ":/art/sounds/MISSING.wav"));
  platform::ReleaseSound();
}

}  // namespace
