/*
 * Runs a screen where fruits are found by group, kind and name, beside panels of example pictures.
 * groupClick shows a group's panel and fills the kind list, or the fruit list at once when the
 * group has no kinds; kindClick reads a kind's fruits from a list file; fruitClick hides the
 * panels and loads the fruit's picture and texts. theoryView drops the choice and shows the
 * general text in a tall frame. descriptionFile_ and featureFile_ record which files the two text
 * boxes belong to, so loadTheory and fruitClick clear them before reading and set them again
 * afterwards.
 */
#include "chapters/system/fruit_chapter.h"

#include <QPainter>

#include "chapters/chapter_paths.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/fit_text.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

using P = LayoutProperty;

const QString kNoText = QStringLiteral("Text není k dispozici!");
const QString kTheoryMissing = QString::fromUtf8(
    "Text o flavince nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");

// The kinds in the order a chosen line is compared with them.
const char* const kKinds[] = {"EXOTICKÉ",   "BOBULE",   "PECKOVICE", "MĚCHÝŘEK", "MALVICE",
                              "PLODENSTVÍ", "SOUPLODÍ", "NAŽKA",     "OŘÍŠEK",   "OBILKA",
                              "LUSK",       "TOBOLKA",  "ŠEŠULE",    "ŠEŠULKA",  "TVRDKA"};

// A picture of an example panel with the caption above it.
struct Example {
    const char* box;
    const char* label;
    const char* caption;
    // The picture's corner in twips inside the panel's ground. buildPanel puts the caption 300
    // above it, so a top below 300 would push the caption off the ground.
    int left, top;
};

struct ExamplePanel {
    const char* frame;
    const char* caption;
    // The name of the box that serves as ground. "Picture13" is special: buildPanel takes the
    // template's own panel for it instead of making a new box.
    const char* background;
    std::vector<Example> examples;
};

// A panel's ground and its example pictures, twips. The pictures stand in three columns, the
// middle one raised between the corners' rows; so narrow that no picture or caption lies over
// another.
constexpr int kGroundWidth = 9375, kGroundHeight = 6855;
constexpr int kExampleWidth = 2985, kExampleHeight = 2775;
// With these numbers kRight is 9375 - 120 - 2985 = 6270 and kCentre is (9375 - 2985) / 2 = 3195.
// The left column ends at 3105 and the middle one at 6180, which leaves 90 twips between
// neighbours. The upper row ends at 360 + 2775 = 3135, above the lower captions at 3540, and the
// lower row ends at 6615, inside the ground's 6855.
constexpr int kLeft = 120, kRight = kGroundWidth - kLeft - kExampleWidth,
              kCentre = (kGroundWidth - kExampleWidth) / 2, kUpper = 360, kMiddle = 2280,
              kLower = 3840;
constexpr int kCaptionPoints = 10;

// The order counts: the first entry is the panel the chapter opens on. buildPanel stacks it in
// front, loadPanel hides the ones after it, and fruitPicturesAtLoad gives sizes for its pictures
// only. The list is built once and lives until the program ends, so references into it stay valid.
const std::vector<ExamplePanel>& examplePanels() {
    static const std::vector<ExamplePanel> all = {
        {"Frame6",
         "Plody DUŽNATÉ",
         "Picture3",
         {{"Picture20", "Label25", "SOUPLODÍ peckoviček - ostružník", kLeft, kUpper},
          {"Picture4", "Label24", "PECKOVICE - nektarinka", kRight, kUpper},
          {"Picture6", "Label22", "BOBULE - rajče", kCentre, kMiddle},
          {"Picture5", "Label10", "MALVICE - jablko", kLeft, kLower},
          {"Picture7", "Label23", "PLODENSTVÍ - hrozen", kRight, kLower}}},
        {"Frame7",
         "Plody SUCHÉ - NEPUKAVÉ - jednosemenné",
         "Picture13",
         {{"Picture16", "Label26", "NAŽKA - slunečnice roční", kLeft, kUpper},
          {"Picture14", "Label27", "OŘÍŠEK - líska obecná", kRight, kUpper},
          {"Picture15", "Label28", "OBILKA - proso seté ", kCentre, kMiddle},
          {"Picture17", "Label33", "TVRDKA - brutnákovité", kLeft, kLower},
          {"Picture18", "Label29", "OBILKA - oves setý", kRight, kLower}}},
        {"Frame8",
         "Plody SUCHÉ - PUKAVÉ - vícesemenné",
         "Picture19",
         {{"Picture9", "Label13", "ŠEŠULE - řepka setá", kLeft, kUpper},
          {"Picture8", "Label15", "LUSK - vikev ptačí", kRight, kUpper},
          {"Picture10", "Label1", "TOBOLKA - mák setý", kCentre, kMiddle},
          {"Picture11", "Label31", "LUSK - fazol obecný", kLeft, kLower},
          {"Picture12", "Label32", "LUSK - hrách setý", kRight, kLower}}},
    };
    return all;
}

