/*
 * Holds expected data only, which tests read by form name and compare with the table the window
 * really uses. Each entry pairs 18 label texts with an 18 by 5 grid of plants, indexed by box
 * first and layout second, so the columns are the layouts. The plant names are the link between
 * the two: a grid cell repeats the exact text of one label in the same entry. The grid is written
 * out by hand and not computed, so that a mistake in the window's table cannot repeat itself here.
 * Nothing changes at run time.
 */
#pragma once
// The three photo-naming tests as they were designed, written out in full: the names of the
// name labels and, box by box, the plant each of the five layouts shows. The tests hold the
// window's own table against these.

#include <array>

namespace testing {

// One test window's expected content. Both arrays count from 0 while boxes and layouts count from
// 1, so box k in layout n is layouts[k - 1][n - 1]. The position in names fixes the label by the
// order listed beside it, which is not numeric: names[8] is Label33 and names[12] is Label84. The
// pointers refer to string literals, so nothing is owned or freed. A missing initializer would
// still compile and leave a null pointer, so each row needs its five plants and each entry its 18
// names and 18 rows.
struct ExpectedPhotoTest {
    const char* form;
    std::array<const char*, 18>
        names;  // Label1, 2, 3, 5, 6, 7, 8, 9, 33, 85, 86, 79, 84, 83, 81, 82, 80, 87
    // Box k = 1..18 (Picture33, 24, 26, 28, 29, 30, 31, 32, 16, 3, 12, 11, 9, 8, 7, 5, 4, 13): the
    // plant of layouts 1 to 5.
    std::array<std::array<const char*, 5>, 18> layouts;
};

// In each entry the plants fall into two halves that never mix: boxes 1 to 9 show the first nine
// names, boxes 10 to 18 the last nine, and a layout shows each plant exactly once. Example:
// Form110, box 1 (Picture33), layout 1 is "sněženka podsněžník", which is names[6], so its label
// is Label8. Taken as positions in names, Form115 and Form116 have the same grid. Form110 differs
// from them in layout 3 alone, where boxes 2 and 3 hold names 9 and 1 instead of 1 and 9, so one
// grid cannot be derived from another.
inline const ExpectedPhotoTest kExpectedPhotoTests[] = {
    {"Form110",
     {"áron plamatý", "durman", "konvalinka vonná", "lýkovec obecný", "náprstník červený",
      "rulík zlomocný", "sněženka podsněžník", "tis červený", "vraní oko čtyřlisté",
      "blatouch bahenní", "břečťan popínavý", "děhel lesní", "dieffenbachie-mramornatka", "hyacint",
      "lilek brambor", "oleandr obecný", "pámelník bílý", "vlaštovičník větší"},
     {{
         {"sněženka podsněžník", "áron plamatý", "sněženka podsněžník", "náprstník červený",
          "sněženka podsněžník"},
         {"vraní oko čtyřlisté", "náprstník červený", "vraní oko čtyřlisté", "lýkovec obecný",
          "konvalinka vonná"},
         {"tis červený", "durman", "áron plamatý", "tis červený", "lýkovec obecný"},
         {"áron plamatý", "sněženka podsněžník", "rulík zlomocný", "konvalinka vonná",
          "áron plamatý"},
         {"lýkovec obecný", "rulík zlomocný", "lýkovec obecný", "sněženka podsněžník",
          "tis červený"},
         {"konvalinka vonná", "konvalinka vonná", "konvalinka vonná", "vraní oko čtyřlisté",
          "vraní oko čtyřlisté"},
         {"rulík zlomocný", "lýkovec obecný", "tis červený", "rulík zlomocný", "rulík zlomocný"},
         {"durman", "tis červený", "náprstník červený", "durman", "durman"},
         {"náprstník červený", "vraní oko čtyřlisté", "durman", "áron plamatý",
          "náprstník červený"},
         {"dieffenbachie-mramornatka", "břečťan popínavý", "vlaštovičník větší", "lilek brambor",
          "dieffenbachie-mramornatka"},
         {"pámelník bílý", "děhel lesní", "pámelník bílý", "pámelník bílý", "pámelník bílý"},
         {"vlaštovičník větší", "hyacint", "dieffenbachie-mramornatka", "oleandr obecný",
          "vlaštovičník větší"},
         {"lilek brambor", "oleandr obecný", "lilek brambor", "dieffenbachie-mramornatka",
          "břečťan popínavý"},
         {"blatouch bahenní", "blatouch bahenní", "hyacint", "blatouch bahenní", "děhel lesní"},
         {"oleandr obecný", "lilek brambor", "oleandr obecný", "vlaštovičník větší", "hyacint"},
         {"hyacint", "vlaštovičník větší", "břečťan popínavý", "břečťan popínavý",
          "oleandr obecný"},
         {"děhel lesní", "pámelník bílý", "děhel lesní", "děhel lesní", "blatouch bahenní"},
         {"břečťan popínavý", "dieffenbachie-mramornatka", "blatouch bahenní", "hyacint",
          "lilek brambor"},
     }}},
    {"Form115",
     {"plicník lékařský", "růže šípková", "bez černý", "podběl obecný", "třezalka tečkovaná",
      "aloe vera", "pupava bezlodyžná", "přeslička rolní", "máta peprná", "mateřídouška obecná",
      "česnek medvědí", "čekanka obecná", "zemědým lékařský", "křen selský", "měsíček lékařský",
      "devětsil lékařský", "chrpa polní", "hluchavka bílá"},
     {{
         {"pupava bezlodyžná", "plicník lékařský", "pupava bezlodyžná", "třezalka tečkovaná",
          "pupava bezlodyžná"},
         {"máta peprná", "třezalka tečkovaná", "plicník lékařský", "podběl obecný", "bez černý"},
         {"přeslička rolní", "růže šípková", "máta peprná", "přeslička rolní", "podběl obecný"},
         {"plicník lékařský", "pupava bezlodyžná", "aloe vera", "bez černý", "plicník lékařský"},
         {"podběl obecný", "aloe vera", "podběl obecný", "pupava bezlodyžná", "přeslička rolní"},
         {"bez černý", "bez černý", "bez černý", "máta peprná", "máta peprná"},
         {"aloe vera", "podběl obecný", "přeslička rolní", "aloe vera", "aloe vera"},
         {"růže šípková", "přeslička rolní", "třezalka tečkovaná", "růže šípková", "růže šípková"},
         {"třezalka tečkovaná", "máta peprná", "růže šípková", "plicník lékařský",
          "třezalka tečkovaná"},
         {"zemědým lékařský", "česnek medvědí", "hluchavka bílá", "měsíček lékařský",
          "zemědým lékařský"},
         {"chrpa polní", "čekanka obecná", "chrpa polní", "chrpa polní", "chrpa polní"},
         {"hluchavka bílá", "křen selský", "zemědým lékařský", "devětsil lékařský",
          "hluchavka bílá"},
         {"měsíček lékařský", "devětsil lékařský", "měsíček lékařský", "zemědým lékařský",
          "česnek medvědí"},
         {"mateřídouška obecná", "mateřídouška obecná", "křen selský", "mateřídouška obecná",
          "čekanka obecná"},
         {"devětsil lékařský", "měsíček lékařský", "devětsil lékařský", "hluchavka bílá",
          "křen selský"},
         {"křen selský", "hluchavka bílá", "česnek medvědí", "česnek medvědí", "devětsil lékařský"},
         {"čekanka obecná", "chrpa polní", "čekanka obecná", "čekanka obecná",
          "mateřídouška obecná"},
         {"česnek medvědí", "zemědým lékařský", "mateřídouška obecná", "křen selský",
          "měsíček lékařský"},
     }}},
    {"Form116",
     {"tolice setá", "paprika roční", "řepa", "řepka setá", "ořešák královský", "réva vinná",
      "pšenice setá", "trnka obecná", "žito seté", "konopí", "česnek kuchyňský", "jahodník obecný",
      "okurka setá", "mák setý", "lilek brambor", "brokolice", "len setý", "chmel otáčivý"},
     {{
         {"pšenice setá", "tolice setá", "pšenice setá", "ořešák královský", "pšenice setá"},
         {"žito seté", "ořešák královský", "tolice setá", "řepka setá", "řepa"},
         {"trnka obecná", "paprika roční", "žito seté", "trnka obecná", "řepka setá"},
         {"tolice setá", "pšenice setá", "réva vinná", "řepa", "tolice setá"},
         {"řepka setá", "réva vinná", "řepka setá", "pšenice setá", "trnka obecná"},
         {"řepa", "řepa", "řepa", "žito seté", "žito seté"},
         {"réva vinná", "řepka setá", "trnka obecná", "réva vinná", "réva vinná"},
         {"paprika roční", "trnka obecná", "ořešák královský", "paprika roční", "paprika roční"},
         {"ořešák královský", "žito seté", "paprika roční", "tolice setá", "ořešák královský"},
         {"okurka setá", "česnek kuchyňský", "chmel otáčivý", "lilek brambor", "okurka setá"},
         {"len setý", "jahodník obecný", "len setý", "len setý", "len setý"},
         {"chmel otáčivý", "mák setý", "okurka setá", "brokolice", "chmel otáčivý"},
         {"lilek brambor", "brokolice", "lilek brambor", "okurka setá", "česnek kuchyňský"},
         {"konopí", "konopí", "mák setý", "konopí", "jahodník obecný"},
         {"brokolice", "lilek brambor", "brokolice", "chmel otáčivý", "mák setý"},
         {"mák setý", "chmel otáčivý", "česnek kuchyňský", "česnek kuchyňský", "brokolice"},
         {"jahodník obecný", "len setý", "jahodník obecný", "jahodník obecný", "konopí"},
         {"česnek kuchyňský", "okurka setá", "konopí", "mák setý", "lilek brambor"},
     }}},
};

}  // namespace testing
