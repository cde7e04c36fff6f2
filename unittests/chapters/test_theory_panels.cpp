// The cross-section windows of the leaves chapter: what they show, what closes them and what
// does not, their missing picture, and their opening from the chapter by mouse and keyboard.

#include <QAccessible>
#include <QtTest>

#include "chapters/structure/theory_panels.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

// Opens the cross-section windows Form79 and Form80, alone or from the leaves chapter Form78, and
// checks their layout, their closing and their behaviour without a picture. Env lays out the files
// before a form is shown, and a test then removes or spoils a picture where it needs to. labelOf
// finds labels by their text, and clickAt clicks and waits for the effect. The fixture's recorded
// dialogs tell a stop from normal running: they stay empty unless the picture is missing, and then
// hold exactly this one text.
const QString kMissingPicture =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

// The fixture is a member, so it is built before the constructor's body asks for its root. The
// user folders are made for "teorie_listy", the same key that pictureFailures marks as having
// unsaved notes.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        testing::addUserFolders(f.root(), QStringLiteral("teorie_listy"));
    }
};

// The window's label that carries `caption`, or none.
Label* labelOf(const Form& w, const QString& caption) {
    // The whole caption must match, and the first label found wins. Going by caption keeps the
    // tests free of the labels' control names.
    for (const QString& name : w.controlNames())
        if (auto* l = w.find<Label>(name); l && l->Caption() == caption) return l;
    // Null lets windowShowsItsCrossSection report which term is missing.
    return nullptr;
}

// A null point, the default, means the widget's centre, so a click at exactly (0, 0) cannot be
// asked for. Settling is part of the click, so callers can check at once whether a window opened
// or closed.
void clickAt(QWidget* widget, QPoint at = QPoint()) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      at.isNull() ? widget->rect().center() : at);
    testing::settle();
}

}  // namespace

