/*
 * Runs the screen for woods and barks. Seven option buttons each choose a list file, a click on a
 * list entry loads its photo and text, and further buttons lead to a cross-section, a tree chapter
 * or an encyclopedia article. The tables near the top drive this: the option buttons, the list
 * files and the bark test all depend on the row order of woodLists. listClick fills the list, and
 * itemClick, crossSection and jump then read the selected entry and match it by its exact text.
 * The descriptionFile_ member names the loaded text only while a load has succeeded.
 */
#include "chapters/system/wood_chapter.h"

#include <QHash>

#include "chapters/chapter_paths.h"
#include "chapters/system/spore_chapters.h"
#include "common/app_folder.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/hand_off.h"
#include "core/messages.h"
#include "core/picture_view.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

using P = LayoutProperty;
using namespace page;

const QString kMissingDescription = QStringLiteral(
    "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");
const QString kPictureNotFound =
    QStringLiteral("Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

// The woods with a cross-section: picture below soubory/ and the picture window's heading.
struct CrossSection {
    // Compared with the whole list entry, so it must be spelled as in the list files, diacritics
    // included.
    const char* wood;
    const char* picture;
    // Goes onto the strip of the picture window once that window is up.
    const char* heading;
};
const CrossSection kCrossSections[] = {
    {"borovice", "25_borovice_2.jpg", "DŘEVO - Borovice - příčný řez"},
    {"bříza", "25_briza_2.jpg", "DŘEVO - Bříza - příčný řez"},
    {"dub", "25_dub_2.jpg", "DŘEVO - Dub - příčný řez"},
    {"smrk", "25_smrk_2.jpg", "DŘEVO - Smrk - napadený lýkožroutem"},
};

// The wood without a tree chapter of its own.
const char kNoJump[] = "mahagon";

// One table serves two readers: buildPanel makes the controls from it and woodPicturesAtLoad takes
// the boxes' sizes from it, so a size changed here reaches both.
std::vector<SporeItem> woodPage() {
    return {
        // The trunk's drawing ends where the samples begin, its last term above them.
        pic("Picture16", "panel", 120, 120, 9495, 5400),
        pic("Picture4", "panel", 240, 5520, 1150, 975, nullptr, nullptr, 0, "borovice"),
        pic("Picture5", "panel", 1440, 5520, 1150, 975, nullptr, nullptr, 0, "buk"),
        pic("Picture6", "panel", 2640, 5520, 1150, 975, nullptr, nullptr, 0, "smrk"),
        pic("Picture7", "panel", 3840, 5520, 1150, 975, nullptr, nullptr, 0, "jasan"),
        pic("Picture8", "panel", 5040, 5520, 1215, 975, nullptr, nullptr, 0, "mahagon"),
        // Beside the last sample, not over it.
        lbl("Label32", "panel", 6300, 6000, 3315, 520, "<<-  vzorky dřev v podélném řezu"),
        // A pixel right of the designed place, clear of the characteristic's edge, and as wide as
        // the logs' picture below, so that its two lines end above it and "těžba +".
        lbl("Label36", "panel", 7095, 6600, 2520, 720,
            "Víš, jak poznáš stáří stromu z odříznuté klády...!?"),
        // The logs reach the panel's foot: "těžba +" and the two articles lie on them.
        pic("Picture9", "panel", 7200, 7320, 2415, 2535),
    };
}

// The terms of the trunk's cross-section, top to bottom, each with its explanation if any.
struct TrunkTerm {
    const char* term;
    // Null leaves out the second label; the term still takes a full step of the column.
    const char* explanation = nullptr;
};
// Eight terms fit the drawing's height of 5400: the last one starts at 240 + 7 * 690 = 5070 and
// ends at 5325. A ninth would start at 5760, below the drawing, unless the step is made smaller.
const TrunkTerm kTrunkTerms[] = {
    {"kambium", "- vznikají zde nové buňky"},
    {"lýko", "- rozvádí cukry z listů dolů"},
    {"kůra (borka)", "- izoluje a chrání strom"},
    {"bělové dřevo", "- dopravuje vodu od kořenů"},
    {"dřeň"},
    {"jádrové dřevo", "- staré dřevo - většina kmene"},
    {"dřeňové paprsky"},
    {"letokruhy"},
};

// The labels stand in a column at the drawing's right side, the terms spread over its height.
constexpr int kTermsLeft = 6600, kTermsWidth = 2775, kTermsTop = 240, kTermsStep = 690;
// A term and the explanation right below it take 2 * 255 = 510 of the 690 step, which leaves 180
// free before the next term.
constexpr int kTermHeight = 255;

// Qt does not let the checked button of an auto-exclusive group be cleared, as one of them has to
// stay on. Exclusiveness is therefore switched off for the change and restored after it, so that
// later clicks exclude each other again.
void uncheck(OptionButton& o) {
    o.setAutoExclusive(false);
    o.setChecked(false);
    o.setAutoExclusive(true);
}

}  // namespace

