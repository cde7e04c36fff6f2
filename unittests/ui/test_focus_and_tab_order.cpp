// Where the focus is, seen and followed: the one focus frame on every kind of background, only
// for the keyboard's focus; Tab in reading order with the window's own order kept and an
// option group as one stop; the arrows among the fields while a term is held.

#include <QRandomGenerator>
#include <QtTest>

#include "support/fixture.h"
#include "support/focus_measure.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/tab_order.h"

namespace {

QPixmap photo(QSize size) {
    QImage img(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) img.setPixel(x, y, random.generate() | 0xff000000u);
    return QPixmap::fromImage(img);
}

class Probe : public ui::Form {
  public:
    explicit Probe(std::function<void(Probe&)> make) : ui::Form("Probe"), make_(std::move(make)) {}
    using ui::Form::add;
    using ui::Form::addIn;
    QStringList dropped;

  protected:
    void setup() override {
        setClientSize(9000, 9000);
        make_(*this);
    }

  private:
    std::function<void(Probe&)> make_;
};

Probe& showProbe(std::function<void(Probe&)> make) {
    ui::forms().add("Probe", [make]() -> ui::Form* { return new Probe(make); });
    auto& form = static_cast<Probe&>(ui::forms().show("Probe"));
    QApplication::setActiveWindow(form.window());
    QTest::qWaitForWindowActive(form.window());
    return form;
}

QWidget* frameOn(QWidget* w) {
    auto* ring = w->findChild<QWidget*>("focusFrame", Qt::FindDirectChildrenOnly);
    return ring && ring->isVisible() ? ring : nullptr;
}

}  // namespace

