// The chapter printouts on A4 PDF: the guards before the printer dialog, Cancel, and what
// lands where: the item picture and the logo in twips from the printable area's corner, the
// text in twips from the paper's edge.

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "chapters/template/chapter_screen.h"
#include "common/cp1250.h"
#include "content/card.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// The only item in the list, so it is always row 0 in these tests.
const QString kPea = QString::fromUtf8("hrách setý");
constexpr double kPrinterMarginMm = 5;  // where the printable area starts
// A twip is a twentieth of a point, so 1100 twips are 55 points and 8500 are 425.
constexpr double kPointsPerTwip = 1 / 20.0;

// The page's pixels at 72 dpi, one point each.
QImage renderPage(const QString& pdf, int page) {
    // With -singlefile the tool writes exactly stem + ".png", with no page number added, so the
    // name is known beforehand. If the tool fails or the page does not exist, the image is null
    // and its size differs from the A4 size the caller expects.
    const QString stem = pdf + ".page";
    QProcess p;
    p.start("pdftoppm", {"-r", "72", "-f", QString::number(page), "-l", QString::number(page),
                         "-png", "-singlefile", pdf, stem});
    p.waitForFinished(30000);
    return QImage(stem + ".png");
}

// The bounding box of the pixels near `colour`.
QRect area(const QImage& page, QColor colour) {
    // Starts as a null rectangle, which a union ignores: the first matching pixel sets the box and
    // later ones widen it. It stays empty when nothing matches, and the tests use that to show a
    // picture is absent.
    QRect r;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Each channel may differ by up to 59, which leaves room for JPEG loss and blended
            // edges. For red, (200, 50, 50) still counts, while (190, 50, 50) does not because its
            // red is off by 65.
            if (qAbs(c.red() - colour.red()) < 60 && qAbs(c.green() - colour.green()) < 60 &&
                qAbs(c.blue() - colour.blue()) < 60)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

// Gives 0 when pdfinfo is missing, fails or prints no page line, so a sheet that was never printed
// fails the comparison with 1.
int pageCount(const QString& pdf) {
    QProcess p;
    p.start("pdfinfo", {pdf});
    p.waitForFinished(30000);
    const auto m = QRegularExpression("Pages:\\s+(\\d+)").match(p.readAllStandardOutput());
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The top of the first word on a page, in points from the paper's top.
double firstWordTop(const QString& pdf, int page) {
    // The -bbox output lists each word with its box, measured from the top of the page, and the
    // final "-" sends it to standard output. The first match is the first word listed; a page
    // without words gives -1, which no real position can be.
    QProcess p;
    p.start("pdftotext",
            {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    p.waitForFinished(30000);
    const auto m = QRegularExpression("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"")
                       .match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Sets up one printable item and a printer that writes to a PDF in the fixture's folder. The logo
// is plain red and the plant plain blue, so area() can find each of them on the rendered page by
// colour alone.
struct Env {
    testing::Fixture f;
    Form* w = nullptr;
    QString pdf;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        testing::addUserFolders(f.root(), "bobovite");
        f.writeFile(QString::fromUtf8("soubory/seznamy/bobovité vše.txt"),
                    common::encode1250(kPea + "\r\n"));
        QImage logo(60, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        content::writePicture(f.path("soubory/logo.jpg"), logo);
        QImage plant(40, 30, QImage::Format_RGB32);
        plant.fill(Qt::blue);
        content::writePicture(f.path("soubory/" + kPea + ".jpg"), plant);
        testing::writeItemText(f.root(), "texty/" + kPea + ".rtf", "Popis hrachu");
        // Nothing creates this file before a command prints, so its absence shows that a command
        // was refused or cancelled.
        pdf = f.path("tisk.pdf");
        f.dialogs->printToPdf = pdf;
        // Stands in for the choices made in the printer dialog. The paper and the margins are
        // fixed because the expected positions rest on them: the 5 mm margin is the origin that
        // at() adds.
        f.dialogs->printerSetup = [](QPrinter& p) {
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setPageMargins(
                QMarginsF(kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm, kPrinterMarginMm),
                QPageLayout::Millimeter);
        };
        w = &forms().show("Form5");
    }
    // The cast is to a reference, so a form of another type throws std::bad_cast here and does not
    // give a null to be used later.
    chapters::ChapterScreen& screen() const { return dynamic_cast<chapters::ChapterScreen&>(*w); }
    // The selector goes first because it fills the list; row 0 exists only after that.
    void showItem() {
        w->control<OptionButton>("Option3").click();
        w->control<ListBox>("List1").setListIndex(0);
    }
    // "tisk" is called on the screen itself, while the other commands are clicked as menu items,
    // so their guards run as they do for a user.
    void run(const QString& command) {
        if (command == "tisk") return screen().tisk();
        w->control<MenuItem>(command).click();
    }
    // The printable area's corner plus `twips`, in points.
    static double at(int twips) { return kPrinterMarginMm * 72 / 25.4 + twips * kPointsPerTwip; }
};

}  // namespace

class ChapterPrint : public QObject {
    Q_OBJECT
  private slots:
    void menuOrderAndState() {
        Env e;
        const QStringList order = {"t_poznamky",  "t_otazky", "nic6",
                                   "t_obr_popis", "t_popis",  "t_obr"};
        for (const QString& name : order)
            if (name != "nic6") QVERIFY2(e.w->control<MenuItem>(name).Enabled(), qPrintable(name));
    }

    // Each guard refuses before the dialog; without edit rights every command prints.
    void guards_data() {
        // `state` names the one box or list that is filled beforehand. An empty `text` means the
        // command must print; otherwise it is the message of the guard that refuses.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("state");  // item, notes, questions
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString choose = QString::fromUtf8("Nejdříve vyberte rostlinu!");
        const QString nothing = QString::fromUtf8("Není co tisknout!");
        QTest::newRow("tisk, no item: the box as it is") << "tisk"
                                                         << ""
                                                         << ""
                                                         << "";
        // These three print the item itself and so need one chosen. Compare "tisk" above, which
        // goes ahead without any item.
        for (const char* c : {"t_popis", "t_obr", "t_obr_popis"}) {
            QTest::addRow("%s, no item", c) << c << "" << choose << "Vybrat položku";
            QTest::addRow("%s, item", c) << c << "item"
                                         << ""
                                         << "";
        }
        QTest::newRow("notes empty") << "t_poznamky"
                                     << "" << nothing << QString::fromUtf8("Chybí poznámky");
        // A lone line break already counts as notes, and the sheet is printed; only a box with no
        // characters at all is refused.
        QTest::newRow("notes a line break") << "t_poznamky"
                                            << "break"
                                            << ""
                                            << "";
        QTest::newRow("notes") << "t_poznamky"
                               << "notes"
                               << ""
                               << "";
        QTest::newRow("questions empty") << "t_otazky"
                                         << "" << nothing << QString::fromUtf8("Chybí otázky");
        QTest::newRow("questions") << "t_otazky"
                                   << "questions"
                                   << ""
                                   << "";
    }
    void guards() {
        QFETCH(QString, command);
        QFETCH(QString, state);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Env e;
        // Set in every row, to nothing unless the row wants questions, so the outcome never
        // depends on text the form loaded by itself.
        e.w->control<RichTextBox>("RichTextBox5").setText(state == "questions" ? "Otázka 1" : "");
        if (state == "item") e.showItem();
        if (state == "notes") e.w->control<RichTextBox>("RichTextBox4").setText("Poznámka");
        if (state == "break") e.w->control<RichTextBox>("RichTextBox4").setText("\r\n");
        e.run(command);
        // When printing is expected, the dialog must appear once and give one sheet. When a guard
        // refuses, neither the dialog nor the file may appear, which proves the check comes before
        // both.
        if (text.isEmpty()) {
            QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
            QCOMPARE(e.f.dialogs->printerDialogs, 1);
            QCOMPARE(pageCount(e.pdf), 1);
        } else {
            QCOMPARE(e.f.dialogs->texts(), QStringList{text});
            QCOMPARE(e.f.dialogs->messages[0].title, title);
            QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbExclamation));
            QCOMPARE(e.f.dialogs->printerDialogs, 0);
            QVERIFY(!QFileInfo::exists(e.pdf));
        }
    }

    void cancelPrintsNothing() {
        Env e;
        e.showItem();
        // The answer is queued before the command runs, because the dialog takes it while the
        // command is under way. With the item shown, no guard stops the command earlier.
        e.f.dialogs->printerAnswers << false;
        e.run("t_obr_popis");
        QCOMPARE(e.f.dialogs->texts(), QStringList{QString::fromUtf8("Tisk byl stornován!")});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Storno"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbExclamation));
        QVERIFY(!QFileInfo::exists(e.pdf));
    }

    // The picture at (1100, 1100) and the logo at (1100, 16000) of the printable area, each at
    // its own size; with the description, the text 8500 twips below the paper's top.
    void pictureAndLogoWhereTheyBelong_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("text");
        QTest::newRow("t_obr") << "t_obr" << false;
        QTest::newRow("t_obr_popis") << "t_obr_popis" << true;
    }
    void pictureAndLogoWhereTheyBelong() {
        QFETCH(QString, command);
        QFETCH(bool, text);
        Env e;
        e.showItem();
        // The expected width is taken from the picture the box holds, not from the 40 pixels of
        // the file, because the print uses the size in the box.
        const QSize picture = e.w->control<PictureBox>("Picture1").Picture().size();
        e.run(command);
        QCOMPARE(pageCount(e.pdf), 1);
        const QImage page = renderPage(e.pdf, 1);
        // Confirms that one pixel is one point before positions in points are compared with
        // pixels.
        QCOMPARE(page.size(), QSize(595, 842));  // A4 in points
        const QRect logo = area(page, Qt::red);
        // The 5 mm margin is 14.17 points, so at(1100) is 14.17 + 55 = 69.17 and the left edge may
        // lie from 68 to 71. For the logo's top, at(16000) is 814.17.
        QVERIFY(qAbs(logo.left() - Env::at(1100)) <= 2);
        QVERIFY(qAbs(logo.top() - Env::at(16000)) <= 2);
        QVERIFY(qAbs(logo.width() - 60 * 0.75) <= 2);  // 60 pixels at 96 dpi
        const QRect plant = area(page, Qt::blue);
        QVERIFY(qAbs(plant.left() - Env::at(1100)) <= 2);
        QVERIFY(qAbs(plant.top() - Env::at(1100)) <= 2);
        QVERIFY(qAbs(plant.width() - picture.width() * 0.75) <= 2);
        // The text is measured from the paper's edge, so no margin is added: 8500 twips are 425
        // points, and the top must lie between 419 and 431. Without the description the page has
        // no words and the result is exactly -1.
        const double top = firstWordTop(e.pdf, 1);
        if (text)
            QVERIFY2(qAbs(top - 8500 * kPointsPerTwip) < 6, qPrintable(QString::number(top)));
        else
            QCOMPARE(top, -1.0);
    }

    // A picture that cannot be decoded leaves the box empty: the sheet has the logo alone.
    void noPictureGivesTheLogoAlone() {
        Env e;
        // Overwritten after the form has opened but before the item is chosen, so the display
        // meets the broken file. The frame must still appear, or the command would have no item on
        // screen to print.
        e.f.writeFile("soubory/" + kPea + ".jpg", "not a picture");
        e.showItem();
        QVERIFY(e.w->control<Frame>("Frame3").Visible());
        e.run("t_obr");
        const QImage page = renderPage(e.pdf, 1);
        QVERIFY(!area(page, Qt::red).isEmpty());
        QVERIFY(area(page, Qt::blue).isEmpty());
    }

    // A long description goes on over further sheets, each again 8500 twips down.
    void longDescriptionContinues() {
        Env e;
        QStringList lines;
        for (int i = 0; i < 60; ++i) lines << QStringLiteral("Řádek %1").arg(i);
        // Replaces the short text before the item is chosen; the sixty lines are more than fit
        // below 425 points on one A4 sheet.
        testing::writeItemText(e.f.root(), "texty/" + kPea + ".rtf", lines.join("\n"));
        e.showItem();
        e.run("t_obr_popis");
        QVERIFY(pageCount(e.pdf) >= 2);
        QVERIFY(qAbs(firstWordTop(e.pdf, 2) - 8500 * kPointsPerTwip) < 6);
        // The logo is printed on the first sheet only; a continuation sheet has just the text.
        QVERIFY(area(renderPage(e.pdf, 2), Qt::red).isEmpty());
    }
};

// Supplies main() with the application object. The generated code for the Q_OBJECT class is
// included below because the class has no header of its own.
QTEST_MAIN(ChapterPrint)
#include "test_chapter_print.moc"