// Row n belongs to the button "Option" n + 1, and setup, listClick and barkChosen all count on
// that. The bark row has to stay last, because barkChosen looks at the last button and not at the
// row's flag. Sizes in setup also go by position: the first three buttons are lower than the rest.
const std::vector<WoodList>& woodLists() {
    static const std::vector<WoodList> all = {
        {"jehličnaté stromy", "dřevo jehličnaté.txt", 480},
        {"listnaté stromy ", "dřevol listnaté.txt", 840},
        {"všechny stromy", "dřevo vše.txt", 1200},
        {"měkké dřevo", "dřevo měkké.txt", 1800},
        {"polotvrdé dřevo", "dřevo polotvrdé.txt", 2280},
        {"tvrdé dřevo", "dřevo tvrdé.txt", 2760},
        {"kůra stromů", "dřevo kůra.txt", 3480, true},
    };
    return all;
}

// The family is the key under which jump raises the request, and the window is the one it then
// shows. The conifers form a single row with a window of its own.
const std::vector<WoodJump>& woodJumps() {
    static const std::vector<WoodJump> all = {
        {{"bříza", "olše"}, "břízovité", windows::TreesChapter},
        {{"buk", "dub"}, "bukovité", windows::TreesChapter},
        {{"javor"}, "javorovité", windows::TreesChapter},
        {{"lípa"}, "lípovité", windows::TreesChapter},
        {{"jasan"}, "olivovníkovité", windows::TreesChapter},
        {{"jilm"}, "jilmovité", windows::TreesChapter},
        {{"borovice", "jedle", "modřín", "smrk"}, "borovicovité", windows::ConifersChapter},
    };
    return all;
}

// Returns a pointer into the static table, so it stays valid after the call. A wood without a row,
// such as "mahagon", gives null, which callers have to test.
const WoodJump* woodJump(const QString& wood) {
    for (const WoodJump& j : woodJumps())
        for (const char* w : j.woods)
            if (wood == QString::fromUtf8(w)) return &j;
    return nullptr;
}

// The button name decides the place and hover colour in setup. The paths are already
// percent-encoded and are appended to the encyclopedia's address as they stand.
const std::vector<Article>& woodArticles() {
    static const std::vector<Article> all = {
        {"Command8", "harvestor", "/wiki/Harvestor"},
        {"Command12", "vyvážecí traktor", "/wiki/Vyv%C3%A1%C5%BEec%C3%AD_traktor"},
    };
    return all;
}

