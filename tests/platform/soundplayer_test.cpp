// The sound module's player over a recording stream: what the stream was given, from which sample,
// and what happens when its server goes away and comes back.
#include "platform_modules/soundplayer.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <vector>

namespace {

// What the stream saw, shared with the test (the player owns the stream, on its own thread).
struct StreamLog {
  std::mutex mutex;
  std::condition_variable changed;
  bool serverUp = true;
  bool holdWrites = false;  // a write waits inside the stream until released
  bool holdOpens = false;   // so does a connection
  int opens = 0;            // streams connected
  int tries = 0;            // connections tried
  std::vector<QByteArray> written;

  // Waits for `done`, looking again at every change and every 10 ms (the player's own state
  // changes without a word to the log); bounded only so a fault fails rather than hangs.
  template <typename Done>
  bool WaitFor(Done done) {
    std::unique_lock lock(mutex);
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      changed.wait_for(lock, std::chrono::milliseconds(10));
    }
    return done();
  }
  void Set(bool StreamLog::*flag, bool value) {
    const std::lock_guard lock(mutex);
    this->*flag = value;
    changed.notify_all();
  }
};

class RecordingStream : public soundmodule::PcmOutput {
 public:
  explicit RecordingStream(std::shared_ptr<StreamLog> log) : log_(std::move(log)) {}
  bool Open(const platform::WaveInfo&) override {
    std::unique_lock lock(log_->mutex);
    ++log_->tries;
    log_->changed.notify_all();
    log_->changed.wait(lock, [this] { return !log_->holdOpens; });
    open_ = log_->serverUp;
    if (open_) ++log_->opens;
    log_->changed.notify_all();
    return open_;
  }
  bool Write(const QByteArray& samples) override {
    std::unique_lock lock(log_->mutex);
    log_->changed.wait(lock, [this] { return !log_->holdWrites; });
    if (!open_ || !log_->serverUp) return false;
    log_->written.push_back(samples);
    log_->changed.notify_all();
    return true;
  }
  std::chrono::microseconds Latency() override { return std::chrono::microseconds(0); }
  void Close() override { open_ = false; }

 private:
  std::shared_ptr<StreamLog> log_;
  bool open_ = false;
};

platform::WaveInfo Mono16(int rate = 22050) {
  platform::WaveInfo info;
  info.channels = 1;
  info.sampleRate = rate;
  info.bitsPerSample = 16;
  return info;
}

// A recording whose every sample tells where it stands.
QByteArray Ramp(int samples, int from) {
  QByteArray b;
  for (int i = 0; i < samples; ++i) {
    const qint16 v = static_cast<qint16>(from + i);
    b.append(reinterpret_cast<const char*>(&v), 2);
  }
  return b;
}

class PlayerTest : public ::testing::Test {
 protected:
  std::shared_ptr<StreamLog> log = std::make_shared<StreamLog>();
  soundmodule::SoundPlayer player{std::make_unique<RecordingStream>(log)};
  const QByteArray deal = Ramp(13671, 1), undo = Ramp(3100, 20000);
  void SetUp() override {
    ASSERT_TRUE(player.Load("START", Mono16(), deal));
    ASSERT_TRUE(player.Load("UNDO", Mono16(), undo));
  }
  size_t Written() {
    const std::lock_guard lock(log->mutex);
    return log->written.size();
  }
};

TEST_F(PlayerTest, TheStreamIsOpenBeforeTheFirstRequestWhichItGetsWholeFromItsFirstSample) {
  ASSERT_TRUE(log->WaitFor([&] { return log->opens == 1; })) << "no stream before a request";
  player.Start("START");
  ASSERT_TRUE(log->WaitFor([&] { return log->written.size() == 1; }));
  EXPECT_EQ(log->written[0].size(), deal.size());
  EXPECT_EQ(log->written[0], deal);
  // Played out (the stream's latency is nil), the next plays whole too, on the same stream.
  ASSERT_TRUE(log->WaitFor([&] { return player.Left().count() == 0; }));
  player.Start("UNDO");
  ASSERT_TRUE(log->WaitFor([&] { return log->written.size() == 2; }));
  EXPECT_EQ(log->written[1], undo);
  EXPECT_EQ(log->opens, 1);
  EXPECT_FALSE(player.Load("OTHER", Mono16(44100), undo)) << "a second format on the one stream";
}

TEST_F(PlayerTest, ARequestWhileTheLastIsStillBeingWrittenIsDropped) {
  ASSERT_TRUE(log->WaitFor([&] { return log->opens == 1; }));
  log->Set(&StreamLog::holdWrites, true);
  player.Start("START");
  player.Start("UNDO");  // the first is still in hand (or in the stream): dropped, not queued
  EXPECT_GT(player.Left().count(), 0);
  log->Set(&StreamLog::holdWrites, false);
  ASSERT_TRUE(log->WaitFor([&] { return log->written.size() == 1 && player.Left().count() == 0; }));
  EXPECT_EQ(log->written[0], deal);
  player.Start("UNDO");
  ASSERT_TRUE(log->WaitFor([&] { return log->written.size() == 2; }));
  EXPECT_EQ(log->written[1], undo);
}

// A server slow to answer at start: the first request, made while the stream is being opened, is
// played once it is open, whole.
TEST(SoundPlayer, ARequestWhileTheStreamOpensPlaysOnceItIsOpen) {
  auto log = std::make_shared<StreamLog>();
  log->holdOpens = true;
  soundmodule::SoundPlayer player(std::make_unique<RecordingStream>(log));
  const QByteArray deal = Ramp(13671, 1);
  ASSERT_TRUE(player.Load("START", Mono16(), deal));
  ASSERT_TRUE(log->WaitFor([&] { return log->tries == 1; }));
  player.Start("START");
  EXPECT_GT(player.Left().count(), 0);
  log->Set(&StreamLog::holdOpens, false);
  ASSERT_TRUE(log->WaitFor([&] { return log->written.size() == 1; }));
  EXPECT_EQ(log->written[0], deal);
}

TEST_F(PlayerTest, WithTheServerGoneNothingPlaysAndOnceItIsBackSoundsPlayWholeAgain) {
  ASSERT_TRUE(log->WaitFor([&] { return log->opens == 1; }));
  log->Set(&StreamLog::serverUp, false);
  for (int i = 0; i < 3; ++i) {
    const int tries = [&] { const std::lock_guard lock(log->mutex); return log->tries; }();
    player.Start("UNDO");  // the stream fails; a new one is tried at once and fails too
    ASSERT_TRUE(log->WaitFor([&] { return log->tries == tries + 1; }));
    ASSERT_TRUE(log->WaitFor([&] { return player.Left().count() == 0; })) << "nothing plays";
  }
  EXPECT_EQ(Written(), 0u);
  log->Set(&StreamLog::serverUp, true);
  player.Start("START");
  ASSERT_TRUE(log->WaitFor([&] { return log->written.size() == 1; }));
  EXPECT_EQ(log->written[0], deal);
  EXPECT_EQ(log->opens, 2);
}

}  // namespace
