#include "core/teaching_menu.h"

#include "ui/form.h"

namespace core {

namespace {

enum class Kind { Item, Separator, Submenu, SubItem };

struct Entry {
    Kind kind = Kind::Item;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* target = nullptr;  // none: "Konec"
};

constexpr Entry kEntries[] = {
    {.name = "teorie", .caption = "Věda o rostlinách", .target = "Form43"},
    {.kind = Kind::Separator},
    {.kind = Kind::Submenu, .name = "vytrusne_rostliny", .caption = "Výtrusné rostliny"},
    {.kind = Kind::SubItem, .name = "mechorosty", .caption = "Mechorosty", .target = "Form39"},
    {.kind = Kind::SubItem, .name = "plavune", .caption = "Plavuně", .target = "Form42"},
    {.kind = Kind::SubItem, .name = "preslicky", .caption = "Přesličky", .target = "Form40"},
    {.kind = Kind::SubItem, .name = "kapradiny", .caption = "Kapradiny", .target = "Form41"},
    {.kind = Kind::Submenu, .name = "nahosemenne_rostliny", .caption = "Nahosemenné rostliny"},
    {.kind = Kind::SubItem, .name = "jinany", .caption = "Jinany", .target = "Form37"},
    {.kind = Kind::SubItem, .name = "jehlicnany", .caption = "Jehličnany", .target = "Form36"},
    {.kind = Kind::Submenu, .name = "krytosemenne_rostliny", .caption = "Krytosemenné rostliny"},
    {.kind = Kind::SubItem, .name = "jednodelozne", .caption = "Jednoděložné", .target = "Form38"},
    {.kind = Kind::SubItem, .name = "dvoudelozne", .caption = "Dvouděložné", .target = "Form4"},
    {.kind = Kind::Separator},
    {.name = "drevo", .caption = "Dřevo", .target = "Form26"},
    {.name = "plody", .caption = "Plody rostlin", .target = "Form8"},
    {.kind = Kind::Separator},
    {.name = "klic", .caption = "Klíč k určování rostlin", .target = "Form7"},
    {.name = "system", .caption = "Přehled rostlin - systém", .target = "Form3"},
    {.kind = Kind::Separator},
    {.name = "konec", .caption = "Konec"},
};

}  // namespace

ui::MenuItem& addTeachingMenu(ui::Form& form, const TeachingMenu& menu) {
    ui::MenuItem& top = form.addMenu(QStringLiteral("vyuka"), menu.title);
    ui::MenuItem* submenu = nullptr;
    size_t separator = 0;
    for (const Entry& e : kEntries) {
        const QString name = QString::fromLatin1(e.name);
        const QString caption = QString::fromUtf8(e.caption);
        switch (e.kind) {
            case Kind::Separator:
                form.addItem(top, QString::fromLatin1(menu.separators[separator++]), "-");
                continue;
            case Kind::Submenu:
                submenu = &form.addSubmenu(top, name, caption);
                continue;
            case Kind::Item:
            case Kind::SubItem:
                break;
        }
        ui::MenuItem& item = form.addItem(e.kind == Kind::SubItem ? *submenu : top, name, caption);
        if (e.target)
            wire(item, form, QString::fromLatin1(e.target), menu.leaveFor.value(name, menu.leave));
        else
            item.Click = menu.konec;
    }
    return top;
}

}  // namespace core