// Starts from the table shared by the family and appends this screen's rows and fonts. The held
// list is assigned, not appended, so it replaces whatever familyTable put there. List1's height of
// 3270 is the one setup gives it and the two must agree.
LayoutResult woodLayout(const LayoutInput& in) {
    ui::LayoutTable table = familyTable(in);
    table.rows.push_back(ui::byHeight("List1", P::Height, 3270));
    table.rows.push_back(ui::byWidth("Check4", P::Left, 1560, 6));
    table.fonts.push_back({{"Command8", "Option4", "Option5", "Option7"}, 11, 10});
    // The panel's buttons and the feature text keep their places.
    table.held = {{"Command12", P::Left}, {"Command12", P::Width}, {"RichTextBox3", P::Height}};
    return ui::evaluateLayout(layoutSize(in), table);
}

// Finds each panel photo's box size in the page table, so no control has to exist yet.
std::vector<ui::PictureAhead> woodPicturesAtLoad(const ChapterInfo& info) {
    const std::vector<SporeItem> items = woodPage();
    auto photo = [&items](const PanelPhoto& ph) {
        for (const SporeItem& i : items)
            if (i.kind == SporeKind::Picture && ph.box == QLatin1String(i.name))
                return QSize(i.width, i.height);
        // A box that is not a picture of this page gives an invalid size.
        return QSize();
    };
    return picturesAtLoad(info, {.photo = photo});
}

WoodChapter::WoodChapter(const ChapterInfo& info) : ChapterScreen(info) {}

// The base setup has to run first: the code below fetches controls by name, moves them and wraps a
// click handler that is already set.
void WoodChapter::setup() {
    ChapterScreen::setup();
    control<Label>("Label2").setTop(120);
    for (int n = 0; n < int(woodLists().size()); ++n) {
        const QString name = QStringLiteral("Option%1").arg(n + 1);
        auto& o = add<OptionButton>(name, 240, woodLists()[n].top, n == 5 ? 1935 : 2295,
                                    n < 3 ? 375 : 495, QString::fromUtf8(woodLists()[n].caption));
        o.setFont("Arial", 10, true);
        o.setAutoFillBackground(true);
        // The row number is captured by value, since the loop variable is gone when the click
        // comes.
        o.Click = [this, n] { listClick(n); };
        o.GotFocus = [name] { core::state().focusedSelector = name; };
    }
    // The separators lie in the gaps that set the wood kinds and the barks apart.
    control<Frame>("Line2").setTop(1680);
    // The hard wood button ends at 2760 + 495 = 3255 and the bark button starts at 3480, so 3360
    // falls between them. The other line works the same way: 1200 + 375 = 1575, then 1680, then
    // 1800. Changed tops in woodLists need these lines moved too.
    control<Frame>("Line12").setTop(3360);
    list1().Move(120, 4200, 2535, 3270);
    list1().setVisible(true);
    list1().Click = [this] { itemClick(); };
    control<CommandButton>("Command2").GotFocus = [] {
        core::state().focusedSelector = QStringLiteral("Command2");
    };
    // The caption frame's buttons: the jump and the cross-section.
    auto& jumpButton = control<CommandButton>("Command4");
    // Sized first: the wrapped caption takes the button's size when it is made.
    jumpButton.Move(8520, 660, 975, 915);
    jumpButton.setCaption(QStringLiteral("přejdi na zástupce >>"));
    jumpButton.setWordWrap(true);
    jumpButton.setVisible(true);
    jumpButton.setHover(rgb(0, 200, 20));
    jumpButton.Click = [this] { jump(); };
    auto& section = control<CommandButton>("Command9");
    // From here on the position counts from the frame's corner, and the button disappears with the
    // frame. Qt hides a widget when its parent changes, so the setVisible below is needed.
    section.widget()->setParent(control<Frame>("Frame3").widget());
    section.Move(8520, 240, 975, 375);
    section.setCaption(QStringLiteral("obrázek"));
    section.setVisible(true);
    section.setHover(rgb(0, 200, 20));
    section.Click = [this] { crossSection(); };
    control<CommandButton>("Command17").setVisible(false);
    // The panel's buttons: the harvesting picture and the two articles.
    auto& p = panel();
    auto& felling = control<CommandButton>("Command5");
    // Reparented before the move, so that 7200, 7320 are panel coordinates, the same corner as the
    // logs' picture.
    felling.widget()->setParent(p.widget());
    felling.Move(7200, 7320, 855, 375);
    felling.setCaption(QStringLiteral("těžba +"));
    felling.setVisible(true);
    felling.setHover(rgb(0, 200, 20));
    felling.Click = [this] {
        popUp(QString(windows::PictureWindow),
              common::appPath(QStringLiteral("soubory/mýtina_3.jpg")),
              [](Form&, core::PictureView& view) {
                  view.strip().setText(QStringLiteral("těžba dřeva..."));
              });
    };
    control<CommandButton>("Command8").widget()->setParent(p.widget());
    for (const Article& a : woodArticles()) {
        const QString name = QString::fromLatin1(a.button);
        auto* b = find<CommandButton>(name);
        // Only a button that does not exist yet is added; an existing one is reused and gets the
        // same place and size in the next line.
        if (!b) b = &addIn<CommandButton>(&p, name, 0, 0, 1095, 615);
        // The buttons stand side by side, the first ending at 7320 + 1095 = 8415 and the second
        // starting at 8520. Both end at 9240 + 615 = 9855, exactly the foot of the logs' picture
        // at 7320 + 2535.
        b->Move(name == QLatin1String("Command8") ? 7320 : 8520, 9240, 1095, 615);
        b->setCaption(QString::fromUtf8(a.caption));
        b->setWordWrap(true);
        b->setVisible(true);
        b->setHover(name == QLatin1String("Command8") ? rgb(0, 200, 20) : rgb(250, 200, 10));
        const QString path = QString::fromLatin1(a.path);
        b->Click = [path] { platform::shell().open(settings::encyclopedia() + path); };
        // The button shares its area with the logs' picture, and raising puts it on top of its
        // siblings in the panel.
        b->widget()->raise();
    }
    felling.widget()->raise();
    auto& panelButton = control<CommandButton>("Command3");
    // The capture copies the present handler before the new one replaces it, so the base action
    // still runs, and the feature text is emptied after it.
    panelButton.Click = [this, base = panelButton.Click] {
        base();
        control<RichTextBox>("RichTextBox3").setText(QString());
    };
}

