/*
 * Builds the controls of a chapter window from its ChapterInfo and binds their events to the
 * screen's handlers. Control runs from setup() through one builder for each region: menus, left
 * column, picture, caption frame, family panel and tabs. Controls are registered under string
 * names, and later steps and handlers look them up by those names, so a builder must run before
 * any step that binds or colours its controls. Where controls share a place, the one added later
 * lies on top. Texts, optional controls and link targets come from info_; positions are design
 * units that toPixels converts where real pixels are needed.
 */
#include "chapters/template/chapter_screen.h"

// The design of the chapter screen: its controls, menus and hover colours, made once a load.

#include <QPainter>
#include <QPixmapCache>
#include <QTabBar>

#include "common/app_folder.h"
#include "core/history.h"
#include "core/icons.h"
#include "core/navigation.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/site.h"
#include "core/state.h"
#include "core/teaching_menu.h"
#include "core/window_ids.h"
#include "core/window_roles.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/layout_steps.h"
#include "ui/leader_lines.h"
#include "ui/prepared_pictures.h"
#include "ui/toolbar.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

// A picture of the window's own design: a quiet landscape in a hue of the name it leads to.
QPixmap drawDesignedPicture(const QSize& size, const QString& seed) {
    QPixmap pm(size);
    // The hash modulo 360 gives a hue from 0 to 359, so the same name gets the same colour each
    // time the picture is drawn. Saturation and brightness are fixed, which leaves the hue as the
    // only difference between pictures of one size.
    const QColor hue = QColor::fromHsv(static_cast<int>(qHash(seed) % 360), 90, 200);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, hue.lighter(140));
    sky.setColorAt(1, QColor(70, 120, 60));
    QPainter painter(&pm);
    painter.fillRect(pm.rect(), sky);
    painter.setPen(QPen(QColor(90, 60, 30), 4));
    // Trunks start a fifth of the way in and repeat every quarter of the width: at 100 pixels they
    // stand at 20, 45, 70 and 95. Each runs from the bottom edge up to a third of the height from
    // the top.
    for (int x = size.width() / 5; x < size.width(); x += size.width() / 4)
        painter.drawLine(x, size.height(), x, size.height() / 3);
    return pm;
}

// Drawn once for a size and name, kept in Qt's picture cache as the photos are.
QPixmap designedPicture(const QSize& size, const QString& seed) {
    // The "link-" prefix keeps these keys apart from the plain "keyboard" key below, even for a
    // link whose target had that name. The size goes along because one name can be drawn at
    // several sizes.
    return ui::keptDrawing(QStringLiteral("link-") + seed, size,
                           [&] { return drawDesignedPicture(size, seed); });
}

// The on-screen keyboard's icon, drawn once a size and kept in Qt's picture cache.
QPixmap keyboardPicture(const QSize& size) {
    return ui::keptDrawing(QStringLiteral("keyboard"), size,
                           [&] { return core::keyboardIcon(size); });
}

}  // namespace

// The order of the steps matters. The picture and the caption frame are made before the panel that
// has to cover them, and the panel exists before buildPanel(), which is virtual and fills it.
// Steps that only bind or colour controls come after those that create them.
void ChapterScreen::setup() {
    setBorderStyle(BorderStyle::Sizable);
    setFrameAllowance(kDesignAllowanceWidth, kDesignAllowanceHeight);
    setupMenus();
    setClientSize(kDesignClientWidth, kDesignClientHeight);
    // Below its design size the layout would push controls out of the window.
    setMinimumClientSize(kDesignClientWidth, kDesignClientHeight);
    setCaption(info_.texts.caption);
    setKeyPreview(true);  // the presenter keys are the screen's own

    // The strip shares its left edge and width with the picture below: 2760 + 9615 = 12375, which
    // leaves a gap of 105 before the tab control at 12480. A change to one of these widths has to
    // be carried through to the others.
    auto& strip = add<RichTextBox>("RichTextBox2", 2760, 0, 9615, 375);
    strip.setLocked(true);
    strip.setFrameShape(QFrame::NoFrame);
    strip.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.document()->setDefaultFont(QFont("Arial", 14, QFont::Bold));
    strip.setForeColor(rgb(0, 0, 128));
    strip.setText(info_.panel.heading);

    setupLeftColumn();
    setupPicture();
    setupCaptionFrame();
    // The family panel lies over the picture and the caption frame.
    auto& panel = add<PictureBox>("Picture13", 2760, 360, kPanelWidth, kPanelHeight);
    // Without a filled background the picture and caption frame underneath would show through the
    // gaps between the panel's controls.
    panel.setAutoFillBackground(true);
    buildPanel();
    setupTabs();
    setupEditing();
    // Binds File1, File2 and Command19 to Command22, which setupTabs() creates, so it cannot move
    // above that call.
    setupAdded();

    auto& version = add<Label>("Label3", 6720, 10200, 8055, 255);
    version.setAlignment(vbRightJustify);
    version.setFont("Arial", 8);
    version.setBackStyle(false);
    setupHover();
    setupWebSearch();
    setupPrinting();
    setupQrCodes();
}