// A pea pod of the window's own design, drawn once for each size and then kept with the other
// pictures.
QPixmap peaPod(const QSize& size) {
    return ui::keptDrawing(QStringLiteral("pea-pod"), size, [size] {
        QPixmap pm(size);
        pm.fill(QColor(240, 250, 225));
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(110, 170, 60));
        p.setPen(QPen(QColor(60, 110, 30), 3));
        // The pod is set in fractions of the picture, so it scales with it: at 200 by 100 it
        // starts at (20, 35), is 160 wide and 30 high, and its corner radius of 15 makes both ends
        // half circles.
        const QRectF pod(size.width() * 0.1, size.height() * 0.35, size.width() * 0.8,
                         size.height() * 0.3);
        p.drawRoundedRect(pod, pod.height() / 2, pod.height() / 2);
        p.setBrush(QColor(170, 220, 90));
        // The centres lie at 0.15, 0.325, 0.5, 0.675 and 0.85 of the pod's width, even about its
        // middle. In a pod 160 by 30 they are 28 apart with a radius of 9, so the peas neither
        // touch nor reach the edge.
        for (int i = 0; i < 5; ++i)
            p.drawEllipse(QPointF(pod.left() + pod.width() * (0.15 + 0.175 * i), pod.center().y()),
                          pod.height() * 0.3, pod.height() * 0.3);
        // The return value is made before the local painter is destroyed, so the painter has to
        // let go of the pixmap here, before it is handed on.
        p.end();
        return pm;
    });
}

}  // namespace

// Entry n belongs to the button "Option" followed by n + 1. The kinds must be spelled as in
// kKinds, or fruitKindList finds no file for them and kindClick leaves the fruit list empty. A
// group without kinds makes groupClick fill the fruit list directly. The panel names a frame of
// examplePanels(), and two groups may share one, as "Frame6" shows.
const std::vector<FruitGroup>& fruitGroups() {
    static const std::vector<FruitGroup> all = {
        {"plody DUŽNATÉ ",
         qRgb(252, 224, 97),
         "klikni v seznamu na dužnaté plody...",
         {"BOBULE", "MALVICE", "PECKOVICE", "PLODENSTVÍ", "SOUPLODÍ", "EXOTICKÉ"},
         "Frame6"},
        {"plody SUCHÉ - nepukavé",
         qRgb(236, 250, 58),
         "klikni v seznamu na suché - nepukavé plody...",
         {"NAŽKA", "OBILKA", "OŘÍŠEK", "TVRDKA"},
         "Frame7"},
        {"plody SUCHÉ - pukavé ",
         qRgb(255, 255, 128),
         "klikni v seznamu na suché - pukavé plody...",
         {"LUSK", "MĚCHÝŘEK", "TOBOLKA", "ŠEŠULE", "ŠEŠULKA"},
         "Frame8"},
        {"plody JEDOVATÉ ",
         qRgb(255, 224, 192),
         "klikni v seznamu na jedovaté plody rostlin...",
         {},
         "Frame6"},
    };
    return all;
}

// Gives the list file's name without folder or extension: "LUSK" becomes "plody_lusk", and
// accented capitals are lowered too, so "OŘÍŠEK" becomes "plody_oříšek". The match is exact and
// case-sensitive; any other text, the empty one included, gives an empty string.
QString fruitKindList(const QString& kind) {
    for (const char* k : kKinds)
        if (kind == QString::fromUtf8(k)) return QStringLiteral("plody_") + kind.toLower();
    return QString();
}

