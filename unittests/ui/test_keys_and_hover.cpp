/*
 * Drives a small form with simulated key and mouse events to pin down its keyboard shortcuts and a
 * button's hover colour. The probe form records button clicks and the keys it sees in lists, which
 * the tests compare with what they expect. Before each test the fixture is created, then the form
 * is registered, fetched, shown and made active; afterwards the fixture is dropped.
 */
#include <QtTest>

#include "support/fixture.h"
#include "ui/forms.h"

namespace {

class KeyProbe : public ui::Form {
  public:
    KeyProbe() : ui::Form("KeyProbe") {}
    QStringList pressed;
    QList<int> previewed;

  protected:
    void setup() override {
        setPresenterKeys(true);
        for (int i = 1; i <= 2; ++i) {
            auto& b =
                add<ui::CommandButton>(QString("Command%1").arg(i), 120, 120 + 600 * i, 1500, 400);
            // The number is captured by value, so each handler still reports its own button after
            // the loop has ended.
            b.Click = [this, i] { pressed << QString("Command%1").arg(i); };
        }
        auto& list = add<ui::ListBox>("List1", 2000, 120, 1500, 1500);
        list.AddItem("a");
        list.AddItem("b");
        list.AddItem("c");
        auto& text = add<ui::TextBox>("Text1", 2000, 1800, 1500, 400);
        (void)text;
        control<ui::CommandButton>("Command1").setHover(QColor(250, 250, 10));
        setCancelButton(&control<ui::CommandButton>("Command2"));
    }
    // Only records the key; though passed by reference it is left unchanged, so the form's
    // handling goes on with the same key.
    void Form_KeyDown(int& key, int) override { previewed << key; }
};

}  // namespace

class KeysAndHover : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        ui::forms().add<KeyProbe>("KeyProbe");
        form_ = &ui::forms().get<KeyProbe>("KeyProbe");
        form_->Show();
        // Qt gives a widget keyboard focus only while its window is active, and the tests below
        // depend on setFocus().
        QApplication::setActiveWindow(form_->window());
    }
    void cleanup() { f_.reset(); }

    void f5PressesTheFocusedButton() {
        auto& b = form_->control<ui::CommandButton>("Command1");
        b.setFocus();
        QTest::keyClick(&b, Qt::Key_F5);
        QCOMPARE(form_->pressed, QStringList{"Command1"});
        QCOMPARE(form_->previewed.first(), int(Qt::Key_F5));
    }

    void periodActsAsTabAndStillReachesTheControl() {
        auto& text = form_->control<ui::TextBox>("Text1");
        text.setFocus();
        // Without this check the later "focus has moved" test could pass merely because the box
        // never had focus.
        QCOMPARE(QApplication::focusWidget(), &text);
        QTest::keyClick(&text, Qt::Key_Period, Qt::NoModifier);
        QVERIFY(QApplication::focusWidget() != &text);
        // The key is not swallowed: the text box got its ".".
        QCOMPARE(text.Text(), QString("."));
    }

    void pageKeysSendUpAndDown() {
        auto& text = form_->control<ui::TextBox>("Text1");
        QList<int> got;
        text.KeyDown = [&got](int& key, int) { got << key; };
        text.setFocus();
        QTest::keyClick(&text, Qt::Key_PageDown);
        QTest::keyClick(&text, Qt::Key_PageUp);
        // Each page key arrives as two KeyDown calls, the arrow first and then the page key
        // itself.
        QCOMPARE(got, (QList<int>{Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp}));
        // In a list the Down moves the selection.
        auto& list = form_->control<ui::ListBox>("List1");
        list.setFocus();
        list.setListIndex(0);
        QTest::keyClick(&list, Qt::Key_PageDown);
        QVERIFY(list.ListIndex() > 0);
    }

    void escapePressesTheCancelButton() {
        // The key goes to the window and no button is focused, so the click has to come through
        // setCancelButton().
        QTest::keyClick(form_->window(), Qt::Key_Escape);
        QCOMPARE(form_->pressed, QStringList{"Command2"});
    }

    void hoverColourComesAndGoes() {
        auto& b = form_->control<ui::CommandButton>("Command1");
        const QColor face = b.BackColor();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // sendEvent() delivers synchronously, so the colour can be checked at once, without moving
        // the real pointer.
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.BackColor(), QColor(250, 250, 10));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(b.BackColor(), face);
    }

    void disabledButtonShowsNoHover() {
        auto& b = form_->control<ui::CommandButton>("Command1");
        b.setEnabled(false);
        // Read after disabling, so a colour change caused by disabling itself is not taken for
        // hover.
        const QColor before = b.BackColor();
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.BackColor(), before);
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
    KeyProbe* form_ = nullptr;
};

QTEST_MAIN(KeysAndHover)
#include "test_keys_and_hover.moc"
