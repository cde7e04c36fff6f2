/*
 * Shows the plant system as a diagram whose buttons open the chapters of the plant groups, beside
 * a column about the founder of the naming system. Constant tables hold the labels, lines, buttons
 * and pictures; the build methods turn them into controls, loadPanel fills the picture boxes, and
 * applyLayout sends the window's size through systemLayout. The diagram is one box over the photo
 * view: choosing a photo hides it and Command27 brings it back. Control names tie the tables to
 * the layout rows, so a name changed here must change there too.
 */
#include "chapters/system/system_overview.h"

#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include "chapters/system/diagram_line.h"
#include "chapters/system/system_layout.h"
#include "common/app_folder.h"
#include "common/settings.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/colors.h"
#include "ui/tab_order.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

// Used for the chapter's row, at setup and on the return from a photo, so the strip shows the same
// words each time the diagram is up.
const char* const kHeading = "Přehled rostlin - část systematického přehledu...";
// Kept apart from the surname because the visible name joins them with a space and the article
// title with an underscore.
const char* const kFounderFirst = "Carl";
const char* const kFounderSurname = "Linné";

// The rank columns' backgrounds.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kSuperdivision = qRgb(255, 255, 192);
constexpr QRgb kDivision = qRgb(247, 254, 216);
constexpr QRgb kClass = qRgb(232, 244, 255);
constexpr QRgb kDarkBlue = qRgb(0, 0, 192);
constexpr QRgb kGrey = qRgb(128, 128, 128);
// Shared by the label and its bracket lines, so that the colour shows which bracket the label
// belongs to. The green pair for the spore plants uses two shades instead.
constexpr QRgb kVascular = qRgb(192, 64, 0);
constexpr QRgb kSpore = qRgb(0, 128, 0);
constexpr QRgb kSporeLines = qRgb(0, 192, 0);
// Cannot be mistaken for black: qRgb sets the alpha byte, so qRgb(0, 0, 0) is 0xff000000 and not
// 0. As a text colour it means that placeLabel leaves the label's colour alone.
constexpr QRgb kNone = 0;  // a transparent label
// The boxes of the picture row, in twips.
constexpr int kRowPictureWidth = 2160;
// The two sizes serve both buildDiagram and overviewPicturesAtLoad. They must stay shared, or
// pictures would be prepared at a size other than that of their boxes.
constexpr int kRowPictureHeight = 1695;

// A label of the diagram: a column header or block (no caption), a node or a note.
struct DiagramLabel {
    // May name a label that the chapter screen has already made; placeLabel then takes that one
    // over instead of adding a second.
    const char* name;
    const char* caption;
    // In twips, measured from the corner of the diagram box and not of the window.
    int left, top, width, height;
    QRgb colour = kDarkBlue;
    QRgb back = kNone;
    // A fraction is allowed, since several rows use 11.25 or 9.75 points.
    double points = 12;
    bool underline = false;
    bool italic = false;
    const char* font = "Arial";
    bool bold = true;
    bool centred = false;
};

// Column blocks lie behind everything, so they come first; where nodes overlap the later lies
// in front.
const DiagramLabel kBlocks[] = {
    {"Label29", "Podříše:", 600, 120, 1455, 1095, qRgb(0, 0, 0), kWhite, 11.25, true},
    {"Label46", "Nadoddělení:", 2160, 120, 2055, 1095, qRgb(0, 0, 0), kSuperdivision, 11.25, true},
    {"Label28", "Oddělení:", 4320, 120, 2175, 1095, qRgb(0, 0, 0), kDivision, 11.25, true},
    {"Label10", "Třída:", 6600, 120, 2535, 1095, qRgb(0, 0, 0), kClass, 11.25, true},
    {"Label48", "", 2160, 1320, 2055, 645, kNone, kSuperdivision},
    {"Label49", "", 2160, 2040, 2055, 1665, kNone, kSuperdivision},
    {"Label50", "", 2160, 4080, 2055, 2415, kNone, kSuperdivision},
    {"Label51", "", 4320, 1320, 2175, 2565, kNone, kDivision},
    {"Label52", "", 4320, 4080, 2175, 2565, kNone, kDivision},
    {"Label2", "", 6600, 1320, 2535, 5535, kNone, kClass},
};

