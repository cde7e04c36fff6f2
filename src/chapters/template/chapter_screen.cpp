#include "chapters/template/chapter_screen.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <algorithm>

#include "chapters/template/family_layout.h"
#include "common/app_folder.h"
#include "common/markers.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/geometry_file.h"
#include "core/history.h"
#include "core/icons.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/picture_view.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/site.h"
#include "core/state.h"
#include "core/teaching_menu.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace chapters {

using namespace ui;

namespace {

constexpr int kClientWidth = 15000;
constexpr int kClientHeight = 10500;
constexpr int kAllowanceWidth = 240;
constexpr int kAllowanceHeight = 765;
constexpr int kTabBar = 360;  // the tab captions above each page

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
constexpr int kPlantOptions[] = {1, 2, 3, 6};

bool isMissing(const common::RuntimeError& e) {
    return core::isMissing(e);
}

// The QR client is not part of the program yet: the QR controls stay hidden until it is.
bool qrClientAvailable() {
    return false;
}

}  // namespace

QString itemPath(const QString& folder, const QString& prefix, const QString& stem,
                 const QString& suffix) {
    const QString file = prefix + stem + suffix;
    if (stem.isEmpty() || !common::isSafeName(file))
        throw common::RuntimeError(common::ErrFileNotFound, "Refused file name: " + file);
    return common::appPath(folder + "/" + file);
}

bool itemExists(const QString& folder, const QString& prefix, const QString& stem,
                const QString& suffix) {
    try {
        return common::fileExists(itemPath(folder, prefix, stem, suffix));
    } catch (const common::RuntimeError&) {
        return false;
    }
}

ChapterScreen::ChapterScreen(const ChapterInfo& info) : ui::Form(info.window), info_(info) {}

int ChapterScreen::heightDelta() const {
    return Height() - static_cast<int>(kLayoutBaseHeight);
}

// ---------------------------------------------------------------------------------- design

void ChapterScreen::setup() {
    setBorderStyle(BorderStyle::Sizable);
    setFrameAllowance(kAllowanceWidth, kAllowanceHeight);
    setupMenus();
    setClientSize(kClientWidth, kClientHeight);
    setCaption(info_.caption);
    setPresenterKeys(true);

    auto& strip = add<RichTextBox>("RichTextBox2", 2760, 0, 9615, 375);
    strip.setLocked(true);
    strip.setFrameShape(QFrame::NoFrame);
    strip.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip.document()->setDefaultFont(QFont("Arial", 14, QFont::Bold));
    strip.setForeColor(rgb(0, 0, 128));
    strip.setText(info_.panelHeading);

    setupLeftColumn();
    setupPicture();
    setupCaptionFrame();
    // The family panel lies over the picture and the caption frame.
    auto& panel = add<PictureBox>("Picture13", 2760, 360, 9615, 9855);
    panel.setAutoFillBackground(true);
    buildPanel();
    setupTabs();

    auto& version = add<Label>("Label3", 6720, 10200, 8055, 255);
    version.setAlignment(vbRightJustify);
    version.setFont("Arial", 8);
    version.setBackStyle(false);
    setupHover();
}

void ChapterScreen::setupMenus() {
    core::addTeachingMenu(*this, {.title = QStringLiteral("&Výuka"),
                                  .separators = {"nic1", "nic2", "nic3", "nic4"},
                                  .leave = core::Leave::BeforeShow,
                                  .konec = [this] {
                                      try {
                                          saveDirtyTexts();
                                      } catch (const common::RuntimeError& e) {
                                          // keep running, unsaved
                                          if (e.number() == common::ErrPathFileAccess) return;
                                      }
                                      app().end();
                                  }});

    auto& testy = addMenu("testy", QStringLiteral("&Testování"));
    core::wire(addItem(testy, "testym", QStringLiteral("Nabídka testů")), *this, "Form46",
               core::Leave::AfterShow);
    core::wire(addItem(testy, "vysledky", QStringLiteral("Výsledky testů")), *this, "Form10",
               core::Leave::Stay);
    addItem(testy, "nic5", "-");
    core::wire(addItem(testy, "krizovky", QStringLiteral("Zábava :-)")), *this, "Form24",
               core::Leave::AfterShow);
    auto& listy = addItem(testy, "praclisty", QStringLiteral("Pracovní listy"));
    listy.setEnabled(core::worksheetViewerExists());
    listy.Click = [] { core::worksheetViewerStart(); };

    auto& nastroje = addMenu("nastroje", QStringLiteral("&Nástroje"));
    auto& tisk = addSubmenu(nastroje, "nastaveni", QStringLiteral("Tisk"));
    // Printing comes with the chapter printouts.
    for (const auto& [name, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"t_poznamky", "tisk poznámek"},
             {"t_otazky", "tisk otázek"},
             {"nic6", "-"},
             {"t_obr_popis", "tisk obrázku + popisku"},
             {"t_popis", "tisk popisku"},
             {"t_obr", "tisk obrázku"}}) {
        auto& item = addItem(tisk, name, QString::fromUtf8(caption));
        if (!item.isSeparator()) item.setEnabled(false);
    }
    addItem(nastroje, "nic7", "-");
    auto& sprava = addItem(nastroje, "sprava", QStringLiteral("Správa programu"));
    sprava.setEnabled(core::adminGateAvailable());
    sprava.Click = [this] { core::adminGate(*this); };
    addItem(nastroje, "nic8", "-");
    addItem(nastroje, "klaves", QStringLiteral("Klávesnice na obrazovce")).Click = [] {
        core::onScreenKeyboard();
    };
    addItem(nastroje, "nic9", "-");
    addItem(nastroje, "nastav", QStringLiteral("Uložit rozměry okna")).Click = [this] {
        saveGeometry();
    };

    core::wire(addMenuAction("hledat", QStringLiteral("&Vyhledat")), *this, "Form105",
               core::Leave::Stay);

    auto& napoveda = addMenu("napoveda", QStringLiteral("&Nápověda"));
    addItem(napoveda, "napoveda_k_programu", QStringLiteral("Nápověda k programu")).Click = [] {
        core::userManual();
    };
    addItem(napoveda, "web", QStringLiteral("Program na webu")).Click = [] {
        core::openSitePage(QString());
    };
    core::wire(addItem(napoveda, "oprogramu", QStringLiteral("O programu")), *this, "frmAbout",
               core::Leave::Stay);
    core::wire(addItem(napoveda, "slovo", QStringLiteral("Slovo autora...")), *this, "Form60",
               core::Leave::Stay);
}