QString fruitTheoryFile() {
    return QStringLiteral("soubory/texty/teorie plody.rtf");
}

LayoutResult fruitLayout(const LayoutInput& in) {
    using ui::byHeight;
    using ui::byWidth;
    using ui::fixedAt;
    // The rows below are added to the template's table, not put in its place. The base values for
    // List1, List2, Command12 and Command1 repeat sizes and places that setup gives these
    // controls, so the two have to be changed together to stay equal.
    ui::LayoutTable table = familyTable(in);
    // clang-format off
    const ui::LayoutRow own[] = {
        byWidth("List2",        P::Width,  2535, 3),
        byWidth("Frame6",       P::Left,   2760, 3),
        byWidth("Frame7",       P::Left,   2760, 3),
        byWidth("Frame8",       P::Left,   2760, 3),
        byWidth("Option4",      P::Width,  1935, 6),
        byWidth("Command28",    P::Width,  1815, 1.5),
        fixedAt("Command12",    P::Left,   120),
        byHeight("Command28",   P::Top,    8160),
        byWidth("Command12",    P::Width,  2535, 3),
        byHeight("Command12",   P::Top,    9360),
        byWidth("Command1",     P::Left,   1440, 6),
        byWidth("Command1",     P::Width,  1215, 6),
        byHeight("Command1",    P::Top,    9840),
        byWidth("Command14",    P::Width,  1215, 6),
        byHeight("List1",       P::Height, 2730),
        fixedAt("RichTextBox3", P::Height, 735),
    };
    // clang-format on
    table.rows.insert(table.rows.end(), std::begin(own), std::end(own));
    table.fonts.push_back(
        {{"Option1", "Option2", "Option3", "Option4", "Command12", "Label1"}, 11, 10});
    // The example panels take the family panel's place; its box is the ground of one of them.
    table.held = {{"Picture13", P::Left}, {"Picture13", P::Height}};
    return ui::evaluateLayout(layoutSize(in), table);
}

std::vector<ui::PictureAhead> fruitPicturesAtLoad(const ChapterInfo& info) {
    const ExamplePanel& first = examplePanels().front();
    // Only boxes of the first panel get a size; for the rest the answer is an invalid QSize, since
    // loadPanel hides the other two frames while the chapter opens.
    auto photo = [&first](const PanelPhoto& ph) {
        for (const Example& e : first.examples)
            if (ph.box == QLatin1String(e.box)) return QSize(kExampleWidth, kExampleHeight);
        return QSize();
    };
    return picturesAtLoad(info, {.panel = {kGroundWidth, kGroundHeight}, .photo = photo});
}

FruitChapter::FruitChapter(const ChapterInfo& info) : ChapterScreen(info) {}

