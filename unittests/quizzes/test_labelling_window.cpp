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
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

using quizzes::LabellingTest;
using quizzes::LabellingWindow;
using testing::Fixture;

namespace {

// Opens a test as the pupil does: a name in the test menu, then the test's button.
LabellingWindow& open(const QString& form, const QString& name = QStringLiteral("Eva Malá")) {
    const LabellingTest* t = quizzes::labellingTest(form);
    auto& menu = ui::forms().show("Form46");
    menu.control<ui::TextBox>("Text1").setText(name);
    menu.control<ui::CommandButton>(QString::fromUtf8(t->menuButton)).click();
    return dynamic_cast<LabellingWindow&>(*ui::forms().find(form));
}

ui::Label& label(LabellingWindow& w, const char* name) {
    return w.control<ui::Label>(QString::fromUtf8(name));
}

void start(LabellingWindow& w) {
    w.control<ui::CommandButton>(QString::fromUtf8(w.test().start)).click();
    w.timer("Timer1").tick();
}

// Drags the first term still in its column that writes `text` onto the field.
bool place(LabellingWindow& w, const char* field, const QString& text) {
    for (const quizzes::LabellingTerm& t : w.test().terms)
        if (quizzes::termTag(t) == text && w.termShown(QString::fromUtf8(t.name)))
            return ui::dragDrop(label(w, t.name), label(w, field));
    return false;
}

// Every field its answer; a field already right stays.
void fillAllRight(LabellingWindow& w) {
    for (const quizzes::LabellingField& f : w.test().fields)
        QVERIFY2(label(w, f.name).Caption() == QString::fromUtf8(f.answer) ||
                     place(w, f.name, QString::fromUtf8(f.answer)) ||
                     (f.answer2 && place(w, f.name, QString::fromUtf8(f.answer2))),
                 f.name);
}

// Evaluates; the grade message is closed and the post, if offered, declined.
void evaluate(LabellingWindow& w, Fixture& f) {
    f.dialogs->answers << ui::vbOK << ui::vbNo;
    w.control<ui::CommandButton>("Command1").click();
}

}  // namespace

