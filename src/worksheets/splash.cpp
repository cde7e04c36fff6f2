/*
 * Builds the small borderless start window and hands over to the catalogue. setup() creates the
 * controls with the timer switched off; Form_Load() settles the tip and the position and only then
 * starts the timer, whose single tick shows the catalogue form.
 */
#include "worksheets/splash.h"

#include <QDir>

#include "common/runtime_error.h"
#include "ui/colors.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/twips.h"
#include "worksheets/catalogue.h"
#include "worksheets/pictures.h"
#include "worksheets/sheets.h"

namespace worksheets {

using namespace ui;

void Splash::setup() {
    setBorderStyle(BorderStyle::None);
    setClientSize(4560, 3030);

    add<Image>("Image1", 480, 1200, 480, 480).setPicture(programIcon(toPixels(480)));
    auto& wait = add<Label>("Label1", 1080, 1200, 3240, 480);
    wait.setCaption(QStringLiteral("čekejte prosím..."));
    wait.setFont("Arial", 12);
    wait.setAlignment(vbCenter);
    auto& tip = addLabel("Label2",
                         QStringLiteral("Tip: trvá-li spouštění příliš dlouho, instalujte program "
                                        "na místní disk počítače."),
                         120, 2400, 4215, 495);
    tip.setFont("Arial", 8.25);
    tip.setForeColor(rgb(0, 0, 128));
    tip.setAlignment(vbCenter);
    add<FileListBox>("File1", 120, 120, 600, 300).setVisible(false);

    addTimer("Timer1", 1, false).onTimer = [this] { Timer1_Timer(); };
}

void Splash::Form_Load() {
    auto& file1 = control<FileListBox>("File1");
    try {
        file1.setPath(QDir::currentPath());
    } catch (const common::RuntimeError&) {
        // A current directory removed under us: the tip shows.
    }
    // The path is read back from the list box, so the test has a value to work with even when
    // setPath() threw.
    if (!tipShown(file1.Path())) control<Label>("Label2").setVisible(false);
    // A splash window: no frame, and no entry in the taskbar.
    window()->setWindowFlags(window()->windowFlags() | Qt::SplashScreen);
    centreOnScreen();
    timer("Timer1").setEnabled(true);
}

void Splash::Timer1_Timer() {
    // Stopped before the catalogue is shown, so the hand-over happens once; a timer left running
    // would ask for the catalogue again at its next tick.
    timer("Timer1").setEnabled(false);
    forms().show(Catalogue::kName);
}

}  // namespace worksheets
