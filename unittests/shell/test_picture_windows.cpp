// The picture pop-ups close on a key typed, not on a modifier pressed alone (the Alt of
// Alt+Tab, a Shift before a letter).

#include <QScrollBar>
#include <QtTest>

#include "apps/program.h"
#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"

class PictureWindows : public QObject {
    Q_OBJECT
  private slots:
    void closeOnAKeyTyped_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        const std::pair<const char*, Qt::Key> keys[] = {
            {"a", Qt::Key_A},     {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space},
            {"F2", Qt::Key_F2},   {"Shift", Qt::Key_Shift},  {"Ctrl", Qt::Key_Control},
            {"Alt", Qt::Key_Alt}, {"Super", Qt::Key_Meta},   {"Caps Lock", Qt::Key_CapsLock}};
        for (const char* window : {"Form28", "Form22", "Form25"})
            for (const auto& [name, key] : keys) {
                const bool typed = key == Qt::Key_A || key == Qt::Key_Return ||
                                   key == Qt::Key_Space || key == Qt::Key_F2;
                QTest::newRow(qPrintable(QString("%1, %2").arg(window, name)))
                    << QString(window) << int(key) << typed;
            }
    }
    void closeOnAKeyTyped() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(bool, closes);
        testing::Fixture f;
        ui::Form& w = ui::forms().show(window);
        QApplication::setActiveWindow(w.window());
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.window();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(ui::forms().isLoaded(window), !closes);
        if (!closes) {  // and the letter after the Shift closes it
            QTest::keyClick(target, Qt::Key_B, Qt::ShiftModifier);
            QVERIFY(!ui::forms().isLoaded(window));
        }
    }

    // The picture window's one-line strip shows a chapter's heading without a scroll bar.
    void theStripOfThePictureWindowHasNoScrollBar() {
        apps::prepareApplication(*qApp);
        testing::Fixture f;
        ui::Form& w = ui::forms().show("Form28");
        auto& strip = w.control<ui::RichTextBox>("RichTextBox1");
        strip.document()->setDefaultFont(QFont("Arial", 14, QFont::Bold));
        strip.setText(QString::fromUtf8("Charakteristika JEDNODĚLOŽNÝCH rostlin:"));
        QCoreApplication::processEvents();
        QVERIFY(!strip.verticalScrollBar()->isVisible());
        QVERIFY(!strip.horizontalScrollBar()->isVisible());
    }

    // The tiny cancel button, which Esc presses, stands beside the text strip: it hides none
    // of the strip's text, and a click at its place reaches it and closes the window.
    void theCancelButtonHidesNoneOfTheStrip_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("picture window") << "Form28";
        QTest::newRow("picture pop-up") << "Form22";
    }
    void theCancelButtonHidesNoneOfTheStrip() {
        QFETCH(QString, window);
        testing::Fixture f;
        ui::Form& w = ui::forms().show(window);
        auto& strip = w.control<ui::RichTextBox>("RichTextBox1");
        auto& cancel = w.control<ui::CommandButton>("Command1");
        QVERIFY(cancel.Visible());
        QVERIFY(!strip.geometry().intersects(cancel.geometry()));
        QVERIFY(w.client()->rect().contains(cancel.geometry()));
        QCOMPARE(w.client()->childAt(cancel.geometry().center()), cancel.widget());
        QTest::mouseClick(cancel.widget(), Qt::LeftButton, {}, cancel.widget()->rect().center());
        QVERIFY(!ui::forms().isLoaded(window));
    }
};

QTEST_MAIN(PictureWindows)
#include "test_picture_windows.moc"
