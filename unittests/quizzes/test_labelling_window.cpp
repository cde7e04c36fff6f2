// The picture-labelling tests: opened from the test menu, filled by dragging terms onto the
// "?" fields, evaluated, stored; the tabbed wood test's completeness check and enlarged
// samples; the missing-content stop; the listed quirks of single tests.

#include <QtTest>

#include "content/labelling_content.h"
#include "content/test_content.h"
#include "core/messages.h"
#include "core/state.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/term_hider.h"
#include "quizzes/labelling/labelling_window.h"
#include "quizzes/menu/quiz_menu.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

using quizzes::LabellingTest;
using quizzes::LabellingWindow;
using testing::Fixture;

namespace {

// Opens a test as the pupil does: a name in the test menu, then the test's button.
LabellingWindow& open(const QString& form, const QString& name = QStringLiteral("Eva Malá")) {
    // Goes through the real menu, so the name field and the button wiring are exercised along with
    // the test form. The result of find is dereferenced straight after the click, so the form must
    // be loaded by then. A form of another class makes the reference cast throw std::bad_cast.
    auto& menu = ui::forms().show("Form46");
    menu.control<ui::TextBox>("Text1").setText(name);
    menu.control<ui::CommandButton>(QString::fromUtf8(quizzes::testButtonFor(form))).click();
    return dynamic_cast<LabellingWindow&>(*ui::forms().find(form));
}

// The name reaches control in the same UTF-8 form the test tables use, so a table entry such as
// fl.name can be passed on unchanged.
ui::Label& label(LabellingWindow& w, const char* name) {
    return w.control<ui::Label>(QString::fromUtf8(name));
}

// Clicks the start button named in the test's own row, then ticks Timer1 by hand instead of
// waiting for it. The tick matters: cellGroups shows a term that is still hidden as designed until
// the first one.
void start(LabellingWindow& w) {
    w.control<ui::CommandButton>(QString::fromUtf8(w.test().start)).click();
    w.timer("Timer1").tick();
}

// Drags the first term still in its column that writes `text` onto the field, one of the
// field's own group first (on a tab, the one the pupil sees beside it); with `ownGroup`,
// only one of those.
bool place(LabellingWindow& w, const char* field, const QString& text, bool ownGroup = false) {
    // A name that is not among the test's fields leaves group at 0, so its search begins with the
    // terms of the first part.
    int group = 0;
    for (const quizzes::LabellingField& f : w.test().fields)
        if (qstrcmp(f.name, field) == 0) group = f.group;
    // Two passes over the same term table. With own true the comparison lets through just the
    // terms of the field's group, with own false just the others. In the cell test both groups
    // hold a "buňka", and this order makes a drop on Label15 take Label36, the term of that
    // field's own group.
    for (bool own : {true, false}) {
        if (!own && ownGroup) break;
        // A term is matched by its Tag, the text a drop writes, and not by its caption; the two
        // differ for several terms. Terms that have left their column are passed over, so of
        // several copies the next one still there is taken. The first match decides: the result of
        // its drag is returned even if the drop is refused.
        for (const quizzes::LabellingTerm& t : w.test().terms)
            if ((t.group == group) == own && quizzes::termTag(t) == text &&
                w.termShown(QString::fromUtf8(t.name)))
                return ui::dragDrop(label(w, t.name), label(w, field));
    }
    return false;
}

// The field one of its answers, from a term still in its column; a field already right stays.
bool placeAnswer(LabellingWindow& w, const quizzes::LabellingField& f) {
    // A field that already shows an accepted answer is left alone and uses up no further term.
    // That lets the callers overlap: a test may call passChecks or place a few terms by hand and
    // then run over all the fields again.
    const QStringList answers = quizzes::acceptedAnswers(f);
    if (answers.contains(label(w, f.name).Caption())) return true;
    // The group is the outer loop and the answers the inner one, so each accepted answer is tried
    // from the field's own group before a term of another group is borrowed. Otherwise a first
    // answer found in a different part could be taken although the second answer stands in the
    // field's own column.
    for (bool own : {true, false})
        for (const QString& answer : answers)
            if (place(w, f.name, answer, own)) return true;
    return false;
}

// Every field its answer.
void fillAllRight(LabellingWindow& w) {
    // A failing QVERIFY2 leaves just this helper, not the test that called it. The failure is
    // recorded with the field's name, but the caller runs on, so later checks may fail as a
    // consequence; the first message is the one to read.
    for (const quizzes::LabellingField& f : w.test().fields) QVERIFY2(placeAnswer(w, f), f.name);
}

// The reference points into the test's own field table, so it needs no owner. A name that is not
// there is a mistake in the test data, and qFatal ends the whole run, which is why nothing is
// returned after the loop.
const quizzes::LabellingField& field(LabellingWindow& w, const QString& name) {
    for (const quizzes::LabellingField& f : w.test().fields)
        if (QString::fromUtf8(f.name) == name) return f;
    qFatal("no field %s", qPrintable(name));
}

// An unknown term name gives an empty string and not a failure, unlike field above.
QString tagOf(LabellingWindow& w, const char* term) {
    for (const quizzes::LabellingTerm& t : w.test().terms)
        if (qstrcmp(t.name, term) == 0) return quizzes::termTag(t);
    return QString();
}

// The tabbed tests: the fields that take the check terms of the later parts.
QList<const quizzes::LabellingField*> checkFields(LabellingWindow& w) {
    // Goes from each check term to its Tag and on to the fields that accept that text, whatever
    // their part. The pointers lead into the test's table and are compared by address in grades,
    // so the table must stay in place. grades also counts each entry as one right field, so two
    // check terms must not lead to the same field there.
    QList<const quizzes::LabellingField*> fields;
    for (const auto& check : w.test().checks)
        for (const char* term : check) {
            // A part without a completeness check holds null names; the fruit tests have no third
            // part, for instance.
            if (!term) continue;
            const QString tag = tagOf(w, term);
            for (const quizzes::LabellingField& f : w.test().fields)
                if (quizzes::acceptedAnswers(f).contains(tag)) fields << &f;
        }
    return fields;
}

// Those fields right, so the evaluation runs.
void passChecks(LabellingWindow& w) {
    // Needed before evaluate in the tabbed tests: with a check term still in its column the button
    // warns and returns without a grade, and the assertions after it would fail for the wrong
    // reason.
    for (const quizzes::LabellingField* f : checkFields(w)) QVERIFY2(placeAnswer(w, *f), f->name);
}

// Evaluates; the grade message is closed and the post, if offered, declined.
void evaluate(LabellingWindow& w, Fixture& f) {
    // Both answers are queued before the click because the dialogs appear while it runs. The grade
    // message takes vbOK and the offer of the post takes vbNo; when the post is not offered, the
    // second answer is not asked for.
    f.dialogs->answers << ui::vbOK << ui::vbNo;
    w.control<ui::CommandButton>("Command1").click();
}

}  // namespace

