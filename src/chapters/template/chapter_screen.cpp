/*
 * Turns clicks on the selectors, the item list and the buttons into what the window shows, with
 * the chapter's row supplying the names and fallbacks. A selector empties List1 and refills it
 * from a text file; a click on a line then runs showItem, which reads the item's picture and texts
 * and decides which buttons appear. Later actions lean on what showItem leaves behind: the strip's
 * text goes into the QR code and the picture window, the shared current item names the fruit
 * picture, and the writable flags and file names guard the caption saves. The enlarged-caption
 * flag, also shared state, carries the frame's size into each new layout.
 */
#include "chapters/template/chapter_screen.h"

// What the chapter screen does: the selectors, the item display, the picture views, the caption
// frame and the panel, the layout and the closing. Its design is in chapter_design.cpp, its load
// in chapter_load.cpp; editing, printing and QR codes take files of their own beside them.

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <stdexcept>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/messages.h"
#include "core/picture_view.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/dialogs.h"
#include "ui/fit_text.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

// Used twice on a failed read: in the message box and as the text of the description box, which is
// not marked writable then, so this sentence does not count as the item's description.
const QString kMissingDescription = QStringLiteral(
    "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");
const QString kPictureNotFound =
    QStringLiteral("Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

// Indexed by the option's number; Option6 is the fourth plant selector.
const char* const kHints[] = {"",
                              "klikni na název plané rostliny...",
                              "klikni na název pěstované rostliny...",
                              "klikni na název rostliny...",
                              "",
                              "",
                              "klikni na název vybrané rostliny..."};

bool isMissing(const common::RuntimeError& e) {
    return core::isMissing(e);
}

}  // namespace

// The default of ChapterInfo::make; a chapter with a subclass puts screenOf<Subclass> in its row
// instead.
ChapterScreen* newChapterScreen(const ChapterInfo& info) {
    return new ChapterScreen(info);
}

// Only the row's share of the input; applyLayout adds the window's size, the system name and the
// current modes. The characteristic's height is derived, toolsTop less top: with the defaults 9480
// - 4800 = 4680 twips.
LayoutInput layoutInput(const ChapterInfo& info) {
    return {.hasCharacteristic = info.characteristic.shown,
            .characteristicHeight = double(info.characteristic.height()),
            .familyList = info.lists.familyList,
            .headingLarge = info.layout.headingLarge,
            .headingSmall = info.layout.headingSmall,
            .qrNote = info.qr.note,
            .editButton = info.characteristic.editButton,
            .counter = info.lists.counter};
}

// Works on its own copy of the rows. Window, name and history code are overwritten even where a
// row had set them, and a key unknown to the catalogue is a programming error, hence logic_error
// and not the RuntimeError that the screen's handlers catch.
std::vector<ChapterInfo> fromCatalogue(std::vector<ChapterInfo> rows) {
    for (ChapterInfo& r : rows) {
        const Chapter* c = findChapter(r.key);
        if (!c) throw std::logic_error("chapter missing from the catalogue");
        r.window = c->window;
        r.name = c->name;
        r.historyCode = c->historyCode;
    }
    return rows;
}

// The pointer leads into `rows` itself, so the vector must outlive it and must not be changed
// meanwhile; a temporary vector would leave it dangling.
const ChapterInfo* rowOf(const std::vector<ChapterInfo>& rows, const QString& window) {
    for (const ChapterInfo& i : rows)
        if (i.window == window) return &i;
    return nullptr;
}

QString userStem(const ChapterInfo& info) {
    return info.saving.userStem.isEmpty() ? info.key : info.saving.userStem;
}

// Falls back to the name, not to the key as the three functions around it do: for the key
// "bobovite" the folder is "bobovité", with its accent.
QString panelFolderOf(const ChapterInfo& info) {
    return info.panel.folder.isEmpty() ? info.name : info.panel.folder;
}

QString dirtyNameOf(const ChapterInfo& info) {
    return info.saving.dirtyName.isEmpty() ? info.key : info.saving.dirtyName;
}

QString characteristicKeyOf(const ChapterInfo& info) {
    return info.characteristic.key.isEmpty() ? info.key : info.characteristic.key;
}

// The row is copied into info_, so the caller's row may go away afterwards. Its window name must
// already be filled in, because the base form takes it here.
ChapterScreen::ChapterScreen(const ChapterInfo& info) : ui::Form(info.window), info_(info) {}