void WoodChapter::buildPanel() {
    auto& p = panel();
    buildDesignedPage(*this, p, woodPage(), {}, {});
    // The trunk picture is made by buildDesignedPage, so it can be fetched only after that call.
    // The terms become its children and their coordinates count from its corner.
    QWidget* trunk = control<PictureBox>("Picture16").widget();
    // Terms and explanations draw from one counter: "kambium" is Label100, its explanation
    // Label101 and "lýko" Label102. A term added or an explanation dropped renumbers all labels
    // after it.
    int n = 100;
    int top = kTermsTop;
    for (const TrunkTerm& t : kTrunkTerms) {
        auto& term = addIn<Label>(trunk, QStringLiteral("Label%1").arg(n++), kTermsLeft, top,
                                  kTermsWidth, kTermHeight);
        term.setCaption(QString::fromUtf8(t.term));
        term.setFont("Arial", 8, true);
        term.setBackColor(rgb(250, 210, 250));
        term.setBackStyle(true);
        // The pink ground lies only under the word, measured once for each word and type.
        static QHash<QString, QSize> measured;
        // The font is part of the key, so it must be set before this point. The table is static
        // and lasts beyond one window, which spares the measuring when the screen is built again.
        const QString key = term.Caption() + QLatin1Char('|') + term.font().key();
        auto size = measured.constFind(key);
        if (size == measured.constEnd()) {
            term.adjustSize();
            measured.insert(key, term.widget()->size());
        } else {
            term.widget()->resize(*size);
        }
        if (t.explanation) {
            auto& why = addIn<Label>(trunk, QStringLiteral("Label%1").arg(n++), kTermsLeft,
                                     top + kTermHeight, kTermsWidth, kTermHeight);
            why.setCaption(QString::fromUtf8(t.explanation));
            why.setFont("Arial", 8);
            why.setForeColor(rgb(0, 0, 128));
            why.setBackStyle(false);
        }
        // The step is the same with or without an explanation, which keeps the terms evenly
        // spaced.
        top += kTermsStep;
    }
    addCharacteristic();
}

