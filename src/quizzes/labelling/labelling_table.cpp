#include "quizzes/labelling/labelling_table.h"

#include <QSet>

#include "common/app_folder.h"

namespace quizzes {

namespace {

// Colours of the terms and fields, as the windows were designed.
constexpr unsigned kLime = 0xE1FB95;       // RGB(225, 251, 149)
constexpr unsigned kPaleGreen = 0xC0FFC0;  // RGB(192, 255, 192)
constexpr unsigned kGreen = 0x00FF00;

// ---------------------------------------------------------------- Form45: the plant cell

constexpr unsigned kCellColours[] = {kLime, kPaleGreen, kGreen};

constexpr LabellingBox kCellBoxes[] = {
    {.name = "Picture3",
     .left = 120,
     .top = 120,
     .width = 8400,
     .height = 4560,
     .drawing = "rostlinná buňka"},
};

constexpr LabellingTerm kCellTerms[] = {
    {.name = "Label6", .caption = "buněčná stěna"},
    {.name = "Label5", .caption = "cytoplazma"},
    {.name = "Label8", .caption = "endoplazmatické retikulum drsné"},
    {.name = "Label10", .caption = "endoplazmatické retikulum hladké"},
    {.name = "Label11", .caption = "Golgiho aparát"},
    {.name = "Label12", .caption = "jadérko"},
    {.name = "Label13", .caption = "jádro"},
    {.name = "Label16", .caption = "chloroplasty s chlorofylem"},
    {.name = "Label17", .caption = "mitochondrie"},
    {.name = "Label7", .caption = "napojení na další buňky"},
    {.name = "Label14", .caption = "plazmatická membrána"},
    {.name = "Label9", .caption = "ribozomy"},
    {.name = "Label3", .caption = "vakuola"},
    // The order terms stand in a row above the order fields.
    {.name = "Label40",
     .caption = "organismus",
     .colour = 2,
     .group = 1,
     .hidden = true,
     .left = 120,
     .top = 5220,
     .width = 1980},
    {.name = "Label39",
     .caption = "orgán",
     .colour = 2,
     .group = 1,
     .hidden = true,
     .left = 2220,
     .top = 5220,
     .width = 1980},
    {.name = "Label36",
     .caption = "buňka",
     .colour = 2,
     .group = 1,
     .hidden = true,
     .left = 4320,
     .top = 5220,
     .width = 1980},
    {.name = "Label37",
     .caption = "pletivo",
     .colour = 2,
     .group = 1,
     .hidden = true,
     .left = 6420,
     .top = 5220,
     .width = 1980},
};

constexpr LabellingField kCellFields[] = {
    {.name = "Label1", .answer = "ribozomy", .on = "Picture3"},
    {.name = "Label2", .answer = "napojení na další buňky", .on = "Picture3"},
    {.name = "Label18", .answer = "endoplazmatické retikulum drsné", .on = "Picture3"},
    {.name = "Label19", .answer = "jádro", .on = "Picture3"},
    {.name = "Label20", .answer = "jadérko", .on = "Picture3"},
    {.name = "Label21", .answer = "endoplazmatické retikulum hladké", .on = "Picture3"},
    {.name = "Label27", .answer = "mitochondrie", .on = "Picture3"},
    {.name = "Label28", .answer = "Golgiho aparát", .on = "Picture3"},
    {.name = "Label31", .answer = "cytoplazma", .on = "Picture3"},
    {.name = "Label32", .answer = "chloroplasty s chlorofylem", .on = "Picture3"},
    {.name = "Label33", .answer = "plazmatická membrána", .on = "Picture3"},
    {.name = "Label34", .answer = "vakuola", .on = "Picture3"},
    {.name = "Label35", .answer = "buněčná stěna", .on = "Picture3"},
    {.name = "Label15",
     .answer = "buňka",
     .place = Place::At,
     .colour = 1,
     .group = 1,
     .left = 120,
     .top = 5640,
     .width = 1980},
    {.name = "Label22",
     .answer = "pletivo",
     .place = Place::At,
     .colour = 1,
     .group = 1,
     .left = 2220,
     .top = 5640,
     .width = 1980},
    {.name = "Label23",
     .answer = "orgán",
     .place = Place::At,
     .colour = 1,
     .group = 1,
     .left = 4320,
     .top = 5640,
     .width = 1980},
    {.name = "Label24",
     .answer = "organismus",
     .place = Place::At,
     .colour = 1,
     .group = 1,
     .left = 6420,
     .top = 5640,
     .width = 1980},
};

constexpr LabellingLoad kCellLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1", "\\soubory\\pozadi.jpg"},
    {"Picture9", "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\zelen.jpg"},
};

constexpr LabellingText kCellTexts[] = {
    {"Label47", "Seřaď pojmy od samého základu stavby těla rostlin:", nullptr, 720, 4860, 7800},
};

constexpr const char* kCellFaces[] = {"Image8"};

// ---------------------------------------------------------------- Form89: wood, on tabs

constexpr unsigned kWoodColours[] = {0xFAD2FA, 0xFDE0FE};

// Six samples in two rows of three in panel `in`.
#define WOOD_SAMPLE(box, panel, col, row)                                              \
    {                                                                                  \
        .name = box, .left = 120 + (col)*2760, .top = 120 + (row)*3000, .width = 2640, \
        .height = 2880, .in = panel, .zoom = true                                      \
    }

constexpr LabellingBox kWoodBoxes[] = {
    {.name = "Picture6", .left = 60, .top = 60, .width = 8460, .height = 4620, .tab = 0},
    {.name = "Picture16", .left = 120, .top = 360, .width = 8220, .height = 4200, .in = "Picture6"},
    {.name = "Picture23", .left = 120, .top = 5040, .width = 2700, .height = 1680, .tab = 0},
    {.name = "Picture28", .left = 2940, .top = 5040, .width = 2700, .height = 1680, .tab = 0},
    {.name = "Picture26", .left = 5760, .top = 5040, .width = 2700, .height = 1680, .tab = 0},
    {.name = "Picture11", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 1},
    WOOD_SAMPLE("Picture3", "Picture11", 0, 0),
    WOOD_SAMPLE("Picture4", "Picture11", 1, 0),
    WOOD_SAMPLE("Picture5", "Picture11", 2, 0),
    WOOD_SAMPLE("Picture7", "Picture11", 0, 1),
    WOOD_SAMPLE("Picture8", "Picture11", 1, 1),
    WOOD_SAMPLE("Picture9", "Picture11", 2, 1),
    {.name = "Picture2", .left = 60, .top = 60, .width = 8460, .height = 6540, .tab = 2},
    WOOD_SAMPLE("Picture18", "Picture2", 0, 0),
    WOOD_SAMPLE("Picture17", "Picture2", 1, 0),
    WOOD_SAMPLE("Picture15", "Picture2", 2, 0),
    WOOD_SAMPLE("Picture14", "Picture2", 0, 1),
    WOOD_SAMPLE("Picture13", "Picture2", 1, 1),
    WOOD_SAMPLE("Picture12", "Picture2", 2, 1),
};

#undef WOOD_SAMPLE

constexpr LabellingTerm kWoodTerms[] = {
    {.name = "Label1", .caption = "bělové dřevo", .colour = 1},
    {.name = "Label2", .caption = "dřeň", .colour = 1},
    {.name = "Label3", .caption = "dřeňové paprsky", .colour = 1},
    {.name = "Label5", .caption = "jádrové dřevo", .colour = 1},
    {.name = "Label6", .caption = "kambium", .colour = 1},
    {.name = "Label7", .caption = "kůra", .colour = 1},
    {.name = "Label8", .caption = "letokruhy", .colour = 1},
    {.name = "Label9", .caption = "lýko", .colour = 1},
    {.name = "Label33", .caption = "lýkožrout", .colour = 1},
    {.name = "Label39", .caption = "borovice", .colour = 1, .part = 1},
    {.name = "Label51", .caption = "dub", .colour = 1, .part = 1},
    {.name = "Label52", .caption = "jasan", .colour = 1, .part = 1},
    {.name = "Label53", .caption = "jedle", .colour = 1, .part = 1},
    {.name = "Label54", .caption = "modřín", .colour = 1, .part = 1},
    {.name = "Label55", .caption = "smrk", .colour = 1, .part = 1},
    {.name = "Label84", .caption = "bříza", .colour = 1, .part = 2},
    {.name = "Label85", .caption = "buk", .colour = 1, .part = 2},
    {.name = "Label86", .caption = "jilm", .colour = 1, .part = 2},
    {.name = "Label87", .caption = "lípa", .colour = 1, .part = 2},
    {.name = "Label88", .caption = "mahagon", .colour = 1, .part = 2},
    {.name = "Label89", .caption = "olše", .colour = 1, .part = 2},
};

constexpr LabellingField kWoodFields[] = {
    {.name = "Label29", .answer = "kambium", .on = "Picture16"},
    {.name = "Label27", .answer = "lýko", .on = "Picture16"},
    {.name = "Label26", .answer = "kůra", .on = "Picture16"},
    {.name = "Label19", .answer = "bělové dřevo", .on = "Picture16"},
    {.name = "Label21", .answer = "dřeň", .on = "Picture16"},
    {.name = "Label4", .answer = "jádrové dřevo", .on = "Picture16"},
    {.name = "Label22", .answer = "dřeňové paprsky", .on = "Picture16"},
    {.name = "Label24", .answer = "letokruhy", .on = "Picture16"},
    {.name = "Label32", .answer = "lýkožrout", .on = "Picture28", .place = Place::Above},
    {.name = "Label11", .answer = "borovice", .on = "Picture3"},
    {.name = "Label12", .answer = "jasan", .on = "Picture4"},
    {.name = "Label13", .answer = "dub", .on = "Picture5"},
    {.name = "Label14", .answer = "jedle", .on = "Picture7"},
    {.name = "Label15", .answer = "smrk", .on = "Picture8"},
    {.name = "Label16", .answer = "modřín", .on = "Picture9"},
    {.name = "Label28", .answer = "olše", .on = "Picture18"},
    {.name = "Label25", .answer = "jilm", .on = "Picture17"},
    {.name = "Label23", .answer = "bříza", .on = "Picture15"},
    {.name = "Label18", .answer = "mahagon", .on = "Picture14"},
    {.name = "Label17", .answer = "lípa", .on = "Picture13"},
    {.name = "Label10", .answer = "buk", .on = "Picture12"},
};

constexpr LabellingLoad kWoodLoads[] = {
    {"Picture3", "\\soubory\\25_borovice.jpg"},
    {"Picture4", "\\soubory\\25_jasan.jpg"},
    {"Picture5", "\\soubory\\25_dub.jpg"},
    {"Picture7", "\\soubory\\25_jedle.jpg"},
    {"Picture8", "\\soubory\\25_smrk.jpg"},
    {"Picture9", "\\soubory\\25_modřín.jpg"},
    {"Picture18", "\\soubory\\25_olše.jpg"},
    {"Picture17", "\\soubory\\25_jilm.jpg"},
    {"Picture15", "\\soubory\\25_bříza.jpg"},
    {"Picture14", "\\soubory\\25_mahagon.jpg"},
    {"Picture13", "\\soubory\\25_lípa.jpg"},
    {"Picture12", "\\soubory\\25_buk.jpg"},
    {"Picture16", "\\soubory\\26_klada.jpg"},
    {"Picture25", "\\soubory\\89_drevo.jpg"},
    {"Picture19", "\\soubory\\pozadi.jpg"},
    {"Picture6", "\\soubory\\pozadi.jpg"},
    {"Picture28", "\\soubory\\image\\teorie\\89_lykozrout.jpg"},
    {"Picture23", "\\soubory\\image\\teorie\\26_klady.jpg"},
    {"Picture26", "\\soubory\\image\\teorie\\89_drevo.jpg"},
};

constexpr const char* kWoodReminder = "Nezapomeň vyplnit všechny části testu: 1.-3. část!";
constexpr const char* kWoodTip = "TIP: Kliknutím do obrázku zobrazíš jeho větší verzi...";

constexpr LabellingText kWoodTexts[] = {
    {"Label36", kWoodReminder, nullptr, 120, 6780, 8400, 255, 0},
    {"Label81", kWoodReminder, nullptr, 120, 6660, 8400, 255, 1},
    {"Label30", kWoodReminder, nullptr, 120, 6660, 8400, 255, 2},
    {"Label20", "Stavba dřeva - příčný řez kmenem stromu", "Picture6", 120, 60, 8220},
    {"Label34", kWoodTip, "Picture11", 120, 6180, 8220},
    {"Label35", kWoodTip, "Picture2", 120, 6180, 8220},
};

constexpr const char* kWoodIntroPhotos[] = {"Picture24"};
constexpr const char* kWoodFaces[] = {"Image8", "Image1", "Image2"};

// ---------------------------------------------------------------- Form68: stems

constexpr unsigned kStemColours[] = {kLime, 0xECFA3A};  // A, B

constexpr LabellingBox kStemBoxes[] = {
    {.name = "Picture5",
     .left = 120,
     .top = 660,
     .width = 1800,
     .height = 1500,
     .drawing = "hroznovité větvení"},
    {.name = "Picture11",
     .left = 2040,
     .top = 660,
     .width = 1800,
     .height = 1500,
     .drawing = "vrcholičnaté větvení"},
    {.name = "Picture7",
     .left = 3960,
     .top = 660,
     .width = 1800,
     .height = 1500,
     .drawing = "vidličnaté větvení"},
    {.name = "Picture6", .left = 5880, .top = 660, .width = 2640, .height = 1500},
    {.name = "Picture12",
     .left = 120,
     .top = 2640,
     .width = 3600,
     .height = 4200,
     .drawing = "stéblo"},
    {.name = "Picture3", .left = 3840, .top = 2640, .width = 1500, .height = 1980},
    {.name = "Picture4", .left = 5400, .top = 2640, .width = 1500, .height = 1980},
    {.name = "Picture10", .left = 6960, .top = 2640, .width = 1560, .height = 1980},
    {.name = "Picture22",
     .left = 3840,
     .top = 4740,
     .width = 2280,
     .height = 2100,
     .drawing = "miříkovitá rostlina"},
    {.name = "Picture15",
     .left = 1200,
     .top = 1080,
     .width = 960,
     .height = 900,
     .in = "Picture22",
     .drawing = "mrkev"},
    {.name = "Picture14", .left = 6240, .top = 4740, .width = 2280, .height = 2100},
};

constexpr LabellingTerm kStemTerms[] = {
    {.name = "Label1", .caption = "čepel listová", .colour = 1},
    {.name = "Label2", .caption = "dvouletá bylina"},
    {.name = "Label3", .caption = "hroznovité"},
    {.name = "Label5", .caption = "jazýček", .colour = 1},
    {.name = "Label6", .caption = "keř"},
    {.name = "Label7", .caption = "kolénko", .colour = 1},
    {.name = "Label8", .caption = "listová pochva", .colour = 1},
    {.name = "Label9", .caption = "lodyha"},
    {.name = "Label10", .caption = "ouška", .colour = 1},
    {.name = "Label11", .caption = "stéblo"},
    {.name = "Label12", .caption = "strom"},
    {.name = "Label13", .caption = "stvol"},
    {.name = "Label14", .caption = "vidličnaté"},
    {.name = "Label15", .caption = "vrcholičnaté"},
};

constexpr LabellingField kStemFields[] = {
    {.name = "Label18", .answer = "hroznovité", .on = "Picture5", .place = Place::Above},
    {.name = "Label19", .answer = "vrcholičnaté", .on = "Picture11", .place = Place::Above},
    {.name = "Label25", .answer = "vidličnaté", .on = "Picture7", .place = Place::Above},
    {.name = "Label27", .answer = "kolénko", .on = "Picture12", .colour = 1},
    {.name = "Label33", .answer = "čepel listová", .on = "Picture12", .colour = 1},
    {.name = "Label32", .answer = "jazýček", .on = "Picture12", .colour = 1},
    {.name = "Label34", .answer = "ouška", .on = "Picture12", .colour = 1},
    {.name = "Label16", .answer = "listová pochva", .on = "Picture12", .colour = 1},
    // Designed with a blank before the question mark; the first clear makes it "?".
    {.name = "Label26", .answer = "stéblo", .on = "Picture12", .caption = " ?"},
    {.name = "Label35", .answer = "stvol", .on = "Picture3"},
    {.name = "Label22", .answer = "strom", .on = "Picture4"},
    {.name = "Label24", .answer = "keř", .on = "Picture10"},
    {.name = "Label37", .answer = "dvouletá bylina", .on = "Picture22"},
    {.name = "Label36", .answer = "lodyha", .on = "Picture14"},
};

constexpr LabellingLoad kStemLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture9", "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\68_stonek.jpg"},
    {"Picture6", "\\soubory\\image\\teorie\\68_smrk.jpg"},
    {"Picture4", "\\soubory\\image\\teorie\\68_strom.jpg"},
    {"Picture10", "\\soubory\\image\\teorie\\68_ker.jpg"},
    {"Picture3", "\\soubory\\image\\teorie\\68_stvol.jpg"},
    {"Picture14", "\\soubory\\image\\teorie\\68_lodyha.jpg"},
    {"Picture12", "\\soubory\\image\\teorie\\68_steblo.jpg"},
};