class FocusAndTabOrder : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        ui::forms().unloadAll();
        testing::settle();
    }

    // Seen as plainly on a green button, a white field, a photo and a dark label, inside the
    // control: nothing it covers moves.
    void frameShowsOnEveryBackground_data() {
        QTest::addColumn<QString>("control");
        // Where only one of the rings stands out, and on a small control, a little less.
        QTest::addColumn<double>("least");
        QTest::newRow("green button") << "Command1" << 1.8;
        QTest::newRow("white text box") << "Text1" << 1.9;
        QTest::newRow("photo") << "Picture1" << 1.9;
        QTest::newRow("dark label") << "Label1" << 1.8;
        QTest::newRow("small cell") << "Text2" << 1.5;
    }
    void frameShowsOnEveryBackground() {
        QFETCH(QString, control);
        QFETCH(double, least);
        testing::Fixture f;
        Probe& form = showProbe([](Probe& p) {
            auto& button = p.add<ui::CommandButton>("Command1", 120, 120, 2000, 600);
            button.setCaption("TEST");
            button.setBackColor(QColor(0, 128, 0));
            button.Click = [] {};
            p.add<ui::TextBox>("Text1", 120, 1200, 2000, 400);
            auto& picture = p.add<ui::PictureBox>("Picture1", 120, 2000, 2000, 1500);
            picture.setPicture(photo(picture.size()));
            picture.Click = [] {};
            auto& label = p.add<ui::Label>("Label1", 120, 4000, 2000, 400);
            label.setCaption("tmavý");
            label.setBackColor(QColor(20, 20, 60));
            label.setForeColor(Qt::white);
            label.Click = [] {};
            p.add<ui::TextBox>("Text2", 3000, 120, 300, 300);
            p.add<ui::CommandButton>("Command2", 3000, 1200, 1500, 600).Click = [] {};
        });
        QWidget* w = form.control<ui::ControlBase>(control).widget();
        QWidget* other = form.control<ui::ControlBase>("Command2").widget();
        const QRect place = w->geometry();
        other->setFocus(Qt::TabFocusReason);
        w->setFocus(Qt::TabFocusReason);
        QVERIFY(frameOn(w));
        QCOMPARE(frameOn(w)->geometry(), w->rect());
        const QImage with = w->grab().toImage();
        other->setFocus(Qt::TabFocusReason);
        QVERIFY(!frameOn(w));
        const double m = testing::focusMeasure(with, w->grab().toImage());
        QVERIFY2(m >= least, qPrintable(QString::number(m)));
        QCOMPARE(w->geometry(), place);
    }

    // A click gives the focus without the frame; the next Tab shows it.
    void onlyTheKeyboardsFocusIsFramed() {
        testing::Fixture f;
        Probe& form = showProbe([](Probe& p) {
            p.add<ui::TextBox>("Text1", 120, 120, 2000, 400);
            p.add<ui::TextBox>("Text2", 120, 1200, 2000, 400);
        });
        auto& t1 = form.control<ui::TextBox>("Text1");
        auto& t2 = form.control<ui::TextBox>("Text2");
        QTest::mouseClick(&t1, Qt::LeftButton, {}, t1.rect().center());
        QCOMPARE(QApplication::focusWidget(), &t1);
        QVERIFY(!frameOn(&t1));
        QTest::keyClick(&t1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), &t2);
        QVERIFY(frameOn(&t2));
        QVERIFY(!frameOn(&t1));
        QTest::mouseClick(&t1, Qt::LeftButton, {}, t1.rect().center());
        QVERIFY(!frameOn(&t1));
        QVERIFY(!frameOn(&t2));
    }

    // Made in any order: a column read to its end before the list beside it, a frame's
    // fields left to right, one stop for the option group (the chosen option), and the
    // window's own order of its last two buttons kept.
    void tabRunsInReadingOrder() {
        testing::Fixture f;
        Probe& form = showProbe([](Probe& p) {
            auto button = [&p](const char* name, int left, int top) {
                p.add<ui::CommandButton>(name, left, top, 1500, 600).Click = [] {};
            };
            auto& own = p.add<ui::Frame>("Frame1", 120, 3600, 4500, 1200);
            p.addIn<ui::TextBox>(&own, "Text2", 2400, 300, 1500, 400);
            button("Command3", 120, 2520);
            p.add<ui::ListBox>("List1", 2400, 120, 2000, 3000);
            button("Command1", 120, 120);
            p.addIn<ui::TextBox>(&own, "Text1", 120, 300, 1500, 400);
            button("Command2", 120, 1320);
            auto& group = p.add<ui::Frame>("Frame2", 120, 5100, 4500, 900);
            for (const char* o : {"Option3", "Option1", "Option2"})
                p.addIn<ui::OptionButton>(&group, o, 120 + 1400 * (o[6] - '1'), 300, 1200, 400);
            p.control<ui::OptionButton>("Option2").setValue(true);
            button("Command4", 120, 6300);
            button("Command5", 2400, 6300);
            ui::setTabOrder(&p.control<ui::CommandButton>("Command5"),
                            &p.control<ui::CommandButton>("Command4"));
        });
        const QStringList expected{"Command1", "Command2", "Command3", "List1",    "Text1",
                                   "Text2",    "Option2",  "Command5", "Command4", "Command1"};
        QWidget* at = form.control<ui::ControlBase>("Command1").widget();
        at->setFocus(Qt::TabFocusReason);
        QStringList forward{at->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            forward << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(forward, expected);
        QStringList backward{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(backward, expected);
    }

    // While a term is held the arrows go to the field nearest in their direction, whatever
    // order the fields were made in; Space drops the term there.
    void arrowsGoToTheNearestFieldWhileATermIsHeld() {
        testing::Fixture f;
        Probe& form = showProbe([](Probe& p) {
            auto& term = p.add<ui::Label>("Term1", 120, 120, 1200, 600);
            term.setCaption("kořen");
            ui::setDragMode(term, true);
            // Fields in a 3 x 3 grid, made out of their order.
            for (int k : {5, 1, 9, 3, 7, 2, 8, 4, 6}) {
                const int row = (k - 1) / 3, col = (k - 1) % 3;
                auto& field = p.add<ui::Label>(QString("Field%1").arg(k), 2000 + col * 1500,
                                               120 + row * 900, 1200, 600);
                field.setCaption("?");
                ui::setDropHandler(field, [&p, k](ui::ControlBase&, int, int) {
                    p.dropped << QString("Field%1").arg(k);
                });
            }
        });
        QWidget* term = form.control<ui::Label>("Term1").widget();
        term->setFocus(Qt::TabFocusReason);
        QTest::keyClick(term, Qt::Key_Space);
        QVERIFY(ui::pickedUp());
        QStringList went;
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left,
                            Qt::Key_Up, Qt::Key_Right}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            went << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(went, (QStringList{"Field1", "Field2", "Field5", "Field8", "Field7", "Field4",
                                    "Field5"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(form.dropped, QStringList{"Field5"});
    }
};

QTEST_MAIN(FocusAndTabOrder)
#include "test_focus_and_tab_order.moc"