void ChapterScreen::setupMenus() {
    core::addChapterMenuBar(*this,
                            {.title = QStringLiteral("&Výuka"),
                             .separators = {"nic1", "nic2", "nic3", "nic4"},
                             .leave = info_.navigation.teachingLeave,
                             .konec =
                                 [this] {
                                     // After a failed write the texts stay open, unsaved.
                                     if (saveClosingTexts()) app().end();
                                 }},
                            {{"t_poznamky", "tisk poznámek"},
                             {"t_otazky", "tisk otázek"},
                             {"nic6", "-"},
                             {"t_obr_popis", "tisk obrázku + popisku"},
                             {"t_popis", "tisk popisku"},
                             {"t_obr", "tisk obrázku"}});
    // The item is looked up by name, so the menu bar has to be built first. An empty name means
    // that the chapter has no item of its own to grey out.
    if (!info_.navigation.ownMenuItem.isEmpty())
        control<MenuItem>(info_.navigation.ownMenuItem).setEnabled(false);
}

void ChapterScreen::setupLeftColumn() {
    if (info_.lists.selectors) {
        auto& l1 = add<Label>("Label1", 0, 0, 2775, 255);
        l1.setCaption(info_.texts.groupLabel);
        l1.setFont("Arial", 10, true);
    }
    auto& l2 = add<Label>("Label2", 0, 360, 2775, 375);
    l2.setCaption(info_.texts.heading);
    l2.setFont("Arial", 14, true);
    // The separator lines under the heading and above the own selection.
    for (const auto& [name, y] : {std::pair{"Line2", 720}, std::pair{"Line12", 2400}}) {
        // A frame without a border, 15 units high and filled with black, serves as the line.
        // Line12 at 2400 stands just above the own selection at 2520.
        auto& line = add<Frame>(name, 120, y, 2400, 15);
        line.setFrameShape(QFrame::NoFrame);
        line.setBackColor(rgb(0, 0, 0));
        line.setAutoFillBackground(true);
    }

    if (info_.lists.selectors) setupSelectors();

    // With selectors the last argument is true whatever info_.lists.sorted says; that setting
    // decides only for a chapter with one fixed list.
    auto& list =
        add<ListBox>("List1", 120, 3000, 2535, 4350, info_.lists.selectors || info_.lists.sorted);
    list.setFont("Arial", 10);
    // The items of the group the heading names.
    list.setBuddy(l2);
    list.Click = [this] { List1_Click(); };
    setupColumnButtons();
}