void FruitChapter::setup() {
    // The base comes first because the code below fetches controls by name and wraps the Click
    // handlers already set on Command15 and Command18.
    ChapterScreen::setup();
    // One top for each entry of fruitGroups(), so a fifth group needs a fifth value here. The
    // third button ends at 2040 + 495 = 2535 and the fourth begins at 2760, which leaves the gap
    // where Line12 goes.
    const int tops[] = {840, 1440, 2040, 2760};
    for (int n = 0; n < int(fruitGroups().size()); ++n) {
        const QString name = QStringLiteral("Option%1").arg(n + 1);
        auto& o = add<OptionButton>(name, 240, tops[n], 2295, 495,
                                    QString::fromUtf8(fruitGroups()[n].caption));
        o.setFont("Arial", 10, true);
        o.setAutoFillBackground(true);
        o.Click = [this, n] { groupClick(n); };
        o.GotFocus = [name] { core::state().focusedSelector = name; };
    }
    // The separator above the poisonous fruits lies in the gap before them.
    control<Frame>("Line12").setTop(2640);
    auto& kindList = add<ListBox>("List2", 120, 3360, 2535, 1380, true);
    kindList.setFont("Arial", 10);
    kindList.setAccessibleName(QStringLiteral("druhy plodů"));
    kindList.Click = [this] { kindClick(); };
    // The fruits come in alphabetical order, like the kinds.
    auto& fruits = list1();
    fruits.Move(120, 4800, 2535, 2730);
    fruits.setVisible(true);
    fruits.Click = [this] { fruitClick(); };
    control<CommandButton>("Command2").GotFocus = [] {
        core::state().focusedSelector = QStringLiteral("Command2");
    };
    auto& pollination = add<CommandButton>("Command12", 120, 9360, 2535, 375);
    pollination.setCaption(QStringLiteral("Jak vznikají plody..."));
    pollination.setFont("Arial", 10, true);
    core::wire(pollination, *this, windows::PollinationChapter, core::Leave::BeforeShow);
    auto& home = control<CommandButton>("Command1");
    home.Move(1440, 9840, 1215, 375);
    control<CommandButton>("Command14").Move(120, 9840, 1215, 375);
    auto& theory = control<CommandButton>("Command3");
    theory.Click = [this] { theoryView(); };
    auto& enlarge = control<CommandButton>("Command15");
    // The capture copies the old handler before Click is overwritten, so the template's action
    // still runs first and Command16 is enabled after it.
    enlarge.Click = [this, base = enlarge.Click] {
        base();
        control<CommandButton>("Command16").setEnabled(true);
    };
    auto& edit = control<CommandButton>("Command18");
    edit.Click = [this, base = edit.Click] {
        base();
        // The theory text is edited without the feature text, until the next load.
        if (core::state().characteristicDirty == QLatin1String("1")) {
            // narrowDescription reads this flag, so choosing a fruit or photo later does not bring
            // the feature box back; afterGeometry clears it.
            featureHeld_ = true;
            control<RichTextBox>("RichTextBox3").setVisible(false);
        }
    };
    control<Frame>("Frame3").setVisible(true);
    strip().setText(info_.panel.heading);
    for (const char* c : {"Option1", "Option2", "Option3", "Option4", "List2", "List1", "Command12",
                          "Command1", "Command14"})
        control<ControlBase>(c).widget()->raise();
}

void FruitChapter::buildPanel() {
    // The three panels lie in the photo's place, the first in front; they end a pixel short of
    // the photo so that the caption frame's title below them stays whole.
    for (auto it = examplePanels().rbegin(); it != examplePanels().rend(); ++it) {
        auto& frame = add<Frame>(QString::fromLatin1(it->frame), 2760, 360, 9615, 7200,
                                 QString::fromUtf8(it->caption));
        frame.setAutoFillBackground(true);  // the panel in front hides the others
        PictureBox* ground;
        if (QLatin1String(it->background) == QLatin1String("Picture13")) {
            ground = &panel();
            ground->widget()->setParent(frame.widget());
            ground->Move(120, 300, kGroundWidth, kGroundHeight);
            // QWidget::setParent hides the widget it moves, so the panel must be shown again
            // inside its new frame.
            ground->setVisible(true);
        } else {
            ground = &addIn<PictureBox>(&frame, QString::fromLatin1(it->background), 120, 300,
                                        kGroundWidth, kGroundHeight);
        }
        for (const Example& e : it->examples) {
            auto& pic = addIn<PictureBox>(ground, QString::fromLatin1(e.box), e.left, e.top,
                                          kExampleWidth, kExampleHeight);
            // The drawing's size is copied into the callback now, so the callback does not need
            // the box itself when it runs.
            if (QLatin1String(e.box) == QLatin1String("Picture12"))
                pic.setPictureLater([size = pic.size()] { return peaPod(size); });
            auto& l = addIn<Label>(ground, QString::fromLatin1(e.label), e.left, e.top - 300,
                                   kExampleWidth, 285);
            l.setCaption(QString::fromUtf8(e.caption));
            l.setFont("Arial", kCaptionPoints, true);
            // A long caption takes a smaller type, whole above its picture.
            ui::fitText(*l.widget(), l.Caption(), kCaptionPoints,
                        l.widget()->contentsRect().size());
            l.setBackColor(rgb(255, 255, 255));
            l.setAutoFillBackground(true);
        }
    }
}

