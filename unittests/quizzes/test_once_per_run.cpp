// Every test family played from the keyboard as a pupil can: Tab and Shift+Tab to each control
// in reach, Space, Enter or F5 on it. While a test runs no key restarts its clock, and once it is
// evaluated no key writes a second result line; the clear and the ways out are left alone, since a
// new run after the clear is what they are for.

#include <QtTest>

#include "content/labelling_content.h"
#include "content/photo_content.h"
#include "core/state.h"
#include "custom_testing.h"
#include "quizzes/choice/choice_window.h"
#include "quizzes/common/run_state.h"
#include "quizzes/fillin/fillin_table.h"
#include "quizzes/labelling/labelling_window.h"
#include "quizzes/photo/photo_window.h"
#include "stand_ins.h"
#include "support/input.h"
#include "ui/choice_controls.h"
#include "ui/drag.h"
#include "ui/forms.h"

using namespace ui;

namespace {

QString str(const char* s) {
    return QString::fromUtf8(s);
}

enum class Family { FillIn, Choice, TypeAhead, Labelling, Photo };

struct Row {
    const char* form;
    Family family;
    const char* nameBox;  // what the opener fills with the pupil's name
    const char* start;    // the START a pupil presses; a custom test's plays a random set
};

const Row kRows[] = {
    {"Form9", Family::FillIn, "Text21", "Command1"},
    {"Form52", Family::Choice, "Text21", "Command1"},
    {"Form45", Family::Labelling, "Text21", "Command3"},
    {"Form68", Family::Labelling, "Text21", "Command7"},
    {"Form81", Family::Labelling, "Text21", "Command3"},
    {"Form110", Family::Photo, "Text21", "Command3"},
    {"Form117", Family::Choice, "Text21", "Command24"},
    {"Form119", Family::TypeAhead, "Text21", "Command24"},
    {"Form124", Family::Photo, "Text1", "Command4"},
    {"Form137", Family::Choice, "Text21", "Command24"},
    {"Form138", Family::Photo, "Text1", "Command4"},
};

// Buttons a pupil uses to leave or to clear for a new run: not pressed by the walk.
const QStringList kLeftAlone = {"Smazat a zopakovat", "> Úvod <", "<< Testy", "ÚVOD", "KONEC"};
// While it runs, the test is not evaluated either: the walk stays in the running test.
const QStringList kWhileRunning = kLeftAlone + QStringList{"Vyhodnocení"};

bool leftAlone(QWidget* w, const QStringList& captions) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    return b && captions.contains(b->text().trimmed());
}

// The controls that Tab reaches now.
int inReach(Form& w) {
    int n = 0;
    for (QWidget* c : w.window()->findChildren<QWidget*>())
        if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus)) ++n;
    return n;
}

// Twice round the Tab order forwards, then twice backwards, Space, Enter and F5 on every
// control but the buttons of `alone`, `check` after every key. Stops when the window has
// closed.
void walkKeys(const QString& form, const QStringList& alone,
              const std::function<void(const QString&)>& check) {
    for (Qt::Key move : {Qt::Key_Tab, Qt::Key_Backtab}) {
        auto* w = forms().find(form);
        if (!w) return;
        const int steps = 2 * inReach(*w) + 4;
        for (int i = 0; i < steps; ++i) {
            if (!forms().isLoaded(form)) return;
            testing::press(*w, move);
            QWidget* focus = QApplication::focusWidget();
            if (!focus || leftAlone(focus, alone)) continue;
            const QString where = focus->objectName();
            // F5, the presenter's Enter, presses the focused button.
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_F5}) {
                if (!forms().isLoaded(form)) return;
                testing::press(*w, key);
                check(where);
            }
        }
    }
}

int rightOption(const quizzes::ChoiceTest& t, int k) {
    return t.questions[size_t(k - 1)].right;
}

