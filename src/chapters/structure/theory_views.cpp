/*
 * Builds the controls a theory chapter adds to the chapter screen and switches between its views.
 * The setup methods take positions and texts from the member's row, create or move controls and
 * install handlers; later clicks run those handlers, which call the view methods. A view method
 * sets the view buttons, shows or hides panels and sizes Frame3 through placeFrame. The text views
 * end in showChapterText, which loads the chapter's file and reports its path to chapterTextShown;
 * saving later compares that path with its target. The drawing helpers paint pictures in code and
 * share their measures with the labels laid over them.
 */
#include "chapters/structure/theory_chapters.h"

// The views of a theory chapter: its drawing panel and chapter text taking turns, the leaves'
// three views, the caption frame's "+ >>" and "- >>", the "[o]" pictures, the organelle labels
// of the cell and the panel pictures that open windows of their own.

#include <QPainter>
#include <QPixmapCache>

#include "common/app_folder.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

using V = TheoryVariant;

// The wall spans these two limits, and setupOrganelles derives its label columns from them too.
// The right column starts 250 twips beyond the wall, at 8250, and ends at 11130; the left one runs
// from 120 to 3000, which leaves 300 twips before the wall. Moving a limit moves the drawing and
// the side on which a label falls.
constexpr int kDrawingLeft = 3300;  // the cell on its drawing, twips
constexpr int kDrawingRight = 8000;
constexpr int kCellLabelWidth = 2880;

// A long caption takes two lines.
int organelleHeight(const TheoryOrganelle& o) {
    // The size counts characters, not UTF-8 bytes, so accented letters do not push a caption over
    // the limit. Half of this height is where both the mark in cellDrawing and the leader in
    // setupOrganelles lie, so the two must go on using the same function: a short caption at top
    // 1000 gives 1000 + 127 = 1127.
    return QString::fromUtf8(o.caption).size() > 30 ? 480 : 255;
}

// The highlight colour doubles as the label's state: a click compares the label's background with
// it to decide which way to switch. It must therefore stay different from the plain colour in
// organelleColour.
QColor highlightColour() {
    return rgb(255, 128, 0);
}

// The cell drawing of the design: wall, membrane, cytoplasm and a mark where each organelle's
// leader line ends.
QPixmap cellDrawing(const QSize& size, const std::vector<TheoryOrganelle>& organelles) {
    // Positions are in twips and converted, while pen widths, corner radii and the marks' radius
    // are plain pixels. Each shape is painted over the ones before it, so the order runs from the
    // wall inwards and the marks come last.
    QPixmap pm(size);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const auto px = [](int twips) { return toPixels(twips); };
    const QRectF wall(px(kDrawingLeft), px(450), px(kDrawingRight - kDrawingLeft), px(7500));
    p.setPen(QPen(QColor(60, 120, 40), 6));
    p.setBrush(QColor(220, 240, 190));
    p.drawRoundedRect(wall, 40, 40);
    p.setPen(QPen(QColor(120, 170, 80), 2));
    p.setBrush(QColor(240, 250, 220));
    p.drawRoundedRect(wall.adjusted(8, 8, -8, -8), 34, 34);
    p.setBrush(QColor(200, 225, 245));  // the vacuole fills the middle of a plant cell
    p.setPen(QPen(QColor(90, 130, 180), 2));
    // The wall's centre is (5650, 4200), so the vacuole's is (6150, 4600), and it reaches from
    // 4850 to 7450 across and from 2700 to 6500 down, inside the wall. The nucleus reaches right
    // to 5650 and overlaps it, which is why it is painted afterwards.
    p.drawEllipse(wall.center() + QPointF(px(500), px(400)), px(1300), px(1900));
    p.setBrush(QColor(190, 150, 200));
    p.drawEllipse(QPointF(px(5000), px(3840)), px(650), px(600));  // the nucleus
    for (const TheoryOrganelle& o : organelles) {
        const QPointF at(px(o.reach), px(o.top + organelleHeight(o) / 2));
        p.setPen(QPen(QColor(40, 90, 30), 2));
        p.setBrush(QColor(60, 160, 60));
        p.drawEllipse(at, 5, 5);
    }
    return pm;
}

constexpr int kLogoWidth = 1215;
constexpr int kLogoHeight = 1035;

