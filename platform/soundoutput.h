#pragma once
// Sound from memory, asynchronous, never cutting off a sound that plays: a request while a sound
// plays is dropped, never queued. Whether one plays is known from the recording's own length and
// from the output's own position, never from a flag the device side might leave standing.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// What a WAVE header says, once it has been checked.
struct WaveInfo {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  qsizetype dataOffset = 0;
  qsizetype dataBytes = 0;
  std::chrono::milliseconds duration{0};
};

// Checks RIFF/WAVE, a PCM format chunk with sane values, and that every chunk size lies
// within the data. A broken file never reaches the player.
bool ReadWaveHeader(const QByteArray& wave, WaveInfo& info, QString* why = nullptr);

// The device side, replaced by a fake in tests. Load is called before Start from any one thread
// at a time; Start and Left from the program's thread.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Takes recording `name` once: its samples, in the format `info` describes. False when it
  // cannot be played (no output for that format).
  virtual bool Load(const QString& name, const WaveInfo& info, const QByteArray& samples) = 0;
  // Plays a loaded recording from its first sample; returns at once.
  virtual void Start(const QString& name) = 0;
  // How much of the sound it was last given the output still has to play, by the output's own
  // position; zero once played, or when it cannot tell.
  virtual std::chrono::milliseconds Left() const = 0;
};

// The real backend lives in a module of its own, so the program starts without its libraries.
// Its entry point makes a backend the caller owns.
inline constexpr char kSoundModule[] = "deckmoor_sound";
inline constexpr char kSoundEntry[] = "deckmoor_make_sound_backend";
using MakeSoundBackendFn = SoundBackend* (*)();

// The longest the output's own position may hold a request back past the end of the recording's
// length: the output's latency, with room. A position that stops moving silences no more.
inline constexpr std::chrono::milliseconds kSoundLagAllowance{250};

// A recording by name and the path of its file (usually a Qt resource).
using SoundRecording = std::pair<QString, QString>;

// Opens the module, decodes every recording once and lets the backend get its output ready, on a
// thread of its own: the caller goes on at once. A later PlayWave waits for it to finish.
void PrepareSounds(const std::vector<SoundRecording>& recordings);

// Plays the recording at `resourcePath` under `name`; false when it was dropped or cannot be
// played. A recording not prepared is decoded on its first request and kept for the run.
bool PlayWave(const QString& name, const QString& resourcePath);

// Replaces the backend (empty: the real one, made on first use, or silence when its module cannot
// be opened); forgets every loaded recording and the record of what plays.
void SetSoundBackend(std::unique_ptr<SoundBackend> backend);
// Ends the real backend's output before the application object goes.
void ReleaseSound();

}  // namespace platform
