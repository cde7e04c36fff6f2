// Looping sounds on Qt Multimedia: a module of its own, loaded at the first sound, so that a run
// that plays none never loads Qt Multimedia and the audio libraries behind it.

#include <QSoundEffect>
#include <QUrl>

#include "modules/module_exports.h"

namespace {

class EffectSound : public platform::Sound {
  public:
    void playLoop(const QString& path) override {
        stop();
        // Made at the first sound: a program that plays none never opens the audio device.
        if (!effect_) effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->setLoopCount(QSoundEffect::Infinite);
        effect_->play();  // a file it cannot decode, or no audio device: nothing is heard
    }
    void stop() override {
        if (effect_) effect_->stop();
    }

  private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

FLAVINKA_MODULE_FACTORY platform::Sound* flavinka_new_sound() {
    return new EffectSound;
}
