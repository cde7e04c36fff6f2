#include "chapters/structure/theory_chapters.h"

#include <algorithm>
#include <stdexcept>

#include "chapters/catalogue.h"
#include "chapters/structure/theory_panels.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/services.h"
#include "core/state.h"
#include "ui/rich_text_box.h"

namespace chapters {

using namespace ui;

namespace {

ChapterScreen* theoryScreen(const ChapterInfo& info) {
    const TheoryMember* m = theoryMember(info.window);
    if (!m) throw std::logic_error("theory chapter without its member row");
    return new TheoryChapter(info, *m);
}

ChapterInfo theoryInfo(const char* key, const char* caption) {
    ChapterInfo i;
    i.key = QString::fromUtf8(key);
    i.caption = QString::fromUtf8(caption);
    i.qrBox = QStringLiteral("Picture40");  // the item QR box, which no theory chapter shows
    i.hasCharacteristic = false;
    i.closeMenu = QStringLiteral("Form43");
    i.tabStops = false;  // the designed tab order stays
    i.make = &theoryScreen;
    return i;
}

std::vector<TheoryMember> theoryRows() {
    using V = TheoryVariant;
    return {
        {.info = theoryInfo("teorie_bunka", "FLAVINKA - ROSTLINNÁ BUŃKA"),
         .qrKey = "teorie_bunka",
         .textButton = "popis b. organel...",
         .drawingButton = "obrázek buňky...",
         .title = "ROSTLINNÁ BUŇKA - základní stavební jednotka rostlin",
         .content = {{"Picture13", "pozadi.jpg"},
                     {"RichTextBox1", "texty/teorie buňka.rtf"},
                     {"RichTextBox5", "otázky/teorie buňka.rtf"}}},
        {.info = theoryInfo("teorie_koreny", "FLAVINKA - KOŘENY"),
         .qrKey = "teorie_koreny",
         .textButton = "popis kořenů...",
         .drawingButton = "obrázek kořeny...",
         .title = "KOŘENY ROSTLIN - rozdělení, stavba a jejich funkce",
         .content = {{"Picture3", "70_koreny.jpg"},
                     {"Picture13", "pozadi.jpg"},
                     {"Picture4", "image/teorie/70_cibule.jpg"},
                     {"Picture5", "image/teorie/70_redkev.jpg"},
                     {"Picture6", "image/teorie/70_monstera.jpg"},
                     {"Picture7", "image/teorie/70_brectan.jpg"},
                     {"Picture8", "image/teorie/70_jmeli.jpg"},
                     {"RichTextBox5", "otázky/teorie kořeny.rtf"}}},
        {.info = theoryInfo("teorie_listy", "FLAVINKA - LISTY"),
         .variant = V::Leaves,
         .qrKey = "teorie_listy",
         .command1Large = 10,
         .textButton = "Tvary listů, postavení listů...",
         .drawingButton = "LISTY - stavba...",
         .title = "LISTY ROSTLIN - rozdělení, stavba a jejich funkce",
         .content = {{"Picture3", "78_jehlice.jpg"},
                     {"Picture5", "78_list.jpg"},
                     {"Picture14", "78_listy_okraje.jpg"},
                     {"Picture29", "78_tvary_listu.jpg"},
                     {"Picture20", "78_slozene_listy.jpg"},
                     {"Picture28", "78_postaveni_listu.jpg"},
                     {"Picture10", "image/teorie/78_list_buk.jpg"},
                     {"Picture4", "image/teorie/78_jehlice2.jpg"},
                     {"Picture6", "image/teorie/78_borovice2.jpg"},
                     {"Picture7", "image/nahosemenné/36_jedle.jpg"},
                     {"Picture8", "image/nahosemenné/36_tis.jpg"},
                     {"Picture12", "image/teorie/78_javor.jpg"},
                     {"Picture18", "image/teorie/78_oresak.jpg"},
                     {"Picture16", "image/teorie/78_morusovnik.jpg"},
                     {"Picture19", "image/teorie/78_lipa.jpg"},
                     {"Picture22", "image/teorie/78_dub.jpg"},
                     {"Picture15", "image/teorie/78_reva.jpg"},
                     {"Picture17", "image/teorie/78_jirovec.jpg"},
                     {"Picture25", "image/stromy/20_drezovec.jpg"},
                     {"Picture21", "image/stromy/20_briza.jpg"},
                     {"RichTextBox5", "otázky/teorie listy.rtf"}}},
        {.info = theoryInfo("teorie_kvety", "FLAVINKA - KVĚTY"),
         .qrKey = "teorie_kvety",
         .command1Large = 10,
         .textButton = "popis květů...",
         .drawingButton = "obrázek květů...",
         .title = "Stavba oboupohlavného květu - rozdělení a popis",
         .content = {{"Picture14", "82_kvet.jpg"},
                     {"Picture11", "pozadi.jpg"},
                     {"Picture6", "image/bobovité/05_kvet2.jpg"},
                     {"Picture4", "image/brutnákovité/06_kvet3.jpg"},
                     {"Picture9", "image/teorie/82_svlacec.jpg"},
                     {"Picture33", "image/teorie/82_dyne.jpg"},
                     {"Picture26", "image/teorie/82_topolovka.jpg"},
                     {"RichTextBox5", "otázky/teorie květy.rtf"}}},
        {.info = theoryInfo("teorie_kvetenstvi", "FLAVINKA - KVĚTENSTVÍ"),
         .qrKey = "teorie_kvetenstvi",
         .command1Large = 10,
         .textButton = "popis květenství...",
         .drawingButton = "obrázek květenství...",
         .title = "Květenství - rozdělení a popis",
         .content = {{"Picture11", "pozadi.jpg"},
                     {"Picture9", "image/teorie/84_jirovec.jpg"},
                     {"Picture26", "image/teorie/84_bojinek.jpg"},
                     {"RichTextBox5", "otázky/teorie květenství.rtf"}}},
        {.info =
             [] {
                 ChapterInfo i = theoryInfo("teorie_stonky", "FLAVINKA - STONKY");
                 // The old notes file was named by the chapter, with the blank.
                 i.legacyNotes = QString::fromUtf8("soubory_uzivatel/poznamky/teorie stonky.txt");
                 return i;
             }(),
         .qrKey = "teorie_stonky",
         .textButton = "popis stonků...",
         .drawingButton = "obrázek stonky...",
         .title = "STONKY ROSTLIN - rozdělení a popis",
         .content = {{"Picture11", "pozadi.jpg"},
                     {"Picture3", "image/teorie/68_smrk.jpg"},
                     {"Picture8", "image/teorie/68_strom.jpg"},
                     {"Picture10", "image/teorie/68_ker.jpg"},
                     {"Picture13", "image/teorie/68_stvol.jpg"},
                     {"Picture14", "image/teorie/68_lodyha.jpg"},
                     {"Picture12", "image/teorie/68_steblo.jpg"},
                     {"RichTextBox5", "otázky/teorie stonky.rtf"}}},
        {.info = theoryInfo("teorie_opyleni", "FLAVINKA - OPYLENÍ a OPLOZENÍ"),
         .qrKey = "teorie_opyleni",
         .command1Large = 10,
         .textButton = "popis opylení a oplození...",
         .drawingButton = "obrázek opylení a oplození...",
         .title = "Opylení a oplození květu",
         .content = {{"Picture14", "90_opyleni.jpg"},
                     {"Picture29", "90_oplozeni.jpg"},
                     {"Picture20", "90_premena.jpg"},
                     {"Picture3", "90_dozravani.jpg"},
                     {"Picture9", "image/teorie/90_opylovaci.jpg"},
                     {"Picture33", "image/teorie/90_opylovaci2.jpg"},
                     {"Picture26", "image/teorie/90_opylovaci3.jpg"},
                     {"Picture11", "pozadi.jpg"},
                     {"RichTextBox5", "otázky/teorie opylení.rtf"}}},
        {.info =
             theoryInfo("teorie_flavinka", "FLAVINKA - úvod do flavinky - vědy o rostlinách..."),
         .variant = V::Introduction,
         .qrKey = "teorie_uvod",
         .textButton = "botanické pojmy",
         .title = "Úvod do FLAVINKY...",
         .content = {{"Picture15", "pozadi.jpg"},
                     {"RichTextBox1", "texty/teorie flavinka.rtf"},
                     {"Picture3", "image/růžovité/27_ruze.jpg"},
                     {"Picture4", "image/les.jpg"},
                     {"Picture5", "image/ostatní/35_stetka_lesni.jpg"},
                     {"RichTextBox5", "otázky/teorie flavinka.rtf"}}},
        {.info = theoryInfo("ochrana", "FLAVINKA - Ochrana přírody"),
         .variant = V::Protection,
         .textName = QString::fromUtf8("teorie ochrana"),
         .qrButton = QStringLiteral("Command23"),
         .qrKey = "teorie_ochrana",
         .textButton = "více o ochraně...",
         .drawingButton = "úvod o ochraně...",
         .title = "OCHRANA PŘÍRODY",
         .content = {{"Picture7", "image/teorie/narodni_rezervace.jpg"},
                     {"Picture11", "image/les.jpg"},
                     {"Picture6", "image/teorie/chranene_uzemi.jpg"},
                     {"Picture12", "image/teorie/pamatny_strom.jpg"},
                     {"Picture22", "image/les3.jpg"},
                     {"Picture21", "image/teorie/pravidla_les.jpg"},
                     {"RichTextBox5", "otázky/ochrana.rtf"}}},
        {.info = theoryInfo("teorie_biotopy", "FLAVINKA - BIOTOPY"),
         .variant = V::Biotopes,
         .qrButton = QStringLiteral("Command23"),
         .qrKey = "teorie_biotopy",
         .textButton = "charakteristika biotopů...",
         .drawingButton = "obrázek",
         .content = {{"Picture13", "pozadi.jpg"}, {"RichTextBox5", "otázky/teorie biotopy.rtf"}}},
    };
}

bool isRich(const char* box) {
    return QString::fromUtf8(box).startsWith(QLatin1String("RichTextBox"));
}

}  // namespace

QString TheoryMember::chapterText() const {
    return QStringLiteral("soubory/texty/") + (textName.isEmpty() ? info.name : textName) +
           QStringLiteral(".rtf");
}

const std::vector<TheoryMember>& theoryMembers() {
    static const std::vector<TheoryMember> rows = [] {
        std::vector<TheoryMember> r = theoryRows();
        for (TheoryMember& m : r) {
            const Chapter* c = findChapter(m.info.key);
            if (!c) throw std::logic_error("theory chapter missing from the catalogue");
            m.info.window = c->window;
            m.info.name = c->name;
            m.info.historyCode = c->historyCode;
        }
        return r;
    }();
    return rows;
}

const TheoryMember* theoryMember(const QString& window) {
    for (const TheoryMember& m : theoryMembers())
        if (m.info.window == window) return &m;
    return nullptr;
}

QStringList theoryContentFiles() {
    QStringList out;
    for (const TheoryMember& m : theoryMembers())
        for (const TheoryFile& f : m.content) {
            const QString path = QStringLiteral("soubory/") + QString::fromUtf8(f.file);
            if (!out.contains(path)) out << path;
        }
    return out;
}

// ----------------------------------------------------------------------------------- design

void TheoryChapter::setup() {
    ChapterScreen::setup();
    // The template's item choice is the biotope chapter's alone.
    QStringList absent = {"Check5", "Command12", "Command17"};
    if (!member_.keepsItemList())
        absent << "Option1"
               << "Option2"
               << "Option3"
               << "Option6"
               << "List1"
               << "Command4"
               << "Command5"
               << "Command9";
    else
        absent << "Option2"
               << "Option3"
               << "Option6";
    if (!*member_.drawingButton) absent << "Command8";
    for (const QString& name : absent)
        if (auto* c = find<ControlBase>(name)) c->setVisible(false);
    control<CommandButton>("Command3").setCaption(QString::fromUtf8(member_.textButton));
    if (*member_.drawingButton) {
        // The view buttons are a pair of one width.
        auto& drawing = control<CommandButton>("Command8");
        drawing.setCaption(QString::fromUtf8(member_.drawingButton));
        drawing.setWidth(std::max(control<CommandButton>("Command3").Width(), 2535));
    }
    strip().setText(QString::fromUtf8(member_.title));
    wireCrossSections(*this);
}

void TheoryChapter::buildPanel() {
    // The drawing panel's boxes: the background box covers the panel, the photos lie in a grid
    // over it.
    auto& base = panel();
    constexpr int kTileWidth = 3100;
    constexpr int kTileHeight = 2400;
    int tile = 0;
    for (const TheoryFile& f : member_.content) {
        const QString name = QString::fromUtf8(f.box);
        if (isRich(f.box) || hasControl(name)) continue;
        if (QString::fromUtf8(f.file) == QLatin1String("pozadi.jpg")) {
            addIn<PictureBox>(&base, name, 0, 0, base.Width(), base.Height())
                .setAutoFillBackground(true);
            continue;
        }
        const int left = 120 + (tile % 3) * (kTileWidth + 120);
        const int top = 120 + (tile / 3) * (kTileHeight + 120);
        addIn<PictureBox>(&base, name, left, top, kTileWidth, kTileHeight);
        ++tile;
    }
}

void TheoryChapter::applyLayout() {
    applySteps(theoryLayout({.outerWidth = double(Width()),
                             .outerHeight = double(Height()),
                             .osName = core::osName(),
                             .enlargedFlag = core::state().enlargedCaption,
                             .variant = member_.variant,
                             .qrButton = member_.qrButton,
                             .command1Large = member_.command1Large}));
}

// ------------------------------------------------------------------------------------- load

void TheoryChapter::loadPanel() {
    for (const TheoryFile& f : member_.content) {
        const QString path =
            common::appPath(QStringLiteral("soubory/") + QString::fromUtf8(f.file));
        const QString name = QString::fromUtf8(f.box);
        if (isRich(f.box)) {
            loadRich(name, path);
            continue;
        }
        auto& box = control<PictureBox>(name);
        if (!loadRequired([&] { box.setPicture(loadPictureCovering(path, box.size())); })) return;
    }
}

// A rich text that is missing or unreadable is no stop: its box stays empty and the files after
// it still load. Only a box whose file was absent may later replace that file.
void TheoryChapter::loadRich(const QString& name, const QString& path) {
    auto& box = control<RichTextBox>(name);
    const bool questions = name == QLatin1String("RichTextBox5");
    box.setText(QString());
    if (!common::fileExists(path)) {
        if (questions) setQuestionsWritable(true);
        return;
    }
    try {
        box.LoadFile(path);
        if (questions) setQuestionsWritable(true);
    } catch (const common::RuntimeError&) {
        box.setText(QString());
        if (questions) setQuestionsWritable(false);
    }
}

}  // namespace chapters
