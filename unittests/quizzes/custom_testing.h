#pragma once
// The application folder of the custom test windows' tests: the demo content, the test and
// results folders, and saved tests and catalogue files written with a photo for each line.

#include <QDir>
#include <QImage>
#include <QStringList>

#include "common/cp1250.h"
#include "content/test_content.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "quizzes/choice/choice_window.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"

namespace testing {

inline QByteArray linesBytes(const QStringList& lines) {
    return common::encode1250(lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n");
}

// "rostlina 101", "rostlina 102", ... : n names, each its own.
inline QStringList numberedPlants(int n, const QString& stem = QStringLiteral("rostlina ")) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << stem + QString::number(100 + i);
    return out;
}

// A custom test window as its opener leaves it: Eva is the pupil, her name in Text21.
inline quizzes::ChoiceWindow& openCustomTest(const QString& form) {
    core::state().jmeno = QStringLiteral("Eva");
    auto& w = ui::forms().get<quizzes::ChoiceWindow>(form);
    w.control<ui::TextBox>("Text21").setText(QStringLiteral("Eva"));
    w.Show();
    return w;
}

// START with the saved test `file`, chosen in the list as a click leaves it.
inline void startSelectedTest(quizzes::ChoiceWindow& w, const QString& file) {
    auto& files = w.control<ui::FileListBox>("File1");
    files.setListIndex(int(files.items().indexOf(file)));
    w.control<ui::CommandButton>("Command1").setEnabled(true);
    w.control<ui::CommandButton>("Command1").click();
}

// What is wrong with the results after Eva's full-score run of 1:05 of `testName`: its line is
// written once to the results file and the same to her own; empty when all is right.
inline QString fullScoreSavedOnce(const QString& testName) {
    const QStringList saved = savedLines();
    if (saved.size() != 1) return QStringLiteral("results file: ") + saved.join(" | ");
    if (!saved[0].startsWith(QStringLiteral("STO%  - VÝBORNĚ!   - Eva - čas: 0:01:05 - dne: ")) ||
        !saved[0].endsWith(QStringLiteral(" - ") + testName))
        return QStringLiteral("line: ") + saved[0];
    if (savedUserLines() != saved)
        return QStringLiteral("own file: ") + savedUserLines().join(" | ");
    return QString();
}

struct CustomEnv {
    static inline const QString kTests = QStringLiteral("soubory_uzivatel/testy/");
    Fixture f;
    CustomEnv() {
        registerStandIns();
        content::writeTestContent(f.root(), true);
        QDir(f.root()).mkpath(kTests);
        QDir(f.root()).mkpath("soubory_uzivatel/vysledky/uzivatele");
        QDir(f.root()).mkpath("soubory/seznamy");
    }
    void photos(const QStringList& names) const {
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::green);
        for (const QString& n : names) img.save(f.path("soubory/" + n + ".jpg"), "JPG");
    }
    void test(const QString& file, const QStringList& lines) const {
        f.writeFile(kTests + file, linesBytes(lines));
        photos(lines);
    }
    // The catalogue: `lines` in its first file, `second` in the second, the others empty.
    void catalogue(const QStringList& lines, const QStringList& second = {}) const {
        const QStringList& files = core::plantCatalogueFiles();
        for (const QString& file : files) f.writeFile("soubory/seznamy/" + file, QByteArray());
        f.writeFile("soubory/seznamy/" + files[0], linesBytes(lines));
        f.writeFile("soubory/seznamy/" + files[1], linesBytes(second));
        photos(lines + second);
    }
    QStringList texts() const { return f.dialogs->texts(); }
};

}  // namespace testing