// A logo of our own for a protected area: a badge in the area's hue with its name.
QPixmap areaLogo(const QSize& size, const settings::ProtectedArea& area) {
    QPixmap pm(size);
    const bool park = QString::fromUtf8(area.name).contains(QLatin1String("park"));
    // The hue comes from the area's key alone, so no colour table has to be kept; the remainder
    // stays within 0 to 359, the range a hue may have. Two areas can get similar hues, and their
    // names then tell them apart. A name containing "park" in lower case gets the darker shade
    // here and the oval badge below.
    const QColor hue =
        QColor::fromHsv(static_cast<int>(qHash(QByteArray(area.key)) % 360), 150, park ? 150 : 190);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room for the outline, half of whose width falls outside the badge's edge
    // and would otherwise be cut off by the pixmap.
    const QRectF badge = QRectF(pm.rect()).adjusted(3, 3, -3, -3);
    p.setPen(QPen(hue.darker(140), 3));
    p.setBrush(hue);
    if (park)
        p.drawEllipse(badge);
    else
        p.drawRoundedRect(badge, 10, 10);
    // A mountain ridge and the name under it.
    p.setPen(Qt::NoPen);
    p.setBrush(hue.lighter(170));
    const qreal w = badge.width(), h = badge.height(), x = badge.left(), y = badge.top();
    // The points are fractions of the badge, so the ridge scales with it. Its foot lies at half
    // the height, exactly where the name's rectangle begins.
    p.drawPolygon(
        QPolygonF({QPointF(x + w * 0.2, y + h * 0.5), QPointF(x + w * 0.4, y + h * 0.2),
                   QPointF(x + w * 0.55, y + h * 0.38), QPointF(x + w * 0.68, y + h * 0.25),
                   QPointF(x + w * 0.82, y + h * 0.5)}));
    QFont font("Arial");
    // An eighth of the height, but at least 8 pixels so that the name stays legible: a height of
    // 120 gives 15, a height of 40 gives 8 instead of 5.
    font.setPixelSize(std::max(8, size.height() / 8));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(badge.adjusted(6, h * 0.5, -6, -4), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromUtf8(area.name));
    return pm;
}

}  // namespace

QColor organelleColour(bool highlighted) {
    return highlighted ? highlightColour() : rgb(225, 251, 149);
}

ControlBase* TheoryChapter::drawingPanel() {
    // Null when the row names no panel. The views test for that, but a row with a logo hint, or
    // with a logo whose place is left empty, needs a panel because setupLogos puts the control
    // straight into it.
    return *member_.panelBox ? find<ControlBase>(QString::fromUtf8(member_.panelBox)) : nullptr;
}

// ------------------------------------------------------------------------------ the design

