#include "quizzes/menu/quiz_menu.h"

#include "common/app_folder.h"
#include "common/markers.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/settings.h"
#include "common/version.h"
#include "core/history.h"
#include "core/icons.h"
#include "core/services.h"
#include "core/site.h"
#include "core/state.h"
#include "platform/services.h"
#include "quizzes/common/pictures.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace quizzes {

using namespace ui;

namespace {

constexpr int kClientWidth = 13440;
constexpr int kClientHeight = 9360;

const char* const kTitle = "..::TESTY ZNALOSTÍ ::..";

// Placement: the three columns of Frame2 and the single column of Frame1.
constexpr int kColumnLeft[] = {120, 2880, 5640, 120};
constexpr int kColumnWidth[] = {2640, 2640, 2880, 3960};

const std::vector<TestButton> kButtons = {
    // Psaní názvů
    {"Command2", "Bobovité - 20?", "Form9", "Bobovité...", "vlčí bob mnoholistý.jpg", 0, 0},
    {"Command6", "Brukvovité - 20?", "Form47", "Brukvovité...", "hořčice rolní.jpg", 0, 1},
    {"Command7", "Brutnákovité - 7?", "Form48", "Brutnákovité...", "pomněnka lesní.jpg", 0, 2},
    {"Command8", "Hluchavkovité - 20?", "Form49", "Hluchavkovité...", "zběhovec plazivý.jpg", 0, 3},
    {"Command9", "Hvězdnicovité - A 20?", "Form50", "Hvězdnicovité...", "heřmánek pravý.jpg", 0, 4},
    {"Command10", "Hvězdnicovité - B 20?", "Form51", "Hvězdnicovité...", "sedmikráska obecná.jpg",
     0, 5},
    {"Command14", "Lilkovité - 7?", "Form55", "Lilkovité...", "petúnie.jpg", 0, 6},
    {"Command15", "Makovité - 4?", "Form56", "Mákovité...", "vlaštovičník větší.jpg", 0, 7},
    {"Command21", "Miříkovité - 12?", "Form86", "Miříkovité...", "mrkev obecná.jpg", 0, 8},
    {"Command16", "Pryskyřníkovité - 10?", "Form57", "Pryskyřníkovité...", "blatouch bahenní.jpg",
     0, 9},
    {"Command17", "Ostatní čeledi - 20?", "Form58", "Ostatní čeledi...", "pryšec chvojka.jpg", 0,
     10},
    {"Command49", "Růžovité - 20?", "Form107", "Růžovité...", "růže svraskalá.jpg", 0, 11},
    {"Command12", "Listnaté keře - 20?", "Form53", "Listnaté keře...", "ostružiník křovitý.jpg", 0,
     12},
    {"Command13", "Listnaté stromy - 20?", "Form54", "Listnaté stromy...", "vrba.jpg", 0, 13},
    {"Command18", "Nahosemenné - 20?", "Form59", "Nahosemenné...", "jedle bělokorá.jpg", 0, 14},
    {"Command19", "Jednoděložné - 20?", "Form61", "Jednoděložné...", "ječmen setý.jpg", 0, 15},
    // Výběr správné odpovědi A-B-C-D
    {"Command11", "Bobovité - 20?", "Form52", "Bobovité...", "vlčí bob mnoholistý.jpg", 1, 0},
    {"Command20", "Brukvovité - 20?", "Form62", "Brukvovité...", "hořčice rolní.jpg", 1, 1},
    {"Command22", "Brutnákovité - 10?", "Form63", "Brutnákovité...", "pomněnka lesní.jpg", 1, 2},
    {"Command23", "Hluchavkovité - 20?", "Form64", "Hluchavkovité...", "zběhovec plazivý.jpg", 1,
     3},
    {"Command24", "Hvězdnicovité - 20?", "Form65", "Hvězdnicovité...", "heřmánek pravý.jpg", 1, 4},
    {"Command25", "Lilkovité - 10?", "Form66", "Lilkovité...", "petúnie.jpg", 1, 5},
    {"Command26", "Makovité - 10?", "Form67", "Mákovité...", "vlaštovičník větší.jpg", 1, 6},
    {"Command27", "Miříkovité - 15?", "Form87", "Miříkovité...", "mrkev obecná.jpg", 1, 7},
    {"Command28", "Pryskyřníkovité - 12?", "Form69", "Pryskyřníkovité...", "blatouch bahenní.jpg",
     1, 8},
    {"Command29", "Ostatní čeledi - 20?", "Form71", "Ostatní čeledi...", "pryšec chvojka.jpg", 1,
     9},
    {"Command50", "Růžovité - 20?", "Form108", "Růžovité...", "růže svraskalá.jpg", 1, 10},
    {"Command30", "Listnaté keře - 20?", "Form72", "Listnaté keře...", "ostružiník křovitý.jpg", 1,
     11},
    {"Command31", "Listnaté stromy - 20?", "Form73", "Listnaté stromy...", "vrba.jpg", 1, 12},
    {"Command32", "Nahosemenné - 20?", "Form74", "Nahosemenné...", "jedle bělokorá.jpg", 1, 13},
    {"Command33", "Jednoděložné - 20?", "Form75", "Jednoděložné...", "ječmen setý.jpg", 1, 14},
    {"Command55", "EDITOVANÉ a NÁHODNÉ", "Form117",
     "Procvičovací testy s výběrem správné odpovědi...", "slunečnice roční.jpg", 1, 15},
    {"Command40", "Mechorosty -  10?", "Form94", "Mechorosty...", "image/výtrusné/39_mech4.jpg", 2,
     0},
    {"Command41", "Plavuně -  10?", "Form95", "Plavuně...", "image/výtrusné/42_plavun.jpg", 2, 1},
    {"Command42", "Přesličky - 10?", "Form96", "Přesličky...", "image/výtrusné/40_preslicka3.jpg",
     2, 2},
    {"Command43", "Kapradiny - 10?", "Form97", "Kapradiny...", "image/výtrusné/41_kapradina3.jpg",
     2, 3},
    // Psaní pomocí našeptávače (below the preview)
    {"Command56", "EDITOVANÉ a NÁHODNÉ ", "Form119", "Procvičovací testy s našeptáváním...",
     "měsíček lékařský.jpg", 2, 11},
    // Přiřazování odpovědí "chytni a táhni"
    {"Command64", "Vědní obory flavinky", "Form132", "Vědní obory...",
     "image/výtrusné/41_kapradina3.jpg", 3, 0},
    {"Command60", "Mechorosty", "Form102", "Mechy...", "39_mech.jpg", 3, 1},
    {"Command61", "Plavuně", "Form125", "Plavuně...", "image/výtrusné/plavunka.jpg", 3, 2},
    {"Command62", "Přesličky", "Form126", "Přesličky...", "image/výtrusné/40_preslicka3.jpg", 3, 3},
    {"Command63", "Kapradiny", "Form127", "Kapradiny...", "image/výtrusné/41_kapradina3.jpg", 3, 4},
    {"Command1", "Stavba rostlinné buňky", "Form45", "Stavba rostlinné buňky...", "43_bunka.jpg", 3,
     5},
    {"Command34", "Kořeny rostlin", "Form76", "Kořeny rostlin...", "70_koreny_3.jpg", 3, 6},
    {"Command36", "Stonky rostlin", "Form68", "Stonek rostlin...", "88_stonky.jpg", 3, 7},
    {"Command37", "Listy rostlin", "Form81", "Listy rostlin...", "78_list_2.jpg", 3, 8},
    {"Command38", "Květy rostlin", "Form83", "Květy rostlin...", "82_kvet_2.jpg", 3, 9},
    {"Command39", "Květenství rostlin", "Form85", "Květenství rostlin...", "84_kvetenstvi.jpg", 3,
     10},
    {"Command45", "Opylení a oplození", "Form91", "Opylení a oplození...", "90_opyleni.jpg", 3, 11},
    {"Command44", "DŘEVO", "Form89", "Dřevo...", "26_klada.jpg", 3, 12},
    {"Command46", "PLODY - dužnaté", "Form92", "Plody - dužnaté...", "plod_meruňka obecná.jpg", 3,
     13},
    {"Command47", "PLODY - suché", "Form93", "Plody - suché...", "plod_dub letní.jpg", 3, 14},
    {"Command51", "Jedovaté rostliny", "Form110", "Jedovaté rostliny...", "blatouch bahenní.jpg", 3,
     15},
    {"Command53", "Léčivé rostliny", "Form115", "Léčivé rostliny...", "měsíček lékařský.jpg", 3,
     16},
    {"Command54", "Užitkové rostliny", "Form116", "Užitkové rostliny...", "len setý.jpg", 3, 17},
    {"Command58", "EDITOVANÉ a NÁHODNÉ", "Form124", "Procvičovací testy s přiřazováním...",
     "slunečnice roční.jpg", 3, 18},
};

}  // namespace

