#pragma once
// A content tree for the theory chapters: the chapter tree, the shell's pictures and every
// theory chapter's own folders of the user data tree.

#include "chapters/structure/theory_chapters.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/forms.h"

namespace testing {

struct TheoryTree {
    Fixture f;
    TheoryTree() {
        copyChapterTree(f.root());
        f.makeShellContent();
        for (const chapters::TheoryMember& m : chapters::theoryMembers())
            addUserFolders(f.root(), m.info.key);
    }
};

inline ui::Form& openTheory(const QString& window) {
    return ui::forms().show(window);
}

}  // namespace testing