// Both tables are indexed by the option's number, so entries 0, 4 and 5 are mere fillers. A number
// added to kPlantOptions needs a real caption and top here, or its button lands at the top of the
// window without text.
void ChapterScreen::setupSelectors() {
    QStringList captions = {"",
                            QStringLiteral("planě rostoucí rostliny"),
                            QStringLiteral("pěstované rostliny"),
                            QStringLiteral("všechny rostliny"),
                            "",
                            "",
                            QStringLiteral("vybrané rostliny")};
    // A chapter replaces the first three captions together or not at all: any count other than
    // three keeps the defaults. Its entry 0 becomes the caption of Option1, and Option6 keeps its
    // own text in either case.
    if (info_.lists.captions.size() == 3)
        for (int n = 1; n <= 3; ++n) captions[n] = info_.lists.captions[n - 1];
    const int tops[] = {0, 840, 1320, 1800, 0, 0, 2520};
    for (int n : kPlantOptions) {
        // Option6 is narrower to leave room for the "+" button on its row: 240 + 1935 = 2175, and
        // the button starts at 2280.
        const int width = n == 6 ? 1935 : 2295;
        const int height = n == 6 ? 375 : 495;
        auto& o = add<OptionButton>(QStringLiteral("Option%1").arg(n), 240, tops[n], width, height,
                                    captions[n]);
        o.setFont("Arial", 10, true);
        o.setAutoFillBackground(true);
        // The number is captured by value because the handler runs long after the loop variable is
        // gone.
        o.Click = [this, n] { plantSelector(n); };
        o.GotFocus = [n] { core::state().focusedSelector = QStringLiteral("Option%1").arg(n); };
    }
    auto& plus = add<CommandButton>("Command12", 2280, 2520, 375, 375);
    plus.setCaption(QStringLiteral("+"));
    plus.setFont("Arial", 10, true);
    plus.setAccessibleName(QStringLiteral("vytvořit vlastní výběr"));
    // When the editor does not take this chapter's group, the handler returns before touching
    // anything, so the list and the selected option stay as they were. Otherwise the list is
    // emptied, the request is stored under this chapter's key and the editor's heading takes the
    // text of Label2.
    core::wire(plus, *this, windows::SelectionEditor, core::Leave::Stay, [this] {
        // An editor open on another chapter's group keeps it and comes to the front as it is.
        if (!core::selectionEditorTakes(info_.key)) return;
        list1().Clear();
        // Qt does not let the checked button of an exclusive group be unchecked, so the
        // exclusiveness is lifted for the moment of the change and then restored. File1_Click
        // clears the selectors in the same way.
        option(6).setAutoExclusive(false);
        option(6).setChecked(false);
        option(6).setAutoExclusive(true);
        core::state().selectionRequest[info_.key] = 1;
        core::selectionHeading().groupHeading().setCaption(control<Label>("Label2").Caption());
    });
}