void FruitChapter::loadPanel() {
    // The chapter opens on the first panel, in front of the others: they are hidden until a
    // button shows them, as after it, and their pictures decode then.
    for (size_t i = 1; i < examplePanels().size(); ++i)
        control<Frame>(QString::fromLatin1(examplePanels()[i].frame)).setVisible(false);
    // The other two panels' grounds take the same picture as the template's, decoded once.
    for (const char* g : {"Picture3", "Picture19"}) {
        auto& box = control<PictureBox>(g);
        // If the picture cannot be loaded, the whole load ends here: neither the template's part
        // nor the theory text below is reached.
        if (!loadRequired([&] {
                panelPictures().cover(
                    box, common::appPath(QStringLiteral("soubory/") + info_.panel.background));
            }))
            return;
    }
    ChapterScreen::loadPanel();
    if (stopped_) return;
    // The path is recorded only once LoadFile has returned, so a read that throws does not mark
    // the theory file as the source of the box's text.
    loadRequired([this] {
        control<RichTextBox>("RichTextBox1").LoadFile(common::appPath(fruitTheoryFile()));
        descriptionFile_ = common::appPath(fruitTheoryFile());
    });
}

// Ends the hold that editing the theory text puts on the feature box, then widens the description,
// which keeps that box hidden until narrowDescription runs.
void FruitChapter::afterGeometry() {
    featureHeld_ = false;
    widenDescription();
}

void FruitChapter::widenDescription() {
    // Over the column the picture buttons and the feature text give way: they have nothing to
    // show for the theory text. "<< editovat text", while it shows, keeps its room.
    for (const char* b : {"Command4", "Command5", "Command8", "Command17"})
        control<CommandButton>(b).setVisible(false);
    control<RichTextBox>("RichTextBox3").setVisible(false);
    // isVisibleTo asks whether the button would show if Frame3 did, so the answer is right even
    // while the frame or window is hidden. Callers must therefore show or hide Command18 before
    // they call: with it the text is 8295 wide, without it 9375.
    control<RichTextBox>("RichTextBox1")
        .setWidth(control<CommandButton>("Command18").isVisibleTo(&control<Frame>("Frame3"))
                      ? 8295
                      : 9375);
}

// The form for a fruit or a photo. The picture buttons that widenDescription hid are not brought
// back here; fruitClick decides on each by its file.
void FruitChapter::narrowDescription() {
    control<RichTextBox>("RichTextBox1").setWidth(8295);
    control<RichTextBox>("RichTextBox3").setVisible(!featureHeld_);
}

void FruitChapter::applyLayout() {
    // The enlarged flag comes from the shared state, so the "0" set by groupClick and the "1" set
    // by theoryView reach the layout through here.
    LayoutInput in = layoutInput(info_);
    in.outerWidth = Width();
    in.outerHeight = Height();
    in.osName = core::osName();
    in.enlargedFlag = core::state().enlargedCaption;
    applySteps(fruitLayout(in));
}

// Shows the named frame and hides the others. An empty name matches none, which is how fruitClick,
// theoryView and photoChosen clear all the panels away.
void FruitChapter::showPanel(const QString& frame) {
    for (const ExamplePanel& p : examplePanels())
        control<Frame>(QString::fromLatin1(p.frame)).setVisible(frame == QLatin1String(p.frame));
}