// Order matters here as well. Label45 spans 240 to 1575 across and 2160 to 2760 down, which
// overlaps the white ground of Label31 (720 to 2055, 1320 to 6375). Placed earlier, it would be
// partly hidden.
const DiagramLabel kNodes[] = {
    {"Label35", "Nižší rostliny", 720, 600, 1335, 615, kGrey, kWhite},
    {"Label32", "řasy", 2280, 840, 1815, 300, kGrey},
    {"Label31", "Vyšší rostliny", 720, 1320, 1335, 5055, qRgb(192, 0, 192), kWhite},
    {"Label43", "mechorosty", 2280, 1530, 1815, 300, kDarkBlue, kNone, 12, true},
    // The second name of a pair sits three pixels lower than its row, so that the first keeps its
    // descenders.
    {"Label42", "- játrovky", 5160, 1440, 1335, 285},
    {"Label20", "- mechy", 5160, 1725, 1335, 285},
    {"Label40", "kapraďorosty", 2280, 2130, 1815, 300, kDarkBlue, kNone, 12, true},
    {"Label30", "- plavuně", 5160, 2280, 1335, 285},
    {"Label27", "- přesličky", 5160, 2880, 1335, 285},
    {"Label26", "- kapradiny", 5160, 3480, 1335, 285},
    {"Label41", "semenné rostliny", 2280, 4200, 1815, 585, kDarkBlue, kNone, 12, true},
    {"Label25", "nahosemenné rostliny", 4440, 4680, 1695, 585},
    {"Label39", "- cykasy", 7440, 4560, 1695, 285},
    {"Label15", "- jinany", 7440, 4845, 1695, 285},
    {"Label13", "- jehličnany", 7440, 5160, 1695, 285},
    {"Label24", "krytosemenné rostliny", 4440, 5760, 1695, 585},
    {"Label22", "- jednoděložné", 7440, 5760, 1695, 285},
    {"Label23", "- dvouděložné", 7440, 6240, 1695, 285},
    {"Label45", "cévnaté rostliny", 240, 2160, 1335, 600, kVascular, kNone, 11.25, false, false,
     "Comic Sans MS"},
    {"Label21", "výtrusné rostliny", 7920, 3360, 1335, 600, kSpore, kNone, 11.25, false, false,
     "Comic Sans MS"},
    {"Label1", "Jde o část systematického přehledu rostlin!", 360, 6720, 6255, 300, qRgb(0, 0, 0),
     kNone, 11.25, false, true, "Arial", false},
    {"Label33",
     " Taxonomické systémy jsou stále upravovány na základě nových analýz příbuznosti DNA.", 240,
     9360, 9135, 255, qRgb(64, 64, 64), kNone, 9.75, false, true, "Arial", false},
};

// The named lines move with the window's height; the others join rows that stay.
const DiagramLineEnds kLines[] = {
    // "Nižší rostliny" to "řasy", "Vyšší rostliny" to its three superdivisions.
    {"Line1", 1920, 990, 2280, 990},
    {"Line3", 1920, 1680, 2100, 1680},
    {"Line4", 2100, 1680, 2100, 4380},
    {"Line5", 2100, 1680, 2280, 1680},
    {"Line6", 2100, 2280, 2280, 2280},
    {"Line7", 2100, 4380, 2280, 4380},
    // The mosses and the ferns' relatives to their divisions.
    {"Line8", 3720, 1680, 4320, 1680},
    {"Line9", 3600, 2400, 4320, 2400},
    {"Line13", 3600, 2400, 3600, 3600},
    {"Line15", 3600, 3000, 4320, 3000},
    {"Line17", 3600, 3600, 4320, 3600},
    // The seed plants: gymnosperms and angiosperms and their classes.
    {"Line27", 3360, 4560, 3360, 6000},
    {"Line18", 3360, 4920, 4440, 4920},
    {"Line14", 3360, 6000, 4320, 6000},
    {"Line19", 6120, 4800, 6600, 4800},
    {"Line20", 6120, 5280, 6600, 5280},
    // These two end at their buttons' edge, where they are seen to end.
    {"Line40", 6120, 5880, 6600, 5880},
    {"Line41", 6120, 6360, 6600, 6360},
    // The two brackets with their arrows.
    {"Line32", 360, 2040, 9240, 2040, kVascular, true},
    {"Line33", 9240, 2040, 9240, 6600, kVascular, true},
    {"Line36", 9240, 6600, 9360, 6360, kVascular},
    {"Line37", 9240, 6600, 9120, 6360, kVascular},
    {"Line11", 360, 3960, 9000, 3960, kSporeLines, true},
    {"Line16", 9000, 3960, 9000, 3120, kSporeLines, true},
    {"Line34", 9000, 3120, 9120, 3360, kSporeLines},
    {"Line35", 9000, 3120, 8880, 3360, kSporeLines},
};

