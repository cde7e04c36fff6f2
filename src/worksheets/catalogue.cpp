/*
 * Builds the catalogue window and answers its events. setup creates the controls at fixed places
 * in twips, with one box and one caption for each entry of the sheet table. Form_Load then fills
 * in the texts and switches on the timer for the check of the main program. Both stages, and the
 * click handlers, find controls by name, so a name changed in setup must be changed in the lookups
 * too. Opening a sheet is left to opener_, which lives as long as the window.
 */
#include "worksheets/catalogue.h"

#include <QDir>

#include "common/settings.h"
#include "platform/services.h"
#include "ui/app.h"
#include "ui/colors.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/gradient.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/twips.h"
#include "worksheets/pictures.h"
#include "worksheets/splash.h"

namespace worksheets {

using namespace ui;

namespace {
constexpr int kTabBar = 520;  // controls on a tab are placed from the tab control's top
constexpr int kBoxWidth = 2475;
constexpr int kBoxHeight = 1005;

// A control on a tab page, placed as if the tab control's top left were the origin.
template <class T>
T& onTab(Form& f, QWidget* tab, const QString& name, int left, int top, int width, int height) {
    // The page begins below the tab bar, so its height is taken off: a top of 720 becomes 200 on
    // the page.
    return f.addIn<T>(tab, name, left, top - kTabBar, width, height);
}

// The dividing line of the introduction, used once under the headings and once at the end.
QString hyphens() {
    return QString(125, QLatin1Char('-'));
}
}  // namespace

QString Catalogue::caption() {
    return QStringLiteral(
               "FLAVINKA - CHLOROVKA - PRACOVNÍ LISTY K TISKU - součást aplikace od v. ") +
           viewerVersion();
}

QString Catalogue::footer(int year) {
    // The placeholders are filled in order: author, year, version. The year is padded with zeros
    // to four digits.
    return QStringLiteral("© %1 2006-%2 - FLAVINKA - Chlorovka v. %3")
        .arg(settings::authorName())
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(viewerVersion());
}

QString Catalogue::introduction() {
    // Both are templates that nest: a text coloured by blue becomes part of the argument of para.
    // Values from the settings are escaped first, so that a character such as & or < shows as text
    // and does not act as markup.
    const QString blue = QStringLiteral("<span style=\"color:#0070c0\">%1</span>");
    const QString para = QStringLiteral("<p align=\"justify\">%1</p>");
    return QStringLiteral(
               "<div style=\"font-family:Calibri; font-size:11pt\">"
               "<p style=\"font-size:14pt; font-weight:bold; color:#00b050\">FLAVINKA - Chlorovka "
               "- Vyšší rostliny</p>"
               "<p style=\"font-size:12pt; font-weight:bold\">Pracovní listy, doplňovací "
               "cvičení, křížovky, hry a pomůcky k tisku</p><p>%1</p>")
               .arg(hyphens()) +
           para.arg(QStringLiteral("V této části programu jsme pro Vás připravili několik "
                                   "zajímavých <b>pracovních listů, doplňovaček, křížovek a jiných "
                                   "pomůcek</b>. Některé se vyplatí i laminovat a používat "
                                   "opakovaně (dle osobních zkušeností).")) +
           para.arg(QStringLiteral("Pracovní listy jsou řazené do kapitol, které korespondují s "
                                   "probíraným učivem a obsahovou náplní našeho programu.")) +
           para.arg(QStringLiteral("Nebudete-li s pracovními listy spokojeni, popř. máte-li "
                                   "jakýkoliv námět na jejich opravu či doplnění, informujte nás "
                                   "o tom na e-mail: ") +
                    blue.arg(settings::contactEmail().toHtmlEscaped()) + QStringLiteral(" .")) +
           para.arg(QStringLiteral("Na webových stránkách ") +
                    blue.arg(settings::siteHost().toHtmlEscaped()) +
                    QStringLiteral(" sledujte a kdykoliv získejte aktuální verzi programu včetně "
                                   "doplňků pro Vaši práci.")) +
           para.arg(QStringLiteral("Věříme, že bude s programem i pracovními listy spokojeni a "
                                   "pomůže Vám to obohatit výuku přírodopisu (biologie).")) +
           QStringLiteral("<p align=\"right\">%1 - autor</p><p>%2</p></div>")
               .arg(settings::authorName().toHtmlEscaped(), hyphens());
}

// The tab control must exist before the two helpers run, because they place their controls on its
// pages. The timer is made here but left for Form_Load to start.
void Catalogue::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setMinButton(true);
    // The design's size is its client area: the tab control and the footer fill it.
    setClientSize(15000, 10800);
    useGradientBackground(*this);

