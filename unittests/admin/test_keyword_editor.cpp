// The keyword editor: showing a category, adding keywords (case-blind, no character a term
// file cannot hold), removing, saving and the ways it closes.

#include <QtTest>

#include "admin/keyword_editor.h"
#include "admin/list_editor.h"
#include "common/cp1250.h"
#include "common/text_file.h"
#include "core/state.h"
#include "support/fixture.h"
#include "ui/combo_box.h"
#include "ui/controls.h"

using namespace ui;

namespace {

// Relative to the fixture's root. The name is "pojmy_" plus the category as the combo box lists
// it, plus ".txt", so this file belongs to the category "teorie-buňka".
const QString kTerms = QString::fromUtf8("soubory/seznamy/pojmy_teorie-buňka.txt");

// Each test makes its own Env as a local, so the folder and the recorded dialogs last exactly as
// long as the test or data row. It must come before any form is shown or file written.
struct Env {
    testing::Fixture f;
    Env() {
        f.makeShellContent();
        QDir(f.root()).mkpath("soubory/seznamy");
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", "");
    }
};

// Looked up anew at each use, because the form goes away when the editor closes and a kept
// reference would dangle. After closing, the tests ask isLoaded() instead.
Form& editor() {
    return forms().get("Form112");
}
void click(const char* button) {
    editor().control<CommandButton>(button).click();
}
ListBox& keywords() {
    return editor().control<ListBox>("List1");
}
// Choosing the category only selects it; Command5 then loads its terms. A category the combo box
// does not hold gives index -1, which selects nothing, so the name must match the list exactly.
void show(const QString& category) {
    auto& combo = editor().control<ComboBox>("Combo1");
    combo.setListIndex(static_cast<int>(combo.items().indexOf(category)));
    click("Command5");
}
// Setting the text replaces what was in the box, so calls in a row do not add up. Command1 then
// either takes the keyword into the list or answers with a message.
void type(const QString& text) {
    editor().control<TextBox>("Text1").setText(text);
    click("Command1");
}

}  // namespace

// The tests follow one path: pick a category, change the list in memory, then save or leave. The
// term file is compared at the end, since only saving may change it.
class KeywordEditorTest : public QObject {
    Q_OBJECT
  private slots:
    void opensFromThePanelAndShowsACategory() {
        Env e;
        e.f.writeFile(kTerms,
                      common::encode1250(QString::fromUtf8("vakuola\r\njádro\r\njádro\r\n")));
        forms().show("Form16").control<CommandButton>("Command13").click();
        QVERIFY(editor().isVisible());
        QCOMPARE(editor().control<ComboBox>("Combo1").ListCount(), 30);
        // Before a category is shown there is nothing to add to, so both buttons are hidden.
        QVERIFY(editor().control<CommandButton>("Command5").isHidden());
        QVERIFY(editor().control<CommandButton>("Command1").isHidden());
        show(QString::fromUtf8("teorie-buňka"));
        // The list is sorted on loading, and a term that stands twice in the file stays twice:
        // vakuola, jádro, jádro becomes jádro, jádro, vakuola.
        QCOMPARE(keywords().items(), (QStringList{"jádro", "jádro", "vakuola"}));
        QCOMPARE(editor().control<Label>("Label3").Caption(), QString::fromUtf8("- teorie-buňka:"));
        QVERIFY(editor().control<Frame>("Frame1").isHidden());
        // The save button stays hidden until the list has been changed.
        QVERIFY(editor().control<CommandButton>("Command2").isHidden());
        // The count of terms is refreshed by a timer; ticking it by hand spares the test the wait.
        editor().timer("Timer1").tick();
        QCOMPARE(editor().control<Label>("Label4").Caption(), QStringLiteral("Počet hesel: 3"));
        QVERIFY(e.f.dialogs->messages.isEmpty());
    }