// The founder's portrait, drawn here: a scholar in a powdered wig and a dark coat before a
// green backdrop, with a sprig of twin flowers.
QPixmap founderPortrait(const QSize& size) {
    // A new pixmap has undefined contents, so the gradient must fill the whole of it before any
    // shape is drawn. The size must not be empty, because a null pixmap cannot be painted on.
    QPixmap pm(size);
    // Shapes are placed as fractions of these two, so the drawing follows the size of its box.
    // Later shapes cover earlier ones, which fixes the order from backdrop to sprig.
    const double w = size.width(), h = size.height();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, h);
    back.setColorAt(0, QColor(120, 150, 110));
    back.setColorAt(1, QColor(50, 70, 45));
    p.fillRect(pm.rect(), back);
    // Coat and shoulders.
    QPainterPath coat;
    coat.moveTo(w * 0.05, h);
    coat.cubicTo(w * 0.08, h * 0.72, w * 0.3, h * 0.66, w * 0.5, h * 0.66);
    coat.cubicTo(w * 0.7, h * 0.66, w * 0.92, h * 0.72, w * 0.95, h);
    coat.closeSubpath();
    p.fillPath(coat, QColor(45, 35, 60));
    // Cravat.
    QPainterPath cravat;
    cravat.moveTo(w * 0.42, h * 0.66);
    cravat.lineTo(w * 0.58, h * 0.66);
    cravat.lineTo(w * 0.54, h * 0.86);
    cravat.lineTo(w * 0.46, h * 0.86);
    cravat.closeSubpath();
    p.fillPath(cravat, QColor(245, 242, 230));
    // Wig, behind the face.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(225, 222, 210));
    // Spans 0.24 to 0.76 of the width, while the face drawn over it spans 0.34 to 0.66, so a tenth
    // of the width shows on each side.
    p.drawEllipse(QRectF(w * 0.24, h * 0.16, w * 0.52, h * 0.5));
    for (int i = 0; i < 3; ++i) {
        // Gives 0.36, 0.44 and 0.52 of the height. Each curl is 0.09 high but the step is 0.08, so
        // neighbours overlap slightly and no gap shows between them.
        const double y = h * (0.36 + 0.08 * i);
        p.drawEllipse(QRectF(w * 0.2, y, w * 0.14, h * 0.09));
        p.drawEllipse(QRectF(w * 0.66, y, w * 0.14, h * 0.09));
    }
    // Face.
    p.setBrush(QColor(238, 200, 170));
    p.drawEllipse(QRectF(w * 0.34, h * 0.24, w * 0.32, h * 0.36));
    p.setBrush(QColor(60, 45, 35));
    p.drawEllipse(QRectF(w * 0.41, h * 0.37, w * 0.04, h * 0.025));
    p.drawEllipse(QRectF(w * 0.55, h * 0.37, w * 0.04, h * 0.025));
    // Below a width of 90 pixels the quotient would fall under 1, so the line is held at one
    // pixel; at 180 pixels it is two.
    p.setPen(QPen(QColor(150, 80, 70), std::max(1.0, w / 90)));
    p.setBrush(Qt::NoBrush);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 200 degrees
    // over 140 to 340 is the lower side of the ellipse, which makes a smile.
    p.drawArc(QRectF(w * 0.44, h * 0.45, w * 0.12, h * 0.06), 200 * 16, 140 * 16);
    // The twin-flowered sprig on the coat.
    p.setPen(QPen(QColor(70, 130, 60), std::max(1.0, w / 70)));
    p.drawLine(QPointF(w * 0.7, h * 0.98), QPointF(w * 0.72, h * 0.78));
    p.drawLine(QPointF(w * 0.72, h * 0.78), QPointF(w * 0.66, h * 0.72));
    p.drawLine(QPointF(w * 0.72, h * 0.78), QPointF(w * 0.79, h * 0.72));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 170, 200));
    // Both radii come from the width, so the flower stays round when the box is not square. The
    // centres are the ends of the two branches drawn above.
    p.drawEllipse(QPointF(w * 0.66, h * 0.72), w * 0.03, w * 0.03);
    p.drawEllipse(QPointF(w * 0.79, h * 0.72), w * 0.03, w * 0.03);
    return pm;
}