// Each data row runs on a fixture of its own, with its own content folder, clock, dialogs and
// shell. Most tests follow one path: open the form from the menu, start it, drag terms, evaluate,
// then compare labels, colours, the recorded dialogs and the saved line. A function ending in
// _data supplies the rows for the function of the same name without that ending.
class LabellingTests : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function and again before each data row. The fixture
    // comes first because both content writers need its root folder. Tests that remove or spoil a
    // file do so after this and before the form that reads it is opened.
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
    }
    // Runs after each row, also after a failed one, so files changed by one row do not reach the
    // next.
    void cleanup() { f_.reset(); }

    // The terms and the captions are the two sides of one group: what stands in the column and
    // what its fields show. The last column holds one flag for each term, in the order of the
    // terms.
    void hider_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<bool>>("shown");
        // An untouched field shows "?", which equals no term, so nothing is hidden.
        QTest::newRow("untouched")
            << QStringList{"lýko", "kůra"} << QStringList{"?", "?"} << QList<bool>{true, true};
        // Two fields with the same text hide the one matching term and leave the other: it is the
        // text that counts, not the number of fields showing it.
        QTest::newRow("one used twice") << QStringList{"lýko", "kůra"}
                                        << QStringList{"lýko", "lýko"} << QList<bool>{false, true};
        // The field's text has two blanks between the words, so it hides the second term and
        // leaves the first, which has one. Tests with several copies of a term depend on this;
        // trimming or collapsing blanks would hide the wrong copy.
        QTest::newRow("blanks tell apart")
            << QStringList{"kořenové vlásky", "kořenové  vlásky"}
            << QStringList{"kořenové  vlásky", "?"} << QList<bool>{true, false};
        QTest::newRow("exact case")
            << QStringList{"Golgiho aparát"} << QStringList{"golgiho aparát"} << QList<bool>{true};
    }
    void hider() {
        QFETCH(QStringList, terms);
        QFETCH(QStringList, captions);
        QFETCH(QList<bool>, shown);
        // A second group whose field shows the same text hides only its own term.
        const auto result =
            quizzes::shownTerms({{terms, captions}, {QStringList{terms[0]}, QStringList{"?"}}});
        // The second group repeats the first term beside a field that still shows "?". In the row
        // "one used twice" the first group gives false for "lýko" while the second group keeps it,
        // which shows that captions do not act across groups.
        QCOMPARE(result[0], shown);
        QCOMPARE(result[1], QList<bool>{true});
    }

    // The rows come from the table of tests itself, so a test added there is covered here without
    // a change.
    void allRightGivesSto_data() {
        QTest::addColumn<QString>("form");
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    void allRightGivesSto() {
        QFETCH(QString, form);
        auto& w = open(form);
        QVERIFY(w.isVisible());
        // The name typed into the menu's Text1 has to arrive in the test window, since the saved
        // line below is built with it.
        QCOMPARE(w.control<ui::TextBox>("Text21").Text(), QStringLiteral("Eva Malá"));
        start(w);
        // 207 000 ms are 3 minutes and 27 seconds, the "0:03:27" expected below. The advance has
        // to stand between the start and the evaluation, as the time shown is the span between
        // these two.
        f_->fakes.clock->advanceMs(207'000);
        fillAllRight(w);
        // With every field right no term may be left over, so this also checks the table: a term
        // that no field accepts would stay in its column and fail here by name.
        for (const quizzes::LabellingTerm& t : w.test().terms)
            QVERIFY2(!w.termShown(QString::fromUtf8(t.name)), t.name);
        f_->dialogs->answers << ui::vbOK << ui::vbNo;
        w.control<ui::CommandButton>("Command1").click();
        const int n = int(w.test().fields.size());
        // The labels for the result have different names from test to test, so they are looked up
        // through the row's names and not written out.
        QCOMPARE(label(w, w.test().names.right).Caption(), QString::number(n));
        QCOMPARE(label(w, w.test().names.percent).Caption(), QStringLiteral("100"));
        QCOMPARE(label(w, w.test().names.time).Caption(), QStringLiteral("0:03:27"));
        QCOMPARE(label(w, w.test().names.grade).Caption(), QStringLiteral("VÝBORNĚ!"));
        QVERIFY(w.control<ui::Image>(QString::fromUtf8(w.test().names.grades[0])).Visible());
        QCOMPARE(f_->dialogs->messages.size(), 2);
        // The message writes the grade as "Výborně!", while the label and the saved line use
        // capitals. The two spellings are separate texts and must not be merged.
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Známka z Tvého testu je:\r\nVýborně!"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Výsledek"));
        QVERIFY(f_->dialogs->messages[1].text.startsWith("Chceš zapsat výsledek do ON-LINE"));
        // A full score is written as the word STO where other results have two digits. The time of
        // day in the line is the clock after the advance, 207 seconds past 9:04:56, so changing
        // the advance alters this time as well as the elapsed one.
        const QString line =
            "STO%  - VÝBORNĚ! - Eva Malá - čas: 0:03:27 - dne: 17.12.2026 v "
            "9:08:23 - " +
            QString::fromUtf8(w.test().testName);
        // The same line goes to two places, the common results and the pupil's own, and each must
        // hold it exactly once.
        QCOMPARE(testing::savedLines(), QStringList{line});
        QCOMPARE(testing::savedUserLines(), QStringList{line});
        // The results form opens beside the test, which stays loaded so that the pupil can still
        // look at the coloured fields.
        QVERIFY(ui::forms().isLoaded("Form10"));
        QVERIFY(w.isLoaded());
        // Frozen: nothing can be dragged any more, and no second line comes of the button.
        QVERIFY(
            !ui::dragDrop(label(w, w.test().fields[0].name), label(w, w.test().fields[1].name)));
        // The second click must do nothing at all: neither a further line nor a further dialog,
        // hence both counts are compared again.
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(testing::savedLines().size(), 1);
        QCOMPARE(f_->dialogs->messages.size(), 2);
    }

    // Nothing dropped: every field red, "0", grade 5, "00" in the line, no post offered.
    void nothingDropped() {
        auto& w = open("Form76");
        start(w);
        evaluate(w, *f_);
        for (const quizzes::LabellingField& fl : w.test().fields)
            QCOMPARE(label(w, fl.name).BackColor(), QColor(255, 0, 0));
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("0"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("0"));
        QCOMPARE(label(w, "Label25").Caption(), QStringLiteral("Nedostatečně"));
        QVERIFY(w.control<ui::Image>("Image5").Visible());
        // One message is the grade alone. At 0 % the post is not offered, so the vbNo queued by
        // evaluate finds no question.
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QVERIFY(testing::savedLines().value(0).startsWith("00%  - Nedostatečně - Eva Malá"));
    }

    // From 75 % the post is offered; Yes opens the results board with the values as shown.
    void onlinePost_data() {
        // The root test has 16 fields. 12 right are exactly 75 %, the lowest result that gets the
        // offer; 11 right are 68.75 %, shown as 69, and get none.
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<bool>("offered");
        QTest::newRow("75") << 12 << "75" << true;
        QTest::newRow("69") << 11 << "69" << false;
        QTest::newRow("100") << 16 << "100" << true;
    }
    void onlinePost() {
        QFETCH(int, right);
        QFETCH(QString, percent);
        QFETCH(bool, offered);
        auto& w = open("Form76");
        start(w);
        // Fills the first fields in table order and leaves the rest at "?", so `right` is also the
        // number of fields that count.
        for (int k = 0; k < right; ++k) {
            const quizzes::LabellingField& fl = w.test().fields[k];
            // A field may accept a second answer. The second is tried when the first term has
            // already left its column for another field; a null answer2 must be tested before it
            // is converted.
            QVERIFY(place(w, fl.name, QString::fromUtf8(fl.answer)) ||
                    (fl.answer2 && place(w, fl.name, QString::fromUtf8(fl.answer2))));
        }
        // Here the offer is accepted, unlike in evaluate, so that the shell is asked to open the
        // address. In the 69 row the vbYes stays unused, and the shell must have opened nothing.
        f_->dialogs->answers << ui::vbOK << ui::vbYes;
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(label(w, "Label42").Caption(), percent);
        QCOMPARE(f_->dialogs->messages.size(), offered ? 2 : 1);
        QCOMPARE(f_->fakes.shell->opened.size(), offered ? 1 : 0);
        if (offered) {
            QCOMPARE(f_->dialogs->messages[1].title, QStringLiteral("Dotaz..."));
            const QString address = f_->fakes.shell->opened[0];
            // The percentage is compared with both its ampersands, so "75" cannot be found inside
            // a longer number. The test's name is sent percent-encoded as UTF-8 with a leading
            // blank: %20 is the blank and %C5%99 the letter ř.
            QVERIFY2(address.startsWith("http://") && address.contains("/vysledky/pridavac.php?") &&
                         address.contains("&procento=" + percent + "&") &&
                         address.endsWith("&druh=%20Ko%C5%99eny%20rostlin"),
                     qPrintable(address));
        }
    }

    // After the evaluation its button takes neither a click nor a key: one line only.
    void evaluationOnceFromTheKeyboard() {
        auto& w = open("Form45");
        start(w);
        evaluate(w, *f_);
        auto& button = w.control<ui::CommandButton>("Command1");
        // Qt delivers no clicks or key presses to the action of a disabled button, so this state
        // is what blocks the keyboard. A frozen drag alone would still leave Space and Return able
        // to evaluate again.
        QVERIFY(!button.Enabled());
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(testing::savedLines().size(), 1);
        w.control<ui::CommandButton>("Command2").click();
        // In the cell test the clear hides the term column as well as the test area. The stem and
        // pollination tests keep the column's own setting, see stemClear and panels.
        QVERIFY(!w.control<ui::PictureBox>("Picture13").Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture1").Visible());
        start(w);
        QVERIFY(button.Enabled());
        // After the evaluation with nothing dropped each field was red. The clear and the new
        // start have to undo that as well as the captions, and each field goes back to the colour
        // its table row names, not to one common colour.
        for (const quizzes::LabellingField& fl : w.test().fields) {
            QCOMPARE(label(w, fl.name).Caption(), QStringLiteral("?"));
            QCOMPARE(label(w, fl.name).BackColor(), quizzes::labellingColour(w.test(), fl.colour));
        }
        for (const quizzes::LabellingTerm& t : w.test().terms)
            QVERIFY(w.termShown(QString::fromUtf8(t.name)));
    }

    // A real mouse drag: the term lands on the field and leaves its column at once.
    void mouseDrag() {
        auto& w = open("Form45");
        start(w);
        auto& term = label(w, "Label12");  // "jadérko"
        auto& field = label(w, "Label20");
        // The press goes to the term, the move and the release to the field, so this runs the
        // mouse handling itself. The other tests call ui::dragDrop, which shows nothing about the
        // outline or the events.
        QTest::mousePress(&term, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(ui::dragOutline() && ui::dragOutline()->isVisible());
        QTest::mouseMove(&field, QPoint(5, 5));
        QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(field.Caption(), QStringLiteral("jadérko"));
        // Caption and Tag must agree after a drop. The caption is what the pupil sees and the
        // evaluation colours, the Tag is what a further drag from this field would carry.
        QCOMPARE(w.fieldTag("Label20"), QStringLiteral("jadérko"));
        // No timer tick comes between the drop and this check, so the column has to be updated by
        // the drop itself. termShown and the label's own Visible are both checked, as they must
        // not drift apart.
        QVERIFY(!w.termShown("Label12"));
        QVERIFY(!term.Visible());
        // Another term on the same field: the first comes back at once.
        QVERIFY(place(w, "Label20", QStringLiteral("jádro")));
        QVERIFY(w.termShown("Label12"));
    }

    // The cell test's two groups: "buňka" on a cell field leaves the order term in its row.
    void cellGroups() {
        auto& w = open("Form45");
        // Label36 is the "buňka" of the second group.
        QVERIFY(!label(w, "Label36").Visible());  // hidden as designed until the first tick
        start(w);
        QVERIFY(label(w, "Label36").Visible());
        QVERIFY(place(w, "Label1", QStringLiteral("buňka")));
        QVERIFY(w.termShown("Label36"));
        // The same text again, now on a field of the second group, where place picks Label36 as
        // the group's own term. Until this drop the "buňka" on Label1 must have no effect on it.
        QVERIFY(place(w, "Label15", QStringLiteral("buňka")));
        QVERIFY(!w.termShown("Label36"));
        f_->fakes.clock->advanceMs(1000);
        evaluate(w, *f_);
        // One of the two drops is right. Its share is shown as 6 and written as "06" in the saved
        // line, which pads results below ten to two digits.
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("1"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("6"));
        QVERIFY(testing::savedLines().value(0).startsWith("06% "));
    }

    // An untouched field carries an empty Tag until the first clear.
    void untouchedFieldCopiesEmptyTag() {
        auto& w = open("Form45");
        start(w);
        // A field can be dragged like a term and hands on its Tag, not its caption. Label1 shows
        // "?" with an empty Tag, so Label2 ends up empty.
        QVERIFY(ui::dragDrop(label(w, "Label1"), label(w, "Label2")));
        QCOMPARE(label(w, "Label2").Caption(), QString());
        w.control<ui::CommandButton>("Command2").click();
        start(w);
        QVERIFY(ui::dragDrop(label(w, "Label1"), label(w, "Label2")));
        // The clear has written "?" into the Tag as well, so the same drag now copies a question
        // mark.
        QCOMPARE(label(w, "Label2").Caption(), QStringLiteral("?"));
    }

    // The root test's two "kořenové vlásky": a second blank in Label9's Tag; a filled field
    // copied onto the other scores twice and leaves the other term in its column.
    void rootHairs() {
        auto& w = open("Form76");
        start(w);
        QCOMPARE(label(w, "Label9").Caption(), QStringLiteral("kořenové vlásky"));
        // The caption has one blank, the Tag two. The drop writes the Tag, so the field shows two
        // blanks, and that exact text hides Label9 and leaves Label8, the copy written with one.
        QVERIFY(ui::dragDrop(label(w, "Label9"), label(w, "Label24")));
        QCOMPARE(label(w, "Label24").Caption(), QStringLiteral("kořenové  vlásky"));
        QVERIFY(!w.termShown("Label9") && w.termShown("Label8"));
        // Copying from the filled field passes on the same text with two blanks. Both fields
        // accept either spelling, so one term gives two right fields while Label8 is still unused.
        QVERIFY(ui::dragDrop(label(w, "Label24"), label(w, "Label29")));
        QCOMPARE(label(w, "Label29").Caption(), QStringLiteral("kořenové  vlásky"));
        QVERIFY(w.termShown("Label8"));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("2"));
        // 2 of 16 fields are 12.5 %.
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("12"));  // 12.5 to the even 12
    }

    // Flower fields 2 and 11 take either stamen term; the same one copied scores twice.
    void flowerStamens() {
        auto& w = open("Form83");
        start(w);
        QVERIFY(place(w, "Label51", QStringLiteral("samčí tyčinka")));
        // The second stamen field gets its text from the first field and not from the column, so
        // one term serves both.
        QVERIFY(ui::dragDrop(label(w, "Label51"), label(w, "Label23")));
        // Fields 21 and 22 count into counters of the evaluation alone.
        QVERIFY(place(w, "Label29", QStringLiteral("nálevkovitý k.")));
        QVERIFY(place(w, "Label25", QStringLiteral("pětičetný k.")));
        evaluate(w, *f_);
        // Two stamen fields and fields 21 and 22 make four. Of the 22 fields that is 18.18 %,
        // shown as 18 below.
        QCOMPARE(label(w, "Label52").Caption(), QStringLiteral("4"));
        // Fields 2 and 11 leave their mark in the shared run state, each at its own number; a
        // copied answer must set its own flag and not just raise the count.
        QCOMPARE(quizzes::run().spravne[2], int16_t(1));
        QCOMPARE(quizzes::run().spravne[11], int16_t(1));
        QCOMPARE(label(w, "Label43").Caption(), QStringLiteral("18"));
    }

    // The stem test's Label26 shows " ?" until the first clear; the clear brings back the
    // intro and leaves the term column in the hidden test area.
    void stemClear() {
        auto& w = open("Form68");
        // The blank belongs to the designed caption. The clear writes a plain "?" into each field,
        // so this caption is seen once, before the first clear.
        QCOMPARE(label(w, "Label26").Caption(), QStringLiteral(" ?"));
        start(w);
        QVERIFY(w.control<ui::PictureBox>("Picture13").Visible());
        evaluate(w, *f_);
        QVERIFY(w.control<ui::PictureBox>("Picture2").Visible());
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(label(w, "Label26").Caption(), QStringLiteral("?"));
        QVERIFY(!w.control<ui::PictureBox>("Picture13").Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture2").Visible());
        // Visible reports the control's own setting. Picture1 stays switched on although the test
        // area around it is hidden, so the next start brings both back together.
        QVERIFY(w.control<ui::PictureBox>("Picture1").Visible());
        // Label33 was left empty and so had turned red; the clear has to restore its own colour.
        QCOMPARE(label(w, "Label33").BackColor(), QColor(236, 250, 58));
        QCOMPARE(label(w, "Label52").Caption(), QString());
        // The evaluation switches dragging off for the whole test. The clear switches it on again,
        // without waiting for the next start.
        QVERIFY(ui::dragMode(label(w, "Label1")));
    }

    // The inflorescence test hides its evaluation button until the clear.
    void inflorescenceHidesEvaluation() {
        auto& w = open("Form85");
        start(w);
        evaluate(w, *f_);
        // Hidden here, whereas the cell test leaves the button visible but disabled. The clear
        // makes it visible, and after the next start it must be enabled too, or the second round
        // could not be evaluated.
        QVERIFY(!w.control<ui::CommandButton>("Command1").Visible());
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(w.control<ui::CommandButton>("Command1").Visible());
        start(w);
        QVERIFY(w.control<ui::CommandButton>("Command1").Enabled());
    }

    // Wood: a check term of part 2 still in its column warns, shows the second tab and
    // stores nothing; then part 3 likewise.
    void woodCompleteness() {
        auto& w = open("Form89");
        start(w);
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        QVERIFY(tabs.Visible());
        QCOMPARE(tabs.Tab(), 0);
        // Part 2 has two check terms, "borovice" and "smrk". With one of them placed the part
        // still counts as unfinished, so a single check term is not enough.
        QVERIFY(place(w, "Label11", QStringLiteral("borovice")));
        // Clicked directly and not through evaluate, so that no answer meant for the grade message
        // is queued for the warning to take.
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{"Nevyplnil jsi druhou část testu - 2.A!"});
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Test..."));
        // Tabs count from 0, so index 1 is the second part, the one the warning names.
        QCOMPARE(tabs.Tab(), 1);
        QVERIFY(testing::savedLines().isEmpty());
        QVERIFY(!w.control<ui::PictureBox>("Picture21").Visible());
        // "borovice" and "smrk" pass part 2, its other fields empty.
        QVERIFY(place(w, "Label15", QStringLiteral("smrk")));
        w.control<ui::CommandButton>("Command1").click();
        // The dialogs recorded so far stay in the list, so the second warning is entry 1. Reading
        // it with value gives an empty string and a plain failure if no second warning came.
        QCOMPARE(f_->dialogs->texts().value(1),
                 QStringLiteral("Nevyplnil jsi třetí část testu - 3.B!"));
        QCOMPARE(tabs.Tab(), 2);
        QVERIFY(place(w, "Label23", QStringLiteral("bříza")));
        QVERIFY(place(w, "Label28", QStringLiteral("olše")));
        evaluate(w, *f_);
        // The two check terms of each later part are the four right fields. Of 21 fields that is
        // 19.05 %, shown as 19, with the first part left empty.
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("4"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("19"));
        QVERIFY(!w.control<ui::CommandButton>("Command1").Visible());
        QCOMPARE(testing::savedLines().size(), 1);
        w.control<ui::CommandButton>("Command2").click();
        // The evaluation was started from the third tab. The clear has to go back to the first, or
        // the next round would open in the last part.
        QCOMPARE(tabs.Tab(), 0);
        QVERIFY(!tabs.Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture21").Visible());
    }

    // A click on a wood sample shows it enlarged, also after the evaluation; a click on its
    // field strip does not; a missing sample says so and the test goes on.
    void woodSamples() {
        auto& w = open("Form89");
        start(w);
        auto& sample = w.control<ui::PictureBox>("Picture9");
        QCOMPARE(sample.ToolTipText(), QStringLiteral("klikni..."));
        w.control<ui::TabControl>("SSTab1").setTab(1);
        // The field lies on the strip of the sample, and a click on it must not count as a click
        // on the picture. The same is checked again after a drop, where the release could be
        // mistaken for one.
        QTest::mouseClick(&label(w, "Label16"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ui::forms().isLoaded("Form22"));
        // The mouse drags on a tab as anywhere else.
        auto& term = label(w, "Label54");  // "modřín"
        QTest::mousePress(&term, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(&label(w, "Label16"), QPoint(8, 5));
        QTest::mouseRelease(&label(w, "Label16"), Qt::LeftButton, {}, QPoint(8, 5));
        QCOMPARE(label(w, "Label16").Caption(), QStringLiteral("modřín"));
        QVERIFY(!w.termShown("Label54"));
        QVERIFY(!ui::forms().isLoaded("Form22"));
        // The point lies well below the strip clicked before, so this is a click on the picture
        // itself.
        QTest::mouseClick(&sample, Qt::LeftButton, {}, QPoint(40, 60));
        QVERIFY(ui::forms().isLoaded("Form22"));
        QCOMPARE(ui::forms().find("Form22")->Caption(),
                 QStringLiteral("zvětšený obrázek - kliknutím do obrázku okno zavři..."));
        // The enlarged form is closed and settled first. Otherwise the isLoaded check for the
        // missing sample could still see the form opened here.
        ui::forms().unload("Form22");
        testing::settle();
        // The file is removed while the test is already open, and the click still reports it: the
        // enlarged sample is read when it is asked for. The same message on opening a test ends
        // the program, but here the test must go on.
        f_->removeFile("soubory/25_jasan.jpg");
        w.control<ui::PictureBox>("Picture4").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{core::fileNotFoundText()});
        QVERIFY(!ui::forms().isLoaded("Form22"));
        QVERIFY(!f_->app->ended());
        // Label16 holds "modřín" from the drag above. placeAnswer keeps it if it is right there
        // and replaces it otherwise, so all 21 fields are right in the end.
        fillAllRight(w);
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("21"));
        sample.click();
        QVERIFY(ui::forms().isLoaded("Form22"));
    }

    // The leaves and fruit tests: their tabs, their menu as designed ("progam" in the leaf
    // test), the leaf test's heading, and the two leaf terms whose caption is not their Tag.
    void tabbedWindows_data() {
        // The menu column holds the name of the control, not its text.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<QString>("menu");
        QTest::newRow("leaves") << "Form81"
                                << QStringList{"1. Stavba listu",
                                               "2. Okraj listové čepele, složené listy",
                                               "3. Tvar listů, postavení na stonku"}
                                << "progam";
        QTest::newRow("dry fruits")
            << "Form93" << QStringList{"1. Suché - nepukavé plody", "2. Suché - pukavé plody"}
            << "program";
        QTest::newRow("fleshy fruits")
            << "Form92" << QStringList{"1. Dužnaté plody - A", "2. Dužnaté plody - B"} << "program";
    }
    void tabbedWindows() {
        QFETCH(QString, form);
        QFETCH(QStringList, tabs);
        QFETCH(QString, menu);
        auto& w = open(form);
        QCOMPARE(w.Caption(), QString::fromUtf8(w.test().title));
        auto& tab = w.control<ui::TabControl>("SSTab1");
        // The tabs are designed into the form but stay hidden until the start.
        QVERIFY(!tab.Visible());
        QCOMPARE(tab.Tabs(), int(tabs.size()));
        for (int i = 0; i < tabs.size(); ++i) QCOMPARE(tab.TabCaption(i), tabs[i]);
        QVERIFY(w.find<ui::MenuItem>(menu));
        // find gives null for a name the form does not have. The comparison makes sure that
        // "program" exists in exactly the rows that name it, so the leaf test must have its own
        // spelling and not both.
        QCOMPARE(bool(w.find<ui::MenuItem>("program")), menu == "program");
        start(w);
        QVERIFY(tab.Visible());
        QCOMPARE(tab.Tab(), 0);
        if (form == "Form81") {
            QCOMPARE(label(w, "Label4").Caption(),
                     QStringLiteral("Otestuj své znalosti v popisu listů rostlin:"));
            // These are the captions as designed, cut short or misspelt. The answers are compared
            // with the Tags, so the captions can stay as they are; the row "leaf Tags" in
            // tabbedTerms drags the same two labels.
            QCOMPARE(label(w, "Label18").Caption(), QStringLiteral("vchní pokožka"));
            QCOMPARE(label(w, "Label6").Caption(), QStringLiteral("houbovité pletivo jeh.."));
        }
    }

    // A check term of a later part still in its column warns, shows that part's tab and
    // stores nothing; with both parts 2 and 3 short it names part 2. Once the check terms
    // stand in fields the evaluation runs, and the empty first part counts as wrong.
    void tabbedCompleteness_data() {
        // A field named in `missing` is left at "?", which keeps its check term in the column. The
        // percentage is the one reached after that field has been filled too, so it does not
        // depend on which field was missing.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("missing");  // fields left "?"
        QTest::addColumn<QString>("warning");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("percent");  // parts 2 and 3 right, part 1 empty
        // The fruit tests have two parts and a text of their own, ending in "- B!"; the leaf test
        // says second or third part without a letter.
        const QString second = QStringLiteral("Nevyplnil jsi druhou část testu!");
        const QString third = QStringLiteral("Nevyplnil jsi třetí část testu!");
        const QString fruit = QStringLiteral("Nevyplnil jsi druhou část testu - B!");
        // The leaf test has 41 fields, 24 of them in parts 2 and 3: 24 of 41 are 58.5 %, shown as
        // 59.
        QTest::newRow("leaves celokrajný")
            << "Form81" << QStringList{"Label74"} << second << 1 << "59";
        QTest::newRow("leaves zubatý") << "Form81" << QStringList{"Label79"} << second << 1 << "59";
        QTest::newRow("leaves čárkovitý")
            << "Form81" << QStringList{"Label58"} << third << 2 << "59";
        QTest::newRow("leaves vstřícné")
            << "Form81" << QStringList{"Label64"} << third << 2 << "59";
        // Parts are checked in order, so the third part's missing term is not mentioned until the
        // second part is complete.
        QTest::newRow("leaves parts 2 and 3")
            << "Form81" << QStringList{"Label79", "Label64"} << second << 1 << "59";
        // Half of the 36 fields belong to the second part: 18 of 36 are 50 %. The same holds for
        // the fleshy fruits.
        QTest::newRow("dry fazole") << "Form93" << QStringList{"Label15"} << fruit << 1 << "50";
        QTest::newRow("dry vikev") << "Form93" << QStringList{"Label62"} << fruit << 1 << "50";
        QTest::newRow("fleshy banán") << "Form92" << QStringList{"Label17"} << fruit << 1 << "50";
        QTest::newRow("fleshy vraní oko")
            << "Form92" << QStringList{"Label28"} << fruit << 1 << "50";
    }
    void tabbedCompleteness() {
        QFETCH(QString, form);
        QFETCH(QStringList, missing);
        QFETCH(QString, warning);
        QFETCH(int, tab);
        QFETCH(QString, percent);
        auto& w = open(form);
        start(w);
        int later = 0;
        for (const quizzes::LabellingField& f : w.test().fields) {
            // Group 0 is the first part, which is left empty throughout: it has no check of its
            // own and may not stop the evaluation.
            if (f.group == 0) continue;
            ++later;
            if (!missing.contains(QString::fromUtf8(f.name))) QVERIFY2(placeAnswer(w, f), f.name);
        }
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        auto& button = w.control<ui::CommandButton>("Command1");
        // No answers are queued for this click, since the warning is the one dialog expected. An
        // answer queued for a grade would be taken by it.
        button.click();
        QCOMPARE(f_->dialogs->texts(), QStringList{warning});
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Test..."));
        QCOMPARE(tabs.Tab(), tab);
        QVERIFY(testing::savedLines().isEmpty());
        QVERIFY(!w.control<ui::PictureBox>(QString::fromUtf8(w.test().result)).Visible());
        // The warning must leave the test running: the button still usable, the result panel
        // hidden and the fields still able to be dragged. A test frozen here could not be
        // completed by the drops that follow.
        QVERIFY(button.Visible() && button.Enabled());
        QVERIFY(ui::dragMode(label(w, w.test().fields[0].name)));
        for (const QString& name : missing) QVERIFY(placeAnswer(w, field(w, name)));
        evaluate(w, *f_);
        QCOMPARE(label(w, w.test().names.right).Caption(), QString::number(later));
        QCOMPARE(label(w, w.test().names.percent).Caption(), percent);
        QCOMPARE(testing::savedLines().size(), 1);
        // Compares two truth values, so it checks both directions at once: each field of the first
        // part is red and no field of the later parts is.
        for (const quizzes::LabellingField& f : w.test().fields)
            QCOMPARE(label(w, f.name).BackColor() == QColor(255, 0, 0), f.group == 0);
    }

    // The check terms alone pass, on any field of their part, the other fields still "?".
    void checkTermsAnywherePass_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("leaves") << "Form81";
        QTest::newRow("dry fruits") << "Form93";
        QTest::newRow("fleshy fruits") << "Form92";
    }
    void checkTermsAnywherePass() {
        QFETCH(QString, form);
        auto& w = open(form);
        start(w);
        // Index 0 is the first part, which has no check. A later index whose first name is null
        // belongs to a test without that part and is skipped.
        for (int part = 1; part < 3; ++part) {
            const auto& check = w.test().checks[part];
            if (!check[0]) continue;
            // Onto the last two fields of the part, which take other terms.
            QStringList fields;
            for (const quizzes::LabellingField& f : w.test().fields)
                if (f.group == part) fields << QString::fromUtf8(f.name);
            // The check looks at whether its terms have left the column, not at where they stand.
            // Both go to fields that do not accept them, so the evaluation has to run and yet
            // count nothing. The byte array made by toUtf8 lives until the whole statement is
            // done, long enough for the pointer that label receives.
            QVERIFY(ui::dragDrop(label(w, check[0]), label(w, fields.last().toUtf8())));
            QVERIFY(ui::dragDrop(label(w, check[1]),
                                 label(w, fields.value(fields.size() - 2).toUtf8())));
        }
        evaluate(w, *f_);
        // Zero right shows that the check and the scoring are separate: terms that satisfied the
        // first earned nothing in the second.
        QCOMPARE(label(w, w.test().names.right).Caption(), QStringLiteral("0"));
        QCOMPARE(testing::savedLines().size(), 1);
        QVERIFY(testing::savedLines()[0].startsWith("00%  - Nedostatečně - Eva Malá"));
    }

    // Terms placed part by part: the Tag is written, not the caption; copies told apart by
    // blanks hide one by one and each field takes every copy; a text of both parts hides
    // only in its own part; a filled field copied scores on its own.
    void tabbedTerms_data() {
        // The entries of `hidden` and `shown` are term labels, those of `right` and `wrong` are
        // fields. Fields that are in neither list are not looked at.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("drags");  // source, target, source, target...
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QStringList>("wrong");
        // Label18 and Label6 write their Tags and are right, although their captions read
        // differently. Label2 on Label19 is wrong, but leaves its column all the same: hiding
        // depends on the text, not on its being right.
        QTest::newRow("leaf Tags")
            << "Form81"
            << QStringList{"Label18", "Label24", "Label6", "Label20", "Label2", "Label19"}
            << QStringList{"Label18", "Label6", "Label2"} << QStringList{"Label3", "Label5"}
            << QStringList{"Label24", "Label20"} << QStringList{"Label19"};
        // The copy does not take the text away from the first field. Label32 stays right, Label25
        // is wrong with the same text, and the one term used stays hidden.
        QTest::newRow("leaf field copied")
            << "Form81" << QStringList{"Label12", "Label32", "Label32", "Label25"}
            << QStringList{"Label12"} << QStringList{"Label13"} << QStringList{"Label32"}
            << QStringList{"Label25"};
        // One drag from the column and one copy make two right fields. The other two terms were
        // not used and must stay.
        QTest::newRow("fleshy bobule in part A only")
            << "Form92" << QStringList{"Label73", "Label37", "Label37", "Label57"}
            << QStringList{"Label73"} << QStringList{"Label74", "Label52"}
            << QStringList{"Label37", "Label57"} << QStringList{};
        // Two of the copies are used and the third, Label53, remains. If blanks were ignored, it
        // would vanish with them.
        QTest::newRow("fleshy peckovice copies")
            << "Form92" << QStringList{"Label71", "Label35", "Label69", "Label58"}
            << QStringList{"Label71", "Label69"} << QStringList{"Label53"}
            << QStringList{"Label35", "Label58"} << QStringList{};
        QTest::newRow("fleshy either order")
            << "Form92" << QStringList{"Label78", "Label10", "Label76", "Label61"}
            << QStringList{"Label78", "Label76"} << QStringList{}
            << QStringList{"Label10", "Label61"} << QStringList{};
        // Both drops are wrong, yet both terms are hidden.
        QTest::newRow("fleshy apricot")
            << "Form92" << QStringList{"Label77", "Label30", "Label53", "Label12"}
            << QStringList{"Label77", "Label53"} << QStringList{"Label39"} << QStringList{}
            << QStringList{"Label30", "Label12"};
        // Each of the four copies must vanish on its own and each field accept the copy it gets.
        // The order of the drags is mixed so that no field receives its copy by position.
        QTest::newRow("dry four lusk")
            << "Form93" << QStringList{"Label53", "Label61", "Label78", "Label18",
                                       "Label51", "Label14", "Label52", "Label63"}
            << QStringList{"Label53", "Label78", "Label51", "Label52"} << QStringList{}
            << QStringList{"Label61", "Label18", "Label14", "Label63"} << QStringList{};
        // One copy used and three left, with the field wrong: the other copies of "lusk" must not
        // disappear with the first.
        QTest::newRow("dry lusk on a plant field")
            << "Form93" << QStringList{"Label52", "Label60"} << QStringList{"Label52"}
            << QStringList{"Label51", "Label78", "Label53"} << QStringList{}
            << QStringList{"Label60"};
        QTest::newRow("dry nažka copied")
            << "Form93" << QStringList{"Label74", "Label56", "Label56", "Label58"}
            << QStringList{"Label74"} << QStringList{"Label67"} << QStringList{"Label56", "Label58"}
            << QStringList{};
        QTest::newRow("dry šešulka copies")
            << "Form93" << QStringList{"Label77", "Label25", "Label55", "Label16"}
            << QStringList{"Label77", "Label55"} << QStringList{}
            << QStringList{"Label25", "Label16"} << QStringList{};
    }
    void tabbedTerms() {
        QFETCH(QString, form);
        QFETCH(QStringList, drags);
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, right);
        QFETCH(QStringList, wrong);
        auto& w = open(form);
        start(w);
        // Done before the row's own drags. A row must not drop onto one of these fields, because
        // the check term there would return to its column and the evaluation would stop with the
        // warning.
        passChecks(w);
        // The list is read in pairs, and the order counts: the second pair may start from the
        // field the first pair has just filled, as in Label12 to Label32 and then Label32 to
        // Label25.
        for (int i = 0; i + 1 < drags.size(); i += 2)
            QVERIFY(
                ui::dragDrop(w.control<ui::Label>(drags[i]), w.control<ui::Label>(drags[i + 1])));
        // The drops have already updated the columns. The tick makes the timer work them out
        // again, so the expectations hold for both ways.
        w.timer("Timer1").tick();
        for (const QString& t : hidden) QVERIFY2(!w.termShown(t), qPrintable(t));
        for (const QString& t : shown) QVERIFY2(w.termShown(t), qPrintable(t));
        evaluate(w, *f_);
        QCOMPARE(testing::savedLines().size(), 1);
        // A right field keeps its own colour, which differs between fields, so it is enough that
        // it is not red.
        for (const QString& f : right)
            QVERIFY2(w.control<ui::Label>(f).BackColor() != QColor(255, 0, 0), qPrintable(f));
        for (const QString& f : wrong)
            QVERIFY2(w.control<ui::Label>(f).BackColor() == QColor(255, 0, 0), qPrintable(f));
    }

    // No term label takes a drop: neither a term nor a filled field dragged onto one
    // changes it (the leaf test's part 3 terms included), and it hides on its own text only.
    void termsTakeNoDrops_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("leaves") << "Form81";
        QTest::newRow("dry fruits") << "Form93";
        QTest::newRow("fleshy fruits") << "Form92";
    }
    void termsTakeNoDrops() {
        QFETCH(QString, form);
        auto& w = open(form);
        start(w);
        const auto& terms = w.test().terms;
        const quizzes::LabellingField& first = w.test().fields[0];
        // One field is filled first so that the loop has a filled field to drag as well as terms.
        QVERIFY(placeAnswer(w, first));
        for (size_t i = 0; i < terms.size(); ++i) {
            auto& term = label(w, terms[i].name);
            const QString caption = term.Caption();
            // The source is the next term, and the remainder takes the last one back to the first,
            // so a term is not dropped onto itself. The refusal shows in the return value and in
            // the unchanged caption.
            QVERIFY(!ui::dragDrop(label(w, terms[(i + 1) % terms.size()].name), term));
            QVERIFY(!ui::dragDrop(label(w, first.name), term));
            QCOMPARE(term.Caption(), caption);
        }
        if (form == "Form81") {
            // Label84 is the term with this text and goes with it; its neighbour Label85 has
            // another text and must stay.
            QVERIFY(place(w, "Label58", QStringLiteral("čárkovitý")));
            QVERIFY(!w.termShown("Label84"));
            QVERIFY(w.termShown("Label85"));
        }
    }

    // The leaf test leaves "Vyhodnocení" under the result panel, the fruit tests hide it;
    // either way neither a click nor a key gives a second line until a clear and Start.
    void evaluationCoveredOrHidden_data() {
        QTest::addColumn<QString>("form");
        // True where the button keeps its visible setting under the panel, false where the
        // evaluation hides it.
        QTest::addColumn<bool>("covered");
        QTest::newRow("leaves") << "Form81" << true;
        QTest::newRow("dry fruits") << "Form93" << false;
        QTest::newRow("fleshy fruits") << "Form92" << false;
    }
    void evaluationCoveredOrHidden() {
        QFETCH(QString, form);
        QFETCH(bool, covered);
        auto& w = open(form);
        start(w);
        passChecks(w);
        evaluate(w, *f_);
        auto& button = w.control<ui::CommandButton>("Command1");
        auto& clear = w.control<ui::CommandButton>("Command2");
        auto& panel = w.control<ui::PictureBox>(QString::fromUtf8(w.test().result));
        QVERIFY(panel.Visible());
        QCOMPARE(button.Visible(), covered);
        QVERIFY(clear.Visible());
        // geometry is measured in the parent's coordinates, so comparing these controls makes
        // sense while they share a parent. The clear button has to stay free of the panel, or the
        // pupil could not begin again.
        QVERIFY(!panel.geometry().intersects(clear.geometry()));
        if (covered) QVERIFY(panel.geometry().contains(button.geometry()));
        QVERIFY(!button.Enabled());
        // The covered button cannot be reached by the mouse but could still hold the focus, so the
        // keys are tried as well as a click from code. Being disabled is what has to stop all
        // three.
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        button.click();
        QCOMPARE(testing::savedLines().size(), 1);
        // The clear goes back to the first tab, every field "?" in its own colour.
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        // The second tab is selected on purpose: without it the check for tab 0 after the clear
        // would pass even if the clear did not touch the tabs.
        tabs.setTab(1);
        clear.click();
        // After the clear the test is back before its start, so the evaluation and clear buttons
        // are hidden too, not just the panel.
        QVERIFY(!button.Visible() && !clear.Visible() && !panel.Visible());
        QVERIFY(!tabs.Visible());
        QCOMPARE(tabs.Tab(), 0);
        for (const quizzes::LabellingField& fl : w.test().fields) {
            QCOMPARE(label(w, fl.name).Caption(), QStringLiteral("?"));
            QCOMPARE(label(w, fl.name).BackColor(), quizzes::labellingColour(w.test(), fl.colour));
        }
        start(w);
        QVERIFY(button.Visible() && button.Enabled());
        passChecks(w);
        evaluate(w, *f_);
        // The second line proves that the lock from the first evaluation is lifted after a clear
        // and a start. Had it stayed, the count would still be 1.
        QCOMPARE(testing::savedLines().size(), 2);
    }

    // A file of the load table missing ends the program with the missing-content message.
    void missingLoadFileEnds_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        // The last file of each load list is taken, so the loads before it have to succeed and the
        // check must hold right to the end of the list.
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form)
                                  << QString::fromUtf8(t.loads.back().file);
    }
    void missingLoadFileEnds() {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QString relative = file;
        // The table writes its paths with backslashes and one in front. An entry of the form
        // \soubory\x.jpg becomes soubory/x.jpg, relative to the fixture's root.
        relative.replace('\\', '/').remove(0, 1);
        // Makes sure the file was there. Without this a wrongly converted path would remove
        // nothing, and the failure would point at the form instead of at the path.
        QVERIFY(f_->exists(relative));
        f_->removeFile(relative);
        open(form);
        // The end is recorded by the fixture and does not stop the test process, so the message
        // can still be examined.
        QVERIFY(f_->app->ended());
        QCOMPARE(f_->dialogs->texts(), QStringList{core::fileNotFoundText()});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
    }

    // Any other load error stops the loads quietly: the later pictures stay empty.
    void badPictureStopsLoadsQuietly() {
        // The file exists but does not hold a picture, so the load fails in another way than with
        // a missing file. It must be spoilt before the form is opened, since the loads run on
        // opening.
        f_->writeFile("soubory/pozadi.jpg", "no picture");
        auto& w = open("Form45");
        QVERIFY(!f_->app->ended());
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!w.control<ui::PictureBox>("Picture25").hasPicture());
    }

    // Closing from the title bar asks; No keeps the test as it was.
    void closeBoxAsks() {
        auto& w = open("Form83");
        start(w);
        QVERIFY(place(w, "Label20", QStringLiteral("koruna")));
        // The answer is for the question asked by Unload, which returns false when the closing is
        // refused.
        f_->dialogs->answers << ui::vbNo;
        QVERIFY(!w.Unload(ui::CloseReason::User));
        QCOMPARE(f_->dialogs->texts(), QStringList{"Opravdu chceš ukončit test?"});
        QCOMPARE(label(w, "Label20").Caption(), QStringLiteral("koruna"));
        // The test's own button leads back to the menu. No answer is queued for it, and the test
        // form is expected to be gone after testing::settle().
        w.control<ui::CommandButton>("Command6").click();
        QVERIFY(ui::forms().isLoaded("Form46"));
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form83"));
    }

    // Right fields, percentage, grade word, the line's percentage and the post's offer, the
    // first `right` fields of the evaluation order right (a tabbed test's check fields first).
    void grades_data() {
        // `percent` is what the label shows and `field` what the saved line holds: the same
        // number, but with two digits below ten and STO for 100. The rows lie on both sides of the
        // grade limits that appear here: 25, 45, 75 and 90 %. The offer begins together with
        // "Chvalitebně" at 75.
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("offered");
        // The pollination test has 22 fields: 20 of 22 are 90.9 %, shown as 91.
        QTest::newRow("pollination 20") << "Form91" << 20 << "91"
                                        << "VÝBORNĚ!"
                                        << "91" << true;
        QTest::newRow("pollination 19") << "Form91" << 19 << "86"
                                        << "Chvalitebně"
                                        << "86" << true;
        QTest::newRow("pollination 17") << "Form91" << 17 << "77"
                                        << "Chvalitebně"
                                        << "77" << true;
        QTest::newRow("pollination 16") << "Form91" << 16 << "73"
                                        << "Dobře"
                                        << "73" << false;
        // 10 of 22 are 45.45 %, shown as 45, the lowest value with "Dobře"; one field fewer gives
        // 41 and the grade below.
        QTest::newRow("pollination 10") << "Form91" << 10 << "45"
                                        << "Dobře"
                                        << "45" << false;
        QTest::newRow("pollination 9") << "Form91" << 9 << "41"
                                       << "Dostatečně"
                                       << "41" << false;
        QTest::newRow("pollination 6") << "Form91" << 6 << "27"
                                       << "Dostatečně"
                                       << "27" << false;
        QTest::newRow("pollination 5") << "Form91" << 5 << "23"
                                       << "Nedostatečně"
                                       << "23" << false;
        // 9.09 % shows as "9" in the label and "09" in the line.
        QTest::newRow("pollination 2") << "Form91" << 2 << "9"
                                       << "Nedostatečně"
                                       << "09" << false;
        // Of 15 fields: 1 is 6.67 %, rounded up to 7, and 12 are exactly 80 %.
        QTest::newRow("mosses 1") << "Form102" << 1 << "7"
                                  << "Nedostatečně"
                                  << "07" << false;
        QTest::newRow("mosses 3") << "Form102" << 3 << "20"
                                  << "Nedostatečně"
                                  << "20" << false;
        QTest::newRow("mosses 4") << "Form102" << 4 << "27"
                                  << "Dostatečně"
                                  << "27" << false;
        QTest::newRow("mosses 7") << "Form102" << 7 << "47"
                                  << "Dobře"
                                  << "47" << false;
        QTest::newRow("mosses 11") << "Form102" << 11 << "73"
                                   << "Dobře"
                                   << "73" << false;
        QTest::newRow("mosses 12") << "Form102" << 12 << "80"
                                   << "Chvalitebně"
                                   << "80" << true;
        QTest::newRow("mosses 14") << "Form102" << 14 << "93"
                                   << "VÝBORNĚ!"
                                   << "93" << true;
        // Halves go to the even neighbour.
        QTest::newRow("clubmosses 0") << "Form125" << 0 << "0"
                                      << "Nedostatečně"
                                      << "00" << false;
        // With 8 fields each odd number of right ones gives a half: 12.5 becomes 12 here and 62.5
        // becomes 62 further down, since these are even.
        QTest::newRow("clubmosses 1") << "Form125" << 1 << "12"
                                      << "Nedostatečně"
                                      << "12" << false;
        QTest::newRow("clubmosses 2") << "Form125" << 2 << "25"
                                      << "Dostatečně"
                                      << "25" << false;
        // 37.5 lies between 37 and 38 and goes up to the even 38, as 87.5 goes to 88 below.
        // Ordinary rounding would agree here but not in the rows for 1 and 5.
        QTest::newRow("clubmosses 3") << "Form125" << 3 << "38"
                                      << "Dostatečně"
                                      << "38" << false;
        QTest::newRow("clubmosses 4") << "Form125" << 4 << "50"
                                      << "Dobře"
                                      << "50" << false;
        QTest::newRow("clubmosses 5") << "Form125" << 5 << "62"
                                      << "Dobře"
                                      << "62" << false;
        QTest::newRow("clubmosses 6") << "Form125" << 6 << "75"
                                      << "Chvalitebně"
                                      << "75" << true;
        QTest::newRow("clubmosses 7") << "Form125" << 7 << "88"
                                      << "Chvalitebně"
                                      << "88" << true;
        QTest::newRow("clubmosses 8") << "Form125" << 8 << "100"
                                      << "VÝBORNĚ!"
                                      << "STO" << true;
        // The horsetail, fern and science tests have 11 fields each, so one right field is 9.09 %
        // and ten are 90.9 %.
        QTest::newRow("horsetails 1") << "Form126" << 1 << "9"
                                      << "Nedostatečně"
                                      << "09" << false;
        QTest::newRow("horsetails 2") << "Form126" << 2 << "18"
                                      << "Nedostatečně"
                                      << "18" << false;
        QTest::newRow("horsetails 3") << "Form126" << 3 << "27"
                                      << "Dostatečně"
                                      << "27" << false;
        QTest::newRow("horsetails 5") << "Form126" << 5 << "45"
                                      << "Dobře"
                                      << "45" << false;
        QTest::newRow("horsetails 8") << "Form126" << 8 << "73"
                                      << "Dobře"
                                      << "73" << false;
        QTest::newRow("horsetails 9") << "Form126" << 9 << "82"
                                      << "Chvalitebně"
                                      << "82" << true;
        QTest::newRow("horsetails 10") << "Form126" << 10 << "91"
                                       << "VÝBORNĚ!"
                                       << "91" << true;
        QTest::newRow("ferns 4") << "Form127" << 4 << "36"
                                 << "Dostatečně"
                                 << "36" << false;
        QTest::newRow("ferns 6") << "Form127" << 6 << "55"
                                 << "Dobře"
                                 << "55" << false;
        QTest::newRow("ferns 7") << "Form127" << 7 << "64"
                                 << "Dobře"
                                 << "64" << false;
        QTest::newRow("ferns 9") << "Form127" << 9 << "82"
                                 << "Chvalitebně"
                                 << "82" << true;
        QTest::newRow("sciences 0") << "Form132" << 0 << "0"
                                    << "Nedostatečně"
                                    << "00" << false;
        QTest::newRow("sciences 1") << "Form132" << 1 << "9"
                                    << "Nedostatečně"
                                    << "09" << false;
        QTest::newRow("sciences 8") << "Form132" << 8 << "73"
                                    << "Dobře"
                                    << "73" << false;
        QTest::newRow("sciences 10") << "Form132" << 10 << "91"
                                     << "VÝBORNĚ!"
                                     << "91" << true;
        // The tabbed tests place their check terms first.
        QTest::newRow("leaves 4") << "Form81" << 4 << "10"
                                  << "Nedostatečně"
                                  << "10" << false;
        // 10 of 41 are 24.39 %, shown as 24, just below the limit of 25; the next row passes it
        // with 26.8 %, shown as 27.
        QTest::newRow("leaves 10") << "Form81" << 10 << "24"
                                   << "Nedostatečně"
                                   << "24" << false;
        QTest::newRow("leaves 11") << "Form81" << 11 << "27"
                                   << "Dostatečně"
                                   << "27" << false;
        QTest::newRow("leaves 18") << "Form81" << 18 << "44"
                                   << "Dostatečně"
                                   << "44" << false;
        QTest::newRow("leaves 19") << "Form81" << 19 << "46"
                                   << "Dobře"
                                   << "46" << false;
        QTest::newRow("leaves 30") << "Form81" << 30 << "73"
                                   << "Dobře"
                                   << "73" << false;
        QTest::newRow("leaves 31") << "Form81" << 31 << "76"
                                   << "Chvalitebně"
                                   << "76" << true;
        QTest::newRow("leaves 36") << "Form81" << 36 << "88"
                                   << "Chvalitebně"
                                   << "88" << true;
        // 37 of 41 are 90.2 %, shown as 90, the lowest result here with the best grade. Row "dry
        // 32" holds the other side of the limit with 89.
        QTest::newRow("leaves 37") << "Form81" << 37 << "90"
                                   << "VÝBORNĚ!"
                                   << "90" << true;
        // 2 of 36 are 5.56 %, shown as 6. Two is also the lowest number possible for this test,
        // because its two check terms have to be placed before it can be evaluated.
        QTest::newRow("dry 2") << "Form93" << 2 << "6"
                               << "Nedostatečně"
                               << "06" << false;
        QTest::newRow("dry 3") << "Form93" << 3 << "8"
                               << "Nedostatečně"
                               << "08" << false;
        QTest::newRow("dry 8") << "Form93" << 8 << "22"
                               << "Nedostatečně"
                               << "22" << false;
        QTest::newRow("dry 9") << "Form93" << 9 << "25"
                               << "Dostatečně"
                               << "25" << false;
        QTest::newRow("dry 17") << "Form93" << 17 << "47"
                                << "Dobře"
                                << "47" << false;
        QTest::newRow("dry 26") << "Form93" << 26 << "72"
                                << "Dobře"
                                << "72" << false;
        // 27 of 36 are exactly 75 %, so the limit itself already belongs to the better grade and
        // to the offer.
        QTest::newRow("dry 27") << "Form93" << 27 << "75"
                                << "Chvalitebně"
                                << "75" << true;
        QTest::newRow("dry 32") << "Form93" << 32 << "89"
                                << "Chvalitebně"
                                << "89" << true;
        QTest::newRow("dry 33") << "Form93" << 33 << "92"
                                << "VÝBORNĚ!"
                                << "92" << true;
        QTest::newRow("fleshy 16") << "Form92" << 16 << "44"
                                   << "Dostatečně"
                                   << "44" << false;
        QTest::newRow("fleshy 27") << "Form92" << 27 << "75"
                                   << "Chvalitebně"
                                   << "75" << true;
        QTest::newRow("fleshy 36") << "Form92" << 36 << "100"
                                   << "VÝBORNĚ!"
                                   << "STO" << true;
    }
    void grades() {
        QFETCH(QString, form);
        QFETCH(int, right);
        QFETCH(QString, percent);
        QFETCH(QString, grade);
        QFETCH(QString, field);
        QFETCH(bool, offered);
        auto& w = open(form);
        start(w);
        // The check fields go first so that a small number of right fields still reaches the
        // evaluation. A row for a tabbed test must therefore ask for at least as many right fields
        // as there are check terms: four for the leaf test, two for each fruit test.
        QList<const quizzes::LabellingField*> order = checkFields(w);
        // The remaining fields follow in table order. contains compares addresses, which works
        // because both lists point into the same table.
        for (const quizzes::LabellingField& fl : w.test().fields)
            if (!order.contains(&fl)) order << &fl;
        for (int k = 0; k < right; ++k) QVERIFY2(placeAnswer(w, *order[k]), order[k]->name);
        evaluate(w, *f_);
        QCOMPARE(label(w, w.test().names.right).Caption(), QString::number(right));
        QCOMPARE(label(w, w.test().names.percent).Caption(), percent);
        QCOMPARE(label(w, w.test().names.grade).Caption(), grade);
        QCOMPARE(f_->dialogs->messages.size(), offered ? 2 : 1);
        // value gives an empty string when nothing was saved, so a missing line fails the
        // comparison below instead of reading past the end of the list.
        const QString line = testing::savedLines().value(0);
        QVERIFY2(line.startsWith(field + "%  - " + grade + " - Eva Malá"), qPrintable(line));
        QVERIFY(line.endsWith(" - " + QString::fromUtf8(w.test().testName)));
        // Checks both sides of the border: the first `right` fields of the order must not be red
        // and all the others must be. A score of the right size with the wrong fields would be
        // caught here.
        for (int k = 0; k < order.size(); ++k) {
            const QColor back = label(w, order[k]->name).BackColor();
            QCOMPARE(back == QColor(255, 0, 0), k >= right);
        }
    }

    // Start and the clear reset the row's number of right flags, not N; the others stay.
    void flagsReset_data() {
        QTest::addColumn<QString>("form");
        // The number of flags is not the number of fields. The mosses have 15 fields and the
        // clubmosses 8, but both reset 16; the pollination test has 22 fields and resets 20.
        QTest::addColumn<int>("flags");
        QTest::newRow("pollination") << "Form91" << 20;
        QTest::newRow("mosses") << "Form102" << 16;
        QTest::newRow("clubmosses") << "Form125" << 16;
        QTest::newRow("horsetails") << "Form126" << 16;
        QTest::newRow("ferns") << "Form127" << 16;
        QTest::newRow("sciences") << "Form132" << 16;
    }
    void flagsReset() {
        QFETCH(QString, form);
        QFETCH(int, flags);
        auto& w = open(form);
        // A reference into the run state shared by the tests, so the loops below write the same
        // flags that the forms reset.
        auto& flag = quizzes::run().spravne;
        // Flags are numbered from 1. All twenty are raised first, so that a flag which is not
        // reset can be told from one that was 0 already.
        for (int k = 1; k <= 20; ++k) flag[k] = 1;
        start(w);
        // With 16 flags, numbers 1 to 16 must be 0 and 17 to 20 must still hold the 1 set above.
        for (int k = 1; k <= 20; ++k) QCOMPARE(flag[k], int16_t(k <= flags ? 0 : 1));
        fillAllRight(w);
        evaluate(w, *f_);
        // Raised once more, as the evaluation has written to them. The clear is then checked on
        // its own, apart from the start.
        for (int k = 1; k <= 20; ++k) flag[k] = 1;
        w.control<ui::CommandButton>("Command2").click();
        for (int k = 1; k <= 20; ++k) QCOMPARE(flag[k], int16_t(k <= flags ? 0 : 1));
        // The clear also forgets the start time, so a new round is timed from its own start.
        QCOMPARE(quizzes::run().startMs, qint64(0));
    }

    // The panels: the pollination test's term column stays in its test area and the clear
    // hides the result panel; the others show and hide their column with the test area.
    void panels_data() {
        QTest::addColumn<QString>("form");
        // The area is the picture box that holds the test itself; its name differs between the
        // tests, while the column and the result panel have the same names in all these rows.
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("columnStays");
        QTest::newRow("pollination") << "Form91"
                                     << "Picture13" << true;
        QTest::newRow("mosses") << "Form102"
                                << "Picture9" << false;
        QTest::newRow("ferns") << "Form127"
                               << "Picture9" << false;
        QTest::newRow("sciences") << "Form132"
                                  << "Picture9" << false;
    }
    void panels() {
        QFETCH(QString, form);
        QFETCH(QString, area);
        QFETCH(bool, columnStays);
        auto& w = open(form);
        auto& test = w.control<ui::PictureBox>(area);
        auto& column = w.control<ui::PictureBox>("Picture1");
        auto& result = w.control<ui::PictureBox>("Picture2");
        QVERIFY(!test.Visible());
        start(w);
        QVERIFY(test.Visible() && column.Visible() && !result.Visible());
        evaluate(w, *f_);
        QVERIFY(result.Visible());
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(!test.Visible());
        // After the clear the two settings are opposite. In the pollination test the column stays
        // switched on and the panel is switched off; in the others the column is switched off and
        // the panel keeps its setting.
        QCOMPARE(column.Visible(), columnStays);
        QCOMPARE(result.Visible(), !columnStays);
        // Whichever way the clear left them, the start must give the same picture: column on,
        // panel off.
        start(w);
        QVERIFY(column.Visible() && !result.Visible());
    }

    // The headings and definitions are static: they neither drag nor take drops.
    void staticTexts_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::newRow("moss heading") << "Form102"
                                      << "Label26";
        QTest::newRow("clubmoss heading") << "Form125"
                                          << "Label26";
        QTest::newRow("horsetail heading") << "Form126"
                                           << "Label26";
        QTest::newRow("fern heading") << "Form127"
                                      << "Label26";
        QTest::newRow("fern cycle heading") << "Form127"
                                            << "Label18";
        QTest::newRow("fern step") << "Form127"
                                   << "Label29";
        QTest::newRow("definition") << "Form132"
                                    << "Label1";
        QTest::newRow("column text") << "Form132"
                                     << "Label40";
        QTest::newRow("pollination question") << "Form91"
                                              << "Label62";
    }
    void staticTexts() {
        QFETCH(QString, form);
        QFETCH(QString, text);
        auto& w = open(form);
        start(w);
        auto& l = w.control<ui::Label>(text);
        // Makes sure the label really shows text, as an empty one would pass the following checks
        // without proving anything.
        QVERIFY(!l.Caption().isEmpty());
        QVERIFY(!ui::dragMode(l));
        const quizzes::LabellingField& first = w.test().fields[0];
        // The field accepts drops, so the refusal here comes from the text's side: its drag mode
        // is off. Further down the roles are changed and a term that can be dragged is refused by
        // the text.
        QVERIFY(!ui::dragDrop(l, label(w, first.name)));
        QCOMPARE(label(w, first.name).Caption(), QStringLiteral("?"));
        const quizzes::LabellingTerm& term = w.test().terms[0];
        const QString caption = l.Caption();
        QVERIFY(!ui::dragDrop(label(w, term.name), l));
        QCOMPARE(l.Caption(), caption);
        // A refused drop must leave the term where it was, ready for the next try.
        QVERIFY(w.termShown(QString::fromUtf8(term.name)));
    }

    // The fern life cycle scores only in its exact order: two stages swapped are two wrong
    // fields; a photo term on a cycle field is wrong there and stays out of its column.
    void fernCycleOrder() {
        auto& w = open("Form127");
        start(w);
        QVERIFY(place(w, "Label19", QStringLiteral("výtrus")));
        // "gametofyt" and "prokel" are exchanged here; the fields before and after them get their
        // proper stages.
        QVERIFY(place(w, "Label20", QStringLiteral("gametofyt")));
        QVERIFY(place(w, "Label21", QStringLiteral("prokel")));
        QVERIFY(place(w, "Label24", QStringLiteral("oplození")));
        QVERIFY(place(w, "Label28", QStringLiteral("kapraď samec")));
        // Label9 is the term for "kapraď samec"; a wrong place hides it just as a right one would.
        QVERIFY(!w.termShown("Label9"));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("2"));
        const QColor red(255, 0, 0);
        // The two right fields keep the colour of the cycle fields, which shows that the mistake
        // in the middle does not spoil its neighbours.
        QCOMPARE(label(w, "Label19").BackColor(), QColor(252, 224, 97));
        QCOMPARE(label(w, "Label20").BackColor(), red);
        QCOMPARE(label(w, "Label21").BackColor(), red);
        QCOMPARE(label(w, "Label24").BackColor(), QColor(252, 224, 97));
        QCOMPARE(label(w, "Label28").BackColor(), red);
        // The flags tell the same story as the colours: the stages in their proper place are
        // marked, an exchanged one is not.
        QCOMPARE(quizzes::run().spravne[7], int16_t(1));
        QCOMPARE(quizzes::run().spravne[8], int16_t(0));
        QCOMPARE(quizzes::run().spravne[10], int16_t(1));
        w.control<ui::CommandButton>("Command2").click();
        start(w);
        // Fields and stages are paired by position, in the order of the cycle. All five in place
        // are 5 of 11 fields, 45.45 %, shown as 45.
        const char* cycle[] = {"Label19", "Label20", "Label21", "Label24", "Label28"};
        const char* stages[] = {"výtrus", "prokel", "gametofyt", "oplození", "sporofyt"};
        for (int i = 0; i < 5; ++i) QVERIFY(place(w, cycle[i], QString::fromUtf8(stages[i])));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("5"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("45"));
    }

    // "výtrus" and "výtrus s mrštníky" are different terms.
    void horsetailSpores() {
        auto& w = open("Form126");
        start(w);
        // The two terms are exchanged on purpose in this first round.
        QVERIFY(place(w, "Label31", QStringLiteral("výtrus s mrštníky")));
        // Label11 is "výtrus" and Label16 the longer term. The texts are compared as a whole: a
        // search for the shorter one inside the longer would hide both.
        QVERIFY(w.termShown("Label11") && !w.termShown("Label16"));
        QVERIFY(place(w, "Label22", QStringLiteral("výtrus")));
        QVERIFY(!w.termShown("Label11"));
        evaluate(w, *f_);
        // Neither field accepts the other's term, although one text begins with the other. The
        // second round puts each in its place and counts two.
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("0"));
        w.control<ui::CommandButton>("Command2").click();
        start(w);
        QVERIFY(place(w, "Label31", QStringLiteral("výtrus")));
        QVERIFY(place(w, "Label22", QStringLiteral("výtrus s mrštníky")));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("2"));
        QCOMPARE(quizzes::run().spravne[8], int16_t(1));
        QCOMPARE(quizzes::run().spravne[10], int16_t(1));
    }

    // The moss stem term shows a trailing blank and writes its Tag without it.
    void mossStem() {
        auto& w = open("Form102");
        // This form names its menu differently from the others, and code that looks for "program"
        // would get null here.
        QVERIFY(w.find<ui::MenuItem>("menu") && !w.find<ui::MenuItem>("program"));
        start(w);
        QCOMPARE(label(w, "Label9").Caption(), QStringLiteral("lodyžka "));
        QVERIFY(ui::dragDrop(label(w, "Label9"), label(w, "Label19")));
        QCOMPARE(label(w, "Label19").Caption(), QStringLiteral("lodyžka"));
        // The field shows the text without the blank, so the term can be hidden here just by
        // comparing Tags. Comparing with the caption would leave Label9 in its column.
        QVERIFY(!w.termShown("Label9"));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("1"));
        QCOMPARE(quizzes::run().spravne[4], int16_t(1));
    }

    // Pollination: the embryo fields are not interchangeable; a term of another colour hides
    // like any placed term; a filled field copied keeps its term hidden while either shows
    // it, and only the field it answers counts; fields 21 and 22 count beyond the flags.
    void pollination() {
        auto& w = open("Form91");
        start(w);
        // Each of the two terms is put on the other's field; both must turn red below.
        QVERIFY(place(w, "Label34", QStringLiteral("jednoděložná r.")));
        QVERIFY(place(w, "Label39", QStringLiteral("dvouděložná r.")));
        QVERIFY(place(w, "Label47", QStringLiteral("opylení")));
        QVERIFY(!w.termShown("Label13"));
        QVERIFY(place(w, "Label54", QStringLiteral("cizosprašnost")));
        // "cizosprašnost" now stands in both fields. When Label54 gets another term, Label56 still
        // shows the text, so its term Label2 must stay hidden.
        QVERIFY(ui::dragDrop(label(w, "Label54"), label(w, "Label56")));
        QCOMPARE(label(w, "Label56").Caption(), QStringLiteral("cizosprašnost"));
        QVERIFY(place(w, "Label54", QStringLiteral("samosprašnost")));
        QVERIFY(!w.termShown("Label2"));
        // These two are the right ones, fields 21 and 22.
        QVERIFY(place(w, "Label23", QStringLiteral("zárodek")));
        QVERIFY(place(w, "Label22", QStringLiteral("živiny")));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label52").Caption(), QStringLiteral("2"));
        const QColor red(255, 0, 0);
        for (const char* wrong : {"Label34", "Label39", "Label47", "Label54", "Label56"})
            QCOMPARE(label(w, wrong).BackColor(), red);
        // The two right fields show up in the count but leave all twenty flags at 0. Whoever reads
        // the flags alone would take this test for one with nothing right.
        for (int k = 1; k <= 20; ++k) QCOMPARE(quizzes::run().spravne[k], int16_t(0));
        // 2 of 22 fields are 9.09 %, shown as 9.
        QCOMPARE(label(w, "Label43").Caption(), QStringLiteral("9"));
        w.control<ui::CommandButton>("Command2").click();
        // The test uses three field colours, and one field of each is checked: the clear has to
        // give back each its own after all of them had turned red.
        QCOMPARE(label(w, "Label49").BackColor(), QColor(236, 250, 58));
        QCOMPARE(label(w, "Label47").BackColor(), QColor(225, 251, 149));
        QCOMPARE(label(w, "Label34").BackColor(), QColor(252, 224, 97));
    }

    // With FLAVINKA_SHOTS set, pictures of each test started and evaluated are saved there.
    void pictures() {
        // Meant for looking at the forms, so it makes no comparisons of its own. The folder must
        // exist already, because saving a picture does not create it.
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        for (const LabellingTest& t : quizzes::labellingTests()) {
            auto& w = open(QString::fromUtf8(t.form));
            start(w);
            w.window()->grab().save(dir + "/" + QString::fromUtf8(t.form) + "_start.png");
            fillAllRight(w);
            evaluate(w, *f_);
            w.window()->grab().save(dir + "/" + QString::fromUtf8(t.form) + "_done.png");
            // The later tabs, filled.
            if (auto* tabs = w.find<ui::TabControl>("SSTab1"))
                for (int i = 1; i < tabs->Tabs(); ++i) {
                    tabs->setTab(i);
                    w.window()->grab().save(dir + "/" + QString::fromUtf8(t.form) + "_tab" +
                                            QString::number(i + 1) + ".png");
                }
            // All the tests run here within one test function and so on one fixture. Each form is
            // taken away before the next, so that the menu opens afresh for the following test.
            ui::forms().unloadAll();
            testing::settle();
        }
    }

  private:
    // Exists from init to cleanup, so it may be used inside the test functions but not in the
    // _data functions, which Qt Test calls before init.
    std::unique_ptr<Fixture> f_;
};

// Provides main with an application object, which the widgets need. The class is declared in this
// source file, so the moc output has to be included after it for its meta-object and slots.
QTEST_MAIN(LabellingTests)
#include "test_labelling_window.moc"
