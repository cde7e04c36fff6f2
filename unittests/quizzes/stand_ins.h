#pragma once
// Small windows that stand in, in these tests only, for the windows a test opens after saving,
// and a look at what the real results store wrote.

#include <QStringList>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/state.h"
#include "ui/forms.h"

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

inline void registerStandIns(const QStringList& names = {"Form10"}) {
    for (const QString& n : names) ui::forms().add(n, [n] { return new EmptyStandIn(n); });
}

}  // namespace testing