bool FruitChapter::loadTheory(bool report) {
    auto& d = control<RichTextBox>("RichTextBox1");
    // This guard lasts until the function returns, so it covers the failure message put into the
    // box as well as the file's text. Both paths are emptied before the read, so after a failure
    // the message stands in the box with no file to its name. Only theoryView asks for a message
    // box too.
    const Filling filling(filling_);
    descriptionFile_.clear();
    featureFile_.clear();
    try {
        d.LoadFile(common::appPath(fruitTheoryFile()));
        descriptionFile_ = common::appPath(fruitTheoryFile());
        return true;
    } catch (const common::RuntimeError&) {
        if (report) MsgBox(kTheoryMissing, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        d.setText(kTheoryMissing);
        return false;
    }
}

void FruitChapter::groupClick(int n) {
    const FruitGroup& g = fruitGroups()[n];
    core::state().enlargedCaption = QStringLiteral("0");
    list1().Clear();
    kinds().Clear();
    auto& enlarge = control<CommandButton>("Command15");
    // Nothing is chosen yet, so the button shows but cannot be used until fruitClick or theoryView
    // enables it.
    enlarge.setEnabled(false);
    enlarge.setVisible(true);
    strip().setText(QString::fromUtf8(g.prompt));
    loadTheory(false);
    showPanel(QString::fromLatin1(g.panel));
    for (int i = 0; i < int(fruitGroups().size()); ++i)
        control<OptionButton>(QStringLiteral("Option%1").arg(i + 1))
            .setBackColor(i == n ? QColor(g.colour) : buttonFace());
    list1().setBackColor(QColor(g.colour));
    kinds().setBackColor(QColor(g.colour));
    auto& frame = control<Frame>("Frame3");
    frame.setVisible(true);
    // The frame comes down to its small size, where "<< editovat text" has no room.
    control<CommandButton>("Command18").setVisible(false);
    widenDescription();
    auto& d = control<RichTextBox>("RichTextBox1");
    // The poisonous fruits have no kinds: their names come from one file straight into the fruit
    // list, and the kind list stays empty.
    if (g.kinds.empty()) {
        fillFromFile(list1(), common::appPath(QStringLiteral("soubory/seznamy/plody_jedovaté.txt")),
                     false);
    } else {
        for (const char* k : g.kinds) kinds().AddItem(QString::fromUtf8(k));
    }
    // The same difference goes to the frame and the text box, so the space between their heights
    // stays at 2655 - 2300 = 355. The top of 7560 is the designed lower edge of the example
    // panels, 360 + 7200.
    const int dH = heightDelta();
    frame.setTop(7560);
    frame.setHeight(2655 + dH);
    d.setHeight(2300 + dH);
}

// The old fruits go first, so a kind without a list file leaves the list empty instead of showing
// another kind's fruits.
void FruitChapter::kindClick() {
    list1().Clear();
    const QString list = fruitKindList(kinds().Text());
    if (list.isEmpty()) return;
    fillFromFile(list1(), common::appPath(QStringLiteral("soubory/seznamy/") + list + ".txt"),
                 false);
}

void FruitChapter::fruitClick() {
    refreshPhotos();
    core::state().characteristicDirty = QStringLiteral("0");
    const QString item = list1().Text();
    if (item.isEmpty()) return;
    strip().setBackColor(buttonFace());
    auto& pic = control<PictureBox>("Picture1");
    if (control<CheckBox>("Check3").Value()) pic.setVisible(true);
    control<Frame>("Frame3").setVisible(true);
    // The example panels occupy the photo's place, so they all have to go before the fruit's
    // picture can be seen.
    showPanel(QString());
    control<CommandButton>("Command15").setEnabled(true);
    auto& d = control<RichTextBox>("RichTextBox1");
    auto& feature = control<RichTextBox>("RichTextBox3");
    narrowDescription();
    core::state().currentItem = item;
    try {
        // A fruit whose picture is missing leaves the previous fruit on the screen, with the
        // files its texts came from.
        pic.setPicture(loadPictureCovering(itemPath("soubory", "plod_", item, ".jpg"), pic.size()));
        const Filling filling(filling_);
        // Both paths are emptied before either text is read, so if a read throws, the box it was
        // meant for is left without a path.
        descriptionFile_.clear();
        featureFile_.clear();
        if (itemExists("soubory/texty", "", item, ".rtf")) {
            d.LoadFile(itemPath("soubory/texty", "", item, ".rtf"));
            descriptionFile_ = itemPath("soubory/texty", "", item, ".rtf");
        } else {
            d.setText(kNoText);  // not the fruit's text: never saved as one
        }
        const char* buttons[] = {"Command4", "Command5", "Command8", "Command17"};
        // The files count from 2, as the first picture has no number: Command4 stands for
        // "_2.jpg", Command5 for "_3.jpg", Command8 for "_4.jpg" and Command17 for "_5.jpg". A
        // button shows only if its file exists.
        for (int i = 0; i < 4; ++i)
            control<CommandButton>(buttons[i])
                .setVisible(itemExists("soubory", "", item, QStringLiteral("_%1.jpg").arg(i + 2)));
        if (itemExists("soubory/znak", "", item, ".rtf"))
            feature.LoadFile(itemPath("soubory/znak", "", item, ".rtf"));
        else
            feature.setText(QString());
        // Unlike the description's path, this one is set even when the fruit has no feature file
        // and the box was just emptied.
        featureFile_ = itemPath("soubory/znak", "", item, ".rtf");
        if (itemExists("soubory/texty", "plod_", item, ".rtf"))
            strip().LoadFile(itemPath("soubory/texty", "plod_", item, ".rtf"));
        else
            strip().setText(item);
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) core::fileNotFoundBox();
    }
}