const std::vector<TestButton>& testButtons() {
    return kButtons;
}

QString defaultPreviewPhoto() {
    return QStringLiteral("slunečnice roční_3.jpg");
}

bool nameCharRefused(QChar c) {
    static const QString refused = QStringLiteral("\\/:;*!\"<>?|");
    return refused.contains(c) || !common::firstUnsafeChar(QString(c)).isNull();
}

bool nameTextRefused(const QString& text) {
    if (!common::firstUnsafeChar(text).isNull()) return true;
    for (QChar c : text)
        if (nameCharRefused(c)) return true;
    return false;
}

bool nameAcceptable(const QString& name) {
    return !nameTextRefused(name) && common::isSafeName(name) &&
           common::fitsFileName(name, QStringLiteral(".txt"));
}

void QuizMenu::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setupMenus();
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QStringLiteral("FLAVINKA - Testy znalostí - TESTOVÁ ČÁST ::.."));

    auto& title = add<Label>("Label1", 240, 180, 8160, 600);
    title.setCaption(QString::fromUtf8(kTitle));
    title.setFont("Arial", 18, true);
    title.setForeColor(rgb(255, 255, 255));
    title.setBackStyle(false);

    setupPanel();
    setupTestButtons();
    setupOtherButtons();

    auto& version = add<Label>("Label30", 240, 9060, 6000, 225);
    version.setFont("Arial", 7);
    version.setForeColor(rgb(255, 255, 255));
    version.setBackStyle(false);
}

