// The table of the labelling tests: what each row names must fit together, since a window
// finds its controls by these names and a name given twice would silently stand for one.

#include <QtTest>

#include "quizzes/labelling/labelling_table.h"

using quizzes::LabellingTest;

namespace {

const LabellingTest& row(const QString& form) {
    return *quizzes::labellingTest(form);
}

}  // namespace

class LabellingTableTests : public QObject {
    Q_OBJECT
  private slots:
    void rows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("testName");
        QTest::newRow("cell") << "Form45" << 17 << " Rostlinná buňka";
        QTest::newRow("wood") << "Form89" << 21 << " Dřevo";
        QTest::newRow("stems") << "Form68" << 14 << " Stonky rostlin";
        QTest::newRow("roots") << "Form76" << 16 << " Kořeny rostlin";
        QTest::newRow("inflorescences") << "Form85" << 14 << " Květenství rostlin";
        QTest::newRow("flowers") << "Form83" << 22 << " Květy rostlin";
    }

    // N fields, a term for every accepted answer, the right flags Start and the clear reset.
    void rows() {
        QFETCH(QString, form);
        QFETCH(int, n);
        QFETCH(QString, testName);
        const LabellingTest& t = row(form);
        QCOMPARE(int(t.fields.size()), n);
        QCOMPARE(QString::fromUtf8(t.testName), testName);
        QCOMPARE(t.flags, qMin(n, 20));
        QStringList tags;
        for (const quizzes::LabellingTerm& term : t.terms) tags << quizzes::termTag(term);
        for (const quizzes::LabellingField& f : t.fields) {
            QVERIFY2(tags.contains(QString::fromUtf8(f.answer)), f.name);
            if (f.answer2) QVERIFY2(tags.contains(QString::fromUtf8(f.answer2)), f.name);
            QVERIFY2(f.colour < int(t.colours.size()), f.name);
        }
        QVERIFY(QString::fromUtf8(t.title).startsWith("FLAVINKA - TEST - "));
    }

    // Every control name of a window stands once.
    void namesOnce_data() {
        QTest::addColumn<QString>("form");
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    void namesOnce() {
        QFETCH(QString, form);
        const LabellingTest& t = row(form);
        QStringList names;
        auto add = [&names](const char* n) {
            if (n) names << QString::fromUtf8(n);
        };
        for (const auto& x : t.terms) add(x.name);
        for (const auto& x : t.fields) add(x.name);
        for (const auto& x : t.boxes) add(x.name);
        for (const auto& x : t.texts) add(x.name);
        for (const char* x : t.introPhotos) add(x);
        for (const char* x : t.areaFaces) add(x);
        for (const char* x : t.names.grades) add(x);
        for (const char* x : t.names.captions) add(x);
        for (const char* x : t.partColumns) add(x);
        for (const char* x :
             {t.version, t.intro, t.area, t.result, t.names.introText, t.names.right,
              t.names.percent, t.names.time, t.names.grade, t.start, t.introFace})
            add(x);
        if (t.panels != quizzes::Panels::Tabbed) add(t.column);
        if (t.heading) add("Label4");
        add("Label99");
        add("Picture25");
        add("Command1");
        add("Command2");
        add("Command5");
        add("Command6");
        add("Text21");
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
        QVERIFY(text.contains("\"stavba organismu\".  " + QString(22, '_') + "  Po stisknutí"));
        QVERIFY(text.contains("\"?\". " + QString(24, '_') + "  Jakmile"));
        QVERIFY(text.endsWith("Hodně štěstí!"));
    }

    void filesOnce() {
        QStringList files = quizzes::labellingFiles();
        QCOMPARE(files.removeDuplicates(), 0);
        QVERIFY(files.contains("\\soubory\\image\\teorie\\89_lykozrout.jpg"));
        QVERIFY(files.contains("\\soubory\\25_modřín.jpg"));
    }
};

QTEST_MAIN(LabellingTableTests)
#include "test_labelling_table.moc"