    void addedKeywordsAreSavedSortedAndTheSearchReadsThem() {
        Env e;
        e.f.writeFile(kTerms,
                      common::encode1250(QString::fromUtf8("vakuola\r\njádro\r\njádro\r\n")));
        forms().show("Form16").control<CommandButton>("Command13").click();
        show(QString::fromUtf8("teorie-buňka"));
        // The leading space is deliberate: it is neither trimmed nor refused, and it puts the term
        // first in the saved order.
        type(QString::fromUtf8(" buněčná stěna"));
        type(QString::fromUtf8("Vakuola"));  // present with case ignored: made current only
        QCOMPARE(keywords().Text(), QStringLiteral("vakuola"));
        QVERIFY(!editor().control<CommandButton>("Command2").isHidden());
        QCOMPARE(editor().control<TextBox>("Text1").Text(), QString());
        click("Command2");
        testing::settle();
        // A successful save beeps once, closes the editor and brings back the panel.
        QCOMPARE(e.f.dialogs->beeps, 1);
        QVERIFY(!forms().isLoaded("Form112"));
        QVERIFY(forms().get("Form16").isVisible());
        QCOMPARE(common::readLines(e.f.path(kTerms)),
                 (QStringList{" buněčná stěna", "jádro", "jádro", "vakuola"}));
    }

    // A line break or carriage return would split or damage a term in a file with one term per
    // line, and Cyrillic letters have no place in Windows-1250.
    void wrongCharactersAreRefused_data() {
        QTest::addColumn<QString>("keyword");
        QTest::newRow("line break") << QStringLiteral("list\nstonek");
        QTest::newRow("carriage return") << QStringLiteral("list\r");
        QTest::newRow("tab") << QStringLiteral("a\tb");
        QTest::newRow("not in the code page") << QString::fromUtf8("ёлка");
    }
    void wrongCharactersAreRefused() {
        QFETCH(QString, keyword);
        Env e;
        forms().show("Form112");
        show(QString::fromUtf8("teorie-buňka"));
        // No term file was written for this category, so showing it already raised a message; that
        // one is dropped to leave only the answer to the wrong character.
        e.f.dialogs->messages.clear();
        type(keyword);
        QCOMPARE(keywords().ListCount(), 0);
        QCOMPARE(e.f.dialogs->texts(), QStringList{"Nesprávný znak! Vložte jiný!"});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Špatný znak!"));
        // A refused keyword leaves the list unchanged, so there is still nothing to save.
        QVERIFY(editor().control<CommandButton>("Command2").isHidden());
    }

    // Adding with an empty box and removing with no line chosen each give their own message and
    // change nothing. After that the only term is removed for real.
    void emptyKeywordAndNoLineAskForOne() {
        Env e;
        e.f.writeFile(kTerms, "a\r\n");
        forms().show("Form112");
        show(QString::fromUtf8("teorie-buňka"));
        type(QString());
        click("Command6");
        QCOMPARE(e.f.dialogs->texts(),
                 (QStringList{"Vložné nové heslo!", "MUSÍTE VYBRAT POLOŽKU"}));
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Výběr"));
        QCOMPARE(e.f.dialogs->messages[1].title, QStringLiteral("Výsledky"));
        keywords().setListIndex(0);
        click("Command6");
        click("Command2");
        // An emptied list is saved as zero bytes, with no stray line end that would read back as
        // an empty term.
        QCOMPARE(QFileInfo(e.f.path(kTerms)).size(), 0);
    }

    void aMissingTermFileCanBeMade() {
        Env e;
        forms().show("Form112");
        show(QString::fromUtf8("stromy-keře"));
        QCOMPARE(e.f.dialogs->texts(),
                 QStringList{"Soubor seznamu pojmů nebyl nalezen! Zkontrolujte instalaci obrázků v "
                             "adresáři programu."});
        // The frame that disappears once a category has loaded is still there after the failure,
        // yet adding and saving work, and the save creates the file.
        QVERIFY(!editor().control<Frame>("Frame1").isHidden());
        type(QStringLiteral("koruna"));
        click("Command2");
        QCOMPARE(e.f.exists(QString::fromUtf8("soubory/seznamy/pojmy_stromy-keře.txt")), true);
    }

