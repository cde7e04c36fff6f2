// The six crosswords played in their windows. Every expected value below is written out as the
// windows are meant to behave, not read from the crossword tables.

#include <QAccessible>
#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

#include "content/game_content.h"
#include "core/history.h"
#include "games/crossword/clue_drawing.h"
#include "games/crossword/crossword_table.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"
#include "ui/tab_control.h"

using testing::Fixture;

namespace {

// One item of the compact lists in kParts: a cell number and the text belonging to it. The text is
// a QString, as letters such as "í" take more than one byte in the source.
struct Pair {
    int cell;
    QString letter;
};

// "1v 2í 9i" -> (1, "v"), (2, "í"), (9, "i")
QList<Pair> pairs(const QString& text) {
    // The items are parted by spaces and an empty text gives an empty list, so a part without
    // preset cells needs no special case in the loops over its pairs.
    QList<Pair> out;
    for (const QString& item : text.split(' ', Qt::SkipEmptyParts)) {
        // The leading digits are the cell and whatever follows them is the letter: "10k" stops at
        // digits = 2 and gives cell 10 and "k".
        int digits = 0;
        while (digits < item.size() && item[digits].isDigit()) ++digits;
        out.append({item.left(digits).toInt(), item.mid(digits)});
    }
    return out;
}

// Keeps the order of the text, without sorting. The hidden word depends on that: in the last row
// of kParts cell 151 stands before 143, because the word runs that way.
QList<int> numbers(const QString& text) {
    QList<int> out;
    for (const QString& n : text.split(' ', Qt::SkipEmptyParts)) out << n.toInt();
    return out;
}

// Finds a cell by its number, 46 giving the control "Text46". Loops over a range of numbers ask
// hasControl() first, since a number in the range need not have a cell.
ui::TextBox& cell(ui::Form& w, int n) {
    return w.control<ui::TextBox>(QStringLiteral("Text%1").arg(n));
}

// Colours in the table are written with blue in the high byte and red in the low one. 0x0000FF
// therefore gives QColor(255, 0, 0), red, and 0xFFFF00 gives QColor(0, 255, 255), cyan.
QColor ole(unsigned v) {
    return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
}

// Sends the key presses straight to the given widget rather than to the one with the focus. A cell
// that passes the focus on after its first letter therefore still gets the rest of the text. The
// letter travels as the text of the event, with 0 as key code, so letters without a key of their
// own work too.
void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

// One part of a crossword, as its window shows it.
struct Part {
    // Name under which ui::forms() shows the window. Two rows share it when the window has two
    // parts.
    const char* form;
    // Counted from 0, as TabControl counts its tabs. A window without tabs has 0 here, and the
    // tests then find no "SSTab1" in it.
    int tab;
    const char* checkSet;  // cell and letter, in order
    // The order has to match `capitals`: the letter at index i goes into the cell at index i. In
    // the Form98 row cell 3 gets "H" and cell 6 gets "I" of "HISTOLOGIE".
    const char* hidden;    // the hidden-word cells in the order of the word
    // When not empty, it needs as many letters as `hidden` has cells, because rightCheck() indexes
    // both with the same i.
    const char* capitals;  // what a right check writes into them ("" : nothing)
    // No preset cell appears in the check set of its part. opensInItsDesignState() relies on this,
    // as it wants the cells of the one locked and filled and those of the other open and empty.
    const char* presets;   // preset cells and their letters
    int first;             // first cell
    int last;              // the cell last in the typing chain
    // Names of the part's own controls: the button that checks, the one that clears, the label
    // with the verdict and the picture shown after a wrong check. The two parts of a window have
    // different ones.
    const char *check, *clear, *result, *error;
    const char* errorText;
    const char* praise;  // the message box of a right check ("" : none)
    // Control names parted by spaces. They must be hidden when the window opens, after a wrong
    // check and after a clear.
    const char* shown;   // what a right check shows besides the result
    unsigned hiddenColour, successColour;
    // Can be higher than the number of the cell that ends the typing chain. In Form99 typing goes
    // from 31 to 69 and back to 32 and ends at 68, so a loop up to 68 would miss cell 69.
    int cells;  // every cell number of the part lies in [first cell, cells]
};

const QString kWrong = QStringLiteral("Někde je CHYBA! - Vyplň správně křížovku.");
const QString kOn = QStringLiteral("Výborně! Pokračuj druhou částí křížovky...");

// The position of a row matters: capitalsMoveTheFocus_data() names rows 4 to 9 by number, and
// several tests take kParts[0], [1], [2], [4] or [9] directly. A row put in before the end shifts
// them to another crossword.
const Part kParts[] = {
    {"Form13", 0, "1v 2í 9i 10k 16t 17k 20a 21j 24m 25e 31í 32p 39n 40a 42y 43b",
     "1 9 16 20 24 31 39 42", "", "", 1, 45, "Command2", "Command1", "Label19", "Image1",
     "Někde je CHYBA! - Vyplň správně křížovku.", "Výborně! Pokračuj druhou částí křížovky...",
     "Label39 Image4", 0xC0C0FF, 0x0000FF, 45},
    {"Form13", 1, "46v 47i 51l 52í 57á 58k 59k 60m 66n 67e 77i 78c 85n 86í 92a 91k",
     "46 51 57 59 66 77 85 92", "", "", 46, 92, "Command7", "Command8", "Label40", "Image2",
     "Někde je CHYBA! - Možná pomůže nápověda.", "", "Label28 Image5", 0xFFFFC0, 0x0000FF, 92},
    {"Form23", 0, "2r 3o 7o 8b 14m 15a 21n 22a 31o 32d 36ž 37k 40o 41b 47v 48r 58n 59s 65í 66š",
     "2 7 13 14 21 31 36 40 47 52 58 65", "", "13z 52á", 1, 68, "Command2", "Command1", "Label19",
     "Image1", "Někde je CHYBA! - Vyplň správně křížovku.",
     "Výborně! Pokračuj druhou částí křížovky...", "Label39 Image2", 0x5CFACB, 0x0000FF, 68},
    {"Form23", 1, "69p 70e 79o 80b 85l 86u 94a 93k 96v 97r 101n 102a 108í 109š",
     "69 79 84 85 94 96 101 108", "", "84h", 69, 111, "Command7", "Command8", "Label40", "Image8",
     "CHYBA! - vyplň správně křížovku", "", "Label28 Image5", 0xFFC0FF, 0x0000FF, 111},
    {"Form98", 0, "3h 4á 6i 7n 10s 11m 14t 15i 18o 19r 26l 27a 34o 35d 39g 40i 48i 49n 52e 53h",
     "3 6 10 14 18 26 34 39 48 52", "HISTOLOGIE", "", 1, 57, "Command2", "Command1", "Label19",
     "Image1", "Někde je CHYBA! - Vyplň správně křížovku.", "Výborně!", "Label39 Image2", 0x80FFFF,
     0x0080FF, 57},
    {"Form99", 0,
     "1t 2o 9a 10š 16j 17a 24n 25í 27o 28s 32s 33a 41n 42í 45u 46h 49b 50u 59n 60í 63é 64v",
     "1 9 16 24 27 32 41 45 49 59 63", "TAJNOSNUBNÉ", "", 1, 68, "Command2", "Command1", "Label19",
     "Image1", "Někde je CHYBA! - Vyplň správně křížovku.", "Výborně!", "Label39 Image2", 0x80FF80,
     0xFFFF00, 69},
    {"Form100", 0, "1p 2š 9o 10s 15č 16e 24e 23o 26t 27é 34d 35u 42ě 43ž 50l 51e 52o 53b 65h 66l",
     "1 9 15 24 26 34 42 50 52 65", "POČETDĚLOH", "", 1, 70, "Command2", "Command1", "Label19",
     "Image1", "Někde je CHYBA! - Vyplň správně křížovku.",
     "Výborně! Pokračuj druhou částí křížovky...", "Label39 Image2", 0xFFC0FF, 0x00FF00, 70},
    {"Form100", 1, "71z 72a 81á 80t 82r 83á 88o 89n 95d 96r 103k 104l 108u 109k",
     "71 81 82 88 95 103 108", "ZÁRODKU", "", 71, 114, "Command7", "Command8", "Label40", "Image8",
     "Někde je CHYBA! - Vyplň správně křížovku.", "", "Label28 Image5", 0xFFC0FF, 0x00FF00, 115},
    {"Form101", 0,
     "1p 2o 8r 9o 17a 18k 29v 30a 34d 35i 40ě 41s 46p 47e 53o 54b 60d 61o 72o 73l 74b 75l 84n "
     "85k 90ě 91d",
     "1 8 17 29 34 40 46 53 60 72 74 84 90", "PRAVDĚPODOBNĚ", "", 1, 93, "Command2", "Command1",
     "Label19", "Image1", "Někde je CHYBA! - Vyplň správně křížovku.",
     "Výborně! Pokračuj druhou částí křížovky...", "Label39", 0xFFC0C0, 0x00FF00, 93},
    {"Form101", 1,
     "98s 99e 113a 112k 117r 118s 123š 124t 132í 133k 137p 138ř 145v 146i 151o 152n 143d 148n "
     "155í",
     "98 108 113 117 123 132 134 137 142 145 151 143 148 155", "STARŠÍAPŮVODNÍ", "108t 134a 142ů",
     94, 155, "Command7", "Command8", "Label40", "Image8",
     "Někde je CHYBA! - Vyplň správně křížovku.", "", "", 0xFFC0C0, 0x00FF00, 155},
};

// Names a data row in the test output. The tab counts from 0 and the name from 1, so Form13 with
// tab 1 becomes "Form13 part 2".
QString partName(const Part& p) {
    return QStringLiteral("%1 part %2").arg(p.form).arg(p.tab + 1);
}

}  // namespace

