/*
 * Builds the three password windows and decides where each one leads. FirstLogin checks the typed
 * text against the initial password of the settings, LoginWindow against the stored one; both go
 * on to AdminPanel, or to MainMenu when the check fails. PasswordChange saves a new password only
 * while teacherLoggedIn() holds. The state they touch is core::state().admin, which LoginWindow
 * sets when its check box is ticked. A handler that moves on opens the next window before it
 * unloads its own.
 */
#include "admin/login_windows.h"

#include "admin/admin_panel.h"
#include "admin/admin_style.h"
#include "admin/password.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "core/icons.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/app.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace admin {

using namespace ui;

namespace {

// The row across the top is the left margin 240, the box 3600, a gap of 120 and the picture 480,
// which ends at 4440 of these 4800.
constexpr int kClientWidth = 4800;
constexpr int kBoxLeft = 240;
constexpr int kBoxWidth = 3600;

void wrongPassword() {
    MsgBox(QStringLiteral("Špatné heslo!"), vbCritical, QStringLiteral("Chyba"));
}

}  // namespace

void showAdminBadge(bool on) {
    // Without a background window, or without a Label6 in it, nothing happens, so callers need not
    // check for either.
    if (Form* background = forms().find(windows::BackgroundWindow))
        if (auto* badge = background->find<Label>("Label6")) badge->setVisible(on);
}

void PasswordWindow::setupWindow(const QString& caption, int clientHeight) {
    setCaption(caption);
    setClientSize(kClientWidth, clientHeight);
    setMaxButton(false);
    setMinButton(false);
    auto& keyboard = add<Image>("Image1", kBoxLeft + kBoxWidth + 120, 360, 480, 480);
    keyboard.setPicture(core::keyboardIcon(QSize(32, 32)));
    keyboard.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    // Text1 is looked up at the click and not here, because the setup() of each window adds it
    // only after this call. A window using setupWindow must therefore have a TextBox of that name.
    keyboard.Click = [this] {
        core::onScreenKeyboard();
        control<TextBox>("Text1").SetFocus();
    };
}

TextBox& PasswordWindow::addPasswordBox(const QString& name, int top) {
    auto& box = add<TextBox>(name, kBoxLeft, top, kBoxWidth, 330);
    box.setEchoMode(QLineEdit::Password);
    box.setFont("Arial", 10);
    return box;
}

CommandButton& PasswordWindow::addButton(const QString& name, const QString& caption, int left,
                                         int top) {
    auto& b = add<CommandButton>(name, left, top, 1700, 420);
    b.setCaption(caption);
    b.setFont("Arial", 9, true);
    return b;
}

void LoginBase::addLoginButtons(const QString& backCaption, int top) {
    auto& ok = addButton("Command1", QStringLiteral("Přihlásit"), kBoxLeft, top);
    // Flush with the right edge of the password box: 240 + 3600 - 1700 = 2140, and 2140 + 1700 =
    // 3840. The first button ends at 1940, which leaves 200 between them.
    auto& back = addButton("Command2", backCaption, kBoxLeft + kBoxWidth - 1700, top);
    setDefaultButton(&ok);
    setCancelButton(&back);
    ok.Click = [this] { Command1_Click(); };
    // The reason User is what makes Form_QueryUnload open the main menu; the button itself opens
    // nothing.
    back.Click = [this] { Unload(CloseReason::User); };
}

bool LoginBase::Form_QueryUnload(CloseReason reason) {
    // With a reason other than User nothing is opened, since the login handlers have by then
    // opened the window they lead to, and the main menu would come on top of it.
    if (reason == CloseReason::User) core::open(windows::MainMenu);
    return true;
}

// --- Form14 ------------------------------------------------------------------------------

void FirstLogin::setup() {
    setupWindow(QStringLiteral("1. přihlášení do správy programu"), 2640);
    auto& caption =
        addLabel("Label2", QStringLiteral("Zadejte výchozí heslo:"), kBoxLeft, 120, kBoxWidth, 255);
    caption.setFont("Arial", 9, true);
    auto& text = addPasswordBox("Text1", 420);
    text.setBuddy(caption);
    addLoginButtons(QStringLiteral("<< Zpět"), 900);
    addLabel("Label1", QStringLiteral("Po přihlášení si změníte heslo!"), kBoxLeft, 1500,
             kClientWidth - 2 * kBoxLeft, 255)
        .setFont("Arial", 9, true);
    addLabel("Label3", QStringLiteral("Pozn.: výchozí heslo najdete v manuálu programu."), kBoxLeft,
             1860, kClientWidth - 2 * kBoxLeft, 500)
        .setFont("Arial", 8);
    text.SetFocus();
}

void FirstLogin::Command1_Click() {
    const QString typed = control<TextBox>("Text1").Text();
    // Both sides are compared as UTF-8 bytes, so accented letters count exactly. There is no
    // second try in this window: a wrong password closes it and leads back to the main menu.
    if (!constantTimeEqual(typed.toUtf8(), settings::initialPassword().toUtf8())) {
        wrongPassword();
        core::open(windows::MainMenu);
        forms().unload(windows::AdminLogin);
        Unload();
        return;
    }
    // The flag stays as it is: the panel offers "Odhlásit" only.
    core::open(windows::AdminPanel);
    Unload();
    // Opened last, after the panel. core::open takes nothing from this window, so it can follow
    // Unload().
    core::open(windows::AdminPasswordChange);
}

