/*
 * Holds the rows of the theory chapters and turns a row into a working screen. The rows are
 * written out once, completed from the catalogue on first use and then read through const
 * references and pointers for the rest of the run. A row's make() looks its member up by window
 * and builds a TheoryChapter, which reads everything particular to the chapter from that member:
 * which controls to hide, which boxes to create and where, which files to load. The enlarged
 * caption flag in core::state() is shared with other screens, so opening and closing a chapter
 * both have to handle it with care.
 */
#include "chapters/structure/theory_chapters.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "chapters/catalogue.h"
#include "chapters/structure/theory_labels.h"
#include "chapters/structure/theory_panels.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/prepared_pictures.h"
#include "ui/rich_text_box.h"
#include "ui/twips.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

// Every theory row gets this as its make(). It receives only the ChapterInfo, so it goes back to
// the table for the rest of the member. The window is the search key, which means a row can be
// made only after theoryMembers() has filled the window in; an info that belongs to no member
// throws instead of opening an incomplete screen.
ChapterScreen* theoryScreen(const ChapterInfo& info) {
    const TheoryMember* m = theoryMember(info.window);
    if (!m) throw std::logic_error("theory chapter without its member row");
    return new TheoryChapter(info, *m);
}

// The two forms of the theory menu button differ by the blank before "<".
constexpr const char* kHome = "> Úvod - teorie <";
constexpr const char* kHomeTight = "> Úvod - teorie<";

constexpr int kCellWall = 3330;                    // where the cell drawing has its wall, twips
// The rows spell this name out again in their content and placeLabels() compares the loaded file
// with it, so a renamed background has to change in both places. Otherwise the background would
// count as a drawing when the labels are placed.
constexpr const char* kBackground = "pozadi.jpg";  // the panels' own background

// Sets what the theory chapters have in common. The window, name, history code and QR button are
// still missing from the result: theoryMembers() adds them later, finding the catalogue entry by
// the key given here. An empty group label makes setup() hide Label1, so a chapter that wants the
// label has to set it after this call.
ChapterInfo theoryInfo(const char* key, const char* caption, const char* home) {
    ChapterInfo i;
    i.key = QString::fromUtf8(key);
    i.texts.caption = QString::fromUtf8(caption);
    i.navigation.home = QString(windows::TheoryMenu);
    i.navigation.homeCaption = QString::fromUtf8(home);
    i.texts.groupLabel = QString();
    i.qr.box = QStringLiteral("Picture40");  // the item QR box, which no theory chapter shows
    i.characteristic.shown = false;
    i.navigation.closeTo = QString(windows::TheoryMenu);
    i.keys.tabStops = false;  // the designed tab order stays
    i.make = &theoryScreen;
    return i;
}

