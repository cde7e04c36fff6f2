/*
 * Builds the window where a pupil enters a name and starts a test, driven by one table whose rows
 * give a button's caption, place, preview photo and the window it opens. setup() lays out the
 * menus, name panel, test buttons and bottom row; Form_Load then fills in the name, version text
 * and first preview. Edits in Text1 are filtered as they arrive, with lastGoodName_ as the text to
 * fall back to. A click on a test button ends in openTest, which checks the name once more, stores
 * it in the shared core state, shows the test and unloads this menu.
 */
#include "quizzes/menu/quiz_menu.h"

#include "common/app_folder.h"
#include "common/markers.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/settings.h"
#include "common/version.h"
#include "core/history.h"
#include "core/icons.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/site.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "platform/services.h"
#include "quizzes/common/pictures.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace quizzes {

using namespace ui;

namespace {

// Lengths are in the form's own units, 15 to a pixel judging by the pictures below: Image1 is 450
// wide and takes an icon of 30 pixels. At that scale the client area is 896 by 624 pixels.
constexpr int kClientWidth = 13440;
constexpr int kClientHeight = 9360;

const char* const kTitle = "..::TESTY ZNALOSTÍ ::..";
// A pupil's name becomes the per-user results file <name>.txt.
const QString kResultsFileSuffix = core::resultsFileSuffix();

// Placement: the three columns of Frame2 and the single column of Frame1.
constexpr int kColumnLeft[] = {120, 2880, 5640, 120};
// Indexed, like kColumnLeft, by a row's column number without a range check, so a table row may
// use only columns 0 to 3. Within Frame2 the columns stay 120 apart: the first ends at 120 + 2640
// = 2760 and the second starts at 2880.
constexpr int kColumnWidth[] = {2640, 2640, 2880, 3960};

// clang-format off
const std::vector<TestButton> kButtons = {
    // Psaní názvů
    {.name = "Command2", .caption = "Bobovité - 20?", .target = windows::FabaceaeFillIn, .previewText = "Bobovité...", .previewPhoto = "vlčí bob mnoholistý.jpg", .column = 0, .row = 0},
    {.name = "Command6", .caption = "Brukvovité - 20?", .target = windows::BrassicaceaeFillIn, .previewText = "Brukvovité...", .previewPhoto = "hořčice rolní.jpg", .column = 0, .row = 1},
    {.name = "Command7", .caption = "Brutnákovité - 7?", .target = windows::BoraginaceaeFillIn, .previewText = "Brutnákovité...", .previewPhoto = "pomněnka lesní.jpg", .column = 0, .row = 2},
    {.name = "Command8", .caption = "Hluchavkovité - 20?", .target = windows::LamiaceaeFillIn, .previewText = "Hluchavkovité...", .previewPhoto = "zběhovec plazivý.jpg", .column = 0, .row = 3},
    {.name = "Command9", .caption = "Hvězdnicovité - A 20?", .target = windows::AsteraceaeFillInA, .previewText = "Hvězdnicovité...", .previewPhoto = "heřmánek pravý.jpg", .column = 0, .row = 4},
    {.name = "Command10", .caption = "Hvězdnicovité - B 20?", .target = windows::AsteraceaeFillInB, .previewText = "Hvězdnicovité...", .previewPhoto = "sedmikráska obecná.jpg", .column = 0, .row = 5},
    {.name = "Command14", .caption = "Lilkovité - 7?", .target = windows::SolanaceaeFillIn, .previewText = "Lilkovité...", .previewPhoto = "petúnie.jpg", .column = 0, .row = 6},
    {.name = "Command15", .caption = "Makovité - 4?", .target = windows::PapaveraceaeFillIn, .previewText = "Mákovité...", .previewPhoto = "vlaštovičník větší.jpg", .column = 0, .row = 7},
    {.name = "Command21", .caption = "Miříkovité - 12?", .target = windows::ApiaceaeFillIn, .previewText = "Miříkovité...", .previewPhoto = "mrkev obecná.jpg", .column = 0, .row = 8},
    {.name = "Command16", .caption = "Pryskyřníkovité - 10?", .target = windows::RanunculaceaeFillIn, .previewText = "Pryskyřníkovité...", .previewPhoto = "blatouch bahenní.jpg", .column = 0, .row = 9},
    {.name = "Command17", .caption = "Ostatní čeledi - 20?", .target = windows::MinorFamiliesFillIn, .previewText = "Ostatní čeledi...", .previewPhoto = "pryšec chvojka.jpg", .column = 0, .row = 10},
    {.name = "Command49", .caption = "Růžovité - 20?", .target = windows::RosaceaeFillIn, .previewText = "Růžovité...", .previewPhoto = "růže svraskalá.jpg", .column = 0, .row = 11},
    {.name = "Command12", .caption = "Listnaté keře - 20?", .target = windows::ShrubsFillIn, .previewText = "Listnaté keře...", .previewPhoto = "ostružiník křovitý.jpg", .column = 0, .row = 12},
    {.name = "Command13", .caption = "Listnaté stromy - 20?", .target = windows::TreesFillIn, .previewText = "Listnaté stromy...", .previewPhoto = "vrba.jpg", .column = 0, .row = 13},
    {.name = "Command18", .caption = "Nahosemenné - 20?", .target = windows::GymnospermsFillIn, .previewText = "Nahosemenné...", .previewPhoto = "jedle bělokorá.jpg", .column = 0, .row = 14},
    {.name = "Command19", .caption = "Jednoděložné - 20?", .target = windows::MonocotsFillIn, .previewText = "Jednoděložné...", .previewPhoto = "ječmen setý.jpg", .column = 0, .row = 15},
    // Výběr správné odpovědi A-B-C-D
    {.name = "Command11", .caption = "Bobovité - 20?", .target = windows::FabaceaeChoice, .previewText = "Bobovité...", .previewPhoto = "vlčí bob mnoholistý.jpg", .column = 1, .row = 0},
    {.name = "Command20", .caption = "Brukvovité - 20?", .target = windows::BrassicaceaeChoice, .previewText = "Brukvovité...", .previewPhoto = "hořčice rolní.jpg", .column = 1, .row = 1},
    {.name = "Command22", .caption = "Brutnákovité - 10?", .target = windows::BoraginaceaeChoice, .previewText = "Brutnákovité...", .previewPhoto = "pomněnka lesní.jpg", .column = 1, .row = 2},
    {.name = "Command23", .caption = "Hluchavkovité - 20?", .target = windows::LamiaceaeChoice, .previewText = "Hluchavkovité...", .previewPhoto = "zběhovec plazivý.jpg", .column = 1, .row = 3},
    {.name = "Command24", .caption = "Hvězdnicovité - 20?", .target = windows::AsteraceaeChoice, .previewText = "Hvězdnicovité...", .previewPhoto = "heřmánek pravý.jpg", .column = 1, .row = 4},
    {.name = "Command25", .caption = "Lilkovité - 10?", .target = windows::SolanaceaeChoice, .previewText = "Lilkovité...", .previewPhoto = "petúnie.jpg", .column = 1, .row = 5},
    {.name = "Command26", .caption = "Makovité - 10?", .target = windows::PapaveraceaeChoice, .previewText = "Mákovité...", .previewPhoto = "vlaštovičník větší.jpg", .column = 1, .row = 6},
    {.name = "Command27", .caption = "Miříkovité - 15?", .target = windows::ApiaceaeChoice, .previewText = "Miříkovité...", .previewPhoto = "mrkev obecná.jpg", .column = 1, .row = 7},
    {.name = "Command28", .caption = "Pryskyřníkovité - 12?", .target = windows::RanunculaceaeChoice, .previewText = "Pryskyřníkovité...", .previewPhoto = "blatouch bahenní.jpg", .column = 1, .row = 8},
    {.name = "Command29", .caption = "Ostatní čeledi - 20?", .target = windows::MinorFamiliesChoice, .previewText = "Ostatní čeledi...", .previewPhoto = "pryšec chvojka.jpg", .column = 1, .row = 9},
    {.name = "Command50", .caption = "Růžovité - 20?", .target = windows::RosaceaeChoice, .previewText = "Růžovité...", .previewPhoto = "růže svraskalá.jpg", .column = 1, .row = 10},
    {.name = "Command30", .caption = "Listnaté keře - 20?", .target = windows::ShrubsChoice, .previewText = "Listnaté keře...", .previewPhoto = "ostružiník křovitý.jpg", .column = 1, .row = 11},
    {.name = "Command31", .caption = "Listnaté stromy - 20?", .target = windows::TreesChoice, .previewText = "Listnaté stromy...", .previewPhoto = "vrba.jpg", .column = 1, .row = 12},
    {.name = "Command32", .caption = "Nahosemenné - 20?", .target = windows::GymnospermsChoice, .previewText = "Nahosemenné...", .previewPhoto = "jedle bělokorá.jpg", .column = 1, .row = 13},
    {.name = "Command33", .caption = "Jednoděložné - 20?", .target = windows::MonocotsChoice, .previewText = "Jednoděložné...", .previewPhoto = "ječmen setý.jpg", .column = 1, .row = 14},
    {.name = "Command55", .caption = "EDITOVANÉ a NÁHODNÉ", .target = windows::CustomChoiceTest, .previewText = "Procvičovací testy s výběrem správné odpovědi...", .previewPhoto = "slunečnice roční.jpg", .column = 1, .row = 15},
    {.name = "Command40", .caption = "Mechorosty -  10?", .target = windows::MossesChoice, .previewText = "Mechorosty...", .previewPhoto = "image/výtrusné/39_mech4.jpg", .column = 2, .row = 0},
    {.name = "Command41", .caption = "Plavuně -  10?", .target = windows::ClubmossesChoice, .previewText = "Plavuně...", .previewPhoto = "image/výtrusné/42_plavun.jpg", .column = 2, .row = 1},
    {.name = "Command42", .caption = "Přesličky - 10?", .target = windows::HorsetailsChoice, .previewText = "Přesličky...", .previewPhoto = "image/výtrusné/40_preslicka3.jpg", .column = 2, .row = 2},
    {.name = "Command43", .caption = "Kapradiny - 10?", .target = windows::FernsChoice, .previewText = "Kapradiny...", .previewPhoto = "image/výtrusné/41_kapradina3.jpg", .column = 2, .row = 3},
    // Psaní pomocí našeptávače (below the preview)
    {.name = "Command56", .caption = "EDITOVANÉ a NÁHODNÉ ", .target = windows::CustomTypeAheadTest, .previewText = "Procvičovací testy s našeptáváním...", .previewPhoto = "měsíček lékařský.jpg", .column = 2, .row = 11},
    // Přiřazování odpovědí "chytni a táhni"
    {.name = "Command64", .caption = "Vědní obory flavinky", .target = windows::PlantScienceLabelling, .previewText = "Vědní obory...", .previewPhoto = "image/výtrusné/41_kapradina3.jpg", .column = 3, .row = 0},
    {.name = "Command60", .caption = "Mechorosty", .target = windows::MossesLabelling, .previewText = "Mechy...", .previewPhoto = "39_mech.jpg", .column = 3, .row = 1},
    {.name = "Command61", .caption = "Plavuně", .target = windows::ClubmossesLabelling, .previewText = "Plavuně...", .previewPhoto = "image/výtrusné/plavunka.jpg", .column = 3, .row = 2},
    {.name = "Command62", .caption = "Přesličky", .target = windows::HorsetailsLabelling, .previewText = "Přesličky...", .previewPhoto = "image/výtrusné/40_preslicka3.jpg", .column = 3, .row = 3},
    {.name = "Command63", .caption = "Kapradiny", .target = windows::FernsLabelling, .previewText = "Kapradiny...", .previewPhoto = "image/výtrusné/41_kapradina3.jpg", .column = 3, .row = 4},
    {.name = "Command1", .caption = "Stavba rostlinné buňky", .target = windows::CellLabelling, .previewText = "Stavba rostlinné buňky...", .previewPhoto = "43_bunka.jpg", .column = 3, .row = 5},
    {.name = "Command34", .caption = "Kořeny rostlin", .target = windows::RootsLabelling, .previewText = "Kořeny rostlin...", .previewPhoto = "70_koreny_3.jpg", .column = 3, .row = 6},
    {.name = "Command36", .caption = "Stonky rostlin", .target = windows::StemsLabelling, .previewText = "Stonek rostlin...", .previewPhoto = "88_stonky.jpg", .column = 3, .row = 7},
    {.name = "Command37", .caption = "Listy rostlin", .target = windows::LeavesLabelling, .previewText = "Listy rostlin...", .previewPhoto = "78_list_2.jpg", .column = 3, .row = 8},
    {.name = "Command38", .caption = "Květy rostlin", .target = windows::FlowersLabelling, .previewText = "Květy rostlin...", .previewPhoto = "82_kvet_2.jpg", .column = 3, .row = 9},
    {.name = "Command39", .caption = "Květenství rostlin", .target = windows::InflorescencesLabelling, .previewText = "Květenství rostlin...", .previewPhoto = "84_kvetenstvi.jpg", .column = 3, .row = 10},
    {.name = "Command45", .caption = "Opylení a oplození", .target = windows::PollinationLabelling, .previewText = "Opylení a oplození...", .previewPhoto = "90_opyleni.jpg", .column = 3, .row = 11},
    {.name = "Command44", .caption = "DŘEVO", .target = windows::WoodLabelling, .previewText = "Dřevo...", .previewPhoto = "26_klada.jpg", .column = 3, .row = 12},
    {.name = "Command46", .caption = "PLODY - dužnaté", .target = windows::FleshyFruitsLabelling, .previewText = "Plody - dužnaté...", .previewPhoto = "plod_meruňka obecná.jpg", .column = 3, .row = 13},
    {.name = "Command47", .caption = "PLODY - suché", .target = windows::DryFruitsLabelling, .previewText = "Plody - suché...", .previewPhoto = "plod_dub letní.jpg", .column = 3, .row = 14},
    {.name = "Command51", .caption = "Jedovaté rostliny", .target = windows::PoisonousPlantsPhotos, .previewText = "Jedovaté rostliny...", .previewPhoto = "blatouch bahenní.jpg", .column = 3, .row = 15},
    {.name = "Command53", .caption = "Léčivé rostliny", .target = windows::MedicinalPlantsPhotos, .previewText = "Léčivé rostliny...", .previewPhoto = "měsíček lékařský.jpg", .column = 3, .row = 16},
    {.name = "Command54", .caption = "Užitkové rostliny", .target = windows::UsefulPlantsPhotos, .previewText = "Užitkové rostliny...", .previewPhoto = "len setý.jpg", .column = 3, .row = 17},
    {.name = "Command58", .caption = "EDITOVANÉ a NÁHODNÉ", .target = windows::CustomDragTest, .previewText = "Procvičovací testy s přiřazováním...", .previewPhoto = "slunečnice roční.jpg", .column = 3, .row = 18, .nameBox = "Text1"},
};
// clang-format on

}  // namespace