void TheoryChapter::setupViews() {
    // The biotopes' Command3 brings back their introduction panel, as the chapter screen's does.
    auto& text = control<CommandButton>("Command3");
    // The biotopes keep the handler they already have. For the others the choice is made at the
    // click: chapters that stretch the frame need the window's extra height and the shared state
    // set, which textView does not do.
    if (!member_.keepsItemList())
        text.Click = [this] {
            if (member_.stretchesFrame())
                introductionTextView();
            else
                textView();
        };
    if (auto* drawing = find<CommandButton>("Command8"); drawing && *member_.drawingButton) {
        if (!member_.keepsItemList()) {
            // The view button stands in the left column, not among the picture buttons.
            drawing->widget()->setParent(client());
            const bool protection = member_.variant == V::Protection;
            // Both sizes end at 7455, since 7080 + 375 and 6840 + 615 are equal. The button is
            // moved after the change of parent because its position counts from the new parent,
            // and it is shown again because Qt hides a widget whose parent changes.
            drawing->Move(120, protection ? 7080 : 6840, 1815, protection ? 375 : 615);
            drawing->setWordWrap(true);
            drawing->setFont("Arial", 10, true);
            drawing->setVisible(true);
            drawing->Click = [this] {
                if (member_.variant == V::Protection)
                    introductionView();
                else
                    drawingView();
            };
        }
    }
    if (member_.variant == V::Leaves) {
        // Its third view button takes the place of a picture button.
        auto& third = control<CommandButton>("Command4");
        third.widget()->setParent(client());
        // Ends at 6735, which leaves 105 twips above the drawing button at 6840.
        third.Move(120, 6120, 1815, 615);
        third.setCaption(QString::fromUtf8("Okraje listů, složené listy..."));
        third.setWordWrap(true);
        third.setFont("Arial", 10, true);
        third.setVisible(true);
        third.Click = [this] { thirdView(); };
    }
    // The "[o]" button stands 105 twips right of the drawing button and takes the same top and
    // height for each variant. Where the row also names a box, a click on that picture opens the
    // same enlargement.
    if (*member_.bigPicture) {
        auto& big = control<CommandButton>("Command9");
        big.widget()->setParent(client());
        if (member_.variant == V::Protection)
            big.Move(2040, 7080, 615, 375);
        else
            big.Move(2040, 6840, 615, 615);
        big.setCaption(QStringLiteral("[o]"));
        big.setVisible(true);
        big.Click = [this] { enlargedPicture(); };
        if (*member_.bigBox) {
            auto& box = control<PictureBox>(QString::fromUtf8(member_.bigBox));
            box.Click = [this] { enlargedPicture(); };
            box.setAccessibleName(QString::fromUtf8(member_.bigHeading));
        }
    }
    if (!member_.keepsItemList()) {
        auto& enlargeButton = control<CommandButton>("Command15");
        auto& shrinkButton = control<CommandButton>("Command16");
        enlargeButton.setEnabled(true);
        shrinkButton.setEnabled(true);
        auto& chapterBox = control<RichTextBox>("RichTextBox1");
        chapterBox.setWidth(9375);
        // The chapter text lies over the feature box, which only a chosen picture shows.
        control<RichTextBox>("RichTextBox3").setVisible(false);
        chapterBox.raise();
        control<Frame>("Frame3").setVisible(true);
    }
    // Set for the biotopes as well: enlarge and shrink sort out the variants themselves.
    control<CommandButton>("Command15").Click = [this] { enlarge(); };
    control<CommandButton>("Command16").Click = [this] { shrink(); };
    auto& obr = control<CheckBox>("Check3");
    obr.setCaption(QStringLiteral("obrázek"));
    obr.setWidth(1095);
    control<CheckBox>("Check4").setLeft(1560);
}

void TheoryChapter::setupOrganelles() {
    // Chapters without organelles leave here, before Picture3 is asked for and before Command4 and
    // Command5 are taken over. A leaves row must have none, because setupViews uses Command4 as
    // its third view button.
    if (member_.organelles.empty()) return;
    auto& cell = control<PictureBox>("Picture3");
    // The drawing depends on the chapter and the box's size alone: drawn once, kept with the
    // pictures for the next load.
    cell.setPicture(ui::keptDrawing(QStringLiteral("theory-cell-") + name(), cell.size(),
                                    [&] { return cellDrawing(cell.size(), member_.organelles); }));
    const int centre = (kDrawingLeft + kDrawingRight) / 2;
    for (const TheoryOrganelle& o : member_.organelles) {
        // The template's heading and separator of these names have no place on this screen.
        for (const char* name : {o.label, o.line})
            if (auto* old = find<ControlBase>(QString::fromUtf8(name))) delete old->widget();
        // The label goes to the side its organelle is nearer to, the middle being 5650. With a
        // reach of 4000 the label stands at 120 and the leader runs from 3000 to 4000; with 7000
        // it stands at 8250 and the leader runs from 7000 to 8250. A reach must lie between 3000
        // and 8250, or the leader's width is not positive.
        const bool left = o.reach < centre;
        const int labelLeft = left ? 120 : kDrawingRight + 250;
        auto& l =
            addIn<Label>(&cell, QString::fromUtf8(o.label), labelLeft, o.top, kCellLabelWidth, 480);
        l.setCaption(QString::fromUtf8(o.caption));
        l.setWordWrap(true);
        l.setFont("Arial", 8, true);
        l.setBackColor(organelleColour(false));
        l.setForeColor(rgb(0, 0, 0));
        l.widget()->setAutoFillBackground(true);
        l.setAccessibleName(l.Caption());
        const int y = o.top + organelleHeight(o) / 2;
        const int from = left ? labelLeft + kCellLabelWidth : o.reach;
        const int to = left ? o.reach : labelLeft;
        auto& line = addIn<Frame>(&cell, QString::fromUtf8(o.line), from, y, to - from, 30);
        line.setFrameShape(QFrame::NoFrame);
        line.setBackColor(rgb(0, 0, 0));
        line.widget()->setAutoFillBackground(true);
        // The handlers keep the names and look the controls up at each click. The template's
        // controls of the same names were deleted before these were added, so the lookup finds the
        // new ones.
        const QString name = l.Name(), lineName = line.Name();
        l.Click = [this, name] {
            auto& label = control<Label>(name);
            label.setBackColor(organelleColour(label.BackColor() != highlightColour()));
        };
        // Hides the label with its leader, while the mark stays because it is part of the picture.
        // The "+" and "-" buttons change colours alone, so they do not bring a hidden label back.
        l.DblClick = [this, name, lineName] {
            control<Label>(name).setVisible(false);
            control<Frame>(lineName).setVisible(false);
        };
    }
    const auto all = [this](bool highlighted) {
        for (const TheoryOrganelle& o : member_.organelles)
            control<Label>(QString::fromUtf8(o.label)).setBackColor(organelleColour(highlighted));
    };
    // The picture buttons of the template become the drawing's "-" and "+".
    for (const auto& [name, caption, left, on] :
         {std::tuple{"Command4", "-", 0, false}, std::tuple{"Command5", "+", 360, true}}) {
        auto& b = control<CommandButton>(name);
        b.widget()->setParent(cell.widget());
        b.Move(left, 0, 375, 375);
        b.setCaption(QString::fromUtf8(caption));
        b.setVisible(true);
        // The helper is a local of this method, so each button's handler holds its own copy of it;
        // a reference would dangle once setup is over.
        b.Click = [all, on = on] { all(on); };
    }
    control<CommandButton>("Command4").setAccessibleName(QStringLiteral("zrušit zvýraznění"));
    control<CommandButton>("Command5").setAccessibleName(QStringLiteral("zvýraznit pojmy"));
    auto hint = [&](const char* name, const char* text, int left, int top) {
        auto& h = addIn<Label>(&cell, name, left, top, 6000, 255);
        h.setCaption(QString::fromUtf8(text));
        h.setFont("Arial", 8);
        h.setForeColor(rgb(128, 128, 128));
        h.setBackStyle(false);
    };
    hint("Label44", "- tlačítka pro zvýraznění pojmů nebo klikej na popisky...", 840, 60);
    hint("Label45", "- dvojklikem vybraný popisek schovej...", 120, 7980);
}