void QuizMenu::setupPanel() {
    auto& panel = add<PictureBox>("Picture1", 8640, 60, 4560, 960);
    panel.setBackColor(rgb(235, 245, 225));
    auto& caption = addIn<Label>(&panel, "Label29", 120, 60, 3240, 255);
    caption.setCaption(QStringLiteral("Tvé jméno pro práci s testy:"));
    caption.setFont("Arial", 9, true);
    auto& box = addIn<TextBox>(&panel, "Text1", 120, 360, 3240, 405);
    box.setFont("Arial", 10);
    box.KeyPress = [this](QChar& c) {
        if (!nameCharRefused(c)) return;
        c = QChar();
        refusedCharMessage();
    };
    // Pasted or dropped text passes the same filter as typed keys.
    QObject::connect(&box, &QLineEdit::textEdited, this, [this, &box](const QString& t) {
        if (!nameTextRefused(t)) {
            lastGoodName_ = t;
            return;
        }
        box.setText(lastGoodName_);
        refusedCharMessage();
    });
    auto& kb = addIn<Image>(&panel, "Image1", 3480, 330, 450, 450);
    kb.setPicture(core::keyboardIcon(QSize(30, 30)));
    kb.Click = [this] { keyboard(); };
    auto& deco = addIn<Image>(&panel, "Image7", 4020, 120, 480, 720);
    deco.setPicture(decorativeFlower(46, QSize(32, 48)));
}