// The window's current outer size, the system's name and the caption flag are filled in here, so
// woodLayout works from its input alone and the result is applied in one go.
void WoodChapter::applyLayout() {
    LayoutInput in = layoutInput(info_);
    in.outerWidth = Width();
    in.outerHeight = Height();
    in.osName = core::osName();
    in.enlargedFlag = core::state().enlargedCaption;
    applySteps(woodLayout(in));
}

// With seven rows this reads "Option7".
bool WoodChapter::barkChosen() {
    return control<OptionButton>(QStringLiteral("Option%1").arg(woodLists().size())).Value();
}

// Empties the list and hides the caption frame and photo first, so nothing of the previous choice
// stays beside the new list. Every button is recoloured, which also resets the one chosen before.
void WoodChapter::listClick(int n) {
    list1().Clear();
    control<Frame>("Frame3").setVisible(false);
    for (int i = 0; i < int(woodLists().size()); ++i)
        control<OptionButton>(QStringLiteral("Option%1").arg(i + 1))
            .setBackColor(i == n ? info_.lists.colour : buttonFace());
    control<PictureBox>("Picture1").setVisible(false);
    strip().setText(woodLists()[n].bark ? QStringLiteral("klikni na vybraný strom...")
                                        : QStringLiteral("klikni na vybrané dřevo..."));
    fillFromFile(list1(),
                 common::appPath(QStringLiteral("soubory/seznamy/") +
                                 QString::fromUtf8(woodLists()[n].file)),
                 false);
}

// Loads the photo, then the text, and stops at the first one that is missing. Controls are shown
// or hidden before loading, so the early returns leave the frame and panel in their new state.
// Errors not handled at their own step are thrown on to the outer catch.
void WoodChapter::itemClick() {
    refreshPhotos();
    const QString item = list1().Text();
    if (item.isEmpty()) return;
    control<CommandButton>("Command15").setEnabled(true);
    control<CommandButton>("Command16").setEnabled(true);
    auto& section = control<CommandButton>("Command9");
    section.setVisible(false);
    auto& jumpButton = control<CommandButton>("Command4");
    jumpButton.setVisible(true);
    control<Label>("Label4").setVisible(false);
    panel().setVisible(false);
    control<Frame>("Frame3").setVisible(control<CheckBox>("Check4").Value());
    auto& pic = control<PictureBox>("Picture1");
    auto& description = control<RichTextBox>("RichTextBox1");
    if (control<CheckBox>("Check3").Value()) pic.setVisible(true);
    core::state().currentItem = item;
    const bool bark = barkChosen();
    // Lives to the end of the method, so it spans every text set below, on the error paths too.
    const Filling filling(filling_);
    // The feature text is never this chapter's: it is emptied and never saved.
    descriptionFile_.clear();
    featureFile_.clear();
    try {
        try {
            // A bark's photo takes the prefix "kura_" in place of the chapter's own, while its
            // text below takes none.
            pic.setPicture(loadPictureCovering(
                itemPath("soubory", bark ? QStringLiteral("kura_") : info_.item.filePrefix, item,
                         ".jpg"),
                pic.size()));
        } catch (const common::RuntimeError& e) {
            // Only a missing file is reported here; other errors go to the outer catch, which
            // empties the description.
            if (e.number() != common::ErrFileNotFound) throw;
            core::fileNotFoundBox();
            description.setText(kPictureNotFound);
            return;
        }
        const QString text =
            itemPath("soubory/texty", bark ? QString() : info_.item.filePrefix, item, ".rtf");
        try {
            description.LoadFile(text);
        } catch (const common::RuntimeError& e) {
            if (!core::isMissing(e) && e.number() != common::ErrPathFileAccess) throw;
            MsgBox(kMissingDescription, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
            description.setText(kMissingDescription);
            return;
        }
        // Set only after the text has loaded. On the early returns above it stays empty, so a
        // message standing in the description field is not tied to the item's file.
        descriptionFile_ = text;
        for (const CrossSection& c : kCrossSections)
            if (item == QString::fromUtf8(c.wood)) section.setVisible(true);
        // The button was switched on for every item above, so only the exception is handled here.
        if (item == QLatin1String(kNoJump)) jumpButton.setVisible(false);
        control<RichTextBox>("RichTextBox3").setText(QString());
        // Has to follow the load, since it copies the text just read.
        strip().setText(description.Text());
    } catch (const common::RuntimeError&) {
        // A picture that cannot be decoded: nothing of the item stays to be saved.
        description.setText(QString());
        descriptionFile_.clear();
    }
}

void WoodChapter::openPicture(const QString& suffix) {
    // Only a bark has a second picture; the woods' photos do nothing.
    if (!barkChosen() || list1().ListIndex() < 0) return;
    const QString item = list1().Text();
    core::state().currentItem = item;
    showExtraPicture(item, suffix);
}

// The entries of the table differ, so at most one picture opens, and none for other woods. The row
// may be captured by reference because the table is static.
void WoodChapter::crossSection() {
    for (const CrossSection& c : kCrossSections)
        if (list1().Text() == QString::fromUtf8(c.wood))
            popUp(QString(windows::PictureWindow),
                  common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(c.picture)),
                  [&c](Form&, core::PictureView& view) {
                      view.strip().setText(QString::fromUtf8(c.heading));
                  });
}

