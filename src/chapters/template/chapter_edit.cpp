/*
 * Carries a chapter text from locked display through editing to its file. A toolbar key goes from
 * toolbarClick to runCommand, which calls a plain command or picks a box by the name's suffix for
 * format. Description and feature are written on demand by ulozit; notes, questions and
 * characteristic wait for saveClosingTexts, which compares dirty marks in the shared core::state
 * with this chapter's names. The writable flags keep a box whose text was never loaded from
 * replacing a file. setupEditing must run before Form_Load and before the edit switches, because
 * they look up the toolbars it creates by name.
 */
#include "chapters/template/chapter_edit.h"

// Editing on the chapter screen: the four toolbars and their commands, the edit switches, the
// key handlers with the save reminder and the dirty flags, and the save of the caption frame.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTextCursor>

#include "chapters/template/chapter_screen.h"
#include "common/app_folder.h"
#include "common/markers.h"
#include "common/user_data.h"
#include "core/messages.h"
#include "core/services.h"
#include "core/state.h"
#include "ui/dialogs.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"

namespace chapters {

// Toolbar 1 has its own fixed list; another number gets the six formatting stems with that number
// appended, so 3 gives "tucne3" to "barva3". runCommand takes the number off again to find the
// box, so these names must agree with the suffixes in kEditTargets.
QStringList toolbarKeys(int toolbar) {
    if (toolbar == 1)
        return {"kone",  "",     "ulozit", "",      "vyjmout", "kopirovat", "vlozit",
                "zpet",  "tisk", "",       "tucne", "kurziva", "podtrzene", "male",
                "velke", "",     "barva",  "",      "barvaz",  "",          "klavesnice"};
    const QString n = QString::number(toolbar);
    QStringList keys;
    for (const char* stem : {"tucne", "kurziva", "podtrzene", "male", "velke", "barva"})
        keys << QString::fromLatin1(stem) + n;
    return keys;
}

using namespace ui;

namespace {

// The comparison is exact and case-sensitive: another spelling of "ano" counts as no
// administrator.
bool isAdmin() {
    return core::state().admin == QLatin1String("ano");
}

}  // namespace

// Sets the same three properties as editingLook, so each call fully undoes the other. A property
// added to one belongs in the other too.
void readingLook(RichTextBox& feature) {
    feature.setLocked(true);
    feature.setFrameShape(QFrame::NoFrame);
    feature.setBackColor(buttonFace());
}

void editingLook(RichTextBox& feature) {
    feature.setLocked(false);
    feature.setFrameShape(QFrame::StyledPanel);
    feature.setBackColor(QApplication::palette().color(QPalette::Base));
}

// The bar starts hidden; the edit switches, or a key pressed in the notes, show it later. The box
// it serves must already exist, otherwise no edited box is set.
Toolbar& ChapterScreen::makeFormatBar(QWidget* in, int n, int left, int top) {
    auto& bar = addIn<Toolbar>(in, QStringLiteral("Toolbar%1").arg(n), left, top,
                               n == 1 ? 15000 : 2175, n == 1 ? 345 : 315);
    bar.setButtons(toolbarButtons(toolbarKeys(n)));
    bar.setAutoFillBackground(true);
    bar.setVisible(false);
    // n is captured by value because the handler outlives this call.
    bar.ButtonClick = [this, n](const QString& key) { toolbarClick(n, key); };
    // The box its keys format: Ctrl+B, Ctrl+I and Ctrl+U there press them.
    const QString suffix = n == 1 ? QString() : QString::number(n);
    // Bar 1 looks for the empty suffix and finds RichTextBox1; bar 2 looks for "2" and finds
    // RichTextBox4. The "z" row matches no bar number, so RichTextBox3 is reached only through the
    // "barvaz" key of bar 1.
    for (const EditTarget& t : kEditTargets)
        if (suffix == QLatin1String(t.suffix))
            if (auto* box = find<RichTextBox>(QString::fromLatin1(t.box))) bar.setEditedBox(*box);
    return bar;
}

void ChapterScreen::setupEditing() {
    makeFormatBar(client(), 1, 0, 0).raise();
    auto& tabs = control<TabControl>("SSTab1");
    // Disabled until applyMarkers finds that the notes may be edited. A key pressed in locked
    // notes therefore shows the bar, but greyed.
    makeFormatBar(tabs.page(0), 2, 60, ui::onTabPage(9600)).setEnabled(false);
    makeFormatBar(tabs.page(1), 3, 60, ui::onTabPage(9600));
    // Both conditions are needed: the chapter must show a characteristic and its design must
    // contain the box. Command26_Click enables the bar.
    if (info_.characteristic.shown && hasControl("RichTextBox6"))
        makeFormatBar(&panel(), 4, info_.characteristic.tools, info_.characteristic.toolsTop)
            .setEnabled(false);

    auto& reminder = control<Label>("Label4");
    reminder.Move(8520, 4320, 975, 1335);
    reminder.setWordWrap(true);
    reminder.setFont("Arial", 8.25, true);
    reminder.setForeColor(rgb(255, 0, 0));
    reminder.setBackColor(rgb(255, 255, 0));
    reminder.setAutoFillBackground(true);

    auto& description = control<RichTextBox>("RichTextBox1");
    auto& feature = control<RichTextBox>("RichTextBox3");
    readingLook(feature);
    // Any key in either box brings up the reminder, even one that changes no text. ulozit hides it
    // once its writes have gone through.
    for (RichTextBox* box : {&description, &feature})
        box->KeyDown = [this](int&, int) { control<Label>("Label4").setVisible(true); };
    // Filling the box from a file raises Change as well; filling_ tells that apart from an edit. A
    // real edit makes the box savable even when no text was loaded into it.
    description.Change = [this] {
        if (!filling_) descriptionWritable_ = true;
    };
    feature.Change = [this] {
        if (!filling_) featureWritable_ = true;
    };
    auto& notes = control<RichTextBox>("RichTextBox4");
    notes.KeyDown = [this](int&, int) {
        control<Toolbar>("Toolbar2").setVisible(true);
        // Locked notes are marked all the same, so the close writes them unchanged.
        core::state().notesDirty = dirtyNameOf(info_);
    };
    // loading_ is set at the start of Form_Load and cleared at its end, so text put in during
    // loading does not count as an edit here.
    control<RichTextBox>("RichTextBox5").Change = [this] {
        if (!loading_) questionsWritable_ = true;
    };
    if (auto* characteristic = find<RichTextBox>("RichTextBox6"))
        characteristic->Change = [this] {
            if (!loading_) characteristicWritable_ = true;
        };

    control<CommandButton>("Command18").Click = [this] { Command18_Click(); };
    control<CommandButton>("Command7").Click = [this] { Command7_Click(); };
    if (auto* e = find<CommandButton>(info_.characteristic.editButton))
        e->Click = [this] { Command26_Click(); };
}

// ------------------------------------------------------------------------------- commands

void ChapterScreen::toolbarClick(int toolbar, const QString& key) {
    // Separators are empty keys and toolbar 1's list contains them, so the membership test alone
    // would let an empty key through.
    if (!toolbarKeys(toolbar).contains(key) || key.isEmpty()) return;
    try {
        runCommand(key);
    } catch (const common::RuntimeError&) {
        // A failing command ends where it failed, without a message.
    }
}

// Returns true when the name was recognised and carried out, also when the command itself chose to
// do nothing, as format does on a locked box.
bool ChapterScreen::runCommand(const QString& name) {
    using Command = void (ChapterScreen::*)();
    static const QHash<QString, Command> plain = {
        {"vyjmout", &ChapterScreen::vyjmout},       {"kopirovat", &ChapterScreen::kopirovat},
        {"vlozit", &ChapterScreen::vlozit},         {"zpet", &ChapterScreen::zpet},
        {"klavesnice", &ChapterScreen::klavesnice}, {"kone", &ChapterScreen::kone},
        {"ulozit", &ChapterScreen::ulozit},         {"tisk", &ChapterScreen::tisk},
    };
    if (const auto it = plain.constFind(name); it != plain.cend()) {
        (this->*it.value())();
        return true;
    }
    // Each name ends with the empty suffix, so the stem test does the sorting. "tucne2" gives the
    // stem "tucne2" in the first row, which is no known stem; the row "2" leaves "tucne" and picks
    // RichTextBox4. "barvaz" likewise falls through to the row "z" and RichTextBox3.
    for (const EditTarget& t : kEditTargets) {
        const QString suffix = QString::fromLatin1(t.suffix);
        if (!name.endsWith(suffix)) continue;
        const QString stem = name.left(name.size() - suffix.size());
        // Splitting first compares whole words, so part of a stem does not match.
        if (!QString::fromLatin1(t.stems).split(' ').contains(stem)) continue;
        auto* box = find<RichTextBox>(QString::fromLatin1(t.box));
        if (!box || (suffix == QLatin1String("4") && !info_.characteristic.shown)) return false;
        format(stem, *box);
        return true;
    }
    return false;
}

void ChapterScreen::format(const QString& stem, RichTextBox& box) {
    if (box.Locked()) return;  // only a box open for editing takes a format
    if (stem == QLatin1String("tucne")) {
        // The three styles toggle from the state of the selection, while the two sizes are fixed
        // values: pressing a size key twice changes nothing more.
        box.setSelBold(!box.SelBold());
    } else if (stem == QLatin1String("kurziva")) {
        box.setSelItalic(!box.SelItalic());
    } else if (stem == QLatin1String("podtrzene")) {
        box.setSelUnderline(!box.SelUnderline());
    } else if (stem == QLatin1String("male")) {
        box.setSelFontSize(12);
    } else if (stem == QLatin1String("velke")) {
        box.setSelFontSize(14);
    } else if (stem == QLatin1String("barva")) {
        // colour_ is shared by all boxes, so the dialog opens with the colour last chosen in any
        // of them.
        QColor c = colour_;
        if (!dialogs().colorDialog(c)) return;  // Cancel changes nothing
        colour_ = c;
        box.setSelColor(c);
    }
}

void ChapterScreen::vyjmout() {
    auto& d = control<RichTextBox>("RichTextBox1");
    if (d.Locked()) return;
    QClipboard* cb = QApplication::clipboard();
    cb->clear();
    cb->setText(d.SelText());
    // textCursor() returns a copy, but an edit made through it reaches the document, so the cursor
    // need not be set back.
    d.textCursor().removeSelectedText();
}

// Copying leaves the box unchanged, so unlike vyjmout and vlozit it also works while the box is
// locked.
void ChapterScreen::kopirovat() {
    auto& d = control<RichTextBox>("RichTextBox1");
    QClipboard* cb = QApplication::clipboard();
    // The text joins what the clipboard holds in other forms (a picture stays there).
    auto* data = new QMimeData;
    // The clipboard owns its data and drops it when new data is set, so everything worth keeping
    // is copied before that. Old text forms are left out, or a program that prefers HTML would
    // paste the previous text. Image formats are skipped because setImageData already carries the
    // picture.
    if (const QMimeData* old = cb->mimeData()) {
        if (old->hasImage()) data->setImageData(old->imageData());
        for (const QString& f : old->formats())
            if (!f.startsWith(QLatin1String("text/")) && !f.startsWith(QLatin1String("image/")) &&
                !f.startsWith(QLatin1String("application/x-qt-image")))
                data->setData(f, old->data(f));
    }
    data->setText(d.SelText());
    // The clipboard takes ownership of data, so it must not be deleted here.
    cb->setMimeData(data);
}

void ChapterScreen::vlozit() {
    auto& d = control<RichTextBox>("RichTextBox1");
    if (d.Locked()) return;
    // Only plain text is taken, and it replaces the selection if there is one.
    d.textCursor().insertText(QApplication::clipboard()->text());
}

// The focused box decides what is undone, not the toolbar that was pressed; with no edited box
// focused nothing happens.
void ChapterScreen::zpet() {
    for (const EditTarget& t : kEditTargets)
        if (auto* box = find<RichTextBox>(QString::fromLatin1(t.box)); box && box->hasFocus()) {
            box->Undo();
            return;
        }
}

void ChapterScreen::klavesnice() {
    core::onScreenKeyboard();
    // Puts the focus back in the description so that the next keys typed land there.
    control<RichTextBox>("RichTextBox1").SetFocus();
}

// ---------------------------------------------------------------------- the edit switches

void ChapterScreen::Command18_Click() {
    // The right to edit is not asked here: applyMarkers enables the button only for those who have
    // it, and ulozit asks again before writing.
    control<Toolbar>("Toolbar1").setVisible(true);
    control<Toolbar>("Toolbar1").raise();
    if (info_.layout.fixedEditFrame) {
        auto& frame = control<Frame>("Frame3");
        // The frame grows upward with its bottom edge fixed: 360 + 9855 and 7560 + 2655, the
        // values in kone, both give 10215. The top of 360 leaves room for the toolbar, 345 high.
        // Change these numbers in pairs.
        frame.setTop(360);
        frame.setHeight(9855);
        control<RichTextBox>("RichTextBox1").setHeight(9495);
    }
    control<RichTextBox>("RichTextBox1").setLocked(false);
    control<CommandButton>("Command16").setVisible(false);
    control<CommandButton>("Command18").setVisible(false);
    editingLook(control<RichTextBox>("RichTextBox3"));
}

// Reverses Command18_Click but saves nothing: unsaved text stays in the boxes.
void ChapterScreen::kone() {
    control<Toolbar>("Toolbar1").setVisible(false);
    control<RichTextBox>("RichTextBox1").setLocked(true);
    control<CommandButton>("Command18").setVisible(true);
    if (info_.layout.fixedEditFrame) {
        auto& frame = control<Frame>("Frame3");
        frame.setTop(7560);
        frame.setHeight(2655);
        control<RichTextBox>("RichTextBox1").setHeight(2300);
    }
    control<CommandButton>("Command15").setVisible(info_.layout.fixedEditFrame);
    control<CommandButton>("Command16").setVisible(true);
    readingLook(control<RichTextBox>("RichTextBox3"));
}

void ChapterScreen::Command7_Click() {
    // The marker is looked up again at the click, so one added or removed since the chapter loaded
    // counts.
    if (!common::markerExists("edi_ot.dat") && !isAdmin()) return;
    control<CommandButton>("Command7").setVisible(false);
    control<Toolbar>("Toolbar3").setVisible(true);
    control<RichTextBox>("RichTextBox5").setLocked(false);
    // Opening the box already marks it, so the close writes the questions even if nothing was
    // typed.
    core::state().questionsDirty = dirtyNameOf(info_);
}

void ChapterScreen::Command26_Click() {
    if (!common::markerExists("edi_ch.dat") && !isAdmin()) return;
    auto& bar = control<Toolbar>("Toolbar4");
    bar.setVisible(true);
    bar.setEnabled(true);
    bar.raise();
    control<RichTextBox>("RichTextBox6").setLocked(false);
    control<CommandButton>(info_.characteristic.editButton).setVisible(false);
    // This mark is the characteristic's own key, not the chapter's dirty name, because
    // saveClosingTexts also builds the file name from it.
    core::state().characteristicDirty = characteristicKeyOf(info_);
}

// ------------------------------------------------------------------------------- saving

bool ChapterScreen::mayEditTexts() const {
    return common::markerExists("edi_text.dat") || isAdmin();
}

// Returns false on failure instead of throwing, so ulozit can stop and leave the reminder on
// screen.
bool ChapterScreen::writeBox(RichTextBox& box, const QString& path, bool makeWritable) {
    try {
        // A read-only text of the content tree is replaced all the same, except where the
        // chapter leaves permissions alone; the captions of added photos are never touched.
        const bool existed = QFile::exists(path);
        // The mode bits only; the "user" bits say what this process may do.
        const QFileDevice::Permissions before =
            QFile::permissions(path) &
            ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
        // Adds the owner's write bit to the existing mode and leaves it on after the save.
        if (makeWritable && !info_.saving.strict && existed)
            QFile::setPermissions(path, before | QFileDevice::WriteOwner);
        box.SaveFile(path);
        // Where the file was replaced anyway (a user who may write anything), it keeps them.
        if (!makeWritable && existed) QFile::setPermissions(path, before);
        return true;
    } catch (const common::RuntimeError& e) {
        // Where saves are strict, no failure passes unsaid (a folder that cannot be made).
        if (info_.saving.strict || e.number() == common::ErrPathFileAccess ||
            e.number() == common::ErrPermissionDenied)
            core::writePermissionBox();
        // Where saves are not strict, errors other than the two access ones end here without a
        // message.
        return false;
    }
}

void ChapterScreen::ulozit() {
    if (info_.saving.beeps) dialogs().beep();
    if (!mayEditTexts()) return;
    // Outside strict saving, exactly one of the two lists must have a selection; with both or
    // neither, no branch below applies.
    const bool item = list1().ListIndex() >= 0;
    auto& photos = control<FileListBox>("File1");
    const bool photo = photos.ListIndex() >= 0;
    auto& description = control<RichTextBox>("RichTextBox1");
    auto& feature = control<RichTextBox>("RichTextBox3");
    // Only a box that holds this item's or photo's text goes to its file.
    auto save = [&](bool writable, RichTextBox& box, const QString& folder, const QString& stem,
                    const QString& suffix, bool content) {
        // A skipped box counts as success, so the other box still gets its turn.
        if (!writable) return true;
        QString path;
        try {
            path = itemPath(folder, "", stem, suffix);
        } catch (const common::RuntimeError&) {
            return false;  // a name that cannot be a file name has no file
        }
        return writeBox(box, path, content);
    };
    if (info_.saving.strict) {
        // Only to the files the shown texts were read from.
        for (const auto& [box, path] :
             {std::pair{&description, descriptionFile_}, std::pair{&feature, featureFile_}}) {
            // An empty path means there is no file to write this box to.
            if (path.isEmpty()) continue;
            common::makeFolders(QFileInfo(path).absolutePath());
            if (!writeBox(*box, path)) return;
        }
    } else if (item && !photo) {
        const QString name = core::state().currentItem;
        if (!save(descriptionWritable_, description, "soubory/texty", name, ".rtf", true)) return;
        if (!save(featureWritable_, feature, "soubory/znak", name, ".rtf", true)) return;
    } else if (photo && !item) {
        // Both captions of a photo share one folder and stem; only the endings ".rtf" and
        // "_znak.rtf" keep them apart.
        const QString folder = addedCaptionsFolder(info_.key);
        common::makeFolders(common::appPath(folder));
        const QString name = photos.FileName();
        if (!save(descriptionWritable_, description, folder, name, ".rtf", false)) return;
        if (!save(featureWritable_, feature, folder, name, "_znak.rtf", false)) return;
    }
    // A failed write returns earlier, so the reminder stays until a later save succeeds.
    control<Label>("Label4").setVisible(false);
}

// Unlike writeBox it leaves file permissions alone and reports every RuntimeError.
bool ChapterScreen::closingWrite(RichTextBox& box, const QString& path) {
    try {
        box.SaveFile(path);
        return true;
    } catch (const common::RuntimeError&) {
        core::writePermissionBox();
        return false;
    }
}

// Tries each marked text even after one has failed; the result is true only if all writes
// succeeded.
bool ChapterScreen::saveClosingTexts() {
    core::State& st = core::state();
    bool ok = true;
    auto write = [this, &ok](RichTextBox& box, const QString& path) {
        // The write comes before the && on purpose: after an earlier failure, ok &&
        // closingWrite(...) would skip it.
        const bool written = closingWrite(box, path);
        ok = ok && written;
        return written;
    };
    const QString dirty = dirtyNameOf(info_);
    // The write stands last in the condition, so it runs only for this chapter's marked notes, and
    // the mark is cleared only once they are on disk. After a failure the mark remains and a later
    // call tries again.
    if (st.notesDirty == dirty && notesWritable_ &&
        write(control<RichTextBox>("RichTextBox4"), common::appPath(notesFile(info_.key))))
        st.notesDirty.clear();
    // A box that a failed read left empty never replaces its file.
    if (st.questionsDirty == dirty && questionsWritable_)
        write(control<RichTextBox>("RichTextBox5"), common::appPath(questionsFile(info_.name)));
    const QString characteristic = characteristicKeyOf(info_);
    if (info_.characteristic.shown && st.characteristicDirty == characteristic &&
        characteristicWritable_)
        write(control<RichTextBox>("RichTextBox6"),
              common::appPath(characteristicFile(characteristic)));
    // Called before the results are combined, so an earlier failure does not skip it.
    const bool own = saveOwnTexts();
    return ok && own;
}

// For callers that have no use for the result; a failed closingWrite has already shown its
// message.
void ChapterScreen::saveDirtyTexts() {
    saveClosingTexts();
}

}  // namespace chapters
