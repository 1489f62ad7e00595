#include "platform_modules/soundplayer.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace soundmodule {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

qint64 NowUs() {
  return std::chrono::duration_cast<microseconds>(Clock::now().time_since_epoch()).count();
}

bool SameFormat(const platform::WaveInfo& a, const platform::WaveInfo& b) {
  return a.channels == b.channels && a.sampleRate == b.sampleRate &&
         a.bitsPerSample == b.bitsPerSample;
}

struct Sound {
  QByteArray samples;
  microseconds length{0};
};

}  // namespace

// What the player and its thread share; the thread keeps it alive should it outlast the player.
struct SoundPlayer::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::unique_ptr<PcmOutput> output;
  std::optional<platform::WaveInfo> format;  // the stream's
  std::map<QString, Sound> sounds;
  std::optional<QByteArray> pending;  // handed over by Start, not yet taken by the thread
  bool openWanted = false;            // a format is known: open the stream before any request
  bool busy = false;                  // the thread is writing a sound (opening the stream for it)
  bool stop = false;
  bool ended = false;
  std::atomic<qint64> heardBy{0};  // steady-clock microseconds: the last sound given is heard by then

  // Writes one sound and reads from the stream when its last sample will be heard. False when
  // the stream failed before it took the sound.
  bool Write(const QByteArray& samples) {
    if (!output->Write(samples)) return false;
    const microseconds latency = output->Latency();
    heardBy = NowUs() + std::max<qint64>(latency.count(), 0);
    return true;
  }

  void Run() {
    bool open = false;
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stop || pending || openWanted; });
      if (stop) break;
      const std::optional<QByteArray> sound = std::move(pending);
      pending.reset();
      openWanted = false;
      const platform::WaveInfo streamFormat = *format;
      // Opening the stream alone keeps no request out: one that comes meanwhile plays next.
      busy = sound.has_value();
      lock.unlock();
      if (!open) open = output->Open(streamFormat);
      if (sound && open && !Write(*sound)) {
        // The server went away since the last sound: once more, on a new stream.
        output->Close();
        open = output->Open(streamFormat) && Write(*sound);
      }
      if (sound && !open) heardBy = 0;  // nothing plays
      lock.lock();
      busy = false;
    }
    lock.unlock();
    if (open) output->Close();
    lock.lock();
    ended = true;
    wake.notify_all();
  }
};

SoundPlayer::SoundPlayer(std::unique_ptr<PcmOutput> output) : shared_(std::make_shared<Shared>()) {
  shared_->output = std::move(output);
  std::thread([shared = shared_] { shared->Run(); }).detach();
}

SoundPlayer::~SoundPlayer() {
  std::unique_lock lock(shared_->mutex);
  shared_->stop = true;
  shared_->wake.notify_all();
  // A server that hangs may hold the thread inside the stream; it is then left to the end of the
  // program rather than holding the program's exit.
  shared_->wake.wait_for(lock, std::chrono::seconds(2), [this] { return shared_->ended; });
}

bool SoundPlayer::Load(const QString& name, const platform::WaveInfo& info,
                       const QByteArray& samples) {
  const qint64 bytesPerSecond =
      static_cast<qint64>(info.sampleRate) * info.channels * (info.bitsPerSample / 8);
  if (bytesPerSecond <= 0 || samples.isEmpty()) return false;
  const std::lock_guard lock(shared_->mutex);
  if (!shared_->format) {
    shared_->format = info;
    shared_->openWanted = true;
    shared_->wake.notify_all();
  } else if (!SameFormat(*shared_->format, info)) {
    return false;
  }
  shared_->sounds[name] = {samples, microseconds(samples.size() * 1000000 / bytesPerSecond)};
  return true;
}

void SoundPlayer::Start(const QString& name) {
  const std::lock_guard lock(shared_->mutex);
  const auto it = shared_->sounds.find(name);
  // Never interrupts: while the thread still writes the last sound, or one waits for it, the
  // request is dropped.
  if (it == shared_->sounds.end() || shared_->busy || shared_->pending) return;
  shared_->pending = it->second.samples;
  // Until the thread has the stream's own word, the sound ends when its length says.
  shared_->heardBy = NowUs() + it->second.length.count();
  shared_->wake.notify_all();
}

std::chrono::milliseconds SoundPlayer::Left() const {
  const std::lock_guard lock(shared_->mutex);
  const qint64 left = shared_->heardBy - NowUs();
  const std::chrono::milliseconds ms(left > 0 ? (left + 999) / 1000 : 0);
  // A sound still in the thread's hands has not been heard whole yet.
  if (shared_->busy || shared_->pending) return std::max(ms, std::chrono::milliseconds(1));
  return ms;
}

}  // namespace soundmodule
