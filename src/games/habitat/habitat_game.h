#pragma once
// Form131: the habitat game. The pupil picks a biotope, hears it, and drags the names of its
// 16 plants onto the spots of its scene, each after reading the spot's hint.

#include <QStringList>
#include <array>

#include "core/window_ids.h"
#include "ui/form.h"

namespace ui {
class FormRegistry;
}

namespace games {

struct Biotope {
    const char* button;
    const char* caption;
    int left, top;  // in the chooser
    const char* scene;
    const char* sound;
    std::array<const char*, 16> plants;
};

const std::vector<Biotope>& biotopes();

class HabitatGame : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::HabitatGame;
    static constexpr int kSpots = 16;
    HabitatGame() : ui::Form(kName) {}

    int score() const { return score_; }
    // The plant spot k stands for (from 1), set by START.
    QString spotPlant(int k) const { return spots_[size_t(k - 1)]; }
    bool decided(int k) const { return decided_[size_t(k - 1)]; }

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_Unload() override;

  private:
    void setupPlay();
    void choose(const Biotope& b);
    void start();
    void spotClick(int k);
    void drop(int k, const QString& name);
    void tick();
    void showScore();
    void hideBubbles();
    bool spotPicture(int k, const QString& file, const QString& plant);

    QStringList list_;
    std::array<QString, kSpots> spots_;
    std::array<bool, kSpots> decided_{};
    int score_ = 0;
    bool started_ = false;
};

void registerHabitatGame(ui::FormRegistry& r);
// The content files of its own: chooser, scenes, sounds, the magnifiers and the cross.
QStringList habitatGameFiles();
QStringList habitatGameSounds();

}  // namespace games