constexpr const char* kReminder = "Nezapomeň vyplnit všechny části testu!";

constexpr LabellingText kStemTexts[] = {
    {"Label23", "Větvení stonků...", nullptr, 120, 60, 4000, 300},
    {"Label29", "Rozdělení stonků...", nullptr, 120, 2280, 4000, 300},
    {"Label31", kReminder, nullptr, 120, 6960, 6000},
};

constexpr const char* kStemIntroPhotos[] = {"Picture27", "Picture31", "Picture30", "Picture8"};
constexpr const char* kStemFaces[] = {"Image5", "Image8"};

// ---------------------------------------------------------------- Form76: roots

constexpr unsigned kRootColours[] = {kLime, 0xFCE061};  // A, B

#define ROOT_BOX(box, i)                                                                 \
    {                                                                                    \
        .name = box, .left = 120 + (i)*1620, .top = 5040, .width = 1500, .height = 2160, \
        .in = "Picture3"                                                                 \
    }

constexpr LabellingBox kRootBoxes[] = {
    {.name = "Picture3", .left = 120, .top = 120, .width = 8400, .height = 7320},
    ROOT_BOX("Picture4", 0),
    ROOT_BOX("Picture5", 1),
    ROOT_BOX("Picture6", 2),
    ROOT_BOX("Picture7", 3),
    ROOT_BOX("Picture8", 4),
};

