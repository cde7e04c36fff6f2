// Navigation accepts only window names of the program: a typo in a table or a wiring must fail
// here rather than leave a button quietly disabled. Built windows open; the others leave their
// buttons disabled.

#include <QtTest>

#include "chapters/families/dicot_menu.h"
#include "chapters/families/family_chapters.h"
#include "core/history.h"
#include "core/navigation.h"
#include "core/window_names.h"
#include "quizzes/fillin/fillin_table.h"
#include "quizzes/menu/quiz_menu.h"
#include "support/fixture.h"
#include "ui/controls.h"

namespace {

// Its three buttons cover the three outcomes of a wiring: a window that is registered, a name the
// program knows but that is not registered here, and a name it does not know at all.
class Opener : public ui::Form {
  public:
    Opener() : ui::Form("Form2") {}

  protected:
    void setup() override {
        auto& built = add<ui::CommandButton>("Command1", 0, 0, 1000, 300);
        core::wire(built, *this, "frmAbout", core::Leave::AfterShow);
        auto& later = add<ui::CommandButton>("Command2", 0, 300, 1000, 300);
        core::wire(later, *this, "Form137", core::Leave::Stay);
        auto& typo = add<ui::CommandButton>("Command3", 0, 600, 1000, 300);
        // The misspelling is deliberate. It must end up in the list of unknown windows, while
        // Form137 above only leaves its button disabled.
        core::wire(typo, *this, "From7", core::Leave::Stay);
    }
};

// A built window with nothing in it.
class StandIn : public ui::Form {
  public:
    explicit StandIn(const QString& name) : ui::Form(name) {}

  protected:
    void setup() override {}
};

// Collects every unknown name before it fails, so one run shows them all. A failure returns from
// this helper only: the calling test is marked as failed but goes on to its next table.
void checkNames(const QStringList& names, const char* table) {
    QStringList strangers;
    for (const QString& n : names)
        if (!core::isWindowName(n)) strangers << n;
    QVERIFY2(strangers.isEmpty(),
             qPrintable(QString::fromLatin1(table) + ": " + strangers.join(", ")));
}

}  // namespace

class Navigation : public QObject {
    Q_OBJECT
  private slots:
    // The list of unknown windows outlives a single test, and the tests compare it as a whole, so
    // each must start with an empty one.
    void init() { core::clearUnknownWindows(); }

    void builtOpensOthersStayDisabledTyposAreReported() {
        testing::Fixture f;
        // Only the opener and the about window are built here, whatever the program has by now.
        ui::forms().clearRegistrations();
        // Both windows are registered before the opener is shown, because its setup does the
        // wiring and the registry has just been emptied.
        ui::forms().add("Form2", [] { return new Opener(); });
        ui::forms().add("frmAbout", [] { return new StandIn("frmAbout"); });
        auto& opener = ui::forms().show("Form2");
        QVERIFY(!opener.control<ui::CommandButton>("Command2").Enabled());
        QVERIFY(!opener.control<ui::CommandButton>("Command3").Enabled());
        QCOMPARE(core::unknownWindows(), QStringList{"From7"});
        opener.control<ui::CommandButton>("Command1").click();
        // The opener leaves only after the new window is shown, so pending work has to run before
        // the loaded windows are compared.
        testing::settle();
        QVERIFY(ui::forms().isLoaded("frmAbout"));
        QVERIFY(!ui::forms().isLoaded("Form2"));
        // A known name without a registered window is refused but not recorded, whereas merely
        // asking about Form999 records it, behind From7.
        QVERIFY(!core::open("Form137"));
        QVERIFY(!core::isBuilt("Form999"));
        QCOMPARE(core::unknownWindows(), (QStringList{"From7", "Form999"}));
    }