// Negative when the window is lower than the design height; the callers add it to design heights
// as it stands.
int ChapterScreen::heightDelta() const {
    return Height() - static_cast<int>(kLayoutBaseHeight);
}

// ---------------------------------------------------------------------------- the selectors

QString ChapterScreen::selectorFile(int n) const {
    auto list = [](const QString& stem) {
        return common::appPath(QStringLiteral("soubory/seznamy/") + stem + ".txt");
    };
    // A list named in the row wins over the one derived from the chapter's name. Any number other
    // than 1 to 3, in practice Option6, means the user's own selection file.
    switch (n) {
        case 1:
            if (!info_.lists.wild.isEmpty()) return list(info_.lists.wild);
            return common::appPath(plantListFile(info_.name, PlantList::Wild));
        case 2:
            if (!info_.lists.cultivated.isEmpty()) return list(info_.lists.cultivated);
            return common::appPath(plantListFile(info_.name, PlantList::Cultivated));
        case 3:
            return common::appPath(plantListFile(info_.name, PlantList::All));
        default:
            return common::appPath(selectionFile(userStem(info_)));
    }
}

// A number that is no plant selector, such as 0, puts all four back to the plain button colour.
void ChapterScreen::highlightSelector(int chosen) {
    for (int n : kPlantOptions)
        option(n).setBackColor(n == chosen ? info_.lists.colour : buttonFace());
}

// Appends to what the list holds, so the caller clears it first. `silent` suppresses only the
// message for a missing file; other read errors pass without a message either way.
void ChapterScreen::fillFromFile(ListBox& list, const QString& path, bool silent) {
    try {
        for (const QString& line : common::readLines(path)) list.AddItem(line);
    } catch (const common::RuntimeError& e) {
        if (!silent && e.number() == common::ErrFileNotFound) core::listNotFoundBox();
    }
}

// Hides the item display before the new list is read, so no picture or text of the old list stands
// beside it. Option6 is read silently: a user without a saved selection gets an empty list and no
// error message.
void ChapterScreen::plantSelector(int n) {
    list1().Clear();
    control<Frame>("Frame3").setVisible(false);
    highlightSelector(n);
    control<PictureBox>("Picture1").setVisible(false);
    strip().setText(selectorPrompt(n));
    fillFromFile(list1(), selectorFile(n), n == 6);
}

QString ChapterScreen::selectorPrompt(int n) const {
    // The row's prompts count only as a complete set of three: with them, n = 2 gives prompts[1].
    // Otherwise n indexes kHints directly and so must lie between 0 and 6.
    if (n >= 1 && n <= 3 && info_.lists.prompts.size() == 3) return info_.lists.prompts[n - 1];
    return QString::fromUtf8(kHints[n]);
}

// The template's answer for LayoutInput::plantListSelected; a subclass whose layout depends on the
// chosen list overrides it.
bool ChapterScreen::plantListMode() const {
    return false;
}

// ------------------------------------------------------------------------- the item display

void ChapterScreen::refreshPhotos() {
    auto& photos = control<FileListBox>("File1");
    try {
        // By way of the application folder, so that the second call is a change of path even when
        // the pictures' folder was already set.
        photos.setPath(common::appFolder());
        photos.setPath(common::appPath(addedPicturesFolder(info_.key)));
    } catch (const common::RuntimeError&) {
        // A missing folder leaves the list as the load left it.
    }
}

namespace {
// The buttons of the extra pictures _2 to _5.
constexpr const char* kPictureButtons[] = {"Command4", "Command5", "Command8", "Command17"};
}  // namespace

void ChapterScreen::List1_Click() {
    // Comes before the test for an empty line, so the chosen photo is dropped in any case. With no
    // photo chosen, the QR box's subject is the item again.
    refreshPhotos();
    const QString item = list1().Text();
    if (item.isEmpty()) return;
    showItem(item, true);
}