#undef ROOT_BOX

constexpr LabellingTerm kRootTerms[] = {
    {.name = "Label1", .caption = "cibule", .colour = 1},
    {.name = "Label2", .caption = "děložní listy"},
    {.name = "Label3", .caption = "hlavní a postranní kořeny", .colour = 1},
    {.name = "Label5", .caption = "hlavní kořen"},
    {.name = "Label6", .caption = "hlíza (ředkvička)", .colour = 1},
    {.name = "Label7", .caption = "kořenové hlízy", .colour = 1},
    {.name = "Label8", .caption = "kořenové vlásky"},
    // Told apart from Label8 by a second blank in its Tag.
    {.name = "Label9", .caption = "kořenové vlásky", .tag = "kořenové  vlásky"},
    {.name = "Label10", .caption = "listy"},
    {.name = "Label11", .caption = "listy (nať)"},
    {.name = "Label12", .caption = "parazitické kořeny", .colour = 1},
    {.name = "Label13", .caption = "postranní kořeny"},
    {.name = "Label14", .caption = "příčepivé kořeny", .colour = 1},
    {.name = "Label15", .caption = "svazčité kořeny", .colour = 1},
    {.name = "Label16", .caption = "vzdušné kořeny", .colour = 1},
    {.name = "Label17", .caption = "zásobní kořen (mrkev)", .colour = 1},
};

