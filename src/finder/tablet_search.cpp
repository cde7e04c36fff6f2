#include "finder/tablet_search.h"

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/tablet_view.h"
#include "core/window_ids.h"
#include "finder/search_routing.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/tab_order.h"

namespace windows = core::windows;

namespace finder {

using namespace ui;

namespace {
const QString kViewer = QString(windows::TabletViewer);
const QString kNoKeyboardMarker = QStringLiteral("neklaves.dat");
}  // namespace

void TabletSearch::setup() {
    readKeywordsAhead(tabletKeywordFiles());
    setClientSize(8865, 4965);
    auto& frame = setupSearch({.frameWidth = 8655,
                               .frameHeight = 3495,
                               .listTop = 360,
                               .listWidth = 6975,
                               .listHeight = 690,
                               .listPoints = 27.75,
                               .listBold = false,
                               .textTop = 1200,
                               .textHeight = 1080,
                               .textPoints = 36,
                               .jumpLeft = 7200,
                               .jumpTop = 360,
                               .jumpWidth = 1335,
                               .jumpHeight = 1935,
                               .jumpPoints = 12,
                               .jumpBold = true});
    control<CommandButton>("Command1").Click = [this] { Command1_Click(); };
    text1().GotFocus = [this] { Text1_GotFocus(); };
    auto& hint = labelIn(frame, "Label36",
                         QStringLiteral("Napiš klíčové slovo, které hledáš.  Je-li slovo "
                                        "nalezeno, stistkni \"Přejít  >>\""),
                         120, 2400, 6975, 255);
    hint.setFont("Arial", 9.75);
    hint.setForeColor(QColor(0, 0, 192));
    // The count's two lines end where the tip begins; the line beside it ends where the count
    // begins.
    auto& count = labelIn(frame, "Label2", QStringLiteral("x"), 6960, 2640, 1575, 480);
    count.setFont("Arial", 9, true);
    count.setForeColor(QColor(0, 0, 128));
    addIn<Frame>(&frame, "Line1", 120, 2700, 6120, 15);
    labelIn(frame, "Label1",
            QStringLiteral("Vyhledávat můžete názvy rostlin nebo biologické pojmy uvedené v "
                           "programu."),
            120, 2760, 6840, 255)
        .setFont("Arial", 9.75);
    auto& tip = labelIn(frame, "Label3",
                        QStringLiteral("TIP: Automatické zobrazení dotykové klávesnice pro "
                                       "tablet lze vypnout ve Správci programu."),
                        120, 3120, 8415, 375);
    tip.setFont("Arial", 9.75);
    tip.setForeColor(QColor(192, 192, 192));
    auto& keys = add<CommandButton>("Command3", 120, 3720, 4335, 1095);
    keys.setCaption(QStringLiteral("Klávesnice"));
    keys.setFont("Arial", 12);
    keys.Click = [this] { Command3_Click(); };
    setCancelButton(&keys);
    auto& close = add<CommandButton>("Command2", 4560, 3720, 4215, 1095);
    close.setCaption(QStringLiteral("Zavřít"));
    close.setFont("Arial", 12);
    close.Click = [this] { Unload(); };
    ui::setTabOrder(&text1(), &close);
    ui::setTabOrder(&close, &control<CommandButton>("Command1"));
    ui::setTabOrder(&control<CommandButton>("Command1"), &list1());
    ui::setTabOrder(&list1(), &keys);
    centreOnScreen();
}

void TabletSearch::Form_Load() {
    loadKeywords(tabletKeywordFiles());
}

bool TabletSearch::startKeyboard() {
    if (keyboard_.state() != QProcess::NotRunning) return true;
    QStringList command = core::keyboardCommand();
    if (command.isEmpty()) return false;
    const QString program = command.takeFirst();
    keyboard_.setWorkingDirectory(common::appFolder());
    keyboard_.start(program, command);
    return true;
}

void TabletSearch::Text1_GotFocus() {
    if (common::fileExists(common::appPath(kNoKeyboardMarker))) return;
    startKeyboard();  // no keyboard: the box works without one
}

void TabletSearch::Command3_Click() {
    // Only the button says when there is no keyboard at all.
    if (!startKeyboard()) core::onScreenKeyboard();
    text1().SetFocus();
}

void TabletSearch::Command1_Click() {
    if (!jumpAllowed()) return;
    dialogs().beep();
    // The keyboard stays open no longer than the typing; a failure to stop it does not matter.
    if (keyboard_.state() != QProcess::NotRunning) {
        keyboard_.terminate();
        if (!keyboard_.waitForFinished(500)) keyboard_.kill();
    }
    const QString keyword = selectedKeyword();
    const QStringList keep =
        termIndexRequested() ? QStringList{windows::TermIndexExport} : QStringList{};
    const auto& rows = tabletRoutes();
    // Nothing closes before a hit: a pupil whose word is not found, or whose list file is
    // missing, stays with the viewer as it was.
    try {
        const int hit = firstHit(rows, keyword);
        if (hit < 0) return;
        closeOthers(keep);
        const TabletRoute& row = rows[size_t(hit)];
        core::open(kViewer);
        if (auto* view = dynamic_cast<core::TabletView*>(&forms().get(kViewer))) {
            const QColor colour = row.colour ? ui::fromRgb(row.colour) : QColor();
            if (!row.key) {
                view->showFoundItem(colour, keyword);
            } else {
                view->showFoundTerm(
                    {.key = QString::fromUtf8(row.key),
                     .colour = colour,
                     .title = QString::fromUtf8(row.title),
                     .picture = QStringLiteral("soubory/") + QString::fromUtf8(row.picture),
                     .text = QStringLiteral("soubory/texty/") + QString::fromUtf8(row.text)});
            }
        }
    } catch (const common::RuntimeError& e) {
        // A list file or a term's picture that is missing; other failures end the jump quietly.
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            MsgBox(QStringLiteral("Položka nenalezena! Zkontrolujte instalaci seznamů v "
                                  "adresáři programu."),
                   vbCritical, QStringLiteral("Chyba"));
        return;
    }
    // In front of the viewer, ready for the next keyword: the box has the focus again (and so
    // the keyboard).
    if (forms().isLoaded(kViewer))
        ShowInFrontOf(forms().get(kViewer));
    else
        Show();
    text1().SetFocus();
}

}  // namespace finder