// Tries two ways that do not exclude each other: the entry's own line in the list of woody plants,
// and the family row. For "smrk" the request for "borovicovité" goes up by one and the conifers'
// window is shown; "mahagon" has no row. If the list cannot be read, a message appears and the
// family row is still followed.
void WoodChapter::jump() {
    const QString item = list1().Text();
    const WoodJump* row = woodJump(item);
    // The tree's chapter reads the family request at its load, so it is raised first.
    if (row) ++core::state().familyRequest[QString::fromUtf8(row->family)];
    bool shown = false;
    try {
        for (const QString& line :
             common::readLines(common::appPath(QStringLiteral("soubory/seznamy/dřeviny.txt"))))
            if (line == item) {
                forms().show(windows::TreesChapter);
                core::handOffItem(QString(windows::TreesChapter), item);
                shown = true;
            }
    } catch (const common::RuntimeError&) {
        core::listNotFoundBox();
    }
    if (row) {
        forms().show(QString::fromLatin1(row->window));
        shown = true;
    }
    // Without a chapter to go to the wood stays on the screen.
    if (shown) forms().unload(name());
}

// With no option checked, barkChosen gives false and openPicture does nothing until a list is
// chosen again.
void WoodChapter::photoChosen() {
    control<CommandButton>("Command4").setVisible(false);
    control<CommandButton>("Command9").setVisible(false);
    for (int i = 1; i <= int(woodLists().size()); ++i)
        uncheck(control<OptionButton>(QStringLiteral("Option%1").arg(i)));
}

// Engine 0 gets the word without diacritics, the others with them: "dub" gives "drevo dub" or
// "dřevo dub". The item itself is left as it is. With nothing selected the chapter's general
// search words are used, and the shared current item becomes empty.
QString WoodChapter::searchWord(int engine) {
    const QString item = list1().Text();
    core::state().currentItem = item;
    if (item.isEmpty()) return engine == 0 ? info_.web.searchLatin : info_.web.searchCzech;
    return (engine == 0 ? QStringLiteral("drevo ") : QString::fromUtf8("dřevo ")) + item;
}

}  // namespace chapters