void ChapterScreen::showItem(const QString& item, bool current) {
    // Command3_Click disables these two while the panel covers the frame; showing an item makes
    // them usable again.
    control<CommandButton>("Command15").setEnabled(true);
    control<CommandButton>("Command16").setEnabled(true);
    auto& fruit = control<CommandButton>("Command9");
    // Hidden up front and shown again only near the end, once the files are found, so an early
    // return cannot leave the last item's fruit or wood button behind.
    fruit.setVisible(false);
    if (auto* wood = find<CommandButton>(info_.item.woodButton)) wood->setVisible(false);
    control<Label>("Label4").setVisible(false);
    panel().setVisible(false);
    // The frame follows Check4. The printouts guarded by ItemShown look at this same visibility,
    // so they refuse to run while it is hidden.
    control<Frame>("Frame3").setVisible(control<CheckBox>("Check4").Value());

    auto& pic = control<PictureBox>("Picture1");
    auto& description = control<RichTextBox>("RichTextBox1");
    // The boxes may be saved again only once they hold this item's texts.
    const Filling filling(filling_);
    // Cleared before the first read, so that each early exit below leaves both boxes unwritable
    // and without a target file.
    descriptionWritable_ = featureWritable_ = false;
    descriptionFile_.clear();
    featureFile_.clear();
    try {
        if (control<CheckBox>("Check3").Value()) pic.setVisible(true);
        // Set before anything is read: the item becomes current even when its picture or
        // description turns out to be missing.
        if (current) core::state().currentItem = item;
        try {
            pic.setPicture(loadPictureCovering(itemPath("soubory", "", item, ".jpg"), pic.size()));
        } catch (const common::RuntimeError& e) {
            // Only a missing file is dealt with here; any other error goes on to the outer
            // handler, which empties the display.
            if (e.number() != common::ErrFileNotFound) throw;
            core::fileNotFoundBox();
            description.setText(kPictureNotFound);
            return;
        }
        // Read once: the strip shows the same description.
        QByteArray text;
        try {
            text = common::readBytes(itemPath("soubory/texty", "", item, ".rtf"));
            description.setTextRTF(text);
        } catch (const common::RuntimeError& e) {
            // A missing or inaccessible description is reported and ends the display; the feature
            // text, the fruit and wood buttons and the strip are not reached.
            if (!isMissing(e) && e.number() != common::ErrPathFileAccess) throw;
            MsgBox(kMissingDescription, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
            description.setText(kMissingDescription);
            return;
        }
        // Reached only when the text was read and accepted by the box, so from here on the box
        // really holds this file's description.
        descriptionWritable_ = true;
        descriptionFile_ = itemPath("soubory/texty", "", item, ".rtf");
        // The suffix is the index plus 2: Command4 (i = 0) stands for "_2.jpg" and Command17 (i =
        // 3) for "_5.jpg".
        for (int i = 0; i < 4; ++i)
            control<CommandButton>(kPictureButtons[i])
                .setVisible(itemExists("soubory", "", item, QStringLiteral("_%1.jpg").arg(i + 2)));
        auto& feature = control<RichTextBox>("RichTextBox3");
        if (itemExists("soubory/znak", "", item, ".rtf"))
            feature.LoadFile(itemPath("soubory/znak", "", item, ".rtf"));
        else
            feature.setText(QString());
        // Also set when the item has no feature file: the box was emptied for it, so a first text
        // can be saved. A failed LoadFile skips this line.
        featureWritable_ = true;
        featureFile_ = itemPath("soubory/znak", "", item, ".rtf");
        if (info_.item.fruitButton && itemExists("soubory", "plod_", item, ".jpg"))
            fruit.setVisible(true);
        if (auto* wood = find<CommandButton>(info_.item.woodButton))
            for (const WoodRow& w : info_.item.woods)
                if (w.items.contains(item)) wood->setVisible(true);
        // Must precede showQrCode, which encodes whatever text the strip holds; in the other order
        // the code would carry the previous text under the new item's name.
        strip().setTextRTF(text);
        if (qrViewOn()) showQrCode();
    } catch (const common::RuntimeError&) {
        // Anything else (a picture that cannot be decoded) ends the display silently; nothing
        // of the item shown before may stay under the new name.
        pic.setPicture(QPixmap());
        // `filling` was declared outside the try block and is still in force here, so emptying the
        // boxes does not pass for the user's typing.
        description.setText(QString());
        control<RichTextBox>("RichTextBox3").setText(QString());
        strip().setText(QString());
        for (const char* b : kPictureButtons) control<CommandButton>(b).setVisible(false);
        descriptionWritable_ = featureWritable_ = false;
        descriptionFile_.clear();
        featureFile_.clear();
    }
}

// --------------------------------------------------------------------------- picture views

bool ChapterScreen::popUp(const QString& window, const QString& picture,
                          const std::function<void(Form&, core::PictureView&)>& fill) {
    // Noted before forms().get, so that a failure unloads only a window which this call brought up
    // and leaves one that was already open.
    const bool wasOpen = forms().isLoaded(window);
    try {
        // Checked before the window is touched: a missing picture neither loads a pop-up nor
        // changes an open one.
        if (!common::fileExists(picture)) common::raiseMissing(picture);
        Form& w = forms().get(window);
        // `window` must name a form that is also a PictureView. For any other form the cast throws
        // std::bad_cast, which the handler below does not catch.
        auto& view = dynamic_cast<core::PictureView&>(w);
        view.setWindowPicture(picture);
        // Runs before Show, so the window appears with its text and caption in place; an error
        // raised in `fill` keeps a new window from showing at all.
        fill(w, view);
        w.Show();
        return true;
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound) core::fileNotFoundBox();
        if (!wasOpen) forms().unload(window);
        return false;
    }
}