void TheoryChapter::setupOpeners() {
    // A row with a caption gets a new label, placed in the named box or, if none is named, in the
    // window itself. A row without one refers to a control that must already exist, since it is
    // used unchecked. Both kinds are then wired to their target in the same way.
    for (const TheoryOpener& o : member_.openers) {
        const QString name = QString::fromUtf8(o.control);
        ControlBase* c = find<ControlBase>(name);
        if (*o.caption) {
            QWidget* in = *o.in ? control<PictureBox>(QString::fromUtf8(o.in)).widget() : client();
            auto& l = addIn<Label>(in, name, o.left, o.top, o.width, o.height);
            l.setCaption(QString::fromUtf8(o.caption));
            l.setFont("Arial", 8, true);
            l.setBackColor(organelleColour(false));
            l.widget()->setAutoFillBackground(true);
            l.setAccessibleName(l.Caption());
            l.widget()->setCursor(Qt::PointingHandCursor);
            // A pupil without a mouse reaches the term by Tab and follows it as a link.
            l.setTabStop(true);
            l.KeyDown = [&l](int& key, int) {
                if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return;
                key = 0;
                l.click();
            };
            c = &l;
        } else {
            c->setToolTipText(QString::fromUtf8("Kliknutím zvětšit obrázek..."));
        }
        core::wire(*c, *this, QString::fromUtf8(o.target), o.leave);
    }
}

