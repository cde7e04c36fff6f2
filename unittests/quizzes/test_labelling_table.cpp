// The table of the labelling tests: what each row names must fit together, since a window
// finds its controls by these names and a name given twice would silently stand for one.

#include <QtTest>
#include <algorithm>

#include "quizzes/labelling/labelling_table.h"
#include "quizzes/menu/quiz_menu.h"

using quizzes::LabellingTest;

namespace {

// The lookup's result is dereferenced unchecked, so form must be one the table holds. Every test
// goes through here to reach its row, and the reference lets a test bind to a term inside the row
// instead of copying it.
const LabellingTest& row(const QString& form) {
    return *quizzes::labellingTest(form);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per table row, so the two names
// must stay in step.
class LabellingTableTests : public QObject {
    Q_OBJECT
  private slots:
    // The expected values are written out here rather than read from the table, so a change to a
    // row fails until it is repeated here. Values are streamed in the order of the columns and
    // must have their types. The leading space of testName is part of the compared text, and n and
    // flags are separate counts: the ferns have 11 fields but 16 flags.
    void rows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");  // of the test menu
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("cell")           << "Form45"  << "Command1"  << 17 << " Rostlinná buňka"    << 17 << "FLAVINKA - TEST - Rostlinná buňka";
        QTest::newRow("wood")           << "Form89"  << "Command44" << 21 << " Dřevo"              << 20 << "FLAVINKA - TEST - Dřevo";
        QTest::newRow("stems")          << "Form68"  << "Command36" << 14 << " Stonky rostlin"     << 14 << "FLAVINKA - TEST - STONKY";
        QTest::newRow("roots")          << "Form76"  << "Command34" << 16 << " Kořeny rostlin"     << 16 << "FLAVINKA - TEST - Kořeny";
        QTest::newRow("inflorescences") << "Form85"  << "Command39" << 14 << " Květenství rostlin" << 14 << "FLAVINKA - TEST - KVĚTENSTVÍ";
        QTest::newRow("flowers")        << "Form83"  << "Command38" << 22 << " Květy rostlin"      << 20 << "FLAVINKA - TEST - Květy";
        QTest::newRow("pollination")    << "Form91"  << "Command45" << 22 << " Opylení a oplození" << 20 << "FLAVINKA - TEST - OPYLENÍ A OPLOZENÍ";
        QTest::newRow("mosses")         << "Form102" << "Command60" << 15 << " Mechy"              << 16 << "FLAVINKA - TEST - Mechy";
        // "Test" in lower case, as designed.
        QTest::newRow("clubmosses")     << "Form125" << "Command61" << 8  << " Plavuně"            << 16 << "FLAVINKA - Test - Plavuně";
        QTest::newRow("horsetails")     << "Form126" << "Command62" << 11 << " Přesličky"          << 16 << "FLAVINKA - TEST - Přesličky";
        QTest::newRow("ferns")          << "Form127" << "Command63" << 11 << " Kapradiny"          << 16 << "FLAVINKA - TEST - Kapradiny";
        QTest::newRow("sciences")       << "Form132" << "Command64" << 11 << " Vědní obory"        << 16 << "FLAVINKA - TEST - Vědní obory nejen v flavince";
        QTest::newRow("leaves")         << "Form81"  << "Command37" << 41 << " Listy rostlin"      << 20 << "FLAVINKA - TEST - LISTY";
        QTest::newRow("dry fruits")     << "Form93"  << "Command47" << 36 << " Suché plody"        << 20 << "FLAVINKA - TEST - Suché plody";
        QTest::newRow("fleshy fruits")  << "Form92"  << "Command46" << 36 << " Dužnaté plody"      << 20 << "FLAVINKA - TEST - Dužnaté plody";
        // clang-format on
    }

    // The test menu's button, N fields, a term for every accepted answer, the right flags Start
    // and the clear reset.
    void rows() {
        // QFETCH finds a column by the variable's name and type, so both must match what rows_data
        // declared.
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(int, n);
        QFETCH(QString, testName);
        QFETCH(int, flags);
        QFETCH(QString, title);
        const LabellingTest& t = row(form);
        QCOMPARE(QString::fromUtf8(quizzes::testButtonFor(form)), button);
        QCOMPARE(int(t.fields.size()), n);
        QCOMPARE(QString::fromUtf8(t.testName), testName);
        QCOMPARE(t.flags, flags);
        // The tags are gathered before the fields are walked, because a field's answer may belong
        // to any term of the row.
        QStringList tags;
        for (const quizzes::LabellingTerm& term : t.terms) tags << quizzes::termTag(term);
        // This goes one way only: each accepted answer needs a term, while a term that answers no
        // field passes here. The colour is bounded by the number of colours in the row, so with
        // three colours 2 passes and 3 fails.
        for (const quizzes::LabellingField& f : t.fields) {
            for (const QString& answer : quizzes::acceptedAnswers(f))
                QVERIFY2(tags.contains(answer), f.name);
            QVERIFY2(f.colour < int(t.colours.size()), f.name);
        }
        QCOMPARE(QString::fromUtf8(t.title), title);
    }

    // In these tests every term is the one answer of exactly one field, and the field's
    // colour is the term's.
    void oneTermOneField_data() {
        QTest::addColumn<QString>("form");
        // The form serves as both the row's name in the test output and the value fetched.
        for (const char* form : {"Form91", "Form102", "Form125", "Form126", "Form127", "Form132"})
            QTest::newRow(form) << QString::fromUtf8(form);
    }
    void oneTermOneField() {
        QFETCH(QString, form);
        const LabellingTest& t = row(form);
        // Equal counts alone would still let one term have two fields and another none; the count
        // per term below rules that out.
        QCOMPARE(t.terms.size(), t.fields.size());
        const bool ownTermColour = form == "Form132";  // its terms have a colour of their own
        for (const quizzes::LabellingTerm& term : t.terms) {
            int fields = 0;
            for (const quizzes::LabellingField& f : t.fields) {
                // With no second answer, comparing f.answer alone covers everything the field
                // accepts.
                QVERIFY2(!f.answer2, f.name);
                // The tag is compared, not the caption, since the two can differ, as
                // keptAsDesigned shows for the moss stem.
                if (quizzes::termTag(term) != QString::fromUtf8(f.answer)) continue;
                ++fields;
                if (!ownTermColour) QVERIFY2(f.colour == term.colour, term.name);
            }
            QVERIFY2(fields == 1, term.name);
        }
    }

    // The tabbed tests hide terms part by part: a part's terms and fields are one group of
    // the hider, the fields stand on the part's tab, and every answer is a term of the part.
    void partsAreGroups_data() {
        // The position in sizes is the part's number, from 0. The sizes add up to the field counts
        // in rows_data: 17 + 10 + 14 = 41 for the leaves, 18 + 18 = 36 for each of the fruits.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("leaves") << "Form81" << QList<int>{17, 10, 14};
        QTest::newRow("dry fruits") << "Form93" << QList<int>{18, 18};
        QTest::newRow("fleshy fruits") << "Form92" << QList<int>{18, 18};
    }
    void partsAreGroups() {
        QFETCH(QString, form);
        QFETCH(QList<int>, sizes);
        const LabellingTest& t = row(form);
        // Climbs from a box through the boxes that hold it and returns the tab of the outermost
        // one; the tab of a nested box is ignored. A name that is not among the boxes gives -1,
        // which matches no part number. The climb ends only if the chain of holders does, so no
        // box may hold itself, directly or through others.
        auto tabOf = [&t](const char* box) {
            for (;;) {
                auto b = std::find_if(t.boxes.begin(), t.boxes.end(),
                                      [box](const auto& x) { return qstrcmp(x.name, box) == 0; });
                if (b == t.boxes.end()) return -1;
                if (!b->in) return b->tab;
                box = b->in;
            }
        };
        for (int part = 0; part < sizes.size(); ++part) {
            // The list starts afresh for each part, so the same tag may occur in two parts but not
            // twice in one.
            QStringList tags;
            for (const quizzes::LabellingTerm& term : t.terms) {
                QCOMPARE(term.group, term.part);
                if (term.part == part) tags << quizzes::termTag(term);
            }
            QCOMPARE(tags.size(), sizes[part]);
            // removeDuplicates returns how many entries it dropped, so 0 means that every tag in
            // the part is distinct.
            QCOMPARE(tags.removeDuplicates(), 0);
            int fields = 0;
            for (const quizzes::LabellingField& f : t.fields) {
                // Checked for every field before the filter by part, so a field whose group is no
                // part at all is still held to its tab.
                QVERIFY2(tabOf(f.on) == f.group, f.name);
                if (f.group != part) continue;
                ++fields;
                for (const QString& answer : quizzes::acceptedAnswers(f))
                    QVERIFY2(tags.contains(answer), f.name);
            }
            QCOMPARE(fields, sizes[part]);
        }
    }

    // Texts the windows keep exactly as designed, odd spellings included.
    void keptAsDesigned() {
        QCOMPARE(
            QString::fromUtf8(row("Form125").heading),
            QStringLiteral("Otestuj své znalosti v popisu a pozvávání KAPRAĎOROSTŮ - PLAVUNÍ"));
        QCOMPARE(QString::fromUtf8(row("Form132").testName), QStringLiteral(" Vědní obory"));
        // Terms are reached by position here, so one inserted earlier in the row shifts them. The
        // name is compared first to show that the intended term was found.
        const quizzes::LabellingTerm& stem = row("Form102").terms[7];
        QCOMPARE(QString::fromUtf8(stem.name), QStringLiteral("Label9"));
        QCOMPARE(QString::fromUtf8(stem.caption), QStringLiteral("lodyžka "));
        // The caption ends in a space and the tag does not; answers are matched against the tag.
        QCOMPARE(quizzes::termTag(stem), QStringLiteral("lodyžka"));
        QCOMPARE(QString::fromUtf8(row("Form102").programMenu), QStringLiteral("menu"));
        const LabellingTest& leaves = row("Form81");
        QCOMPARE(QString::fromUtf8(leaves.programMenu), QStringLiteral("progam"));
        QCOMPARE(QString::fromUtf8(leaves.terms[16].name), QStringLiteral("Label18"));
        QCOMPARE(QString::fromUtf8(leaves.terms[16].caption), QStringLiteral("vchní pokožka"));
        // Caption and tag differ by one letter here, so correcting either to agree with the other
        // fails the test.
        QCOMPARE(quizzes::termTag(leaves.terms[16]), QStringLiteral("vrchní pokožka"));
        QCOMPARE(QString::fromUtf8(leaves.terms[4].name), QStringLiteral("Label6"));
        QCOMPARE(QString::fromUtf8(leaves.terms[4].caption),
                 QStringLiteral("houbovité pletivo jeh.."));
        // The caption is shortened, while the tag carries the full wording an answer has to match.
        QCOMPARE(quizzes::termTag(leaves.terms[4]), QStringLiteral("houbovité pletivo jehlic"));
    }

    // Every control name of a window stands once.
    void namesOnce_data() {
        QTest::addColumn<QString>("form");
        // The rows come from the table itself, so a newly added test is covered without an edit
        // here.
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    void namesOnce() {
        QFETCH(QString, form);
        const LabellingTest& t = row(form);
        QStringList names;
        // Null stands for a control the window does not have; skipping it keeps several absent
        // controls from counting as duplicates.
        auto add = [&names](const char* n) {
            if (n) names << QString::fromUtf8(n);
        };
        for (const auto& x : t.terms) add(x.name);
        for (const auto& x : t.fields) add(x.name);
        for (const auto& x : t.boxes) add(x.name);
        for (const auto& x : t.texts) add(x.name);
        for (const char* x : t.introPhotos) add(x);
        for (const char* x : t.areaFaces) add(x);
        // facesOn refers to a control named elsewhere, so it is looked up, not added, which would
        // make it a duplicate. Only names gathered up to this point count.
        if (t.facesOn) QVERIFY2(names.contains(QString::fromUtf8(t.facesOn)), t.facesOn);
        for (const char* x : t.names.grades) add(x);
        for (const char* x : t.names.captions) add(x);
        for (const char* x : t.partColumns) add(x);
        for (const char* x :
             {t.version, t.intro, t.area, t.result, t.names.introText, t.names.right,
              t.names.percent, t.names.time, t.names.grade, t.start, t.introFace})
            add(x);
        // The single column is counted only for windows that are not tabbed; the part columns were
        // added above in either case.
        if (t.panels != quizzes::Panels::Tabbed) add(t.column);
        // Label4 is taken only when the row has a heading; without one, another control may bear
        // that name.
        if (t.heading) add("Label4");
        // These fixed names are added for every row, so a row that gives one of them to its own
        // control fails.
        add("Label99");
        add("Picture25");
        add("Command1");
        add("Command2");
        add("Command5");
        add("Command6");
        add("Text21");
        // Each repeated name is collected once, however often it occurs, so one failure message
        // lists all the clashes of the window.
        QStringList twice;
        for (const QString& name : names)
            if (names.count(name) > 1 && !twice.contains(name)) twice << name;
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(", ")));
        // Every load goes into a box of the row or a panel.
        for (const quizzes::LabellingLoad& l : t.loads)
            QVERIFY2(names.contains(QString::fromUtf8(l.box)), l.box);
    }

