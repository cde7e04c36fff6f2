// Drag and drop by keyboard and screen reader: Space or Enter picks a term up and drops it on
// a field through the handler the mouse uses, Esc puts it back, the arrows walk the fields;
// terms and fields are buttons named by what they show, fields by number, twins by order.

#include <QAccessible>
#include <QtTest>

#include "support/fixture.h"
#include "support/input.h"
#include "ui/drag.h"
#include "ui/form.h"
#include "ui/forms.h"

namespace {

class KeyDropForm : public ui::Form {
  public:
    KeyDropForm() : ui::Form("KeyDropForm") {}
    QStringList drops;  // "target<-source"
    int spotClicks = 0, defaults = 0, cancels = 0;

  protected:
    void setup() override {
        setClientSize(8000, 4000);
        auto& term = add<ui::Label>("Label1", 120, 120, 1500, 255);
        term.setCaption("kořenové vlásky");
        ui::setDragMode(term, true);
        auto& twin = add<ui::Label>("Label2", 120, 420, 1500, 255);
        twin.setCaption("kořenové vlásky");
        ui::setDragMode(twin, true);
        auto& other = add<ui::Label>("Label3", 120, 720, 1500, 255);
        other.setCaption("kůra");
        ui::setDragMode(other, true);
        for (int k = 1; k <= 2; ++k) {
            auto& field =
                add<ui::Label>(QStringLiteral("Label1%1").arg(k), 3000, 120 + k * 300, 1500, 255);
            field.setCaption("?");
            ui::setDragMode(field, true);
            ui::setFieldNumber(field, k + 2);
            ui::setDropHandler(field, [this, &field](ui::ControlBase& source, int, int) {
                drops << field.Name() + "<-" + source.Name();
                field.setCaption(dynamic_cast<ui::Label&>(source).Caption());
            });
        }
        // A spot that takes drops and, with nothing picked up, opens its hint.
        auto& spot = add<ui::Image>("Image1", 5000, 120, 1500, 1500);
        spot.setAccessibleName("políčko s lupou 1");
        spot.Click = [this] { ++spotClicks; };
        ui::setDropHandler(spot, [this, &spot](ui::ControlBase& source, int, int) {
            drops << spot.Name() + "<-" + source.Name();
        });
        auto& ok = add<ui::CommandButton>("Command1", 120, 3000, 1500, 375);
        ok.setCaption("OK");
        ok.Click = [this] { ++defaults; };
        setDefaultButton(&ok);
        auto& back = add<ui::CommandButton>("Command2", 1800, 3000, 1500, 375);
        back.setCaption("Zpět");
        back.Click = [this] { ++cancels; };
        setCancelButton(&back);
    }
};

QString nameOf(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

}  // namespace

class KeyboardDropTests : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        ui::forms().add("KeyDropForm", [] { return new KeyDropForm(); });
        form_ = &dynamic_cast<KeyDropForm&>(ui::forms().show("KeyDropForm"));
        QApplication::setActiveWindow(form_->window());
    }
    void cleanup() {
        form_ = nullptr;
        f_.reset();
    }

    // Space, Enter or the keypad's Enter picks the term up and drops it on the field: one
    // DragDrop with the term as its source, as the mouse gives; the window's default button
    // never hears the Enter.
    void pickUpAndDrop_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    }
    void pickUpAndDrop() {
        QFETCH(int, key);
        auto& term = label("Label3");
        auto& field = label("Label11");
        term.SetFocus();
        testing::press(*form_, Qt::Key(key));
        QVERIFY(ui::pickedUp() == &term);
        QVERIFY(!ui::dragSource());  // the mouse is free
        QVERIFY(form_->drops.isEmpty());
        field.SetFocus();
        testing::press(*form_, Qt::Key(key));
        QCOMPARE(form_->drops, QStringList{"Label11<-Label3"});
        QCOMPARE(field.Caption(), QStringLiteral("kůra"));
        QVERIFY(!ui::pickedUp());
        QCOMPARE(form_->defaults, 0);
        QCOMPARE(QApplication::focusWidget(), &field);
    }

    // Tab reaches every term and field; while a term is held the arrows go from field to
    // field, each time to the field nearest in the arrow's direction, past the terms, and back.
    void tabAndArrows() {
        for (const char* name : {"Label1", "Label2", "Label3", "Label11", "Label12"})
            QVERIFY2(label(name).focusPolicy() & Qt::TabFocus, name);
        QVERIFY(form_->control<ui::Image>("Image1").focusPolicy() & Qt::TabFocus);
        auto& term = label("Label2");
        term.SetFocus();
        testing::press(*form_, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &label("Label3"));
        testing::press(*form_, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), &label("Label11"));
        term.SetFocus();
        testing::press(*form_, Qt::Key_Space);
        testing::press(*form_, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), &label("Label11"));
        testing::press(*form_, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), &label("Label12"));
        testing::press(*form_, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), form_->control<ui::Image>("Image1").widget());
        testing::press(*form_, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), &label("Label12"));
        testing::press(*form_, Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), &label("Label11"));
        // Left of it stand only terms: the focus stays on the field.
        testing::press(*form_, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), &label("Label11"));
        testing::press(*form_, Qt::Key_Enter);
        QCOMPARE(form_->drops, QStringList{"Label11<-Label2"});
    }

    // Esc puts the term back (the focus with it) and drops nothing; the window's own Esc
    // waits until nothing is held. Space on the held term again puts it back too.
    void escPutsBack() {
        auto& term = label("Label1");
        term.SetFocus();
        testing::press(*form_, Qt::Key_Space);
        label("Label11").SetFocus();
        testing::press(*form_, Qt::Key_Escape);
        QVERIFY(!ui::pickedUp());
        QCOMPARE(QApplication::focusWidget(), &term);
        QCOMPARE(form_->cancels, 0);
        testing::press(*form_, Qt::Key_Space);
        QVERIFY(ui::pickedUp() == &term);
        testing::press(*form_, Qt::Key_Space);
        QVERIFY(!ui::pickedUp());
        label("Label11").SetFocus();
        testing::press(*form_, Qt::Key_Space);  // the field's own text is picked up
        QVERIFY(ui::pickedUp() == &label("Label11"));
        testing::press(*form_, Qt::Key_Escape);
        QVERIFY(form_->drops.isEmpty());
        QCOMPARE(label("Label11").Caption(), QStringLiteral("?"));
        testing::press(*form_, Qt::Key_Escape);
        QCOMPARE(form_->cancels, 1);
    }

    // The mouse's checks hold: a term frozen or hidden after its pick-up drops nothing, a
    // frozen term cannot be picked up, and the mouse takes over from the keyboard.
    void sameChecksAsTheMouse() {
        auto& term = label("Label3");
        auto& field = label("Label11");
        term.SetFocus();
        testing::press(*form_, Qt::Key_Space);
        ui::setDragMode(term, false);
        QVERIFY(!ui::pickedUp());
        field.SetFocus();
        testing::press(*form_, Qt::Key_Space);
        QVERIFY(ui::pickedUp() == &field);  // what the field shows is picked up instead
        testing::press(*form_, Qt::Key_Escape);
        term.SetFocus();
        testing::press(*form_, Qt::Key_Space);
        QVERIFY(!ui::pickedUp());
        auto& twin = label("Label2");
        twin.SetFocus();
        testing::press(*form_, Qt::Key_Space);
        twin.setVisible(false);
        QVERIFY(!ui::pickedUp());
        label("Label1").SetFocus();
        testing::press(*form_, Qt::Key_Space);
        QTest::mousePress(&label("Label1"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ui::pickedUp());
        QTest::mouseMove(&field, QPoint(5, 5));
        QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(form_->drops, QStringList{"Label11<-Label1"});
    }

    // A spot that takes drops is its Click with nothing held, and takes the drop otherwise.
    void spotClickOrDrop() {
        auto* spot = form_->control<ui::Image>("Image1").widget();
        spot->setFocus();
        testing::press(*form_, Qt::Key_Space);
        QCOMPARE(form_->spotClicks, 1);
        label("Label3").SetFocus();
        testing::press(*form_, Qt::Key_Space);
        spot->setFocus();
        testing::press(*form_, Qt::Key_Return);
        QCOMPARE(form_->spotClicks, 1);
        QCOMPARE(form_->drops, QStringList{"Image1<-Label3"});
        QCOMPARE(form_->defaults, 0);
    }

    // Buttons with a press action, named by what they show; fields by number and content,
    // twins by order, a control's own name kept; the held term said as chosen.
    void accessibleNames() {
        QCOMPARE(nameOf(&label("Label1")), QStringLiteral("kořenové vlásky"));
        QCOMPARE(nameOf(&label("Label2")), QStringLiteral("kořenové vlásky (2)"));
        QCOMPARE(nameOf(&label("Label3")), QStringLiteral("kůra"));
        QCOMPARE(nameOf(&label("Label11")), QStringLiteral("pole 3: ?"));
        QCOMPARE(nameOf(&label("Label12")), QStringLiteral("pole 4: ?"));
        auto* spot = form_->control<ui::Image>("Image1").widget();
        QCOMPARE(nameOf(spot), QStringLiteral("políčko s lupou 1"));
        for (QWidget* w : {static_cast<QWidget*>(&label("Label2")),
                           static_cast<QWidget*>(&label("Label11")), spot}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY(a->state().focusable);
            QVERIFY(a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
        // A frozen term keeps its name.
        ui::setDragMode(label("Label2"), false);
        QCOMPARE(nameOf(&label("Label2")), QStringLiteral("kořenové vlásky (2)"));
        ui::setDragMode(label("Label2"), true);

        label("Label2").SetFocus();
        testing::press(*form_, Qt::Key_Space);
        QCOMPARE(nameOf(&label("Label2")), QStringLiteral("vybráno: kořenové vlásky (2)"));
        QVERIFY(QAccessible::queryAccessibleInterface(&label("Label2"))->state().pressed);
        label("Label12").SetFocus();
        testing::press(*form_, Qt::Key_Space);
        QCOMPARE(nameOf(&label("Label12")), QStringLiteral("pole 4: kořenové vlásky"));
        QCOMPARE(nameOf(&label("Label2")), QStringLiteral("kořenové vlásky (2)"));
    }

    // The press action of a screen reader does what Space does.
    void pressAction() {
        auto press = [](QWidget* w) {
            QAccessible::queryAccessibleInterface(w)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
        };
        press(&label("Label1"));
        QVERIFY(ui::pickedUp() == &label("Label1"));
        press(&label("Label12"));
        QCOMPARE(form_->drops, QStringList{"Label12<-Label1"});
        press(form_->control<ui::Image>("Image1").widget());
        QCOMPARE(form_->spotClicks, 1);
    }

  private:
    ui::Label& label(const char* name) { return form_->control<ui::Label>(name); }

    std::unique_ptr<testing::Fixture> f_;
    KeyDropForm* form_ = nullptr;
};

QTEST_MAIN(KeyboardDropTests)
#include "test_keyboard_drop.moc"