void ChapterScreen::setupLeftColumn() {
    auto& l1 = add<Label>("Label1", 120, 0, 2535, 300);
    l1.setCaption(info_.groupLabel);
    l1.setFont("Arial", 10, true);
    auto& l2 = add<Label>("Label2", 120, 300, 2775, 495);
    l2.setCaption(info_.heading);
    l2.setFont("Arial", 14, true);

    const QStringList captions = {"",
                                  QStringLiteral("planě rostoucí rostliny"),
                                  QStringLiteral("pěstované rostliny"),
                                  QStringLiteral("všechny rostliny"),
                                  "",
                                  "",
                                  QStringLiteral("vybrané rostliny")};
    const int tops[] = {0, 840, 1320, 1800, 0, 0, 2520};
    for (int n : kPlantOptions) {
        const int width = n == 6 ? 1935 : 2295;
        const int height = n == 6 ? 375 : 495;
        auto& o = add<OptionButton>(QStringLiteral("Option%1").arg(n), 240, tops[n], width, height,
                                    captions[n]);
        o.setFont("Arial", 10, true);
        o.setAutoFillBackground(true);
        o.Click = [this, n] { plantSelector(n); };
        o.GotFocus = [n] { core::state().focusedSelector = QStringLiteral("Option%1").arg(n); };
    }
    auto& plus = add<CommandButton>("Command12", 2280, 2520, 375, 375);
    plus.setCaption(QStringLiteral("+"));
    plus.setFont("Arial", 10, true);
    core::wire(plus, *this, "Form103", core::Leave::Stay, [this] {
        list1().Clear();
        option(6).setAutoExclusive(false);
        option(6).setChecked(false);
        option(6).setAutoExclusive(true);
        core::state().selectionRequest[info_.key] = 1;
        forms().get("Form103").control<Label>("Label3").setCaption(
            control<Label>("Label2").Caption());
    });

    auto& list = add<ListBox>("List1", 120, 3000, 2535, 4350, true);
    list.setFont("Arial", 10);
    list.Click = [this] { List1_Click(); };

    auto& characteristic = add<CommandButton>("Command3", 120, 7560, 1815, 615);
    characteristic.setCaption(info_.characteristicButton);
    characteristic.setFont("Arial", 10, true);
    characteristic.setWordWrap(true);
    characteristic.Click = [this] { Command3_Click(); };
    characteristic.GotFocus = [] { core::state().focusedSelector = QStringLiteral("Command3"); };
    // "- >>" lies under "+ >>" in the same place.
    auto& shrink = add<CommandButton>("Command16", 2040, 7560, 615, 615);
    shrink.setCaption(QStringLiteral("- >>"));
    shrink.setEnabled(false);
    shrink.Click = [this] { Command16_Click(); };
    auto& enlarge = add<CommandButton>("Command15", 2040, 7560, 615, 615);
    enlarge.setCaption(QStringLiteral("+ >>"));
    enlarge.setEnabled(false);
    enlarge.Click = [this] { Command15_Click(); };

    auto& obr = add<CheckBox>("Check3", 240, 8280, 615, 375, QStringLiteral("obr."));
    obr.setValue(vbChecked);
    obr.Click = [this] {
        control<PictureBox>("Picture1").setVisible(control<CheckBox>("Check3").Value());
    };
    auto& qr = add<CheckBox>("Check5", 960, 8280, 615, 375, QStringLiteral("QR"));
    qr.Click = [this] {
        auto& box = control<PictureBox>(info_.qrBox);
        if (!control<CheckBox>("Check5").Value()) {
            box.setVisible(false);
            return;
        }
        try {
            box.setPicture(loadPictureCovering(
                common::appPath("soubory/small/qr_vyber_polozku.jpg"), box.size()));
        } catch (const common::RuntimeError&) {
            // Without the placeholder the box shows empty until an item is displayed.
        }
        box.setVisible(true);
    };
    auto& popisek = add<CheckBox>("Check4", 1800, 8280, 975, 375, QStringLiteral("popisek"));
    popisek.setValue(vbChecked);
    popisek.Click = [this] {
        control<Frame>("Frame3").setVisible(control<CheckBox>("Check4").Value());
    };
    for (const char* c : {"Check3", "Check5", "Check4"})
        control<CheckBox>(c).setFont("Arial", 8, true);

    auto& tests = add<CommandButton>("Command2", 120, 8640, 1455, 615);
    tests.setCaption(QStringLiteral("Testy"));
    tests.setFont("Arial", 10, true);
    core::wire(tests, *this, "Form46", core::Leave::AfterShow);
    auto& search = add<CommandButton>("Command13", 1680, 8640, 975, 615);
    core::addSearchButton(*this, search,
                          {.picture = "Picture2",
                           .left = 1920,
                           .top = 8740,
                           .width = 495,
                           .height = 440,
                           .caption = "vyhledat",
                           .hover = rgb(250, 200, 10)});
    auto& dicots = add<CommandButton>("Command1", 120, 9360, 2535, 375);
    dicots.setCaption(QStringLiteral("> Dvouděložné <"));
    dicots.setFont("Arial", 10, true);
    core::wire(dicots, *this, "Form4", core::Leave::AfterShow);
    auto& back = add<CommandButton>("Command14", 120, 9840, 2535, 375);
    back.setCaption(QStringLiteral("<<- Zpět"));
    back.setFont("Arial", 10, true);
    back.Click = [this, &back] { core::history::back(*this, info_.historyCode, back); };
}