void TheoryChapter::setupLogos() {
    for (const TheoryLogo& logo : member_.logos) {
        const settings::ProtectedArea* area = nullptr;
        for (const settings::ProtectedArea& a : settings::protectedAreas())
            if (qstrcmp(a.key, logo.area) == 0) area = &a;
        // A logo whose key matches no protected area is skipped without a message. Should two
        // areas share a key, the later one counts, as the search runs to the end.
        if (!area) continue;
        // "-": the left column behind the panel.
        QWidget* in = qstrcmp(logo.in, "-") == 0 ? client()
                      : *logo.in ? control<PictureBox>(QString::fromUtf8(logo.in)).widget()
                                 : drawingPanel()->widget();
        auto& box = addIn<PictureBox>(in, QString::fromUtf8(logo.box), logo.left, logo.top,
                                      kLogoWidth, kLogoHeight);
        // Drawn once for each area and size, then kept with the pictures.
        box.setPicture(
            ui::keptDrawing(QStringLiteral("theory-logo-") + QString::fromUtf8(area->key),
                            box.size(), [&] { return areaLogo(box.size(), *area); }));
        box.setAccessibleName(QString::fromUtf8(area->name));
        box.setToolTipText(QString::fromUtf8("přejít na oficiální stránky..."));
        box.widget()->setCursor(Qt::PointingHandCursor);
        const QString key = QString::fromUtf8(area->key);
        // What the browser makes of the address is its own affair: the chapter stays as it is.
        box.Click = [key] { platform::shell().open(settings::protectedAreaSite(key)); };
    }
    if (*member_.logoHint) {
        // Right of the photo column, which moves down over it on a taller window.
        auto& hint = addIn<Label>(drawingPanel()->widget(), "Label50", 3840, 7800, 8115, 255);
        hint.setCaption(QString::fromUtf8(member_.logoHint));
        hint.setFont("Arial", 8, true);
        hint.setForeColor(rgb(0, 0, 128));
        hint.setBackStyle(false);
    }
}

// ------------------------------------------------------------------------------- the views

void TheoryChapter::placeFrame(int top, int height, int boxHeight) {
    // The callers' tops and heights add up to the same bottom edge: 0 + 10215, 360 + 9855 and 7560
    // + 2655 all give 10215. A new position should keep that sum; introductionTextView alone goes
    // beyond it, by the window's extra height. The box height is passed separately because it is
    // 360 less than the frame's in the tall positions but 355 less in the low one.
    auto& frame = control<Frame>("Frame3");
    frame.setTop(top);
    frame.setHeight(height);
    control<RichTextBox>("RichTextBox1").setHeight(boxHeight);
}