class LabellingTests : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
    }
    void cleanup() { f_.reset(); }

    void hider_data() {
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<bool>>("shown");
        QTest::newRow("untouched")
            << QStringList{"lýko", "kůra"} << QStringList{"?", "?"} << QList<bool>{true, true};
        QTest::newRow("one used twice") << QStringList{"lýko", "kůra"}
                                        << QStringList{"lýko", "lýko"} << QList<bool>{false, true};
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
        QCOMPARE(result[0], shown);
        QCOMPARE(result[1], QList<bool>{true});
    }

    void allRightGivesSto_data() {
        QTest::addColumn<QString>("form");
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    void allRightGivesSto() {
        QFETCH(QString, form);
        auto& w = open(form);
        QVERIFY(w.isVisible());
        QCOMPARE(w.control<ui::TextBox>("Text21").Text(), QStringLiteral("Eva Malá"));
        start(w);
        f_->fakes.clock->advanceMs(207'000);
        fillAllRight(w);
        for (const quizzes::LabellingTerm& t : w.test().terms)
            QVERIFY2(!w.termShown(QString::fromUtf8(t.name)), t.name);
        f_->dialogs->answers << ui::vbOK << ui::vbNo;
        w.control<ui::CommandButton>("Command1").click();
        const int n = int(w.test().fields.size());
        QCOMPARE(label(w, w.test().names.right).Caption(), QString::number(n));
        QCOMPARE(label(w, w.test().names.percent).Caption(), QStringLiteral("100"));
        QCOMPARE(label(w, w.test().names.time).Caption(), QStringLiteral("0:03:27"));
        QCOMPARE(label(w, w.test().names.grade).Caption(), QStringLiteral("VÝBORNĚ!"));
        QVERIFY(w.control<ui::Image>(QString::fromUtf8(w.test().names.grades[0])).Visible());
        QCOMPARE(f_->dialogs->messages.size(), 2);
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Známka z Tvého testu je:\r\nVýborně!"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Výsledek"));
        QVERIFY(f_->dialogs->messages[1].text.startsWith("Chceš zapsat výsledek do ON-LINE"));
        const QString line =
            "STO%  - VÝBORNĚ! - Eva Malá - čas: 0:03:27 - dne: 17.12.2026 v "
            "9:08:23 - " +
            QString::fromUtf8(w.test().testName);
        QCOMPARE(testing::savedLines(), QStringList{line});
        QCOMPARE(testing::savedUserLines(), QStringList{line});
        QVERIFY(ui::forms().isLoaded("Form10"));
        QVERIFY(w.isLoaded());
        // Frozen: nothing can be dragged any more, and no second line comes of the button.
        QVERIFY(
            !ui::dragDrop(label(w, w.test().fields[0].name), label(w, w.test().fields[1].name)));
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
        QCOMPARE(f_->dialogs->messages.size(), 1);
        QVERIFY(testing::savedLines().value(0).startsWith("00%  - Nedostatečně - Eva Malá"));
    }

    // From 75 % the post is offered; Yes opens the results board with the values as shown.
    void onlinePost_data() {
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
        for (int k = 0; k < right; ++k) {
            const quizzes::LabellingField& fl = w.test().fields[k];
            QVERIFY(place(w, fl.name, QString::fromUtf8(fl.answer)) ||
                    (fl.answer2 && place(w, fl.name, QString::fromUtf8(fl.answer2))));
        }
        f_->dialogs->answers << ui::vbOK << ui::vbYes;
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(label(w, "Label42").Caption(), percent);
        QCOMPARE(f_->dialogs->messages.size(), offered ? 2 : 1);
        QCOMPARE(f_->fakes.shell->opened.size(), offered ? 1 : 0);
        if (offered) {
            QCOMPARE(f_->dialogs->messages[1].title, QStringLiteral("Dotaz..."));
            const QString address = f_->fakes.shell->opened[0];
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
        QVERIFY(!button.Enabled());
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        QTest::keyClick(&button, Qt::Key_Return);
        QCOMPARE(testing::savedLines().size(), 1);
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(!w.control<ui::PictureBox>("Picture13").Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture1").Visible());
        start(w);
        QVERIFY(button.Enabled());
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
        QTest::mousePress(&term, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(ui::dragOutline() && ui::dragOutline()->isVisible());
        QTest::mouseMove(&field, QPoint(5, 5));
        QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(field.Caption(), QStringLiteral("jadérko"));
        QCOMPARE(w.fieldTag("Label20"), QStringLiteral("jadérko"));
        QVERIFY(!w.termShown("Label12"));
        QVERIFY(!term.Visible());
        // Another term on the same field: the first comes back at once.
        QVERIFY(place(w, "Label20", QStringLiteral("jádro")));
        QVERIFY(w.termShown("Label12"));
    }

    // The cell test's two groups: "buňka" on a cell field leaves the order term in its row.
    void cellGroups() {
        auto& w = open("Form45");
        QVERIFY(!label(w, "Label36").Visible());  // hidden as designed until the first tick
        start(w);
        QVERIFY(label(w, "Label36").Visible());
        QVERIFY(place(w, "Label1", QStringLiteral("buňka")));
        QVERIFY(w.termShown("Label36"));
        QVERIFY(place(w, "Label15", QStringLiteral("buňka")));
        QVERIFY(!w.termShown("Label36"));
        f_->fakes.clock->advanceMs(1000);
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("1"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("6"));
        QVERIFY(testing::savedLines().value(0).startsWith("06% "));
    }

    // An untouched field carries an empty Tag until the first clear.
    void untouchedFieldCopiesEmptyTag() {
        auto& w = open("Form45");
        start(w);
        QVERIFY(ui::dragDrop(label(w, "Label1"), label(w, "Label2")));
        QCOMPARE(label(w, "Label2").Caption(), QString());
        w.control<ui::CommandButton>("Command2").click();
        start(w);
        QVERIFY(ui::dragDrop(label(w, "Label1"), label(w, "Label2")));
        QCOMPARE(label(w, "Label2").Caption(), QStringLiteral("?"));
    }

    // The root test's two "kořenové vlásky": a second blank in Label9's Tag; a filled field
    // copied onto the other scores twice and leaves the other term in its column.
    void rootHairs() {
        auto& w = open("Form76");
        start(w);
        QCOMPARE(label(w, "Label9").Caption(), QStringLiteral("kořenové vlásky"));
        QVERIFY(ui::dragDrop(label(w, "Label9"), label(w, "Label24")));
        QCOMPARE(label(w, "Label24").Caption(), QStringLiteral("kořenové  vlásky"));
        QVERIFY(!w.termShown("Label9") && w.termShown("Label8"));
        QVERIFY(ui::dragDrop(label(w, "Label24"), label(w, "Label29")));
        QCOMPARE(label(w, "Label29").Caption(), QStringLiteral("kořenové  vlásky"));
        QVERIFY(w.termShown("Label8"));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("2"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("12"));  // 12.5 to the even 12
    }

    // Flower fields 2 and 11 take either stamen term; the same one copied scores twice.
    void flowerStamens() {
        auto& w = open("Form83");
        start(w);
        QVERIFY(place(w, "Label51", QStringLiteral("samčí tyčinka")));
        QVERIFY(ui::dragDrop(label(w, "Label51"), label(w, "Label23")));
        // Fields 21 and 22 count into counters of the evaluation alone.
        QVERIFY(place(w, "Label29", QStringLiteral("nálevkovitý k.")));
        QVERIFY(place(w, "Label25", QStringLiteral("pětičetný k.")));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label52").Caption(), QStringLiteral("4"));
        QCOMPARE(quizzes::run().spravne[2], int16_t(1));
        QCOMPARE(quizzes::run().spravne[11], int16_t(1));
        QCOMPARE(label(w, "Label43").Caption(), QStringLiteral("18"));
    }

    // The stem test's Label26 shows " ?" until the first clear; the clear brings back the
    // intro and leaves the term column in the hidden test area.
    void stemClear() {
        auto& w = open("Form68");
        QCOMPARE(label(w, "Label26").Caption(), QStringLiteral(" ?"));
        start(w);
        QVERIFY(w.control<ui::PictureBox>("Picture13").Visible());
        evaluate(w, *f_);
        QVERIFY(w.control<ui::PictureBox>("Picture2").Visible());
        w.control<ui::CommandButton>("Command2").click();
        QCOMPARE(label(w, "Label26").Caption(), QStringLiteral("?"));
        QVERIFY(!w.control<ui::PictureBox>("Picture13").Visible());
        QVERIFY(!w.control<ui::PictureBox>("Picture2").Visible());
        QVERIFY(w.control<ui::PictureBox>("Picture1").Visible());
        QCOMPARE(label(w, "Label33").BackColor(), QColor(236, 250, 58));
        QCOMPARE(label(w, "Label52").Caption(), QString());
        QVERIFY(ui::dragMode(label(w, "Label1")));
    }

    // The inflorescence test hides its evaluation button until the clear.
    void inflorescenceHidesEvaluation() {
        auto& w = open("Form85");
        start(w);
        evaluate(w, *f_);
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
        QVERIFY(place(w, "Label11", QStringLiteral("borovice")));
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{"Nevyplnil jsi druhou část testu - 2.A!"});
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Test..."));
        QCOMPARE(tabs.Tab(), 1);
        QVERIFY(testing::savedLines().isEmpty());
        QVERIFY(!w.control<ui::PictureBox>("Picture21").Visible());
        // "borovice" and "smrk" pass part 2, its other fields empty.
        QVERIFY(place(w, "Label15", QStringLiteral("smrk")));
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(f_->dialogs->texts().value(1),
                 QStringLiteral("Nevyplnil jsi třetí část testu - 3.B!"));
        QCOMPARE(tabs.Tab(), 2);
        QVERIFY(place(w, "Label23", QStringLiteral("bříza")));
        QVERIFY(place(w, "Label28", QStringLiteral("olše")));
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("4"));
        QCOMPARE(label(w, "Label42").Caption(), QStringLiteral("19"));
        QVERIFY(!w.control<ui::CommandButton>("Command1").Visible());
        QCOMPARE(testing::savedLines().size(), 1);
        w.control<ui::CommandButton>("Command2").click();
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
        QTest::mouseClick(&sample, Qt::LeftButton, {}, QPoint(40, 60));
        QVERIFY(ui::forms().isLoaded("Form22"));
        QCOMPARE(ui::forms().find("Form22")->Caption(),
                 QStringLiteral("zvětšený obrázek - kliknutím do obrázku okno zavři..."));
        ui::forms().unload("Form22");
        testing::settle();
        f_->removeFile("soubory/25_jasan.jpg");
        w.control<ui::PictureBox>("Picture4").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{core::fileNotFoundText()});
        QVERIFY(!ui::forms().isLoaded("Form22"));
        QVERIFY(!f_->app->ended());
        fillAllRight(w);
        evaluate(w, *f_);
        QCOMPARE(label(w, "Label48").Caption(), QStringLiteral("21"));
        sample.click();
        QVERIFY(ui::forms().isLoaded("Form22"));
    }

    // A file of the load table missing ends the program with the missing-content message.
    void missingLoadFileEnds_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form)
                                  << QString::fromUtf8(t.loads.back().file);
    }
    void missingLoadFileEnds() {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QString relative = file;
        relative.replace('\\', '/').remove(0, 1);
        QVERIFY(f_->exists(relative));
        f_->removeFile(relative);
        open(form);
        QVERIFY(f_->app->ended());
        QCOMPARE(f_->dialogs->texts(), QStringList{core::fileNotFoundText()});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
    }

    // Any other load error stops the loads quietly: the later pictures stay empty.
    void badPictureStopsLoadsQuietly() {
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
        f_->dialogs->answers << ui::vbNo;
        QVERIFY(!w.Unload(ui::CloseReason::User));
        QCOMPARE(f_->dialogs->texts(), QStringList{"Opravdu chceš ukončit test?"});
        QCOMPARE(label(w, "Label20").Caption(), QStringLiteral("koruna"));
        w.control<ui::CommandButton>("Command6").click();
        QVERIFY(ui::forms().isLoaded("Form46"));
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form83"));
    }

    // With FLAVINKA_SHOTS set, pictures of each test started and evaluated are saved there.
    void pictures() {
        const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
        if (dir.isEmpty()) QSKIP("FLAVINKA_SHOTS not set");
        for (const LabellingTest& t : quizzes::labellingTests()) {
            auto& w = open(QString::fromUtf8(t.form));
            start(w);
            w.window()->grab().save(dir + "/" + QString::fromUtf8(t.form) + "_start.png");
            fillAllRight(w);
            evaluate(w, *f_);
            w.window()->grab().save(dir + "/" + QString::fromUtf8(t.form) + "_done.png");
            ui::forms().unloadAll();
            testing::settle();
        }
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(LabellingTests)
#include "test_labelling_window.moc"