void ChapterScreen::setupColumnButtons() {
    auto& characteristic = add<CommandButton>("Command3", 120, 7560, 1815, 615);
    characteristic.setCaption(info_.texts.characteristicButton);
    characteristic.setFont("Arial", 10, true);
    characteristic.setWordWrap(true);
    characteristic.Click = [this] { Command3_Click(); };
    characteristic.GotFocus = [] { core::state().focusedSelector = QStringLiteral("Command3"); };
    // "- >>" lies under "+ >>" in the same place.
    auto& shrink = add<CommandButton>("Command16", 2040, 7560, 615, 615);
    shrink.setCaption(QStringLiteral("- >>"));
    shrink.setAccessibleName(QStringLiteral("zmenšit popisek"));
    shrink.setEnabled(false);
    shrink.Click = [this] { Command16_Click(); };
    // Must be added after Command16, since the later of two siblings lies on top. Both start
    // disabled, and File1_Click enables them once a photo is chosen.
    auto& enlarge = add<CommandButton>("Command15", 2040, 7560, 615, 615);
    enlarge.setCaption(QStringLiteral("+ >>"));
    enlarge.setAccessibleName(QStringLiteral("zvětšit popisek"));
    enlarge.setEnabled(false);
    enlarge.Click = [this] { Command15_Click(); };

    auto& obr = add<CheckBox>("Check3", 240, 8280, 615, 375, QStringLiteral("obr."));
    // The value is set before Click is assigned, so the starting state cannot run the handler.
    // Picture1 does not exist yet at this point; setupPicture() makes it later. Check4 and Frame3
    // follow the same pattern.
    obr.setValue(vbChecked);
    obr.Click = [this] {
        control<PictureBox>("Picture1").setVisible(control<CheckBox>("Check3").Value());
    };
    if (!info_.qr.box.isEmpty()) add<CheckBox>("Check5", 960, 8280, 615, 375, QStringLiteral("QR"));
    auto& popisek = add<CheckBox>("Check4", 1800, 8280, 975, 375, QStringLiteral("popisek"));
    popisek.setValue(vbChecked);
    popisek.Click = [this] {
        control<Frame>("Frame3").setVisible(control<CheckBox>("Check4").Value());
    };
    // Check5 is made only for a chapter with a QR box, so the boxes are looked up with find and a
    // missing one is skipped.
    for (const char* c : {"Check3", "Check5", "Check4"})
        if (auto* box = find<CheckBox>(c)) box->setFont("Arial", 8, true);

    auto& tests = add<CommandButton>("Command2", 120, 8640, 1455, 615);
    tests.setCaption(QStringLiteral("Testy"));
    tests.setFont("Arial", 10, true);
    core::wire(tests, *this, windows::TestMenu, core::Leave::AfterShow);
    auto& search = add<CommandButton>("Command13", 1680, 8640, 975, 615);
    // The picture's place is given in the window's coordinates, not the button's. It is centred
    // across the button: 1920 - 1680 = 240 on the left, and 2655 - 2415 = 240 on the right. When
    // the button moves, these numbers must move with it.
    core::addSearchButton(*this, search,
                          {.picture = "Picture2",
                           .left = 1920,
                           .top = 8740,
                           .width = 495,
                           .height = 440,
                           .caption = "vyhledat",
                           .hover = rgb(250, 200, 10)});
    auto& home = add<CommandButton>("Command1", 120, 9360, 2535, 375);
    home.setCaption(info_.navigation.homeCaption);
    home.setFont("Arial", 10, true);
    core::wire(home, *this, info_.navigation.home, core::Leave::AfterShow);
    auto& back = add<CommandButton>("Command14", 120, 9840, 2535, 375);
    back.setCaption(QStringLiteral("<<- Zpět"));
    back.setFont("Arial", 10, true);
    // The handler is stored in the button it refers to, so the captured reference lasts as long as
    // the handler can be called.
    back.Click = [this, &back] { core::history::back(*this, info_.historyCode, back); };
}

void ChapterScreen::setupPicture() {
    auto& pic = add<PictureBox>("Picture1", 2760, 360, 9615, 7215);
    pic.setAutoFillBackground(true);
    pic.setAccessibleName(QStringLiteral("zobrazit další obrázek"));
    pic.Click = [this] {
        // Without a selected item there is no further picture to open. This also covers photo
        // mode, where File1_Click has emptied List1: a click on an added photo does nothing.
        if (list1().Text().isEmpty()) return;
        openPicture("_2");
    };
    // The QR box is a child of the picture, so hiding the picture with Check3 hides the code as
    // well.
    if (!info_.qr.box.isEmpty())
        addIn<PictureBox>(&pic, info_.qr.box, 5760, 120, 3810, 3810).setVisible(false);
    // Placed in the picture's lower right corner with a margin of 120 both ways: 8520 + 975 = 9495
    // of 9615 across, and 6720 + 375 = 7095 of 7215 down.
    auto& fruit = addIn<CommandButton>(&pic, "Command9", 8520, 6720, 975, 375);
    fruit.setCaption(QStringLiteral("plod >>"));
    fruit.setVisible(false);
    fruit.Click = [this] { Command9_Click(); };
    if (!info_.item.woodButton.isEmpty()) {
        // The wood viewer's button; a chapter without fruits gives it Command9's place.
        CommandButton* wood = find<CommandButton>(info_.item.woodButton);
        if (!wood)
            wood = &addIn<CommandButton>(&pic, info_.item.woodButton, 8520, info_.item.woodTop, 975,
                                         375);
        // The button found may be Command9 itself. It then takes the wood caption, and the Click
        // below replaces the fruit handler set above, so this block has to stay after Command9's
        // setup. setupHover() later gives Command9 the same green.
        wood->setCaption(info_.item.woodCaption);
        wood->setVisible(false);
        wood->setHover(rgb(0, 200, 20));
        wood->Click = [this] { openWood(); };
    }
}

