#include "chapters/system/cycad_chapter.h"

#include "chapters/chapter_paths.h"
#include "chapters/system/diagram_line.h"
#include "chapters/system/spore_chapters.h"
#include "common/app_folder.h"
#include "common/markers.h"
#include "common/settings.h"
#include "core/site.h"
#include "core/state.h"
#include "ui/colors.h"
#include "ui/toolbar.h"

namespace chapters {

using namespace ui;

namespace {

using P = LayoutProperty;
using namespace page;

// The designed page: the box of the left column, the panel's pictures and texts and the time
// line. Where items overlap, the later lies in front.
std::vector<SporeItem> cycadPage() {
    return {
        pic("Picture10", "Frame2", 120, 240, 2295, 3015),
        lbl("Label42", "Frame2", 120, 240, 2295, 255, "kapky z listů jinanu"),
        lbl("Label43", "Frame2", 120, 3240, 2295, 255, "ginkgo biloba"),
        lbl("Label45", "Frame2", 120, 3600, 2295, 255, "zdroj obr.: "),
        icon("Image6", "Frame2", 0, 3840),
        // Beside its icon, not over it.
        lbl("Label44", "Frame2", 600, 3960, 1815, 795,
            "Dokážeš zjistit léčivé účinky Jinanu dvoulaločného? "),
        lbl("Label46", "Frame2", 120, 4800, 2295, 840,
            "Co se děje s listy jinanu na podzim a v čem se liší nebo naopak podobají "
            "jehličnanům? "),
        pic("Picture3", "panel", 7560, 360, 4455, 3375),
        // The second ginkgo picture ends where the first begins.
        pic("Picture7", "panel", 5520, 600, 2040, 2775),
        pic("Picture6", "panel", 480, 360, 4455, 3495),
        lbl("Label13", "Picture6", 0, 3240, 4455, 255, "Cykasy jsou starobylou skupinou rostlin"),
        // The cycads' age stands on their picture, above its other caption, and hides neither
        // ginkgo picture.
        lbl("Label35", "panel", 480, 3300, 4455, 300,
            "- Cykasy pocházejí z prvohor - obd. triasu."),
        lbl("Label23", "panel", 0, 0, 5295, 375, "CYKASY jsou podobné palmám a kapradinám"),
        lbl("Label10", "panel", 7560, 0, 4695, 375, "JINAN - dvoudomý opadavý strom"),
        lbl("Label22", "panel", 5400, 70, 2055, 530, "nahé \"semeno\" diaspora"),
        lbl("Label15", "panel", 5400, 3360, 2175, 300, "Ginkgo biloba"),
        icon("Image7", "panel", 120, 3840),
        lbl("Label24", "panel", 120, 4800, 1335, 1215,
            "Co to znamená, když se řekne \"živoucí fosílie\"?"),
        icon("Image8", "panel", 0, 7320),
        lbl("Label27", "panel", 600, 7200, 855, 1815,
            "Které rostliny jsou vyspělejší - cykasy nebo jinany?"),
        lbl("Label50", "Frame4", 600, 480, 1095, 255, "345 mil. let"),
        lbl("Label51", "Frame4", 1800, 240, 1095, 255, "195 mil. let"),
        lbl("Label52", "Frame4", 3360, 480, 1575, 255, "KRYTOSEMENNÉ"),
        lbl("Label53", "Frame4", 3600, 960, 1455, 255, "JEHLIČNANY"),
        lbl("Label54", "Frame4", 3840, 1320, 1095, 255, "CYKASY"),
        lbl("Label55", "Frame4", 5880, 240, 1095, 255, "současnost"),
        pic("Picture8", "Frame4", 6960, 120, 2160, 1695),
        pic("Picture9", "Frame4", 9120, 240, 1215, 1455),
    };
}

// The time line of "Evoluce rostlin:": each group's bar runs from its beginning to the present,
// under its name, over a time arrow; the marks of the three dates come down from their labels.
constexpr QRgb kAngiosperms = qRgb(200, 0, 120), kConifers = qRgb(0, 120, 60),
               kCycads = qRgb(120, 140, 0);
const DiagramLineEnds kTimeLine[] = {
    {"Line20", 480, 1700, 6600, 1700},
    {"Line21", 6600, 1700, 6450, 1610},
    {"Line22", 6600, 1700, 6450, 1790},
    {"Line23", 1140, 735, 1140, 1700},
    {"Line24", 2340, 495, 2340, 1700},
    {"Line25", 6240, 495, 6240, 1700},
    {"Line26", 2340, 765, 6240, 765, kAngiosperms},
    {"Line27", 1560, 1245, 6240, 1245, kConifers},
    {"Line28", 1140, 1605, 6240, 1605, kCycads},
};

struct Shade {
    const char* label;
    QRgb colour;  // background; 0: the blue text of a question
};
const Shade kShades[] = {
    {"Label23", qRgb(225, 251, 149)},
    {"Label10", qRgb(236, 250, 58)},
    {"Label13", qRgb(225, 251, 149)},
    {"Label22", qRgb(255, 255, 192)},
    {"Label35", qRgb(225, 251, 149)},
    {"Label15", qRgb(236, 250, 58)},
    {"Label24", 0},
    {"Label27", 0},
    {"Label44", 0},
    {"Label46", 0},
};

// The left column's controls that lie in front of the panel: the two subjects and the two ways
// out. The rest of the column lies behind the panel's questions and time line, as in the
// spore-plant chapters, and shows in the subject view.
const char* const kColumn[] = {"Command12", "Command23", "Command1", "Command14"};

// The two characteristics side by side, each ending where the row of its "E" and toolbar
// begins (twips in the panel, at the base height).
constexpr int kTextTop = 3960, kEditTop = 7680, kTextHeight = kEditTop - kTextTop;

}  // namespace

const std::vector<CycadSubject>& cycadSubjects() {
    static const std::vector<CycadSubject> all = {
        {"Command12", "cykas", "Cycas revoluta", "Cykas"},
        {"Command23", "jinan dvoulaločný", "Ginkgo biloba", "Jinan dvoulaločny"},
    };
    return all;
}

SporeLayoutInput cycadLayoutInput() {
    return {.characteristicTop = kTextTop,
            .listHeight = 255,
            .shrinkTop = 7560,
            .iconTop = 8745,
            .characteristicButtonTop = 7560,
            .editTop = kEditTop,
            .listWidth = 2535,
            .fontsWidth = 2535,
            .fontsAbove = 2900,
            .moves = {{"RichTextBox7", P::Height, kTextHeight},
                      {"Command24", P::Top, kEditTop},
                      {"Toolbar5", P::Top, kEditTop},
                      // The time line moves down with the panel's foot and keeps its height.
                      {"Frame4", P::Top, 8040},
                      {"Image8", P::Top, 7320},
                      {"Label27", P::Top, 7200}},
            .panelButtons = {"Command6", "Command12", "Command23"}};
}

CycadChapter::CycadChapter(const ChapterInfo& info) : ChapterScreen(info) {}

void CycadChapter::setup() {
    ChapterScreen::setup();
    makeFormatBar(&panel(), 5, 9000, kEditTop).setEnabled(false);
    list1().setVisible(false);  // never filled; the layout reads its width
    for (int n = 0; n < int(cycadSubjects().size()); ++n) {
        auto& b = add<CommandButton>(QString::fromLatin1(cycadSubjects()[n].button), 120,
                                     6000 + 720 * n, 1575, 615);
        b.setCaption(QString::fromUtf8(cycadSubjects()[n].stem));
        b.setFont("Arial", 10, true);
        b.setWordWrap(true);
        b.Click = [this, n] { showSubject(n); };
    }
    control<CommandButton>("Command12").setHover(rgb(250, 200, 10));
    // The time line takes the place of the check boxes' right half.
    control<CheckBox>("Check3").Move(120, 8280, 735, 375);
    control<CheckBox>("Check4").Move(840, 8280, 1095, 375);
    for (const char* c : {"Check3", "Check4"}) control<CheckBox>(c).setAutoFillBackground(true);
    for (const char* c : kColumn)
        if (auto* w = find<ControlBase>(c)) w->widget()->raise();
    // The group labels lie under the box of the left column, unseen.
    for (const char* c : {"Label1", "Label2"})
        if (auto* l = find<Label>(c)) l->setVisible(false);
    // The panel shows the characteristics: both caption buttons stay usable over it.
    auto& characteristic = control<CommandButton>("Command3");
    characteristic.Click = [this, base = characteristic.Click] {
        base();
        control<CommandButton>("Command15").setEnabled(true);
        control<CommandButton>("Command16").setEnabled(true);
    };
    control<CommandButton>("Command9").Click = [this] {
        if (subject_ >= 0) showFruit(QString::fromUtf8(cycadSubjects()[subject_].stem));
    };
    // Here the button leads to the maker's web site, not to the manual.
    control<CommandButton>("Command6").Click = [] { core::openSitePage(QString()); };
    auto& ginkgoEdit = control<CommandButton>("Command24");
    ginkgoEdit.setToolTipText(
        QStringLiteral("Editovat charakteristiku - změny se uloží automaticky..."));
    ginkgoEdit.Click = [this] { Command24_Click(); };
}

std::vector<ui::PictureAhead> cycadPicturesAtLoad(const ChapterInfo& info) {
    return designedPicturesAtLoad(info, cycadPage());
}

void CycadChapter::buildPanel() {
    auto& p = panel();
    p.Move(120, 360, kDesignedPanelWidth, kPanelHeight);
    // Wholly behind the panel, down to the subject buttons below it.
    auto& box = add<Frame>("Frame2", 120, 360, 2535, 5640);
    box.widget()->stackUnder(p.widget());
    auto& time =
        addIn<Frame>(&p, "Frame4", 1680, 8040, 10455, 1815, QStringLiteral("Evoluce rostlin:"));
    time.setBackColor(rgb(255, 255, 255));
    time.setAutoFillBackground(true);
    buildDesignedPage(*this, p, cycadPage(), {}, {});
    for (const Shade& s : kShades) {
        auto& l = control<Label>(QString::fromLatin1(s.label));
        if (s.colour) {
            l.setBackColor(QColor(s.colour));
            l.setAutoFillBackground(true);
        } else {
            l.setForeColor(rgb(0, 0, 255));
        }
    }
    for (const DiagramLineEnds& l : kTimeLine)
        addIn<DiagramLine>(time.widget(), QString::fromUtf8(l.name), 0, 0, 0, 0).setLine(l);
    control<Label>("Label45").setCaption(QStringLiteral("zdroj obr.: ") + settings::siteHost());
    for (const auto& [text, left, edit] : {std::tuple{"RichTextBox6", 1680, "Command26"},
                                           std::tuple{"RichTextBox7", 6960, "Command24"}}) {
        addIn<RichTextBox>(&p, text, left, kTextTop, left == 1680 ? 5055 : 5175, kTextHeight)
            .setLocked(true);
        addIn<CommandButton>(&p, edit, left == 1680 ? 5760 : 11160, kEditTop, 375, 315)
            .setCaption(QStringLiteral("E"));
    }
}

void CycadChapter::Form_Load() {
    subject_ = -1;
    ChapterScreen::Form_Load();
    if (stopped_) return;
    // The ginkgo's "E" follows the same right as the cycad's.
    control<CommandButton>("Command24")
        .setVisible(common::markerExists("edi_ch.dat") ||
                    core::state().admin == QLatin1String("ano"));
}

void CycadChapter::loadPanel() {
    ChapterScreen::loadPanel();
    if (stopped_) return;
    ginkgoLoaded_ = false;
    loadRequired([this] {
        control<RichTextBox>("RichTextBox7")
            .LoadFile(
                common::appPath(characteristicFile(QString::fromLatin1(kGinkgoCharacteristic))));
        ginkgoLoaded_ = true;
    });
}

void CycadChapter::applyLayout() {
    applySteps(sporeLayout(sizedLayout(cycadLayoutInput(), *this, info_.qr.note)));
}

void CycadChapter::showSubject(int n) {
    subject_ = n;
    refreshPhotos();
    showItem(QString::fromUtf8(cycadSubjects()[n].stem), false);
}

void CycadChapter::photoChosen() {
    subject_ = -1;
}

void CycadChapter::openPicture(const QString& suffix) {
    // Without a subject there is no picture to show.
    if (subject_ >= 0) showExtraPicture(QString::fromUtf8(cycadSubjects()[subject_].stem), suffix);
}

QString CycadChapter::searchWord(int engine) {
    if (subject_ < 0) return engine == 0 ? info_.web.searchLatin : info_.web.searchCzech;
    const CycadSubject& s = cycadSubjects()[subject_];
    return QString::fromUtf8(engine == 0 ? s.search1 : s.search2);
}

void CycadChapter::Command24_Click() {
    if (!common::markerExists("edi_ch.dat") && core::state().admin != QLatin1String("ano")) return;
    auto& bar = control<Toolbar>("Toolbar5");
    bar.setVisible(true);
    bar.setEnabled(true);
    bar.raise();
    control<RichTextBox>("RichTextBox7").setLocked(false);
    control<CommandButton>("Command24").setVisible(false);
    core::state().secondCharacteristicDirty = QString::fromLatin1(kGinkgoCharacteristic);
}

bool CycadChapter::saveOwnTexts() {
    const QString key = QString::fromLatin1(kGinkgoCharacteristic);
    // A box whose file could not be read never replaces it.
    if (core::state().secondCharacteristicDirty != key || !ginkgoLoaded_) return true;
    return closingWrite(control<RichTextBox>("RichTextBox7"),
                        common::appPath(characteristicFile(key)));
}

}  // namespace chapters