// Builds the raw rows, to be read through theoryMembers() and not directly, since they lack the
// catalogue fields here. A member left out of a row takes its default from the struct. Names and
// files are plain C strings tested by their first character, so "nothing" has to be an empty
// string and not a null pointer.
std::vector<TheoryMember> theoryRows() {
    using V = TheoryVariant;
    // In content an entry is box, file and the box that holds it; in boxes it is name, holder,
    // left, top, width and height in twips, measured from the holder. In the pollination row
    // Picture29 stands at 1560, 3840 on Picture14, which itself stands at 120, 480, so on the
    // panel it begins at 1680, 4320. A holder must come before the boxes placed on it, because
    // buildPanel() goes through the list in order.
    return {
        {.info = theoryInfo("teorie_bunka", "FLAVINKA - ROSTLINNÁ BUŃKA", kHome),
         .qrKey = "teorie_bunka",
         .textButton = "popis b. organel...",
         .drawingButton = "obrázek buňky...",
         .title = "ROSTLINNÁ BUŇKA - základní stavební jednotka rostlin",
         .content = {{"Picture13", "pozadi.jpg"},
                     {"RichTextBox1", "texty/teorie buňka.rtf"},
                     {"RichTextBox5", "otázky/teorie buňka.rtf"}},
         .bigPicture = "44_bunka_popis.jpg",
         .bigWidth = 11300,
         .bigHeight = 8600,
         .boxes = {{.name = "Picture3",
                    .in = "Picture13",
                    .left = 720,
                    .top = 240,
                    .width = 11295,
                    .height = 8295}},
         // clang-format off
         .organelles = {{"Label2", "buněčná stěna", "Line12", 600, kCellWall},
                        {"Label10", "napojení na další buňky", "Line15", 1560, 3450},
                        {"Label31", "endoplazmatické retikulum (drsné) s ribozomy", "Line27", 2520, 4300},
                        {"Label32", "jádro", "Line28", 3480, 4700},
                        {"Label33", "jadérko", "Line29", 4440, 5050},
                        {"Label34", "mitochondrie", "Line31", 5400, 4100},
                        {"Label35", "endoplazmatické retikulum (hladké)", "Line30", 6360, 4500},
                        {"Label36", "Golgiho aparát", "Line32", 840, 6700},
                        {"Label37", "chloroplasty s chlorofylem", "Line33", 1920, 7200},
                        {"Label39", "vakuola ", "Line36", 3000, 6300},
                        {"Label40", "ribozomy", "Line37", 4080, 7300},
                        {"Label41", "plazmatická membrána", "Line38", 5160, 7900},
                        {"Label43", "cytoplazma", "Line43", 6240, 7000}},
         // clang-format on
         .search1 = "Rostlinna bunka",
         .search2 = "Rostlinná buňka"},
        {.info = theoryInfo("teorie_koreny", "FLAVINKA - KOŘENY", kHomeTight),
         .qrKey = "teorie_koreny",
         .textButton = "popis kořenů...",
         .drawingButton = "obrázek kořeny...",
         .title = "KOŘENY ROSTLIN - rozdělení, stavba a jejich funkce",
         .content = {{"Picture3", "70_koreny.jpg"},
                     {"Picture13", "pozadi.jpg"},
                     {"Picture4", "image/teorie/70_cibule.jpg"},
                     {"Picture5", "image/teorie/70_redkev.jpg"},
                     {"Picture6", "image/teorie/70_monstera.jpg"},
                     {"Picture7", "image/teorie/70_brectan.jpg"},
                     {"Picture8", "image/teorie/70_jmeli.jpg"},
                     {"RichTextBox5", "otázky/teorie kořeny.rtf"}},
         .bigPicture = "70_koreny_2.jpg",
         .bigWidth = 12230,
         .bigHeight = 7450,
         // clang-format off
         .boxes = {{.name = "Picture3", .in = "Picture13", .left = 2400, .top = 120, .width = 7400, .height = 7080},
                   {"Picture4", "Picture13", 120, 120, 2160, 1680},
                   {"Picture5", "Picture13", 120, 1920, 2160, 1680},
                   {"Picture6", "Picture13", 9920, 120, 2215, 1680},
                   {"Picture7", "Picture13", 9920, 1920, 2215, 1680},
                   {"Picture8", "Picture13", 9920, 3720, 2215, 1680}},
         // clang-format on
         .search1 = "koreny rostlin",
         .search2 = "Kořeny rostlin"},
        {.info = theoryInfo("teorie_listy", "FLAVINKA - LISTY", kHome),
         .variant = V::Leaves,
         .qrKey = "teorie_listy",
         .command1Large = 10,
         .textButton = "Tvary listů, postavení listů...",
         .drawingButton = "LISTY - stavba...",
         .title = "LISTY ROSTLIN - rozdělení, stavba a jejich funkce",
         .content = {{"Picture3", "78_jehlice.jpg"},
                     {"Picture5", "78_list.jpg"},
                     {"Picture14", "78_listy_okraje.jpg", "Picture11"},
                     {"Picture29", "78_tvary_listu.jpg", "Picture27"},
                     {"Picture20", "78_slozene_listy.jpg", "Picture11"},
                     {"Picture28", "78_postaveni_listu.jpg", "Picture27"},
                     {"Picture10", "image/teorie/78_list_buk.jpg", "Picture5"},
                     {"Picture4", "image/teorie/78_jehlice2.jpg", "Picture3"},
                     {"Picture6", "image/teorie/78_borovice2.jpg", "Picture3"},
                     {"Picture7", "image/nahosemenné/36_jedle.jpg", "Picture3"},
                     {"Picture8", "image/nahosemenné/36_tis.jpg", "Picture3"},
                     {"Picture12", "image/teorie/78_javor.jpg", "Picture5"},
                     {"Picture18", "image/teorie/78_oresak.jpg", "Picture27"},
                     {"Picture16", "image/teorie/78_morusovnik.jpg", "Picture27"},
                     {"Picture19", "image/teorie/78_lipa.jpg", "Picture27"},
                     {"Picture22", "image/teorie/78_dub.jpg", "Picture27"},
                     {"Picture15", "image/teorie/78_reva.jpg", "Picture11"},
                     {"Picture17", "image/teorie/78_jirovec.jpg", "Picture11"},
                     {"Picture25", "image/stromy/20_drezovec.jpg", "Picture11"},
                     {"Picture21", "image/stromy/20_briza.jpg", "Picture11"},
                     {"RichTextBox5", "otázky/teorie listy.rtf"}},
         .boxes =
             // clang-format off
             {{.name = "Picture27", .left = 2760, .top = 360, .width = 9615, .height = 7215},
              {.name = "Picture11", .left = 120, .top = 360, .width = 12255, .height = 9855},
              // The cross-sections leave a strip at the top for their headings.
              {.name = "Picture5", .in = "Picture13", .top = 480, .width = 6165, .height = 9375},
              {.name = "Picture3", .in = "Picture13", .left = 6240, .top = 480, .width = 6015, .height = 9375},
              {"Picture29", "Picture27", 120, 480, 5400, 3600},
              {"Picture28", "Picture27", 5640, 480, 3855, 3600},
              {"Picture18", "Picture27", 120, 4440, 2250, 1440},
              {"Picture16", "Picture27", 2490, 4440, 2250, 1440},
              {"Picture19", "Picture27", 4860, 4440, 2250, 1440},
              {"Picture22", "Picture27", 7230, 4440, 2265, 1440},
              {.name = "Picture26", .in = "Picture27", .left = 120, .top = 6000, .width = 2250, .height = 1095, .sketch = true},
              {.name = "Picture9", .in = "Picture27", .left = 2490, .top = 6000, .width = 2250, .height = 1095, .sketch = true},
              {"Picture14", "Picture11", 2040, 480, 5880, 5760},
              {"Picture20", "Picture11", 8040, 480, 4095, 3720},
              {"Picture15", "Picture11", 8040, 4320, 1995, 1680},
              {"Picture17", "Picture11", 10140, 4320, 1995, 1680},
              {"Picture25", "Picture11", 8040, 6120, 1995, 1680},
              {"Picture21", "Picture11", 10140, 6120, 1995, 1680}},
             // clang-format on
         .search1 = "listy rostlin",
         .search2 = "folium"},
        {.info = theoryInfo("teorie_kvety", "FLAVINKA - KVĚTY", kHomeTight),
         .qrKey = "teorie_kvety",
         .command1Large = 10,
         .textButton = "popis květů...",
         .drawingButton = "obrázek květů...",
         .title = "Stavba oboupohlavného květu - rozdělení a popis",
         .content = {{"Picture14", "82_kvet.jpg"},
                     {"Picture11", "pozadi.jpg"},
                     {"Picture6", "image/bobovité/05_kvet2.jpg"},
                     {"Picture4", "image/brutnákovité/06_kvet3.jpg"},
                     {"Picture9", "image/teorie/82_svlacec.jpg"},
                     {"Picture33", "image/teorie/82_dyne.jpg"},
                     {"Picture26", "image/teorie/82_topolovka.jpg"},
                     {"RichTextBox5", "otázky/teorie květy.rtf"}},
         .panelBox = "Picture11",
         .bigPicture = "82_kvety.jpg",
         .bigWidth = 9800,
         // clang-format off
         .boxes = {{"Picture14", "Picture11", 120, 480, 6600, 6660},
                   {.name = "Picture20", .in = "Picture11", .left = 6840, .top = 480, .width = 5295, .height = 6660, .sketch = true},
                   {"Picture6", "Picture11", 1920, 7260, 1950, 1500},
                   {"Picture4", "Picture11", 3960, 7260, 1950, 1500},
                   {"Picture9", "Picture11", 6000, 7260, 1950, 1500},
                   {"Picture33", "Picture11", 8040, 7260, 1950, 1500},
                   {"Picture26", "Picture11", 10080, 7260, 2055, 1500}},
         // clang-format on
         .search1 = "kvety rostlin",
         .search2 = "Květy rostlin"},
        {.info = theoryInfo("teorie_kvetenstvi", "FLAVINKA - KVĚTENSTVÍ", kHomeTight),
         .qrKey = "teorie_kvetenstvi",
         .command1Large = 10,
         .textButton = "popis květenství...",
         .drawingButton = "obrázek květenství...",
         .title = "Květenství - rozdělení a popis",
         .content = {{"Picture11", "pozadi.jpg"},
                     {"Picture9", "image/teorie/84_jirovec.jpg"},
                     {"Picture26", "image/teorie/84_bojinek.jpg"},
                     {"RichTextBox5", "otázky/teorie květenství.rtf"}},
         .panelBox = "Picture11",
         .bigPicture = "84_kvetenstvi.jpg",
         .bigWidth = 12300,
         .bigHeight = 10300,
         .boxes = {{"Picture9", "Picture11", 9240, 120, 2895, 2160},
                   {"Picture26", "Picture11", 9240, 2400, 2895, 2160}},
         .openers = {{.control = "Label44",
                      .target = windows::AsteraceaeChapter,
                      .caption = "ÚBOR - viz. hvězdnicovité",
                      .in = "Picture11",
                      .left = 7800,
                      .top = 9240,
                      .width = 2535,
                      .height = 255,
                      .leave = core::Leave::AfterShow}},
         .search1 = "kvetenstvi rostlin",
         .search2 = "Květenství rostlin"},
        {.info =
             [] {
                 // A lambda called on the spot lets the row change a field for which theoryInfo()
                 // has no parameter, while the table stays one initialiser list.
                 ChapterInfo i = theoryInfo("teorie_stonky", "FLAVINKA - STONKY", kHome);
                 // The old notes file was named by the chapter, with the blank.
                 i.saving.legacyNotes =
                     QString::fromUtf8("soubory_uzivatel/poznamky/teorie stonky.txt");
                 return i;
             }(),
         .qrKey = "teorie_stonky",
         .textButton = "popis stonků...",
         .drawingButton = "obrázek stonky...",
         .title = "STONKY ROSTLIN - rozdělení a popis",
         .content = {{"Picture11", "pozadi.jpg"},
                     {"Picture3", "image/teorie/68_smrk.jpg"},
                     {"Picture8", "image/teorie/68_strom.jpg"},
                     {"Picture10", "image/teorie/68_ker.jpg"},
                     {"Picture13", "image/teorie/68_stvol.jpg"},
                     {"Picture14", "image/teorie/68_lodyha.jpg"},
                     {"Picture12", "image/teorie/68_steblo.jpg"},
                     {"RichTextBox5", "otázky/teorie stonky.rtf"}},
         .panelBox = "Picture11",
         .bigPicture = "88_stonky.jpg",
         .bigWidth = 12500,
         .bigHeight = 10300,
         // clang-format off
         .boxes = {{"Picture8", "Picture11", 120, 600, 2880, 2640},
                   {"Picture10", "Picture11", 3120, 600, 2880, 2640},
                   {"Picture3", "Picture11", 6120, 600, 2880, 2640},
                   {"Picture13", "Picture11", 9120, 600, 3015, 2640},
                   {"Picture14", "Picture11", 120, 3360, 2880, 3600},
                   {"Picture12", "Picture11", 3120, 3360, 4440, 3960},
                   {.name = "Picture22", .in = "Picture11", .left = 7680, .top = 3360, .width = 2760, .height = 2520, .sketch = true},
                   {.name = "Picture9", .in = "Picture11", .left = 10560, .top = 3360, .width = 1575, .height = 1440, .sketch = true}},
         // clang-format on
         .search1 = "stonky rostlin",
         .search2 = "Stonky rostlin"},
        {.info = theoryInfo("teorie_opyleni", "FLAVINKA - OPYLENÍ a OPLOZENÍ", kHomeTight),
         .qrKey = "teorie_opyleni",
         .command1Large = 10,
         .textButton = "popis opylení a oplození...",
         .drawingButton = "obrázek opylení a oplození...",
         .title = "Opylení a oplození květu",
         .content = {{"Picture14", "90_opyleni.jpg"},
                     {"Picture29", "90_oplozeni.jpg", "Picture14"},
                     {"Picture20", "90_premena.jpg"},
                     {"Picture3", "90_dozravani.jpg", "Picture20"},
                     {"Picture9", "image/teorie/90_opylovaci.jpg"},
                     {"Picture33", "image/teorie/90_opylovaci2.jpg"},
                     {"Picture26", "image/teorie/90_opylovaci3.jpg"},
                     {"Picture11", "pozadi.jpg"},
                     {"RichTextBox5", "otázky/teorie opylení.rtf"}},
         .panelBox = "Picture11",
         .bigPicture = "90_opyleni_oplozeni.jpg",
         .bigWidth = 12200,
         .bigHeight = 10300,
         .boxes = {{"Picture14", "Picture11", 120, 480, 6600, 6840},
                   {"Picture29", "Picture14", 1560, 3840, 3480, 2880},
                   {"Picture20", "Picture11", 6840, 480, 5295, 4680},
                   {"Picture3", "Picture20", 1200, 1800, 2895, 2760},
                   {"Picture9", "Picture11", 6840, 5280, 2580, 1440},
                   {"Picture33", "Picture11", 9540, 5280, 2595, 1440},
                   {"Picture26", "Picture11", 6840, 6840, 2580, 1440}},
         .search1 = "opyleni rostlin",
         .search2 = "Opylení rostlin"},
        {.info = theoryInfo("teorie_flavinka", "FLAVINKA - úvod do flavinky - vědy o rostlinách...",
                            kHomeTight),
         .variant = V::Introduction,
         .qrKey = "teorie_uvod",
         .textButton = "botanické pojmy",
         .title = "Úvod do FLAVINKY...",
         .content = {{"Picture15", "pozadi.jpg"},
                     {"RichTextBox1", "texty/teorie flavinka.rtf"},
                     {"Picture3", "image/růžovité/27_ruze.jpg", "Picture15"},
                     {"Picture4", "image/les.jpg", "Picture15"},
                     {"Picture5", "image/ostatní/35_stetka_lesni.jpg", "Picture15"},
                     {"RichTextBox5", "otázky/teorie flavinka.rtf"}},
         .panelBox = "",
         .boxes = {{.name = "Picture15", .left = 120, .top = 360, .width = 2415, .height = 6975}},
         .search1 = "Flavinka",
         .search2 = "Flavinka"},
        {.info = theoryInfo("ochrana", "FLAVINKA - Ochrana přírody", kHome),
         .variant = V::Protection,
         .textName = QString::fromUtf8("teorie ochrana"),
         .qrButton = QStringLiteral("Command23"),
         .qrKey = "teorie_ochrana",
         .textButton = "více o ochraně...",
         .drawingButton = "úvod o ochraně...",
         .title = "OCHRANA PŘÍRODY",
         .content = {{"Picture7", "image/teorie/narodni_rezervace.jpg"},
                     {"Picture11", "image/les.jpg"},
                     {"Picture6", "image/teorie/chranene_uzemi.jpg"},
                     {"Picture12", "image/teorie/pamatny_strom.jpg"},
                     {"Picture22", "image/les3.jpg"},
                     {"Picture21", "image/teorie/pravidla_les.jpg"},
                     {"RichTextBox5", "otázky/ochrana.rtf"}},
         .bigPicture = "pravidla_les.jpg",
         .bigHeading = "Pravidla chování v lese...",
         .bigBox = "Picture21",
         .missingText = "Text o ochraně přírody nebyl nalezen! Zkontrolujte instalaci textů v "
                        "adresáři programu.",
         .boxes = {{.name = "Picture15", .left = 1380, .top = 1680, .width = 1215, .height = 1035},
                   // On a taller window Picture21 and Picture12 move down a sixth of the
                   // extra height and Picture22 a half: the ones that move stand below those
                   // that stay, the fastest beside the others, so none runs into another.
                   {"Picture7", "Picture13", 120, 120, 3600, 2520},
                   {"Picture11", "Picture13", 120, 2760, 1740, 1320},
                   {"Picture6", "Picture13", 1980, 2760, 1740, 1320},
                   {"Picture21", "Picture13", 120, 4200, 3600, 1320},
                   {"Picture12", "Picture13", 120, 5640, 1740, 1320},
                   {"Picture22", "Picture13", 1980, 5640, 1740, 1320}},
         .logos = {{"Picture3", "krkonose", "", 3000, 8160},
                   {"Picture4", "jeseniky", "", 4290, 8160},
                   {"Picture5", "sumava", "", 5580, 8160},
                   {"Picture8", "beskydy", "", 6870, 8160},
                   {"Picture9", "bile_karpaty", "", 8160, 8160},
                   {"Picture10", "orlicke_hory", "", 9450, 8160},
                   {"Picture18", "zdarske_vrchy", "", 10740, 8160},
                   {"Picture14", "ceske_svycarsko", "-", 120, 480},
                   {"Picture16", "ceske_stredohori", "-", 1380, 480},
                   {"Picture19", "luzicke_hory", "-", 120, 1680},
                   {"Picture17", "jizerske_hory", "Picture15", 0, 0}},
         .logoHint = "Kliknutím na logo přejdeš na oficiální www stránky..."},
        {.info =
             [] {
                 ChapterInfo i = theoryInfo("teorie_biotopy", "FLAVINKA - BIOTOPY", kHome);
                 // A text here is what keeps Label1 visible in setup(); the value from
                 // theoryInfo() is empty and would hide it.
                 i.texts.groupLabel = QString::fromUtf8("- vybrané biotopy:");
                 return i;
             }(),
         .variant = V::Biotopes,
         .qrButton = QStringLiteral("Command23"),
         .qrKey = "teorie_biotopy",
         .textButton = "charakteristika biotopů...",
         .drawingButton = "obrázek",
         .content = {{"Picture13", "pozadi.jpg"}, {"RichTextBox5", "otázky/teorie biotopy.rtf"}},
         // clang-format off
         .boxes = {{.name = "Picture4", .in = "Picture13", .left = 120, .top = 6960, .width = 1800, .height = 2160, .sketch = true},
                   {.name = "Picture8", .in = "Picture13", .left = 2010, .top = 6960, .width = 1800, .height = 2160, .sketch = true},
                   {.name = "Picture6", .in = "Picture13", .left = 3900, .top = 6960, .width = 1800, .height = 2160, .sketch = true},
                   {.name = "Picture7", .in = "Picture13", .left = 5790, .top = 6960, .width = 1800, .height = 2160, .sketch = true},
                   {.name = "Picture5", .in = "Picture13", .left = 7680, .top = 6960, .width = 1800, .height = 2160, .sketch = true}},
         // clang-format on
         .itemList = "seznamy/teorie_biotopy.txt",
         .search1 = "biotopy",
         .search2 = "biotop"},
    };
}