void ChapterScreen::setupPicture() {
    auto& pic = add<PictureBox>("Picture1", 2760, 360, 9615, 7215);
    pic.setAutoFillBackground(true);
    pic.Click = [this] {
        if (list1().Text().isEmpty()) return;
        openPicture("_2");
    };
    auto& qr = addIn<PictureBox>(&pic, info_.qrBox, 5760, 120, 3810, 3810);
    qr.setVisible(false);
    auto& fruit = addIn<CommandButton>(&pic, "Command9", 8520, 6720, 975, 375);
    fruit.setCaption(QStringLiteral("plod >>"));
    fruit.setVisible(false);
    fruit.Click = [this] { Command9_Click(); };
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
    for (int i = 0; i < 4; ++i) {
        auto& b = addIn<CommandButton>(&frame, buttons[i], 8520, 240 + 360 * i, 975, 375);
        b.setCaption(QStringLiteral("obrázek"));
        b.setVisible(i < 2);
        const QString suffix = suffixes[i];
        b.Click = [this, suffix] {
            if (pictureButtonAllowed()) openPicture(suffix);
        };
    }
    auto& feature = addIn<RichTextBox>(&frame, "RichTextBox3", 8520, 1800, 975, 735);
    feature.setLocked(true);
    feature.setFrameShape(QFrame::NoFrame);
    auto& edit = addIn<CommandButton>(&frame, "Command18", 8520, 4320, 975, 1335);
    edit.setWordWrap(true);
    edit.setCaption(QStringLiteral("<< editovat text"));
    edit.setVisible(false);
    edit.setEnabled(false);
    auto& reminder = addIn<Label>(&frame, "Label4", 2880, 0, 5400, 240);
    reminder.setCaption(QStringLiteral("Nezapomeň v panelu nástrojů uložit provedené změny!"));
    reminder.setVisible(false);
}