void FruitChapter::theoryView() {
    // "1" stands for the theory text; fruitClick and photoChosen set "0" again. The Command18
    // handler in setup reads it to decide whether to hold the feature box back.
    core::state().characteristicDirty = QStringLiteral("1");
    list1().Clear();
    kinds().Clear();
    for (int i = 1; i <= int(fruitGroups().size()); ++i) {
        auto& o = control<OptionButton>(QStringLiteral("Option%1").arg(i));
        o.setBackColor(buttonFace());
        // Qt does not let the checked button of an exclusive set be unchecked, so exclusiveness is
        // lifted for a moment to leave no group chosen.
        o.setAutoExclusive(false);
        o.setChecked(false);
        o.setAutoExclusive(true);
    }
    list1().setBackColor(rgb(255, 255, 255));
    kinds().setBackColor(rgb(255, 255, 255));
    core::state().enlargedCaption = QStringLiteral("1");
    showPanel(QString());
    control<CommandButton>("Command15").setEnabled(true);
    control<CommandButton>("Command16").setVisible(true);
    // This must precede widenDescription, which leaves room for the button only if it is set to
    // show.
    control<CommandButton>("Command18").setVisible(true);
    widenDescription();  // the picture buttons hide
    auto& d = control<RichTextBox>("RichTextBox1");
    auto& frame = control<Frame>("Frame3");
    const int dH = heightDelta();
    // The frame grows upwards and keeps its lower edge: 360 + 9855 = 10215, the same as 7560 +
    // 2655 in groupClick.
    frame.setTop(360);
    frame.setHeight(9855 + dH);
    d.setHeight(9495 + dH);
    refreshPhotos();
    strip().setText(info_.panel.heading);
    loadTheory(true);
}

// Gives the frame the form a fruit gets: example panels away, narrow description, and the feature
// box back unless it is held. The strip and the kind list are emptied, so no earlier heading or
// kind stands beside the photo.
void FruitChapter::photoChosen() {
    core::state().characteristicDirty = QStringLiteral("0");
    strip().setText(QString());
    kinds().Clear();
    auto& o = control<OptionButton>("Option4");
    o.setAutoExclusive(false);
    o.setChecked(false);
    o.setAutoExclusive(true);
    control<Frame>("Frame3").setVisible(true);
    showPanel(QString());
    narrowDescription();
}

// The picture buttons belong to a fruit, so a chosen kind alone is not enough; without a fruit the
// user is asked to pick one.
bool FruitChapter::pictureButtonAllowed() {
    if (list1().ListIndex() >= 0) return true;
    MsgBox(QStringLiteral("Vyberte položku!"), vbExclamation | vbOKOnly, QStringLiteral("Výběr"));
    return false;
}

// The narrowest choice wins: a chosen fruit, then a chosen kind, then the chapter's own words. The
// engine matters only in the last case, where 0 takes the Latin word and other values the Czech
// one. With "LUSK" chosen and no fruit, both searches look for "LUSK".
QString FruitChapter::searchWord(int engine) {
    if (list1().ListIndex() < 0 && kinds().ListIndex() < 0)
        return engine == 0 ? info_.web.searchLatin : info_.web.searchCzech;
    if (list1().ListIndex() >= 0 || kinds().ListIndex() < 0) return list1().Text();
    return kinds().Text();
}

}  // namespace chapters