constexpr LabellingField kRootFields[] = {
    {.name = "Label18", .answer = "postranní kořeny", .on = "Picture3"},
    {.name = "Label19", .answer = "hlavní kořen", .on = "Picture3"},
    {.name = "Label20", .answer = "listy", .on = "Picture3"},
    {.name = "Label21", .answer = "děložní listy", .on = "Picture3"},
    {.name = "Label22", .answer = "svazčité kořeny", .on = "Picture3", .colour = 1},
    {.name = "Label23", .answer = "hlavní a postranní kořeny", .on = "Picture3", .colour = 1},
    {.name = "Label24",
     .answer = "kořenové vlásky",
     .answer2 = "kořenové  vlásky",
     .on = "Picture3"},
    {.name = "Label27", .answer = "kořenové hlízy", .on = "Picture3", .colour = 1},
    {.name = "Label28", .answer = "zásobní kořen (mrkev)", .on = "Picture3", .colour = 1},
    {.name = "Label29",
     .answer = "kořenové vlásky",
     .answer2 = "kořenové  vlásky",
     .on = "Picture3"},
    {.name = "Label31", .answer = "cibule", .on = "Picture4", .colour = 1},
    {.name = "Label32", .answer = "listy (nať)", .on = "Picture3"},
    {.name = "Label33", .answer = "parazitické kořeny", .on = "Picture8", .colour = 1},
    {.name = "Label34", .answer = "hlíza (ředkvička)", .on = "Picture5", .colour = 1},
    {.name = "Label35", .answer = "příčepivé kořeny", .on = "Picture7", .colour = 1},
    {.name = "Label50", .answer = "vzdušné kořeny", .on = "Picture6", .colour = 1},
};