// Hands out the table itself, not a copy. The vector is filled during static initialisation, so
// the static initialisers of other source files must not call this.
const std::vector<TestButton>& testButtons() {
    return kButtons;
}

// Finds the button that opens a given window by a linear search; the first match wins. The pointer
// comes straight from the table and needs no freeing. Callers must be ready for null, which is the
// answer for a window that has no row.
const char* testButtonFor(const QString& window) {
    // The id is read as Latin-1 here but as UTF-8 when the click handler is built. The two
    // readings agree for plain ASCII, so window ids have to stay within it.
    for (const TestButton& b : kButtons)
        if (window == QLatin1String(b.target)) return b.name;
    return nullptr;
}

// A bare file name: Form_Load and showPreview put "soubory/" in front of it. The same photo is
// shown when the menu opens and whenever the pointer leaves a test button.
QString defaultPreviewPhoto() {
    return QStringLiteral("slunečnice roční_3.jpg");
}

void QuizMenu::setup() {
    // The controls sit at fixed positions and nothing is laid out again on a resize, so the window
    // gets a fixed border and no maximise button.
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setupMenus();
    setClientSize(kClientWidth, kClientHeight);
    setCaption(QStringLiteral("FLAVINKA - Testy znalostí - TESTOVÁ ČÁST ::.."));

    // This label is more than the title: the hover handlers of the test buttons look it up by name
    // and write the preview text into it. Renaming it means changing them too.
    auto& title = add<Label>("Label1", 240, 180, 8160, 600);
    title.setCaption(QString::fromUtf8(kTitle));
    title.setFont("Arial", 18, true);
    title.setForeColor(rgb(255, 255, 255));
    title.setBackStyle(false);

    setupPanel();
    setupTestButtons();
    setupOtherButtons();

    // Created without a caption; Form_Load writes the version text into it.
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
    box.setBuddy(caption);
    // The key filter receives the character by reference and replaces a refused one with a null
    // QChar before the message appears. It sees single characters only, which is why whole edits
    // need the second filter below.
    box.KeyPress = [this](QChar& c) {
        if (!nameCharRefused(c)) return;
        c = QChar();
        refusedCharMessage();
    };
    // Pasted or dropped text passes the same filter as typed keys.
    QObject::connect(&box, &QLineEdit::textEdited, this, [this, &box](const QString& t) {
        // lastGoodName_ moves forward only on text that passes, so it is the last acceptable
        // content of the box. If the box holds "Eva" and a paste turns it into something refused,
        // "Eva" comes back whole rather than the pasted text with some characters removed.
        if (!nameTextRefused(t)) {
            lastGoodName_ = t;
            return;
        }
        // QLineEdit emits textEdited for the user's edits but not for setText, so putting the old
        // text back does not call this handler again.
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
    // The two frames stand side by side: this one ends at 240 + 8640 = 8880 and Frame1 begins at
    // 9000. Table columns 0 to 2 go into this frame and column 3 into the other.
    auto& plants = add<Frame>("Frame2", 240, 1080, 8640, 7320);
    plants.setFrameShape(QFrame::StyledPanel);
    plants.setFont("Arial", 10, true);
    plants.setCaption(QStringLiteral("Poznávačky rostlin: "));
    auto& theory = add<Frame>("Frame1", 9000, 1080, 4200, 7320);
    theory.setFrameShape(QFrame::StyledPanel);
    theory.setFont("Arial", 10, true);
    theory.setCaption(QStringLiteral("Teorie a jiné.: "));
    // Each caption inside its frame, clear of the border, dark on a light ground of its own
    // so that it reads on whatever background picture the window has.
    for (Frame* f : {&plants, &theory}) {
        // The palette is copied, changed and set back, since palette() gives only a constant
        // reference.
        QLabel* caption = f->captionLabel();
        QPalette pal = caption->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        pal.setColor(QPalette::Window, QColor(240, 250, 230));
        caption->setPalette(pal);
        // Without this Qt does not paint the label's Window colour, and the light ground set above
        // would not show.
        caption->setAutoFillBackground(true);
        caption->setMargin(2);
        // The size is taken after the margin is set, so that the ground reaches round the text;
        // with the order reversed the label would be too small for its margin.
        caption->adjustSize();
        caption->move(toPixels(120), toPixels(45));
    }

    // The frame is passed by reference, so one helper serves both. The height is fixed at 255 and
    // the background left clear, so the frame shows through behind the text.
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

    // Fits the gap in the third column. The last button above it, in row 3, ends at 660 + 3 * 405
    // + 375 = 2250, and the box runs from 2340 to 4500, leaving room for the heading at 4620.
    auto& preview = addIn<PictureBox>(&plants, "Picture2", 5640, 2340, 2880, 2160);
    preview.setBackColor(rgb(255, 255, 255));

    for (const TestButton& row : kButtons) {
        // Column 3 has a frame to itself with a tighter pitch, because it holds 19 rows. Its last
        // button, row 18, starts at 660 + 18 * 345 = 6870 and ends at 7200, inside the frame's
        // height of 7320. With the pitch of 405 it would start at 7950, below the frame.
        const bool frame1 = row.column == 3;
        // Command56 stands below the preview box, under its own heading.
        const int top = frame1                             ? 660 + row.row * 345
                        : row.column == 2 && row.row == 11 ? 4920
                                                           : 660 + row.row * 405;
        // The parent, position and size all follow from the table row. For column 2, row 11 the
        // plain formula would give a top of 5115, but the exception puts it at 4920. Only that
        // exact row is treated so: a button added in row 12 would get the ordinary top of 5520 and
        // the A-B-C-D kind below.
        auto& b = addIn<CommandButton>(frame1 ? &theory : &plants, QString::fromUtf8(row.name),
                                       kColumnLeft[row.column], top, kColumnWidth[row.column],
                                       frame1 ? 330 : 375);
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", 9, true);
        // The same family stands in several columns: the name says which kind of test it is,
        // as the column's heading shows it.
        const QString kind = row.column == 0   ? QStringLiteral("Psaní názvů")
                             : row.column == 3 ? QStringLiteral("Přiřazování odpovědí")
                             : row.column == 2 && row.row == 11
                                 ? QStringLiteral("Psaní pomocí našeptávače")
                                 : QStringLiteral("Výběr správné odpovědi A-B-C-D");
        // Tells apart buttons with the same caption: "Bobovité - 20?" stands in columns 0 and 1,
        // and in column 0 becomes "Bobovité - 20? (Psaní názvů)". simplified() drops the trailing
        // and doubled spaces some captions carry. Both values go into one arg() call, so a percent
        // sign in a caption could not be taken for a placeholder.
        b.setAccessibleName(QStringLiteral("%1 (%2)").arg(b.Caption().simplified(), kind));
        const QString target = QString::fromUtf8(row.target);
        // Names a text box on the test's own window that is to receive the pupil's name. In this
        // table only the row of Command58 sets one; openTest passes over a name that finds no box.
        const QString nameBox = QString::fromLatin1(row.nameBox);
        // The strings are captured by value, so the handler owns them and does not depend on the
        // loop's locals, which are gone by the time of a click.
        b.Click = [this, target, nameBox] { openTest(target, nameBox); };
        const QString text = QString::fromUtf8(row.previewText),
                      photo = QString::fromUtf8(row.previewPhoto);
        // Entering shows the row's text and photo, leaving restores the default photo and a
        // general title. The controls are looked up at each call, so the handler holds no
        // reference to them.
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
    // Table for the bottom row; the buttons share one top and height. Captions that depend on
    // settings or on a helper are left short or empty here and completed below, where each button
    // is fetched again by name.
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
    // The "46" is the mark that Form_Load appends to the history for this window, so the two must
    // be changed together.
    back.Click = [this, &back] { core::history::back(*this, "46", back); };

    auto& home = control<CommandButton>("Command3");
    home.Click = [this] { Command3_Click(); };
    home.setHover(rgb(200, 0, 120));
    setCancelButton(&home);

    auto& games = control<CommandButton>("Command4");
    core::wire(games, *this, windows::GamesMenu, core::Leave::AfterShow);
    // Enabled() is read after wire(), so the hover colour goes only to a button that is still
    // enabled once it has been wired. The results button below keeps the same order.
    if (games.Enabled()) games.setHover(rgb(250, 160, 250));

    auto& results = control<CommandButton>("Command5");
    core::wire(results, *this, windows::ResultsViewer, core::Leave::Stay);
    if (results.Enabled()) results.setHover(rgb(50, 180, 200));

    auto& online = control<CommandButton>("Command52");
    // Replaces the unfinished caption from the table, since the host comes from the settings and
    // is known only at run time.
    online.setCaption(QStringLiteral("Výsledky na ") + settings::siteHost());
    online.Click = [] { core::openSitePage(QStringLiteral("/vysledky/index.php")); };
    online.setHover(rgb(210, 250, 10));

    // The picture is placed in form coordinates, not relative to the button, hence the sums: 9600
    // + 300 = 9900 and 8520 + 60 = 8580. It lies within the button, which spans 9600 to 10680
    // across and 8520 to 8955 down.
    core::addSearchButton(*this, control<CommandButton>("Command48"),
                          {.picture = "Picture4",
                           .left = 9600 + 300,
                           .top = 8520 + 60,
                           .width = 480,
                           .height = 315,
                           .caption = "VYHLEDAT...",
                           .hover = rgb(250, 200, 10),
                           .hoverOnlyWhenEnabled = true});

    control<CommandButton>("Command35").Click = [] { core::userManual(); };
    // The caption is only a question mark, which tells a screen reader's user nothing, so the
    // button gets a spoken name.
    control<CommandButton>("Command35").setAccessibleName(QStringLiteral("Nápověda"));

    auto& editor = control<CommandButton>("Command57");
    // The shared state is read at the click, not when the menu is built, so a change of admin
    // while the window is open counts at once. With any value other than "ano" the click leads to
    // the gate, and this handler does not go on to the editor by itself.
    editor.Click = [this] {
        if (core::state().admin == QLatin1String("ano")) {
            core::open(windows::CustomTestEditor);
            return;
        }
        core::adminGate(*this);
    };
}

void QuizMenu::setupMenus() {
    auto& program = addMenu("program", QStringLiteral("Program"));
    core::wire(addItem(program, "menu", QStringLiteral("Hlavní menu")), *this, windows::MainMenu,
               core::Leave::AfterShow);
    addItem(program, "nic1", "-");
    addItem(program, "konec", QStringLiteral("Konec")).Click = [] { app().end(); };

    core::wire(addMenuAction("hledat", QStringLiteral("Vyhledat")), *this, windows::SearchWindow,
               core::Leave::Stay);

    auto& nastroje = addMenu("nastroje", QStringLiteral("Nástroje"));
    auto& sprava = addItem(nastroje, "sprava", QStringLiteral("Správa programu"));
    // The same gate that the editor button falls back to, but here it opens without looking at the
    // admin state first.
    sprava.Click = [this] { core::adminGate(*this); };
    addItem(nastroje, "nic2", "-");
    addItem(nastroje, "klavesnice", QStringLiteral("Klávesnice")).Click = [this] { keyboard(); };

    addMenuAction("pozadi", QStringLiteral("Pozadí")).Click = [this] {
        forms().show(windows::BackgroundWindow);
        Show();
    };
    addMenuAction("napoveda", QStringLiteral("Nápověda")).Click = [] { core::userManual(); };
}

void QuizMenu::Form_Load() {
    // Picture windows left over from an earlier screen are closed before this one is set up.
    forms().unload(windows::PictureWindow);
    forms().unload(windows::PicturePopUp);
    core::history::append("46");
    control<Label>("Label30").setCaption(common::versionText());
    auto& kb = control<Image>("Image1");
    kb.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));

    auto& box = control<TextBox>("Text1");
    QString name = core::state().jmeno;
    // Remembered before name is overwritten, because the two sources are treated differently
    // below: a log-on name may be shortened, while a name already in the shared state is shown at
    // its full length.
    const bool logon = name.isEmpty();
    if (logon) name = platform::systemInfo().logonName();
    // A log-on name with a character the box refuses is refused the same way as typed keys;
    // one that is too long is cut, or a locked box could never take a test.
    if (nameTextRefused(name)) {
        name.clear();
        refusedCharMessage();
    } else if (logon) {
        // Measured with the same suffix that openTest uses for its length check, so both reckon
        // with the whole results file name and not just the typed part.
        name = common::cutToLongestName(name, kResultsFileSuffix);
    }
    box.setText(name);
    // Setting the text from code does not emit textEdited, so the fallback has to be set by hand.
    // Otherwise the first refused paste would put back an outdated text instead of this name.
    lastGoodName_ = name;
    // The name can be edited only when the marker file edi_jm.dat exists. Without it the pupil
    // works under the name filled in above.
    box.setLocked(!common::markerExists("edi_jm.dat"));

    try {
        LoadPicture(common::appPath("soubory/pozadi_2.jpg"));
        auto& preview = control<PictureBox>("Picture2");
        preview.setPicture(loadPictureCovering(common::appPath("soubory/" + defaultPreviewPhoto()),
                                               preview.size()));
    } catch (const common::RuntimeError& e) {
        // Only a missing file or folder is reported. Other runtime errors from loading a picture
        // pass without a message, and in either case the window still opens.
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            core::fileNotFoundBox();
    }
    centreOnScreen();
}

bool QuizMenu::Form_QueryUnload(CloseReason reason) {
    // The main menu is brought up only when the user closes the window. openTest and
    // Command3_Click have already shown the next window before they unload this one. The result is
    // true for any reason, so this menu never holds up a close.
    if (reason == CloseReason::User) forms().show(windows::MainMenu);
    return true;
}

void QuizMenu::refusedCharMessage() {
    MsgBox(QStringLiteral("Nesprávný znak! Vložte jiný!"), vbCritical | vbOKOnly,
           QStringLiteral("Špatný znak!"));
}

// Takes a path relative to "soubory/", which may include folders: "image/výtrusné/42_plavun.jpg"
// is loaded from "soubory/image/výtrusné/42_plavun.jpg". Unlike Form_Load it reports no error,
// since a message here would pop up as the pointer passes over a button.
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
    // Focus goes back to the name box after the keyboard has been opened, so that typing lands
    // there. The icon beside the box and the menu item both come through here.
    control<TextBox>("Text1").SetFocus();
}