QString founderName() {
    return QString::fromUtf8(kFounderFirst) + ' ' + QString::fromUtf8(kFounderSurname);
}

// The text goes to setHtml, so a literal > is written as &gt;. The name fills %1; another %
// followed by a digit would be taken for a placeholder too.
QString founderText() {
    return QString::fromUtf8(
               "<p style=\"font-family:Arial; font-size:10pt\">%1 (1707–1778) byl švédský "
               "přírodovědec a lékař. Zavedl dvouslovné pojmenování rostlin a živočichů - jméno "
               "rodové a druhové - a položil základy botanické i zoologické systematiky. Jeho "
               "třídění přírody v upravené podobě používáme dodnes.</p>"
               "<p style=\"font-family:Arial; font-size:10pt\"><u>Třídění:</u><br/><b>Říše</b> "
               "&gt; <b>Kmen</b> (<b>Oddělení</b>) &gt; <b>Třída</b> &gt; <b>Řád</b> &gt; "
               "<b>Čeleď</b> &gt; <b>Rod</b> &gt; <b>Druh</b></p>"
               "<p style=\"font-family:Arial; font-size:8pt\">Portrét: vlastní kresba programu "
               "FLAVINKA</p>")
        .arg(founderName());
}

// Makes a label of the diagram from its table row, or reuses one of the same name. Both ways run
// through the same settings below, so a reused label does not keep its old caption, font or
// background.
Label& placeLabel(Form& w, QWidget* in, const DiagramLabel& d) {
    const QString name = QString::fromUtf8(d.name);
    // The chapter screen's heading label is one of the column blocks here.
    Label* l = w.find<Label>(name);
    if (l) {
        // In Qt a change of parent hides the widget and places it at the new parent's corner, so
        // Move and show must follow. The label also goes to the end of the parent's children,
        // which keeps the table's front-to-back order.
        l->setParent(in);
        l->Move(d.left, d.top, d.width, d.height);
        l->show();
    } else {
        l = &w.addIn<Label>(in, name, d.left, d.top, d.width, d.height);
    }
    l->setCaption(QString::fromUtf8(d.caption));
    l->setWordWrap(true);
    l->setAlignment(d.centred ? vbCenter : vbLeftJustify);
    // Adds the top flag to what the call before it has set, so it has to come second. Without it a
    // short caption need not start at the top of a tall block.
    l->QLabel::setAlignment(l->QLabel::alignment() | Qt::AlignTop);
    l->setFont(QString::fromUtf8(d.font), d.points, d.bold, d.italic);
    if (d.underline) {
        // The call to setFont above takes no underline, so the finished font is read back, changed
        // and set through QWidget. Done earlier, the underline would be lost.
        QFont f = l->font();
        f.setUnderline(true);
        l->QWidget::setFont(f);
    }
    if (d.colour != kNone) l->setForeColor(QColor::fromRgb(d.colour));
    if (d.back != kNone) {
        l->setBackColor(QColor::fromRgb(d.back));
        l->setBackStyle(true);
    } else {
        // Set explicitly because a label taken over from the chapter screen may have had a filled
        // background, which would hide the column block behind it.
        l->setBackStyle(false);
    }
    return *l;
}

}  // namespace

// The rows run from the top down, and buildDiagram makes the Tab order from them, so a new row
// belongs at its height and not at the end. The table is built on the first call and shared
// afterwards.
const std::vector<SystemButton>& systemButtons() {
    static const std::vector<SystemButton> rows = {
        {"Command24", 4320, 1440, windows::MossesChapter, "mechorosty"},
        {"Command23", 4320, 2160, windows::ClubmossesChapter, "plavuně"},
        {"Command12", 4320, 2760, windows::HorsetailsChapter, "přesličky"},
        {"Command3", 4320, 3360, windows::FernsChapter, "kapradiny"},
        {"Command25", 6600, 4560, windows::CycadsChapter, "cykasy a jinany"},
        {"Command26", 6600, 5040, windows::ConifersChapter, "jehličnany"},
        {"Command2", 6600, 5640, windows::MonocotsChapter, "jednoděložné"},
        {"Command1", 6600, 6120, windows::DicotMenu, "dvouděložné"},
    };
    return rows;
}

