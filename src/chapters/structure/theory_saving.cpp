#include "chapters/structure/theory_chapters.h"

// Editing and saving the caption frame of a theory chapter: the chapter text, the captions of
// a chosen picture or, in the biotope chapter, the texts of the chosen biotope. A box is
// written only to the file it was read from, or to a file that is absent, and never while it
// shows one of the screen's own "not found" sentences, so a display that failed cannot put its
// box over real content.

#include <QFile>
#include <QFileInfo>
#include <vector>

#include "chapters/template/chapter_edit.h"
#include "common/app_folder.h"
#include "common/user_data.h"
#include "core/messages.h"
#include "core/state.h"
#include "ui/toolbar.h"

namespace chapters {

using namespace ui;

namespace {

// The tail of every sentence that a failed display leaves in a caption box.
const QString kNotFound = QStringLiteral("nebyl nalezen! Zkontrolujte instalaci");

bool textMode(TheoryVariant v) {
    return v == TheoryVariant::Introduction || v == TheoryVariant::Protection;
}

bool drawing(TheoryVariant v) {
    return v == TheoryVariant::Drawing || v == TheoryVariant::Leaves;
}

// `normal`: a read-only file is made writable first, where we own it. Every failure says so.
bool writeTo(RichTextBox& box, const QString& path, bool normal) {
    try {
        if (normal && QFileInfo::exists(path))
            QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
        box.SaveFile(path);
        return true;
    } catch (const common::RuntimeError&) {
        core::writePermissionBox();
        return false;
    }
}

}  // namespace

void TheoryChapter::setupSaving() {
    for (auto [name, source] :
         {std::pair{"RichTextBox1", &description_}, std::pair{"RichTextBox3", &feature_}}) {
        auto& box = control<RichTextBox>(name);
        box.Change = [old = box.Change, source] {
            if (old) old();
            source->edited = true;
        };
    }
    // The displays and the delete fill the boxes; afterwards the boxes hold what they read.
    for (const char* name : {"List1", "File1"}) {
        auto& list = control<ListBox>(name);
        list.Click = [this, old = list.Click] {
            old();
            displayed();
        };
    }
    auto& remove = control<CommandButton>("Command20");
    remove.Click = [this, old = remove.Click] {
        old();
        displayed();
    };
}

void TheoryChapter::displayed() {
    const QString photo = control<FileListBox>("File1").FileName();
    const bool item = member_.keepsItemList() && list1().ListIndex() >= 0;
    if (photo.isEmpty() && !item) return;  // nothing was shown
    QString description, feature;
    try {
        if (!photo.isEmpty()) {
            const QString folder = addedCaptionsFolder(info_.key);
            description = itemPath(folder, "", photo, ".rtf");
            feature = itemPath(folder, "", photo, "_znak.rtf");
        } else {
            const QString name = core::state().currentItem;
            description = itemPath("soubory/texty", "", name, ".rtf");
            feature = itemPath("soubory/znak", "", name, ".rtf");
        }
    } catch (const common::RuntimeError&) {
        // A name that cannot be a file name has no file.
        description.clear();
        feature.clear();
    }
    holdsChapterText_ = false;
    description_ = {.path = captionWritable(false) ? description : QString()};
    feature_ = {.path = captionWritable(true) ? feature : QString()};
}

void TheoryChapter::chapterTextShown(const QString& source) {
    holdsChapterText_ = true;
    description_ = {.path = source};
}

void TheoryChapter::ulozit() {
    if (!mayEditTexts()) return;
    auto& description = control<RichTextBox>("RichTextBox1");
    auto& feature = control<RichTextBox>("RichTextBox3");
    const QString photo = control<FileListBox>("File1").FileName();
    const bool item = member_.keepsItemList() && list1().ListIndex() >= 0;
    struct Write {
        RichTextBox* box;
        BoxSource* source;
        QString path;
        bool normal;  // made writable first
    };
    std::vector<Write> writes;
    try {
        if (item && photo.isEmpty()) {
            const QString name = core::state().currentItem;
            writes = {
                {&description, &description_, itemPath("soubory/texty", "", name, ".rtf"), true},
                {&feature, &feature_, itemPath("soubory/znak", "", name, ".rtf"), true}};
        } else if (!photo.isEmpty()) {
            const QString folder = addedCaptionsFolder(info_.key);
            common::makeFolders(common::appPath(folder));
            writes = {{&description, &description_, itemPath(folder, "", photo, ".rtf"), false},
                      {&feature, &feature_, itemPath(folder, "", photo, "_znak.rtf"), false}};
        } else if (holdsChapterText_ &&
                   !(textMode(member_.variant) && description.Text().isEmpty())) {
            // The drawing chapters leave the file's attributes alone: a read-only text stays.
            writes = {{&description, &description_, common::appPath(member_.chapterText()),
                       textMode(member_.variant)}};
        }
    } catch (const common::RuntimeError&) {
        return;
    }
    bool all = !writes.empty();
    for (const Write& w : writes) {
        const bool own = w.source->path == w.path;
        const bool absent = !QFileInfo::exists(w.path) && w.source->edited;
        if (w.box->Text().contains(kNotFound) || (!own && !absent)) {
            all = false;
            continue;
        }
        if (!writeTo(*w.box, w.path, w.normal)) return;  // the reminder stays
        w.source->path = w.path;
    }
    // What was not written is still to be saved.
    if (all) control<Label>("Label4").setVisible(false);
}

void TheoryChapter::Command18_Click() {
    ChapterScreen::Command18_Click();
    const TheoryVariant v = member_.variant;
    if (!textMode(v)) {
        auto& frame = control<Frame>("Frame3");
        frame.setTop(360);
        frame.setHeight(9855);
        control<RichTextBox>("RichTextBox1").setHeight(9495);
    }
    auto& feature = control<RichTextBox>("RichTextBox3");
    // Beside the chapter text the feature box has nothing to hold.
    if (drawing(v) && control<FileListBox>("File1").FileName().isEmpty()) readingLook(feature);
    if (textMode(v) && holdsChapterText_) feature.setVisible(false);
}

void TheoryChapter::kone() {
    ChapterScreen::kone();
    auto& frame = control<Frame>("Frame3");
    auto& description = control<RichTextBox>("RichTextBox1");
    switch (member_.variant) {
        case TheoryVariant::Drawing:
        case TheoryVariant::Leaves:
            frame.setTop(0);
            frame.setHeight(10215);
            description.setHeight(9855);
            description.setWidth(9375);
            break;
        case TheoryVariant::Introduction:
        case TheoryVariant::Protection:
            description.setWidth(9375);
            break;
        case TheoryVariant::Biotopes:
            frame.setTop(7560);
            frame.setHeight(2655);
            description.setHeight(2300);
            control<CommandButton>("Command15").setVisible(true);
            break;
    }
}

}  // namespace chapters
