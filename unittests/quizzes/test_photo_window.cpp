// The photo-naming tests: the table against the tests as designed, the layout picker and its
// injected random source, names dragged onto the fields under the photos, the used-name
// hider per tab, the completeness check of part B, grading and storing, the clear, the second
// versions of the photos, the missing-content stop and the navigation.

#include <QtTest>

#include "content/photo_content.h"
#include "content/test_content.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/state.h"
#include "photo_expected.h"
#include "quizzes/common/run_state.h"
#include "quizzes/menu/quiz_menu.h"
#include "quizzes/photo/photo_window.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/menu.h"
#include "ui/tab_control.h"

using quizzes::kNameFields;
using quizzes::kNameLabels;
using quizzes::kPhotoBoxes;
using quizzes::PhotoTest;
using quizzes::PhotoWindow;
using testing::Fixture;

namespace {

QString str(const char* s) {
    return QString::fromUtf8(s);
}

// The random number that draws layout v.
void drawLayout(int v) {
    quizzes::setRandomSource([v] { return (v - 0.5) / 5; });
}

// Opens a test as the pupil does: a name in the test menu, then the test's button.
PhotoWindow& open(const QString& form) {
    auto& menu = ui::forms().show("Form46");
    menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Eva Malá"));
    menu.control<ui::CommandButton>(str(quizzes::testButtonFor(form))).click();
    return dynamic_cast<PhotoWindow&>(*ui::forms().find(form));
}

ui::Label& field(PhotoWindow& w, int k) {
    return w.control<ui::Label>(str(kNameFields[size_t(k - 1)]));
}

int nameIndex(const PhotoWindow& w, const QString& name) {
    for (int i = 0; i < quizzes::kPhotoFields; ++i)
        if (str(w.test().names[size_t(i)]) == name) return i;
    return -1;
}

ui::Label& nameLabel(PhotoWindow& w, const QString& name) {
    return w.control<ui::Label>(str(kNameLabels[size_t(nameIndex(w, name))]));
}

void start(PhotoWindow& w) {
    w.control<ui::CommandButton>("Command3").click();
    w.timer("Timer1").tick();
}

// Drags the name's label onto field k.
bool place(PhotoWindow& w, int k, const QString& name) {
    return ui::dragDrop(nameLabel(w, name), field(w, k));
}

// Fields 1..right get their own plant; every other field a wrong one of its tab, so every
// name stands on some field of its tab and part B passes the check.
void fill(PhotoWindow& w, int right) {
    for (int k = 1; k <= right; ++k) QVERIFY(place(w, k, w.photoTag(k)));
    for (int tab = 0; tab < 2; ++tab) {
        QList<int> wrong;
        for (int k = tab * 9 + 1; k <= tab * 9 + 9; ++k)
            if (k > right) wrong << k;
        if (wrong.size() == 1) {
            // Alone, it copies a right field of its tab.
            QVERIFY(ui::dragDrop(field(w, wrong[0] - 1), field(w, wrong[0])));
            continue;
        }
        for (int i = 0; i < wrong.size(); ++i)
            QVERIFY(place(w, wrong[i], w.photoTag(wrong[(i + 1) % wrong.size()])));
    }
}

// Evaluates; the grade message is closed and the post, if offered, declined.
void evaluate(PhotoWindow& w, Fixture& f) {
    f.dialogs->answers << ui::vbOK << ui::vbNo;
    w.control<ui::CommandButton>("Command1").click();
}

}  // namespace