// The lefts are 2280 apart and the boxes 2160 wide, which leaves 120 twips between neighbours.
// Files are given below soubory/; loadPanel and overviewPicturesAtLoad both add that folder.
const std::vector<SystemPicture>& systemPictures() {
    static const std::vector<SystemPicture> rows = {
        {"Picture4", 360, "image/hvězdnicovité/30_slunecnice2.jpg", "Label36", "dvouděložné",
         "slunečnice"},
        {"Picture5", 2640, "image/jednoděložné/03_lilie.jpg", "Label37", "jednoděložné", "lilie"},
        {"Picture6", 4920, "image/nahosemenné/03_jedle.jpg", "Label38", "jehličnany", "jedle"},
        {"Picture7", 7200, "image/výtrusné/preslicka.jpg", "Label44", "kapraďorosty", "přeslička"},
    };
    return rows;
}

// Returns just the path; the click handler puts the encyclopedia's address in front. Percent
// encoding turns é into %C3%A9 and keeps the underscore, so the result is plain ASCII and
// fromLatin1 loses nothing.
QString founderArticle() {
    const QString title =
        QString::fromUtf8(kFounderFirst) + '_' + QString::fromUtf8(kFounderSurname);
    return QStringLiteral("/wiki/") + QString::fromLatin1(QUrl::toPercentEncoding(title));
}

// The note button named in the row, Command28, must agree with the rows and the tab page list in
// systemLayout.
const std::vector<ChapterInfo>& systemChapters() {
    static const std::vector<ChapterInfo> rows = fromCatalogue({
        {.key = "teorie_system",
         .make = screenOf<SystemOverview>,
         .texts =
             {.caption =
                  "FLAVINKA - Přehled rostlin - část systematického přehledu rostlin - dle zažité "
                  "taxonomie",
              .groupLabel = "",
              .heading = "",
              .characteristicButton = ""},
         .navigation = {.homeCaption = ">>>",
                        .ownMenuItem = "system",
                        .teachingLeave = core::Leave::AfterShow},
         .lists = {.colour = QColor(),  // no list to colour
                   .selectors = false,
                   .counter = ""},
         .item = {.fruitButton = false},
         .panel = {.heading = kHeading},
         .characteristic = {.shown = false, .editButton = ""},
         .qr = {.box = "", .note = "Command28"},
         .web = {.searchLatin = "system vyssich rostlin",
                 .searchCzech = "systém vyšších rostlin",
                 .searchesItem = false},
         .keys = {.tabStops = false},
         .saving = {.strict = true, .beeps = false}},
    });
    return rows;
}

// The box's visibility is itself the state, with no separate flag that photoChosen and
// Command27_Click would have to keep in step.
bool SystemOverview::showsDiagram() const {
    return control<PictureBox>("Picture3").Visible();
}

void SystemOverview::setup() {
    // Must run first: the controls hidden, moved and recaptioned below are the ones it makes.
    ChapterScreen::setup();
    // No item list: the template's list column gives way to the founder.
    for (const char* name : {"List1", "Line2", "Line12", "Picture13", "Command9"})
        if (auto* c = find<ControlBase>(name)) c->setVisible(false);
    // Its right edge, 3000 + 9375 = 12375, matches that of the diagram box, 2760 + 9615.
    strip().Move(3000, 0, 9375, 375);
    strip().setText(QString::fromUtf8(kHeading));
    buildLeftColumn();
}

