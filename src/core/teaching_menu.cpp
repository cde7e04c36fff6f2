/*
 * Builds the menus of the teaching windows. addTeachingMenu walks the table kEntries from top to
 * bottom and turns each row into a separator, a submenu or an entry that either opens a window or
 * runs the caller's "Konec". addChapterMenuBar calls it first and then adds the remaining menus,
 * with handlers that call the shared services. What differs between windows comes in through
 * TeachingMenu and the print entries.
 */
#include "core/teaching_menu.h"

#include "core/geometry_file.h"
#include "core/services.h"
#include "core/site.h"
#include "core/window_ids.h"
#include "ui/form.h"
#include "ui/menu.h"

namespace windows = core::windows;

namespace core {

namespace {

enum class Kind { Item, Separator, Submenu, SubItem };

// The defaults suit a plain entry, so a row names only what differs from one.
struct Entry {
    Kind kind = Kind::Item;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* target = nullptr;  // none: "Konec"
};

// Order matters: a SubItem belongs to the nearest Submenu above it, and an Item returns to the top
// level. The four Separator rows must match the four names in TeachingMenu::separators.
constexpr Entry kEntries[] = {
    {.name = "teorie", .caption = "Věda o rostlinách", .target = windows::TheoryMenu},
    {.kind = Kind::Separator},
    {.kind = Kind::Submenu, .name = "vytrusne_rostliny", .caption = "Výtrusné rostliny"},
    {.kind = Kind::SubItem,
     .name = "mechorosty",
     .caption = "Mechorosty",
     .target = windows::MossesChapter},
    {.kind = Kind::SubItem,
     .name = "plavune",
     .caption = "Plavuně",
     .target = windows::ClubmossesChapter},
    {.kind = Kind::SubItem,
     .name = "preslicky",
     .caption = "Přesličky",
     .target = windows::HorsetailsChapter},
    {.kind = Kind::SubItem,
     .name = "kapradiny",
     .caption = "Kapradiny",
     .target = windows::FernsChapter},
    {.kind = Kind::Submenu, .name = "nahosemenne_rostliny", .caption = "Nahosemenné rostliny"},
    {.kind = Kind::SubItem,
     .name = "jinany",
     .caption = "Jinany",
     .target = windows::CycadsChapter},
    {.kind = Kind::SubItem,
     .name = "jehlicnany",
     .caption = "Jehličnany",
     .target = windows::ConifersChapter},
    {.kind = Kind::Submenu, .name = "krytosemenne_rostliny", .caption = "Krytosemenné rostliny"},
    {.kind = Kind::SubItem,
     .name = "jednodelozne",
     .caption = "Jednoděložné",
     .target = windows::MonocotsChapter},
    {.kind = Kind::SubItem,
     .name = "dvoudelozne",
     .caption = "Dvouděložné",
     .target = windows::DicotMenu},
    {.kind = Kind::Separator},
    {.name = "drevo", .caption = "Dřevo", .target = windows::WoodChapter},
    {.name = "plody", .caption = "Plody rostlin", .target = windows::FruitsChapter},
    {.kind = Kind::Separator},
    {.name = "klic", .caption = "Klíč k určování rostlin", .target = windows::IdentificationKey},
    {.name = "system", .caption = "Přehled rostlin - systém", .target = windows::SystemOverview},
    {.kind = Kind::Separator},
    {.name = "konec", .caption = "Konec"},
};

}  // namespace

ui::MenuItem& addTeachingMenu(ui::Form& form, const TeachingMenu& menu) {
    ui::MenuItem& top = form.addMenu(QStringLiteral("vyuka"), menu.title);
    ui::MenuItem* submenu = nullptr;
    size_t separator = 0;
    for (const Entry& e : kEntries) {
        // For a separator both pointers are null and give null strings, which its case does not
        // use.
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        switch (e.kind) {
            case Kind::Separator:
                // Names are taken in turn: the separator below "teorie" gets separators[0]. A
                // fifth Separator row would need a fifth name in the array.
                form.addItem(top, QString::fromLatin1(menu.separators[separator++]), "-");
                continue;
            case Kind::Submenu:
                submenu = &form.addSubmenu(top, name, caption);
                continue;
            case Kind::Item:
            case Kind::SubItem:
                break;
        }
        // submenu is null until the first Submenu row, so a SubItem must never come before one.
        ui::MenuItem& item = form.addItem(e.kind == Kind::SubItem ? *submenu : top, name, caption);
        // leaveFor is looked up by entry name and falls back to menu.leave: with {"drevo",
        // Leave::Stay} only "drevo" gets Stay and the others follow menu.leave. A misspelt name
        // there has no effect.
        if (e.target)
            wire(item, form, QString::fromLatin1(e.target), menu.leaveFor.value(name, menu.leave));
        else
            item.Click = menu.konec;
    }
    return top;
}

// The leave modes in menu apply only to "Výuka"; the entries wired below carry fixed ones. Several
// handlers keep a reference to form, so they must not run once it is destroyed.
void addChapterMenuBar(ui::Form& form, const TeachingMenu& menu,
                       std::initializer_list<PrintEntry> print) {
    addTeachingMenu(form, menu);

    auto& testy = form.addMenu("testy", QStringLiteral("&Testování"));
    wire(form.addItem(testy, "testym", QStringLiteral("Nabídka testů")), form, windows::TestMenu,
         Leave::AfterShow);
    wire(form.addItem(testy, "vysledky", QStringLiteral("Výsledky testů")), form,
         windows::ResultsViewer, Leave::Stay);
    form.addItem(testy, "nic5", "-");
    wire(form.addItem(testy, "krizovky", QStringLiteral("Zábava :-)")), form, windows::GamesMenu,
         Leave::AfterShow);
    auto& listy = form.addItem(testy, "praclisty", QStringLiteral("Pracovní listy"));
    // Checked once, while the menu is built: a viewer added later leaves the entry disabled until
    // the bar is built again.
    listy.setEnabled(worksheetViewerExists());
    listy.Click = [] { worksheetViewerStart(); };

    auto& nastroje = form.addMenu("nastroje", QStringLiteral("&Nástroje"));
    auto& tisk = form.addSubmenu(nastroje, "nastaveni", QStringLiteral("Tisk"));
    // These get no Click here; a caption of "-" passes through the same call as the fixed
    // separators.
    for (const PrintEntry& e : print)
        form.addItem(tisk, QString::fromLatin1(e.name), QString::fromUtf8(e.caption));
    form.addItem(nastroje, "nic7", "-");
    auto& sprava = form.addItem(nastroje, "sprava", QStringLiteral("Správa programu"));
    // adminGate unloads this form before it opens anything, so work that needs the form loaded
    // cannot follow the call.
    sprava.Click = [&form] { adminGate(form); };
    form.addItem(nastroje, "nic8", "-");
    form.addItem(nastroje, "klaves", QStringLiteral("Klávesnice na obrazovce")).Click = [] {
        onScreenKeyboard();
    };
    form.addItem(nastroje, "nic9", "-");
    form.addItem(nastroje, "nastav", QStringLiteral("Uložit rozměry okna")).Click = [&form] {
        saveWindowGeometry(form);
    };

    wire(form.addMenuAction("hledat", QStringLiteral("&Vyhledat")), form, windows::SearchWindow,
         Leave::Stay);

    auto& napoveda = form.addMenu("napoveda", QStringLiteral("&Nápověda"));
    form.addItem(napoveda, "napoveda_k_programu", QStringLiteral("Nápověda k programu")).Click =
        [] { userManual(); };
    // The empty path opens the site address itself.
    form.addItem(napoveda, "web", QStringLiteral("Program na webu")).Click = [] {
        openSitePage(QString());
    };
    wire(form.addItem(napoveda, "oprogramu", QStringLiteral("O programu")), form,
         windows::AboutWindow, Leave::Stay);
    wire(form.addItem(napoveda, "slovo", QStringLiteral("Slovo autora...")), form,
         windows::AuthorsWord, Leave::Stay);
}

}  // namespace core
