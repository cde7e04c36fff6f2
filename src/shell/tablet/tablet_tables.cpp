/*
 * Holds two fixed tables, one of plant groups and one of theory topics, and turns their rows into
 * colours and relative file paths. Rows store only the tail of a path as UTF-8 text; the functions
 * below add the folder, which differs between groups and topics and between the kinds of page.
 * Optional parts of a row are recognised by null or zero members, so leaving a member out of a row
 * changes what is produced for it. tabletFiles() walks both tables and gathers the files they
 * name, using the same path functions as a single page lookup.
 */
#include "shell/tablet/tablet_tables.h"

#include "core/dicot_families.h"
#include "core/plant_catalogue.h"
#include "ui/colors.h"

namespace shell {

namespace {

// Shared by the four spore-plant groups and the cycads, so a change here recolours all five rows.
constexpr unsigned kSpore = 0xE1FCCF;

// Filled during static initialisation, where core::cataloguedMinorFiles() and
// core::monocotFamilyFiles() are called too, so both have to work before main() relies on
// anything. Designated initialisers must keep the order in which the members are declared. File
// names are spelled out one by one because they can't be derived from the key: the plavuně row
// uses plavune.rtf for its notes but plavuně.rtf for its questions. Rows without a button, such as
// "dvouděložné - ostatní" and those starting with an asterisk, give no picture, text or pages,
// only lists. The asterisk is part of the name and counts in findTabletGroup().
const std::vector<TabletGroup> kGroups = {
    {.name = "výtrusné - mechorosty",
     .colour = kSpore,
     .files = {"mechorosty.txt"},
     .button = "Charakteristika: MECHOROSTY",
     .title = "Charakteristika MECHOROSTŮ - MECHY A JÁTROVKY:",
     .picture = "výtrusné/mechorosty.jpg",
     .text = "mechorosty.rtf",
     .pages = {.key = "mechorosty",
               .characteristic = "skupiny/mechorosty.rtf",
               .notes = "mechorosty.rtf",
               .questions = "mechorosty.rtf"}},
    {.name = "výtrusné - kapraďorosty: plavuně",
     .colour = kSpore,
     .files = {"plavuně.txt"},
     .button = "Charakteristika: PLAVUNĚ",
     .title = "Charakteristika KAPRAĎOROSTŮ - PLAVUNĚ:",
     .picture = "výtrusné/plavune.jpg",
     .text = "plavune.rtf",
     .pages = {.key = "plavuně",
               .characteristic = "skupiny/plavune.rtf",
               .notes = "plavune.rtf",
               .questions = "plavuně.rtf"}},
    {.name = "výtrusné - kapraďorosty: přesličky",
     .colour = kSpore,
     .files = {"přesličky.txt"},
     .button = "Charakteristika: PŘESLIČKY",
     .title = "Charakteristika KAPRAĎOROSTŮ - PŘESLIČKY:",
     .picture = "výtrusné/preslicky.jpg",
     .text = "preslicky.rtf",
     .pages = {.key = "přesličky",
               .characteristic = "skupiny/preslicky.rtf",
               .notes = "preslicky.rtf",
               .questions = "přesličky.rtf"}},
    {.name = "výtrusné - kapraďorosty: kapradiny",
     .colour = kSpore,
     .files = {"kapradiny.txt"},
     .button = "Charakteristika: KAPRADINY",
     .title = "Charakteristika KAPRAĎOROSTŮ - KAPRADINY:",
     .picture = "výtrusné/kapradiny.jpg",
     .text = "kapradiny.rtf",
     .characteristicColour = 0xEBFFBD,
     .pages = {.key = "kapradiny",
               .characteristic = "skupiny/kapradiny.rtf",
               .notes = "kapradiny.rtf",
               .questions = "kapradiny.rtf"}},
    {.name = "dvouděložné - bobovité",
     .colour = 0xFFE0C0,
     .files = {"bobovité vše.txt"},
     .button = "Charakteristika: BOBOVITÉ",
     .title = "Charakteristika BOBOVITÝCH rostlin:",
     .picture = "bobovité/05_bobovite.jpg",
     .text = "bobovite.rtf",
     .pages = {.key = "bobovité",
               .characteristic = "skupiny/bobovite.rtf",
               .notes = "bobovite.rtf",
               .questions = "bobovité.rtf"}},
    {.name = "dvouděložné - brukvovité",
     .colour = 0xFAF0A0,
     .files = {"brukvovité vše.txt"},
     .button = "Charakteristika: BRUKVOVITÉ",
     .title = "Charakteristika BRUKVOVITÝCH rostlin:",
     .picture = "brukvovité/11_brukvovite.jpg",
     .text = "brukvovite.rtf",
     .pages = {.key = "brukvovité",
               .characteristic = "skupiny/brukvovite.rtf",
               .notes = "brukvovite.rtf",
               .questions = "brukvovité.rtf"}},
    {.name = "dvouděložné - brutnákovité",
     .colour = 0xDDF8FB,
     .files = {"brutnákovité vše.txt"},
     .button = "Charakteristika: BRUTNÁKOVITÉ",
     .title = "Charakteristika BRUTNÁKOVITÝCH rostlin:",
     .picture = "brutnákovité/06_brutnakovite.jpg",
     .text = "brutnakovite.rtf",
     .pages = {.key = "brutnákovité",
               .characteristic = "skupiny/brutnakovite.rtf",
               .notes = "brutnakovite.rtf",
               .questions = "brutnákovité.rtf"}},
    {.name = "dvouděložné - hluchavkovité",
     .colour = 0xE9CDFA,
     .files = {"hluchavkovité vše.txt"},
     .button = "Charakteristika: HLUCHAVKOVITÉ",
     .title = "Charakteristika HLUCHAVKOVITÝCH rostlin:",
     .picture = "hluchavkovité/29_hluchavkovite.jpg",
     .text = "hluchavkovite.rtf",
     .pages = {.key = "hluchavkovité",
               .characteristic = "skupiny/hluchavkovite.rtf",
               .notes = "hluchavkovite.rtf",
               .questions = "hluchavkovité.rtf"}},
    {.name = "dvouděložné - hvězdnicovité",
     .colour = 0xE1FB95,
     .files = {"hvězdnicovité vše.txt"},
     .button = "Charakteristika: HVĚZDNICOVITÉ",
     .title = "Charakteristika HVĚZDNICOVITÝCH rostlin:",
     .picture = "hvězdnicovité/30_hvezdnicovite.jpg",
     .text = "hvezdnicovite.rtf",
     .pages = {.key = "hvězdnicovité",
               .characteristic = "skupiny/hvezdnicovite.rtf",
               .notes = "hvezdnicovite.rtf",
               .questions = "hvězdnicovité.rtf"}},
    {.name = "dvouděložné - lilkovité",
     .colour = 0xFDDC97,
     .files = {"lilkovité vše.txt"},
     .button = "Charakteristika: LILKOVITÉ",
     .title = "Charakteristika LILKOVITÝCH rostlin:",
     .picture = "lilkovité/31_lilkovite.jpg",
     .text = "lilkovite.rtf",
     .pages = {.key = "lilkovité",
               .characteristic = "skupiny/lilkovite.rtf",
               .notes = "lilkovite.rtf",
               .questions = "lilkovité.rtf"}},
    {.name = "dvouděložné - makovité",
     .colour = 0xCCD8FF,
     .files = {"makovité vše.txt"},
     .button = "Charakteristika: MAKOVITÉ",
     .title = "Charakteristika MAKOVITÝCH rostlin:",
     .picture = "makovité/32_makovite.jpg",
     .text = "makovite.rtf",
     .pages = {.key = "makovité",
               .characteristic = "skupiny/makovite.rtf",
               .notes = "makovite.rtf",
               .questions = "makovité.rtf"}},
    {.name = "dvouděložné - miříkovité",
     .colour = 0xE9F768,
     .files = {"miříkovité vše.txt"},
     .button = "Charakteristika: MIŘÍKOVITÉ",
     .title = "Charakteristika MIŘÍKOVITÝCH rostlin:",
     .picture = "miříkovité/34_mirikovite.jpg",
     .text = "mirikovite.rtf",
     .pages = {.key = "miříkovité",
               .characteristic = "skupiny/mirikovite.rtf",
               .notes = "mirikovite.rtf",
               .questions = "miříkovité.rtf"}},
    {.name = "dvouděložné - pryskyřníkovité",
     .colour = 0xFCD774,
     .files = {"pryskyřníkovité vše.txt"},
     .button = "Charakteristika: PRYSKYŘNÍKOVITÉ",
     .title = "Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:",
     .picture = "pryskyřníkovité/33_pryskyrnikovite.jpg",
     .text = "pryskyrnikovite.rtf",
     .pages = {.key = "pryskyřníkovité",
               .characteristic = "skupiny/pryskyrnikovite.rtf",
               .notes = "pryskyrnikovite.rtf",
               .questions = "pryskyřníkovité.rtf"}},
    {.name = "dvouděložné - růžovité",
     .colour = 0xFAD2FA,
     .files = {"růžovité vše.txt"},
     .button = "Charakteristika: RŮŽOVITÉ",
     .title = "Charakteristika RŮŽOVITÝCH rostlin:",
     .picture = "růžovité/27_ruzovite.jpg",
     .text = "ruzovite.rtf",
     .pages = {.key = "růžovité",
               .characteristic = "skupiny/ruzovite.rtf",
               .notes = "ruzovite.rtf",
               .questions = "růžovité.rtf"}},
    // The minor families as the catalogue reads them: the gentians are in the chapter's own list.
    {.name = "dvouděložné - ostatní", .buttonFace = true, .files = core::cataloguedMinorFiles()},
    {.name = "dvouděložné - listnaté stromy a keře",
     .colour = 0xC0FFC0,
     .files = {"stromy.txt", "keře.txt"},
     .button = "Charakteristika listnatých dřevin",
     .title = "Charakteristika listnatých dřevin:",
     .picture = "stromy/20_stromy a kere.jpg",
     .text = "stromy_kere.rtf",
     .pages = {.key = "listnaté stromy a keře",
               .characteristic = "skupiny/stromy_kere.rtf",
               .notes = "stromy_kere.rtf",
               .questions = "stromy keře.rtf"}},
    {.name = "nahosemenné - jehličnany",
     .colour = 0xD2EF5F,
     .files = {"blahočetovité.txt", "borovicovité.txt", "cypřišovité.txt", "tisovcovité.txt"},
     .button = "Charakteristika: JEHLIČNANY",
     .title = "Charakteristika NAHOSEMENNÝCH - JEHLIČNANY:",
     .picture = "nahosemenné/jehlicnany.jpg",
     .text = "jehlicnany.rtf",
     .pages = {.key = "jehličnany",
               .characteristic = "skupiny/jehlicnany.rtf",
               .notes = "jehlicnany.rtf",
               .questions = "jehličnany.rtf"}},
    {.name = "nahosemenné - cykasy",
     .colour = kSpore,
     .fixedLine = "cykas",
     .button = "Charakteristika: CYKASY",
     .title = "Charakteristika NAHOSEMENNÝCH - CYKASY:",
     .picture = "nahosemenné/cykasy.jpg",
     .text = "cykasy.rtf",
     .pages = {.key = "cykasy",
               .characteristic = "skupiny/cykasy.rtf",
               .notes = "cykasy_jinany.rtf",
               .questions = "cykasy jinany.rtf"}},
    {.name = "nahosemenné - jinany",
     .colour = 0xFFFFC0,
     .fixedLine = "jinan dvoulaločný",
     .button = "Charakteristika: JINANY",
     .title = "Charakteristika NAHOSEMENNÝCH - JINANY:",
     .picture = "nahosemenné/jinanyvse.jpg",
     .text = "jinany.rtf",
     .pages = {.key = "jinany",
               .characteristic = "skupiny/jinany.rtf",
               .notes = "cykasy_jinany.rtf",
               .questions = "cykasy jinany.rtf"}},
    {.name = "jednoděložné",
     .colour = 0xE7DCB6,
     .files = core::monocotFamilyFiles(),
     .button = "Charakteristika: JEDNODĚLOŽNÉ",
     .title = "Charakteristika JEDNODĚLOŽNÝCH rostlin:",
     .picture = "jednoděložné/38_jednodelozne.jpg",
     .text = "jednodelozne.rtf",
     .pages = {.key = "jednoděložné",
               .characteristic = "skupiny/jednodelozne.rtf",
               .notes = "jednodelozne.rtf",
               .questions = "jednoděložné.rtf"}},
    {.name = "*květy bílé", .colour = 0xFFFFFF, .files = {"klíč/květy bílé.txt"}},
    {.name = "*květy růžové až červené", .colour = 0xFFC0FF, .files = {"klíč/květy růžové.txt"}},
    {.name = "*květy fialové", .colour = 0xFF00FF, .files = {"klíč/květy fialové.txt"}},
    {.name = "*květy modré", .colour = 0x80FFFF, .files = {"klíč/květy modré.txt"}},
    {.name = "*květy žluté až oranžové", .colour = 0xFFFF00, .files = {"klíč/květy žluté.txt"}},
    {.name = "*květy nenápadné", .colour = 0xC0C0C0, .files = {"klíč/květy nenápadné.txt"}},
    {.name = "*rostliny pokojové", .colour = 0xCCD8FF, .files = {"klíč/rostliny pokojové.txt"}},
    {.name = "*rostliny léčivé", .colour = 0xF5B010, .files = {"klíč/rostliny léčivé.txt"}},
    {.name = "*rostliny užitkové", .colour = 0xFFFF80, .files = {"klíč/rostliny užitkové.txt"}},
    {.name = "*rostliny jedovaté", .colour = 0xFF8080, .files = {"klíč/rostliny jedovaté.txt"}},
};

// Paths here start from other folders than in the groups: a picture lies directly under soubory/
// and a text under soubory/texty/, which is why the wood topic has to write skupiny/ in its text
// itself. The characteristic of a page is relative to soubory/texty/ in both tables. The title is
// stored apart from the line because it is not always the same words with a capital: "dřevo
// rostlin" is headed "Dřevo". Notes and questions names also follow no single pattern, as the
// plody row shows, so a new row needs each name checked against the real file.
const std::vector<TabletTopic> kTopics = {
    {.line = "úvod do flavinky",
     .title = "Úvod do flavinky",
     .text = "teorie flavinka.rtf",
     .picture = "měsíček lékařský_2.jpg",
     .pages = {.key = "úvod do flavinky",
               .characteristic = "teorie flavinka.rtf",
               .notes = "teorie_flavinka.rtf",
               .questions = "teorie flavinka.rtf"}},
    {.line = "rostlinná buňka",
     .title = "Rostlinná buňka",
     .text = "teorie buňka.rtf",
     .picture = "44_bunka_popis_small.jpg",
     .pages = {.key = "rostlinná buňka",
               .characteristic = "teorie buňka.rtf",
               .notes = "teorie_bunka.rtf",
               .questions = "teorie buňka.rtf"}},
    {.line = "kořeny rostlin",
     .title = "Kořeny rostlin",
     .text = "teorie kořeny.rtf",
     .picture = "70_koreny_2_small.jpg",
     .pages = {.key = "kořeny rostlin",
               .characteristic = "teorie kořeny.rtf",
               .notes = "teorie_koreny.rtf",
               .questions = "teorie kořeny.rtf"}},
    {.line = "stonky rostlin",
     .title = "Stonky rostlin",
     .text = "teorie stonky.rtf",
     .picture = "88_stonky_small.jpg",
     .pages = {.key = "stonky rostlin",
               .characteristic = "teorie stonky.rtf",
               .notes = "teorie_stonky.rtf",
               .questions = "teorie stonky.rtf"}},
    {.line = "listy rostlin",
     .title = "Listy rostlin",
     .text = "teorie listy.rtf",
     .picture = "78_listy_small.jpg",
     .pages = {.key = "listy rostlin",
               .characteristic = "teorie listy.rtf",
               .notes = "teorie_listy.rtf",
               .questions = "teorie listy.rtf"}},
    {.line = "květy rostlin",
     .title = "Květy rostlin",
     .text = "teorie květy.rtf",
     .picture = "82_kvety.jpg",
     .pages = {.key = "květy rostlin",
               .characteristic = "teorie květy.rtf",
               .notes = "teorie_kvety.rtf",
               .questions = "teorie květy.rtf"}},
    {.line = "květenství rostlin",
     .title = "Květenství rostlin",
     .text = "teorie květenství.rtf",
     .picture = "84_kvetenstvi_small.jpg",
     .pages = {.key = "květenství rostlin",
               .characteristic = "teorie květenství.rtf",
               .notes = "teorie_kvetenstvi.rtf",
               .questions = "teorie květenství.rtf"}},
    {.line = "opylení a oplození rostlin",
     .title = "Opylení a oplození rostlin",
     .text = "teorie opylení.rtf",
     .picture = "90_opyleni_oplozeni_small.jpg",
     .pages = {.key = "opylení a oplození rostlin",
               .characteristic = "teorie opylení.rtf",
               .notes = "teorie_opyleni.rtf",
               .questions = "teorie opylení.rtf"}},
    {.line = "plody a semena rostlin",
     .title = "Plody a semena rostlin",
     .text = "teorie plody.rtf",
     .picture = "08_plody_small.jpg",
     .pages = {.key = "plody a semena rostlin",
               .characteristic = "teorie plody.rtf",
               .notes = "plody.rtf",
               .questions = "plody.rtf"}},
    {.line = "dřevo rostlin",
     .title = "Dřevo",
     .text = "skupiny/drevo.rtf",
     .picture = "26_drevo_small.jpg",
     .pages = {.key = "dřevo rostlin",
               .characteristic = "skupiny/drevo.rtf",
               .notes = "drevo.rtf",
               .questions = "dřevo.rtf"}},
    {.line = "ochrana přírody",
     .title = "Ochrana přírody",
     .text = "teorie ochrana.rtf",
     .picture = "109_ochrana_small.jpg",
     .pages = {.key = "ochrana přírody",
               .characteristic = "teorie ochrana.rtf",
               .notes = "ochrana.rtf",
               .questions = "ochrana.rtf"}},
    {.line = "biotopy",
     .title = "Biotopy",
     .text = "teorie biotopy vše.rtf",
     .picture = "122_biotop_small.jpg",
     .pages = {.key = "biotopy",
               .characteristic = "teorie biotopy vše.rtf",
               .notes = "teorie_biotopy.rtf",
               .questions = "teorie biotopy.rtf"}},
};

}  // namespace

// The buttonFace flag wins over the stored colour, so the "ostatní" row takes whatever
// ui::buttonFace() returns and needs no colour of its own.
QColor TabletGroup::listColour() const {
    return buttonFace ? ui::buttonFace() : ui::fromRgb(colour);
}

// Zero means that no separate colour is given, so black can't be chosen through
// characteristicColour. The kapradiny row has 0xE1FCCF in the list but 0xEBFFBD here; the plavuně
// row leaves the member out and gets 0xE1FCCF in both places. The buttonFace flag is not looked
// at.
QColor TabletGroup::characteristicBack() const {
    return ui::fromRgb(characteristicColour ? characteristicColour : colour);
}

// The reference stays valid for the whole run, but the table is built by a dynamic initialiser: a
// static object in another source file must not read it while it is being constructed, as the
// order between files is not fixed. The same holds for tabletTopics().
const std::vector<TabletGroup>& tabletGroups() {
    return kGroups;
}

const std::vector<TabletTopic>& tabletTopics() {
    return kTopics;
}

// Compares the full name, case and diacritics included, and returns the first match or null for an
// unknown name, so a caller has to test the result. The pointer leads into the constant table: it
// stays valid for the run and must not be deleted.
const TabletGroup* findTabletGroup(const QString& name) {
    for (const TabletGroup& g : kGroups)
        if (name == QString::fromUtf8(g.name)) return &g;
    return nullptr;
}

QString pageHeadingFile(TabletPage page) {
    // Indexed by the number of the enumerator, so the order must match TabletPage: Characteristic
    // 0, Notes 1, Questions 2. Reordering the enum or adding a page without changing this array
    // would pick a wrong name or read past its end; there is no range check.
    static const char* const names[] = {"charakteristika.rtf", "poznamky.rtf", "otazky.rtf"};
    return QStringLiteral("soubory/texty/skupiny/") + QString::fromUtf8(names[int(page)]);
}

// Gives the path of one page relative to the application's files, with the folder chosen by the
// kind of page. For the plavuně row the three results are soubory/texty/skupiny/plavune.rtf,
// soubory_uzivatel/poznamky/plavune.rtf and soubory/otázky/plavuně.rtf. It does not test row.key,
// so a row without pages has to be filtered out before the call, as tabletFiles() does; a null
// name would leave just the folder.
QString pageFile(const TabletPages& row, TabletPage page) {
    switch (page) {
        case TabletPage::Characteristic:
            return QStringLiteral("soubory/texty/") + QString::fromUtf8(row.characteristic);
        case TabletPage::Notes:
            // Notes are the one kind of page kept under soubory_uzivatel/ instead of soubory/.
            return QStringLiteral("soubory_uzivatel/poznamky/") + QString::fromUtf8(row.notes);
        case TabletPage::Questions:
            // Leaves the switch for the return below it, so the function ends in a return on every
            // path.
            break;
    }
    return QStringLiteral("soubory/otázky/") + QString::fromUtf8(row.questions);
}

// Collects the paths named by both tables into separate lists for plant lists, pictures and texts,
// plus the fixed items, which are plain text and not paths. It only builds strings and does not
// look at the disk, so a listed file may still be absent.
TabletFiles tabletFiles() {
    TabletFiles out;
    auto pages = [&out](const TabletPages& p) {
        // A null key marks a row without pages, such as the flower-colour groups; its other names
        // must not be turned into paths.
        if (!p.key) return;
        // The notes page is not listed, although its heading file is, through the loop below.
        out.texts << pageFile(p, TabletPage::Characteristic) << pageFile(p, TabletPage::Questions);
    };
    for (TabletPage p : {TabletPage::Characteristic, TabletPage::Notes, TabletPage::Questions})
        out.texts << pageHeadingFile(p);
    for (const TabletGroup& g : kGroups) {
        for (const char* f : g.files)
            out.lists << QStringLiteral("soubory/seznamy/") + QString::fromUtf8(f);
        // Added as it stands, with no folder in front: the cycad and ginkgo rows have such a line
        // in place of list files.
        if (g.fixedLine) out.fixedItems << QString::fromUtf8(g.fixedLine);
        // The button stands for the whole set: picture and text are read only when it is given. A
        // row with a button therefore needs both, or a bare folder path would enter the lists.
        if (g.button) {
            out.pictures << QStringLiteral("soubory/image/") + QString::fromUtf8(g.picture);
            out.texts << QStringLiteral("soubory/texty/skupiny/") + QString::fromUtf8(g.text);
        }
        pages(g.pages);
    }
    for (const TabletTopic& t : kTopics) {
        // Unlike a group, a topic has no optional picture or text, so both are added without a
        // test and every topic row must supply them.
        out.pictures << QStringLiteral("soubory/") + QString::fromUtf8(t.picture);
        out.texts << QStringLiteral("soubory/texty/") + QString::fromUtf8(t.text);
        pages(t.pages);
    }
    // Repeats are normal here. The mechorosty row gives soubory/texty/skupiny/mechorosty.rtf
    // twice, once from its text and once from its characteristic page, and the cycad and ginkgo
    // rows share one questions file. removeDuplicates() keeps the first of each, so the order of
    // the tables survives. The fixed items are not passed through it, so equal lines in two rows
    // would both stay.
    for (QStringList* l : {&out.lists, &out.pictures, &out.texts}) l->removeDuplicates();
    return out;
}

}  // namespace shell
