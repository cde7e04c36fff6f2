/*
 * Holds the fixed list of keys, built on the first call and shared by reference with later
 * callers, who can read but not change it.
 */
#include "common/chapter_keys.h"

namespace common {

const QStringList& chapterKeys() {
    // Not sorted throughout: "ochrana" follows "teorie_stonky", so a binary search could miss
    // keys.
    static const QStringList keys = {
        "bobovite",       "brukvovite",     "brutnakovite",  "cykasy_jinany",     "drevo",
        "hluchavkovite",  "hvezdnicovite",  "jednodelozne",  "jehlicnany",        "kapradiny",
        "lilkovite",      "makovite",       "mechorosty",    "mirikovite",        "ostatni",
        "plavune",        "plody",          "preslicky",     "pryskyrnikovite",   "ruzovite",
        "stromy_kere",    "teorie_bunka",   "teorie_koreny", "teorie_kvetenstvi", "teorie_kvety",
        "teorie_listy",   "teorie_opyleni", "teorie_stonky", "ochrana",           "teorie_flavinka",
        "teorie_biotopy", "teorie_system"};
    return keys;
}

}  // namespace common