// The name alone decides how a content entry is treated. RichTextBox1 and RichTextBox5 go through
// loadRich() and are left out of the panel building; any other name is handled as a picture box,
// so a text box under a different name would be looked up as the wrong type.
bool isRich(const char* box) {
    return QString::fromUtf8(box).startsWith(QLatin1String("RichTextBox"));
}

}  // namespace

// The path is relative to the program folder. The catalogue name is used unless the row has a
// textName of its own: nature protection sets "teorie ochrana" and so gets soubory/texty/teorie
// ochrana.rtf. Before theoryMembers() has filled in info.name, a row without textName would give a
// path with no file name.
QString TheoryMember::chapterText() const {
    return QStringLiteral("soubory/texty/") + (textName.isEmpty() ? info.name : textName) +
           QStringLiteral(".rtf");
}

// The table is built at the first call and not changed afterwards, so pointers and references into
// it stay valid until the program ends; the form factories and theoryMember() depend on that. If
// building throws, the static stays uninitialised and the next call tries again.
const std::vector<TheoryMember>& theoryMembers() {
    static const std::vector<TheoryMember> rows = [] {
        // Nothing called while the rows are being completed may ask for theoryMembers() or
        // theoryMember(): entering the initialisation of a static again from within itself is
        // undefined behaviour.
        std::vector<TheoryMember> r = theoryRows();
        for (TheoryMember& m : r) {
            // The key is the one link between a row and the catalogue. A key that is misspelt or
            // has been removed there stops the whole table with an exception, so no chapter is
            // left without a window.
            const Chapter* c = findChapter(m.info.key);
            if (!c) throw std::logic_error("theory chapter missing from the catalogue");
            m.info.window = c->window;
            m.info.name = c->name;
            m.info.historyCode = c->historyCode;
            // Copied from the member because the screen reads its QR button from the info, while
            // the row writes it beside the other theory fields.
            m.info.qr.note = m.qrButton;
            // Comes last, so it receives the row with its catalogue fields already in place.
            completeTheoryRow(m);
        }
        return r;
    }();
    return rows;
}