constexpr LabellingLoad kRootLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture1", "\\soubory\\pozadi.jpg"},
    {"Picture9", "\\soubory\\pozadi.jpg"},
    {"Picture3", "\\soubory\\70_koreny.jpg"},
    {"Picture25", "\\soubory\\70_koreny_4.jpg"},
    {"Picture4", "\\soubory\\image\\teorie\\70_cibule.jpg"},
    {"Picture5", "\\soubory\\image\\teorie\\70_redkev.jpg"},
    {"Picture6", "\\soubory\\image\\teorie\\70_monstera.jpg"},
    {"Picture7", "\\soubory\\image\\teorie\\70_brectan.jpg"},
    {"Picture8", "\\soubory\\image\\teorie\\70_jmeli.jpg"},
};

constexpr LabellingText kRootTexts[] = {
    {"Label26", "dvouděložná rostlina", "Picture3", 120, 60, 2640},
    {"Label51", "jednoděložná rostlina", "Picture3", 2880, 60, 2520},
    {"Label47", "Doplňuj správné pojmy k uvedeným obrázkům...", "Picture3", 120, 4680, 5200},
    {"Label54", "monstera", "Picture6", 60, 1860, 1380},
    {"Label53", "břečťan", "Picture7", 60, 1860, 1380},
    {"Label52", "jmelí", "Picture8", 60, 1860, 1380},
};

constexpr const char* kRootFaces[] = {"Image8"};

// ---------------------------------------------------------------- Form85: inflorescences

constexpr unsigned kInflorescenceColours[] = {kLime, 0xD2EF5F};  // A, B

#define DRAWING(box, subject, i, y)                                                   \
    {                                                                                 \
        .name = box, .left = 120 + (i)*1400, .top = y, .width = 1320, .height = 1500, \
        .drawing = subject                                                            \
    }

constexpr LabellingBox kInflorescenceBoxes[] = {
    DRAWING("Picture3", "hrozen", 0, 1080),
    DRAWING("Picture5", "klas", 1, 1080),
    DRAWING("Picture7", "hlávka", 2, 1080),
    DRAWING("Picture10", "okolík", 3, 1080),
    DRAWING("Picture14", "jehněda", 4, 1080),
    DRAWING("Picture16", "palice", 5, 1080),
    DRAWING("Picture18", "vijan", 0, 3600),
    DRAWING("Picture23", "vidlan", 1, 3600),
    DRAWING("Picture34", "lata", 2, 3600),
    DRAWING("Picture20", "složený okolík", 3, 3600),
    {.name = "Picture29", .left = 5880, .top = 3030, .width = 2640, .height = 2070},
};

#undef DRAWING

constexpr LabellingTerm kInflorescenceTerms[] = {
    {.name = "Label1", .caption = "hlávka"},
    {.name = "Label2", .caption = "hrozen"},
    {.name = "Label3", .caption = "hroznovitá k.", .colour = 1},
    {.name = "Label5", .caption = "jehněda"},
    {.name = "Label6", .caption = "klas"},
    {.name = "Label7", .caption = "lata"},
    {.name = "Label8", .caption = "okolík"},
    {.name = "Label9", .caption = "palice"},
    {.name = "Label10", .caption = "složená k.", .colour = 1},
    {.name = "Label11", .caption = "složený okolík"},
    {.name = "Label12", .caption = "úbor"},
    {.name = "Label13", .caption = "vidlan"},
    {.name = "Label14", .caption = "vijan"},
    {.name = "Label15", .caption = "vrcholičnatá k.", .colour = 1},
};