void ChapterScreen::buildPanel() {
    auto& p = panel();
    auto& text = addIn<RichTextBox>(&p, "RichTextBox6", 120, 120, 4560, 5205);
    text.setLocked(true);
    auto& e = addIn<CommandButton>(&p, "Command26", 4320, 9500, 375, 315);
    e.setCaption(QStringLiteral("E"));
    // Editing the characteristic comes with the chapter editing.
    e.setEnabled(false);

    // Ten places for the photos: two columns right of the text, two below it.
    struct Slot {
        int left, top;
    };
    const Slot places[] = {{4920, 120},  {7260, 120},  {4920, 2460}, {7260, 2460}, {4920, 4800},
                           {7260, 4800}, {4920, 7140}, {7260, 7140}, {120, 5520},  {2460, 5520}};
    constexpr int kSide = 2220;
    QHash<QString, QWidget*> boxes;
    for (size_t i = 0; i < info_.photos.size() && i < std::size(places); ++i) {
        const PanelPhoto& ph = info_.photos[i];
        ui::PictureBox* box;
        if (ph.box.startsWith("Image"))
            box = &addIn<Image>(&p, ph.box, places[i].left, places[i].top, kSide, kSide);
        else
            box = &addIn<PictureBox>(&p, ph.box, places[i].left, places[i].top, kSide, kSide);
        boxes.insert(ph.box, box);
    }
    int label = 20;
    QHash<QString, int> onBox;
    int panelTop = 7860;
    for (const PanelCaption& c : info_.captions) {
        const QString name = QStringLiteral("Label%1").arg(label++);
        if (!c.box.isEmpty() && boxes.contains(c.box)) {
            const int row = onBox[c.box]++;
            auto& l = addIn<Label>(boxes[c.box], name, 60, 60 + 230 * row, kSide - 120, 225);
            l.setCaption(c.text);
            l.setFont("Arial", 7, true);
            l.setBackColor(rgb(255, 255, 200));
            l.adjustSize();
        } else {
            const int lines = 1 + static_cast<int>(c.text.size()) / 56;
            auto& l = addIn<Label>(&p, name, 120, panelTop, 4080, 200 * lines);
            l.setCaption(c.text);
            l.setWordWrap(true);
            l.setFont("Arial", 7, true);
            l.setForeColor(rgb(0, 0, 128));
            panelTop += 200 * lines + 20;
        }
    }
}

void ChapterScreen::setupTabs() {
    auto& tabs = add<TabControl>("SSTab1", 12480, 0, 2500, 10215,
                                 QStringList{QStringLiteral("Pozn."), QStringLiteral("Ot."),
                                             QStringLiteral("Obr."), QStringLiteral("Soub")});
    tabs.setFont("Arial", 8, true);
    tabs.setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));
    if (info_.tabDoubleClick) tabs.DblClick = [this] { SSTab1_DblClick(); };
    auto in = [](int top) { return top - kTabBar; };

    QWidget* notes = tabs.page(0);
    auto& show = addIn<CheckBox>(notes, "Check1", 60, 0, 1200, 255, QStringLiteral("Zobrazit:"));
    show.setValue(vbChecked);
    show.Click = [this] {
        const bool on = control<CheckBox>("Check1").Value();
        control<RichTextBox>("RichTextBox4").setVisible(on);
    };
    auto& kb = addIn<Image>(notes, "Image9", 1800, 0, 375, 255);
    kb.setPicture(core::keyboardIcon(QSize(toPixels(375), toPixels(255))));
    kb.Click = [this] {
        core::onScreenKeyboard();
        control<RichTextBox>("RichTextBox4").SetFocus();
    };
    addIn<Label>(notes, "Label5", 60, 270, 2300, 255)
        .setCaption(QStringLiteral("Zde můžeš psát své poznámky."));
    auto& box = addIn<RichTextBox>(notes, "RichTextBox4", 60, 540, 2300, 9135);
    box.setLocked(true);
    box.Change = [this] {
        if (loading_ || control<RichTextBox>("RichTextBox4").Locked()) return;
        core::state().notesDirty = info_.key;
    };
    for (const char* l : {"Label6", "Label7", "Label8"}) addIn<Label>(notes, l, 60, 0, 0, 0).hide();
    auto& tip = addIn<Label>(notes, "Label19", 60, in(8160) - 300, 1815, 255);
    tip.setCaption(QStringLiteral("TIP - Jak na to?"));
    tip.setFont("Arial", 8, true);
    auto& manual = addIn<CommandButton>(notes, "Command6", 60, in(8160) - 780, 1815, 375);
    manual.setCaption(QStringLiteral("Manuál k programu"));
    manual.Click = [] { core::userManual(); };
    auto& qrNote = addIn<CommandButton>(notes, "Command23", 60, in(8160), 1815, 375);
    qrNote.setCaption(QStringLiteral("poznámka do QR"));
    qrNote.setEnabled(false);
    // The web search comes with the chapter's web buttons.
    auto& web1 = addIn<CommandButton>(notes, "Command10", 60, in(8640), 1815, 375);
    web1.setCaption(QStringLiteral("hledat na webu 1"));
    web1.setEnabled(false);
    auto& web2 = addIn<CommandButton>(notes, "Command11", 60, in(9120), 1815, 375);
    web2.setCaption(QStringLiteral("hledat na webu 2"));
    web2.setEnabled(false);

    QWidget* questions = tabs.page(1);
    auto& q = addIn<RichTextBox>(questions, "RichTextBox5", 60, 60, 2300, 9495);
    q.setLocked(true);
    auto& editQ = addIn<CommandButton>(questions, "Command7", 60, in(9600), 1815, 375);
    editQ.setCaption(QStringLiteral("Editovat otázky"));
    editQ.setVisible(false);
    editQ.setEnabled(false);

    QWidget* photos = tabs.page(2);
    auto& showPhotos =
        addIn<CheckBox>(photos, "Check2", 60, 0, 1200, 255, QStringLiteral("Zobrazit:"));
    showPhotos.setValue(vbChecked);
    showPhotos.Click = [this] {
        control<FileListBox>("File1").setVisible(control<CheckBox>("Check2").Value());
    };
    addIn<FileListBox>(photos, "File1", 60, 300, 2300, 9210);
    for (const char* l : {"Label11", "Label12", "Label14", "Label16", "Label17", "Label18"})
        addIn<Label>(photos, l, 60, 0, 0, 0).hide();
    // Adding and deleting pictures and files come with the chapter's added files.
    auto& addPhoto = addIn<CommandButton>(photos, "Command19", 60, in(9120), 1815, 375);
    addPhoto.setCaption(QStringLiteral("Přidat obrázky"));
    addPhoto.setVisible(false);
    addPhoto.setEnabled(false);
    auto& delPhoto = addIn<CommandButton>(photos, "Command20", 60, in(9600), 1815, 375);
    delPhoto.setCaption(QStringLiteral("X smazat obrázek"));
    delPhoto.setVisible(false);
    delPhoto.setEnabled(false);

    QWidget* files = tabs.page(3);
    auto& l9 = addIn<Label>(files, "Label9", 60, 0, 2300, 255);
    l9.setCaption(QStringLiteral("Přidané soubory:"));
    addIn<FileListBox>(files, "File2", 60, 300, 2300, 9210);
    auto& addFile = addIn<CommandButton>(files, "Command22", 60, in(9120), 1815, 375);
    addFile.setCaption(QStringLiteral("Přidat soubor"));
    addFile.setVisible(false);
    addFile.setEnabled(false);
    auto& delFile = addIn<CommandButton>(files, "Command21", 60, in(9600), 1815, 375);
    delFile.setCaption(QStringLiteral("X smazat soubor"));
    delFile.setVisible(false);
    delFile.setEnabled(false);
}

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
    for (const auto& [name, colour] : colours) control<CommandButton>(name).setHover(colour);
}

