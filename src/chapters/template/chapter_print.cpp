#include "chapters/template/chapter_screen.h"

// The six printouts of the chapter screen: the item description, the item picture with the
// program logo, both on one sheet, the notes and the practice questions. Text goes through
// the rich text printer; pictures keep their own size, placed in twips from the printable
// area's corner.

#include "core/window_ids.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/menu.h"
#include "ui/printer.h"
#include "ui/rich_text_printer.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

// What must hold before the printer dialog; a refusal says why and prints nothing.
enum class Guard { None, ItemShown, Notes, Questions };

struct PrintCommand {
    const char* name;
    Guard guard = Guard::None;
    bool picture = false;        // the item picture at (1100, 1100), the logo at (1100, 16000)
    const char* text = nullptr;  // the rich-text box printed, or none
    int textTop = 1100;          // its top margin; the other three are 1100
};

const PrintCommand kPrintCommands[] = {
    {.name = "tisk", .text = "RichTextBox1"},
    {.name = "t_popis", .guard = Guard::ItemShown, .text = "RichTextBox1"},
    {.name = "t_obr", .guard = Guard::ItemShown, .picture = true},
    {.name = "t_obr_popis",
     .guard = Guard::ItemShown,
     .picture = true,
     .text = "RichTextBox1",
     .textTop = 8500},
    {.name = "t_poznamky", .guard = Guard::Notes, .text = "RichTextBox4"},
    {.name = "t_otazky", .guard = Guard::Questions, .text = "RichTextBox5"},
};

constexpr int kMargin = 1100;
constexpr int kLogoTop = 16000;

void warn(const char* text, const char* title) {
    MsgBox(QString::fromUtf8(text), vbExclamation | vbOKOnly, QString::fromUtf8(title));
}

// The logo of the about window, read the way the about window loads it.
QPixmap logo() {
    const bool wasLoaded = forms().isLoaded(windows::AboutWindow);
    Form& about = forms().get(windows::AboutWindow);
    QPixmap p;
    if (auto* box = about.find<PictureBox>("Picture1")) p = box->Picture();
    if (!wasLoaded) forms().unload(windows::AboutWindow);
    return p;
}

}  // namespace

void ChapterScreen::setupPrinting() {
    for (const PrintCommand& c : kPrintCommands) {
        const QString name = QString::fromUtf8(c.name);
        if (auto* item = find<MenuItem>(name)) {
            item->setEnabled(true);
            item->Click = [this, name] { printCommand(name); };
        }
    }
}

void ChapterScreen::printCommand(const QString& name) {
    const auto* c = std::find_if(std::begin(kPrintCommands), std::end(kPrintCommands),
                                 [&](const PrintCommand& r) { return name == r.name; });
    if (c == std::end(kPrintCommands)) return;
    switch (c->guard) {
        case Guard::None:
            break;
        case Guard::ItemShown:
            if (!control<Frame>("Frame3").Visible())
                return warn("Nejdříve vyberte rostlinu!", "Vybrat položku");
            break;
        case Guard::Notes:
            if (control<RichTextBox>("RichTextBox4").Text().isEmpty())
                return warn("Není co tisknout!", "Chybí poznámky");
            break;
        case Guard::Questions:
            if (control<RichTextBox>("RichTextBox5").Text().isEmpty())
                return warn("Není co tisknout!", "Chybí otázky");
            break;
    }
    Printer printer;
    if (!dialogs().printerDialog(printer.device())) return warn("Tisk byl stornován!", "Storno");
    // A step that cannot draw (no picture, no logo) is left out and the next one runs.
    if (c->picture) {
        printer.PaintPicture(control<PictureBox>("Picture1").Picture(), kMargin, kMargin);
        printer.PaintPicture(logo(), kMargin, kLogoTop);
    }
    if (c->text)
        Module1::PrintRichText(printer, control<RichTextBox>(QString::fromUtf8(c->text)), kMargin,
                               c->textTop, kMargin, kMargin);
    printer.EndDoc();
}

void ChapterScreen::tisk() {
    printCommand(QStringLiteral("tisk"));
}
void ChapterScreen::t_popis() {
    printCommand(QStringLiteral("t_popis"));
}
void ChapterScreen::t_obr() {
    printCommand(QStringLiteral("t_obr"));
}
void ChapterScreen::t_obr_popis() {
    printCommand(QStringLiteral("t_obr_popis"));
}
void ChapterScreen::t_poznamky() {
    printCommand(QStringLiteral("t_poznamky"));
}
void ChapterScreen::t_otazky() {
    printCommand(QStringLiteral("t_otazky"));
}

}  // namespace chapters