void QuizMenu::setupTestButtons() {
    auto& plants = add<Frame>("Frame2", 240, 1080, 8640, 7320);
    plants.setFrameShape(QFrame::StyledPanel);
    plants.setFont("Arial", 10, true);
    plants.setCaption(QStringLiteral("Poznávačky rostlin: "));
    auto& theory = add<Frame>("Frame1", 9000, 1080, 4200, 7320);
    theory.setFrameShape(QFrame::StyledPanel);
    theory.setFont("Arial", 10, true);
    theory.setCaption(QStringLiteral("Teorie a jiné.: "));

    auto heading = [this](Frame& in, const char* name, const QString& text, int l, int t, int w) {
        auto& h = addIn<Label>(&in, name, l, t, w, 255);
        h.setCaption(text);
        h.setFont("Arial", 9, true);
        h.setBackStyle(false);
    };
    heading(plants, "Label6", QStringLiteral("Psaní názvů"), 120, 360, 2640);
    heading(plants, "Label3", QStringLiteral("Výběr správné odpovědi A-B-C-D"), 2880, 360, 5640);
    heading(plants, "Label5", QStringLiteral("Psaní pomocí našeptávače"), 5640, 4620, 2880);
    heading(theory, "Label4", QStringLiteral("Přiřazování odpovědí \"chytni a táhni\""), 120, 360,
            3960);

    auto& preview = addIn<PictureBox>(&plants, "Picture2", 5640, 2340, 2880, 2160);
    preview.setBackColor(rgb(255, 255, 255));

    for (const TestButton& row : kButtons) {
        const bool frame1 = row.column == 3;
        // Command56 stands below the preview box, under its own heading.
        const int top = frame1                             ? 660 + row.row * 345
                        : row.column == 2 && row.row == 11 ? 4920
                                                           : 660 + row.row * 405;
        auto& b = addIn<CommandButton>(frame1 ? &theory : &plants, QString::fromUtf8(row.name),
                                       kColumnLeft[row.column], top, kColumnWidth[row.column],
                                       frame1 ? 330 : 375);
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", 9, true);
        const QString target = QString::fromUtf8(row.target);
        // A test not built yet stays disabled until its window is registered.
        if (!forms().has(target)) {
            b.setEnabled(false);
            continue;
        }
        b.Click = [this, target] { openTest(target); };
        const QString text = QString::fromUtf8(row.previewText),
                      photo = QString::fromUtf8(row.previewPhoto);
        b.setHover(rgb(210, 250, 10), [this, text, photo](bool inside) {
            auto& l1 = control<Label>("Label1");
            if (inside) {
                l1.setCaption(text);
                showPreview(photo);
            } else {
                showPreview(defaultPreviewPhoto());
                l1.setCaption(QStringLiteral("Testy znalostí"));
            }
        });
    }
}

void QuizMenu::setupOtherButtons() {
    struct Row {
        const char* name;
        const char* caption;
        int left, width;
    };
    const Row rows[] = {
        {"Command59", "<<- Zpět", 240, 1320},
        {"Command3", "> Úvod <", 1680, 1320},
        {"Command4", "ZÁBAVA :-)", 3120, 1560},
        {"Command5", "VÝSLEDKY TESTŮ", 4800, 1920},
        {"Command52", "Výsledky na ", 6840, 2640},
        {"Command48", "", 9600, 1080},
        {"Command35", "?", 10800, 480},
        {"Command57", "* Editor testů *", 11400, 1800},
    };
    for (const Row& r : rows) {
        auto& b = add<CommandButton>(r.name, r.left, 8520, r.width, 435);
        b.setCaption(QString::fromUtf8(r.caption));
        b.setFont("Arial", 9, true);
    }
    auto& back = control<CommandButton>("Command59");
    back.Click = [this, &back] { core::history::back(*this, "46", back); };

    auto& home = control<CommandButton>("Command3");
    home.Click = [this] { Command3_Click(); };
    home.setHover(rgb(200, 0, 120));
    setCancelButton(&home);

    auto& games = control<CommandButton>("Command4");
    games.setEnabled(forms().has("Form24"));
    games.Click = [this] {
        forms().show("Form24");
        Unload();
    };
    if (games.Enabled()) games.setHover(rgb(250, 160, 250));

    auto& results = control<CommandButton>("Command5");
    results.setEnabled(forms().has("Form10"));
    results.Click = [] { forms().show("Form10"); };
    if (results.Enabled()) results.setHover(rgb(50, 180, 200));

    auto& online = control<CommandButton>("Command52");
    online.setCaption(QStringLiteral("Výsledky na ") + settings::siteHost());
    online.Click = [] { core::openSitePage(QStringLiteral("/vysledky/index.php")); };
    online.setHover(rgb(210, 250, 10));

    auto& search = control<CommandButton>("Command48");
    auto& icon = add<PictureBox>("Picture4", 9600 + 300, 8520 + 60, 480, 315);
    icon.setPicture(core::searchIcon(QSize(32, 21)));
    // The icon only shows the button; the pointer and clicks belong to the button beneath.
    icon.setAttribute(Qt::WA_TransparentForMouseEvents);
    search.setEnabled(forms().has("Form105"));
    search.Click = [] { forms().show("Form105"); };
    if (search.Enabled())
        search.setHover(rgb(250, 200, 10), [&search, &icon](bool inside) {
            icon.setVisible(!inside);
            search.setCaption(inside ? QStringLiteral("VYHLEDAT...") : QString());
        });

    control<CommandButton>("Command35").Click = [] { core::userManual(); };

    auto& editor = control<CommandButton>("Command57");
    editor.Click = [this] {
        if (core::state().admin == QLatin1String("ano")) {
            forms().show("Form118");
            return;
        }
        core::adminGate(*this);
    };
}