// Qt Test runs the private slots as tests, once for each row that the slot of the same name with
// `_data` adds. init() and cleanup() run around each row, so no row sees the windows, messages or
// files of the one before. Most tests take a row of kParts, bring its part to the front with
// show(), fill cells by number, click the part's own buttons and compare what the window and the
// recorded dialogs show.
class Crosswords : public QObject {
    Q_OBJECT
  private slots:
    // The content has to be on disk before a test shows its first window, because the windows read
    // their pictures from these files while they load.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        content::writeGameContent(f_->root(), true);
    }
    // Drops the old fixture here rather than in init(), where assigning a new one would build it
    // while the old one still lived.
    void cleanup() { f_.reset(); }

    // Shared by the tests that run over all parts. Qt does not take it for a test itself, because
    // its name ends in `_data`. The row holds only the index, and the test looks the part up in
    // kParts.
    void parts_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kParts)); ++i)
            QTest::newRow(qPrintable(partName(kParts[i]))) << i;
    }

    // The window opens with every cell empty but the preset ones, the hidden-word cells in
    // their colour, nothing judged.
    void opensInItsDesignState_data() { parts_data(); }
    // Shows the window directly and not through show(), which would switch the tab or set the
    // focus and so hide what the window does by itself.
    void opensInItsDesignState() {
        QFETCH(int, row);
        const Part& p = kParts[row];
        ui::Form& w = ui::forms().show(p.form);
        // QApplication::focusWidget() gives a widget only while a window of the program is active,
        // so the focus check at the end needs this.
        QApplication::setActiveWindow(w.window());
        // Comes first because a failed load reports itself in a message box; its text is then
        // printed instead of a less clear failure further down.
        QVERIFY2(f_->dialogs->messages.isEmpty(), qPrintable(f_->dialogs->texts().join("|")));
        const QList<Pair> presets = pairs(p.presets);
        for (const Pair& pr : presets) {
            QCOMPARE(cell(w, pr.cell).Text(), pr.letter);
            QVERIFY(cell(w, pr.cell).Locked());
        }
        for (const Pair& c : pairs(p.checkSet)) {
            QVERIFY(cell(w, c.cell).Text().isEmpty());
            QVERIFY(!cell(w, c.cell).Locked());
        }
        for (int h : numbers(p.hidden)) QCOMPARE(cell(w, h).BackColor(), ole(p.hiddenColour));
        QVERIFY(w.control<ui::Label>(p.result).Caption().isEmpty());
        QVERIFY(!w.control<ui::Image>(p.error).Visible());
        for (const QString& s : QString(p.shown).split(' ', Qt::SkipEmptyParts))
            QVERIFY2(!w.find<ui::ControlBase>(s)->Visible(), qPrintable(s));
        // Holds for the second parts too, although the first tab is still in front. Visible() is
        // thus read as the control's own setting, not as whether it can be seen on the screen.
        QVERIFY(w.control<ui::CommandButton>(p.check).Visible());
        if (auto* tabs = w.find<ui::TabControl>("SSTab1")) QCOMPARE(tabs->Tab(), 0);
        // The focus starts in cell 1 for the rows of a second part as well, as nothing has
        // switched the tab yet.
        QCOMPARE(QApplication::focusWidget(), &cell(w, 1));
    }

    // Right letters in the cells of the check set alone: every other cell stays empty.
    void rightCheck_data() { parts_data(); }
    // Fills only the check set and expects the full success: verdict, message box, colours,
    // capitals and the extra controls.
    void rightCheck() {
        QFETCH(int, row);
        const Part& p = kParts[row];
        ui::Form& w = show(p);
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>(p.check).click();
        QCOMPARE(w.control<ui::Label>(p.result).Caption(), QStringLiteral("Správně!"));
        QCOMPARE(f_->dialogs->beeps, 0);
        // Of a window with two parts, only the first part praises in a message box. The second
        // shows its verdict in the window alone.
        if (QString(p.praise).isEmpty()) {
            QVERIFY(f_->dialogs->messages.isEmpty());
        } else {
            QCOMPARE(f_->dialogs->texts(), QStringList{QString::fromUtf8(p.praise)});
            QCOMPARE(f_->dialogs->messages.first().title, QStringLiteral("Správně!"));
            QCOMPARE(f_->dialogs->messages.first().icon(), int(ui::vbInformation));
        }
        const QList<int> hidden = numbers(p.hidden);
        const QString capitals = QString::fromUtf8(p.capitals);
        // Walks the hidden word cell by cell. The colour must change in each part, but a letter is
        // compared only where the part has capitals; Form13 and Form23 have none.
        for (int i = 0; i < hidden.size(); ++i) {
            QCOMPARE(cell(w, hidden[i]).BackColor(), ole(p.successColour));
            if (!capitals.isEmpty()) QCOMPARE(cell(w, hidden[i]).Text(), QString(capitals[i]));
        }
        for (const QString& s : QString(p.shown).split(' ', Qt::SkipEmptyParts))
            QVERIFY2(w.find<ui::ControlBase>(s)->Visible(), qPrintable(s));
        QVERIFY(!w.control<ui::Image>(p.error).Visible());
        expectJudged(w, p);
        // A right first part must not turn to the second tab by itself, even when its message says
        // to go on with it.
        if (auto* tabs = w.find<ui::TabControl>("SSTab1")) QCOMPARE(tabs->Tab(), p.tab);
    }

    // Each way of being wrong in one cell of the check set, in every part.
    void wrongCheck_data() {
        // Adds five rows for each part. The columns must keep the names and types that
        // wrongCheck() fetches, as QFETCH finds them by name and stops the test when the type
        // differs.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("index");  // of the pair made wrong; -1: every cell empty
        QTest::addColumn<QString>("how");
        for (int i = 0; i < int(std::size(kParts)); ++i) {
            const QList<Pair> set = pairs(kParts[i].checkSet);
            const QString name = partName(kParts[i]);
            // With index -1 the test writes nothing at all, so the part is checked as it opened.
            QTest::newRow(qPrintable(name + " empty")) << i << -1 << QString();
            // Cell and letter are right but for the case: Form13 part 1 gets "V" in cell 1 where
            // "v" is wanted.
            QTest::newRow(qPrintable(name + " capital")) << i << 0 << QStringLiteral("upper");
            QTest::newRow(qPrintable(name + " last cell empty"))
                << i << int(set.size() - 1) << QString();
            // Takes a cell from the middle, so that a check which looks only at the ends would be
            // found out. Form13 part 1 has 16 pairs; index 8 is "24m", and cell 24 gets "mm".
            QTest::newRow(qPrintable(name + " two letters"))
                << i << int(set.size() / 2) << QStringLiteral("twice");
            // A letter with a diacritic written without it.
            for (int k = 0; k < set.size(); ++k) {
                // Form D splits a letter into its base and the mark, so "í" becomes "i" and a
                // combining accent, and left(1) keeps "i". A letter without a mark comes out
                // unchanged and the search goes on.
                const QString plain =
                    set[k].letter.normalized(QString::NormalizationForm_D).left(1);
                if (plain != set[k].letter) {
                    QTest::newRow(qPrintable(name + " without diacritic"))
                        << i << k << QStringLiteral("plain");
                    // One such row is enough for a part: the first letter with a mark. In Form13
                    // part 1 that is k = 1, the "í" of cell 2.
                    break;
                }
            }
        }
    }
    void wrongCheck() {
        QFETCH(int, row);
        QFETCH(int, index);
        QFETCH(QString, how);
        const Part& p = kParts[row];
        ui::Form& w = show(p);
        const QList<Pair> set = pairs(p.checkSet);
        // All other cells of the set get their right letter, so that the one changed cell alone
        // decides the verdict.
        if (index >= 0)
            for (int k = 0; k < set.size(); ++k) {
                QString letter = set[k].letter;
                if (k == index) {
                    // Any other value of `how`, here the empty string, leaves the cell empty.
                    if (how == "upper")
                        letter = letter.toUpper();
                    else if (how == "twice")
                        letter += letter;
                    else if (how == "plain")
                        letter = letter.normalized(QString::NormalizationForm_D).left(1);
                    else
                        letter.clear();
                }
                cell(w, set[k].cell).setText(letter);
            }
        w.control<ui::CommandButton>(p.check).click();
        QCOMPARE(w.control<ui::Label>(p.result).Caption(), QString::fromUtf8(p.errorText));
        QVERIFY(w.control<ui::Image>(p.error).Visible());
        // A wrong check beeps once and opens no message box, the reverse of a right one.
        QCOMPARE(f_->dialogs->beeps, 1);
        QVERIFY(f_->dialogs->messages.isEmpty());
        // The hidden word must stay as it was: no new colour, and no capitals in the preset cells
        // that belong to it. In Form23 part 1 cell 13 still holds "z".
        for (int h : numbers(p.hidden)) {
            QCOMPARE(cell(w, h).BackColor(), ole(p.hiddenColour));
            for (const Pair& pr : pairs(p.presets))
                if (pr.cell == h) QCOMPARE(cell(w, h).Text(), pr.letter);
        }
        for (const QString& s : QString(p.shown).split(' ', Qt::SkipEmptyParts))
            QVERIFY2(!w.find<ui::ControlBase>(s)->Visible(), qPrintable(s));
        // A wrong check closes the part just as a right one does, so the player has to press the
        // clear button before trying again.
        expectJudged(w, p);
    }

    // A wrong letter outside the check set is never looked at.
    void cellsOutsideTheCheckSetDoNotCount_data() { parts_data(); }
    void cellsOutsideTheCheckSetDoNotCount() {
        QFETCH(int, row);
        const Part& p = kParts[row];
        ui::Form& w = show(p);
        // Cells that are already accounted for: the check set and the presets. The loop below
        // fills whatever else the part has.
        QSet<int> compared;
        for (const Pair& c : pairs(p.checkSet)) {
            cell(w, c.cell).setText(c.letter);
            compared << c.cell;
        }
        for (const Pair& pr : pairs(p.presets)) compared << pr.cell;
        int others = 0;
        // Runs over numbers, not over a list of cells, and so has to skip those without a control.
        for (int n = p.first; n <= p.cells; ++n)
            if (!compared.contains(n) && w.hasControl(QStringLiteral("Text%1").arg(n))) {
                cell(w, n).setText(QStringLiteral("Q"));
                ++others;
            }
        // Without this the test would pass for nothing if a wrong range in the table left no cell
        // to fill.
        QVERIFY(others > 0);
        w.control<ui::CommandButton>(p.check).click();
        QCOMPARE(w.control<ui::Label>(p.result).Caption(), QStringLiteral("Správně!"));
    }

    // "Vymazat" after a check, right or wrong, opens the part again and empties all it holds
    // but the preset cells.
    void clearAfterCheck_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("right");
        for (int i = 0; i < int(std::size(kParts)); ++i) {
            QTest::newRow(qPrintable(partName(kParts[i]) + " right")) << i << true;
            QTest::newRow(qPrintable(partName(kParts[i]) + " wrong")) << i << false;
        }
    }
    void clearAfterCheck() {
        QFETCH(int, row);
        QFETCH(bool, right);
        const Part& p = kParts[row];
        ui::Form& w = show(p);
        const QList<Pair> set = pairs(p.checkSet);
        // "x" is a wrong letter in every cell, as no check set contains it.
        for (const Pair& c : set) cell(w, c.cell).setText(right ? c.letter : QStringLiteral("x"));
        w.control<ui::CommandButton>(p.check).click();
        w.control<ui::CommandButton>(p.clear).click();
        // The check button went away with the verdict, so its return shows that the part is open
        // again.
        QVERIFY(w.control<ui::CommandButton>(p.check).Visible());
        QVERIFY(w.control<ui::Label>(p.result).Caption().isEmpty());
        QVERIFY(!w.control<ui::Image>(p.error).Visible());
        for (const QString& s : QString(p.shown).split(' ', Qt::SkipEmptyParts))
            QVERIFY2(!w.find<ui::ControlBase>(s)->Visible(), qPrintable(s));
        for (int h : numbers(p.hidden)) QCOMPARE(cell(w, h).BackColor(), ole(p.hiddenColour));
        // Preset cells are left out of the loop below because the windows treat them differently:
        // Form23 unlocks them on a clear and Form101 keeps them locked.
        // seedPresetsOpenAfterAClear() and dicotPresetsStayLocked() cover the two.
        QHash<int, QString> presets;
        for (const Pair& pr : pairs(p.presets)) presets.insert(pr.cell, pr.letter);
        for (int n = p.first; n <= p.cells; ++n) {
            if (!w.hasControl(QStringLiteral("Text%1").arg(n))) continue;
            if (presets.contains(n)) continue;
            QVERIFY2(cell(w, n).Text().isEmpty(), qPrintable(QString::number(n)));
            QVERIFY2(!cell(w, n).Locked(), qPrintable(QString::number(n)));
        }
        // The first cell of the part, not of the window: cell 46 after clearing part 2 of Form13.
        QCOMPARE(QApplication::focusWidget(), &cell(w, p.first));
        // A new try with the right letters succeeds again.
        f_->dialogs->messages.clear();
        // Shows that the clear left no state behind that could spoil the next check.
        for (const Pair& c : set) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>(p.check).click();
        QCOMPARE(w.control<ui::Label>(p.result).Caption(), QStringLiteral("Správně!"));
    }

    // "Vymazat" on an open part empties it and changes nothing else.
    void clearOnAnOpenPart_data() { parts_data(); }
    // Here the clear comes without a check before it, so nothing is locked or coloured yet and
    // only the letters have to go. The silent dialogs show that it neither judges nor asks first.
    void clearOnAnOpenPart() {
        QFETCH(int, row);
        const Part& p = kParts[row];
        ui::Form& w = show(p);
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>(p.clear).click();
        for (const Pair& c : pairs(p.checkSet)) QVERIFY(cell(w, c.cell).Text().isEmpty());
        QVERIFY(w.control<ui::CommandButton>(p.check).Visible());
        QVERIFY(w.control<ui::Label>(p.result).Caption().isEmpty());
        QCOMPARE(f_->dialogs->beeps, 0);
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Typing a letter moves to the next cell in reading order, past the preset cells; the last
    // cell leads to "Kontrola". Backspace moves nothing.
    void typingSteps_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("to");
        // Names the row after the form and the starting cell, as in "Form13 Text44", so a broken
        // step can be read from the test output.
        const auto step = [](const char* form, int from, const char* to) {
            QTest::newRow(qPrintable(QStringLiteral("%1 Text%2").arg(form).arg(from)))
                << QString(form) << from << QString(to);
        };
        step("Form13", 1, "Text2");
        step("Form13", 44, "Text45");
        // The last cell of a part leads to the check button of the same part: Command2 on the
        // first tab, Command7 on the second.
        step("Form13", 45, "Command2");
        step("Form13", 91, "Text92");
        step("Form13", 92, "Command7");
        // Cell 13 is preset, so 12 leads to 14. The steps from 51 and 83 jump over the presets 52
        // and 84 in the same way.
        step("Form23", 12, "Text14");
        step("Form23", 51, "Text53");
        step("Form23", 68, "Command2");
        step("Form23", 83, "Text85");
        step("Form23", 111, "Command7");
        step("Form98", 56, "Text57");
        step("Form98", 57, "Command2");
        // Reading order is not always the order of the numbers: cell 69 stands between 31 and 32.
        // Form100 has the like with cell 115 between 77 and 78.
        step("Form99", 31, "Text69");
        step("Form99", 69, "Text32");
        step("Form99", 68, "Command2");
        step("Form100", 69, "Text70");
        step("Form100", 70, "Command2");
        step("Form100", 77, "Text115");
        step("Form100", 115, "Text78");
        step("Form100", 114, "Command7");
        step("Form101", 93, "Command2");
        // This step passes the preset cell 108, and the next two pass the presets 134 and 142.
        step("Form101", 102, "Text109");
        step("Form101", 133, "Text135");
        step("Form101", 141, "Text143");
        step("Form101", 154, "Text155");
        step("Form101", 155, "Command7");
    }
    void typingSteps() {
        QFETCH(QString, form);
        QFETCH(int, from);
        QFETCH(QString, to);
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        auto& box = cell(w, from);
        auto* tabs = w.find<ui::TabControl>("SSTab1");
        // A cell on a page that is not in front cannot take the focus, so the second tab is opened
        // for it first. Windows without tabs give a null pointer and skip this.
        if (tabs && !tabs->page(0)->isAncestorOf(&box)) tabs->setTab(1);
        box.SetFocus();
        type(&box, QStringLiteral("a"));
        // The focus is compared by object name, as the target may be a cell or a button.
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        // A second letter into a full cell moves on as well, and stays in that cell.
        box.SetFocus();
        // The cell already holds "a". The window must not replace it or refuse the second letter,
        // as the check relies on "two letters" being possible and wrong.
        type(&box, QStringLiteral("b"));
        QCOMPARE(box.Text(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        // Backspace that leaves a letter is a change with text, and moves on too; the one that
        // empties the cell moves nothing.
        box.SetFocus();
        // End drops a selection and puts the cursor behind the last letter, so that Backspace
        // removes exactly one: "ab" becomes "a".
        QTest::keyClick(&box, Qt::Key_End);
        QTest::keyClick(&box, Qt::Key_Backspace);
        QCOMPARE(box.Text(), QStringLiteral("a"));
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        box.SetFocus();
        QTest::keyClick(&box, Qt::Key_End);
        // Now "a" becomes empty. The focus has to stay, so that the player can type another letter
        // into the same cell.
        QTest::keyClick(&box, Qt::Key_Backspace);
        QVERIFY(box.Text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), &box);
    }

    // After a right check the capitals hop the focus along as typed letters would.
    void capitalsMoveTheFocus_data() {
        // Covers rows 4 to 9, the parts whose right check writes capitals. The first four rows
        // write none, so nothing would move there.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Form98") << 4 << "Command1";
        QTest::newRow("Form99") << 5 << "Command1";
        QTest::newRow("Form100 part 1") << 6 << "Command1";
        QTest::newRow("Form100 part 2") << 7 << "Command8";
        // The hidden word of this part ends in cell 90, and the focus rests in the cell after it.
        // In part 2 it rests in 149, the cell after 148, which is the last but one of its word.
        QTest::newRow("Form101 part 1") << 8 << "Text91";
        QTest::newRow("Form101 part 2") << 9 << "Text149";
    }
    void capitalsMoveTheFocus() {
        QFETCH(int, row);
        QFETCH(QString, focus);
        const Part& p = kParts[row];
        ui::Form& w = show(p);
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        // The click calls the button without a mouse, so the focus found afterwards comes from the
        // check itself.
        w.control<ui::CommandButton>(p.check).click();
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // A wrong check of the gymnosperms leaves "Vymazat" focused too, and Space then clears.
    void spaceClearsAfterAWrongCheck() {
        // Row 4 is Form98. Its cell 3 wants "h", so the capital is enough to make the check wrong,
        // and the other cells can stay empty.
        ui::Form& w = show(kParts[4]);
        cell(w, 3).setText(QStringLiteral("H"));
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        // Space goes to whatever has the focus. It clears the part only because the check moved
        // the focus to Command1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(cell(w, 3).Text().isEmpty());
        QVERIFY(w.control<ui::CommandButton>("Command2").Visible());
        QCOMPARE(QApplication::focusWidget(), &cell(w, 1));
    }

    // The fruits: a wrong second part shows its five hints, and they stay through "Vymazat"
    // and a later right check.
    void fruitHintsStay() {
        const Part& p = kParts[1];
        ui::Form& w = show(p);
        const QStringList hints = {"Label43", "Label44", "Label45", "Label46", "Label47"};
        for (const QString& h : hints) QVERIFY(!w.control<ui::Label>(h).Visible());
        // Nothing has been typed yet, so this check is wrong and brings the hints up.
        w.control<ui::CommandButton>("Command7").click();
        for (const QString& h : hints) QVERIFY(w.control<ui::Label>(h).Visible());
        w.control<ui::CommandButton>("Command8").click();
        for (const QString& h : hints) QVERIFY(w.control<ui::Label>(h).Visible());
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>("Command7").click();
        QCOMPARE(w.control<ui::Label>("Label40").Caption(), QStringLiteral("Správně!"));
        for (const QString& h : hints) QVERIFY(w.control<ui::Label>(h).Visible());
        // The hints are labels whose text is set beforehand; the checks and the clear change
        // whether they show, not what they say.
        QCOMPARE(w.control<ui::Label>("Label44").Caption(), QStringLiteral("strom"));
    }

    // Part 1 right leaves part 2 untouched.
    void onePartLeavesTheOther() {
        ui::Form& w = show(kParts[0]);
        for (const Pair& c : pairs(kParts[0].checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>("Command2").click();
        // Exactly one message, the praise of part 1. A second one would mean that the click had
        // judged part 2 as well.
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QCOMPARE(w.control<ui::TabControl>("SSTab1").Tab(), 0);
        QVERIFY(w.control<ui::CommandButton>("Command7").Visible());
        QVERIFY(w.control<ui::Label>("Label40").Caption().isEmpty());
        // Cell 46 is the first one of part 2; the lock of a judged part must end at the border
        // between the parts.
        QVERIFY(!cell(w, 46).Locked());
    }

    // The seeds: "Vymazat" unlocks the preset cells; what is typed there counts for nothing,
    // moves no focus, and turns red with the rest.
    void seedPresetsOpenAfterAClear() {
        const Part& p = kParts[2];
        ui::Form& w = show(p);
        // The check of the empty part is wrong and locks it, which gives the clear something to
        // unlock.
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(cell(w, 13).Locked());
        w.control<ui::CommandButton>("Command1").click();
        QVERIFY(!cell(w, 13).Locked());
        QVERIFY(!cell(w, 52).Locked());
        QCOMPARE(cell(w, 13).Text(), QStringLiteral("z"));
        cell(w, 13).SetFocus();
        // The letter is added behind the preset one, giving "zq". Cell 13 is not a link of the
        // typing chain, so the focus stays in it.
        type(&cell(w, 13), QStringLiteral("q"));
        QCOMPARE(QApplication::focusWidget(), &cell(w, 13));
        QCOMPARE(cell(w, 13).Text(), QStringLiteral("zq"));
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>("Command2").click();
        // The verdict is right in spite of "zq", because the check does not compare preset cells.
        QCOMPARE(w.control<ui::Label>("Label19").Caption(), QStringLiteral("Správně!"));
        // Cell 13 belongs to the hidden word and is coloured with it, whatever it holds.
        QCOMPARE(cell(w, 13).BackColor(), ole(0x0000FF));
        QVERIFY(cell(w, 13).Locked());
    }

    // The dicots: the preset cells of part 2 stay locked and keep their capitals after a
    // clear, and a new check still succeeds.
    void dicotPresetsStayLocked() {
        const Part& p = kParts[9];
        ui::Form& w = show(p);
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>("Command7").click();
        // Cell 108 is the second of the hidden word and gets its second letter, so the preset "t"
        // turns into "T". Cells 148 and 155 are the last two and get "N" and "Í".
        QCOMPARE(cell(w, 108).Text(), QStringLiteral("T"));
        QCOMPARE(cell(w, 143).BackColor(), ole(0x00FF00));
        QCOMPARE(cell(w, 148).Text(), QStringLiteral("N"));
        QCOMPARE(cell(w, 155).Text(), QStringLiteral("Í"));
        w.control<ui::CommandButton>("Command8").click();
        for (const Pair& pr : pairs(p.presets)) {
            // The clear takes back the colour but not the capital: a preset "t" now reads "T".
            QCOMPARE(cell(w, pr.cell).Text(), pr.letter.toUpper());
            QVERIFY(cell(w, pr.cell).Locked());
            QCOMPARE(cell(w, pr.cell).BackColor(), ole(0xFFC0C0));
        }
        // The preset cells still hold capitals during this second check, so its success also shows
        // that they are not compared.
        for (const Pair& c : pairs(p.checkSet)) cell(w, c.cell).setText(c.letter);
        w.control<ui::CommandButton>("Command7").click();
        QCOMPARE(w.control<ui::Label>("Label40").Caption(), QStringLiteral("Správně!"));
    }

    // A tab click puts the focus into the first cell of part 2, whichever tab was chosen.
    void tabClickFocusesPartTwo_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("first");
        QTest::newRow("Form13") << "Form13"
                                << "Text46";
        QTest::newRow("Form23") << "Form23"
                                << "Text69";
        QTest::newRow("Form100") << "Form100"
                                 << "Text71";
        QTest::newRow("Form101") << "Form101"
                                 << "Text94";
    }
    void tabClickFocusesPartTwo() {
        QFETCH(QString, form);
        QFETCH(QString, first);
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        // Choosing the tab from code stands for the click and has to move the focus in the same
        // way. show() relies on this for second parts.
        tabs.setTab(1);
        QCOMPARE(QApplication::focusWidget()->objectName(), first);
        tabs.setTab(0);
        // Going back to the first tab must not bring the focus back to cell 1.
        QCOMPARE(QApplication::focusWidget()->objectName(), first);
    }

    // Esc on either tab, "> Zábava <" and the close box lead out as the window's table says.
    void waysOut_data() {
        // `how` is either the name of a button to click or one of the words "Esc", "Esc1", "menu"
        // and "close", which waysOut() carries out itself.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("shown");
        for (const char* form : {"Form13", "Form23", "Form98", "Form99", "Form100", "Form101"}) {
            const QString f(form);
            QTest::newRow(qPrintable(f + " games")) << f << "Command3"
                                                    << "Form24";
            QTest::newRow(qPrintable(f + " Esc")) << f << "Esc"
                                                  << "Form24";
            QTest::newRow(qPrintable(f + " main menu")) << f << "menu"
                                                        << "Form2";
            // The close box is the one way whose target differs between the windows: Form13 and
            // Form99 go to Form2, the other four to Form24.
            const bool toMain = f == "Form13" || f == "Form99";
            QTest::newRow(qPrintable(f + " close box"))
                << f << "close" << (toMain ? "Form2" : "Form24");
        }
        QTest::newRow("Form13 Esc on tab 1") << "Form13"
                                             << "Esc1"
                                             << "Form24";
        QTest::newRow("Form101 second games button") << "Form101"
                                                     << "Command6"
                                                     << "Form24";
    }
    void waysOut() {
        QFETCH(QString, form);
        QFETCH(QString, how);
        QFETCH(QString, shown);
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        // "Esc1" opens the second tab first and then falls into the same branch as "Esc", since
        // both begin with those letters.
        if (how == "Esc1") w.control<ui::TabControl>("SSTab1").setTab(1);
        if (how.startsWith("Esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else if (how == "menu")
            w.control<ui::MenuItem>("menu").click();
        else if (how == "close")
            w.window()->close();
        else
            w.control<ui::CommandButton>(how).click();
        // Comes before the checks because closing a window may still have work waiting in the
        // event loop.
        testing::settle();
        QVERIFY(!ui::forms().isLoaded(form));
        QVERIFY(ui::forms().find(shown)->isVisible());
        // The history keeps a window by the digits of its name, so mid(4) cuts "Form24" down to
        // "24".
        QCOMPARE(core::history::entries().last(), shown.mid(4));
        QVERIFY(!f_->app->ended());
    }

    // The normal way back: games menu, crossword, back to the games menu.
    void backLeadsToTheGamesMenu() {
        ui::forms().show("Form2");
        // The buttons are pressed in the windows themselves, because the history has to grow by
        // the normal way through them: "2", then "24", then "98".
        ui::forms().get("Form2").control<ui::CommandButton>("Command17").click();
        ui::forms().get("Form24").control<ui::CommandButton>("Command4").click();
        testing::settle();
        QCOMPARE(core::history::entries(), (QStringList{"2", "24", "98"}));
        ui::forms().get("Form98").control<ui::CommandButton>("Command5").click();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form98"));
        QVERIFY(ui::forms().get("Form24").isVisible());
        // Going back takes "98" off the history instead of adding a second "24".
        QCOMPARE(core::history::entries(), (QStringList{"2", "24"}));
    }

    // The menu item ends the program with one click. The empty message list shows that no question
    // is asked first.
    void konecEndsAtOnce() {
        ui::Form& w = ui::forms().show("Form23");
        w.control<ui::MenuItem>("konec").click();
        QVERIFY(f_->app->ended());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // The learn buttons open their chapter when it is part of the program.
    void learnButtons() {
        ui::Form& w = ui::forms().show("Form101");
        for (const char* b : {"Command4", "Command5"})
            QVERIFY(w.control<ui::CommandButton>(b).Enabled());
        // Leaving for a chapter unloads the crossword, so Form101 must be gone once Form4 shows.
        w.control<ui::CommandButton>("Command5").click();
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form101"));
        QVERIFY(ui::forms().get("Form4").isVisible());
        for (const auto& [form, target] : {std::pair{"Form13", "Form8"},
                                           {"Form23", "Form8"},
                                           {"Form98", "Form36"},
                                           {"Form99", "Form39"},
                                           {"Form100", "Form38"}}) {
            ui::Form& c = ui::forms().show(form);
            // The button is enabled exactly when its chapter's window is known to ui::forms(). The
            // test asks has() instead of naming a state, so it holds both with and without the
            // chapter.
            QCOMPARE(c.control<ui::CommandButton>("Command4").Enabled(), ui::forms().has(target));
            // Unloads the window before the next turn of the loop, so that each form is built
            // anew.
            ui::forms().unloadAll();
        }
    }

    // The icon starts the on-screen keyboard; the windows differ in whether the focus also moves.
    // An empty `focus` column stands for a window that leaves it where it was.
    void keyboardIcon_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("focus");  // empty: the focus stays
        QTest::newRow("Form13 part 2") << "Form13"
                                       << "Image7"
                                       << "Text46";
        QTest::newRow("Form23 part 1") << "Form23"
                                       << "Image9"
                                       << "Text1";
        QTest::newRow("Form98") << "Form98"
                                << "Image3"
                                << "Text1";
        QTest::newRow("Form99") << "Form99"
                                << "Image3"
                                << "Text1";
        QTest::newRow("Form100 part 2") << "Form100"
                                        << "Image10"
                                        << "";
        QTest::newRow("Form101 part 1") << "Form101"
                                        << "Image2"
                                        << "";
    }
    void keyboardIcon() {
        QFETCH(QString, form);
        QFETCH(QString, icon);
        QFETCH(QString, focus);
        // Tells the fake system that a keyboard program is installed, so that the click has
        // something to start. The fake shell only records the start.
        f_->fakes.system->programs.insert("onboard", "/usr/bin/onboard");
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        auto& image = w.control<ui::Image>(icon);
        QCOMPARE(image.ToolTipText(), QStringLiteral("Zobrazit klávesnici na obrazovce"));
        // Puts the focus into a cell that no row expects as the icon's target, so that moving and
        // staying can be told apart.
        cell(w, 3).SetFocus();
        image.click();
        QCOMPARE(f_->fakes.shell->started.size(), 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), focus.isEmpty() ? "Text3" : focus);
    }

    // One file for each stage of the loading: the background, a clue and the last clue. A load
    // that stopped looking after its first pictures would fail the later rows.
    void missingPictureStops_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        QTest::newRow("background") << "Form13"
                                    << "soubory/pozadi.jpg";
        QTest::newRow("clue") << "Form98"
                              << QString::fromUtf8("soubory/image/nahosemenné/modřín.jpg");
        QTest::newRow("last clue")
            << "Form101" << QString::fromUtf8("soubory/image/ostatní/35_stetka_lesni.jpg");
    }
    void missingPictureStops() {
        QFETCH(QString, form);
        QFETCH(QString, file);
        // Makes sure that the path is right before the file is removed. With a misspelt name the
        // test would otherwise fail for a reason hard to see.
        QVERIFY(f_->exists(file));
        f_->removeFile(file);
        ui::forms().show(form);
        QVERIFY(f_->app->ended());
        // Compares the whole list, so the loading has to stop at the first missing file with a
        // single message.
        QCOMPARE(f_->dialogs->texts(),
                 QStringList{QStringLiteral(
                     "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.")});
        QCOMPARE(f_->dialogs->messages.first().title, QStringLiteral("Chyba"));
    }

    // The second part's pictures decode when its tab first shows, each file once for its size;
    // the first part's at the load.
    void secondPartDecodesWhenItsTabShows_data() {
        QTest::addColumn<QString>("form");
        for (const char* form : {"Form13", "Form23", "Form100", "Form101"})
            QTest::newRow(form) << form;
    }
    void secondPartDecodesWhenItsTabShows() {
        QFETCH(QString, form);
        // A picture kept from an earlier test would not be decoded again and the count would come
        // out too low.
        QPixmapCache::clear();
        // The counter runs on through the whole program, so only the difference from here counts.
        const int start = ui::coveringDecodes();
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        const games::Crossword& table = *games::crossword(form);
        // Sets, because the same file at the same size is decoded once however many boxes show it.
        // The size is part of the key, as another size needs a decode of its own.
        QSet<QString> pictures[2];  // by tab: file and size
        for (const char* name : table.loadOrder) {
            auto& box = w.control<ui::PictureBox>(QString::fromUtf8(name));
            QString file;
            for (size_t i = 0; i < table.parts.size(); ++i) {
                // The boxes Picture9 and Picture10 carry the backgrounds of the first and second
                // part. Their file stands in the part itself and not among its clue pictures.
                if (qstrcmp(name, i == 0 ? "Picture9" : "Picture10") == 0)
                    file = QString::fromUtf8(table.parts[i].background);
                // A clue without a file is one of the window's own drawings and is not decoded
                // from disk.
                for (const games::CluePicture& c : table.parts[i].pictures)
                    if (c.file && qstrcmp(c.name, name) == 0) file = QString::fromUtf8(c.file);
            }
            // isAncestorOf() is false for a widget and itself, so a box that is the page has to be
            // compared on its own.
            const int tab = tabs.page(0)->isAncestorOf(&box) || &box == tabs.page(0) ? 0 : 1;
            pictures[tab]
                << QStringLiteral("%1 %2x%3").arg(file).arg(box.width()).arg(box.height());
        }
        QVERIFY(!pictures[0].isEmpty() && !pictures[1].isEmpty());
        QCOMPARE(ui::coveringDecodes() - start, int(pictures[0].size()));
        QCOMPARE(QApplication::focusWidget(), w.control<ui::TextBox>("Text1").widget());
        const int both = int((pictures[0] | pictures[1]).size());  // a shared background once
        tabs.setTab(1);
        QCOMPARE(ui::coveringDecodes() - start, both);
        // The way there and back must decode nothing more, as the pictures stay in their boxes
        // once set.
        tabs.setTab(0);
        tabs.setTab(1);
        QCOMPARE(ui::coveringDecodes() - start, both);
        for (const char* name : table.loadOrder)
            QVERIFY2(w.control<ui::PictureBox>(QString::fromUtf8(name)).hasPicture(), name);
    }

    // The window's own clue drawings: those of the first page show with it, those of the
    // second when its tab first shows, each the drawing of what it shows at its box's size.
    void ownDrawingsShowWithTheirPage_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        QTest::newRow("Form13") << "Form13" << QStringList{"Picture8", "Picture7", "Picture4"}
                                << QStringList{"Picture16", "Picture15", "Picture18"};
        QTest::newRow("Form23") << "Form23" << QStringList{"Picture5", "Picture6"}
                                << QStringList{"Picture15", "Picture18", "Picture11", "Picture13",
                                               "Picture16", "Picture17", "Picture12"};
    }
    void ownDrawingsShowWithTheirPage() {
        QFETCH(QString, form);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        // The first turn starts with an empty cache and has to draw; the second finds the drawings
        // kept from the first. Both have to end with the same pictures.
        for (int open = 0; open < 2; ++open) {  // drawn, then kept
            if (open == 0) QPixmapCache::clear();
            ui::Form& w = ui::forms().show(form);
            QApplication::setActiveWindow(w.window());
            const auto shown = [&w](const QString& name) {
                return !w.control<ui::PictureBox>(name).pixmap().isNull();
            };
            for (const QString& name : first) QVERIFY2(shown(name), qPrintable(name));
            // Asked only in the first turn, when the cache is empty and an early picture would
            // mean a drawing made before its page was shown.
            if (open == 0)
                for (const QString& name : second) QVERIFY2(!shown(name), qPrintable(name));
            w.control<ui::TabControl>("SSTab1").setTab(1);
            const games::Crossword& table = *games::crossword(form);
            for (const QString& name : first + second) {
                QVERIFY2(shown(name), qPrintable(name));
                auto& box = w.control<ui::PictureBox>(name);
                // Looks the clue up by its box name in both parts, so that the expected picture is
                // drawn from the same table entry the window uses.
                const games::CluePicture* clue = nullptr;
                for (const games::CrosswordPart& part : table.parts)
                    for (const games::CluePicture& c : part.pictures)
                        if (name == QString::fromUtf8(c.name)) clue = &c;
                QVERIFY(clue && !clue->file);
                // Drawn at the size of the box, not scaled to it, so the pixels can be compared
                // one by one below.
                QCOMPARE(box.pixmap().size(), box.size());
                QVERIFY2(box.pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                             games::drawClue(clue->art, box.size()),
                         qPrintable(name));
            }
            ui::forms().unloadAll();
        }
    }

    // The page's pictures show their pictures wherever no control of the page lies on them.
    void picturesShowWhereNothingLiesOnThem_data() {
        QTest::addColumn<QString>("form");
        for (const char* form : {"Form13", "Form23", "Form98", "Form99", "Form100", "Form101"})
            QTest::newRow(form) << form;
    }
    void picturesShowWhereNothingLiesOnThem() {
        QFETCH(QString, form);
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        int boxes = 0;
        for (const QString& name : w.controlNames()) {
            // Gives null for a control of another kind, which the next condition then skips.
            auto* box = w.find<ui::PictureBox>(name);
            // The photos and clue drawings; the small pictures with their clear parts are left out.
            if (!box || !box->isVisible() || !box->hasPicture() ||
                box->Picture().size() != box->size() || box->Picture().hasAlphaChannel())
                continue;
            ++boxes;
            // Both images are brought to one format first, because QImage counts images of
            // different formats as unequal even when they look the same.
            const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage picture = box->Picture().toImage().convertToFormat(QImage::Format_RGB32);
            // grab() paints the child widgets too. Their rectangles are cut out of the region, and
            // what is left must show the bare picture.
            QRegion open(box->rect());
            for (const QWidget* c : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (c->isVisible()) open -= c->geometry();
            // A box wholly covered by its children would leave nothing to compare and pass
            // unnoticed.
            QVERIFY2(!open.isEmpty(), qPrintable(name));
            for (const QRect& r : open) QVERIFY2(shot.copy(r) == picture.copy(r), qPrintable(name));
        }
        // Guards against a filter that skips too much: at least five boxes must really have been
        // compared.
        QVERIFY(boxes >= 5);
    }

    // The second tab's cells and texts are made when it first shows, and then show as they
    // do when something asked for them before: made on a page already shown, none of them
    // stays hidden that should show, and the page looks the same.
    void secondPartIsMadeWhenItsTabShows_data() {
        QTest::addColumn<QString>("form");
        for (const char* form : {"Form13", "Form23", "Form100", "Form101"})
            QTest::newRow(form) << form;
    }
    void secondPartIsMadeWhenItsTabShows() {
        QFETCH(QString, form);
        QImage look[2];
        // Shows the window, opens its second tab and returns what can be seen there as text. With
        // askFirst, controlNames() makes the controls before the tab shows; without it the tab has
        // to make them.
        const auto shown = [&form, &look](bool askFirst) {
            ui::Form& w = ui::forms().show(form);
            QApplication::setActiveWindow(w.window());
            auto& tabs = w.control<ui::TabControl>("SSTab1");
            // A QVERIFY cannot leave a lambda that returns a value. The early return hands back a
            // single line instead, which then differs from the other list and appears in the
            // failure.
            if (askFirst)
                (void)w.controlNames();
            else if (!tabs.page(1)->findChildren<QLineEdit*>().isEmpty())
                return QStringList{"the second tab's cells were made at the load"};
            tabs.setTab(1);
            QStringList state;
            for (const QString& name : w.controlNames()) {
                auto* c = w.find<ui::ControlBase>(name);
                if (c && tabs.page(1)->isAncestorOf(c->widget()))
                    state << QStringLiteral("%1 %2 %3")
                                 .arg(name)
                                 .arg(c->Visible())
                                 .arg(c->widget()->isVisible());
            }
            // The controls may be listed in another order when they are made at another time, and
            // that order is not what is tested.
            state.sort();
            state << QStringLiteral("focus ") + QApplication::focusWidget()->objectName();
            look[askFirst] = tabs.page(1)->grab().toImage();
            ui::forms().unloadAll();
            return state;
        };
        const QStringList onShow = shown(false);
        const QStringList askedFirst = shown(true);
        // Two empty lists would be equal as well, so the second page has to have a fair number of
        // controls.
        QVERIFY(askedFirst.size() > 20);
        QCOMPARE(onShow, askedFirst);
        QVERIFY(!look[1].isNull());
        QVERIFY(look[0] == look[1]);
    }

    // The first part's cells but the first are made once the window has painted; until then
    // the panel draws them as they look. Made then, they stand on the way of Tab, in the order a
    // screen reader reads the panel and with their names, as they do when a lookup by name has
    // made them before.
    void cellsMadeAfterThePaint_data() {
        QTest::addColumn<QString>("form");
        for (const char* form : {"Form13", "Form23", "Form98", "Form99", "Form100", "Form101"})
            QTest::newRow(form) << form;
    }
    void cellsMadeAfterThePaint() {
        QFETCH(QString, form);
        // Index 0 holds the run in which the cells are made after the paint, index 1 the run in
        // which a lookup made them before.
        QStringList tab[2], read[2];
        QImage look[2];
        for (int askFirst = 0; askFirst < 2; ++askFirst) {
            ui::Form& w = ui::forms().show(form);
            QApplication::setActiveWindow(w.window());
            QWidget* panel = w.control<ui::Frame>("Frame1").widget();
            // The focused cell with its cursor is left out of the pictures.
            const auto picture = [panel, &w] {
                // Paints over cell 1 in black, since its blinking cursor could make two equal
                // panels differ.
                QImage shot = panel->grab().toImage();
                QPainter(&shot).fillRect(cell(w, 1).geometry(), Qt::black);
                return shot;
            };
            if (askFirst) {
                (void)w.controlNames();
            } else {
                // Has to come before anything that looks a control up by name or runs the event
                // loop, as both make the remaining cells.
                QCOMPARE(panel->findChildren<QLineEdit*>().size(), 1);
                const QImage drawn = picture();
                // Runs the event loop until the cells are there. The picture taken before is then
                // compared with the panel holding the real cells.
                QTRY_VERIFY(panel->findChildren<QLineEdit*>().size() > 20);
                QVERIFY(drawn == picture());
            }
            look[askFirst] = picture();
            const int cells = int(panel->findChildren<QLineEdit*>().size());
            cell(w, 1).SetFocus();
            // Three steps more than there are cells, so that the focus surely leaves the panel and
            // the order behind it is recorded too.
            for (int i = 0; i < cells + 3; ++i) {
                tab[askFirst] << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            // Reads the panel as a screen reader does, child by child, with role and name.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(panel);
            for (int i = 0; i < a->childCount(); ++i)
                read[askFirst] << QStringLiteral("%1 %2")
                                      .arg(a->child(i)->role())
                                      .arg(a->child(i)->text(QAccessible::Name));
            ui::forms().unloadAll();
        }
        // Tab goes through the cells in their order, then on out of them.
        int last = 0;
        // The numbers must rise along the way of Tab. In Form99 this differs from typing, which
        // visits 69 between 31 and 32.
        for (int i = 0; i < tab[0].size() && tab[0][i].startsWith("Text"); ++i) {
            QVERIFY2(tab[0][i].mid(4).toInt() > last, qPrintable(tab[0].join(' ')));
            last = tab[0][i].mid(4).toInt();
        }
        QVERIFY(!tab[0].last().startsWith("Text"));
        QCOMPARE(tab[0], tab[1]);
        QCOMPARE(read[0], read[1]);
        // Makes sure that the equal lists above really contain the named cells and are not equally
        // poor.
        QVERIFY(read[0].filter(QStringLiteral(". písmeno")).size() > 20);
        QVERIFY(look[0] == look[1]);
    }

    // A cell not made yet is made when it is needed: Tab from the first cell goes on to it,
    // a click on it gives it the focus, a lookup by name finds it.
    void cellsNotMadeYetWhenNeeded_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("how");
        for (const char* form : {"Form13", "Form98", "Form101"})
            for (const char* how : {"Tab", "click", "name"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(form, how))) << form << how;
    }
    void cellsNotMadeYetWhenNeeded() {
        QFETCH(QString, form);
        QFETCH(QString, how);
        QRect second;  // where the second cell stands in the panel
        {
            ui::Form& w = ui::forms().show(form);
            // This first window only tells where cell 2 stands. Asking for it makes the cells, so
            // the window is unloaded and the test goes on with a fresh one.
            second = cell(w, 2).geometry();
            ui::forms().unloadAll();
        }
        ui::Form& w = ui::forms().show(form);
        QApplication::setActiveWindow(w.window());
        QWidget* panel = w.control<ui::Frame>("Frame1").widget();
        // Confirms the starting point: only the first cell exists, so each of the three ways below
        // really meets a cell not made yet.
        QCOMPARE(panel->findChildren<QLineEdit*>().size(), 1);
        if (how == "Tab") {
            QTest::keyClick(&cell(w, 1), Qt::Key_Tab);
        } else if (how == "click") {
            // The click goes to the panel, because no widget stands at that place yet. The panel
            // has to make the cell and pass the focus to it.
            QTest::mouseClick(panel, Qt::LeftButton, {}, second.center());
        } else {
            QVERIFY(w.find<ui::TextBox>("Text2"));
            cell(w, 2).SetFocus();
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text2"));
        QCOMPARE(cell(w, 2).geometry(), second);
        QVERIFY(cell(w, 2).isVisible());
        // Needing one cell makes the others with it, at once and without waiting for the event
        // loop.
        QVERIFY(panel->findChildren<QLineEdit*>().size() > 20);
        // A cell made this way has to be joined to the typing chain as well: the letter arrives
        // and the focus goes on to Text3.
        type(QApplication::focusWidget(), QStringLiteral("x"));
        QCOMPARE(cell(w, 2).Text(), QStringLiteral("x"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text3"));
    }

    // A picture that is no picture ends the loading quietly; the window opens.
    void brokenPictureEndsTheLoading() {
        // The file exists but does not hold an image. Unlike a missing file, this neither ends the
        // program nor shows a message.
        f_->writeFile(QString::fromUtf8("soubory/image/plody/13_rajce.jpg"), "nejde o obrázek");
        ui::Form& w = ui::forms().show("Form13");
        QVERIFY(!f_->app->ended());
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(w.control<ui::PictureBox>("Picture5").hasPicture());
        // The loading stops at the broken file, so the boxes still waiting for their picture stay
        // empty, while Picture5 was filled before.
        QVERIFY(!w.control<ui::PictureBox>("Picture3").hasPicture());
        QVERIFY(!w.control<ui::PictureBox>("Picture6").hasPicture());
        QVERIFY(w.control<ui::PictureBox>("Picture8").hasPicture());  // stored with the window
    }

    // Fixed texts and sizes of two windows, compared with literals so that a change in the window
    // data is noticed.
    void versionAndCaptions() {
        ui::Form& w = ui::forms().show("Form99");
        QCOMPARE(w.Caption(), QStringLiteral("FLAVINKA - Křížovka - Výtrusné rostliny"));
        QCOMPARE(w.control<ui::Label>("Label37").Caption(),
                 QStringLiteral("FLAVINKA - Chlorovka v. 4.0.1"));
        QCOMPARE(w.ScaleWidth(), 15000);
        QCOMPARE(w.ScaleHeight(), 10530);
        // Asked before Form13 opens, because showing a window puts its own number at the end of
        // the history.
        QCOMPARE(core::history::entries().last(), QStringLiteral("99"));
        ui::Form& c = ui::forms().show("Form13");
        QCOMPARE(c.control<ui::TabControl>("SSTab1").TabCaption(1), QStringLiteral("Suché plody"));
        QCOMPARE(c.control<ui::CommandButton>("Command4").Caption(),
                 QStringLiteral("Učit se PLODY >>"));
    }

  private:
    // Brings a part to the front with the focus in its first cell, the state from which most tests
    // start. The window must be active for the focus to count.
    ui::Form& show(const Part& p) {
        ui::Form& w = ui::forms().show(p.form);
        QApplication::setActiveWindow(w.window());
        // Opening the second tab moves the focus to that part's first cell by itself, so only a
        // part on the first tab has to set it here.
        if (p.tab == 1)
            w.control<ui::TabControl>("SSTab1").setTab(1);
        else
            cell(w, 1).SetFocus();
        return w;
    }

    // What a right and a wrong check have in common: the check button is gone and every cell of
    // the part is locked, the presets and those outside the check set included. A failed QVERIFY
    // marks the test as failed but returns only from this helper.
    void expectJudged(ui::Form& w, const Part& p) {
        QVERIFY(!w.control<ui::CommandButton>(p.check).Visible());
        for (int n = p.first; n <= p.cells; ++n)
            if (w.hasControl(QStringLiteral("Text%1").arg(n)))
                QVERIFY2(cell(w, n).Locked(), qPrintable(QString::number(n)));
    }

    // Lives from init() to cleanup(), so there is a new one for each data row.
    std::unique_ptr<Fixture> f_;
};

// Makes the main() with a QApplication, which widgets need, and runs the class. The moc output is
// included below because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(Crosswords)
#include "test_crosswords.moc"