void ChapterScreen::openPicture(const QString& suffix) {
    const QString item = list1().Text();
    core::state().currentItem = item;
    showExtraPicture(item, suffix);
}

void ChapterScreen::showExtraPicture(const QString& item, const QString& suffix) {
    QString path;
    try {
        path = itemPath("soubory", "", item, suffix + ".jpg");
    } catch (const common::RuntimeError&) {
        // A name from which no path can be made is reported like a missing picture.
        core::fileNotFoundBox();
        return;
    }
    // Wide only for the "_3" picture of the one item the row names. The isEmpty test keeps a row
    // without such an item from matching an empty item name.
    const bool wide = suffix == QLatin1String("_3") && !info_.item.widePicture.isEmpty() &&
                      item == info_.item.widePicture;
    // The text is whatever this screen's strip holds at the moment, with its formatting; it is not
    // read again for `item`.
    popUp(QString(windows::PictureWindow), path, [this, wide](Form& window, core::PictureView& w) {
        w.strip().setTextRTF(strip().TextRTF());
        if (wide) window.setWidth(info_.item.widePictureWidth);
    });
}

void ChapterScreen::Command9_Click() {
    // Takes the current item and not the chosen line of List1, unlike the extra picture buttons.
    showFruit(core::state().currentItem);
}

void ChapterScreen::showFruit(const QString& item) {
    QString path;
    try {
        path = itemPath("soubory", "plod_", item, ".jpg");
    } catch (const common::RuntimeError&) {
        core::fileNotFoundBox();
        return;
    }
    // Only the picture is required here; without a fruit text the strip shows the plain word
    // "PLOD".
    popUp(QString(windows::PicturePopUp), path, [item](Form& window, core::PictureView& w) {
        if (itemExists("soubory/texty", "plod_", item, ".rtf"))
            w.strip().LoadFile(itemPath("soubory/texty", "plod_", item, ".rtf"));
        else
            w.strip().setText(QStringLiteral("PLOD"));
        window.setCaption(QStringLiteral("PLOD - ") + item);
    });
}

void ChapterScreen::openWood() {
    const QString item = list1().Text();
    if (item.isEmpty()) {
        MsgBox(info_.item.woodPrompt, vbExclamation | vbOKOnly, QStringLiteral("Výběr"));
        return;
    }
    // The first row that lists the item decides and ends the search; an item found in no row opens
    // nothing.
    for (const WoodRow& w : info_.item.woods) {
        if (!w.items.contains(item)) continue;
        const QString text = common::appPath(QStringLiteral("soubory/texty/") + w.text);
        // Picture and text are both needed: without the text the viewer is not shown.
        if (!common::fileExists(text)) {
            core::fileNotFoundBox();
            return;
        }
        // Capturing by reference is enough, because popUp calls the function before it returns.
        popUp(QString(windows::WoodViewer), common::appPath(QStringLiteral("soubory/") + w.picture),
              [&](Form& window, core::PictureView& view) {
                  window.setCaption(w.caption);
                  view.strip().LoadFile(text);
              });
        return;
    }
}

// ------------------------------------------------------------------ caption frame and panel

void ChapterScreen::Command15_Click() {
    // Kept in the shared state, where applyLayout reads it, so a later resize lays the frame out
    // enlarged.
    core::state().enlargedCaption = QStringLiteral("1");
    auto& frame = control<Frame>("Frame3");
    auto& d = control<RichTextBox>("RichTextBox1");
    frame.setTop(360);
    // Both heights grow with the window: one 600 twips higher than the design gives a frame of
    // 10455 and a box of 10095.
    const int dH = heightDelta();
    frame.setHeight(9855 + dH);
    d.setHeight(9495 + dH);
    d.setWidth(8295);
    control<CommandButton>("Command15").setVisible(false);
    control<CommandButton>("Command16").setVisible(true);
    control<CommandButton>("Command18").setVisible(true);
}

