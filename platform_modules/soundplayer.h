#pragma once
// The sound module's player: one output stream, opened as soon as the first recording is loaded
// and kept for the run, written by a thread of its own, so a program thread busy with an animation
// never starves it. A recording is written whole, from its first sample; a request while the
// thread still writes the last one is dropped. When the stream fails (its server went away), a new
// one is opened for the request, and for each later one until the server is back.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>

#include "platform/soundoutput.h"

namespace soundmodule {

// The stream to the sound server; a recording output in tests. Used from the player's thread only.
class PcmOutput {
 public:
  virtual ~PcmOutput() = default;
  // Connects a stream of the format `format` describes; false when there is no server or device.
  virtual bool Open(const platform::WaveInfo& format) = 0;
  // Returns once the stream has taken every sample; false when the stream failed.
  virtual bool Write(const QByteArray& samples) = 0;
  // How long until the last sample written is heard; below zero when the stream cannot tell.
  virtual std::chrono::microseconds Latency() = 0;
  virtual void Close() = 0;
};

class SoundPlayer : public platform::SoundBackend {
 public:
  explicit SoundPlayer(std::unique_ptr<PcmOutput> output);
  ~SoundPlayer() override;
  // Every recording shares the stream's format, which the first one sets.
  bool Load(const QString& name, const platform::WaveInfo& info, const QByteArray& samples) override;
  void Start(const QString& name) override;
  std::chrono::milliseconds Left() const override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace soundmodule