void TheoryChapter::showChapterText() {
    for (const char* b : {"Command15", "Command16", "Command18"})
        control<CommandButton>(b).setVisible(true);
    control<RichTextBox>("RichTextBox1").setWidth(9375);
    // Re-reading the added pictures leaves none chosen: the chapter text is what is shown.
    rereadPictures();
    control<RichTextBox>("RichTextBox3").setVisible(false);
    strip().setText(QString::fromUtf8(member_.title));
    auto& box = control<RichTextBox>("RichTextBox1");
    const QString path = common::appPath(member_.chapterText());
    try {
        box.LoadFile(path);
        // Reported after loading, because filling the box can raise its change handler and mark it
        // as edited; the fresh record replaces that mark.
        chapterTextShown(path);
    } catch (const common::RuntimeError& e) {
        box.setText(QString());
        // A text that is there but unreadable is never replaced by the box.
        const bool missing = core::isMissing(e) || !common::fileExists(path);
        // A missing file keeps its path, so a text typed here can later be saved there. An
        // unreadable one gets an empty path, which matches no target, and as the file exists
        // ulozit leaves it alone. In that case the box stays empty and no message appears.
        chapterTextShown(missing ? path : QString());
        if (!missing) return;
        const QString text = QString::fromUtf8(member_.missingText);
        MsgBox(text, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        box.setText(text);
    }
}

// The disabled view button marks the view in force, so each view disables its own and enables the
// others. In the leaves the text shares the screen with Picture27 and the frame goes to the low
// position; elsewhere the panel is hidden and the frame takes its place.
void TheoryChapter::textView() {
    if (member_.variant == V::Leaves) {
        control<CommandButton>("Command3").setEnabled(false);
        control<CommandButton>("Command8").setEnabled(true);
        control<CommandButton>("Command4").setEnabled(true);
        control<PictureBox>("Picture13").setVisible(false);
        control<PictureBox>("Picture11").setVisible(false);
        control<PictureBox>("Picture27").setVisible(true);
        placeFrame(7560, 2655, 2300);
    } else {
        control<CommandButton>("Command3").setEnabled(false);
        control<CommandButton>("Command8").setEnabled(true);
        if (ControlBase* p = drawingPanel()) p->setVisible(false);
        placeFrame(360, 9855, 9495);
    }
    showChapterText();
}

void TheoryChapter::thirdView() {
    control<CommandButton>("Command4").setEnabled(false);
    control<CommandButton>("Command3").setEnabled(true);
    control<CommandButton>("Command8").setEnabled(true);
    control<PictureBox>("Picture13").setVisible(false);
    control<PictureBox>("Picture11").setVisible(true);
    placeFrame(360, 9855, 9495);
    showChapterText();
}

void TheoryChapter::drawingView() {
    control<CommandButton>("Command3").setEnabled(true);
    control<CommandButton>("Command8").setEnabled(false);
    if (member_.variant == V::Leaves) control<CommandButton>("Command4").setEnabled(true);
    if (ControlBase* p = drawingPanel()) p->setVisible(true);
    strip().setText(QString::fromUtf8(member_.title));
    // The caption frame waits at full height behind the panel, its text and width kept.
    placeFrame(360, 9855, 9495);
}

void TheoryChapter::introductionTextView() {
    core::State& st = core::state();
    st.enlargedCaption = QStringLiteral("1");
    const bool protection = member_.variant == V::Protection;
    if (auto* jizera = find<PictureBox>("Picture17"); protection && jizera)
        jizera->setVisible(true);
    refreshPhotos();
    st.characteristicDirty = QStringLiteral("1");
    control<CommandButton>("Command3").setEnabled(false);
    if (protection) {
        control<CommandButton>("Command8").setEnabled(true);
        control<PictureBox>("Picture13").setVisible(false);
    }
    // The same extra height goes to the frame and the box, so their difference of 360 stays: with
    // 600 they become 10455 and 10095.
    const int dH = heightDelta();
    placeFrame(360, 9855 + dH, 9495 + dH);
    showChapterText();
}

void TheoryChapter::introductionView() {
    if (auto* jizera = find<PictureBox>("Picture17")) jizera->setVisible(false);
    control<CommandButton>("Command8").setEnabled(false);
    control<CommandButton>("Command3").setEnabled(true);
    control<PictureBox>("Picture13").setVisible(true);
    strip().setText(QString::fromUtf8(member_.title));
    placeFrame(360, 9855, 9495);
}

// Chapters that stretch the frame leave the work to the chapter screen's own handler. The others
// move the frame to the very top, and the "+" button gives way to "-".
void TheoryChapter::enlarge() {
    auto& d = control<RichTextBox>("RichTextBox1");
    if (member_.stretchesFrame()) {
        Command15_Click();
        control<CommandButton>("Command16").setEnabled(true);
        return;
    }
    placeFrame(0, 10215, 9855);
    if (!member_.keepsItemList()) d.setWidth(8275);
    control<CommandButton>("Command15").setVisible(false);
    control<CommandButton>("Command16").setVisible(true);
    control<CommandButton>("Command18").setVisible(true);
}

void TheoryChapter::shrink() {
    if (member_.stretchesFrame()) {
        Command16_Click();
        return;
    }
    auto& d = control<RichTextBox>("RichTextBox1");
    const bool chosen = !control<FileListBox>("File1").FileName().isEmpty();
    // The biotopes and the leaves always go down; the other drawings only under a picture.
    const bool down = chosen || member_.keepsItemList() || member_.variant == V::Leaves;
    control<CommandButton>("Command15").setVisible(true);
    if (down) {
        placeFrame(7560, 2655, 2300);
        if (chosen || member_.keepsItemList()) {
            control<CommandButton>("Command18").setVisible(false);
            return;
        }
    } else {
        placeFrame(360, 9855, 9495);
    }
    control<CommandButton>("Command16").setVisible(true);
    control<CommandButton>("Command18").setVisible(true);
    d.setWidth(9375);
}

void TheoryChapter::enlargedPicture() {
    const QString picture =
        common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(member_.bigPicture));
    // With a heading the picture opens in the picture window under that heading. Without one it
    // opens in the pop-up, whose strip is hidden and whose caption is the chapter's title; a
    // bigHeight of 0 leaves the height as it is, while the width is always set and so must be
    // given in the row.
    if (*member_.bigHeading) {
        popUp(QString(windows::PictureWindow), picture, [this](Form&, core::PictureView& view) {
            view.strip().setText(QString::fromUtf8(member_.bigHeading));
        });
        return;
    }
    popUp(QString(windows::PicturePopUp), picture, [this](Form& window, core::PictureView& view) {
        view.strip().setVisible(false);
        window.setCaption(QString::fromUtf8(member_.title));
        if (member_.bigHeight > 0) window.setHeight(member_.bigHeight);
        window.setWidth(member_.bigWidth);
    });
}

}  // namespace chapters
