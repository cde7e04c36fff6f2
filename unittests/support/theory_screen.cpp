/*
 * Fills the theory chapters' content tree and acts on their windows as a user would. TheoryEnv
 * starts with an empty biotope list, to which biotope() adds names and files; the free functions
 * open a chapter, type and choose lines in it, and plainFile() reads a saved text back.
 */
#include "support/theory_screen.h"

#include <QTest>
#include <QTextCursor>

#include "common/text_file.h"
#include "support/chapter_tree.h"
#include "ui/controls.h"
#include "ui/rich_text_box.h"

namespace testing {

namespace {
const QString kBiotopeList = QStringLiteral("soubory/seznamy/teorie_biotopy.txt");
}  // namespace

TheoryEnv::TheoryEnv() {
    for (const char* d : {"pridane_popisky", "poznamky"})
        QDir(f.root()).mkpath(QStringLiteral("soubory_uzivatel/") + d);
    // The biotopes are the ones each test writes.
    common::writeLines(f.path(kBiotopeList), {});
}

void TheoryEnv::biotope(const QString& name, bool photo, bool description, bool feature) const {
    if (photo) writeItemPicture(f.root(), name + ".jpg");
    if (description) writeItemText(f.root(), "texty/" + name + ".rtf", "Popis: " + name);
    if (feature) writeItemText(f.root(), "znak/" + name + ".rtf", "znak " + name);
    QStringList lines = common::readLines(f.path(kBiotopeList));
    // A second call for the same name can add files but not a second line.
    if (!lines.contains(name)) common::writeLines(f.path(kBiotopeList), lines << name);
}

QString TheoryEnv::plainFile(const QString& relative) const {
    if (!f.exists(relative)) return QString();
    // The box serves as the RTF reader, so formatting drops out of the result.
    ui::RichTextBox box(nullptr, "x");
    box.setTextRTF(common::readBytes(f.path(relative)));
    return box.Text();
}

chapters::TheoryChapter& openTheoryScreen(const QString& window) {
    // A window of another class makes the cast throw std::bad_cast.
    return dynamic_cast<chapters::TheoryChapter&>(ui::forms().show(window));
}

void typeAtEnd(ui::RichTextBox& box, const QString& text) {
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, text);
}

void chooseLine(chapters::TheoryChapter& w, const QString& line) {
    auto& list = w.control<ui::ListBox>("List1");
    // A line that is not in the list gives index -1.
    list.setListIndex(list.items().indexOf(line));
}

}  // namespace testing
