/*
 * Exercises the life of a window from registration to unload, along with its deferred controls,
 * timers, sorted list and twips geometry. Probe writes its hooks and clicks to one shared log, and
 * comparing that list shows both which steps ran and in what order. Before each test init makes a
 * fixture, registers Probe and empties the log; cleanup then drops the fixture. Unloading and
 * destruction are separate steps, so a form reference can still be used right after Unload, and
 * some tests let the event loop run before they look further.
 */
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <limits>

#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/twips.h"

namespace {

// A small window that records its lifecycle.
struct Log {
    QStringList events;
};
// The static inside the function outlives every window, so events written during an unload can
// still be read once the form is gone. It also carries over between tests, which is why init
// clears it.
Log& log() {
    static Log l;
    return l;
}

class Probe : public ui::Form {
  public:
    Probe() : ui::Form("Probe") {}
    bool allowClose = true;

  protected:
    void setup() override {
        auto& b = add<ui::CommandButton>("Command1", 120, 120, 1200, 375);
        b.setCaption("OK");
        b.Click = [this] {
            log().events << "click";
            Unload();
            // Code after the unload still runs safely.
            log().events << "after " + name();
        };
        // A message box is up while something else unloads this window (an accessibility
        // action reaches the windows behind a modal dialog).
        add<ui::CommandButton>("Command2", 1500, 120, 1200, 375).Click = [this] {
            // exec runs a nested event loop: the 0 ms timer unloads the form inside it, and the
            // 100 ms timer ends the box so that exec returns. The handler then reads name()
            // through this, so the form object must outlive its own unload. Both timers have the
            // box as context and cannot fire after it is destroyed.
            QDialog box;
            QTimer::singleShot(0, &box, [this] { Unload(); });
            QTimer::singleShot(100, &box, &QDialog::accept);
            box.exec();
            log().events << "after the box " + name();
        };
        add<ui::ListBox>("List1", 120, 600, 2000, 1500, true);
        addTimer("Timer1", 100, true).onTimer = [] { log().events << "tick"; };
    }
    void Form_Load() override { log().events << "load"; }
    // Returning false cancels the unload. Closing the window arrives here as User, while a call to
    // Unload() is logged as "query code".
    bool Form_QueryUnload(ui::CloseReason r) override {
        log().events << (r == ui::CloseReason::User ? "query user" : "query code");
        return allowClose;
    }
    void Form_Unload() override { log().events << "unload"; }
};

// A window that makes a text box only when it is first needed.
class Later : public ui::Form {
  public:
    Later() : ui::Form("Later") {}
    int made = 0;

  protected:
    void setup() override {
        add<ui::CommandButton>("Command1", 120, 120, 1200, 375);
        // The callback is kept until something needs it; made counts its runs, so a second run
        // would show as 2.
        deferControls([this] {
            ++made;
            add<ui::TextBox>("Text1", 120, 600, 1200, 375);
        });
    }
};

}  // namespace

