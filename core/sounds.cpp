// cData's sounds: each SoundName plays its embedded recording when its option reads -1.
#include <array>
#include <vector>

#include "core/cdata.h"
#include "platform/soundoutput.h"

namespace core {
namespace {

// One row per sound: the name PlaySound matches, the resource name of its recording, and the
// option that switches it.
struct SoundRow {
  const char* name;
  const char* resource;
  Option option;
};
// Redo and Undo share the UNDO resource, so PrepareSounds hands that recording over twice.
constexpr std::array<SoundRow, 7> kSounds{{
    {"Start", "START", Option::SoundStart},
    {"CardDown", "CARDDOWN", Option::SoundCardDown},
    {"CardUp", "CARDUP", Option::SoundCardUp},
    {"AutoPlay", "AUTOPLAY", Option::SoundAutoPlay},
    {"Undo", "UNDO", Option::SoundUndo},
    {"Redo", "UNDO", Option::SoundRedo},  // the undo recording under its own switch
    {"Win", "WIN", Option::SoundWin},
}};

// Example: "WIN" becomes ":/art/sounds/WIN.wav".
QString ResourcePath(const char* resource) { return QString(":/art/sounds/%1.wav").arg(resource); }

}  // namespace

void cData::PlaySound(const QString& s) const {
  // Every sound but Start stays silent while no game runs.
  if (s != QLatin1String("Start") && !GameRunning()) return;
  for (const SoundRow& row : kSounds) {
    if (s != QLatin1String(row.name)) continue;
    // Only -1 plays. Any other setting ends the search, and a name with no row does nothing
    // either.
    if (GetIntSetting(row.option) != -1) return;
    platform::PlayWave(row.resource, ResourcePath(row.resource));
    return;
  }
}

void cData::PrepareSounds() const {
  std::vector<platform::SoundRecording> recordings;
  // Every row is prepared, switched off or not, so a later switch-on needs no new preparation.
  for (const SoundRow& row : kSounds) recordings.emplace_back(row.resource, ResourcePath(row.resource));
  platform::PrepareSounds(recordings);
}

}  // namespace core