// ------------------------------------------------------------------------------------ load

void ChapterScreen::Form_Load() {
    loading_ = true;
    core::State& st = core::state();
    // 1. The QR controls, only where the QR feature is switched on.
    const bool qr = st.qrSwitch == QLatin1String("zobrazit") && qrClientAvailable();
    if (!qr) {
        control<CheckBox>("Check5").setVisible(false);
        control<CommandButton>("Command23").setVisible(false);
    }
    if (info_.qrTooltip)
        control<PictureBox>(info_.qrBox)
            .setToolTipText(QStringLiteral("Kliknutím ulož QR kód do složky uživatele..."));
    // 2. Tab order: the selectors, the main buttons and the description only.
    for (const QString& name : controlNames())
        if (auto* c = find<ControlBase>(name)) c->setTabStop(false);
    QStringList tabbed = {"Option1", "Option2", "Option3"};
    if (hasControl("Option4"))
        tabbed << "Option4"
               << "Option5";
    tabbed << "Option6"
           << "Command3"
           << "Command2"
           << "Command1"
           << "Command12"
           << "Command14"
           << "RichTextBox1";
    for (const QString& name : tabbed)
        if (auto* c = find<ControlBase>(name)) c->setTabStop(true);
    // 3.
    control<Image>("Image9").setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    control<FileListBox>("File2").setToolTipText(QStringLiteral("Pro otevření dvakrát klikni..."));
    // 4.-5.
    core::history::append(info_.historyCode);
    control<Label>("Label3").setCaption(common::versionText());
    // 6.-8.
    applyMarkers();
    // 9. The family panel and the texts without which the chapter cannot be shown.
    loadPanel();
    if (stopped_) return;
    // 10.
    if (info_.colourList) list1().setBackColor(info_.colour);
    option(3).setBackColor(info_.colour);
    // 11.
    const core::WindowGeometry& g = st.geometry;
    if (g.width > 1 && g.height > 1) setSavedGeometry(g.width, g.height, g.top, g.left);
    applyLayout();
    afterGeometry();
    // 12.-14.
    loadNotes();
    afterNotes();
    setFolders();
    loading_ = false;
}

