/*
 * Holds the fixed table of plant categories and turns a row into what the editor needs: a
 * background colour and the list files to read. A row names its files directly or gives a range of
 * positions in the plant catalogue, and categoryFiles resolves both forms to one list of names.
 * allCategoryFiles runs that over the whole table and drops repeats. The table is constant, so the
 * functions share no changing state and can be called in any order.
 */
#include "quizzes/custom/editor_categories.h"

#include "core/plant_catalogue.h"

namespace quizzes::custom {

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. The editor finds a row again by comparing its name with the combo box text and stops
// at the first match, so each name must stay unique. Rows that give no catalogue range keep 0 and
// 0.
const std::vector<EditorCategory>& editorCategories() {
    // clang-format off
    static const std::vector<EditorCategory> rows = {
        {.name = "výtrusné-mechorosty", .colour = {255, 255, 255}, .files = {"mechorosty.txt"}},
        {.name = "výtrusné-plavuně", .colour = {255, 255, 255}, .files = {"plavuně.txt"}},
        {.name = "výtrusné-přesličky", .colour = {255, 255, 255}, .files = {"přesličky.txt"}},
        {.name = "výtrusné-kapradiny", .colour = {255, 255, 255}, .files = {"kapradiny.txt"}},
        {.name = "bobovité", .colour = {255, 224, 192}, .files = {"bobovité vše.txt"}},
        {.name = "brukvovité", .colour = {250, 240, 160}, .files = {"brukvovité vše.txt"}},
        {.name = "brutnákovité", .colour = {221, 248, 251}, .files = {"brutnákovité vše.txt"}},
        {.name = "hluchavkovité", .colour = {233, 205, 250}, .files = {"hluchavkovité vše.txt"}},
        {.name = "hvězdnicovité", .colour = {225, 251, 149}, .files = {"hvězdnicovité vše.txt"}},
        {.name = "lilkovité", .colour = {253, 220, 151}, .files = {"lilkovité vše.txt"}},
        {.name = "makovité", .colour = {204, 216, 255}, .files = {"makovité vše.txt"}},
        {.name = "miříkovité", .colour = {233, 247, 104}, .files = {"miříkovité vše.txt"}},
        {.name = "pryskyřníkovité", .colour = {248, 243, 158}, .files = {"pryskyřníkovité vše.txt"}},
        {.name = "růžovité", .colour = {250, 210, 250}, .files = {"růžovité vše.txt"}},
        {.name = "ostatní", .colour = {255, 224, 192}, .catalogueFrom = 36, .catalogueTo = 72},
        {.name = "stromy a keře", .colour = {192, 255, 192}, .files = {"stromy.txt", "keře.txt"}},
        {.name = "jehličnany - nahosemenné", .colour = {192, 254, 208}, .catalogueFrom = 6, .catalogueTo = 9},
        {.name = "jednoděložné", .colour = {253, 238, 170}, .catalogueFrom = 10, .catalogueTo = 24},
        {.name = "- všechny položky", .colour = {192, 255, 192}, .catalogueFrom = 1, .catalogueTo = 72},
        {.name = "květy bílé", .colour = {255, 255, 255}, .files = {"klíč/květy bílé.txt"}},
        {.name = "květy růžové až červené", .colour = {255, 192, 255}, .files = {"klíč/květy růžové.txt"}},
        {.name = "květy fialové", .colour = {192, 0, 192}, .files = {"klíč/květy fialové.txt"}},
        {.name = "květy modré", .colour = {128, 255, 255}, .files = {"klíč/květy modré.txt"}},
        {.name = "květy žluté", .colour = {255, 255, 0}, .files = {"klíč/květy žluté.txt"}},
        {.name = "květy nenápadné", .colour = {192, 192, 192}, .files = {"klíč/květy nenápadné.txt"}},
        {.name = "rostliny jedovaté", .colour = {255, 128, 128}, .files = {"klíč/rostliny jedovaté.txt"}},
        {.name = "rostliny léčivé", .colour = {245, 176, 16}, .files = {"klíč/rostliny léčivé.txt"}},
        {.name = "rostliny pokojové", .colour = {204, 216, 255}, .files = {"klíč/rostliny pokojové.txt"}},
        {.name = "rostliny užitkové", .colour = {255, 255, 128}, .files = {"klíč/rostliny užitkové.txt"}},
        {.name = "rostliny výtrusné", .colour = {255, 224, 192}, .catalogueFrom = 1, .catalogueTo = 4},
    };
    // clang-format on
    return rows;
}

// The three numbers are red, green and blue, each from 0 to 255, the range QColor accepts.
QColor categoryColour(const EditorCategory& c) {
    return QColor(c.colour[0], c.colour[1], c.colour[2]);
}

// Named files come first, then the catalogue range. The positions count from 1, so 6 to 9 reads
// indexes 5 to 8 and gives four names. A row without a range starts at 0, fails the i >= 1 test at
// once and adds nothing. A catalogue shorter than the range ends the loop early instead of being
// read past its end.
QStringList categoryFiles(const EditorCategory& c) {
    QStringList out;
    for (const char* f : c.files) out << QString::fromUtf8(f);
    const QStringList& catalogue = core::plantCatalogueFiles();
    for (int i = c.catalogueFrom; i >= 1 && i <= c.catalogueTo && i <= catalogue.size(); ++i)
        out << catalogue[i - 1];
    return out;
}

// Ranges overlap, for example 6 to 9 lies inside 1 to 72, so a name is added only at its first
// appearance and the result keeps table order.
QStringList allCategoryFiles() {
    QStringList out;
    for (const EditorCategory& c : editorCategories())
        for (const QString& f : categoryFiles(c))
            if (!out.contains(f)) out << f;
    return out;
}

}  // namespace quizzes::custom
