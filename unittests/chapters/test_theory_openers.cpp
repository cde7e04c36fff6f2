// The ways into the theory chapters: the theory menu's chapter buttons, the main menu's nature
// protection and biotopes, and the trees and shrubs chapter's leaves, stems and biotopes, which
// close first so that the chapter takes over their window size.

#include <QtTest>

#include "chapters/structure/theory_chapters.h"
#include "content/tablet_content.h"
#include "core/state.h"
#include "shell/menus/theory_menu.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/forms.h"

using namespace ui;

// Clicks the buttons that lead to theory chapters and checks that the chapter has replaced the
// window it was opened from. The rows come partly from the program's own table of theory menu
// buttons and partly from fixed entries for Form2 and Form20. The test prepares the content files,
// shows the opener, clicks and settles, and for Form20 also follows the window size through the
// shared saved geometry.
class TheoryOpeners : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    void openers_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        // This flag only adds the size checks. The opener must be gone afterwards in all rows.
        QTest::addColumn<bool>("closesFirst");
        for (const shell::TheoryButton& b : shell::theoryButtons()) {
            const QString target = QString::fromUtf8(b.target);
            // Menu buttons whose target is not a theory chapter are passed over, so a new chapter
            // button gets its row without a change here.
            if (!chapters::theoryMember(target)) continue;
            QTest::newRow(qPrintable("Form43 " + target))
                << "Form43" << QString::fromUtf8(b.name) << target << false;
        }
        QTest::newRow("main menu, protection") << "Form2"
                                               << "Command18"
                                               << "Form109" << false;
        QTest::newRow("main menu, biotopes") << "Form2"
                                             << "Command20"
                                             << "Form122" << false;
        QTest::newRow("trees, leaves") << "Form20"
                                       << "Command25"
                                       << "Form78" << true;
        QTest::newRow("trees, stems") << "Form20"
                                      << "Command26"
                                      << "Form88" << true;
        QTest::newRow("trees, biotopes") << "Form20"
                                         << "Command28"
                                         << "Form122" << true;
    }

    void openers() {
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(bool, closesFirst);
        testing::Fixture f;
        // The files must be in place before the opener is shown.
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        content::writeTabletContent(f.root());
        Form& opener = forms().show(from);
        if (closesFirst) {
            // Emptied so that a size stored earlier cannot pass for this opener's own.
            core::state().geometry = {};
            // At 15 twips a pixel, 15990 is 1066 pixels and 12000 is 800, so the exact comparisons
            // below suffer no rounding.
            opener.setSavedGeometry(15990, 12000, 300, 450);  // whole pixels
        }
        auto& b = opener.control<ControlBase>(button);
        QVERIFY2(b.Enabled(), qPrintable(button));
        // A real mouse event, which a disabled widget would ignore; hence the check before it.
        QTest::mouseClick(b.widget(), Qt::LeftButton);
        testing::settle();
        QVERIFY(forms().isLoaded(target));
        QVERIFY(!forms().isLoaded(from));
        // Closing the opener must not end the program.
        QVERIFY(!f.app->ended());
        if (closesFirst) {
            // The opener's closing stored its size before the chapter applied it.
            Form& chapter = forms().get(target);
            QCOMPARE(chapter.Width(), 15990);
            QCOMPARE(chapter.Height(), 12000);
        }
    }
};

QTEST_MAIN(TheoryOpeners)
#include "test_theory_openers.moc"