    // The intro text: the test's own paragraph, then the two rules and paragraphs all share.
    void introText() {
        const QString text = quizzes::introText(row("Form45"));
        // The fragments straddle the joins, so they pin the length of each rule, 22 and 24
        // underscores, together with the spaces around it.
        QVERIFY(text.contains("\"stavba organismu\".  " + QString(22, '_') + "  Po stisknutí"));
        QVERIFY(text.contains("\"?\". " + QString(24, '_') + "  Jakmile"));
        QVERIFY(text.endsWith("Hodně štěstí!"));
    }

    // One caption each: 444 characters in the fern test, 442 with the sciences' "textům"; the
    // leaves, dry and fleshy fruits 450, 449 and 451.
    void introLengths() {
        // size() counts UTF-16 units, not UTF-8 bytes, so a precomposed accented letter counts as
        // one. Any added or lost space or letter in the text shows up here.
        QCOMPARE(quizzes::introText(row("Form127")).size(), 444);
        QCOMPARE(quizzes::introText(row("Form132")).size(), 442);
        QCOMPARE(quizzes::introText(row("Form81")).size(), 450);
        QCOMPARE(quizzes::introText(row("Form93")).size(), 449);
        QCOMPARE(quizzes::introText(row("Form92")).size(), 451);
        QVERIFY(
            quizzes::introText(row("Form132"))
                .startsWith(
                    "Vítej v teoretickém testu! Tvým úkolem je správně přiřadit pojmy k textům. "));
    }

    void filesOnce() {
        QStringList files = quizzes::labellingFiles();
        // This edits the local list, which is why it is not const. One copy of each path remains,
        // so the lookups below still work.
        QCOMPARE(files.removeDuplicates(), 0);
        QVERIFY(files.contains("\\soubory\\image\\teorie\\89_lykozrout.jpg"));
        QVERIFY(files.contains("\\soubory\\25_modřín.jpg"));
        QVERIFY(files.contains("\\soubory\\dobromysl obecná_3.jpg"));
        QVERIFY(files.contains("\\soubory\\image\\výtrusné\\otisk_kapradina.jpg"));
    }
};

// Supplies the main function that runs the slots. The class is declared in a .cpp file, so its
// generated moc code has to be included after it.
QTEST_MAIN(LabellingTableTests)
#include "test_labelling_table.moc"
