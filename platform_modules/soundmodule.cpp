// The sound module: plays recordings through Qt Multimedia, one QSoundEffect per recording.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>
#include <map>
#include <type_traits>

#include "platform/soundoutput.h"

namespace {

// One QSoundEffect per recording, made once; silent when there is no output device.
class QtSoundBackend : public platform::SoundBackend {
 public:
  bool Load(const QString& name, const QString& resourcePath, const QByteArray&) override {
    if (QMediaDevices::defaultAudioOutput().isNull()) return false;
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl("qrc" + resourcePath));
    effects_[name] = effect;
    return true;
  }
  void Start(const QString& name) override {
    auto it = effects_.find(name);
    if (it != effects_.end() && it->second) it->second->play();
  }
  bool AnyPlaying() const override {
    for (const auto& [name, e] : effects_)
      if (e && e->isPlaying()) return true;
    return false;
  }
  ~QtSoundBackend() override {
    for (auto& [name, e] : effects_) delete e;
  }

 private:
  // The application object owns the effects; one that is gone has already been deleted.
  std::map<QString, QPointer<QSoundEffect>> effects_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) platform::SoundBackend* deckmoor_make_sound_backend() {
  return new QtSoundBackend;
}
static_assert(std::is_same_v<decltype(&deckmoor_make_sound_backend), platform::MakeSoundBackendFn>);
