#include "chapters/catalogue.h"

namespace chapters {

const std::vector<Chapter>& catalogue() {
    // The plant family chapters have all three selector lists, the minor families, the
    // conifers and the monocots read their "all plants" from their families' lists.
    // clang-format off
    static const std::vector<Chapter> rows = {
        {.key = "bobovite", .window = "Form5", .name = "bobovité", .historyCode = "5", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "brukvovite", .window = "Form11", .name = "brukvovité", .historyCode = "11", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "brutnakovite", .window = "Form6", .name = "brutnákovité", .historyCode = "6", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "cykasy_jinany", .window = "Form37", .name = "cykasy jinany", .historyCode = "37"},
        // Its "all" list holds the woods of its samples.
        {.key = "drevo", .window = "Form26", .name = "dřevo", .historyCode = "26", .allList = true},
        {.key = "hluchavkovite", .window = "Form29", .name = "hluchavkovité", .historyCode = "29", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "hvezdnicovite", .window = "Form30", .name = "hvězdnicovité", .historyCode = "30", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "jednodelozne", .window = "Form38", .name = "jednoděložné", .historyCode = "38", .wildList = true, .cultivatedList = true},
        {.key = "jehlicnany", .window = "Form36", .name = "jehličnany", .historyCode = "36", .wildList = true, .cultivatedList = true},
        {.key = "kapradiny", .window = "Form41", .name = "kapradiny", .historyCode = "41", .groupList = true},
        {.key = "lilkovite", .window = "Form31", .name = "lilkovité", .historyCode = "31", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "makovite", .window = "Form32", .name = "makovité", .historyCode = "32", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "mechorosty", .window = "Form39", .name = "mechorosty", .historyCode = "39", .groupList = true},
        {.key = "mirikovite", .window = "Form34", .name = "miříkovité", .historyCode = "34", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "ostatni", .window = "Form35", .name = "ostatní", .historyCode = "35", .wildList = true, .cultivatedList = true},
        {.key = "plavune", .window = "Form42", .name = "plavuně", .historyCode = "42", .groupList = true},
        {.key = "plody", .window = "Form8", .name = "plody", .historyCode = "8"},
        {.key = "preslicky", .window = "Form40", .name = "přesličky", .historyCode = "40", .groupList = true},
        {.key = "pryskyrnikovite", .window = "Form33", .name = "pryskyřníkovité", .historyCode = "33", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "ruzovite", .window = "Form27", .name = "růžovité", .historyCode = "27", .wildList = true, .cultivatedList = true, .allList = true},
        {.key = "stromy_kere", .window = "Form20", .name = "stromy keře", .historyCode = "20"},
        {.key = "teorie_bunka", .window = "Form44", .name = "teorie buňka", .historyCode = "44"},
        {.key = "teorie_koreny", .window = "Form70", .name = "teorie kořeny", .historyCode = "70"},
        {.key = "teorie_kvetenstvi", .window = "Form84", .name = "teorie květenství", .historyCode = "84"},
        {.key = "teorie_kvety", .window = "Form82", .name = "teorie květy", .historyCode = "82"},
        {.key = "teorie_listy", .window = "Form78", .name = "teorie listy", .historyCode = "78"},
        {.key = "teorie_opyleni", .window = "Form90", .name = "teorie opylení", .historyCode = "90"},
        {.key = "teorie_stonky", .window = "Form88", .name = "teorie stonky", .historyCode = "88"},
        // The chapter text is "teorie ochrana"; the name is that of its practice questions.
        {.key = "ochrana", .window = "Form109", .name = "ochrana", .historyCode = "109"},
        {.key = "teorie_flavinka", .window = "Form104", .name = "teorie flavinka", .historyCode = "104"},
        {.key = "teorie_biotopy", .window = "Form122", .name = "teorie biotopy", .historyCode = "122"},
        {.key = "teorie_system", .window = "Form3", .name = "teorie systém", .historyCode = "3"},
    };
    // clang-format on
    return rows;
}

const Chapter* findChapter(const QString& key) {
    for (const Chapter& c : catalogue())
        if (c.key == key) return &c;
    return nullptr;
}

QStringList chapterKeys() {
    QStringList keys;
    for (const Chapter& c : catalogue()) keys << c.key;
    return keys;
}

}  // namespace chapters
