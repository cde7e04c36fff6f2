#pragma once
// The chapter content tree with the main menu's content, for the search windows' tests, and a
// way to add a keyword line to one of its list files.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QtTest>

#include "common/text_file.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/forms.h"

namespace testing {

struct SearchTree {
    Fixture f;
    SearchTree() {
        copyChapterTree(f.root());
        f.makeShellContent();
    }
    QString file(const QString& name) const { return f.path("soubory/seznamy/" + name); }
    void append(const QString& name, const QString& line) const {
        QStringList lines =
            common::fileExists(file(name)) ? common::readLines(file(name)) : QStringList{};
        lines << line;
        common::writeLines(file(name), lines);
    }
};

// A keyword added to the list file `file`; the search window `window`, opened over the main
// menu, jumps for it on a mouse click on "Přejít  >>", then the pupil types an "x": true when the
// search window kept the focus in its keyword box and the letter landed there.
inline bool typingGoesOnAfterAJump(const SearchTree& tree, const QString& file,
                                   const QString& window) {
    const QString keyword = QString::fromUtf8("zkušební heslo");
    tree.append(file, keyword);
    ui::forms().show("Form2");
    ui::Form& search = ui::forms().show(window);
    QApplication::setActiveWindow(search.window());
    auto& box = search.control<ui::TextBox>("Text1");
    box.setText(keyword);
    auto& go = search.control<ui::CommandButton>("Command1");
    QTest::mouseClick(&go, Qt::LeftButton, {}, go.rect().center());
    settle();
    if (search.window()->focusWidget() != &box) return false;
    QApplication::setActiveWindow(search.window());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    return box.Text() == keyword + "x";
}

}  // namespace testing