// Compares the window exactly and returns the first match, or null when the window is not a theory
// chapter. The pointer leads into the static table, so the caller must not delete it and may keep
// it.
const TheoryMember* theoryMember(const QString& window) {
    for (const TheoryMember& m : theoryMembers())
        if (m.info.window == window) return &m;
    return nullptr;
}

// Collects the content files, the enlarged pictures and the openers' pictures, in row order and
// each path once: the background is named by nearly every row but comes out a single time. Texts
// and question files are among them, since they are content entries too; logos and the biotope
// list file are not gathered here.
QStringList theoryContentFiles() {
    QStringList out;
    auto add = [&out](const char* file) {
        const QString path = QStringLiteral("soubory/") + QString::fromUtf8(file);
        // The first character is read without a null check. An empty name, as in a row with no
        // enlarged picture, is dropped here; otherwise the bare folder would enter the list.
        if (*file && !out.contains(path)) out << path;
    };
    for (const TheoryMember& m : theoryMembers()) {
        for (const TheoryFile& f : m.content) add(f.file);
        add(m.bigPicture);
        for (const TheoryOpener& o : m.openers) add(o.picture);
    }
    return out;
}

// ----------------------------------------------------------------------------------- design

void TheoryChapter::setup() {
    // The base goes first, so that the hiding, the captions and the order of overlapping controls
    // set below are applied on top of its design and not overwritten by it.
    ChapterScreen::setup();
    // The template's item choice is the biotope chapter's alone.
    QStringList absent = {"Check5", "Command12", "Command17"};
    // Both branches hide Option2, Option3 and Option6. The chapter with an item list keeps
    // Option1, List1 and the three picture buttons, because setupBiotopes() turns the first two
    // into its list; elsewhere they would be controls with nothing behind them.
    if (!member_.keepsItemList())
        absent << "Option1"
               << "Option2"
               << "Option3"
               << "Option6"
               << "List1"
               << "Command4"
               << "Command5"
               << "Command9";
    else
        absent << "Option2"
               << "Option3"
               << "Option6";
    // The introduction row gives no drawing caption, having no second view to return to, so its
    // button goes. The same test guards the caption further down.
    if (!*member_.drawingButton) absent << "Command8";
    for (const QString& name : absent)
        if (auto* c = find<ControlBase>(name)) c->setVisible(false);
    // The template's headings show only where the chapter gives them a text: an empty one
    // would only lie under the drawing panel and the pictures of the left column.
    for (const auto& [name, text] :
         {std::pair{"Label1", &info_.texts.groupLabel}, std::pair{"Label2", &info_.texts.heading}})
        if (auto* heading = find<Label>(QString::fromUtf8(name)))
            heading->setVisible(!text->isEmpty());
    control<CommandButton>("Command3").setCaption(QString::fromUtf8(member_.textButton));
    if (*member_.drawingButton)
        control<CommandButton>("Command8").setCaption(QString::fromUtf8(member_.drawingButton));
    strip().setText(QString::fromUtf8(member_.title));
    // These calls come after the hiding above, so a control that one of them shows again stays
    // visible, and before the raising and labelling below, which have to deal with the finished
    // set of controls.
    setupViews();
    setupOrganelles();
    setupOpeners();
    setupLogos();
    setupExtras();
    // The leaves' two drawings open their cross-sections.
    wireCrossSections(*this);
    // The drawing panel lies over the left column but for the ways out and the text view.
    if (ControlBase* p = drawingPanel(); p && !member_.keepsItemList()) {
        // The order counts: raise() puts a widget above its siblings, so the panel goes up first
        // and the buttons after it. The other way round the panel, which starts at 120, 360 and is
        // 12255 by 9855 twips, would cover the buttons and the user could not leave the drawing.
        p->widget()->raise();
        QStringList front = {"Command3", "Command1", "Command14"};
        if (member_.variant == TheoryVariant::Leaves)
            front << "Command8"
                  << "Command4";
        for (const QString& name : front) control<ControlBase>(name).widget()->raise();
    }
    // Last: the labels keep clear of everything the design has put on or in front of them.
    placeLabels();
}