void ChapterScreen::setupCaptionFrame() {
    auto& frame = add<Frame>("Frame3", 2760, 7560, 9615, 2655, QStringLiteral("popisek:"));
    frame.setAutoFillBackground(true);
    frame.setFrameShape(QFrame::StyledPanel);
    frame.setVisible(false);
    auto& d = addIn<RichTextBox>(&frame, "RichTextBox1", 120, 240, 8295, 2300);
    d.setLocked(true);
    const char* buttons[] = {"Command4", "Command5", "Command8", "Command17"};
    const char* suffixes[] = {"_2", "_3", "_4", "_5"};
    // The four buttons stand at 240, 600, 960 and 1320. The last one ends at 1695, clear of
    // RichTextBox3 at 1800. The arrays run in step, so button i opens suffix "_2" to "_5", and
    // only the first two start visible.
    for (int i = 0; i < 4; ++i) {
        auto& b = addIn<CommandButton>(&frame, buttons[i], 8520, 240 + 360 * i, 975, 375);
        b.setCaption(QStringLiteral("obrázek"));
        // The item's further pictures, from its second on: read out with their number.
        b.setAccessibleName(QStringLiteral("obrázek %1").arg(i + 2));
        b.setVisible(i < 2);
        // A copy of the suffix goes into the handler, which outlives this loop and its variables.
        const QString suffix = suffixes[i];
        b.Click = [this, suffix] {
            if (pictureButtonAllowed()) openPicture(suffix);
        };
    }
    auto& feature = addIn<RichTextBox>(&frame, "RichTextBox3", 8520, 1800, 975, 735);
    feature.setLocked(true);
    feature.setFrameShape(QFrame::NoFrame);
    // The narrow box breaks its lines between words only; a scroll bar comes with a longer text.
    feature.setWordWrapMode(QTextOption::WordWrap);
    feature.document()->setDocumentMargin(2);
    // A top of 4320 lies below the frame's design height of 2655, so the button cannot be seen at
    // this size even when made visible; it needs a taller frame or a new position.
    auto& edit = addIn<CommandButton>(&frame, "Command18", 8520, 4320, 975, 1335);
    edit.setWordWrap(true);
    edit.setCaption(QStringLiteral("<< editovat text"));
    edit.setVisible(false);
    edit.setEnabled(false);
    auto& reminder = addIn<Label>(&frame, "Label4", 2880, 0, 5400, 240);
    reminder.setCaption(QStringLiteral("Nezapomeň v panelu nástrojů uložit provedené změny!"));
    reminder.setVisible(false);
}

// Puts a caption on a photo and fits it to the photo's real pixel size, so `in` must already have
// its final width and height. The text is measured on one line first and wrapped only when that is
// wider than allowed. On a photo 100 pixels wide the limit is 96; a text of 120 pixels is wrapped
// to 96 and its height is asked again for that width.
ui::Label& addPhotoCaption(Form& w, QWidget* in, const QString& name, const PanelCaption& c) {
    auto& l = w.addIn<Label>(in, name, c.left, c.top, 60, 225);
    l.setCaption(c.text);
    l.setFont("Arial", 7, true);
    l.setBackStyle(false);
    l.setHalo(Qt::white);
    QWidget* lw = l.widget();
    // Font and margin are set before sizeHint() is read below, because both change the measured
    // size.
    l.setMargin(1);  // room for the halo
    const int edge = 2;
    const int widest = c.width > 0 ? std::min(toPixels(c.width), in->width() - 2 * edge)
                                   : in->width() - 2 * edge;
    int width = lw->sizeHint().width();
    int height = lw->sizeHint().height();
    if (width > widest) {
        l.setWordWrap(true);
        width = widest;
        height = lw->heightForWidth(width);
    }
    // At its place, or as near it as the photo has room for.
    const int x = qBound(edge, toPixels(c.left), std::max(edge, in->width() - edge - width));
    const int y = qBound(0, toPixels(c.top), std::max(0, in->height() - height));
    lw->setGeometry(x, y, width, height);
    // A negative toX means no leader line. Otherwise the line leads from the label to a point
    // measured on the photo, and it is added only after the label has its final place.
    if (c.toX >= 0) LeaderLines::of(in).add(lw, QPoint(toPixels(c.toX), toPixels(c.toY)));
    return l;
}