class Forms : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        ui::forms().add<Probe>("Probe");
        log().events.clear();
    }
    void cleanup() { f_.reset(); }

    void readingAControlLoadsHidden() {
        // get loads the window without showing it, so Form_Load has run by the time the list is
        // returned.
        auto& list = ui::forms().get("Probe").control<ui::ListBox>("List1");
        QCOMPARE(log().events, QStringList{"load"});
        QVERIFY(!ui::forms().get("Probe").isVisible());
        list.AddItem("x");
        QCOMPARE(ui::forms().loaded(), QStringList{"Probe"});
    }

    // A control made later is there for whoever asks for it by name or lists the controls,
    // made once; asking for a control made at the load makes nothing.
    void deferredControlsAreMadeWhenAskedFor_data() {
        // The first column is a control name to look up or a keyword for another way of asking;
        // the second tells whether that request must run the deferred callback.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("makes");
        QTest::newRow("a control made at the load") << "Command1" << false;
        QTest::newRow("a control made later") << "Text1" << true;
        // A failed lookup makes the controls too, since the name might have been among those put
        // off.
        QTest::newRow("a control of no such name") << "Text2" << true;
        QTest::newRow("is there a control made later") << "has Text1" << true;
        QTest::newRow("the list of controls") << "list" << true;
        QTest::newRow("the window itself") << "now" << true;
    }
    void deferredControlsAreMadeWhenAskedFor() {
        QFETCH(QString, how);
        QFETCH(bool, makes);
        ui::forms().add<Later>("Later");
        auto& w = static_cast<Later&>(ui::forms().show("Later"));
        QCOMPARE(w.made, 0);
        if (how == "list")
            QVERIFY(w.controlNames().contains("Text1"));
        else if (how == "has Text1")
            QVERIFY(w.hasControl("Text1"));
        else if (how == "now")
            w.makeDeferredControls();
        else
            QCOMPARE(w.find<ui::ControlBase>(how) != nullptr, how != "Text2");
        // The count has to be checked before the lookup of "Text1" below, which would itself make
        // the controls.
        QCOMPARE(w.made, makes ? 1 : 0);
        QVERIFY(w.find<ui::TextBox>("Text1"));
        QVERIFY(w.hasControl("Text1"));
        (void)w.controlNames();
        w.makeDeferredControls();
        QCOMPARE(w.made, 1);
        QCOMPARE(w.control<ui::TextBox>("Text1").parentWidget(), w.client());
    }

    // A window on its way out makes nothing more of what it put off.
    void unloadedWindowMakesNoDeferredControls() {
        ui::forms().add<Later>("Later");
        auto& w = static_cast<Later&>(ui::forms().show("Later"));
        // Nothing lets the event loop run after this, so w still refers to a live object in the
        // checks that follow.
        QVERIFY(w.Unload());
        QVERIFY(!w.find<ui::TextBox>("Text1"));
        QVERIFY(!w.controlNames().contains("Text1"));
        QCOMPARE(w.made, 0);
    }

    void unloadInsideHandlerThenFreshLoad() {
        ui::Form& p = ui::forms().show("Probe");
        QVERIFY(p.isVisible());
        p.control<ui::ListBox>("List1").AddItem("kept?");
        p.control<ui::CommandButton>("Command1").click();
        // "after Probe" comes last: the unload finishes inside the click handler, and the handler
        // then carries on with a form that still exists.
        QCOMPARE(log().events,
                 (QStringList{"load", "click", "query code", "unload", "after Probe"}));
        QVERIFY(!ui::forms().isLoaded("Probe"));
        testing::settle();
        // Every load starts fresh.
        QCOMPARE(ui::forms().get("Probe").control<ui::ListBox>("List1").ListCount(), 0);
    }

    // A window built ahead is not loaded: its load runs once, at the first get, on the very
    // controls made ahead; once loaded or unloaded it is made afresh as any other.
    void preparedWindowLoadsAtItsFirstGet() {
        ui::Form* ahead = ui::forms().prepare("Probe");
        QVERIFY(ahead);
        // internalWinId only reports a native window that already exists, whereas winId would
        // create one and make the check pass by itself.
        QVERIFY(ahead->window()->internalWinId());
        QCOMPARE(ui::forms().prepare("Probe"), ahead);
        QVERIFY(log().events.isEmpty());
        QVERIFY(!ui::forms().isLoaded("Probe"));
        QVERIFY(!ahead->isLoaded());
        QWidget* list = ahead->control<ui::ListBox>("List1").widget();
        ui::Form& p = ui::forms().show("Probe");
        QCOMPARE(&p, ahead);
        QCOMPARE(p.control<ui::ListBox>("List1").widget(), list);
        QCOMPARE(log().events, QStringList{"load"});
        QVERIFY(p.isVisible());
        QCOMPARE(ui::forms().prepare("Probe"), nullptr);  // loaded already
        p.Unload();
        testing::settle();
        // This get is what adds the second "load" to the log compared below.
        QCOMPARE(ui::forms().get("Probe").control<ui::ListBox>("List1").ListCount(), 0);
        QCOMPARE(log().events, (QStringList{"load", "query code", "unload", "load"}));
        // An unregistered name gives null here, while get throws for one.
        QCOMPARE(ui::forms().prepare("Nowhere"), nullptr);
    }

    void preparedWindowNeverLoadedIsTakenDown() {
        QPointer<ui::Form> ahead = ui::forms().prepare("Probe");
        ui::forms().unloadAll();
        // QPointer turns null when its object is destroyed, so this shows that unloadAll deletes
        // the prepared form before it returns. No query or unload is logged, as its load never
        // ran.
        QVERIFY(ahead.isNull());
        QVERIFY(log().events.isEmpty());
    }

    void unloadWhileAModalDialogWaits() {
        ui::Form& p = ui::forms().show("Probe");
        QPointer<QObject> alive(&p);
        p.control<ui::CommandButton>("Command2").click();
        // mid(1) skips the "load" entry. The unload is complete before the box closes, yet the
        // handler still ends normally.
        QCOMPARE(log().events.mid(1), (QStringList{"query code", "unload", "after the box Probe"}));
        QVERIFY(!ui::forms().isLoaded("Probe"));
        // Destruction may come later, so this keeps processing events until the pointer clears or
        // the wait times out.
        QTRY_VERIFY(alive.isNull());
    }

    void closeBoxAsksAndMayCancel() {
        auto& p = ui::forms().show("Probe");
        static_cast<Probe&>(p).allowClose = false;
        p.window()->close();
        QVERIFY(ui::forms().isLoaded("Probe"));
        QCOMPARE(log().events.last(), QString("query user"));
        static_cast<Probe&>(p).allowClose = true;
        p.window()->close();
        QVERIFY(!ui::forms().isLoaded("Probe"));
    }

    void disabledButtonIsInert() {
        auto& p = ui::forms().show("Probe");
        p.control<ui::CommandButton>("Command1").setEnabled(false);
        // Had the handler run, it would have unloaded the form, so a window still loaded proves
        // the click was ignored.
        p.control<ui::CommandButton>("Command1").click();
        QVERIFY(ui::forms().isLoaded("Probe"));
    }

    void timersFireOnlyByHandAndStopAtUnload() {
        auto& p = ui::forms().show("Probe");
        auto& t = p.timer("Timer1");
        // The wait covers two of the timer's 100 ms intervals, yet no tick is logged; only tick()
        // runs the handler, and it returns false once the timer is disabled.
        QTest::qWait(250);
        QCOMPARE(log().events.count("tick"), 0);
        QVERIFY(t.tick());
        QCOMPARE(log().events.count("tick"), 1);
        t.setEnabled(false);
        QVERIFY(!t.tick());
    }

    void sortedListKeepsCzechOrder() {
        auto& list = ui::forms().get("Probe").control<ui::ListBox>("List1");
        for (const char* s : {"hrách", "chrpa", "cibule", "čekanka", "Heřmánek", "zelí", "šťovík"})
            list.AddItem(QString::fromUtf8(s));
        // In Czech "č" follows "c" and "ch" is a letter of its own after "h", so "chrpa" comes
        // after "hrách". Case is ignored; plain code order would put "Heřmánek" first and "chrpa"
        // before "cibule".
        QCOMPARE(list.items(),
                 (QStringList{"cibule", QStringLiteral("čekanka"), QStringLiteral("Heřmánek"),
                              "hrách", "chrpa", QStringLiteral("šťovík"), QStringLiteral("zelí")}));
    }

    void twipsGeometry() {
        auto& p = ui::forms().get("Probe");
        auto& b = p.control<ui::CommandButton>("Command1");
        QCOMPARE(b.Left(), 120);
        QCOMPARE(b.Width(), 1200);
        b.Move(1500, 300, 3000, 450);
        // One pixel is 15 twips: 1500 / 15 = 100, 300 / 15 = 20, 3000 / 15 = 200 and 450 / 15 =
        // 30.
        QCOMPARE(b.widget()->geometry(), QRect(100, 20, 200, 30));
        p.setClientSize(9870, 8610);
        QCOMPARE(p.ScaleWidth(), 9870);
        // Width counts the 240 twips around the client area, which ScaleWidth leaves out.
        QCOMPARE(p.Width(), 9870 + 240);
    }

    // A pixel far off the screen times 15 does not fit 32 bits: the twips stop at the limits.
    void twipsNearThe32BitLimits_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("twips");
        // 143165577 * 15 is 2147483655, 8 past the largest int; one pixel less gives 2147483640,
        // which still fits.
        QTest::newRow("lowest") << -143165577 << std::numeric_limits<int>::min();
        QTest::newRow("highest") << 143165577 << std::numeric_limits<int>::max();
        QTest::newRow("last whole") << -143165576 << -2147483640;
        QTest::newRow("int min") << std::numeric_limits<int>::min()
                                 << std::numeric_limits<int>::min();
    }
    void twipsNearThe32BitLimits() {
        QFETCH(int, pixels);
        QFETCH(int, twips);
        QCOMPARE(ui::toTwips(pixels), twips);
    }

    void formGeometryNearThe32BitLimits() {
        auto& p = ui::forms().get("Probe");
        p.setTop(std::numeric_limits<int>::min());
        p.setLeft(std::numeric_limits<int>::max());
        QCOMPARE(p.Top(), std::numeric_limits<int>::min());
        // The largest int divided by 15 is about 143165576.47, so the position falls back to
        // 143165576 whole pixels.
        QCOMPARE(p.Left(), 2147483640);               // whole pixels
        p.setWidth(std::numeric_limits<int>::min());  // no client can be narrower than nothing
        QCOMPARE(p.ScaleWidth(), 0);
        QCOMPARE(p.Width(), p.allowanceWidth());
    }

    void unknownWindowIsAnError() {
        QVERIFY(!ui::forms().has("Form999"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, ui::forms().get("Form999"));
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
};

// The test class is declared in this source file, so its moc output must be included here for the
// Q_OBJECT code to be built.
QTEST_MAIN(Forms)
#include "test_forms.moc"