// Stacks the column from the top: portrait to 3480, name to 3825, text from 3840 to 8535, then the
// buttons from 8640. The text's height and the tops below it are the bases in systemLayout and
// must be changed in both places, or the first layout pass would undo them.
void SystemOverview::buildLeftColumn() {
    auto& portrait = add<Image>("Image6", 0, 120, 2700, 3360);
    // The portrait is drawn to the box's size, so the box has to be placed first.
    portrait.setPicture(founderPortrait(portrait.size()));
    portrait.setToolTipText(QStringLiteral("klikni..."));
    portrait.setAccessibleName(founderName() + QStringLiteral(" - článek v encyklopedii"));
    // The shell's result is not looked at: the browser reports its own failures.
    portrait.Click = [] { platform::shell().open(settings::encyclopedia() + founderArticle()); };
    auto& name = add<Label>("Label34", 0, 3480, 2700, 345);
    name.setCaption(founderName());
    name.setFont("Arial", 14.25, true);
    name.setForeColor(rgb(0, 0, 128));
    name.setAlignment(vbCenter);
    name.setBackStyle(false);
    auto& text = add<RichTextBox>("RichTextBox6", 120, 3840, 2535, 4695);
    text.setHtml(founderText());
    text.setLocked(true);

    auto& show = add<CommandButton>("Command27", 120, 8640, 1335, 615);
    show.setCaption(QStringLiteral("Zobrazit systém"));
    show.setFont("Arial", 10, true);
    show.setWordWrap(true);
    // Disabled while the diagram is showing, since there is nothing to return from; photoChosen
    // enables it.
    show.setEnabled(false);
    show.setHover(rgb(250, 200, 10));
    show.Click = [this] { Command27_Click(); };
    for (const char* b : {"Command15", "Command16"})
        control<CommandButton>(b).Move(1560, 8640, 615, 615);
    control<CheckBox>("Check3").Move(120, 9360, 1215, 375);
    control<CheckBox>("Check3").setCaption(QStringLiteral("obrázek"));
    control<CheckBox>("Check4").Move(1440, 9360, 1095, 375);
    control<CommandButton>("Command14").Move(120, 9720, 1335, 495);
    control<CommandButton>("Command13").Move(1560, 9720, 975, 495);
    control<PictureBox>("Picture2").Move(1800, 9840, 495, 330);
}

void SystemOverview::buildPanel() {
    buildDiagram();
}

// Children made later lie in front, so the order is column blocks, nodes, lines, then buttons and
// pictures. The positions are those for the base window size; applyLayout shifts them afterwards.
void SystemOverview::buildDiagram() {
    // The diagram lies over the photo box and the caption frame.
    auto& diagram = add<PictureBox>("Picture3", 2760, 360, 9615, 9855);
    // Without its own filled background the box would let the photo box and the caption frame show
    // through between the labels.
    diagram.setAutoFillBackground(true);
    diagram.setBackColor(rgb(255, 255, 255));
    // Parent of the whole diagram, so hiding or showing Picture3 takes the labels, lines, buttons
    // and pictures with it.
    QWidget* in = diagram.widget();
    for (const DiagramLabel& d : kBlocks) placeLabel(*this, in, d);
    for (const DiagramLabel& d : kNodes) placeLabel(*this, in, d);
    // The lines run in front of the nodes' white ground, so that the brackets enclose their rows
    // unbroken; the buttons they lead to lie in front of them.
    for (const DiagramLineEnds& r : kLines)
        addIn<DiagramLine>(in, QString::fromUtf8(r.name), 0, 0, 0, 0).setLine(r);
    // Tab walks the diagram's buttons from the top down, whichever of them the chapter screen
    // made first.
    QWidget* previous = nullptr;
    for (const SystemButton& b : systemButtons()) {
        const QString name = QString::fromUtf8(b.name);
        // Some names are the chapter screen's own buttons, which take their new place.
        CommandButton* button = find<CommandButton>(name);
        if (button) {
            // As with the labels, the change of parent hides the button and resets its place, so
            // it is moved and shown again.
            button->setParent(in);
            button->Move(b.left, b.top, 735, 495);
            button->show();
        } else {
            button = &addIn<CommandButton>(in, name, b.left, b.top, 735, 495);
        }
        button->setWordWrap(false);
        button->setCaption(QStringLiteral(">>>"));
        button->setFont("Arial", 10, true);
        // The visible captions are all ">>>", so a screen reader needs the group's name to tell
        // the buttons apart.
        button->setAccessibleName(QString::fromUtf8(b.group) + QStringLiteral(" >>>"));
        // A button taken over from the chapter screen may still carry a focus handler for its
        // former role, which must not run here.
        button->GotFocus = {};
        core::wire(*button, *this, QString::fromUtf8(b.target), core::Leave::AfterShow);
        // Skipped for the first button, which has no predecessor; the eight rows give seven links.
        if (previous) ui::setTabOrder(previous, button);
        previous = button;
    }
    // The boxes start empty and get their pictures in loadPanel.
    for (const SystemPicture& p : systemPictures()) {
        addIn<PictureBox>(in, QString::fromUtf8(p.box), p.left, 7200, kRowPictureWidth,
                          kRowPictureHeight);
        auto& caption = addIn<Label>(in, QString::fromUtf8(p.label), p.left, 8880, 2160, 285);
        caption.setCaption(QString::fromUtf8(p.caption));
        caption.setFont("Arial", 11.25);
        caption.setForeColor(rgb(0, 0, 255));
        caption.setAlignment(vbCenter);
        caption.setBackStyle(false);
    }
}

