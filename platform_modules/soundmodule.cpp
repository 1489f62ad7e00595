// The sound module: the player's stream is one PulseAudio playback stream through the server's
// simple client library (a PipeWire desktop serves it too). Without a server it is silent and
// says nothing; the server is found as every client finds it (its usual socket, PULSE_SERVER).
#include <QCoreApplication>
#include <pulse/simple.h>
#include <type_traits>

#include "platform_modules/soundplayer.h"

namespace {

// How far ahead of the speaker a sound is written: room for a thread kept waiting on a loaded
// machine, little enough that a sound asked for is heard at once.
constexpr pa_usec_t kAheadUs = 200000;

class PulseOutput : public soundmodule::PcmOutput {
 public:
  ~PulseOutput() override { Close(); }
  bool Open(const platform::WaveInfo& format) override {
    Close();
    pa_sample_spec sampleFormat{};
    switch (format.bitsPerSample) {
      case 8: sampleFormat.format = PA_SAMPLE_U8; break;
      case 16: sampleFormat.format = PA_SAMPLE_S16LE; break;
      case 24: sampleFormat.format = PA_SAMPLE_S24LE; break;
      default: sampleFormat.format = PA_SAMPLE_S32LE; break;
    }
    sampleFormat.rate = static_cast<uint32_t>(format.sampleRate);
    sampleFormat.channels = static_cast<uint8_t>(format.channels);
    if (!pa_sample_spec_valid(&sampleFormat)) return false;
    // Playback starts with the first 10 ms written, so a sound shorter than the buffer is never
    // kept waiting for more; once a sound has played out the stream waits for the next one.
    const uint32_t frame = static_cast<uint32_t>(pa_frame_size(&sampleFormat));
    pa_buffer_attr attr{};
    attr.maxlength = static_cast<uint32_t>(-1);
    attr.tlength = static_cast<uint32_t>(pa_usec_to_bytes(kAheadUs, &sampleFormat));
    attr.prebuf = std::max<uint32_t>(frame, frame * (sampleFormat.rate / 100));
    attr.minreq = static_cast<uint32_t>(-1);
    attr.fragsize = static_cast<uint32_t>(-1);
    const QByteArray client = QCoreApplication::applicationName().toUtf8();
    int error = 0;
    stream_ = pa_simple_new(nullptr, client.isEmpty() ? "Deckmoor" : client.constData(),
                            PA_STREAM_PLAYBACK, nullptr, "Sounds", &sampleFormat, nullptr, &attr, &error);
    return stream_ != nullptr;
  }
  bool Write(const QByteArray& samples) override {
    int error = 0;
    return stream_ &&
           pa_simple_write(stream_, samples.constData(), static_cast<size_t>(samples.size()), &error) == 0;
  }
  std::chrono::microseconds Latency() override {
    int error = 0;
    const pa_usec_t latency = stream_ ? pa_simple_get_latency(stream_, &error) : static_cast<pa_usec_t>(-1);
    if (latency == static_cast<pa_usec_t>(-1)) return std::chrono::microseconds(-1);
    return std::chrono::microseconds(static_cast<qint64>(latency));
  }
  void Close() override {
    if (stream_) pa_simple_free(stream_);
    stream_ = nullptr;
  }

 private:
  pa_simple* stream_ = nullptr;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundBackend* deckmoor_make_sound_backend() {
  return new soundmodule::SoundPlayer(std::make_unique<PulseOutput>());
}
static_assert(std::is_same_v<decltype(&deckmoor_make_sound_backend), platform::MakeSoundBackendFn>);