void ChapterScreen::Command16_Click() {
    core::state().enlargedCaption = QStringLiteral("0");
    auto& frame = control<Frame>("Frame3");
    auto& d = control<RichTextBox>("RichTextBox1");
    d.setWidth(8295);
    // The lower edge stays where the enlarged frame has it: 7560 + 2655 and 360 + 9855 both make
    // 10215, before dH is added.
    frame.setTop(7560);
    const int dH = heightDelta();
    frame.setHeight(2655 + dH);
    d.setHeight(2300 + dH);
    control<CommandButton>("Command15").setVisible(true);
    // The edit button belongs to the enlarged frame only; Command15_Click shows it again.
    control<CommandButton>("Command18").setVisible(false);
}

void ChapterScreen::Command3_Click() {
    control<Frame>("Frame3").setVisible(false);
    panel().setVisible(true);
    strip().setText(info_.panel.heading);
    // Both buttons act on the frame just hidden, so they rest until showItem enables them.
    control<CommandButton>("Command15").setEnabled(false);
    control<CommandButton>("Command16").setEnabled(false);
}

void ChapterScreen::SSTab1_DblClick() {
    auto& tabs = control<TabControl>("SSTab1");
    int left, width, inner;
    // The left edge tells which of the two places the tabs are in: at 2760 they move to 12480 and
    // become narrow, at 12480 they go back and widen. Anywhere between, the double click does
    // nothing.
    if (tabs.Left() <= 2760) {
        left = 12480, width = 2500, inner = 2300;
    } else if (tabs.Left() >= 12480) {
        left = 2760, width = 12135, inner = 11895;
    } else {
        return;
    }
    tabs.setLeft(left);
    tabs.setWidth(width);
    // All four controls must exist, since the result of find is used untested.
    for (const char* c : {"RichTextBox4", "RichTextBox5", "File1", "File2"})
        find<ControlBase>(c)->setWidth(inner);
    // The widened tabs reach over the item area and must lie on top of it.
    tabs.raise();
}

// --------------------------------------------------------------------------------- layout

void ChapterScreen::Form_Resize() {
    // Goes through the virtual method, so a subclass with its own layout is served on resize too.
    applyLayout();
}

// Collects the row's values and the window's present state, has familyLayout work out the steps,
// then puts them on the controls; nothing is moved before the whole result is known.
void ChapterScreen::applyLayout() {
    LayoutInput in = layoutInput(info_);
    in.outerWidth = Width();
    in.outerHeight = Height();
    in.osName = core::osName();
    in.enlargedFlag = core::state().enlargedCaption;
    in.plantListSelected = plantListMode();
    applySteps(familyLayout(in));
}

void ChapterScreen::applySteps(const LayoutResult& r) {
    // The qualifier is needed: a bare applyLayout would find this class's own member of that name.
    ui::applyLayout(*this, r);
    // A button whose caption the layout's type would cut takes the largest type that holds it.
    for (const ui::LayoutFont& f : r.fonts)
        if (auto* b = find<CommandButton>(f.control); b && !b->Caption().isEmpty())
            ui::fitText(*b, b->Caption(), f.points, b->captionRect().size(), b->wordWrap());
}

// --------------------------------------------------------------------------------- closing

bool ChapterScreen::Form_QueryUnload(CloseReason reason) {
    // Only a close by the user leads to the row's window; when code unloads the chapter, no window
    // is shown from here.
    if (reason == CloseReason::User) forms().show(info_.navigation.closeTo);
    return true;
}

void ChapterScreen::Form_Unload() {
    // The state outlives this window: the caption flag goes back to "0" so that the next screen
    // does not start enlarged, and the geometry is stored in the order width, height, top, left.
    core::State& st = core::state();
    st.enlargedCaption = QStringLiteral("0");
    // Kept as 32-bit numbers: a wide screen's sizes do not fit 16 bits.
    st.geometry = {Width(), Height(), Top(), Left()};
    // The window closes all the same; a notes flag that was not saved stays set.
    saveClosingTexts();
}

}  // namespace chapters
