// The results viewer driven without a mouse: a user file chosen by a key or through the
// accessibility interface is shown, and the sort option acts when it is chosen so.

#include <QAccessible>
#include <QtTest>

#include "common/text_file.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/tab_control.h"

namespace {

// Writes one user's results, making the folder first. The name becomes the file name, so "Adam" is
// listed in File1 as "Adam.txt".
void writeUser(const testing::Fixture& f, const QString& name, const QStringList& lines) {
    QDir().mkpath(f.path("soubory_uzivatel/vysledky/uzivatele"));
    common::writeLines(f.path("soubory_uzivatel/vysledky/uzivatele/" + name + ".txt"), lines);
}

// Opens the viewer on two prepared users. The files are written before the form is shown, so they
// are there when it fills its list, and the fixture is the first member so that it exists before
// the constructor body uses it.
struct Env {
    testing::Fixture f;
    ui::Form* v = nullptr;
    Env() {
        // An empty common results file keeps the viewer from reporting a missing one when it
        // opens.
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        writeUser(f, "Adam", {"10% - Adam", "85% - Adam", "32% - Adam"});
        writeUser(f, "Eva", {"21% - Eva"});
        v = &ui::forms().show("Form10");
        // Tab 2 holds the view of one user. It has to be the current page, because a widget on a
        // hidden page cannot take the keyboard focus.
        v->control<ui::TabControl>("SSTab1").setTab(2);
        // Without an active window setFocus would not make a widget the real focus widget.
        QApplication::setActiveWindow(v->window());
    }
    ui::FileListBox& files() const { return v->control<ui::FileListBox>("File1"); }
    ui::OptionButton& option(int n) const {
        return v->control<ui::OptionButton>(QStringLiteral("Option%1").arg(n));
    }
    QStringList shown() const { return v->control<ui::ListBox>("List3").items(); }
    QString count() const { return v->control<ui::Label>("Label2").Caption(); }
};

// Chooses a button by a real key press or by the toggle action of its accessible interface, so
// both routes meet the same checks in the caller.
void act(QAbstractButton& b, const QString& how) {
    if (how == "space") {
        b.setFocus();
        QTest::keyClick(&b, Qt::Key_Space);
    } else {
        QAccessible::queryAccessibleInterface(&b)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
    }
}

}  // namespace

class ResultsKeyboard : public QObject {
    Q_OBJECT
  private slots:
    void userChosenWithoutMouse_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Down key") << "key";
        QTest::newRow("accessible line") << "accessible";
    }
    void userChosenWithoutMouse() {
        QFETCH(QString, how);
        Env e;
        auto& files = e.files();
        // Adam is row 0 and Eva row 1, which the index 0 used below relies on.
        QCOMPARE(files.items(), (QStringList{"Adam.txt", "Eva.txt"}));
        if (how == "key") {
            files.setFocus();
            // No row is chosen yet, so one press of Down lands on the first row, Adam, and not on
            // the second.
            QTest::keyClick(&files, Qt::Key_Down);
        } else {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&files);
            a->child(0)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(files.FileName(), QStringLiteral("Adam.txt"));
        // The view keeps the order of the file, 10, 85, 32, and closes with a line of 142 dashes.
        // That makes four rows but three results, so the count label says 3.
        QCOMPARE(e.shown(),
                 (QStringList{"10% - Adam", "85% - Adam", "32% - Adam", QString(142, '-')}));
        QCOMPARE(e.count(), QStringLiteral("3"));
    }

    // "řadit podle výsledků sestupně" chosen by Space or by its accessible toggle refreshes
    // the user list and empties the view; the next user chosen is shown best first.
    void sortOptionActsWithoutMouse_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Space") << "space";
        QTest::newRow("accessible toggle") << "accessible";
    }
    void sortOptionActsWithoutMouse() {
        QFETCH(QString, how);
        Env e;
        e.files().setListIndex(0);
        QCOMPARE(e.shown().size(), 4);
        act(e.option(2), how);
        QVERIFY(e.option(2).Value() && !e.option(1).Value());
        QVERIFY(e.shown().isEmpty());
        QCOMPARE(e.count(), QString());
        // The refresh also drops the chosen row. Because of that, setting index 0 again below is a
        // real change and fills the view anew.
        QCOMPARE(e.files().ListIndex(), -1);
        e.files().setListIndex(0);
        QCOMPARE(e.shown(),
                 (QStringList{"85% - Adam", "32% - Adam", "10% - Adam", QString(142, '-')}));
        // And back to the order of the file.
        act(e.option(1), how);
        QVERIFY(e.shown().isEmpty());
        e.files().setListIndex(0);
        QCOMPARE(e.shown().first(), QStringLiteral("10% - Adam"));
    }
};

QTEST_MAIN(ResultsKeyboard)
#include "test_results_keyboard.moc"
