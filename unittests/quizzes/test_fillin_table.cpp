/*
 * Holds the fill-in tests' table to literal expected values and needs no quiz window for it. Qt
 * Test runs a check once per row of the function with the same name plus "_data", so rows() sees
 * one form at a time and captions() one form and question. The lookups start from a form name, and
 * questions and variants are counted from 1. What the data rows only sample, loops cover in full:
 * the order rows of a form and the repeated names of Form47.
 */
#include <QtTest>

#include "quizzes/fillin/fillin_table.h"
#include "quizzes/fillin/fillin_window.h"
#include "quizzes/menu/quiz_menu.h"

// The expected values below are copied from the test descriptions, not from the table.
class FillInTable : public QObject {
    Q_OBJECT
  private slots:
    // One row per form. A row gives the fixed settings and two sample answers, the first and last
    // question of one chosen variant, so a shifted or swapped order row shows up without listing
    // all the answers.
    void rows_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("testName");
        QTest::addColumn<int>("n");
        // In these rows the step is 100 divided by n, cut to a whole number: 20 questions give 5,
        // 4 give 25, but 7 give 14 and 12 give 8. Seven steps therefore add up to 98 and twelve to
        // 96, not 100.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<QString>("scheme");
        // Tells which of the seven order rows the two sample answers belong to. It differs between
        // forms, so the samples are not all taken from the same place in the order table.
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // The parameters follow the order of the addColumn calls above. Qt Test matches streamed
        // values to columns by position and type, so a new column has to be added in the same
        // place here, in the stream below and in the calls.
        auto row = [](const char* form, const char* button, const char* caption, const char* name,
                      int n, int step, const char* timer, const char* scheme, int variant,
                      const char* first, const char* last) {
            // The form name doubles as the row's tag, so a failure report names the form directly.
            // The Czech texts go through fromUtf8 because the literals are UTF-8 bytes.
            QTest::newRow(form) << QString(form) << QString(button) << QString::fromUtf8(caption)
                                << QString::fromUtf8(name) << n << step << QString(timer)
                                << QString(scheme) << variant << QString::fromUtf8(first)
                                << QString::fromUtf8(last);
        };
        // The only row with Timer1; the others expect Timer2. The test name begins with a blank,
        // and since the comparison is exact, that blank is part of the expected value.
        row("Form9", "Command2",
            "Doplňovací test správných názvů rostlin - čeleď BOBOVITÉ - 20 otázek",
            " Bobovité-doplňování", 20, 5, "Timer1", "http", 2, "hrachor hlíznatý",
            "úročník bolhoj");
        // The only row that expects https as its scheme.
        row("Form47", "Command6", "Doplňovací test názvů rostlin - čeleď BRUKVOVITÉ - 20 otázek",
            " Brukvovité-doplňování", 20, 5, "Timer2", "https", 2, "hořčice rolní",
            "kokoška pastuší tobolka");
        row("Form49", "Command8", "Doplňovací test názvů rostlin - čeleď HLUCHAVKOVITÉ - 20 otázek",
            " Hluchavkovité-doplňování", 20, 5, "Timer2", "http", 2, "konopice polní",
            "šalvěj luční");
        row("Form50", "Command9",
            "Doplňovací test názvů rostlin - čeleď HVĚZDNICOVITÉ - A - 20 otázek",
            " Hvězdnicovité-A-doplňování", 20, 5, "Timer2", "http", 2, "pupava bezlodyžná",
            "locika setá");
        row("Form51", "Command10",
            "Doplňovací test názvů rostlin - čeleď HVĚZDNICOVITÉ - B - 20 otázek",
            " Hvězdnicovité-B-doplňování", 20, 5, "Timer2", "http", 4, "starček příměstník",
            "bodlák kadeřavý");
        row("Form53", "Command12", "Doplňovací test názvů rostlin - KEŘE - 20 otázek",
            " Keře-doplňování", 20, 5, "Timer2", "http", 2, "jmelí bílé", "réva vinná");
        row("Form54", "Command13", "Doplňovací test názvů rostlin - STROMY - listnaté - 20 otázek",
            " Listnaté stromy-doplňování", 20, 5, "Timer2", "http", 2, "jasan ztepilý",
            "broskvoň obecná");
        row("Form58", "Command17",
            "Doplňovací test názvů rostlin - výběr ostatních čeledí - 20 otázek",
            " Ostatní čeledi-doplňování", 20, 5, "Timer2", "http", 2, "chrastavec rolní", "konopí");
        row("Form59", "Command18",
            "Doplňovací test názvů rostlin - Nahosemenné rostliny - 20 otázek",
            " Nahosemenné-doplňování", 20, 5, "Timer2", "http", 6, "jedlovec kanadský",
            "borovice lesní");
        row("Form61", "Command19",
            "Doplňovací test názvů rostlin- Jednoděložné rostliny - 20 otázek",
            " Jednoděložné-doplňování", 20, 5, "Timer2", "http", 5, "konvalinka vonná", "modřenec");
        row("Form107", "Command49", "Doplňovací test názvů rostlin - čeleď RŮŽOVITÉ - 20 otázek",
            " Růžovité-doplňování", 20, 5, "Timer2", "http", 7, "růže svraskalá",
            "tužebník jilmový");
        row("Form48", "Command7", "Doplňovací test názvů rostlin - čeleď BRUTNÁKOVITÉ - 7 otázek",
            " Brutnákovité-doplňování", 7, 14, "Timer2", "http", 7, "pomněnka lesní",
            "pomněnka bahenní");
        row("Form55", "Command14", "Doplňovací test názvů rostlin - čeleď LILKOVITÉ - 7 otázek",
            " Lilkovité-doplňování", 7, 14, "Timer2", "http", 6, "paprika roční", "lilek brambor");
        row("Form56", "Command15", "Doplňovací test názvů rostlin - čeleď MAKOVITÉ - 4 otázky",
            " Makovité-doplňování", 4, 25, "Timer2", "http", 6, "vlaštovičník větší", "mák setý");
        row("Form57", "Command16",
            "Doplňovací test názvů rostlin - čeleď PRYSKYŘNÍKOVITÉ - 10 otázek",
            " Pryskyřníkovité-doplňování", 10, 10, "Timer2", "http", 6, "blatouch bahenní",
            "jaterník trojlaločný");
        row("Form86", "Command21", "Doplňovací test názvů rostlin - čeleď MIŘÍKOVITÉ - 12 otázek",
            " Miříkovité-doplňování", 12, 8, "Timer2", "http", 7, "bolševník obecný",
            "pastinák setý");
    }
    void rows() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, testName);
        QFETCH(int, n);
        QFETCH(int, step);
        QFETCH(QString, timer);
        QFETCH(QString, scheme);
        QFETCH(int, variant);
        QFETCH(QString, first);
        QFETCH(QString, last);
        const quizzes::FillInTest* t = quizzes::fillInTest(form);
        // A failed QVERIFY leaves the function, so an unknown form ends here and the pointer is
        // not dereferenced below.
        QVERIFY(t);
        // The button comes from the menu's own lookup, not from the table entry, so this line ties
        // the two together: the form must be reached by the expected menu button.
        QCOMPARE(QString(quizzes::testButtonFor(t->form)), button);
        QCOMPARE(QString::fromUtf8(t->caption), caption);
        QCOMPARE(QString::fromUtf8(t->testName), testName);
        QCOMPARE(t->n, n);
        QCOMPARE(t->step, step);
        QCOMPARE(QString(t->timer), timer);
        QCOMPARE(QString(t->scheme), scheme);
        QCOMPARE(quizzes::expectedAnswer(*t, variant, 1), first);
        // Question n is the last one, as questions count from 1. With n = 7 this reads the seventh
        // answer of the variant.
        QCOMPARE(quizzes::expectedAnswer(*t, variant, n), last);
        // Row 1 is the pool order in every test.
        QCOMPARE(quizzes::expectedAnswer(*t, 1, 1), QString::fromUtf8(t->pool[0]));
        // Every order row asks each pool entry once.
        for (int v = 1; v <= 7; ++v) {
            // The order rows lie one after another, n numbers each, so variant v starts at (v - 1)
            // * n. For n = 7, variant 2 takes indexes 7 to 13; for n = 20, variant 7 ends at 139.
            // The stored numbers count from 1, while the pool array counts from 0.
            QList<int> seen;
            for (int k = 0; k < n; ++k) seen << t->order[(v - 1) * n + k];
            std::sort(seen.begin(), seen.end());
            // Comparing the sorted row with 1 to n catches repeats, gaps and numbers out of range
            // at once. For n = 4, a row 3, 1, 4, 2 would pass, while 3, 1, 3, 2 would sort to 1,
            // 2, 3, 3 and fail.
            QList<int> all;
            for (int k = 1; k <= n; ++k) all << k;
            QCOMPARE(seen, all);
        }
    }

    // rows_data lists sixteen different forms and rows() finds each of them, so this size also
    // proves that no table entry lacks expected values. A new test needs a row there and a new
    // number here.
    void sixteenTests() { QCOMPARE(quizzes::fillInTests().size(), size_t(16)); }

    // The samples sit mostly at the last two questions, where the wording changes from a running
    // number to the "last question" text. Blanks count too: some button captions have one before
    // ">>", others two.
    void captions_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button");
        QTest::newRow("20, first")
            << "Form9" << 1 << "1. otázka - jak se nazývá rostlina na obrázku?"
            << "1. otázka z 20"
            << "další otázka >>";
        QTest::newRow("20, 19th") << "Form9" << 19
                                  << "19. otázka - jak se nazývá rostlina na obrázku?"
                                  << "19. otázka z 20"
                                  << "další otázka >>";
        QTest::newRow("20, last") << "Form9" << 20
                                  << "20. - poslední otázka - jak se nazývá rostlina na obrázku?"
                                  << "20. poslední otázka"
                                  << "vyhodnocení  >>";
        // Form47 has 20 questions like Form9 but two blanks in its button caption, so the number
        // of questions alone doesn't settle the text.
        QTest::newRow("Form47, 16th")
            << "Form47" << 16 << "16. otázka - jak se nazývá rostlina na obrázku?"
            << "16. otázka z 20"
            << "další otázka  >>";
        // The title says "ze" before 7 and 4 but "z" before 10, 12 and 20, as Czech grammar asks.
        QTest::newRow("7, 6th") << "Form48" << 6 << "6. otázka - jak se nazývá rostlina na obrázku?"
                                << "6. otázka ze 7"
                                << "další otázka  >>";
        QTest::newRow("7, last") << "Form48" << 7
                                 << "7. poslední otázka - jak se nazývá rostlina na obrázku?"
                                 << "7. poslední otázka"
                                 << "vyhodnocení  >>";
        // The same length as Form48, yet the button has a shorter text, so the caption depends on
        // the form here as well.
        QTest::newRow("Form55, 6th")
            << "Form55" << 6 << "6. otázka - jak se nazývá rostlina na obrázku?"
            << "6. otázka ze 7"
            << "další  >>";
        QTest::newRow("4, 3rd") << "Form56" << 3 << "3. otázka - jak se nazývá rostlina na obrázku?"
                                << "3. otázka ze 4"
                                << "další otázka >>";
        QTest::newRow("4, last") << "Form56" << 4
                                 << "4. poslední otázka - jak se nazývá rostlina na obrázku?"
                                 << "4. poslední otázka"
                                 << "vyhodnocení >>";
        QTest::newRow("10, 9th") << "Form57" << 9
                                 << "9. otázka - jak se nazývá rostlina na obrázku?"
                                 << "9. otázka z 10"
                                 << "další otázka >>";
        // This title has a capital "P" in "Poslední", unlike the other last-question titles, and
        // the comparison is case-sensitive.
        QTest::newRow("10, last") << "Form57" << 10
                                  << "10. poslední otázka - jak se nazývá rostlina na obrázku?"
                                  << "10. Poslední otázka"
                                  << "vyhodnocení >>";
        QTest::newRow("12, 11th") << "Form86" << 11
                                  << "11. otázka - jak se nazývá rostlina na obrázku?"
                                  << "11. otázka z 12"
                                  << "další otázka >>";
        QTest::newRow("12, last") << "Form86" << 12
                                  << "12. poslední otázka - jak se nazývá rostlina na obrázku?"
                                  << "12. poslední otázka"
                                  << "vyhodnocení  >>";
    }
    void captions() {
        QFETCH(QString, form);
        QFETCH(int, k);
        QFETCH(QString, frame);
        QFETCH(QString, title);
        QFETCH(QString, button);
        // The lookup result is dereferenced at once, so a form named in captions_data has to be
        // one that the table holds.
        const quizzes::FillInTest& t = *quizzes::fillInTest(form);
        // The three caption functions are static and work from the table entry and the question
        // number alone, so no window has to be built.
        QCOMPARE(quizzes::FillInWindow::frameCaption(t, k), frame);
        QCOMPARE(quizzes::FillInWindow::messageTitle(t, k), title);
        QCOMPARE(quizzes::FillInWindow::buttonCaption(t, k), button);
    }

    // rows() checks pool numbers, which stay unique even when two entries carry the same name.
    // Here the names themselves are counted: four plants asked twice fill 8 of the 20 questions,
    // so a run has at most 16 different answers.
    void brassicaPoolRepeatsFourPlants() {
        const quizzes::FillInTest& t = *quizzes::fillInTest("Form47");
        for (int v = 1; v <= 7; ++v) {
            QStringList asked;
            for (int k = 1; k <= 20; ++k) asked << quizzes::expectedAnswer(t, v, k);
            // count() matches whole names exactly, so a differently spelled second entry would
            // give 1 instead of 2 and fail.
            for (const QString& twice :
                 {QStringLiteral("penízek rolní"), QStringLiteral("křen selský"),
                  QStringLiteral("česnáček lékařský"), QStringLiteral("řepka setá")})
                QCOMPARE(asked.count(twice), 2);
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it,
// or the meta-object that Qt Test uses to find the slots would be undefined at link time.
QTEST_MAIN(FillInTable)
#include "test_fillin_table.moc"