constexpr LabellingField kInflorescenceFields[] = {
    {.name = "Label18", .answer = "hrozen", .on = "Picture3", .place = Place::Above},
    {.name = "Label19", .answer = "klas", .on = "Picture5", .place = Place::Above},
    {.name = "Label20", .answer = "hlávka", .on = "Picture7", .place = Place::Above},
    {.name = "Label21", .answer = "okolík", .on = "Picture10", .place = Place::Above},
    {.name = "Label22", .answer = "jehněda", .on = "Picture14", .place = Place::Above},
    {.name = "Label23", .answer = "palice", .on = "Picture16", .place = Place::Above},
    {.name = "Label25", .answer = "úbor", .on = "Picture29"},
    {.name = "Label26", .answer = "vijan", .on = "Picture18", .place = Place::Above},
    {.name = "Label28", .answer = "vidlan", .on = "Picture23", .place = Place::Above},
    {.name = "Label37", .answer = "lata", .on = "Picture34", .place = Place::Above},
    {.name = "Label53", .answer = "složený okolík", .on = "Picture20", .place = Place::Above},
    {.name = "Label54",
     .answer = "složená k.",
     .on = "Picture34",
     .place = Place::Above,
     .colour = 1,
     .span = 2,
     .lift = 1},
    {.name = "Label29",
     .answer = "vrcholičnatá k.",
     .on = "Picture18",
     .place = Place::Above,
     .colour = 1,
     .span = 2,
     .lift = 1},
    {.name = "Label63",
     .answer = "hroznovitá k.",
     .on = "Picture3",
     .place = Place::Above,
     .colour = 1,
     .span = 6,
     .lift = 1},
};

constexpr LabellingLoad kInflorescenceLoads[] = {
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture9", "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\šácholan.jpg"},
    {"Picture29", "\\soubory\\image\\hvězdnicovité\\30_ubor.jpg"},
};

constexpr LabellingText kInflorescenceTexts[] = {
    {"Label31", kReminder, nullptr, 120, 5400, 5600},
};

constexpr const char* kInflorescenceIntroPhotos[] = {"Picture8", "Picture30", "Picture31",
                                                     "Picture27"};
constexpr const char* kOneFace[] = {"Image8"};

// ---------------------------------------------------------------- Form83: flowers

constexpr unsigned kFlowerColours[] = {kLime, 0xC0FED0};  // part, form

#define FORM_BOX(box, subject, col, row)                                              \
    {                                                                                 \
        .name = box, .left = 60 + (col)*1410, .top = 360 + (row)*1800, .width = 1320, \
        .height = 1140, .in = "Picture20", .drawing = subject                         \
    }

constexpr LabellingBox kFlowerBoxes[] = {
    {.name = "Picture14", .left = 120, .top = 120, .width = 5400, .height = 4920},
    {.name = "Picture20", .left = 5640, .top = 0, .width = 2940, .height = 7560},
    FORM_BOX("Picture6", nullptr, 0, 0),
    FORM_BOX("Picture4", nullptr, 1, 0),
    FORM_BOX("Picture3", "motýlovitý květ", 0, 1),
    FORM_BOX("Picture5", "osmičetný květ", 1, 1),
    FORM_BOX("Picture12", "zvonkovitý květ", 0, 2),
    FORM_BOX("Picture7", "pyskatý květ", 1, 2),
    FORM_BOX("Picture19", "nálevkovitý květ", 0, 3),
    FORM_BOX("Picture10", "pětičetný květ", 1, 3),
};

#undef FORM_BOX

constexpr LabellingTerm kFlowerTerms[] = {
    {.name = "Label1", .caption = "blizna"},
    {.name = "Label2", .caption = "čnělka"},
    {.name = "Label3", .caption = "kalich"},
    {.name = "Label5", .caption = "koruna"},
    {.name = "Label6", .caption = "květní lůžko"},
    {.name = "Label7", .caption = "květní stopka"},
    {.name = "Label8", .caption = "motýlovitý k.", .colour = 1},
    {.name = "Label9", .caption = "nálevkovitý k.", .colour = 1},
    {.name = "Label10", .caption = "nitka"},
    {.name = "Label11", .caption = "osmičetný k.", .colour = 1},
    {.name = "Label12", .caption = "pestík"},
    {.name = "Label13", .caption = "pětičetný k.", .colour = 1},
    {.name = "Label14", .caption = "prašník"},
    {.name = "Label15", .caption = "pravidelný květ", .colour = 1},
    {.name = "Label16", .caption = "pylová zrna"},
    {.name = "Label17", .caption = "pyskatý k.", .colour = 1},
    {.name = "Label24", .caption = "samčí tyčinka"},
    {.name = "Label27", .caption = "semeník"},
    {.name = "Label32", .caption = "souměrný květ", .colour = 1},
    {.name = "Label33", .caption = "tyčinky"},
    {.name = "Label35", .caption = "vajíčka"},
    {.name = "Label50", .caption = "zvonkovitý k.", .colour = 1},
};

