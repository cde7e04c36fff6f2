#pragma once
// The theory chapters on the small content tree: every member's user folders, the biotopes'
// item files written on demand, typing into a box and reading back what a save wrote.

#include <QString>

#include "chapters/structure/theory_chapters.h"
#include "support/theory_tree.h"

namespace testing {

struct TheoryEnv : TheoryTree {
    TheoryEnv();
    // A biotope's photo, description and feature text, as asked, and its line in the list.
    void biotope(const QString& name, bool photo = true, bool description = true,
                 bool feature = true) const;
    // The plain text of an RTF file below the application folder; empty when it is absent.
    QString plainFile(const QString& relative) const;
};

// The chapter as its own class, opened.
chapters::TheoryChapter& openTheoryScreen(const QString& window);
// Types `text` at the end of the box, as the user does.
void typeAtEnd(ui::RichTextBox& box, const QString& text);
// Chooses `line` of the biotope list, as a click does.
void chooseLine(chapters::TheoryChapter& w, const QString& line);

}  // namespace testing