    auto& tabs = add<TabControl>(
        "SSTab1", 120, 120, 14775, 10335,
        QStringList{QStringLiteral("Úvodní informace"), QStringLiteral("Pracovní listy"),
                    QStringLiteral("Doplňovačky a křížovky"), QStringLiteral("Hry a pomůcky")});
    QFont tabFont("Arial");
    tabFont.setPointSizeF(12);
    tabs.tabBar()->setFont(tabFont);
    // The style sheet wants pixels: 520 twips are 34.67, rounded to 35. The height must follow
    // kTabBar, since onTab takes the same amount off each top.
    tabs.setStyleSheet(QStringLiteral("QTabBar::tab { height: %1px; }").arg(toPixels(kTabBar)));
    setupIntroduction(tabs.page(0));
    setupSheets({tabs.page(1), tabs.page(2), tabs.page(3)});

    auto& quit = add<CommandButton>("Command2", 4560, 9720, 5895, 495);
    quit.setCaption(QStringLiteral("Ukončit"));
    // The button lies within the tab control's area, from 9720 to 10215 where the tabs reach down
    // to 10455, so it has to be stacked above them.
    quit.raise();
    // Asks nothing itself; the question belongs to Form_QueryUnload, for a close by the user.
    quit.Click = [] { app().end(); };
    setCancelButton(&quit);

    auto& footer = add<Label>("Label3", 6840, 10440, 8055, 255);
    footer.setAlignment(vbRightJustify);
    footer.setFont("Arial", 8.25);
    styleOnGradient(footer);

    addTimer("Timer1", 100, false).onTimer = [this] { Timer1_Timer(); };
}

void Catalogue::setupIntroduction(QWidget* tab) {
    auto& text = onTab<RichTextBox>(*this, tab, "RichTextBox1", 600, 720, 13575, 4095);
    text.setLocked(true);

    // The last field is the index of the tab that the button opens, where 0 is the introduction
    // itself.
    const struct {
        const char* name;
        const char* caption;
        int left;
        int tab;
    } buttons[] = {{"Command3", "Pracovní listy", 600, 1},
                   {"Command4", "Doplňovačky a křížovky", 4080, 2},
                   {"Command5", "Hry a pomůcky", 7560, 3}};
    for (const auto& b : buttons) {
        auto& button = onTab<CommandButton>(*this, tab, b.name, b.left, 4920, 3375, 735);
        button.setCaption(QString::fromUtf8(b.caption));
        button.setFont("Arial", 12);
        // The tab number is copied into the handler, because the local array is gone by the time
        // of a click.
        button.Click = [this, target = b.tab] { control<TabControl>("SSTab1").setTab(target); };
    }

    // The mobile panel.
    auto& panel = onTab<PictureBox>(*this, tab, "Picture2", 11040, 4920, 3135, 5175);
    panel.setBackColor(panel.palette().color(QPalette::Base));
    // Makes a label across the panel's whole width, so that centring the text centres it in the
    // panel. The label is returned to let a caller add to it, as the green one does with its
    // colour.
    const auto centred = [&](const char* name, const QString& caption, int top, double size,
                             bool bold) -> Label& {
        auto& l = addIn<Label>(&panel, name, 0, top, 3135, 330);
        l.setCaption(caption);
        l.setFont("Arial", size, bold);
        l.setAlignment(vbCenter);
        return l;
    };
    centred("Label2", QStringLiteral("VYZKOUŠEJTE"), 120, 12, true);
    centred("Label4", QStringLiteral("mobilní verzi přehledu rostlin..."), 450, 9.75, false);
    centred("Label5", QStringLiteral("Flavinka - Chlorovka "), 780, 12, true)
        .setForeColor(rgb(0, 128, 0));
    // The left edge centres the picture in the panel: (3135 - 1560) / 2 is 787.5, cut to 787. The
    // picture is drawn at 104 × 200 pixels, the size of the control.
    auto& teaser = addIn<Image>(&panel, "Image1", 787, 1200, 1560, 3000);
    teaser.setPicture(mobileTeaser(toPixels(1560), toPixels(3000)));
    auto& tryIt = addIn<CommandButton>(&panel, "Command1", 600, 4440, 1935, 495);
    tryIt.setCaption(QStringLiteral("Vyzkoušet >>"));
    // One handler serves both the picture and the button. The address is put together at the
    // click, not while the window is built.
    const auto mobile = [] { platform::shell().open(settings::site() + "/mobil.php"); };
    teaser.Click = mobile;
    tryIt.Click = mobile;

    // The PDF reader's logo and its hint.
    auto& logo = onTab<PictureBox>(*this, tab, "Picture1", 600, 8400, 1575, 1575);
    logo.setPicture(readerLogo(toPixels(1575)));
    logo.Click = [] { platform::shell().open(settings::pdfReaderSite()); };
    auto& hint = onTab<Label>(*this, tab, "Label1", 2220, 8760, 2415, 975);
    hint.setCaption(
        QStringLiteral("Pokud nemáte nainstalovaný Adobe Acrobat Reader potřebný pro "
                       "zobrazení souborů *.PDF, klikněte na ikonu."));
    hint.setWordWrap(true);
    hint.setFont("Arial", 8.25);
    hint.setForeColor(rgb(64, 64, 64));
    hint.setAlignment(vbCenter);
}