constexpr LabellingField kFlowerFields[] = {
    {.name = "Label20", .answer = "koruna", .on = "Picture14"},
    {.name = "Label51", .answer = "tyčinky", .answer2 = "samčí tyčinka", .on = "Picture14"},
    {.name = "Label22", .answer = "pestík", .on = "Picture14"},
    {.name = "Label21", .answer = "kalich", .on = "Picture14"},
    {.name = "Label74", .answer = "květní lůžko", .on = "Picture14"},
    {.name = "Label47", .answer = "květní stopka", .on = "Picture14"},
    {.name = "Label75", .answer = "blizna", .on = "Picture14"},
    {.name = "Label76", .answer = "čnělka", .on = "Picture14"},
    {.name = "Label77", .answer = "semeník", .on = "Picture14"},
    {.name = "Label78", .answer = "vajíčka", .on = "Picture14"},
    {.name = "Label23", .answer = "samčí tyčinka", .answer2 = "tyčinky", .on = "Picture14"},
    {.name = "Label79", .answer = "prašník", .on = "Picture14"},
    {.name = "Label80", .answer = "pylová zrna", .on = "Picture14"},
    {.name = "Label81", .answer = "nitka", .on = "Picture14"},
    {.name = "Label49",
     .answer = "souměrný květ",
     .on = "Picture6",
     .place = Place::Below,
     .colour = 1},
    {.name = "Label54",
     .answer = "pravidelný květ",
     .on = "Picture4",
     .place = Place::Above,
     .colour = 1},
    {.name = "Label34",
     .answer = "motýlovitý k.",
     .on = "Picture3",
     .place = Place::Below,
     .colour = 1},
    {.name = "Label19",
     .answer = "osmičetný k.",
     .on = "Picture5",
     .place = Place::Below,
     .colour = 1},
    {.name = "Label18",
     .answer = "zvonkovitý k.",
     .on = "Picture12",
     .place = Place::Below,
     .colour = 1},
    {.name = "Label28",
     .answer = "pyskatý k.",
     .on = "Picture7",
     .place = Place::Below,
     .colour = 1},
    {.name = "Label29",
     .answer = "nálevkovitý k.",
     .on = "Picture19",
     .place = Place::Below,
     .colour = 1},
    {.name = "Label25",
     .answer = "pětičetný k.",
     .on = "Picture10",
     .place = Place::Below,
     .colour = 1},
};

constexpr LabellingLoad kFlowerLoads[] = {
    {"Picture14", "\\soubory\\82_kvet.jpg"},
    {"Picture13", "\\soubory\\pozadi.jpg"},
    {"Picture9", "\\soubory\\pozadi.jpg"},
    {"Picture20", "\\soubory\\pozadi.jpg"},
    {"Picture25", "\\soubory\\šácholan.jpg"},
    {"Picture6", "\\soubory\\image\\bobovité\\05_kvet2.jpg"},
    {"Picture4", "\\soubory\\image\\brutnákovité\\06_kvet3.jpg"},
};

constexpr LabellingText kFlowerTexts[] = {
    {"Label31", kReminder, nullptr, 120, 5160, 5400},
    {"Label82", "- zvětšeno", "Picture14", 120, 4620, 1500},
};

constexpr const char* kFlowerIntroPhotos[] = {"Picture27", "Picture30", "Picture31"};

// The names of the tests whose result panel also holds the grade.
constexpr LabellingNames kPanelNames = {
    .introText = "Label55",
    .right = "Label52",
    .percent = "Label43",
    .time = "Label46",
    .grade = "Label38",
    .captions = {"Label48", "Label44", "Label42", "Label45", "Label41"},
    .grades = {"Image3", "Image9", "Image2", "Image1", "Image12"},
};
constexpr LabellingNames kWoodNames = {
    .grade = "Label50",
    .grades = {"Image7", "Image9", "Image10", "Image11", "Image12"},
};

}  // namespace