// The function passed on answers whether a box shows a picture. A sketch box does, and so does a
// box with an image file of its own. In the cell row Picture13 loads the background and gives
// false; in the stem row Picture8 loads a photo and gives true. The first content entry that names
// the box decides.
void TheoryChapter::placeLabels() {
    placePanelLabels(*this, [this](const QString& box) {
        for (const TheoryBox& b : member_.boxes)
            if (b.sketch && box == QString::fromUtf8(b.name)) return true;
        // A box that loads a file shows a drawing or photo, unless the file is the background.
        for (const TheoryFile& f : member_.content)
            if (box == QString::fromUtf8(f.box))
                return qstrcmp(f.file, kBackground) != 0 && !isRich(f.box);
        // Reached by boxes that are neither sketches nor named in the content, such as a holder
        // that has a place but loads no file.
        return false;
    });
}

namespace {

// Boxes without a place of their own fill the free cells of a grid on the box that holds them.
void placeInGrid(ControlBase& box, QWidget* in) {
    // The size is read back from the widget, so the holder must have its final geometry before
    // this runs. The arithmetic is done in twips and turned into pixels only for the cell itself.
    const int width = toTwips(in->width());
    const int height = toTwips(in->height());
    // A holder from 9000 twips gets three columns, from 4000 two, below that one, with a gap of
    // 120 around each tile. The leaves' Picture5 is 6165 wide: two columns, tiles of (6165 - 360)
    // / 2 = 2902 by 2902 * 3 / 4 = 2176. The cap of 2400 keeps wide tiles from growing too tall.
    const int columns = width >= 9000 ? 3 : width >= 4000 ? 2 : 1;
    const int tileWidth = (width - 120 * (columns + 1)) / columns;
    const int tileHeight = std::min(2400, tileWidth * 3 / 4);
    // Cells are tried from left to right, then downwards, and only rows that fit completely into
    // the holder's height are considered.
    for (int top = 120; top + tileHeight <= height; top += tileHeight + 120)
        for (int c = 0; c < columns; ++c) {
            const QRect cell(toPixels(120 + c * (tileWidth + 120)), toPixels(top),
                             toPixels(tileWidth), toPixels(tileHeight));
            // A cell is taken when a child of the holder that is not hidden touches it. The box
            // being placed is left out, as it is already a child and would otherwise block itself.
            // isHidden() is asked and not isVisible(), because the latter is false for every child
            // as long as the window is not yet on screen.
            bool free = true;
            for (QObject* o : in->children())
                if (auto* w = qobject_cast<QWidget*>(o);
                    w && w != box.widget() && !w->isHidden() && w->geometry().intersects(cell))
                    free = false;
            if (!free) continue;
            box.widget()->setGeometry(cell);
            return;
        }
    // With no free cell the box still gets a tile's size, in the top left corner, where it can lie
    // over another one. A row that ends up here needs an explicit place in its boxes.
    box.widget()->setGeometry(
        QRect(QPoint(0, 0), QSize(toPixels(tileWidth), toPixels(tileHeight))));
}

}  // namespace

