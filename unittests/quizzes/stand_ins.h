#pragma once
// Small windows that stand in, in these tests only, for the windows a test opens after saving,
// and a look at what the real results store wrote.

#include <QStringList>
#include <QtTest>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/state.h"
#include "support/fixture.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/menu.h"

namespace testing {

// The lines the results store wrote: the all-results file, or the current user's file.
inline QStringList savedLines() {
    try {
        return common::readLines(common::appPath("soubory_uzivatel/vysledky/vysledky.txt"));
    } catch (const common::RuntimeError&) {
        return {};
    }
}
inline QStringList savedUserLines() {
    try {
        return common::readLines(
            common::appPath("soubory_uzivatel/vysledky/uzivatele/" + core::state().jmeno + ".txt"));
    } catch (const common::RuntimeError&) {
        return {};
    }
}

class EmptyStandIn : public ui::Form {
  public:
    explicit EmptyStandIn(const QString& name) : ui::Form(name) {}

  protected:
    void setup() override {
        add<ui::TextBox>("Text21", 0, 0, 1000, 300);
        add<ui::TextBox>("Text1", 0, 300, 1000, 300);
    }
};

// Leaves a running test by its close box or its "Konec" item, answering the one question it asks:
// the close box asks under "Dotaz...", the menu under "Dotaz". Nothing of the test is stored.
inline void leaveAnswering(Fixture& f, ui::Form& w, bool closeBox, int answer) {
    f.dialogs->answers << answer;
    if (closeBox)
        w.Unload(ui::CloseReason::User);
    else
        w.control<ui::MenuItem>("konec").click();
    QCOMPARE(f.dialogs->texts(), QStringList{QStringLiteral("Opravdu chceš ukončit test?")});
    QCOMPARE(f.dialogs->messages[0].title, closeBox ? QString("Dotaz...") : QString("Dotaz"));
    QCOMPARE(f.dialogs->messages[0].style, int(ui::vbYesNo));
    QVERIFY(savedLines().isEmpty());
}

inline void registerStandIns(const QStringList& names = {"Form10"}) {
    for (const QString& n : names) ui::forms().add(n, [n] { return new EmptyStandIn(n); });
}

}  // namespace testing