class PhotoTests : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writePhotoContent(f_->root(), true);
    }
    void cleanup() { f_.reset(); }

    // The names and every layout as designed; each tab's boxes show its nine names once.
    void rowsAsDesigned_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(testing::kExpectedPhotoTests)); ++i)
            QTest::newRow(testing::kExpectedPhotoTests[i].form) << i;
    }
    void rowsAsDesigned() {
        QFETCH(int, index);
        const testing::ExpectedPhotoTest& e = testing::kExpectedPhotoTests[index];
        const PhotoTest* t = quizzes::photoTest(str(e.form));
        QVERIFY(t);
        for (int i = 0; i < 18; ++i) QCOMPARE(str(t->names[size_t(i)]), str(e.names[size_t(i)]));
        for (int v = 1; v <= 5; ++v) {
            for (int tab = 0; tab < 2; ++tab) {
                QStringList shown, names;
                for (int k = tab * 9 + 1; k <= tab * 9 + 9; ++k) {
                    const QString name = quizzes::layoutName(*t, v, k);
                    QCOMPARE(name, str(e.layouts[size_t(k - 1)][size_t(v - 1)]));
                    shown << name;
                    names << str(t->names[size_t(k - 1)]);
                }
                shown.sort();
                names.sort();
                QCOMPARE(shown, names);
            }
        }
    }

    void drawnLayout_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("layout");
        QTest::newRow("0") << 0.0 << 1;
        QTest::newRow("just below 0.2") << 0.1999 << 1;
        QTest::newRow("0.2") << 0.2 << 2;
        QTest::newRow("0.5") << 0.5 << 3;
        QTest::newRow("just below 1") << 0.99999 << 5;
        QTest::newRow("1 from a faulty source") << 1.0 << 5;
    }
    void drawnLayout() {
        QFETCH(double, r);
        QFETCH(int, layout);
        QCOMPARE(quizzes::drawnLayout(r), layout);
    }

    // Every row from the test menu through every layout: 18 right give "STO", one line only.
    void allRightGivesSto_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("layout");
        for (const PhotoTest& t : quizzes::photoTests())
            for (int v = 1; v <= 5; ++v)
                QTest::addRow("%s layout %d", t.form, v) << str(t.form) << v;
    }
    void allRightGivesSto() {
        QFETCH(QString, form);
        QFETCH(int, layout);
        drawLayout(layout);
        auto& w = open(form);
        QVERIFY(!f_->app->ended());
        QVERIFY(w.isVisible());
        QCOMPARE(w.Caption(), str(w.test().title));
        QCOMPARE(w.control<ui::TextBox>("Text21").Text(), QStringLiteral("Eva Malá"));
        start(w);
        QCOMPARE(quizzes::run().poradi, int16_t(layout));
        for (int k = 1; k <= 18; ++k) {
            QCOMPARE(w.photoTag(k), quizzes::layoutName(w.test(), layout, k));
            QVERIFY(w.control<ui::PictureBox>(str(kPhotoBoxes[size_t(k - 1)])).hasPicture());
        }
        f_->fakes.clock->advanceMs(207'000);
        fill(w, 18);
        for (int i = 0; i < 18; ++i) QVERIFY(!w.nameShown(i));
        evaluate(w, *f_);
        QCOMPARE(w.control<ui::Label>("Label48").Caption(), QStringLiteral("18"));
        QCOMPARE(w.control<ui::Label>("Label42").Caption(), QStringLiteral("100"));
        QCOMPARE(w.control<ui::Label>("Label45").Caption(), QStringLiteral("0:03:27"));
        QCOMPARE(w.control<ui::Label>("Label50").Caption(), QStringLiteral("VÝBORNĚ!"));
        QVERIFY(w.control<ui::Image>("Image7").Visible());
        QCOMPARE(f_->dialogs->messages.size(), 2);
        QCOMPARE(f_->dialogs->messages[0].text,
                 QStringLiteral("Známka z Tvého testu je:\r\nVýborně!"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Výsledek"));
        QVERIFY(f_->dialogs->texts().value(1).startsWith("Chceš zapsat výsledek do ON-LINE"));
        const QString line =
            "STO%  - VÝBORNĚ! - Eva Malá - čas: 0:03:27 - dne: 17.12.2026 v 9:08:23 - " +
            str(w.test().testName);
        QCOMPARE(testing::savedLines(), QStringList{line});
        QCOMPARE(testing::savedUserLines(), QStringList{line});
        QVERIFY(ui::forms().isLoaded("Form10"));
        QVERIFY(w.isLoaded());
        // Frozen, and the hidden button gives no second line, by click or by key.
        QVERIFY(!ui::dragDrop(field(w, 1), field(w, 2)));
        QVERIFY(!ui::dragDrop(w.control<ui::Label>("Label1"), field(w, 2)));
        auto& button = w.control<ui::CommandButton>("Command1");
        QVERIFY(!button.Visible() && !button.Enabled());
        button.click();
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(testing::savedLines().size(), 1);
        QCOMPARE(f_->dialogs->messages.size(), 2);
    }

    // Right fields, percentage, grade and the post's offer with N = 18.
    void grades_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("field");
        QTest::newRow("0") << 0 << "0"
                           << "Nedostatečně"
                           << "00";
        QTest::newRow("1") << 1 << "6"
                           << "Nedostatečně"
                           << "06";
        QTest::newRow("4") << 4 << "22"
                           << "Nedostatečně"
                           << "22";
        QTest::newRow("5") << 5 << "28"
                           << "Dostatečně"
                           << "28";
        QTest::newRow("8") << 8 << "44"
                           << "Dostatečně"
                           << "44";
        QTest::newRow("9") << 9 << "50"
                           << "Dobře"
                           << "50";
        QTest::newRow("13") << 13 << "72"
                            << "Dobře"
                            << "72";
        QTest::newRow("14") << 14 << "78"
                            << "Chvalitebně"
                            << "78";
        QTest::newRow("16") << 16 << "89"
                            << "Chvalitebně"
                            << "89";
        QTest::newRow("17") << 17 << "94"
                            << "VÝBORNĚ!"
                            << "94";
    }
    void grades() {
        QFETCH(int, right);
        QFETCH(QString, percent);
        QFETCH(QString, grade);
        QFETCH(QString, field);
        drawLayout(2);
        auto& w = open("Form115");
        start(w);
        fill(w, right);
        evaluate(w, *f_);
        QCOMPARE(w.control<ui::Label>("Label48").Caption(), QString::number(right));
        QCOMPARE(w.control<ui::Label>("Label42").Caption(), percent);
        QCOMPARE(w.control<ui::Label>("Label50").Caption(), grade);
        QCOMPARE(f_->dialogs->messages.size(), right >= 14 ? 2 : 1);
        QVERIFY(testing::savedLines().value(0).startsWith(field + "%  - " + grade + " - Eva Malá"));
        for (int k = 1; k <= 18; ++k) {
            QCOMPARE(w.control<ui::Label>(str(kNameFields[size_t(k - 1)])).BackColor() ==
                         QColor(255, 0, 0),
                     k > right);
            QCOMPARE(quizzes::run().spravne[size_t(k)], int16_t(k <= right ? 1 : 0));
        }
    }

    // Part B is tested by its first and last names alone; part A may stay empty.
    void completeness() {
        drawLayout(4);
        auto& w = open("Form110");
        start(w);
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        int first = 0, last = 0;  // the fields under their photos
        for (int k = 10; k <= 18; ++k) {
            if (w.photoTag(k) == QStringLiteral("blatouch bahenní")) first = k;
            if (w.photoTag(k) == QStringLiteral("vlaštovičník větší")) last = k;
        }
        QVERIFY(place(w, first, QStringLiteral("blatouch bahenní")));
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(f_->dialogs->texts(), QStringList{"Nevyplnil jsi druhou část testu - B!"});
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Test..."));
        QCOMPARE(tabs.Tab(), 1);
        QVERIFY(testing::savedLines().isEmpty());
        QVERIFY(!w.control<ui::PictureBox>("Picture21").Visible());
        QVERIFY(w.control<ui::CommandButton>("Command1").Visible());
        QVERIFY(ui::dragMode(field(w, 1)));
        // Placed on the other tab, the last name leaves the check where it was.
        QVERIFY(place(w, 1, QStringLiteral("vlaštovičník větší")));
        QVERIFY(w.nameShown(17));
        QVERIFY(place(w, last, QStringLiteral("vlaštovičník větší")));
        evaluate(w, *f_);
        QCOMPARE(w.control<ui::Label>("Label48").Caption(), QStringLiteral("2"));
        QCOMPARE(w.control<ui::Label>("Label42").Caption(), QStringLiteral("11"));
        QCOMPARE(field(w, 2).BackColor(), QColor(255, 0, 0));
        QCOMPARE(testing::savedLines().size(), 1);
    }

    // The hider: a name overwritten comes back, a name on two fields stays hidden until
    // neither shows it, a field dragged on copies its text, drops elsewhere change nothing.
    void hider() {
        drawLayout(1);
        auto& w = open("Form116");
        start(w);
        const QString tolice = QStringLiteral("tolice setá");
        QVERIFY(place(w, 1, tolice));
        QVERIFY(!w.nameShown(0));
        QVERIFY(!nameLabel(w, tolice).Visible());
        QVERIFY(ui::dragDrop(field(w, 1), field(w, 2)));
        QCOMPARE(field(w, 2).Caption(), tolice);
        QCOMPARE(w.fieldTag(2), tolice);
        QVERIFY(place(w, 1, QStringLiteral("řepa")));
        QVERIFY(!w.nameShown(0));
        QVERIFY(place(w, 2, QStringLiteral("žito seté")));
        QVERIFY(w.nameShown(0));
        // Neither the hint, nor a name label, nor a photo box takes a drop.
        for (const char* target : {"Label39", "Label12", "Label2", "Picture33"})
            QVERIFY2(!ui::dragDrop(nameLabel(w, tolice), w.control<ui::ControlBase>(str(target))),
                     target);
        QCOMPARE(w.control<ui::Label>("Label39").Caption(),
                 QStringLiteral("TIP: Kliknutím do obrázku zobrazíš jeho druhou verzi..."));
        QVERIFY(w.nameShown(0));
        // The timer finds what the drop found.
        w.timer("Timer1").tick();
        QVERIFY(!w.nameShown(nameIndex(w, QStringLiteral("řepa"))));
        QCOMPARE(w.timer("Timer1").Interval(), 300);
    }

    // An untouched field carries an empty Tag until the first clear.
    void untouchedFieldCopiesEmptyTag() {
        auto& w = open("Form110");
        start(w);
        QVERIFY(ui::dragDrop(field(w, 3), field(w, 4)));
        QCOMPARE(field(w, 4).Caption(), QString());
        w.control<ui::CommandButton>("Command2").click();
        start(w);
        QVERIFY(ui::dragDrop(field(w, 3), field(w, 4)));
        QCOMPARE(field(w, 4).Caption(), QStringLiteral("?"));
    }

    // The picker draws from the load on, stops at START and runs again after the clear.
    void picker_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("interval");
        QTest::newRow("poisonous") << "Form110" << 10;
        QTest::newRow("medicinal") << "Form115" << 50;
        QTest::newRow("useful") << "Form116" << 50;
    }
    void picker() {
        QFETCH(QString, form);
        QFETCH(int, interval);
        drawLayout(3);
        auto& w = open(form);
        auto& picker = w.timer("Timer3");
        QCOMPARE(picker.Interval(), interval);
        QVERIFY(picker.Enabled());
        // START before the picker's first tick has the layout drawn at the load.
        QCOMPARE(w.layout(), 3);
        QCOMPARE(w.control<ui::Label>("Label10").Caption(), QStringLiteral("3"));
        drawLayout(5);
        QVERIFY(picker.tick());
        QCOMPARE(w.control<ui::Label>("Label10").Caption(), QStringLiteral("5"));
        start(w);
        QVERIFY(!picker.Enabled());
        QCOMPARE(quizzes::run().poradi, int16_t(5));
        QCOMPARE(w.photoTag(1), quizzes::layoutName(w.test(), 5, 1));
        evaluate(w, *f_);
        w.control<ui::CommandButton>("Command2").click();
        QVERIFY(picker.Enabled());
        drawLayout(2);
        QVERIFY(picker.tick());
        start(w);
        QCOMPARE(quizzes::run().poradi, int16_t(2));
        for (int k = 1; k <= 18; ++k) QCOMPARE(w.photoTag(k), quizzes::layoutName(w.test(), 2, k));
    }

    // The clear: intro again, every field "?" in its colour, every name back and draggable,
    // the flags reset; START resets all 20 flags.
    void clear_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QColor>("fieldColour");
        QTest::addColumn<QColor>("labelColour");
        QTest::newRow("poisonous") << "Form110" << QColor(215, 117, 205) << QColor(215, 117, 205);
        QTest::newRow("medicinal") << "Form115" << QColor(215, 247, 62) << QColor(215, 247, 62);
        QTest::newRow("useful") << "Form116" << QColor(164, 254, 97) << QColor(215, 247, 62);
    }
    void clear() {
        QFETCH(QString, form);
        QFETCH(QColor, fieldColour);
        QFETCH(QColor, labelColour);
        auto& w = open(form);
        QCOMPARE(field(w, 5).BackColor(), fieldColour);
        QCOMPARE(w.control<ui::Label>("Label87").BackColor(), labelColour);
        QCOMPARE(w.control<ui::Label>("Label87").Caption(), QString());
        auto& flag = quizzes::run().spravne;
        for (int k = 1; k <= 20; ++k) flag[size_t(k)] = 1;
        start(w);
        for (int k = 1; k <= 20; ++k) QCOMPARE(flag[size_t(k)], int16_t(0));
        QVERIFY(w.control<ui::TabControl>("SSTab1").Visible());
        QVERIFY(w.control<ui::CommandButton>("Command2").Visible());
        fill(w, 3);
        evaluate(w, *f_);
        QCOMPARE(field(w, 5).BackColor(), QColor(255, 0, 0));
        const QString tag = w.photoTag(5);
        for (int k = 1; k <= 20; ++k) flag[size_t(k)] = 1;
        w.control<ui::TabControl>("SSTab1").setTab(1);
        w.control<ui::CommandButton>("Command2").click();
        for (int k = 1; k <= 20; ++k) QCOMPARE(flag[size_t(k)], int16_t(k <= 18 ? 0 : 1));
        QCOMPARE(quizzes::run().startMs, qint64(0));
        auto& tabs = w.control<ui::TabControl>("SSTab1");
        QVERIFY(!tabs.Visible());
        QCOMPARE(tabs.Tab(), 0);
        QVERIFY(!w.control<ui::PictureBox>("Picture21").Visible());
        QVERIFY(!w.control<ui::CommandButton>("Command1").Visible());
        QVERIFY(!w.control<ui::CommandButton>("Command2").Visible());
        QVERIFY(!w.control<ui::Image>("Image12").Visible());
        for (const char* l : {"Label42", "Label45", "Label48", "Label50"})
            QCOMPARE(w.control<ui::Label>(str(l)).Caption(), QString());
        for (int k = 1; k <= 18; ++k) {
            QCOMPARE(field(w, k).Caption(), QStringLiteral("?"));
            QCOMPARE(w.fieldTag(k), QStringLiteral("?"));
            QCOMPARE(field(w, k).BackColor(), fieldColour);
            QVERIFY(ui::dragMode(field(w, k)));
            QVERIFY(w.nameShown(k - 1));
        }
        // The photos and their plants stay until the next START.
        QCOMPARE(w.photoTag(5), tag);
        QVERIFY(ui::dragMode(w.control<ui::Label>("Label33")));
    }

    // A photo click shows the plant's second version from the content root, also after the
    // evaluation; a missing one says so and the test goes on.
    void secondVersion() {
        drawLayout(4);
        auto& w = open("Form110");
        start(w);
        // Layout 4 puts "lilek brambor" into the first box of part B; the useful plants test
        // shows the same second version.
        QCOMPARE(w.photoTag(10), QStringLiteral("lilek brambor"));
        auto& box = w.control<ui::PictureBox>("Picture3");
        QCOMPARE(box.ToolTipText(), QStringLiteral("klikni..."));
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(30, 20));
        QVERIFY(ui::forms().isLoaded("Form28"));
        ui::Form& view = *ui::forms().find("Form28");
        QCOMPARE(view.Caption(),
                 QStringLiteral("zvětšený další obrázek - kliknutím do obrázku okno zavři..."));
        QVERIFY(view.isVisible());
        QVERIFY(!view.control<ui::ControlBase>("RichTextBox1").Visible());
        ui::forms().unload("Form28");
        testing::settle();
        // A click on its field is the field's, not the photo's.
        QTest::mouseClick(&field(w, 10), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ui::forms().isLoaded("Form28"));
        f_->removeFile(QStringLiteral("soubory/lilek brambor_2.jpg"));
        box.click();
        QCOMPARE(f_->dialogs->texts(), QStringList{core::fileNotFoundText()});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        QVERIFY(!ui::forms().isLoaded("Form28"));
        QVERIFY(!f_->app->ended());
        f_->dialogs->messages.clear();
        fill(w, 18);
        evaluate(w, *f_);
        w.control<ui::PictureBox>("Picture33").click();
        QVERIFY(ui::forms().isLoaded("Form28"));
    }

    // The start screen shows its ground and photos at once; the two tabs, hidden until START,
    // show the same ground when they do, each picture covering its whole box.
    void groundsAndIntroPhotos_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("introPhotos");
        for (const char* form : {"Form110", "Form115", "Form116"}) {
            const PhotoTest* t = quizzes::photoTest(str(form));
            QVERIFY(t);
            int photos = 0;
            for (const char* p : t->introPhotos) photos += p ? 1 : 0;
            QTest::newRow(form) << str(form) << photos;
        }
    }
    void groundsAndIntroPhotos() {
        QFETCH(QString, form);
        QFETCH(int, introPhotos);
        drawLayout(1);
        auto& w = open(form);
        const auto covers = [&w](const char* name) {
            auto& box = w.control<ui::PictureBox>(str(name));
            return box.hasPicture() && box.Picture().size() == box.size();
        };
        QVERIFY(covers("Picture19"));
        int shown = 0;
        for (const char* box : quizzes::kIntroPhotoBoxes)
            if (w.hasControl(str(box)) && w.control<ui::PictureBox>(str(box)).hasPicture()) {
                QVERIFY2(covers(box), box);
                ++shown;
            }
        QCOMPARE(shown, introPhotos);
        start(w);
        QVERIFY(w.control<ui::TabControl>("SSTab1").Visible());
        QVERIFY(covers("Picture6"));
        QVERIFY(covers("Picture2"));
        QCOMPARE(w.control<ui::PictureBox>("Picture6").Picture().toImage(),
                 w.control<ui::PictureBox>("Picture2").Picture().toImage());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // A missing intro photo ends the program when the test opens, a missing test photo at
    // START; a damaged one ends START quietly.
    void missingPhotoEnds_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("atLoad");
        QTest::newRow("poisonous large intro") << "Form110"
                                               << "soubory/děhel lesní.jpg" << true;
        QTest::newRow("medicinal intro from a family folder")
            << "Form115"
            << "soubory/image/růžovité/27_sipek.jpg" << true;
        QTest::newRow("useful intro") << "Form116"
                                      << "soubory/image/užitkové/116_kedluben.jpg" << true;
        QTest::newRow("background") << "Form115"
                                    << "soubory/pozadi.jpg" << true;
        QTest::newRow("test photo") << "Form115"
                                    << "soubory/image/léčivé/115_aloe vera.jpg" << false;
    }
    void missingPhotoEnds() {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(bool, atLoad);
        QVERIFY(f_->exists(file));
        f_->removeFile(file);
        auto& w = open(form);
        QCOMPARE(f_->app->ended(), atLoad);
        if (!atLoad) w.control<ui::CommandButton>("Command3").click();
        QVERIFY(f_->app->ended());
        QCOMPARE(f_->dialogs->texts(), QStringList{core::fileNotFoundText()});
    }
    void damagedPhotoEndsStartQuietly() {
        drawLayout(1);
        auto& w = open("Form116");
        f_->writeFile(QStringLiteral("soubory/image/užitkové/116_konopí.jpg"), "no picture");
        w.control<ui::CommandButton>("Command3").click();
        QVERIFY(!f_->app->ended());
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!w.control<ui::TabControl>("SSTab1").Visible());
    }

    // The ways out: "ÚVOD" to the main menu, "<< Testy" and "Konec testu" to the test menu,
    // the results viewer over the test; the search stays off until its window exists.
    void navigation_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("stays");
        QTest::newRow("ÚVOD") << "Command5"
                              << "Form2" << false;
        QTest::newRow("<< Testy") << "Command6"
                                  << "Form46" << false;
        QTest::newRow("Konec testu") << "konec"
                                     << "Form46" << false;
        QTest::newRow("Výsledky testů") << "vysledky"
                                        << "Form10" << true;
    }
    void navigation() {
        QFETCH(QString, control);
        QFETCH(QString, target);
        QFETCH(bool, stays);
        f_->makeShellContent();
        auto& w = open("Form115");
        QCOMPARE(w.control<ui::CommandButton>("Command5").Caption(), QStringLiteral("ÚVOD"));
        QVERIFY(w.control<ui::MenuItem>("hledat").Enabled());
        if (auto* b = w.find<ui::CommandButton>(control))
            b->click();
        else
            w.control<ui::MenuItem>(control).click();
        testing::settle();
        QVERIFY(ui::forms().isLoaded(target));
        QCOMPARE(ui::forms().isLoaded("Form115"), stays);
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    // Once the search window exists, "Vyhledat" opens it over the test, which stays loaded.
    void searchOverTheTest() {
        testing::registerStandIns({"Form105"});
        auto& w = open("Form116");
        start(w);
        auto& search = w.control<ui::MenuItem>("hledat");
        QVERIFY(search.Enabled());
        search.click();
        QVERIFY(ui::forms().isLoaded("Form105"));
        QVERIFY(w.isLoaded());
        QVERIFY(w.control<ui::TabControl>("SSTab1").Visible());
    }

    // Each button takes its own colour while the pointer is over it.
    void hoverColours_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Start") << "Command3" << QColor(210, 250, 10);
        QTest::newRow("Vyhodnocení") << "Command1" << QColor(210, 250, 10);
        QTest::newRow("Smazat a zopakovat") << "Command2" << QColor(250, 20, 20);
        QTest::newRow("ÚVOD") << "Command5" << QColor(200, 0, 120);
        QTest::newRow("<< Testy") << "Command6" << QColor(50, 180, 200);
    }
    void hoverColours() {
        QFETCH(QString, button);
        QFETCH(QColor, colour);
        auto& w = open("Form110");
        start(w);
        auto& b = w.control<ui::CommandButton>(button);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.BackColor(), colour);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&b, &leave);
        QCOMPARE(b.BackColor(), ui::buttonFace());
    }

    // Closing from the title bar asks; No keeps the test as it was, Yes leads to the test menu.
    void closeBoxAsks() {
        auto& w = open("Form110");
        start(w);
        QVERIFY(place(w, 1, QStringLiteral("durman")));
        f_->dialogs->answers << ui::vbNo;
        QVERIFY(!w.Unload(ui::CloseReason::User));
        QCOMPARE(f_->dialogs->texts(), QStringList{"Opravdu chceš ukončit test?"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Dotaz..."));
        QCOMPARE(field(w, 1).Caption(), QStringLiteral("durman"));
        f_->dialogs->answers << ui::vbYes;
        QVERIFY(w.Unload(ui::CloseReason::User));
        QVERIFY(ui::forms().isLoaded("Form46"));
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(PhotoTests)
#include "test_photo_window.moc"