void ChapterScreen::applyMarkers() {
    const bool admin = core::state().admin == QLatin1String("ano");
    if (auto* e26 = find<CommandButton>("Command26")) {
        e26->setToolTipText(
            QStringLiteral("Editovat charakteristiku - změny se uloží automaticky..."));
        e26->setVisible(common::markerExists("edi_ch.dat"));
    }
    auto& notes = control<RichTextBox>("RichTextBox4");
    if (!common::markerExists("needi_pozn.dat") || admin) notes.setLocked(false);
    control<CommandButton>("Command7").setVisible(common::markerExists("edi_ot.dat") || admin);
    const bool photos = common::markerExists("edi_obr.dat") || admin;
    control<CommandButton>("Command19").setVisible(photos);
    control<CommandButton>("Command20").setVisible(photos);
    // Editing the description needs the edit toolbar, which comes with the chapter editing.
    const bool text = common::markerExists("edi_text.dat") || admin;
    control<CommandButton>("Command18").setEnabled(text && hasControl("Toolbar1"));
    const bool files = common::markerExists("edi_soub.dat") || admin;
    control<CommandButton>("Command22").setVisible(files);
    control<CommandButton>("Command21").setVisible(files);
    control<MenuItem>("nastav").setEnabled(common::markerExists("edi_nastav.dat") || admin);
}

bool ChapterScreen::loadRequired(const std::function<void()>& load) {
    try {
        load();
    } catch (const common::RuntimeError& e) {
        if (isMissing(e)) {
            stopped_ = true;
            core::missingContentStop();
            return false;
        }
        // A file that is there but cannot be read is left out; the rest still loads.
    }
    return true;
}

void ChapterScreen::loadPanel() {
    auto& p = panel();
    if (!loadRequired([&] {
            p.setPicture(loadPictureCovering(common::appPath("soubory/pozadi.jpg"), p.size()));
        }))
        return;
    for (const PanelPhoto& ph : info_.photos) {
        auto* box = find<PictureBox>(ph.box);
        if (!box) continue;
        const QString path = ph.file.startsWith('/')
                                 ? common::appPath("soubory" + ph.file)
                                 : common::appPath("soubory/image/" + info_.name + "/" + ph.file);
        if (!loadRequired([&] { box->setPicture(loadPictureCovering(path, box->size())); })) return;
    }
    if (!loadRequired([&] {
            control<RichTextBox>("RichTextBox5")
                .LoadFile(common::appPath("soubory/otázky/" + info_.name + ".rtf"));
        }))
        return;
    if (info_.hasCharacteristic)
        loadRequired([&] {
            control<RichTextBox>("RichTextBox6")
                .LoadFile(common::appPath("soubory/texty/skupiny/" + info_.key + ".rtf"));
        });
}

void ChapterScreen::loadNotes() {
    auto& notes = control<RichTextBox>("RichTextBox4");
    const QString folder = common::appPath("soubory_uzivatel/poznamky");
    const QString legacy = folder + "/" + info_.key + ".txt";
    const QString current = folder + "/" + info_.key + ".rtf";
    try {
        if (common::fileExists(legacy)) {
            notes.setText(common::readText(legacy));
            // The old plain notes become the rich notes now; the old file goes only once the
            // new one is safely written.
            try {
                notes.SaveFile(current);
                QFile::remove(legacy);
            } catch (const common::RuntimeError&) {
                core::state().notesDirty = info_.key;
            }
            return;
        }
        if (common::fileExists(current)) notes.LoadFile(current);
    } catch (const common::RuntimeError&) {
        // Notes that cannot be read leave the box empty; the chapter opens all the same.
    }
}

void ChapterScreen::setFolders() {
    auto& photos = control<FileListBox>("File1");
    photos.setPattern(QStringLiteral("*.bmp;*.cur;*.gif;*.ico;*.jpg;*.rle;*.jpeg;*."));
    try {
        photos.setPath(common::appPath("soubory_uzivatel/pridane_foto/" + info_.key));
        control<FileListBox>("File2").setPath(
            common::appPath("soubory_uzivatel/pridane_soubory/" + info_.key));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrPathNotFound) {
            control<CheckBox>("Check2").setValue(vbUnchecked);
            photos.setVisible(false);
        }
    }
}

// ---------------------------------------------------------------------------- the selectors

QString ChapterScreen::selectorFile(int n) const {
    switch (n) {
        case 1:
            return common::appPath("soubory/seznamy/" + info_.name + QStringLiteral(" plané.txt"));
        case 2:
            return common::appPath("soubory/seznamy/" + info_.name +
                                   QStringLiteral(" pěstované.txt"));
        case 3:
            return common::appPath("soubory/seznamy/" + info_.name + QStringLiteral(" vše.txt"));
        default:
            return common::appPath("soubory_uzivatel/rostliny_vyber/" + info_.key + ".txt");
    }
}

void ChapterScreen::highlightSelector(int chosen) {
    for (int n : kPlantOptions) option(n).setBackColor(n == chosen ? info_.colour : buttonFace());
}

