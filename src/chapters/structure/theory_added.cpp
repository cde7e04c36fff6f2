#include "chapters/structure/theory_chapters.h"

// The added pictures of a theory chapter: choosing one puts it in place of the drawings, with
// its captions in the caption frame below it. Adding, deleting, the file list and the check
// boxes are the chapter screen's own; the row makes adding create a missing folder first.

#include "common/app_folder.h"
#include "core/state.h"

namespace chapters {

using namespace ui;

namespace {

// What choosing a picture changes first, by variant.
struct Preparation {
    TheoryVariant variant;
    const char* enable;  // the view buttons, blank-separated
    const char* hide;    // the drawing panels; "*" the box of the drawing background
    bool textMode;       // the chapter text mode and the enlarged caption go to "0"
    bool grows;          // the caption frame takes the window's extra height
    bool layout = true;  // the picture layout below the picture
};
// clang-format off
constexpr Preparation kPreparations[] = {
    {.variant = TheoryVariant::Drawing, .enable = "Command3 Command8", .hide = "*", .textMode = false, .grows = false},
    {.variant = TheoryVariant::Leaves, .enable = "Command3 Command4 Command8", .hide = "Picture13 Picture11 Picture27", .textMode = false, .grows = false},
    {.variant = TheoryVariant::Introduction, .enable = "Command3", .hide = "", .textMode = true, .grows = false},
    {.variant = TheoryVariant::Protection, .enable = "Command3 Command8", .hide = "Picture13", .textMode = true, .grows = true},
    // The biotopes prepare as the chapter screen does for an item list.
    {.variant = TheoryVariant::Biotopes, .enable = "", .hide = "", .textMode = false, .grows = false, .layout = false},
};
// clang-format on

// The view buttons share names with the chapter screen's item picture buttons, which its
// picture display hides.
constexpr const char* kSharedNames[] = {"Command4", "Command5", "Command8", "Command17",
                                        "Command9"};

}  // namespace

void TheoryChapter::setupPictures() {
    if (member_.keepsItemList()) return;
    auto& photos = control<FileListBox>("File1");
    photos.Click = [this, old = photos.Click] {
        QList<std::pair<ControlBase*, bool>> kept;
        for (const char* name : kSharedNames)
            if (auto* c = find<ControlBase>(name)) kept.append({c, c->Visible()});
        old();
        for (const auto& [c, visible] : kept) c->setVisible(visible);
    };
}

void TheoryChapter::photoChosen() {
    holdsChapterText_ = false;
    const Preparation* p = nullptr;
    for (const Preparation& r : kPreparations)
        if (r.variant == member_.variant) p = &r;
    if (!p) return;
    if (p->textMode) {
        core::state().enlargedCaption = QStringLiteral("0");
        core::state().characteristicDirty = QStringLiteral("0");
    }
    for (const QString& b : QString::fromLatin1(p->enable).split(' ', Qt::SkipEmptyParts))
        if (auto* c = find<ControlBase>(b)) c->setEnabled(true);
    for (const QString& b : QString::fromLatin1(p->hide).split(' ', Qt::SkipEmptyParts)) {
        if (b == QLatin1String("*")) {
            for (const TheoryFile& f : member_.content)
                if (QString::fromUtf8(f.file) == QLatin1String("pozadi.jpg"))
                    if (auto* c = find<ControlBase>(QString::fromUtf8(f.box))) c->setVisible(false);
        } else if (auto* c = find<ControlBase>(b)) {
            c->setVisible(false);
        }
    }
    if (!p->layout) return;
    const int grown = p->grows ? heightDelta() : 0;
    auto& frame = control<Frame>("Frame3");
    auto& description = control<RichTextBox>("RichTextBox1");
    frame.setTop(7560);
    frame.setHeight(2655 + grown);
    description.setHeight(2300 + grown);
    control<CommandButton>("Command15").setVisible(true);
    control<CommandButton>("Command18").setVisible(false);
    description.setWidth(8275);
    control<RichTextBox>("RichTextBox3").setVisible(true);
    control<Label>("Label4").setVisible(false);
    frame.setVisible(true);
    for (const char* b : {"Command15", "Command16", "Command20"})
        control<CommandButton>(b).setEnabled(true);
}

void TheoryChapter::rereadPictures() {
    auto& photos = control<FileListBox>("File1");
    try {
        photos.setPath(common::appFolder());
        photos.setPath(common::appPath(addedPicturesFolder(info_.key)));
    } catch (const common::RuntimeError& e) {
        if (e.number() != common::ErrPathNotFound) return;
        control<CheckBox>("Check2").setValue(vbUnchecked);
        photos.setVisible(false);
    }
}

}  // namespace chapters