// The rest of the run answered and the evaluation shown; a choice or fill-in test then waits
// for its save.
void finish(const Row& row, Form& w) {
    switch (row.family) {
        case Family::FillIn:
            for (int k = 1; k <= quizzes::fillInTest(str(row.form))->n; ++k) {
                w.control<TextBox>(QStringLiteral("Text%1").arg(k))
                    .setText(quizzes::run().odpoved[size_t(k)]);
                w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
            }
            break;
        case Family::Choice: {
            const quizzes::ChoiceTest& t = dynamic_cast<quizzes::ChoiceWindow&>(w).test();
            for (int k = 1; k <= quizzes::questionCount(t); ++k) {
                w.control<OptionButton>(QStringLiteral("Option%1").arg(rightOption(t, k)))
                    .setValue(true);
                w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
            }
            break;
        }
        case Family::TypeAhead: {
            const quizzes::ChoiceTest& t = dynamic_cast<quizzes::ChoiceWindow&>(w).test();
            for (int k = 1; k <= quizzes::questionCount(t); ++k) {
                w.control<TextBox>("Text1").setText(
                    quizzes::run().odpoved[size_t(quizzes::askedSlot(t, k))]);
                w.control<CommandButton>(QStringLiteral("Command%1").arg(k + 1)).click();
            }
            break;
        }
        case Family::Labelling: {
            auto& l = dynamic_cast<quizzes::LabellingWindow&>(w);
            for (const quizzes::LabellingField& f : l.test().fields) {
                const QStringList answers = quizzes::acceptedAnswers(f);
                auto& field = w.control<Label>(str(f.name));
                for (const quizzes::LabellingTerm& t : l.test().terms)
                    if (!answers.contains(field.Caption()) &&
                        answers.contains(quizzes::termTag(t)) && l.termShown(str(t.name)))
                        QVERIFY(dragDrop(w.control<Label>(str(t.name)), field));
            }
            w.control<CommandButton>("Command1").click();
            break;
        }
        case Family::Photo: {
            // Tab B's names on their own photos: the completeness check passes.
            auto& p = dynamic_cast<quizzes::PhotoWindow&>(w);
            for (int i = 9; i < quizzes::kPhotoFields; ++i) {
                auto& name = w.control<Label>(str(quizzes::kNameLabels[size_t(i)]));
                for (int k = 10; k <= quizzes::kPhotoFields; ++k)
                    if (p.photoTag(k) == name.Caption())
                        QVERIFY(dragDrop(
                            name, w.control<Label>(str(quizzes::kNameFields[size_t(k - 1)]))));
            }
            w.control<CommandButton>(str(p.test().evaluateButton)).click();
            break;
        }
    }
}

// The application folder of every family, the test open with Eva's name and started, its
// clock a minute on.
struct Played {
    testing::CustomEnv e;
    const Row& row;
    QString form;
    qint64 started = 0;
    QString restartedAt;   // the first control whose key restarted the clock
    QString secondLineAt;  // the first control whose key wrote a second line

    explicit Played(const Row& r) : row(r), form(str(r.form)) {
        content::writeLabellingContent(e.f.root(), true);
        content::writePhotoContent(e.f.root(), true);
        const QStringList plants = testing::numberedPlants(30);
        e.catalogue(plants);
        QDir(e.f.root()).mkpath("soubory/small");
        for (const QString& n : plants)
            QFile::copy(e.f.path("soubory/" + n + ".jpg"), e.f.path("soubory/small/" + n + ".jpg"));
        core::state().jmeno = QStringLiteral("Eva");
        Form& w = window();
        w.control<TextBox>(str(row.nameBox)).setText(QStringLiteral("Eva"));
        w.Show();
        w.control<CommandButton>(str(row.start)).click();
        started = quizzes::run().startMs;
        e.f.fakes.clock->advanceMs(65'000);
    }
    Form& window() { return forms().get(form); }
    void walk(const QStringList& alone) {
        walkKeys(form, alone, [this](const QString& where) {
            if (quizzes::run().startMs != started && restartedAt.isEmpty()) restartedAt = where;
            if (secondLineAt.isEmpty() &&
                (testing::savedLines().size() > 1 || testing::savedUserLines().size() > 1))
                secondLineAt = where;
        });
    }
};

void rowsTable() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kRows)); ++i) QTest::newRow(kRows[i].form) << i;
}

}  // namespace

class OncePerRun : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { quizzes::setRandomSource({}); }

    // While the test runs, START is out of reach: no key brings the time back to zero, and
    // nothing of the intro takes the test away.
    void noKeyRestartsTheClock_data() { rowsTable(); }
    void noKeyRestartsTheClock() {
        QFETCH(int, index);
        Played p(kRows[index]);
        QVERIFY2(p.e.texts().isEmpty(), qPrintable(p.e.texts().join(" | ")));
        QVERIFY(p.started > 0);
        p.walk(kWhileRunning);
        QVERIFY2(forms().isLoaded(p.form), "the test closed while it ran");
        QVERIFY2(p.restartedAt.isEmpty(), qPrintable("restarted by " + p.restartedAt));
        QVERIFY2(p.secondLineAt.isEmpty(), qPrintable("a second line by " + p.secondLineAt));
    }

    // Once evaluated, the test is saved once: no key evaluates or saves it again.
    void noKeySavesTwice_data() { rowsTable(); }
    void noKeySavesTwice() {
        QFETCH(int, index);
        Played p(kRows[index]);
        finish(p.row, p.window());
        if (QTest::currentTestFailed()) return;
        // A picture test stores its line with the evaluation; the others wait for their save.
        const bool saveStep = p.row.family != Family::Labelling && p.row.family != Family::Photo;
        QCOMPARE(testing::savedLines().size(), saveStep ? 0 : 1);
        p.walk(kLeftAlone);
        QVERIFY2(p.secondLineAt.isEmpty(), qPrintable("a second line by " + p.secondLineAt));
        QVERIFY2(p.restartedAt.isEmpty(), qPrintable("restarted by " + p.restartedAt));
        // A choice or fill-in test the keys did not save is saved now, once.
        if (forms().isLoaded(p.form))
            if (auto* save = p.window().find<CommandButton>("Command22"); save && save->isVisible())
                save->click();
        QCOMPARE(testing::savedLines().size(), 1);
        QCOMPARE(testing::savedUserLines(), testing::savedLines());
    }
};

QTEST_MAIN(OncePerRun)
#include "test_once_per_run.moc"