void ChapterScreen::addCharacteristic() {
    const ChapterCharacteristic& own = info_.characteristic;
    addIn<RichTextBox>(&panel(), "RichTextBox6", own.left, own.top, own.width, own.height())
        .setLocked(true);
    addIn<CommandButton>(&panel(), own.editButton, own.editAt(), own.toolsTop, 375, 315)
        .setCaption(QStringLiteral("E"));
}

// Fills the panel from info_.panel: the characteristic, then photos, captions and links. `boxes`
// remembers each photo by its name, so a caption that names one of them goes onto that photo,
// while a caption with no box or an unknown one goes into the text column.
void ChapterScreen::buildPanel() {
    auto& p = panel();
    addCharacteristic();

    // Ten places for the photos in two rows above the text; the captions of the panel itself
    // stand in the column right of the text.
    constexpr int kSide = kPanelPhotoSide;
    constexpr int kStep = 1875;
    QHash<QString, QWidget*> boxes;
    // A panel marked as designed gets no photos here; `boxes` then stays empty and its captions
    // all go to the column. Photos past the tenth are left out. Index 7 falls into column 2 of row
    // 1: left 120 + 2 * 1875 = 3870, top 120 + 1875 = 1995.
    for (size_t i = 0; !info_.panel.designed && i < info_.panel.photos.size() && i < 10; ++i) {
        const PanelPhoto& ph = info_.panel.photos[i];
        const int left = 120 + kStep * static_cast<int>(i % 5);
        const int top = 120 + kStep * static_cast<int>(i / 5);
        ui::PictureBox* box;
        if (ph.box.startsWith("Image"))
            box = &addIn<Image>(&p, ph.box, left, top, kSide, kSide);
        else
            box = &addIn<PictureBox>(&p, ph.box, left, top, kSide, kSide);
        boxes.insert(ph.box, box);
    }
    // Numbering starts at 20 because the fixed labels of the window go up to Label19. The counter
    // advances for both kinds of caption, so a label's number follows its place in
    // info_.panel.captions, and reordering that list renames the labels.
    int label = 20;
    constexpr int kColumnLeft = 7020, kColumnWidth = 2475;
    int columnTop = 120 + 2 * kStep;
    for (const PanelCaption& c : info_.panel.captions) {
        const QString name = QStringLiteral("Label%1").arg(label++);
        if (!c.box.isEmpty() && boxes.contains(c.box)) {
            addPhotoCaption(*this, boxes[c.box], name, c);
        } else {
            // The height is estimated at 26 characters a line. A text of 30 characters counts as 1
            // + 30 / 26 = 2 lines and gets 420 units; starting at 3870, the next caption then
            // stands at 3870 + 420 + 60 = 4350.
            const int lines = 1 + static_cast<int>(c.text.size()) / 26;
            auto& l = addIn<Label>(&p, name, kColumnLeft, columnTop, kColumnWidth, 210 * lines);
            l.setCaption(c.text);
            l.setWordWrap(true);
            l.setFont("Arial", 7, true);
            l.setForeColor(rgb(0, 0, 128));
            columnTop += 210 * lines + 60;
        }
    }
    for (const PanelLink& link : info_.panel.links) {
        // A link without a caption becomes a drawn picture, one with a caption a button. The
        // common base pointer lets both be wired by the same call below.
        ControlBase* c;
        if (link.caption.isEmpty()) {
            auto& pic =
                addIn<PictureBox>(&p, link.name, link.left, link.top, link.width, link.height);
            // Drawn when the panel first shows.
            pic.setPictureLater(
                [size = pic.size(), seed = link.target] { return designedPicture(size, seed); });
            // The picture carries no text of its own, so this name is what a screen reader can
            // announce.
            if (!link.accessible.isEmpty()) pic.setAccessibleName(link.accessible);
            c = &pic;
        } else {
            auto& b =
                addIn<CommandButton>(&p, link.name, link.left, link.top, link.width, link.height);
            b.setCaption(link.caption);
            b.setFont("Arial", 10, true);
            c = &b;
        }
        core::wire(*c, *this, link.target, core::Leave::BeforeShow);
    }
}