// Works in three passes that depend on each other: first the panel, then the boxes with a given
// place, last the content boxes without one. The grid of the last pass looks for gaps between
// widgets already standing, so the placed boxes have to be there before it starts.
void TheoryChapter::buildPanel() {
    auto& base = panel();
    if (!member_.keepsItemList()) base.Move(120, 360, 12255, 9855);
    const QString panelName = QString::fromUtf8(member_.panelBox);
    // Finds the holder of a content box: the one it names, otherwise the chapter's panel, or the
    // window's client area when the chapter has no panel.
    auto holder = [&](const char* in) -> QWidget* {
        if (*in) return control<PictureBox>(QString::fromUtf8(in)).widget();
        return panelName.isEmpty() ? client() : control<PictureBox>(panelName).widget();
    };
    // A panel other than the template's is created here, ahead of the boxes that name it as their
    // holder. It takes the same rectangle as the template's panel and fills its own background, so
    // what lies beneath does not show through.
    if (!panelName.isEmpty() && !hasControl(panelName))
        add<PictureBox>(panelName, 120, 360, 12255, 9855).setAutoFillBackground(true);
    for (const TheoryBox& b : member_.boxes) {
        // An empty holder means the window here, not the panel as it does for content boxes. That
        // is how the leaves' Picture27 and Picture11 come to lie beside Picture13 as views of
        // their own.
        QWidget* in = *b.in ? control<PictureBox>(QString::fromUtf8(b.in)).widget() : client();
        PictureBox* own = find<PictureBox>(QString::fromUtf8(b.name));
        if (own) {
            // A box the template already has is moved instead of added, so its name stays unique
            // for later lookups. Qt hides a widget when its parent changes, hence the show() after
            // the move.
            own->widget()->setParent(in);
            own->Move(b.left, b.top, b.width, b.height);
            own->widget()->show();
        } else {
            own =
                &addIn<PictureBox>(in, QString::fromUtf8(b.name), b.left, b.top, b.width, b.height);
            own->setAutoFillBackground(true);
        }
        // Drawn when the box first shows: the sketches of a view not shown yet wait for it.
        if (b.sketch)
            own->setPictureLater([size = own->size(), seed = int(qHash(own->Name()) % 97)] {
                // Size and seed were copied when the box was built, so the sketch does not depend
                // on the box's later state. The seed is the hash of the name modulo 97, from 0 to
                // 96, and gives boxes of equal size a way to differ.
                return boxSketch(size, seed);
            });
    }
    // True for the panel and for each box with a place in the row; the content loop leaves those
    // where they are.
    auto designed = [&](const QString& name) {
        if (name == panelName) return true;
        for (const TheoryBox& b : member_.boxes)
            if (name == QString::fromUtf8(b.name)) return true;
        return false;
    };
    // Where the drawing panel is another box, the template's panel is one of its photos or
    // nothing.
    bool baseUsed = designed(QStringLiteral("Picture13"));
    // Handles the photos for which the row gives no coordinates. The introduction's Picture15 is
    // 2415 wide, so it has one column with tiles of 2175 by 1631, and its three photos stand at
    // tops 120, 1871 and 3622 if nothing else is on it.
    for (const TheoryFile& f : member_.content) {
        const QString name = QString::fromUtf8(f.box);
        if (isRich(f.box) || designed(name)) continue;
        QWidget* in = holder(f.in);
        ControlBase* box = find<ControlBase>(name);
        if (box)
            box->widget()->setParent(in);
        else
            box = &addIn<PictureBox>(in, name, 0, 0, 0, 0);
        baseUsed |= name == QLatin1String("Picture13");
        // The box must be shown after each placing: the grid ignores hidden widgets, so the next
        // photo would otherwise be given the same cell.
        placeInGrid(*box, in);
        box->widget()->show();
    }
    // The flower row, for example, has Picture11 as its panel and puts nothing into Picture13;
    // left visible, the unused template panel would lie on the window as an empty box of full
    // size.
    if (!baseUsed) base.setVisible(false);
}