// Lists the same files in the same order as loadPanel, and has to follow it when a picture is
// added or dropped. The background has no size, while the row pictures carry the size of their
// boxes.
std::vector<ui::PictureAhead> overviewPicturesAtLoad() {
    std::vector<ui::PictureAhead> out = {
        {common::appPath(QStringLiteral("soubory/pozadi.jpg")), {}}};
    // The boxes are in twips and the pictures in pixels: at 15 twips to a pixel, 2160 by 1695
    // becomes 144 by 113.
    const QSize row(toPixels(kRowPictureWidth), toPixels(kRowPictureHeight));
    for (const SystemPicture& p : systemPictures())
        out.push_back(
            {common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(p.file)), row});
    return out;
}

void SystemOverview::loadPanel() {
    // One step: a missing file stops the program, any other failure skips the rest of it.
    bool complete = false;
    if (!loadRequired([&] {
            setPicture(loadPicture(common::appPath(QStringLiteral("soubory/pozadi.jpg"))));
            for (const SystemPicture& p : systemPictures()) {
                panelPictures().cover(
                    control<PictureBox>(QString::fromUtf8(p.box)),
                    common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(p.file)));
            }
            // The last statement of the step, so it is not reached if a picture before it fails.
            // That tells a finished load from one that broke off although loadRequired returned
            // true, and only a finished one goes on to the questions.
            complete = true;
        }))
        return;
    if (complete) loadQuestions();
}

// Reads the size and the enlarged flag afresh on each call; systemLayout just computes the steps
// and applySteps carries them out.
void SystemOverview::applyLayout() {
    applySteps(systemLayout({.outerWidth = double(Width()),
                             .outerHeight = double(Height()),
                             .osName = core::osName(),
                             .enlargedFlag = core::state().enlargedCaption}));
}

// Hiding the diagram uncovers the photo box and caption frame beneath it. Command27 must be
// enabled along with it, as it is the button that brings the diagram back.
void SystemOverview::photoChosen() {
    control<PictureBox>("Picture3").setVisible(false);
    control<CommandButton>("Command27").setEnabled(true);
}

// Undoes photoChosen and also any enlarging of the caption frame, so the next photo starts from
// the small frame.
void SystemOverview::Command27_Click() {
    control<PictureBox>("Picture3").setVisible(true);
    strip().setText(QString::fromUtf8(kHeading));
    for (const char* b : {"Command27", "Command15", "Command16"})
        control<CommandButton>(b).setEnabled(false);
    // The frame's 2655 and the text's 2300 are the bases systemLayout takes for a frame that is
    // not enlarged; 7560 + 2655 puts the lower edge at 10215.
    auto& frame = control<Frame>("Frame3");
    frame.setTop(7560);
    frame.setHeight(2655);
    control<RichTextBox>("RichTextBox1").setHeight(2300);
    control<CommandButton>("Command15").setVisible(true);
    control<CommandButton>("Command18").setVisible(false);
    // Without this the next layout pass would still read "1" and stretch the frame to the enlarged
    // bases of 9855 and 9495.
    core::state().enlargedCaption = QStringLiteral("0");
}

void SystemOverview::Form_KeyDown(int& key, int) {
    // The help key is tried first, and once handled it goes no further.
    if (core::helpKey(key)) return;
    switch (key) {
        // These three go on unchanged, whichever control has the focus.
        case Qt::Key_F5:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            sendPresenterKey(key);
            break;
        // Qt can report the same key code for the keypad's decimal point, so the source is checked
        // and the keypad's is ignored.
        case Qt::Key_Period:
            // Tab also while a toolbar is up: the presenter's remote has no other way on.
            if (!keyFromKeypad()) sendPresenterKey(key);
            break;
        default:
            break;
    }
}

}  // namespace chapters
