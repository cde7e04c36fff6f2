// The chapter catalogue agrees with itself, with the family chapters built on it, with the
// lists the generator writes and with the user data tree.

#include <QRegularExpression>
#include <QtTest>

#include "chapters/catalogue.h"
#include "chapters/families/family_chapters.h"
#include "content/flora.h"
#include "content/lists.h"
#include "core/user_tree.h"
#include "support/fixture.h"

using chapters::Chapter;

// Checks the chapter catalogue first on its own, for unique and well-formed rows, and then against
// the code that depends on it. The catalogue is the reference: folder keys, family chapters and
// generated list files are each compared with its rows. Order counts for the folder keys and for
// the family windows, while the list files are compared as a set. Only the folder test needs a
// fixture, since the other data is read directly.
class Catalogue : public QObject {
    Q_OBJECT
  private slots:
    void rowsAreSound() {
        // Kept as a reference on purpose: the lookup below is compared by address, so findChapter
        // has to return the catalogue's own row and a copied list would fail.
        const auto& rows = chapters::catalogue();
        QCOMPARE(int(rows.size()), 32);
        QSet<QString> keys, windows, names;
        // Only lower-case ASCII letters and underscores, and at least one of them; the keys also
        // serve as folder names.
        const QRegularExpression ascii("^[a-z_]+$");
        for (const Chapter& c : rows) {
            QVERIFY2(ascii.match(c.key).hasMatch(), qPrintable(c.key));
            QVERIFY2(!keys.contains(c.key), qPrintable("twice: " + c.key));
            QVERIFY2(!windows.contains(c.window), qPrintable("twice: " + c.window));
            QVERIFY2(!names.contains(c.name), qPrintable("twice: " + c.name));
            keys.insert(c.key);
            windows.insert(c.window);
            names.insert(c.name);
            // A chapter's history code is its window number.
            QCOMPARE(c.historyCode, c.window.mid(4));
            // A chapter has either the one group list or some of the wild, cultivated and complete
            // lists, never both kinds. Having none at all is accepted.
            QVERIFY2(!(c.groupList && (c.wildList || c.cultivatedList || c.allList)),
                     qPrintable(c.key));
            QCOMPARE(chapters::findChapter(c.key), &c);
        }
        QCOMPARE(chapters::findChapter("neni"), nullptr);
    }

    // The folders of the user data tree, as the program has always made them.
    void userTreeFoldersInTheirOrder() {
        const QStringList order = {
            "bobovite",     "brukvovite",      "brutnakovite",    "cykasy_jinany",
            "drevo",        "hluchavkovite",   "hvezdnicovite",   "jednodelozne",
            "jehlicnany",   "kapradiny",       "lilkovite",       "makovite",
            "mechorosty",   "mirikovite",      "ostatni",         "plavune",
            "plody",        "preslicky",       "pryskyrnikovite", "ruzovite",
            "stromy_kere",  "teorie_bunka",    "teorie_koreny",   "teorie_kvetenstvi",
            "teorie_kvety", "teorie_listy",    "teorie_opyleni",  "teorie_stonky",
            "ochrana",      "teorie_flavinka", "teorie_biotopy",  "teorie_system"};
        // The catalogue's order is checked before the fixture exists, the registered order after
        // it, because core knows the keys only once they are registered.
        QCOMPARE(chapters::chapterKeys(), order);
        testing::Fixture f;  // registers the windows, and with them the chapter keys
        QCOMPARE(core::chapterFolderKeys(), order);
    }

    void familyChaptersAreRowsOfTheCatalogue() {
        QStringList windows;
        for (const chapters::ChapterInfo& i : chapters::familyChapters()) {
            const Chapter* c = chapters::findChapter(i.key);
            QVERIFY2(c, qPrintable(i.key));
            QCOMPARE(i.window, c->window);
            QCOMPARE(i.name, c->name);
            QCOMPARE(i.historyCode, c->historyCode);
            windows << i.window;
        }
        QCOMPARE(windows, (QStringList{"Form5", "Form6", "Form11", "Form27", "Form29", "Form30",
                                       "Form31", "Form32", "Form33", "Form34", "Form35"}));
    }

    // The generator writes exactly the lists the catalogue's rows lead to.
    void generatorWritesTheChaptersLists() {
        // A list without lines is left out, so an empty list counts as not written.
        QSet<QString> written;
        for (const content::ListFile& l :
             content::buildLists(content::readFlora(), content::readFamilies()))
            if (!l.lines.isEmpty()) written.insert(l.name);
        for (const Chapter& c : chapters::catalogue()) {
            const std::pair<QString, bool> lists[] = {
                {c.name + QString::fromUtf8(" plané.txt"), c.wildList},
                {c.name + QString::fromUtf8(" pěstované.txt"), c.cultivatedList},
                {c.name + QString::fromUtf8(" vše.txt"), c.allList},
                {c.name + ".txt", c.groupList},
            };
            // The comparison works both ways: a flag without a list fails, and so does a list
            // without its flag. Each chapter is therefore checked for all four names, including
            // those it should not have.
            for (const auto& [file, has] : lists)
                QVERIFY2(written.contains(file) == has,
                         qPrintable(file + (has ? " missing" : " not in the catalogue")));
        }
    }
};

QTEST_MAIN(Catalogue)
#include "test_catalogue.moc"