const std::vector<LabellingTest>& labellingTests() {
    static const std::vector<LabellingTest> tests = {
        {.form = "Form45",
         .menuButton = "Command1",
         .title = "FLAVINKA - TEST - Rostlinná buňka",
         .heading = "Otestuj své znalosti v popisu rostlinné buňky:",
         .introHeading = "Rostlinná buňka...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k popisu "
                       "rostlinné buňky. Nezapomeň na druhou část - \"stavba organismu\".",
         .testName = " Rostlinná buňka",
         .flags = 17,
         .gradeOn = "Picture3",
         .colours = kCellColours,
         .boxes = kCellBoxes,
         .terms = kCellTerms,
         .fields = kCellFields,
         .loads = kCellLoads,
         .texts = kCellTexts,
         .areaFaces = kCellFaces},
        {.form = "Form89",
         .menuButton = "Command44",
         .title = "FLAVINKA - TEST - Dřevo",
         .heading = nullptr,
         .introHeading = "Dřevo...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "stavbě a vzorkům dřeva. Nezapomeň na všechny políčka.",
         .testName = " Dřevo",
         .panels = Panels::Tabbed,
         .version = "Label31",
         .intro = "Picture19",
         .area = "SSTab1",
         .column = "Picture1",
         .result = "Picture21",
         .names = kWoodNames,
         .colours = kWoodColours,
         .boxes = kWoodBoxes,
         .terms = kWoodTerms,
         .fields = kWoodFields,
         .loads = kWoodLoads,
         .texts = kWoodTexts,
         .introPhotos = kWoodIntroPhotos,
         .areaFaces = kWoodFaces,
         .faceLeft = 11040,
         .faceTop = 5625,
         .tabs = {"1. Stavba dřeva", "2. Vzorky dřev - A", "3. Vzorky dřev - B"},
         .partColumns = {"Picture1", "Picture10", "Picture20"},
         .checks = {{{nullptr, nullptr}, {"Label39", "Label55"}, {"Label84", "Label89"}}},
         .warnings = {nullptr, "Nevyplnil jsi druhou část testu - 2.A!",
                      "Nevyplnil jsi třetí část testu - 3.B!"},
         .zoomCaption = "zvětšený obrázek - kliknutím do obrázku okno zavři..."},
        {.form = "Form68",
         .menuButton = "Command36",
         .title = "FLAVINKA - TEST - STONKY",
         .heading = "Otestuj své znalosti v popisu stonků rostlin:",
         .introHeading = "Stonek...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "stonkům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Stonky rostlin",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .flags = 14,
         .names = kPanelNames,
         .colours = kStemColours,
         .boxes = kStemBoxes,
         .terms = kStemTerms,
         .fields = kStemFields,
         .loads = kStemLoads,
         .texts = kStemTexts,
         .introPhotos = kStemIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kStemFaces,
         .faceLeft = 7320},
        {.form = "Form76",
         .menuButton = "Command34",
         .title = "FLAVINKA - TEST - Kořeny",
         .heading = "Otestuj své znalosti v popisu kořenů rostlin:",
         .introHeading = "Kořeny...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "kořenům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Kořeny rostlin",
         .flags = 16,
         .intro = "Picture13",
         .area = "Picture9",
         .gradeOn = "Picture3",
         .colours = kRootColours,
         .boxes = kRootBoxes,
         .terms = kRootTerms,
         .fields = kRootFields,
         .loads = kRootLoads,
         .texts = kRootTexts,
         .areaFaces = kRootFaces,
         .faceLeft = 7980,
         .faceTop = 4200},
        {.form = "Form85",
         .menuButton = "Command39",
         .title = "FLAVINKA - TEST - KVĚTENSTVÍ",
         .heading = "Otestuj své znalosti v popisu květenství rostlin:",
         .introHeading = "Květenství...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "květenství rostlin. Nezapomeň na všechny políčka.",
         .testName = " Květenství rostlin",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .hidesEvaluate = true,
         .flags = 14,
         .names = kPanelNames,
         .colours = kInflorescenceColours,
         .boxes = kInflorescenceBoxes,
         .terms = kInflorescenceTerms,
         .fields = kInflorescenceFields,
         .loads = kInflorescenceLoads,
         .texts = kInflorescenceTexts,
         .introPhotos = kInflorescenceIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kOneFace},
        {.form = "Form83",
         .menuButton = "Command38",
         .title = "FLAVINKA - TEST - Květy",
         .heading = "Otestuj své znalosti v popisu stavby květů rostlin:",
         .introHeading = "Květy...",
         .introTopic = "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy ke "
                       "květům rostlin. Nezapomeň na všechny políčka.",
         .testName = " Květy rostlin",
         .panels = Panels::ColumnShown,
         .start = "Command7",
         .names = kPanelNames,
         .colours = kFlowerColours,
         .boxes = kFlowerBoxes,
         .terms = kFlowerTerms,
         .fields = kFlowerFields,
         .loads = kFlowerLoads,
         .texts = kFlowerTexts,
         .introPhotos = kFlowerIntroPhotos,
         .introFace = "Image7",
         .areaFaces = kOneFace,
         .faceTop = 5520},
    };
    return tests;
}

const LabellingTest* labellingTest(const QString& form) {
    for (const LabellingTest& t : labellingTests())
        if (QString::fromLatin1(t.form) == form) return &t;
    return nullptr;
}

QColor labellingColour(const LabellingTest& t, int index) {
    const unsigned c = index >= 0 && index < int(t.colours.size()) ? t.colours[index] : 0xFFFFFF;
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

QString termTag(const LabellingTerm& term) {
    return QString::fromUtf8(term.tag ? term.tag : term.caption);
}

QString introText(const LabellingTest& t) {
    return QString::fromUtf8(t.introTopic) + "  " + QString(22, '_') + "  " +
           QStringLiteral(
               "Po stisknutí tlačítka \"Start\" se zobrazí výběr pojmů, které musíš co "
               "nejrychleji a správně přiřadit na políčka s otazníky \"?\".") +
           " " + QString(24, '_') + "  " +
           QStringLiteral(
               "Jakmile máš úkol hotov, stiskni tlačítko vyhodnotit. Výsledek ulož "
               "tlačítkem \"Uložit výsledek\". Nový test zopakuj tlačítkem \"Smazat a "
               "zopakovat\". Hodně štěstí!");
}

QStringList labellingFiles() {
    QStringList files;
    QSet<QString> seen;
    for (const LabellingTest& t : labellingTests())
        for (const LabellingLoad& l : t.loads) {
            const QString f = QString::fromUtf8(l.file);
            if (!seen.contains(f)) {
                seen.insert(f);
                files << f;
            }
        }
    return files;
}

QString labellingPath(const char* file) {
    QString relative = QString::fromUtf8(file).replace('\\', '/');
    while (relative.startsWith('/')) relative.remove(0, 1);
    return common::appPath(relative);
}

}  // namespace quizzes