// Creates the four pages: notes, questions, photos and files. Places near the top are given
// directly on the page, while those of the lower controls are measured on the tab control and pass
// through `in`. A new control needs the conversion only when its top is taken from the tab
// control's layout.
void ChapterScreen::setupTabs() {
    auto& tabs = add<TabControl>("SSTab1", 12480, 0, 2500, 10215,
                                 QStringList{QStringLiteral("Pozn."), QStringLiteral("Ot."),
                                             QStringLiteral("Obr."), QStringLiteral("Soub")});
    // The captions of the tabs in their small bold type, on the tab bar alone: the controls of
    // the pages keep the program's type. A style sheet on the whole tab control would pass
    // every control of its pages through the style sheet's rules, a cost each pays when made
    // and shown.
    if (auto* bar = tabs.findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        QFont captions(QStringLiteral("Arial"));
        captions.setPointSizeF(8);
        captions.setBold(true);
        bar->setFont(captions);
        bar->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
    }
    if (info_.layout.tabDoubleClick) tabs.DblClick = [this] { SSTab1_DblClick(); };
    // The places on the tab control, as the layouts give them, set on the pages.
    auto in = [](int top) { return ui::onTabPage(top); };

    QWidget* notes = tabs.page(0);
    auto& show = addIn<CheckBox>(notes, "Check1", 60, 0, 1200, 255, QStringLiteral("Zobrazit:"));
    show.setValue(vbChecked);
    show.Click = [this] {
        const bool on = control<CheckBox>("Check1").Value();
        control<RichTextBox>("RichTextBox4").setVisible(on);
        // The toolbar comes back only with the next key in the notes.
        if (!on) control<Toolbar>("Toolbar2").setVisible(false);
    };
    auto& kb = addIn<Image>(notes, "Image9", 1800, 0, 375, 255);
    kb.setPicture(keyboardPicture(QSize(toPixels(375), toPixels(255))));
    // The focus goes back to the notes after the keyboard is called up, since the click has to
    // leave the notes ready for typing.
    kb.Click = [this] {
        core::onScreenKeyboard();
        control<RichTextBox>("RichTextBox4").SetFocus();
    };
    auto& notesCaption = addIn<Label>(notes, "Label5", 60, 270, 2300, 255);
    notesCaption.setCaption(QStringLiteral("Zde můžeš psát své poznámky."));
    // The boxes and lists of the tabs end above the buttons of their page.
    auto& box = addIn<RichTextBox>(notes, "RichTextBox4", 60, 540, 2300, kNotesHeight);
    box.setBuddy(notesCaption);
    box.setLocked(true);
    // Filling the box from a file also changes it, so changes made while loading_ is set or the
    // box is locked do not count as the user's. The shared state receives the name of the chapter
    // whose notes are unsaved, not a mere flag.
    box.Change = [this] {
        if (loading_ || control<RichTextBox>("RichTextBox4").Locked()) return;
        core::state().notesDirty = dirtyNameOf(info_);
    };
    for (const char* l : {"Label6", "Label7", "Label8"}) addIn<Label>(notes, l, 60, 0, 0, 0).hide();
    auto& tip = addIn<Label>(notes, "Label19", 60, in(7860), 1815, 255);
    tip.setCaption(QStringLiteral("TIP - Jak na to?"));
    tip.setFont("Arial", 8, true);
    auto& manual = addIn<CommandButton>(notes, "Command6", 60, in(7380), 1815, 375);
    manual.setCaption(QStringLiteral("Manuál k programu"));
    manual.Click = [] { core::userManual(); };
    auto& qrNote = addIn<CommandButton>(notes, info_.qr.note, 60, in(8160), 1815, 375);
    qrNote.setCaption(QStringLiteral("poznámka do QR"));
    addIn<CommandButton>(notes, "Command10", 60, in(8640), 1815, 375);
    addIn<CommandButton>(notes, "Command11", 60, in(9120), 1815, 375);

    QWidget* questions = tabs.page(1);
    auto& q = addIn<RichTextBox>(questions, "RichTextBox5", 60, 60, 2300, kQuestionsHeight);
    q.setLocked(true);
    auto& editQ = addIn<CommandButton>(questions, "Command7", 60, in(9600), 1815, 375);
    editQ.setCaption(QStringLiteral("Editovat otázky"));
    editQ.setVisible(false);

    QWidget* photos = tabs.page(2);
    auto& showPhotos =
        addIn<CheckBox>(photos, "Check2", 60, 0, 1200, 255, QStringLiteral("Zobrazit:"));
    showPhotos.setValue(vbChecked);
    showPhotos.Click = [this] {
        control<FileListBox>("File1").setVisible(control<CheckBox>("Check2").Value());
    };
    // No caption above it: named as its tab says.
    addIn<FileListBox>(photos, "File1", 60, 300, 2300, kPhotoListHeight)
        .setAccessibleName(QStringLiteral("Přidané obrázky"));
    // Only the hint's top is converted to the page; its height is a length and is used as it is.
    for (const PhotoHint& h : photoHints()) {
        auto& hint =
            addIn<Label>(photos, QString::fromLatin1(h.name), 60, in(h.top), 2300, h.height);
        hint.setCaption(QString::fromUtf8(h.text));
        hint.setWordWrap(true);
        hint.setFont("Arial", 8, h.bold);
        if (h.red) hint.setForeColor(rgb(255, 0, 0));
    }
    auto& addPhoto = addIn<CommandButton>(photos, "Command19", 60, in(9120), 1815, 375);
    addPhoto.setCaption(QStringLiteral("Přidat obrázky"));
    addPhoto.setVisible(false);
    auto& delPhoto = addIn<CommandButton>(photos, "Command20", 60, in(9600), 1815, 375);
    delPhoto.setCaption(QStringLiteral("X smazat obrázek"));
    delPhoto.setVisible(false);
    // Stays disabled until File1_Click reports a selected photo. Command21 on the files page waits
    // in the same way for a click in File2.
    delPhoto.setEnabled(false);

    QWidget* files = tabs.page(3);
    auto& l9 = addIn<Label>(files, "Label9", 60, 0, 2300, 255);
    l9.setCaption(QStringLiteral("Přidané soubory:"));
    addIn<FileListBox>(files, "File2", 60, 300, 2300, kFileListHeight).setBuddy(l9);
    auto& addFile = addIn<CommandButton>(files, "Command22", 60, in(9120), 1815, 375);
    addFile.setCaption(QStringLiteral("Přidat soubor"));
    addFile.setVisible(false);
    auto& delFile = addIn<CommandButton>(files, "Command21", 60, in(9600), 1815, 375);
    delFile.setCaption(QStringLiteral("X smazat soubor"));
    delFile.setVisible(false);
    delFile.setEnabled(false);
}

// Runs after the builders because it finds the buttons by name. A name without a button is skipped
// silently: Command12, for one, exists only in a chapter with selectors. Command13 is not in the
// table, as its colour was passed to addSearchButton.
void ChapterScreen::setupHover() {
    const QColor green = rgb(0, 200, 20), yellow = rgb(250, 200, 10);
    const std::pair<const char*, QColor> colours[] = {
        {"Command1", rgb(200, 0, 120)},
        {"Command2", rgb(50, 180, 200)},
        {"Command3", green},
        {"Command4", green},
        {"Command5", green},
        {"Command6", rgb(250, 240, 120)},
        {"Command7", green},
        {"Command8", green},
        {"Command9", green},
        {"Command10", rgb(250, 215, 250)},
        {"Command11", rgb(220, 230, 250)},
        {"Command12", yellow},
        {"Command14", rgb(220, 250, 230)},
        {"Command15", yellow},
        {"Command16", yellow},
        {"Command17", green},
        {"Command18", yellow},
    };
    for (const auto& [name, colour] : colours)
        if (auto* b = find<CommandButton>(name)) b->setHover(colour);
}

}  // namespace chapters
