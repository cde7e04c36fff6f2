#include "support/theory_screen.h"

#include <QTest>
#include <QTextCursor>

#include "common/text_file.h"
#include "support/chapter_tree.h"
#include "ui/controls.h"
#include "ui/rich_text_box.h"

namespace testing {

TheoryEnv::TheoryEnv() {
    copyChapterTree(f.root());
    f.makeShellContent();
    for (const chapters::TheoryMember& m : chapters::theoryMembers())
        addUserFolders(f.root(), m.info.key);
    for (const char* d : {"pridane_popisky", "poznamky"})
        QDir(f.root()).mkpath(QStringLiteral("soubory_uzivatel/") + d);
}

void TheoryEnv::biotope(const QString& name, bool photo, bool description, bool feature) const {
    if (photo) writeItemPicture(f.root(), name + ".jpg");
    if (description) writeItemText(f.root(), "texty/" + name + ".rtf", "Popis: " + name);
    if (feature) writeItemText(f.root(), "znak/" + name + ".rtf", "znak " + name);
}

QString TheoryEnv::plainFile(const QString& relative) const {
    if (!f.exists(relative)) return QString();
    ui::RichTextBox box(nullptr, "x");
    box.setTextRTF(common::readBytes(f.path(relative)));
    return box.Text();
}

chapters::TheoryChapter& openTheory(const QString& window) {
    return dynamic_cast<chapters::TheoryChapter&>(ui::forms().show(window));
}

void typeAtEnd(ui::RichTextBox& box, const QString& text) {
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, text);
}

void chooseLine(chapters::TheoryChapter& w, const QString& line) {
    auto& list = w.control<ui::ListBox>("List1");
    list.setListIndex(list.items().indexOf(line));
}

}  // namespace testing