void QuizMenu::setupMenus() {
    auto& program = addMenu("program", QStringLiteral("Program"));
    addItem(program, "menu", QStringLiteral("Hlavní menu")).Click = [this] {
        forms().show("Form2");
        Unload();
    };
    addItem(program, "nic1", "-");
    addItem(program, "konec", QStringLiteral("Konec")).Click = [] { app().end(); };

    auto& hledat = addMenuAction("hledat", QStringLiteral("Vyhledat"));
    hledat.setEnabled(forms().has("Form105"));
    hledat.Click = [] { forms().show("Form105"); };

    auto& nastroje = addMenu("nastroje", QStringLiteral("Nástroje"));
    auto& sprava = addItem(nastroje, "sprava", QStringLiteral("Správa programu"));
    sprava.setEnabled(core::adminGateAvailable());
    sprava.Click = [this] { core::adminGate(*this); };
    addItem(nastroje, "nic2", "-");
    addItem(nastroje, "klavesnice", QStringLiteral("Klávesnice")).Click = [this] { keyboard(); };

    addMenuAction("pozadi", QStringLiteral("Pozadí")).Click = [this] {
        forms().show("Form114");
        Show();
    };
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { core::userManual(); };
}

void QuizMenu::Form_Load() {
    forms().unload("Form28");
    forms().unload("Form22");
    core::history::append("46");
    control<Label>("Label30").setCaption(common::versionText());
    auto& kb = control<Image>("Image1");
    kb.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));

    // The test editor needs its window with the admin flag, the login without it.
    control<CommandButton>("Command57")
        .setEnabled(core::state().admin == QLatin1String("ano") ? forms().has("Form118")
                                                                : core::adminGateAvailable());

    auto& box = control<TextBox>("Text1");
    QString name = core::state().jmeno;
    if (name.isEmpty()) name = platform::systemInfo().logonName();
    // A log-on name with a character the box refuses is refused the same way as typed keys.
    if (nameTextRefused(name)) {
        name.clear();
        refusedCharMessage();
    }
    box.setText(name);
    lastGoodName_ = name;
    box.setLocked(!common::markerExists("edi_jm.dat"));

    try {
        LoadPicture(common::appPath("soubory/pozadi_2.jpg"));
        auto& preview = control<PictureBox>("Picture2");
        preview.setPicture(loadPictureCovering(common::appPath("soubory/" + defaultPreviewPhoto()),
                                               preview.size()));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            MsgBox(QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v "
                                  "adresáři programu."),
                   vbCritical | vbOKOnly, QStringLiteral("Chyba"));
    }
    centreOnScreen();
}

bool QuizMenu::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::User) forms().show("Form2");
    return true;
}

void QuizMenu::refusedCharMessage() {
    MsgBox(QStringLiteral("Nesprávný znak! Vložte jiný!"), vbCritical | vbOKOnly,
           QStringLiteral("Špatný znak!"));
}

void QuizMenu::showPreview(const QString& photo) {
    auto& preview = control<PictureBox>("Picture2");
    try {
        preview.setPicture(
            loadPictureCovering(common::appPath("soubory/" + photo), preview.size()));
    } catch (const common::RuntimeError&) {
        preview.setPicture(QPixmap());  // a missing preview leaves the box empty
    }
}

void QuizMenu::keyboard() {
    core::onScreenKeyboard();
    control<TextBox>("Text1").SetFocus();
}

void QuizMenu::openTest(const QString& target) {
    auto& box = control<TextBox>("Text1");
    const QString name = box.Text();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Zapiš své jméno!"), vbCritical | vbOKOnly,
               QStringLiteral("Jméno..."));
        box.SetFocus();
        return;
    }
    // The name becomes the per-user results file: nothing may take it out of its folder or
    // past the length of a file name.
    if (!nameAcceptable(name)) {
        refusedCharMessage();
        box.SetFocus();
        return;
    }
    core::state().jmeno = name;
    Form& test = forms().get(target);
    const QString nameBox = target == QLatin1String("Form124") ? "Text1" : "Text21";
    if (auto* t = test.find<TextBox>(nameBox)) t->setText(core::state().jmeno);
    test.Show();
    Unload();
}

void QuizMenu::Command3_Click() {
    core::state().jmeno = control<TextBox>("Text1").Text();
    forms().show("Form2");
    Unload();
}

}  // namespace quizzes