// The list holds pages 1 to 3 of the tab control, so the sheets of tab 1 are at index 0. It must
// have three entries, one for each hint.
void Catalogue::setupSheets(const QList<QWidget*>& tabs) {
    const char* hints[] = {"Label7", "Label8", "Label9"};
    for (int i = 0; i < 3; ++i) {
        auto& hint = onTab<Label>(*this, tabs[i], hints[i], 480, 600, 5535, 255);
        hint.setCaption(QStringLiteral("* soubor otevřete dvojklikem na ikonu vedle popisku..."));
        hint.setFont("Arial", 9);
    }
    const struct {
        const char* name;
        int right;
        int top;
    } lines[] = {{"Line1", 8280, 3240}, {"Line2", 5640, 4440}};
    for (const auto& l : lines) {
        // The table gives the right end, not the width: Line1 runs from 480 to 8280, which is 7800
        // twips or 520 pixels. The frame is 15 twips, a single pixel, high and shows its top
        // border alone.
        auto& line = onTab<Frame>(*this, tabs[1], l.name, 480, l.top, l.right - 480, 15);
        line.setStyleSheet(QStringLiteral("border: none; border-top: 1px dotted black;"));
    }

    // Drawn once and given to each box. A box is 1005 twips or 67 pixels high, so the icon is 55
    // pixels high.
    const QPixmap icon = documentIcon(toPixels(kBoxHeight) - 12);
    // Taken by reference on purpose: the handler below keeps a reference to the entry, which stays
    // valid because the table is static. A reference to a copy made in the loop would dangle.
    for (const Sheet& s : sheets()) {
        QWidget* tab = tabs[s.tab - 1];
        const Place at = placeOf(s);
        auto& box = onTab<PictureBox>(*this, tab, s.box, at.left, at.top, kBoxWidth, kBoxHeight);
        box.setPicture(icon);
        // The box shows just a picture, so a screen reader needs the caption as its name.
        box.setAccessibleName(QString::fromUtf8(s.caption));
        box.DblClick = [this, &s] {
            // Not a stop: the other sheets still open.
            if (opener_.open(s).isEmpty())
                MsgBox(QStringLiteral("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v "
                                      "adresáři programu."),
                       vbCritical, QStringLiteral("Chyba"));
        };
        // Placed to the right of the icon and inside the box: 960 + 1455 is 2415 of 2475 twips
        // across. It is made after the box on the same page, so Qt stacks it on top.
        auto& label = onTab<Label>(*this, tab, s.label, at.left + 960, at.top + 120, 1455, 735);
        label.setCaption(QString::fromUtf8(s.caption));
        label.setWordWrap(true);
        label.setFont("Arial", 9.75);
        label.setAlignment(vbCenter);
        label.setBackStyle(false);
        // The caption lies over the box: a double-click on it is one on the box.
        label.setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void Catalogue::Form_Load() {
    setCaption(caption());
    forms().unload(Splash::kName);
    control<Label>("Label3").setCaption(footer(platform::clock().now().date().year()));
    control<RichTextBox>("RichTextBox1").setHtml(introduction());
    control<Image>("Image1").setToolTipText(QStringLiteral("Vyzkoušejte..."));
    control<PictureBox>("Picture1")
        .setToolTipText(QStringLiteral("Stáhnout Adobe Acrobat Reader..."));
    control<TabControl>("SSTab1").setTab(0);
    centreOnScreen();
    // Switched on last, when the texts are filled in and the window is centred, since the check
    // may end the viewer.
    timer("Timer1").setEnabled(true);
}

// Returning false keeps the window open. Closes for a reason other than User pass without a
// question. Any answer but Yes, such as dismissing the message, counts as a refusal.
bool Catalogue::Form_QueryUnload(CloseReason reason) {
    if (reason != CloseReason::User) return true;
    if (MsgBox(QStringLiteral("Opravdu chceš ukončit program?"), vbYesNo,
               QStringLiteral("Dotaz...")) != vbYes)
        return false;
    // A confirmed close of this window ends the whole application, not just the form.
    app().end();
    return true;
}

void Catalogue::Timer1_Timer() {
    // Stopped before the check: the message box waits for the user, and a timer still running
    // could fire again meanwhile and open a second message.
    timer("Timer1").setEnabled(false);
    if (mainProgramPresent(QDir::currentPath())) return;
    MsgBox(QStringLiteral("Hlavní program Flavinka-Chlorovka nebyl nalezen, opakujte instalaci!"),
           vbCritical | vbOKOnly, QStringLiteral("Chyba"));
    app().end();
}

}  // namespace worksheets