void ChapterScreen::fillFromFile(ListBox& list, const QString& path, bool silent) {
    try {
        for (const QString& line : common::readLines(path)) list.AddItem(line);
    } catch (const common::RuntimeError& e) {
        if (!silent && e.number() == common::ErrFileNotFound) core::listNotFoundBox();
    }
}

void ChapterScreen::plantSelector(int n) {
    list1().Clear();
    control<Frame>("Frame3").setVisible(false);
    highlightSelector(n);
    control<PictureBox>("Picture1").setVisible(false);
    strip().setText(QString::fromUtf8(kHints[n]));
    fillFromFile(list1(), selectorFile(n), n == 6);
}

bool ChapterScreen::plantListMode() const {
    return false;
}

// ------------------------------------------------------------------------- the item display

void ChapterScreen::refreshPhotos() {
    auto& photos = control<FileListBox>("File1");
    try {
        photos.setPath(common::appFolder());
        photos.setPath(common::appPath("soubory_uzivatel/pridane_foto/" + info_.key));
    } catch (const common::RuntimeError&) {
        // A missing folder leaves the list as the load left it.
    }
}

namespace {
// The buttons of the extra pictures _2 to _5.
constexpr const char* kPictureButtons[] = {"Command4", "Command5", "Command8", "Command17"};
}  // namespace

void ChapterScreen::List1_Click() {
    refreshPhotos();
    const QString item = list1().Text();
    if (item.isEmpty()) return;
    control<CommandButton>("Command15").setEnabled(true);
    control<CommandButton>("Command16").setEnabled(true);
    auto& fruit = control<CommandButton>("Command9");
    fruit.setVisible(false);
    control<Label>("Label4").setVisible(false);
    panel().setVisible(false);
    control<Frame>("Frame3").setVisible(control<CheckBox>("Check4").Value());

    auto& pic = control<PictureBox>("Picture1");
    auto& description = control<RichTextBox>("RichTextBox1");
    try {
        if (control<CheckBox>("Check3").Value()) pic.setVisible(true);
        core::state().currentItem = item;
        try {
            pic.setPicture(loadPictureCovering(itemPath("soubory", "", item, ".jpg"), pic.size()));
        } catch (const common::RuntimeError& e) {
            if (e.number() != common::ErrFileNotFound) throw;
            core::fileNotFoundBox();
            description.setText(kPictureNotFound);
            return;
        }
        try {
            description.LoadFile(itemPath("soubory/texty", "", item, ".rtf"));
        } catch (const common::RuntimeError& e) {
            if (!isMissing(e) && e.number() != common::ErrPathFileAccess) throw;
            MsgBox(kMissingDescription, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
            description.setText(kMissingDescription);
            return;
        }
        for (int i = 0; i < 4; ++i)
            control<CommandButton>(kPictureButtons[i])
                .setVisible(itemExists("soubory", "", item, QStringLiteral("_%1.jpg").arg(i + 2)));
        auto& feature = control<RichTextBox>("RichTextBox3");
        if (itemExists("soubory/znak", "", item, ".rtf"))
            feature.LoadFile(itemPath("soubory/znak", "", item, ".rtf"));
        else
            feature.setText(QString());
        if (itemExists("soubory", "plod_", item, ".jpg")) fruit.setVisible(true);
        strip().setTextRTF(description.TextRTF());
    } catch (const common::RuntimeError&) {
        // Anything else (a picture that cannot be decoded) ends the display silently; nothing
        // of the item shown before may stay under the new name.
        pic.setPicture(QPixmap());
        description.setText(QString());
        control<RichTextBox>("RichTextBox3").setText(QString());
        strip().setText(QString());
        for (const char* b : kPictureButtons) control<CommandButton>(b).setVisible(false);
    }
}

// --------------------------------------------------------------------------- picture views

void ChapterScreen::openPicture(const QString& suffix) {
    const QString item = list1().Text();
    core::state().currentItem = item;
    const bool wasOpen = forms().isLoaded("Form28");
    try {
        const QString path = itemPath("soubory", "", item, suffix + ".jpg");
        if (!common::fileExists(path)) common::raiseMissing(path);
        Form& window = forms().get("Form28");
        auto& w = dynamic_cast<core::PictureView&>(window);
        w.setWindowPicture(path);
        w.strip().setTextRTF(strip().TextRTF());
        window.Show();
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound) core::fileNotFoundBox();
        if (!wasOpen) forms().unload("Form28");
    }
}

void ChapterScreen::Command9_Click() {
    const QString item = core::state().currentItem;
    const bool wasOpen = forms().isLoaded("Form22");
    try {
        const QString path = itemPath("soubory", "plod_", item, ".jpg");
        if (!common::fileExists(path)) common::raiseMissing(path);
        Form& window = forms().get("Form22");
        auto& w = dynamic_cast<core::PictureView&>(window);
        w.setWindowPicture(path);
        if (itemExists("soubory/texty", "plod_", item, ".rtf"))
            w.strip().LoadFile(itemPath("soubory/texty", "plod_", item, ".rtf"));
        else
            w.strip().setText(QStringLiteral("PLOD"));
        window.setCaption(QStringLiteral("PLOD - ") + item);
        window.Show();
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound) core::fileNotFoundBox();
        if (!wasOpen) forms().unload("Form22");
    }
}