// The checks run from the cheapest answer to the most general: a test already open, an empty name,
// one too long, one not acceptable. Each failure returns with this menu still open, and until all
// have passed neither the shared name nor the test window is touched.
void QuizMenu::openTest(const QString& target, const QString& nameBox) {
    // A test still loaded (a tablet test left open) keeps its run and its pupil's name; it
    // comes to the front and nothing else happens.
    if (core::raiseOtherTest(target)) return;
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
    if (!nameTextRefused(name) && common::nameTooLong(name, kResultsFileSuffix)) {
        MsgBox(QStringLiteral("Jméno je příliš dlouhé!"), vbCritical | vbOKOnly,
               QStringLiteral("Jméno..."));
        box.SetFocus();
        return;
    }
    // A name with refused characters skips the length message above even if it is also too long,
    // and is left to this check, so the pupil is told about the character first.
    if (!nameAcceptable(name)) {
        refusedCharMessage();
        box.SetFocus();
        return;
    }
    // Stored before the test's form is fetched, so that a form which reads the name while it loads
    // finds the new one.
    core::state().jmeno = name;
    Form& test = forms().get(target);
    // find() gives null when the window has no such text box, and then the test has only the
    // shared state to take the name from.
    if (auto* t = test.find<TextBox>(nameBox)) t->setText(core::state().jmeno);
    test.Show();
    // Kept last: the test is already on screen, so there is no moment without a window. The
    // arguments are references to strings held by the button's click handler, so neither they nor
    // the controls should be used after this call.
    Unload();
}

void QuizMenu::Command3_Click() {
    // Keeps what was typed for the next visit: Form_Load shows this name again, or turns to the
    // log-on name if the box was empty.
    core::state().jmeno = control<TextBox>("Text1").Text();
    forms().show(windows::MainMenu);
    Unload();
}

}  // namespace quizzes