class TheoryPanels : public QObject {
    Q_OBJECT
  private slots:
    // The cross-section windows stay open when the chapter closes, so all forms are unloaded and
    // not just Form78.
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    void windowShowsItsCrossSection_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // The size of the inner area, without the window's border, in the same units as the left
        // edge of the cancel button.
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("cancelLeft");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("epidermis");  // terms on the pale yellow back colour
        // The neighbouring literals are joined before the split, so "asimilační pletivo" is one
        // term and the leaf has seven. The lower epidermis is left out of the last column although
        // its name contains the word, because its label has the other back colour.
        QTest::newRow("leaf")
            << "Form79" << QString::fromUtf8("FLAVINKA - Příčný řez listem") << QSize(10380, 7965)
            << QString::fromUtf8("Příčný řez LISTEM") << 10200
            << QString::fromUtf8(
                   "houbovité pletivo|cévní svazek|asimilační "
                   "pletivo|vrchní pokožka (epidermis)|kutikula|"
                   "průduch|spodní pokožka (epidermis)")
                   .split('|')
            << QString::fromUtf8("vrchní pokožka (epidermis)|kutikula").split('|');
        // The needle has six terms, and "pokožka - epidermis" is one of them. The empty last list
        // means that none of its labels has the pale yellow back.
        QTest::newRow("needle") << "Form80" << QString::fromUtf8("FLAVINKA - Příčný řez jehlicí")
                                << QSize(9705, 6810)
                                << QString::fromUtf8("Příčný řez listem JEHLICE") << 9480
                                << QString::fromUtf8(
                                       "opěrné pletivo|pryskyřičný kanálek|pokožka - "
                                       "epidermis|průduch|houbovité pletivo|cévní "
                                       "svazek")
                                       .split('|')
                                << QStringList();
    }

    void windowShowsItsCrossSection() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QString, title);
        QFETCH(int, cancelLeft);
        QFETCH(QStringList, terms);
        QFETCH(QStringList, epidermis);
        Env e;
        Form& w = forms().show(window);
        // This comes first and prints the recorded texts, so a picture that could not be found is
        // reported as such and not as a wrong caption or size.
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join(" | ")));
        QCOMPARE(w.Caption(), caption);
        QCOMPARE(QSize(w.ScaleWidth(), w.ScaleHeight()), client);
        QCOMPARE(w.borderStyle(), BorderStyle::Fixed);
        QVERIFY(!w.Picture().isNull());

        Label* heading = labelOf(w, title);
        // Checked before use, since labelOf gives null when no label has the title.
        QVERIFY(heading);
        QCOMPARE(heading->Top(), 0);
        // The heading runs from the left edge up to the cancel button, which hides none of it.
        QCOMPARE(heading->Left(), 0);
        // Because the heading starts at 0, its width is also its right edge and must equal the
        // button's left edge, 10200 for the leaf and 9480 for the needle.
        QCOMPARE(heading->Width(), cancelLeft);
        QCOMPARE(heading->ForeColor(), rgb(0, 0, 192));
        QCOMPARE(heading->BackColor(), QColor(Qt::white));

        for (const QString& term : terms) {
            Label* l = labelOf(w, term);
            QVERIFY2(l, qPrintable(term));
            // A term must lie wholly inside the window, and its top must be below the heading,
            // whose lower edge equals its height because it starts at 0.
            QVERIFY2(l->Left() >= 0 && l->Left() + l->Width() <= client.width(), qPrintable(term));
            QVERIFY2(l->Top() > heading->Height() && l->Top() + l->Height() <= client.height(),
                     qPrintable(term));
            // The term's presence in the row's last list decides which of the two back colours is
            // expected.
            QCOMPARE(l->BackColor(), fromOle(epidermis.contains(term) ? 10417144 : 9829345));
        }

        // The button is 105 wide, so in the leaf window it ends at 10200 + 105 = 10305, still
        // inside the width of 10380.
        auto& cancel = w.control<CommandButton>("Command1");
        QCOMPARE(QRect(cancel.Left(), cancel.Top(), cancel.Width(), cancel.Height()),
                 QRect(cancelLeft, 120, 105, 255));
        QVERIFY(cancel.Caption().isEmpty());
        QCOMPARE(w.cancelButton(), &cancel);
        // It lies at the heading's end, in front of the picture, so a click there reaches it.
        QCOMPARE(w.client()->childAt(cancel.geometry().center()), &cancel);
    }

    // The background, the cancel button and Esc close the window; the labels and other keys
    // do not.
    void whatClosesTheWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("term");
        QTest::addColumn<bool>("closes");
        // Eight actions for each of the two windows, sixteen rows. The leader line closes the
        // window like the background does, while the heading and the term labels swallow the
        // click.
        for (const char* window : {"Form79", "Form80"}) {
            const QString w = QString::fromUtf8(window);
            QTest::newRow(qPrintable(w + " background")) << w << "background"
                                                         << "" << true;
            QTest::newRow(qPrintable(w + " cancel")) << w << "cancel"
                                                     << "" << true;
            QTest::newRow(qPrintable(w + " Esc")) << w << "Esc"
                                                  << "" << true;
            QTest::newRow(qPrintable(w + " stoma")) << w << "label"
                                                    << "průduch" << false;
            QTest::newRow(qPrintable(w + " heading")) << w << "heading"
                                                      << "" << false;
            QTest::newRow(qPrintable(w + " leader")) << w << "leader"
                                                     << "" << true;
            QTest::newRow(qPrintable(w + " letter")) << w << "a"
                                                     << "" << false;
            QTest::newRow(qPrintable(w + " F2")) << w << "F2"
                                                 << "" << false;
        }
    }

    // The action's name selects a mouse click on some part of the window or, failing that, a key
    // press. What counts is whether the window is still loaded afterwards.
    void whatClosesTheWindow() {
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(QString, term);
        QFETCH(bool, closes);
        Env e;
        Form& w = forms().show(window);
        QApplication::setActiveWindow(w.window());
        // Keys go to the widget that has the focus, as real typing would, or to the window itself
        // if nothing has it. The window is made active before this is asked.
        QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : w.window();
        if (action == "background") {
            // The point is in the middle of the width and 5 pixels above the lower edge. It must
            // not meet a label, since a click on one leaves the window open.
            clickAt(w.client(), QPoint(w.client()->width() / 2, w.client()->height() - 5));
        } else if (action == "cancel") {
            clickAt(&w.control<CommandButton>("Command1"));
        } else if (action == "label") {
            clickAt(labelOf(w, QString::fromUtf8("průduch")));
        } else if (action == "heading") {
            // A point near the left end of the heading, far from the cancel button at its right
            // end.
            clickAt(&w.control<Label>("Label1"), QPoint(10, 5));
        } else if (action == "leader") {
            // A leader line is drawn on the background, as the original's lines are.
            clickAt(&w.control<Frame>("Line1"));
        } else {
            // Any action not handled above arrives here, and one that is neither "Esc" nor "F2"
            // types the letter A.
            const Qt::Key key = action == "Esc"  ? Qt::Key_Escape
                                : action == "F2" ? Qt::Key_F2
                                                 : Qt::Key_A;
            QTest::keyClick(focused, key);
            testing::settle();
        }
        // The window is looked up by name, because w refers to a form that is gone in the rows
        // that close it.
        QCOMPARE(forms().isLoaded(window), !closes);
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    // A missing picture or folder is the stop, after the open chapter's notes are saved; one
    // that cannot be decoded only leaves the window without it.
    void pictureFailures_data() {
        // A garbled picture is removed like a missing one and then written again with text in it,
        // so the file exists but holds no image.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<bool>("garbled");
        QTest::addColumn<bool>("stops");
        QTest::newRow("needle missing") << "Form80"
                                        << "soubory/78_jehlice_3.jpg" << false << true;
        QTest::newRow("leaf missing") << "Form79"
                                      << "soubory/78_list_3.jpg" << false << true;
        QTest::newRow("folder missing") << "Form79"
                                        << "soubory" << false << true;
        QTest::newRow("leaf undecodable") << "Form79"
                                          << "soubory/78_list_3.jpg" << true << false;
    }

    void pictureFailures() {
        QFETCH(QString, window);
        QFETCH(QString, remove);
        QFETCH(bool, garbled);
        QFETCH(bool, stops);
        Env e;
        // The chapter is opened while its pictures are still there, so the failure comes from
        // opening the cross-section and not from the chapter.
        Form& leaves = forms().show("Form78");
        // Marks the chapter's notes as changed, so that there is something to save when the
        // program stops.
        core::state().notesDirty = QStringLiteral("teorie_listy");
        leaves.control<RichTextBox>("RichTextBox4").setText(QString::fromUtf8("moje poznámky"));
        // For the row that names a folder this removes the whole tree. For a file's path there is
        // no such directory and the call does nothing, so the next line removes the file.
        QDir(e.f.path(remove)).removeRecursively();
        e.f.removeFile(remove);
        if (garbled) e.f.writeFile(remove, "no picture here");
        Form& w = forms().show(window);
        if (!stops) {
            QVERIFY(e.f.dialogs->messages.isEmpty());
            QVERIFY(!e.f.app->ended());
            QVERIFY(w.Picture().isNull());
            // The program goes on, so the notes are not written early; they stay unsaved in the
            // open chapter.
            QVERIFY(!e.f.exists("soubory_uzivatel/poznamky/teorie_listy.rtf"));
            return;
        }
        // Comparing the whole list also checks that the message is shown only once.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kMissingPicture});
        QCOMPARE(e.f.dialogs->messages.first().title, QStringLiteral("Chyba"));
        QCOMPARE(e.f.dialogs->messages.first().icon(), int(vbCritical));
        QVERIFY(e.f.app->ended());
        // The saved notes show that the stop went through the saving first. Only the file's
        // existence is checked, not its text.
        QVERIFY(e.f.exists("soubory_uzivatel/poznamky/teorie_listy.rtf"));
    }

    // Without its needle picture the leaf half still opens its window.
    void leafHalfWorksWithoutTheNeedlePicture() {
        Env e;
        e.f.removeFile("soubory/78_jehlice_3.jpg");
        Form& leaves = forms().show("Form78");
        clickAt(&leaves.control<PictureBox>("Picture5"));
        QVERIFY(forms().isLoaded("Form79"));
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QVERIFY(!e.f.app->ended());
    }

    // Each half of the first panel opens its window beside the chapter, by mouse or by key;
    // opening an open one only brings it forward.
    void chapterOpensItsCrossSections_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("how");
        // Two boxes and three ways of opening give six rows, named for example "Picture5 click".
        for (const auto& [box, window] : {std::pair{"Picture5", "Form79"}, {"Picture3", "Form80"}})
            for (const char* how : {"click", "Space", "Enter"})
                QTest::newRow(qPrintable(QString("%1 %2").arg(box, how)))
                    << QString(box) << QString(window) << QString(how);
    }

    void chapterOpensItsCrossSections() {
        QFETCH(QString, box);
        QFETCH(QString, window);
        QFETCH(QString, how);
        Env e;
        Form& leaves = forms().show("Form78");
        auto& picture = leaves.control<PictureBox>(box);
        // Being enabled and a tab stop is what lets the keyboard reach a picture box, so both are
        // checked before the keys are tried.
        QVERIFY(picture.Enabled());
        QVERIFY(picture.TabStop());
        QCOMPARE(picture.ToolTipText(), QString::fromUtf8("Kliknutím zvětšit obrázek..."));
        // A screen reader must meet the picture as a button named after the window's title, since
        // a plain picture would not tell that it can be pressed.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&picture);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name),
                 QString::fromUtf8(chapters::crossSection(window)->title));

        // The same action is done twice, first to open the window and then with the window already
        // open. The focus is set anew for each key press, because another window has opened in
        // between.
        auto press = [&] {
            if (how == "click") {
                clickAt(&picture);
                return;
            }
            picture.SetFocus();
            QTest::keyClick(&picture, how == "Space" ? Qt::Key_Space : Qt::Key_Return);
            testing::settle();
        };
        press();
        QVERIFY(forms().isLoaded(window));
        QVERIFY(forms().isLoaded("Form78"));
        Form* first = forms().find(window);
        // Moving the window marks it. The position is read back after the move and not calculated,
        // so rounding to whole pixels cannot upset the later comparison.
        first->setLeft(first->Left() + 300);
        const int left = first->Left();
        press();
        // The same address alone could belong to a new form placed where the old one was. The kept
        // position rules that out.
        QCOMPARE(forms().find(window), first);
        QCOMPARE(first->Left(), left);  // not opened afresh
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    // Both may be open at once, and they outlive the chapter.
    void bothOpenAndOutliveTheChapter() {
        Env e;
        Form& leaves = forms().show("Form78");
        clickAt(&leaves.control<PictureBox>("Picture5"));
        // The second picture is clicked while Form79 is open, so the first window must neither
        // block the chapter nor be replaced.
        clickAt(&leaves.control<PictureBox>("Picture3"));
        QVERIFY(forms().isLoaded("Form79") && forms().isLoaded("Form80"));
        // Settling after the unload gives the chapter time to go, so the windows are checked once
        // it is really gone.
        leaves.Unload();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form78"));
        QVERIFY(forms().isLoaded("Form79") && forms().isLoaded("Form80"));
    }
};

QTEST_MAIN(TheoryPanels)
#include "test_theory_panels.moc"
