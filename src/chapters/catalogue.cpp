/*
 * Holds the table of chapters and answers from it, either with one row found by its key or with
 * all keys in row order. The table is built on the first call and never changes afterwards, so
 * references and pointers into it stay valid for the rest of the run. findChapter and chapterKeys
 * both walk the same rows, so a chapter added to the table is known to both without further
 * change.
 */
#include "chapters/catalogue.h"

#include "core/window_ids.h"

namespace windows = core::windows;

namespace chapters {

// A new chapter goes where its folder should come in the order, not simply at the end. The key and
// the name are written out separately because neither can be derived from the other:
// "teorie_bunka" stands for "teorie buňka", with both the accent and the space changed. A list
// flag left out is false, so "plody" has no plant list, "kapradiny" only the group list, and
// "bobovite" the wild, cultivated and full ones. Set a flag only together with the list file it
// promises, as the file's name is built from the row's name.
const std::vector<Chapter>& catalogue() {
    // The plant family chapters have all three selector lists, the minor families, the
    // conifers and the monocots read their "all plants" from their families' lists.
    // clang-format off
    static const std::vector<Chapter> rows = {
        {.key = "bobovite", .window = windows::FabaceaeChapter, .name = "bobovité", .historyCode = "5", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "brukvovite", .window = windows::BrassicaceaeChapter, .name = "brukvovité", .historyCode = "11", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "brutnakovite", .window = windows::BoraginaceaeChapter, .name = "brutnákovité", .historyCode = "6", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "cykasy_jinany", .window = windows::CycadsChapter, .name = "cykasy jinany", .historyCode = "37"},
        // Its "all" list holds the woods of its samples.
        {.key = "drevo", .window = windows::WoodChapter, .name = "dřevo", .historyCode = "26", .allList = true},
        {.key = "hluchavkovite", .window = windows::LamiaceaeChapter, .name = "hluchavkovité", .historyCode = "29", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "hvezdnicovite", .window = windows::AsteraceaeChapter, .name = "hvězdnicovité", .historyCode = "30", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "jednodelozne", .window = windows::MonocotsChapter, .name = "jednoděložné", .historyCode = "38", .wildList = true, .cultivatedList = true},
        {.key = "jehlicnany", .window = windows::ConifersChapter, .name = "jehličnany", .historyCode = "36", .wildList = true, .cultivatedList = true},
        {.key = "kapradiny", .window = windows::FernsChapter, .name = "kapradiny", .historyCode = "41", .groupList = true},
        {.key = "lilkovite", .window = windows::SolanaceaeChapter, .name = "lilkovité", .historyCode = "31", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "makovite", .window = windows::PapaveraceaeChapter, .name = "makovité", .historyCode = "32", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "mechorosty", .window = windows::MossesChapter, .name = "mechorosty", .historyCode = "39", .groupList = true},
        {.key = "mirikovite", .window = windows::ApiaceaeChapter, .name = "miříkovité", .historyCode = "34", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "ostatni", .window = windows::MinorFamiliesChapter, .name = "ostatní", .historyCode = "35", .wildList = true, .cultivatedList = true},
        {.key = "plavune", .window = windows::ClubmossesChapter, .name = "plavuně", .historyCode = "42", .groupList = true},
        {.key = "plody", .window = windows::FruitsChapter, .name = "plody", .historyCode = "8"},
        {.key = "preslicky", .window = windows::HorsetailsChapter, .name = "přesličky", .historyCode = "40", .groupList = true},
        {.key = "pryskyrnikovite", .window = windows::RanunculaceaeChapter, .name = "pryskyřníkovité", .historyCode = "33", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "ruzovite", .window = windows::RosaceaeChapter, .name = "růžovité", .historyCode = "27", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "stromy_kere", .window = windows::TreesChapter, .name = "stromy keře", .historyCode = "20"},
        {.key = "teorie_bunka", .window = windows::CellChapter, .name = "teorie buňka", .historyCode = "44"},
        {.key = "teorie_koreny", .window = windows::RootsChapter, .name = "teorie kořeny", .historyCode = "70"},
        {.key = "teorie_kvetenstvi", .window = windows::InflorescencesChapter, .name = "teorie květenství", .historyCode = "84"},
        {.key = "teorie_kvety", .window = windows::FlowersChapter, .name = "teorie květy", .historyCode = "82"},
        {.key = "teorie_listy", .window = windows::LeavesChapter, .name = "teorie listy", .historyCode = "78"},
        {.key = "teorie_opyleni", .window = windows::PollinationChapter, .name = "teorie opylení", .historyCode = "90"},
        {.key = "teorie_stonky", .window = windows::StemsChapter, .name = "teorie stonky", .historyCode = "88"},
        // The chapter text is "teorie ochrana"; the name is that of its practice questions.
        {.key = "ochrana", .window = windows::NatureProtectionChapter, .name = "ochrana", .historyCode = "109"},
        {.key = "teorie_flavinka", .window = windows::PlantScienceChapter, .name = "teorie flavinka", .historyCode = "104"},
        {.key = "teorie_biotopy", .window = windows::BiotopesChapter, .name = "teorie biotopy", .historyCode = "122"},
        {.key = "teorie_system", .window = windows::SystemOverview, .name = "teorie systém", .historyCode = "3"},
    };
    // clang-format on
    return rows;
}

// Compares the keys one by one, exactly and with case: "bobovite" is found, while the accented
// name "bobovité" and "Bobovite" give nullptr. The pointer leads into the static table, so the
// caller must test it for nullptr and must not delete it.
const Chapter* findChapter(const QString& key) {
    for (const Chapter& c : catalogue())
        if (c.key == key) return &c;
    return nullptr;
}

// Builds a new list at each call, which the caller may change without touching the table.
// Positions match those of catalogue(): index 3 is "cykasy_jinany" in both.
QStringList chapterKeys() {
    QStringList keys;
    for (const Chapter& c : catalogue()) keys << c.key;
    return keys;
}

}  // namespace chapters
