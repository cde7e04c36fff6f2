/*
 * Builds two reading windows, the release news and the author's letter, each with a locked text
 * box and buttons that lead to web pages. Setup creates the controls; Form_Load then does the file
 * work and centres the window. A RuntimeError from that file work is swallowed, so a missing photo
 * or an unwritable folder does not stop a window from opening.
 */
#include "shell/info/news_windows.h"

#include <QUrl>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/site.h"
#include "core/user_tree.h"
#include "platform/services.h"
#include "ui/rich_text_box.h"

namespace shell {

using namespace core;

using namespace ui;

// Changes the scheme only when it is http; host, port and path stay as they were. An address with
// another scheme, or with none, keeps what it has. QUrl lowercases the scheme, so capital letters
// match too.
QString httpsOf(const QString& address) {
    QUrl u(address);
    if (u.scheme() == QLatin1String("http")) u.setScheme("https");
    return u.toString();
}

// Static and independent of any window, so the text can be had without opening one. The newest
// version stands first; a new entry goes on top.
QString NewsWindow::newsHtml() {
    return QStringLiteral(
        "<p><b><span style='font-size:12pt'>Verze 4.0.1</span></b> (prosinec 2026)</p>"
        "<ul><li>Program běží i v systému Linux, okna zachovávají svou podobu.</li>"
        "<li>Úvodní diagnostika hlídá potřebné doplňky programu a umí je doplnit.</li>"
        "<li>Výsledky testů se ukládají bezpečněji, i při společné síťové instalaci.</li>"
        "<li>Nápověda k ovládání prezentérem a klávesové zkratky F1 a F4.</li></ul>"
        "<p><b><span style='font-size:12pt'>Verze 4.0.0</span></b> (září 2026)</p>"
        "<ul><li>Nový vzhled hlavní nabídky a pozadí podle ročního období.</li>"
        "<li>Přehled výsledků testů s tiskem a řazením od nejlepšího.</li>"
        "<li>Režim TABLET pro dotykové obrazovky.</li></ul>"
        "<p><b><span style='font-size:12pt'>Verze 3.5.0</span></b> (březen 2025)</p>"
        "<ul><li>Klíč k určování rostlin podle barvy květu, doby kvetení a ochrany.</li>"
        "<li>Vlastní testy, které si učitel sestaví sám.</li></ul>");
}

void NewsWindow::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setClientSize(8400, 6600);
    setCaption(QStringLiteral("FLAVINKA - NOVINKY V PROGRAMU - řazeno chronologicky"));
    auto& text = add<RichTextBox>("RichTextBox1", 120, 120, 8160, 5640);
    text.setHtml(newsHtml());
    // The text is for reading only; locking keeps the user from editing it.
    text.setLocked(true);
    auto& close = add<CommandButton>("Command1", 6600, 5940, 1680, 480);
    close.setCaption(QStringLiteral("Zavřít"));
    close.Click = [this] { Unload(); };
    setCancelButton(&close);
    auto& site = add<CommandButton>("Command2", 120, 5940, 6300, 480);
    site.setCaption(QStringLiteral("Přehled aktualizací na ") + settings::siteHost());
    site.Click = [] { openSitePage("/aktualizace.php"); };
}

void NewsWindow::Form_Load() {
    // Shown once per version: the marker holds one line, its own full path.
    const QString marker = common::appFolder() + "/" + newsMarkerName();
    // An existing marker is left untouched, so only a load that finds none writes it. The window
    // opens in either case: whether to show it at start is not decided here.
    if (!common::fileExists(common::appPath(newsMarkerName()))) {
        try {
            common::writeLines(marker, {marker});
        } catch (const common::RuntimeError&) {
            // A read-only folder shows the news again next time; nothing else depends on it.
        }
    }
    centreOnScreen();
}

// The photo's box is created empty and filled in Form_Load. Both the Close button and a click on
// the photo unload the window.
void AuthorsWord::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setClientSize(8400, 5400);
    setCaption(QStringLiteral("FLAVINKA - Chlorovka - slovo autora... :-)"));
    auto& img = add<Image>("Image1", 120, 120, 2400, 1800);
    // Fits the photo to the box, so the layout does not depend on the size of the file.
    img.setStretch(true);
    // Gives screen readers a description, as the picture carries no text of its own.
    img.setAccessibleName(QStringLiteral("fotografie autora"));
    img.Click = [this] { Unload(); };
    auto& text = add<RichTextBox>("RichTextBox1", 2640, 120, 5640, 4440);
    text.setHtml(QStringLiteral(
        "<p><b>Milí žáci, učitelé a všichni milovníci rostlin,</b></p>"
        "<p>program FLAVINKA - Chlorovka vznikl z lásky k přírodě a z přání, aby poznávání "
        "rostlin bylo zábavou. Fotografie i texty jsme připravovali mnoho let na loukách, "
        "v lesích i na zahradách.</p>"
        "<p>Budeme rádi za každou připomínku, námět nebo nalezenou chybu. Napište nám - "
        "adresu najdete na našich stránkách.</p>"
        "<p><i>Přejeme hodně radosti z poznávání!</i></p>"));
    text.setLocked(true);
    auto& site = add<CommandButton>("Command3", 2640, 4740, 2160, 480);
    site.setCaption(settings::siteHost());
    // The caption shows just the host, while the click opens the full address, read from the
    // settings at that moment and switched from http to https.
    site.Click = [] { platform::shell().open(httpsOf(settings::site())); };
    auto& author = add<CommandButton>("Command2", 4920, 4740, 2160, 480);
    author.setCaption(settings::hostOf(settings::authorSite()));
    author.Click = [] { platform::shell().open(httpsOf(settings::authorSite())); };
    auto& close = add<CommandButton>("Command1", 7200, 4740, 1080, 480);
    close.setCaption(QStringLiteral("Zavřít..."));
    close.Click = [this] { Unload(); };
}

// Without the photo its box stays empty, and the letter is still shown and centred.
void AuthorsWord::Form_Load() {
    try {
        control<Image>("Image1").LoadPicture(common::appPath("soubory/autor.jpg"));
    } catch (const common::RuntimeError&) {
    }
    centreOnScreen();
}

}  // namespace shell
