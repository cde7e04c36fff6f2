#pragma once
// The chapter content tree with the main menu's content, for the search windows' tests, and a
// way to add a keyword line to one of its list files.

#include <QString>
#include <QStringList>

#include "common/text_file.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"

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

}  // namespace testing