// Sets the state in which the chapter opens, over the geometry the template has just given it. The
// chapter with an item list keeps the template's state and leaves at once.
void TheoryChapter::afterGeometry() {
    // The caption frame waits behind the drawings at full height, or for the introduction
    // shows its text there.
    if (member_.keepsItemList()) return;
    // The leaves open on their first view, whose button is off; the others with both on.
    if (auto* drawing = find<CommandButton>("Command8"))
        drawing->setEnabled(member_.variant != TheoryVariant::Leaves);
    // The variant is tested as well as the name, because the leaves use a Picture17 too, as an
    // ordinary photo that has to stay visible.
    if (auto* jizera = find<PictureBox>("Picture17");
        jizera && member_.variant == TheoryVariant::Protection)
        jizera->setVisible(false);
    auto& frame = control<Frame>("Frame3");
    frame.setTop(360);
    if (member_.variant == TheoryVariant::Introduction) {
        // The flag must be set before applyLayout(), which reads it from the shared state and
        // hands it to the layout. The return then keeps the fixed heights below from overwriting
        // the result.
        core::state().enlargedCaption = QStringLiteral("1");
        applyLayout();
        return;
    }
    // The frame gets the top and height of the drawing panel, 360 and 9855, so the text view
    // covers the same area. The text box is 9855 - 360 = 9495 high, which leaves room for what
    // stands above it in the frame.
    frame.setHeight(9855);
    control<RichTextBox>("RichTextBox1").setHeight(9495);
}

