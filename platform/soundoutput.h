#pragma once
// Sound from memory, asynchronous, never cutting off a sound that plays: a request while any
// sound plays (or one has just been started, by our own record) is dropped, never queued.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>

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

// The device side, replaced by a fake in tests.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Prepares recording `name` once; false when it cannot be played (no device, bad data).
  virtual bool Load(const QString& name, const QString& resourcePath, const QByteArray& wave) = 0;
  virtual void Start(const QString& name) = 0;
  virtual bool AnyPlaying() const = 0;
};

// The QSoundEffect backend lives in a module of its own, opened on the first sound, so the
// program starts without Qt Multimedia. Its entry point makes a backend the caller owns.
inline constexpr char kSoundModule[] = "deckmoor_sound";
inline constexpr char kSoundEntry[] = "deckmoor_make_sound_backend";
using MakeSoundBackendFn = SoundBackend* (*)();

// Plays the recording at `resourcePath` (a Qt resource) under `name`; false when it was
// dropped or cannot be played. Loads each recording once and keeps it for the run.
bool PlayWave(const QString& name, const QString& resourcePath);

// Replaces the backend (empty: the real QSoundEffect one, made on first use, or silence when its
// module cannot be opened); forgets every loaded recording and the record of what plays.
void SetSoundBackend(std::unique_ptr<SoundBackend> backend);
// Drops the real backend's sound effects before the application object goes.
void ReleaseSound();

}  // namespace platform
