#pragma once
// Form114: the background window behind every other window for the whole run. It holds the
// navigation history in its hidden List1, so it is often loaded long before it is shown: its
// photo is read when it is first shown, or ahead of time while the splash waits.

#include <QSize>
#include <QString>
#include <optional>

#include "core/window_ids.h"
#include "core/window_roles.h"
#include "shell/start/banded_photo.h"
#include "ui/form.h"

namespace shell {

class BackgroundWindow : public ui::Form, public core::HistoryHolder {
  public:
    static constexpr const char* kName = core::windows::BackgroundWindow;
    BackgroundWindow() : ui::Form(kName) {}
    // Starts decoding today's photo at the size this screen shows it, in a worker thread.
    static void preparePhoto();
    ui::ListBox& historyList() override;
    // The photo is shown: painted from its file in bands, or held decoded by Image1.
    bool showsPhoto() const;

  protected:
    void setup() override;
    void Form_Load() override;
    void Form_Resize() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Timer1_Timer();
    void hideWindow();
    void showPhoto();
    void fitToWindow();
    QSize photoArea_;    // pixels: what the photo is read for, the screen below the strip
    QString photoPath_;  // to be shown at the first show; empty once shown or when missing
    std::optional<BandedPhoto> bands_;  // what Image1 paints, when it holds no picture
};

}  // namespace shell
