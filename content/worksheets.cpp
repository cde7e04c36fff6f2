/*
 * Turns the worksheet viewer's table into PDF files. For each entry the tab number selects one of
 * three builders, which returns the page as an HTML string starting with a common heading, and the
 * result goes to the PDF writer under the entry's file name. The caption is the only thing a
 * builder receives; the game cards also draw on the plant table.
 */
#include "content/worksheets.h"

#include <QDir>

#include "content/card.h"
#include "content/flora.h"
#include "worksheets/sheets.h"

namespace content {

namespace {

const QString kLine = QStringLiteral("______________________________________________");

// The caption is escaped here, while the kind is inserted as it is, so callers must pass plain
// text or valid HTML for it. Both go in through one call, so a percent marker inside a caption is
// not replaced in turn.
QString heading(const QString& caption, const QString& kind) {
    return QStringLiteral(
               "<h2>%1</h2><p><i>%2 - FLAVINKA - Chlorovka</i></p>"
               "<p>Jméno: ____________________ Třída: ______ Datum: __________</p>")
        .arg(caption.toHtmlEscaped(), kind);
}

QString worksheet(const QString& caption) {
    QString tasks;
    // Only the first task holds a marker for the caption; the others pass through the replacement
    // unchanged. The writing line is used twice in the item, which gives two lines for each
    // answer.
    for (const char* t : {"Přečti si v programu kapitolu „%1“ a napiš tři věci, které sis "
                          "zapamatoval(a).",
                          "Nakresli obrázek k tématu a popiš jeho části.",
                          "Vyhledej v programu tři rostliny, které k tématu patří, a napiš jejich "
                          "jména.",
                          "Vysvětli vlastními slovy, proč je téma důležité pro život rostlin."})
        tasks += QStringLiteral("<li>%1<br>%2<br>%2</li>")
                     .arg(QString::fromUtf8(t).replace(QStringLiteral("%1"), caption), kLine);
    return heading(caption, QStringLiteral("Pracovní list")) + "<ol>" + tasks + "</ol>";
}

// A grid of letters or empty boxes: crosswords, word searches and game cards.
QString grid(int rows, int columns, const QString& letters) {
    QString t = QStringLiteral("<table border=\"1\" cellpadding=\"6\" cellspacing=\"0\">");
    for (int r = 0; r < rows; ++r) {
        t += "<tr>";
        for (int c = 0; c < columns; ++c) {
            // Without letters each cell gets two hard spaces, which keep the empty box open. The
            // test also protects the remainder below from a division by zero. Letters run on row
            // by row and start again when used up: with 38 letters in a 10 x 10 grid, row 3,
            // column 8 is cell 38 and shows the first letter again.
            const QString cell = letters.isEmpty()
                                     ? QStringLiteral("&nbsp;&nbsp;")
                                     : QString(letters.at((r * columns + c) % letters.size()));
            t += "<td align=\"center\">" + cell + "</td>";
        }
        t += "</tr>";
    }
    return t + "</table>";
}

// The kind is chosen by a word in the caption, with letter case significant. The first match wins,
// and a caption with neither word gets the fill-in sentences.
QString exercise(const QString& caption) {
    if (caption.contains(QStringLiteral("křížovka")))
        return heading(caption, QStringLiteral("Křížovka")) +
               QStringLiteral(
                   "<p>Vyřeš křížovku podle nápovědy. V tajence najdeš název "
                   "rostliny.</p>") +
               grid(8, 10, QString()) +
               QStringLiteral(
                   "<ol><li>Zelené barvivo rostlin.</li><li>Orgán, který rostlinu "
                   "upevňuje v půdě.</li><li>Rozmnožovací buňka výtrusných "
                   "rostlin.</li><li>Jehličnatý strom s opadavým jehličím.</li></ol>");
    if (caption.contains(QStringLiteral("Osmisměrka")))
        return heading(caption, QStringLiteral("Osmisměrka")) +
               QStringLiteral(
                   "<p>Najdi v osmisměrce ukrytá slova. Zbylá písmena tvoří "
                   "tajenku.</p>") +
               grid(10, 10, QStringLiteral("KVĚTLISTKOŘENSTONEKPLODSEMENOPYLBLIZNA")) +
               QStringLiteral("<p>KVĚT, LIST, KOŘEN, STONEK, PLOD, SEMENO, PYL, BLIZNA</p>");
    return heading(caption, QStringLiteral("Doplňovačka")) +
           QStringLiteral(
               "<p>Doplň do vět chybějící slova.</p><ol>"
               "<li>Rostliny přijímají vodu hlavně pomocí ____________.</li>"
               "<li>Listy obsahují zelené barvivo ____________.</li>"
               "<li>Ze semeníku se po oplození vyvíjí ____________.</li>"
               "<li>Pyl přenášejí na bliznu vítr nebo ____________.</li></ol>");
}

// Cards with wild herbs of the plant table, three to a row.
QString game(const QString& caption) {
    QString cards;
    int n = 0;
    for (const Plant& p : readFlora()) {
        // Skipped plants do not raise the counter, so the rows fill without gaps.
        if (!p.wild || p.habit != QStringLiteral("bylina")) continue;
        // The counter is tested before it is raised to open a row, at 0, 3, 6 and 9, and after it
        // is raised to close one, at 3, 6, 9 and 12.
        cards +=
            (n % 3 == 0 ? "<tr>" : "") + QStringLiteral("<td>%1</td>").arg(p.name.toHtmlEscaped());
        if (++n % 3 == 0) cards += "</tr>";
        // Twelve is a multiple of three, so the loop stops just after a row was closed; another
        // limit should be one too.
        if (n == 12) break;
    }
    return heading(caption, QStringLiteral("Hra a pomůcka")) +
           QStringLiteral(
               "<p>Vytiskni, rozstříhej podél čar a hraj ve dvojicích nebo ve "
               "skupině. Kartičky se vyplatí zalaminovat.</p>") +
           QStringLiteral("<table border=\"1\" cellpadding=\"12\" cellspacing=\"0\">") + cards +
           "</table>";
}

}  // namespace

void writeWorksheets(const QString& appFolder) {
    // The folder name comes from the viewer's own constant, so the sheets land where the viewer's
    // code says they belong.
    const QString folder = appFolder + "/" + worksheets::kSheetFolder;
    QDir().mkpath(folder);
    for (const worksheets::Sheet& s : worksheets::sheets()) {
        const QString caption = QString::fromUtf8(s.caption);
        // Tabs 1 and 2 have builders of their own; any other number gets the game cards, including
        // a tab added to the table later.
        writePdf(folder + "/" + QString::fromUtf8(s.file), caption,
                 s.tab == 1   ? worksheet(caption)
                 : s.tab == 2 ? exercise(caption)
                              : game(caption));
    }
}

}  // namespace content