// --- Form15 ------------------------------------------------------------------------------

void LoginWindow::setup() {
    setupWindow(QStringLiteral("Přihlášení do správy programu"), 2280);
    auto& caption =
        addLabel("Label1", QStringLiteral("Zadejte heslo:"), kBoxLeft, 120, kBoxWidth, 255);
    caption.setFont("Arial", 9, true);
    auto& text = addPasswordBox("Text1", 420);
    text.setBuddy(caption);
    auto& keep = add<CheckBox>("Check1", kBoxLeft, 870, kClientWidth - 2 * kBoxLeft, 300,
                               QStringLiteral("Zůstat přihlášen do skončení programu"));
    keep.setFont("Arial", 8);
    // Ticked from the start, so a login lasts until the program ends unless the teacher unticks
    // it.
    keep.setValue(vbChecked);
    addLoginButtons(QStringLiteral("<< Úvod"), 1380);
    text.SetFocus();
}

void LoginWindow::Command1_Click() {
    QByteArray stored;
    try {
        // When this throws, `stored` stays empty. For a missing file that is enough to reach the
        // wrong password branch below without a case of its own.
        stored = readStoredPassword();
    } catch (const common::RuntimeError& e) {
        // Gone since the gate found it: no password matches, and the next entry is the first
        // login again. A file that is there but cannot be read says so: every password would
        // otherwise be "wrong".
        if (e.number() != common::ErrFileNotFound && e.number() != common::ErrPathNotFound) {
            MsgBox(QStringLiteral("Soubor s heslem nelze přečíst!"), vbCritical,
                   QStringLiteral("Chyba"));
            core::open(windows::MainMenu);
            Unload();
            return;
        }
    }
    // The empty test must come first: an empty stored line and an empty Text1 would be equal in
    // legacyMatches once an offset is set, and would count as a login.
    if (stored.isEmpty() || !passwordMatches(control<TextBox>("Text1").Text(), stored)) {
        wrongPassword();
        core::open(windows::MainMenu);
        Unload();
        return;
    }
    // Unticked, `admin` keeps the value it had and the badge is not shown, yet the panel opens all
    // the same.
    if (control<CheckBox>("Check1").Value() == vbChecked) {
        core::state().admin = QStringLiteral("ano");
        showAdminBadge(true);
    }
    core::open(windows::AdminPanel);
    Unload();
}

// --- Form17 ------------------------------------------------------------------------------

void PasswordChange::setup() {
    setupWindow(QStringLiteral("Změna hesla pro správu programu"), 2280);
    // Both captions are buddies of their boxes, so each masked box has a visible label tied to it.
    auto& firstCaption =
        addLabel("Label1", QStringLiteral("Nové heslo:"), kBoxLeft, 120, kBoxWidth, 255);
    firstCaption.setFont("Arial", 9, true);
    auto& first = addPasswordBox("Text1", 400);
    first.setBuddy(firstCaption);
    auto& secondCaption =
        addLabel("Label2", QStringLiteral("Potvrzení hesla:"), kBoxLeft, 840, kBoxWidth, 255);
    secondCaption.setFont("Arial", 9, true);
    addPasswordBox("Text2", 1120).setBuddy(secondCaption);
    auto& save = addButton("Command1", QStringLiteral("Uložit"), kBoxLeft, 1620);
    setDefaultButton(&save);
    save.Click = [this] { Command1_Click(); };
    first.SetFocus();
}

void PasswordChange::Form_Load() {
    // The saved password stays until a new one is saved: closing this window without saving
    // keeps it, or keeps the first login while none was ever saved.
    forms().unload(windows::AdminFirstLogin);
}

void PasswordChange::Command1_Click() {
    auto& first = control<TextBox>("Text1");
    auto& second = control<TextBox>("Text2");
    // Before the comparison, because two empty boxes are equal and would pass it as a confirmed
    // password.
    if (first.Text().isEmpty() || second.Text().isEmpty()) {
        MsgBox(QStringLiteral("Zadej heslo!"), vbCritical, QStringLiteral("Chyba"));
        return;
    }
    if (first.Text() != second.Text()) {
        MsgBox(QStringLiteral("Špatně potvrzené heslo!"), vbExclamation, QStringLiteral("Chyba"));
        // Both are cleared, since masked text does not show which of the two was mistyped; typing
        // starts again in the first.
        first.clear();
        second.clear();
        first.SetFocus();
        return;
    }
    // Only a teacher in the administration sets the password: a change window left open after
    // a log-out saves nothing.
    if (!teacherLoggedIn()) {
        core::open(windows::MainMenu);
        Unload();
        return;
    }
    try {
        savePassword(first.Text());
    } catch (const common::RuntimeError& e) {
        // Only these two error numbers show the disk message and end the program. After another
        // one the window stays open with both texts still in it.
        if (e.number() == common::ErrPathFileAccess || e.number() == common::ErrPermissionDenied) {
            diskErrorBox();
            app().end();
        }
        return;
    }
    MsgBox(QStringLiteral("Heslo bylo úspěšně změněno!"), vbInformation, QStringLiteral("Hotovo!"));
    core::open(windows::AdminPanel);
    // The login window goes too, so that none is left open behind the panel after the change.
    forms().unload(windows::AdminLogin);
    Unload();
}

}  // namespace admin