// ------------------------------------------------------------------ caption frame and panel

void ChapterScreen::Command15_Click() {
    core::state().enlargedCaption = QStringLiteral("1");
    auto& frame = control<Frame>("Frame3");
    auto& d = control<RichTextBox>("RichTextBox1");
    frame.setTop(360);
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
    frame.setTop(7560);
    const int dH = heightDelta();
    frame.setHeight(2655 + dH);
    d.setHeight(2300 + dH);
    control<CommandButton>("Command15").setVisible(true);
    control<CommandButton>("Command18").setVisible(false);
}

void ChapterScreen::Command3_Click() {
    control<Frame>("Frame3").setVisible(false);
    panel().setVisible(true);
    strip().setText(info_.panelHeading);
    control<CommandButton>("Command15").setEnabled(false);
    control<CommandButton>("Command16").setEnabled(false);
}

void ChapterScreen::SSTab1_DblClick() {
    auto& tabs = control<TabControl>("SSTab1");
    int left, width, inner;
    if (tabs.Left() <= 2760) {
        left = 12480, width = 2500, inner = 2300;
    } else if (tabs.Left() >= 12480) {
        left = 2760, width = 12135, inner = 11895;
    } else {
        return;
    }
    tabs.setLeft(left);
    tabs.setWidth(width);
    for (const char* c : {"RichTextBox4", "RichTextBox5", "File1", "File2"})
        find<ControlBase>(c)->setWidth(inner);
    tabs.raise();
}

// --------------------------------------------------------------------------------- layout

void ChapterScreen::Form_Resize() {
    applyLayout();
}

void ChapterScreen::applyLayout() {
    LayoutInput in{info_.window,
                   double(Width()),
                   double(Height()),
                   core::osName(),
                   core::state().enlargedCaption,
                   plantListMode()};
    const LayoutResult r = familyLayout(in);
    for (const LayoutStep& s : r.steps) {
        ControlBase* c = find<ControlBase>(s.control);
        if (!c) continue;  // drawn lines and toolbars are not on this screen
        const int v = static_cast<int>(std::lround(s.value));
        switch (s.property) {
            case LayoutProperty::Left:
                c->setLeft(v);
                break;
            case LayoutProperty::Top:
                c->setTop(v);
                break;
            case LayoutProperty::Width:
                c->setWidth(v);
                break;
            case LayoutProperty::Height:
                c->setHeight(v);
                break;
            case LayoutProperty::X2:
                break;
        }
    }
    for (const LayoutFont& f : r.fonts)
        if (ControlBase* c = find<ControlBase>(f.control)) c->setFontSize(f.points);
}

// --------------------------------------------------------------------------------- closing

bool ChapterScreen::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::User) forms().show("Form2");
    return true;
}

void ChapterScreen::Form_Unload() {
    core::State& st = core::state();
    st.enlargedCaption = QStringLiteral("0");
    // Kept as 32-bit numbers: a wide screen's sizes do not fit 16 bits.
    st.geometry = {Width(), Height(), Top(), Left()};
    try {
        saveDirtyTexts();
    } catch (const common::RuntimeError&) {
        // The window closes all the same; a notes flag that was not saved stays set.
    }
}

void ChapterScreen::saveDirtyTexts() {
    core::State& st = core::state();
    if (st.notesDirty == info_.key) {
        control<RichTextBox>("RichTextBox4")
            .SaveFile(common::appPath("soubory_uzivatel/poznamky/" + info_.key + ".rtf"));
        st.notesDirty.clear();
    }
    if (st.questionsDirty == info_.key)
        control<RichTextBox>("RichTextBox5")
            .SaveFile(common::appPath("soubory/otázky/" + info_.name + ".rtf"));
    if (info_.hasCharacteristic && st.characteristicDirty == info_.key)
        control<RichTextBox>("RichTextBox6")
            .SaveFile(common::appPath("soubory/texty/skupiny/" + info_.key + ".rtf"));
}

void ChapterScreen::saveGeometry() {
    const core::WindowGeometry g{Width(), Height(), Top(), Left()};
    try {
        core::writeGeometryFile(common::appPath(core::kGeometryFile), g);
    } catch (const common::RuntimeError&) {
        core::writeErrorBox();
        return;
    }
    core::state().geometry = g;
    MsgBox(QStringLiteral("Rozměry okna byly uloženy!"), vbInformation | vbOKOnly,
           QStringLiteral("Uloženo"));
}

void ChapterScreen::Form_KeyDown(int& key, int) {
    core::helpKey(key);
}

}  // namespace chapters