void TheoryChapter::Form_Unload() {
    // Only the introduction and nature protection hand the enlarged frame flag on.
    const QString enlarged = core::state().enlargedCaption;
    // The flag is copied before the base unloads and put back afterwards, so whatever the base
    // does to it does not reach the next screen. Chapters for which stretchesFrame() holds skip
    // the restoring.
    ChapterScreen::Form_Unload();
    if (!member_.stretchesFrame()) core::state().enlargedCaption = enlarged;
}

// Computes the steps from the present window size and flag, then applies them. The tops come from
// the row and not from where the boxes stand now, so repeated calls start from the same values and
// shifts do not add up.
void TheoryChapter::applyLayout() {
    QHash<QString, double> placed;
    for (const TheoryBox& b : member_.boxes) placed.insert(QString::fromUtf8(b.name), b.top);
    applySteps(theoryLayout({.outerWidth = double(Width()),
                             .outerHeight = double(Height()),
                             .osName = core::osName(),
                             .enlargedFlag = core::state().enlargedCaption,
                             .variant = member_.variant,
                             .qrButton = member_.qrButton,
                             .command1Large = member_.command1Large,
                             .placedTops = placed}));
}

// ------------------------------------------------------------------------------------- load

void TheoryChapter::loadPanel() {
    // The leaves open on their first view, which covers the other two: hidden until their
    // buttons show them, as they are after them, their pictures wait until then.
    if (member_.variant == TheoryVariant::Leaves)
        for (const char* covered : {"Picture11", "Picture27"})
            control<PictureBox>(covered).setVisible(false);
    // The panels hidden behind their buttons get their pictures when they first show.
    for (const TheoryFile& f : member_.content) {
        // Files are loaded in the order of the row's content, and the paths there are relative to
        // the soubory folder.
        const QString path =
            common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(f.file));
        const QString name = QString::fromUtf8(f.box);
        // Texts are split off before the picture lookup, since their boxes are of another type and
        // a failure in them does not end the loading.
        if (isRich(f.box)) {
            loadRich(name, path);
            continue;
        }
        auto& box = control<PictureBox>(name);
        // A picture is required: when loadRequired() reports failure the rest of the list is not
        // loaded. The rows put the questions last, so after such a failure they are not read
        // either.
        if (!loadRequired([&] { panelPictures().cover(box, path); })) return;
    }
}

// A rich text that is missing or unreadable is no stop: its box stays empty and the files after
// it still load. Only a box whose file was absent may later replace that file.
void TheoryChapter::loadRich(const QString& name, const QString& path) {
    // Both special boxes have a duty beyond showing text: the questions can be edited, and the
    // chapter text has to be reported with the file it came from. Any other box is just filled.
    auto& box = control<RichTextBox>(name);
    const bool questions = name == QLatin1String("RichTextBox5");
    const bool text = name == QLatin1String("RichTextBox1");
    // Cleared before anything can fail, so text from an earlier load does not stay beside a new
    // path.
    box.setText(QString());
    if (!common::fileExists(path)) {
        // With no file there is nothing to lose, so the questions may be written and the chapter
        // text keeps its path, from which a new file can be made.
        if (questions) setQuestionsWritable(true);
        if (text) chapterTextShown(path);
        return;
    }
    try {
        box.LoadFile(path);
        if (questions) setQuestionsWritable(true);
        if (text) chapterTextShown(path);
    } catch (const common::RuntimeError&) {
        // A load that broke off may have left part of the text, so the box is emptied again. The
        // file does exist here, so the questions are locked and the chapter text is reported with
        // an empty path; otherwise saving the empty box could replace content that merely failed
        // to load. Exceptions of other types are passed on to the caller.
        box.setText(QString());
        if (questions) setQuestionsWritable(false);
        if (text) chapterTextShown(QString());
    }
}

}  // namespace chapters