    void leaveOrder_data() {
        // The enum travels as a plain int, which a test column takes without a metatype
        // declaration, and is cast back when the window is opened.
        QTest::addColumn<int>("leave");
        QTest::addColumn<bool>("openerLoaded");
        QTest::newRow("stay") << int(core::Leave::Stay) << true;
        QTest::newRow("after show") << int(core::Leave::AfterShow) << false;
        // Both ways of leaving give the same end state once things have settled: the opener is
        // gone and the new window is loaded.
        QTest::newRow("before show") << int(core::Leave::BeforeShow) << false;
    }
    void leaveOrder() {
        QFETCH(int, leave);
        QFETCH(bool, openerLoaded);
        testing::Fixture f;
        auto& opener = ui::forms().show("Form60");
        QVERIFY(core::open("frmAbout", &opener, core::Leave(leave)));
        testing::settle();
        QVERIFY(ui::forms().isLoaded("frmAbout"));
        QCOMPARE(ui::forms().isLoaded("Form60"), openerLoaded);
    }

    // This is one direction of the comparison, from the registry to the table of names.
    // everyNameOfTheTableIsRegistered checks the other, so a new window has to be entered in both
    // places.
    void everyRegisteredWindowIsAWindowOfTheProgram() {
        testing::Fixture f;
        checkNames(ui::forms().names(), "registry");
    }

    void everyTableNamesWindowsOfTheProgram() {
        QStringList history;
        for (const QString& code : core::history::codes())
            history << core::history::windowFor(code);
        checkNames(history, "back table");
        QStringList chapters;
        for (const chapters::ChapterInfo& c : chapters::familyChapters()) chapters << c.window;
        checkNames(chapters, "family chapters");
        QStringList dicots;
        for (const chapters::DicotFamily& d : chapters::dicotFamilies()) dicots << d.window;
        checkNames(dicots, "dicot families");
        QStringList quizzes;
        // Targets of the test buttons and forms of the fill-in tests go into one list, so a
        // failure labelled "tests" can come from either table.
        for (const quizzes::TestButton& b : quizzes::testButtons())
            quizzes << QString::fromLatin1(b.target);
        for (const quizzes::FillInTest& t : quizzes::fillInTests())
            quizzes << QString::fromLatin1(t.form);
        checkNames(quizzes, "tests");
    }

    void everyWiringOfTheBuiltWindowsNamesWindowsOfTheProgram() {
        testing::Fixture f;
        f.makeShellContent();
        for (const QString& name : ui::forms().names()) {
            // Getting a window builds it, and that runs its wirings, which record the names they
            // do not know. Unloading everything after each one keeps windows from piling up over
            // the loop.
            ui::forms().get(name);
            ui::forms().unloadAll();
        }
        QVERIFY2(core::unknownWindows().isEmpty(), qPrintable(core::unknownWindows().join(", ")));
    }

    void everyNameOfTheTableIsRegistered() {
        testing::Fixture f;
        QStringList missing;
        for (const core::WindowName& w : core::windowNames())
            if (!ui::forms().has(QString::fromLatin1(w.name))) missing << w.name;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    }

    void openingAnUnknownNameFailsLoudly() {
        testing::Fixture f;
        ui::forms().show("Form2");
        const QStringList before = ui::forms().loaded();
        // The warning is part of what is tested: the test also fails if this exact message does
        // not come.
        QTest::ignoreMessage(QtWarningMsg,
                             "Navigation to Form999, which is no window of the program");
        QVERIFY(!core::open("Form999"));
        QCOMPARE(ui::forms().loaded(), before);
        QCOMPARE(core::unknownWindows(), QStringList{"Form999"});
        // The registry itself refuses the name rather than hand out something else.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ui::forms().get("Form999"));
        // Unlike get, which throws, prepare answers false for an unknown name. Neither may leave a
        // window loaded.
        QVERIFY(!ui::forms().prepare("Form999"));
        QCOMPARE(ui::forms().loaded(), before);
    }

    void theTableHoldsEachNameOnce() {
        QSet<QString> seen;
        for (const core::WindowName& w : core::windowNames()) {
            const QString n = QString::fromLatin1(w.name);
            QVERIFY2(!seen.contains(n), qPrintable(n));
            seen.insert(n);
        }
        // The loop alone would pass on an empty table, so a few known names are asked for as well.
        QVERIFY(seen.contains("Form2") && seen.contains("frmAbout") && seen.contains("Form138"));
    }
};

QTEST_MAIN(Navigation)
#include "test_navigation.moc"
