/*
 * Plays named WAVE recordings through a backend made by a loadable module, or through a silent one
 * when the module gives none. One process-wide state holds the backend, the recordings loaded so
 * far keyed by name, and the time until which the last started sound counts as playing.
 * PrepareSounds loads recordings on a thread of its own. Every other entry point first joins that
 * thread (Settle), so only one thread at a time touches the backend and the map. PlayWave loads a
 * recording on demand, then starts it only when the previous sound is over by its length and,
 * within the lag allowance, by the backend's position.
 */
#include "platform/soundoutput.h"

#include <QFile>
#include <map>
#include <thread>

#include "platform/clock.h"
#include "platform/moduleloader.h"

namespace platform {
namespace {

// Callers check bounds first; p[3] is widened before the shift so bit 31 does not overflow a
// signed int. For example, bytes 10 27 00 00 (hex) give 10000.
quint32 Le32(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<quint32>(p[3]) << 24);
}
quint16 Le16(const QByteArray& b, qsizetype at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
  return static_cast<quint16>(p[0] | (p[1] << 8));
}

// Always false, so a check can return Refuse(...) directly; the reason is set only when the caller
// asked for one.
bool Refuse(QString* why, const char* text) {
  if (why) *why = QString::fromLatin1(text);
  return false;
}

// Stands in when the sound module cannot be opened: nothing is ever playable.
class SilentBackend : public SoundBackend {
 public:
  bool Load(const QString&, const WaveInfo&, const QByteArray&) override { return false; }
  void Start(const QString&) override {}
  std::chrono::milliseconds Left() const override { return {}; }
};

// A missing module or entry point gives a null function, and a null result also falls back, so
// callers always get a usable backend.
std::unique_ptr<SoundBackend> MakeBackend() {
  auto make = reinterpret_cast<MakeSoundBackendFn>(ResolveModule(kSoundModule, kSoundEntry));
  std::unique_ptr<SoundBackend> made(make ? make() : nullptr);
  if (!made) made = std::make_unique<SilentBackend>();
  return made;
}

// Refused and unreadable files are kept too, unplayable, so they are not read again on every
// request.
struct Recording {
  bool playable = false;
  std::chrono::milliseconds duration{0};
};

struct SoundState {
  std::unique_ptr<SoundBackend> backend;
  std::map<QString, Recording> loaded;
  qint64 busyUntil = 0;  // msecs since the epoch, by platform::Now()
  // Owns backend and loaded while it runs; everyone else waits for it first (Settle).
  std::thread preparing;
  // The static state may be destroyed while a preparation still runs; a joinable std::thread
  // destroyed unjoined would end the program.
  ~SoundState() {
    if (preparing.joinable()) preparing.join();
  }
};

SoundState& State() {
  static SoundState s;
  return s;
}

// After a join the thread is no longer joinable, so repeated calls return at once.
void Settle(SoundState& s) {
  if (s.preparing.joinable()) s.preparing.join();
}

// Reads, checks and hands one recording to the backend, once for the run.
std::map<QString, Recording>::iterator LoadRecording(SoundState& s, const QString& name,
                                                     const QString& path) {
  // Looked up by name only: a later request with the same name but another path gets the first
  // recording.
  auto it = s.loaded.find(name);
  if (it != s.loaded.end()) return it;
  // Made lazily here, so when PrepareSounds runs, the module opens on the preparing thread.
  if (!s.backend) s.backend = MakeBackend();
  Recording rec;
  QFile f(path);
  WaveInfo info;
  if (f.open(QIODevice::ReadOnly)) {
    const QByteArray data = f.readAll();
    if (ReadWaveHeader(data, info)) {
      rec.duration = info.duration;
      // Only the data chunk's samples reach the backend, cut out by the offsets the header check
      // proved lie within the file.
      rec.playable = s.backend->Load(name, info, data.mid(info.dataOffset, info.dataBytes));
    }
  }
  return s.loaded.emplace(name, rec).first;
}

}  // namespace