    void aFailedSaveKeepsTheWindowAndItsList() {
        Env e;
        e.f.writeFile(kTerms, "a\r\n");
        forms().show("Form112");
        show(QString::fromUtf8("teorie-buňka"));
        // The term file's place is taken by a folder: the file cannot be written.
        e.f.removeFile(kTerms);
        // The list is already in memory when the folder takes the file's place, so it is the save
        // that fails and not the loading.
        QVERIFY(QDir(e.f.root()).mkpath(kTerms + "/x"));
        e.f.dialogs->messages.clear();
        type(QStringLiteral("b"));
        click("Command2");
        QCOMPARE(e.f.dialogs->texts(), QStringList{"Na disk nelze zapisovat!"});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbCritical));
        // None of the signs of success may appear: no beep, the window still open, and the unsaved
        // "b" still in the list for another try.
        QCOMPARE(e.f.dialogs->beeps, 0);
        QVERIFY(forms().isLoaded("Form112"));
        QCOMPARE(keywords().items(), (QStringList{"a", "b"}));
    }

    // The added "b" lived only in the editor's list, so the file still holds "a" alone after
    // leaving with Command4.
    void stornoDiscardsAndShowsThePanel() {
        Env e;
        e.f.writeFile(kTerms, "a\r\n");
        forms().show("Form16").control<CommandButton>("Command13").click();
        show(QString::fromUtf8("teorie-buňka"));
        type(QStringLiteral("b"));
        click("Command4");
        testing::settle();
        QVERIFY(forms().get("Form16").isVisible());
        QCOMPARE(common::readLines(e.f.path(kTerms)), QStringList{"a"});
    }

    // However the editor closes, it goes back to the panel only for a teacher in the
    // administration: the panel still open, or logged in for the run (the search window's
    // "Přidat nové..." opens it without the panel). After a log-out it shows the main menu.
    void goesBackToThePanelOnlyForATeacher_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("shown");
        // The four situations with three ways of closing make 12 rows. The flag "ne" is there to
        // show that only "ano" counts as logged in, not just any text.
        const struct {
            const char* name;
            const char* flag;
            bool panel;
            const char* shown;
        } situations[] = {
            {"panel open", "", true, "Form16"},
            {"logged in for the run", "ano", false, "Form16"},
            {"not logged in", "", false, "Form2"},
            {"other flag", "ne", false, "Form2"},
        };
        const char* ways[] = {"Storno", "close box", "save"};
        for (const auto& s : situations)
            for (int how = 0; how < 3; ++how)
                QTest::addRow("%s, %s", s.name, ways[how])
                    << QString::fromLatin1(s.flag) << s.panel << how << s.shown;
    }
    void goesBackToThePanelOnlyForATeacher() {
        QFETCH(QString, flag);
        QFETCH(bool, panel);
        QFETCH(int, how);
        QFETCH(QString, shown);
        Env e;
        e.f.writeFile(kTerms, "a\r\n");
        core::state().admin = flag;
        if (panel)
            forms().show("Form16").control<CommandButton>("Command13").click();
        else
            forms().show("Form112");
        QVERIFY(editor().isVisible());
        show(QString::fromUtf8("teorie-buňka"));
        type(QStringLiteral("b"));
        // The number is the index into `ways`: 0 is Storno, 1 the close box, 2 saving.
        if (how == 0) click("Command4");
        if (how == 1) editor().window()->close();
        if (how == 2) click("Command2");
        testing::settle();
        QVERIFY(!forms().isLoaded("Form112"));
        QVERIFY(forms().get(shown).isVisible());
        // Asks for more than the right window on top: where the main menu is expected, the panel
        // must not be loaded at all, not even hidden.
        QCOMPARE(forms().isLoaded("Form16"), shown == "Form16");
        // Only the save writes the added "b"; the other two ways leave the file with "a".
        const QStringList saved = how == 2 ? QStringList{"a", "b"} : QStringList{"a"};
        QCOMPARE(common::readLines(e.f.path(kTerms)), saved);
    }
};

QTEST_MAIN(KeywordEditorTest)
#include "test_keyword_editor.moc"