bool ReadWaveHeader(const QByteArray& wave, WaveInfo& info, QString* why) {
  // Reset first, so a refused header leaves every field zero.
  info = WaveInfo{};
  if (wave.size() < 12) return Refuse(why, "shorter than a RIFF header");
  if (!wave.startsWith("RIFF")) return Refuse(why, "not RIFF");
  if (wave.mid(8, 4) != "WAVE") return Refuse(why, "not WAVE");
  // Computed in 64 bits so a size near 4 GB cannot wrap; a 44-byte file declaring 36 gives 44. It
  // must also cover the 12 bytes already read.
  const quint64 riffEnd = 8ull + Le32(wave, 4);
  if (riffEnd > static_cast<quint64>(wave.size()) || riffEnd < 12)
    return Refuse(why, "RIFF size past the data");
  bool haveFmt = false;
  int blockAlign = 0, byteRate = 0;
  quint64 at = 12;
  while (at + 8 <= riffEnd) {
    const QByteArray id = wave.mid(static_cast<qsizetype>(at), 4);
    const quint64 size = Le32(wave, static_cast<qsizetype>(at + 4));
    const quint64 body = at + 8;
    if (body + size > riffEnd) return Refuse(why, "chunk past the data");
    if (id == "fmt ") {
      if (size < 16) return Refuse(why, "format chunk too short");
      const auto b = static_cast<qsizetype>(body);
      if (Le16(wave, b) != 1) return Refuse(why, "not PCM");
      info.channels = Le16(wave, b + 2);
      info.sampleRate = static_cast<int>(Le32(wave, b + 4));
      byteRate = static_cast<int>(Le32(wave, b + 8));
      blockAlign = Le16(wave, b + 12);
      info.bitsPerSample = Le16(wave, b + 14);
      if (info.channels < 1 || info.channels > 8) return Refuse(why, "bad channel count");
      if (info.sampleRate < 1000 || info.sampleRate > 384000) return Refuse(why, "bad sample rate");
      if (info.bitsPerSample != 8 && info.bitsPerSample != 16 && info.bitsPerSample != 24 &&
          info.bitsPerSample != 32)
        return Refuse(why, "bad sample size");
      // Two 16-bit channels need a block align of 4, and at 44100 Hz a byte rate of 176400.
      if (blockAlign != info.channels * info.bitsPerSample / 8)
        return Refuse(why, "bad block align");
      if (byteRate != info.sampleRate * blockAlign) return Refuse(why, "bad byte rate");
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) return Refuse(why, "data before the format chunk");
      // The earlier checks make blockAlign at least 1 here, so the modulo is defined; the size
      // must be whole frames.
      if (size == 0 || size % static_cast<quint64>(blockAlign) != 0)
        return Refuse(why, "bad data size");
      info.dataOffset = static_cast<qsizetype>(body);
      info.dataBytes = static_cast<qsizetype>(size);
      // Rounded down, then 1 ms added; 176400 bytes at 176400 per second give 1001 ms.
      info.duration = std::chrono::milliseconds(
          static_cast<qint64>(size * 1000 / static_cast<quint64>(byteRate)) + 1);
      return true;
    }
    // Chunk bodies are padded to an even length: a 3-byte chunk at 12 moves the walk to 24.
    at = body + size + (size & 1);
  }
  return Refuse(why, haveFmt ? "no data chunk" : "no format chunk");
}

void PrepareSounds(const std::vector<SoundRecording>& recordings) {
  SoundState& s = State();
  Settle(s);
  // The list is copied into the thread; s is the static state, so the reference outlives the
  // thread.
  s.preparing = std::thread([recordings, &s] {
    for (const auto& [name, path] : recordings) LoadRecording(s, name, path);
  });
}

bool PlayWave(const QString& name, const QString& resourcePath) {
  SoundState& s = State();
  // The first play after PrepareSounds waits for the whole list to load.
  Settle(s);
  const auto it = LoadRecording(s, name, resourcePath);
  if (!it->second.playable) return false;
  const qint64 now = Now().toMSecsSinceEpoch();
  if (now < s.busyUntil) return false;
  // The output may lag a little behind the recording's length; past that allowance only the
  // length counts.
  if (now < s.busyUntil + kSoundLagAllowance.count() && s.backend->Left().count() > 0) return false;
  // A 1001 ms sound started at T drops requests until T+1001, then until T+1251 only while Left()
  // is positive.
  s.busyUntil = now + it->second.duration.count();
  s.backend->Start(name);
  return true;
}

void SetSoundBackend(std::unique_ptr<SoundBackend> backend) {
  SoundState& s = State();
  // The preparing thread must not hold the old backend when it goes. Recordings loaded into it are
  // forgotten, and a null backend is remade by MakeBackend on the next load.
  Settle(s);
  s.loaded.clear();
  s.busyUntil = 0;
  s.backend = std::move(backend);
}

void ReleaseSound() { SetSoundBackend(nullptr); }

}  // namespace platform
