// The drag-and-drop naming tests on the teacher's tests and on random catalogue sets, desktop
// and tablet: answer slots on the name labels and photos, the layout held from the load, the
// completeness check on the hider's own flags, refused starts, missing content, the result
// line and the ways out.

#include <QtTest>

#include "content/tablet_content.h"
#include "core/messages.h"
#include "core/state.h"
#include "custom_testing.h"
#include "platform/fakes.h"
#include "quizzes/common/run_state.h"
#include "quizzes/custom/custom_photo.h"
#include "quizzes/menu/quiz_menu.h"
#include "quizzes/photo/photo_window.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/drag.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

using quizzes::kNameFields;
using quizzes::kNameLabels;
using quizzes::PhotoWindow;
using namespace ui;

namespace {

using Env = testing::CustomEnv;

QString str(const char* s) {
    return QString::fromUtf8(s);
}

QStringList plants(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i) out << QStringLiteral("rostlina %1").arg(100 + i);
    return out;
}

// The pictures the window loads: the backgrounds, the start photo and the small photos.
void pictures(const Env& e, const QStringList& names) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::green);
    QDir(e.f.root()).mkpath("soubory/small");
    for (const QString& n : names) img.save(e.f.path("soubory/small/" + n + ".jpg"), "JPG");
    for (const char* f : {"soubory/pozadi.jpg", "soubory/slunečnice roční.jpg"})
        img.save(e.f.path(str(f)), "JPG");
}

void drawLayout(int v) {
    quizzes::setRandomSource([v] { return (v - 0.5) / 5; });
}

// The desktop form from the test menu, the tablet form as the tablet viewer opens it.
PhotoWindow& open(const QString& form) {
    core::state().jmeno = QStringLiteral("Eva");
    const quizzes::PhotoTest* row = nullptr;
    for (const quizzes::PhotoTest& t : quizzes::custom::customPhotoTests())
        if (str(t.form) == form) row = &t;
    if (row && quizzes::testButtonFor(form)) {
        auto& menu = forms().show("Form46");
        menu.control<TextBox>("Text1").setText(QStringLiteral("Eva"));
        menu.control<CommandButton>(str(quizzes::testButtonFor(form))).click();
    } else {
        forms().show(form).control<TextBox>("Text1").setText(QStringLiteral("Eva"));
    }
    return forms().get<PhotoWindow>(form);
}

void select(PhotoWindow& w, const QString& file) {
    auto& files = w.control<FileListBox>("File1");
    const int i = int(files.items().indexOf(file));
    QVERIFY(i >= 0);
    files.setListIndex(i);
    QTest::mouseClick(files.viewport(), Qt::LeftButton, {},
                      files.visualItemRect(files.item(i)).center());
}

Label& field(PhotoWindow& w, int k) {
    return w.control<Label>(str(kNameFields[size_t(k - 1)]));
}

// The name label that shows answer slot `slot`.
Label& slotLabel(PhotoWindow& w, int slot) {
    for (int i = 0; i < quizzes::kPhotoFields; ++i)
        if (w.test().labelNames[size_t(i)] == slot - 1)
            return w.control<Label>(str(kNameLabels[size_t(i)]));
    return w.control<Label>("none");
}

// The field under the photo of answer slot `slot`.
int fieldOf(PhotoWindow& w, int slot) {
    for (int k = 1; k <= quizzes::kPhotoFields; ++k)
        if (w.photoTag(k) == quizzes::run().odpoved[size_t(slot)]) return k;
    return 0;
}

bool place(PhotoWindow& w, int slot, int k) {
    return dragDrop(slotLabel(w, slot), field(w, k));
}

// A clock whose every reading is a minute on: a line built twice would differ.
class TickingClock : public platform::FakeClock {
  public:
    QDateTime now() const override {
        const QDateTime t = current;
        const_cast<TickingClock*>(this)->current = current.addSecs(60);
        return t;
    }
};

}  // namespace

class CustomPhoto : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        quizzes::setRandomSource({});
        quizzes::resetRun();
    }

    // Each name label shows its answer slot; each photo the slot of its layout, for the
    // layout the picker drew before START.
    void slotsOfLabelsAndPhotos_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("shown");  // photo by photo
        QTest::newRow("1") << 1 << QList<int>{7,  1,  2,  3,  4,  5,  6,  8,  9,
                                              10, 11, 12, 13, 14, 15, 16, 17, 18};
        QTest::newRow("2") << 2 << QList<int>{3,  9,  8,  7,  6,  5,  4,  2,  1,
                                              18, 17, 16, 15, 14, 13, 12, 11, 10};
        QTest::newRow("3") << 3 << QList<int>{7,  3,  1,  6,  4,  5,  2,  9,  8,
                                              12, 11, 10, 13, 16, 15, 18, 17, 14};
        QTest::newRow("4") << 4 << QList<int>{9,  4,  2,  5,  7,  1,  6,  8,  3,
                                              13, 11, 15, 10, 14, 12, 18, 17, 16};
        QTest::newRow("5") << 5 << QList<int>{7,  5,  4,  3,  2,  1,  6,  8,  9,
                                              10, 11, 12, 18, 17, 16, 15, 14, 13};
    }
    void slotsOfLabelsAndPhotos() {
        QFETCH(int, layout);
        QFETCH(QList<int>, shown);
        Env e;
        e.test("Jaro.txt", plants(20));
        pictures(e, plants(20));
        drawLayout(layout);
        auto& w = open("Form124");
        select(w, "Jaro.txt");
        // The draw of START must not move the layout: the picker's draw is held.
        quizzes::setRandomSource([] { return 0.0; });
        w.control<CommandButton>("Command3").click();
        QVERIFY(e.texts().isEmpty());
        QCOMPARE(quizzes::run().poradi, int16_t(layout));
        const auto& slot = quizzes::run().odpoved;
        for (int k = 1; k <= 18; ++k) QCOMPARE(w.photoTag(k), slot[size_t(shown[k - 1])]);
        const QList<int> labelSlots = {3,  8,  5,  4,  9,  6,  7,  2,  1,
                                       14, 18, 17, 10, 16, 13, 15, 11, 12};
        for (int i = 0; i < 18; ++i)
            QCOMPARE(w.control<Label>(str(kNameLabels[size_t(i)])).Caption(),
                     slot[size_t(labelSlots[i])]);
    }

    // A name longer than its label is wide gets a smaller type, whole, as the choice options
    // do; a short one keeps the pool's type.
    void longNamesFitThePool() {
        Env e;
        // Ten short names and ten long ones: the eighteen shown hold some of each.
        const QStringList shortNames = plants(10);
        QStringList names = shortNames;
        for (int i = 1; i <= 10; ++i)
            names << QString::fromUtf8("porostnice mnohotvárná, odrůda %1").arg(i);
        e.test("Jaro.txt", names);
        pictures(e, names);
        drawLayout(1);
        auto& w = open("Form124");
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command3").click();
        QVERIFY(e.texts().isEmpty());
        bool shrunk = false;
        for (const char* label : kNameLabels) {
            auto& l = w.control<Label>(str(label));
            const QFontMetrics fm(l.font());
            QVERIFY2(fm.horizontalAdvance(l.Caption()) <= l.contentsRect().width(),
                     qPrintable(l.Caption()));
            if (shortNames.contains(l.Caption())) QCOMPARE(l.font().pointSizeF(), 11.25);
            shrunk |= l.font().pointSizeF() < 11.25;
        }
        QVERIFY(shrunk);
    }

    // A random set always plays layout 1 and leaves the order variant as it was.
    void randomSetPlaysLayoutOne() {
        Env e;
        e.catalogue(plants(30));
        pictures(e, plants(30));
        drawLayout(4);
        auto& w = open("Form124");
        quizzes::run().poradi = 3;
        w.control<CommandButton>("Command4").click();
        QVERIFY(e.texts().isEmpty());
        QCOMPARE(quizzes::run().poradi, int16_t(3));
        QCOMPARE(w.photoTag(1), quizzes::run().odpoved[7]);
        QCOMPARE(w.Caption(),
                 QStringLiteral("Náhodný test s přiřazováním správných názvů rostlin"));
        QCOMPARE(core::state().customTest, QStringLiteral("Náhodný test-přiřazování"));
        QVERIFY(w.control<TabControl>("SSTab1").Visible());
        QVERIFY(!w.control<PictureBox>("Picture19").Visible());
    }

    // Every field right while tab A stays in front: the names of tab B are hidden with their
    // tab, and the check must see them placed. The evaluation comes at once after the last
    // drop, before any tick of the hider. One line, the same in both results files.
    void completeWithTabAInFront_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("desktop") << "Form124";
        QTest::newRow("tablet") << "Form138";
    }
    void completeWithTabAInFront() {
        QFETCH(QString, form);
        Env e;
        auto clock = std::make_shared<TickingClock>();
        platform::services().clock = clock;
        e.test("Jaro.txt", plants(20));
        pictures(e, plants(20));
        auto& w = open(form);
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command3").click();
        // The elapsed time runs on the monotonic clock, whatever the wall clock does.
        clock->advanceMs(65'000);
        auto& tabs = w.control<TabControl>("SSTab1");
        for (int slot = 1; slot <= 18; ++slot) QVERIFY(place(w, slot, fieldOf(w, slot)));
        QCOMPARE(tabs.Tab(), 0);
        e.f.dialogs->answers << vbOK << vbNo;
        w.control<CommandButton>("Command9").click();
        QCOMPARE(w.control<Label>("Label18").Caption(), QStringLiteral("100"));
        QCOMPARE(w.control<Label>("Label12").Caption(), QStringLiteral("VÝBORNĚ!"));
        QCOMPARE(e.texts()[0], QStringLiteral("Známka z Tvého testu je:\r\nVýborně!"));
        const QStringList saved = testing::savedLines();
        QCOMPARE(saved.size(), 1);
        QVERIFY(
            saved[0].startsWith(QStringLiteral("STO%  - VÝBORNĚ! - Eva - čas: 0:01:05 - dne: ")));
        QVERIFY(saved[0].endsWith(QStringLiteral(" - Jaro.txt-přiřazování")));
        QCOMPARE(testing::savedUserLines(), saved);
        QVERIFY(forms().isLoaded(form));
        QVERIFY(w.control<PictureBox>("Picture14").Visible());
        QVERIFY(!dragMode(field(w, 1)));
    }

    // Only the names of slots 14 and 12 are checked, on the hider's flags as the last drop
    // left them: a name driven off its field comes back at once.
    void completenessLooksAtSlots14And12_data() {
        QTest::addColumn<QList<int>>("placed");  // slots placed on their own photos
        QTest::addColumn<int>("replaced");       // a slot whose field then gets slot 10's name
        QTest::addColumn<bool>("runs");
        QTest::newRow("both, the rest of B open") << QList<int>{12, 14} << 0 << true;
        QTest::newRow("14 missing") << QList<int>{12} << 0 << false;
        QTest::newRow("12 missing") << QList<int>{14, 1, 2, 3} << 0 << false;
        QTest::newRow("14 driven off") << QList<int>{12, 14} << 14 << false;
        QTest::newRow("another driven off") << QList<int>{12, 14, 15} << 15 << true;
    }
    void completenessLooksAtSlots14And12() {
        QFETCH(QList<int>, placed);
        QFETCH(int, replaced);
        QFETCH(bool, runs);
        Env e;
        e.test("Jaro.txt", plants(20));
        pictures(e, plants(20));
        auto& w = open("Form124");
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command3").click();
        for (int slot : placed) QVERIFY(place(w, slot, fieldOf(w, slot)));
        if (replaced) QVERIFY(place(w, 10, fieldOf(w, replaced)));
        e.f.dialogs->answers << vbOK << vbNo;
        w.control<CommandButton>("Command9").click();
        QCOMPARE(w.control<PictureBox>("Picture14").Visible(), runs);
        QCOMPARE(testing::savedLines().size(), runs ? 1 : 0);
        if (!runs) {
            QCOMPARE(e.texts(), QStringList{"Nevyplnil jsi druhou část testu - B!"});
            QCOMPARE(w.control<TabControl>("SSTab1").Tab(), 1);
            QVERIFY(w.control<CommandButton>("Command9").Visible());
            for (int k = 1; k <= 18; ++k) QCOMPARE(quizzes::run().spravne[size_t(k)], int16_t(0));
        } else {
            // Tab A's untouched fields are wrong and red.
            QCOMPARE(field(w, 1).BackColor(), QColor(255, 0, 0));
        }
    }

    // A name twice in a tab's slots: one field showing it hides both labels, and either of
    // its photos takes it as right.
    void nameTwiceInATab() {
        Env e;
        QStringList lines = plants(20);
        lines[1] = lines[0];
        e.test("Dvakrát.txt", lines);
        pictures(e, lines);
        // Drawn in order: slots 1 and 2 hold the same name, both on tab A.
        quizzes::setRandomSource([] { return 0.0; });
        auto& w = open("Form124");
        select(w, "Dvakrát.txt");
        w.control<CommandButton>("Command3").click();
        QCOMPARE(slotLabel(w, 1).Caption(), slotLabel(w, 2).Caption());
        QVERIFY(place(w, 1, fieldOf(w, 1)));
        QVERIFY(!w.nameShown(8) && !w.nameShown(7));  // Label33 (slot 1), Label9 (slot 2)
        // The other photo of the name: the field under the photo of slot 2.
        int other = 0;
        for (int k = 1; k <= 9; ++k)
            if (w.photoTag(k) == lines[0] && k != fieldOf(w, 1)) other = k;
        QVERIFY(other);
        QVERIFY(dragDrop(field(w, fieldOf(w, 1)), field(w, other)));
        for (int slot : {12, 14}) QVERIFY(place(w, slot, fieldOf(w, slot)));
        e.f.dialogs->answers << vbOK << vbNo;
        w.control<CommandButton>("Command9").click();
        QCOMPARE(w.control<Label>("Label37").Caption(), QStringLiteral("4"));
    }

    // After the clear the same test is still selected, and START takes the layout the picker
    // shows at that moment.
    void clearKeepsTheSelection() {
        Env e;
        e.test("Jaro.txt", plants(20));
        pictures(e, plants(20));
        drawLayout(2);
        auto& w = open("Form124");
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command3").click();
        QCOMPARE(quizzes::run().poradi, int16_t(2));
        QVERIFY(!w.timer("Timer3").Enabled());
        w.control<CommandButton>("Command8").click();
        QVERIFY(w.timer("Timer3").Enabled());
        QCOMPARE(w.control<FileListBox>("File1").FileName(), QStringLiteral("Jaro.txt"));
        drawLayout(5);
        QVERIFY(w.timer("Timer3").tick());
        w.control<CommandButton>("Command3").click();
        QCOMPARE(quizzes::run().poradi, int16_t(5));
        QCOMPARE(w.photoTag(4), quizzes::run().odpoved[3]);  // layout 5, photo 4: slot 3
        for (int k = 1; k <= 18; ++k) QCOMPARE(field(w, k).Caption(), QStringLiteral("?"));
    }

    // Refused for too few lines, the window already bears the test's name; more than 20 are
    // warned of and the first 20 played.
    void selectedTestLength_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("starts");
        QTest::newRow("19") << 19 << QStringList{"Vybraný test neobsahuje minimálně 20 položek!"}
                            << false;
        QTest::newRow("20") << 20 << QStringList{} << true;
        QTest::newRow("25") << 25
                            << QStringList{"Vybraný test obsahuje více položek. Bude načteno jen "
                                           "prvních 20!"}
                            << true;
    }
    void selectedTestLength() {
        QFETCH(int, lines);
        QFETCH(QStringList, messages);
        QFETCH(bool, starts);
        Env e;
        e.test("Krátký.txt", plants(lines));
        pictures(e, plants(lines));
        auto& w = open("Form124");
        select(w, "Krátký.txt");
        w.control<CommandButton>("Command3").click();
        QCOMPARE(e.texts(), messages);
        QCOMPARE(w.Caption(), QStringLiteral("Krátký.txt-přiřazování"));
        QCOMPARE(core::state().customTest, QStringLiteral("Krátký.txt-přiřazování"));
        QCOMPARE(w.control<TabControl>("SSTab1").Visible(), starts);
        if (starts)
            for (int k = 1; k <= 20; ++k)
                QVERIFY(plants(20).contains(quizzes::run().odpoved[size_t(k)]));
    }

    // The desktop form lists nothing without a tests folder; the tablet form stops.
    void missingTestsFolder_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("stops");
        QTest::newRow("desktop") << "Form124" << false;
        QTest::newRow("tablet") << "Form138" << true;
    }
    void missingTestsFolder() {
        QFETCH(QString, form);
        QFETCH(bool, stops);
        Env e;
        pictures(e, {});
        QVERIFY(QDir(e.f.path("soubory_uzivatel/testy")).removeRecursively());
        auto& w = open(form);
        QCOMPARE(e.f.app->ended(), stops);
        QCOMPARE(e.texts(), stops ? QStringList{core::fileNotFoundText()} : QStringList{});
        if (stops) return;
        QVERIFY(w.control<FileListBox>("File1").items().isEmpty());
        QVERIFY(!w.control<CommandButton>("Command3").Enabled());
        QVERIFY(w.control<CommandButton>("Command4").Enabled());
    }

    // A damaged test is refused as every custom test refuses it, and the window stays at its
    // start screen, its layout picker running again: a file written in UTF-8 names none of its
    // photos, a line with a NUL in it names no photo at all, and a plant may have lost its
    // photo, in a saved test or in the catalogue. A sound test starts afterwards.
    void damagedTestRefused_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("damage");
        for (const char* form : {"Form124", "Form138"})
            for (const char* damage : {"UTF-8", "NUL", "no photo", "catalogue, no photo"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(form, damage)))
                    << form << damage;
    }
    void damagedTestRefused() {
        QFETCH(QString, form);
        QFETCH(QString, damage);
        Env e;
        QStringList names;
        for (int i = 1; i <= 20; ++i) names << QStringLiteral("řebříček %1").arg(100 + i);
        // Every plant has its photo under its own name, but for the one taken away below.
        pictures(e, names + plants(20));
        e.test("Jaro.txt", plants(20));
        QStringList lines = names;
        if (damage == "NUL") lines[4].insert(3, QChar(0));
        const QByteArray bytes =
            damage == "UTF-8" ? (names.join("\r\n") + "\r\n").toUtf8() : testing::linesBytes(lines);
        e.f.writeFile(Env::kTests + "Poškozený.txt", bytes);
        e.catalogue(names);
        // Drawn in order: slot 5 is the fifth line, and layout 1 shows it.
        if (damage.endsWith("no photo")) e.f.removeFile("soubory/small/" + names[4] + ".jpg");
        quizzes::setRandomSource([] { return 0.0; });
        auto& w = open(form);
        if (damage.startsWith("catalogue")) {
            w.control<CommandButton>("Command4").click();
        } else {
            select(w, "Poškozený.txt");
            w.control<CommandButton>("Command3").click();
        }
        QCOMPARE(e.texts(), QStringList{"Obrázek nebo seznam testu nebyl nalezen! Zkontrolujte "
                                        "instalaci obrázků nebo seznam zvoleného testu."});
        QCOMPARE(e.f.dialogs->messages[0].title, QStringLiteral("Chyba"));
        QVERIFY(!e.f.app->ended());
        QVERIFY(forms().isLoaded(form));
        QVERIFY(!w.control<TabControl>("SSTab1").Visible());
        QVERIFY(w.control<PictureBox>("Picture19").Visible());
        QVERIFY(!w.control<CommandButton>("Command9").Visible());
        QVERIFY(w.timer("Timer3").Enabled());

        e.f.dialogs->messages.clear();
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command3").click();
        QVERIFY(e.texts().isEmpty());
        QVERIFY(w.control<TabControl>("SSTab1").Visible());
        QVERIFY(!w.control<PictureBox>("Picture19").Visible());
        QVERIFY(w.control<CommandButton>("Command9").Visible());
        QCOMPARE(w.photoTag(1), quizzes::run().odpoved[7]);
    }

    // The tip line of tab B takes a name and keeps it through the clear and the next START;
    // the clear empties the test item list and brings the start screen back.
    void tipOfTabBKeepsAName() {
        Env e;
        e.test("Jaro.txt", plants(20));
        pictures(e, plants(20));
        auto& w = open("Form124");
        select(w, "Jaro.txt");
        w.control<CommandButton>("Command3").click();
        const QString name = slotLabel(w, 11).Caption();
        QVERIFY(dragDrop(slotLabel(w, 11), w.control<Label>("Label40")));
        QVERIFY(!dragDrop(slotLabel(w, 11), w.control<Label>("Label39")));
        w.control<CommandButton>("Command8").click();
        QVERIFY(w.control<ListBox>("List1").items().isEmpty());
        QVERIFY(w.control<PictureBox>("Picture19").Visible());
        QVERIFY(w.control<CommandButton>("Command3").Enabled());
        w.control<CommandButton>("Command3").click();
        QCOMPARE(w.control<Label>("Label40").Caption(), name);
        QVERIFY(slotLabel(w, 11).isVisibleTo(&w.control<PictureBox>("Picture10")));
    }

    // The tablet's reminders stand narrow at the left of each photo page, clear of the photos.
    void reminders_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("place");  // left, top, width, height in twips
        for (const char* label : {"Label36", "Label65"}) {
            QTest::addRow("Form138 %s", label) << "Form138" << label << QRect(480, 3960, 975, 1575);
            QTest::addRow("Form124 %s", label) << "Form124" << label << QRect(720, 6480, 975, 1575);
        }
    }
    void reminders() {
        QFETCH(QString, form);
        QFETCH(QString, label);
        QFETCH(QRect, place);
        Env e;
        pictures(e, {});
        auto& r = open(form).control<Label>(label);
        // Whole pixels of 15 twips each.
        QVERIFY2(qAbs(r.Left() - place.x()) < 15, qPrintable(QString::number(r.Left())));
        QVERIFY2(qAbs(r.Top() - place.y()) < 15, qPrintable(QString::number(r.Top())));
        QVERIFY2(qAbs(r.Width() - place.width()) < 15, qPrintable(QString::number(r.Width())));
        QVERIFY2(qAbs(r.Height() - place.height()) < 15, qPrintable(QString::number(r.Height())));
    }

    // Only some buttons light up under the pointer, each in its own colour.
    void hover_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("colour");  // invalid: no highlight
        QTest::newRow("selected") << "Form124"
                                  << "Command3" << QColor(210, 250, 10);
        QTest::newRow("random") << "Form124"
                                << "Command4" << QColor();
        QTest::newRow("create") << "Form124"
                                << "Command7" << QColor();
        QTest::newRow("ÚVOD") << "Form124"
                              << "Command5" << QColor(200, 0, 120);
        QTest::newRow("<< Testy") << "Form124"
                                  << "Command6" << QColor(50, 180, 200);
        QTest::newRow("evaluation") << "Form124"
                                    << "Command9" << QColor();
        QTest::newRow("clear") << "Form124"
                               << "Command8" << QColor();
        QTest::newRow("tablet selected") << "Form138"
                                         << "Command3" << QColor(210, 250, 10);
        QTest::newRow("tablet random") << "Form138"
                                       << "Command4" << QColor();
        QTest::newRow("KONEC") << "Form138"
                               << "Command5" << QColor(200, 0, 120);
    }
    void hover() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QColor, colour);
        Env e;
        pictures(e, {});
        auto& b = open(form).control<CommandButton>(button);
        QCOMPARE(b.hasHover(), colour.isValid());
        if (!colour.isValid()) return;
        b.setEnabled(true);  // as a click in the list leaves it
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&b, &enter);
        QCOMPARE(b.BackColor(), colour);
    }

    // The desktop form's ways out: "ÚVOD" to the main menu and "<< Testy" to the test menu
    // without a question, the close box to the test menu after one.
    void desktopWaysOut_data() {
        QTest::addColumn<QString>("button");  // none: the close box
        QTest::addColumn<QString>("target");
        QTest::newRow("ÚVOD") << "Command5"
                              << "Form2";
        QTest::newRow("<< Testy") << "Command6"
                                  << "Form46";
        QTest::newRow("close box") << ""
                                   << "Form46";
    }
    void desktopWaysOut() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Env e;
        e.f.makeShellContent();
        pictures(e, {});
        auto& w = open("Form124");
        if (button.isEmpty()) {
            e.f.dialogs->answers << vbYes;
            QVERIFY(w.Unload(CloseReason::User));
            QCOMPARE(e.texts(), QStringList{"Opravdu chceš ukončit test?"});
        } else {
            w.control<CommandButton>(button).click();
            QVERIFY(e.texts().isEmpty());
        }
        testing::settle();
        QVERIFY(!forms().isLoaded("Form124"));
        QVERIFY(forms().isLoaded(target));
    }

    // "Vytvořit test": the editor over the test for the administrator, the login otherwise.
    void createTest_data() {
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator") << true;
        QTest::newRow("pupil") << false;
    }
    void createTest() {
        QFETCH(bool, admin);
        Env e;
        pictures(e, {});
        if (admin) core::state().admin = QStringLiteral("ano");
        auto& w = open("Form124");
        w.control<CommandButton>("Command7").click();
        testing::settle();
        QCOMPARE(forms().isLoaded("Form124"), admin);
        QCOMPARE(forms().isLoaded("Form118"), admin);
        QCOMPARE(forms().isLoaded("Form14"), !admin);
    }

    // The tablet form: "KONEC" over the running test closes at once with nothing saved, the
    // close box asks and closes onto nothing else, a photo click does nothing, and only the
    // fields take names.
    void tabletWaysOut_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("KONEC") << false;
        QTest::newRow("close box") << true;
    }
    void tabletWaysOut() {
        QFETCH(bool, closeBox);
        Env e;
        e.catalogue(plants(20));
        pictures(e, plants(20));
        auto& w = open("Form138");
        QVERIFY(!w.find<ControlBase>("Command6") && !w.find<ControlBase>("Command7"));
        QVERIFY(!w.find<ControlBase>("Label31") && !w.find<ControlBase>("Label40"));
        w.control<CommandButton>("Command4").click();
        QVERIFY(place(w, 1, fieldOf(w, 1)));
        QVERIFY(!dragDrop(slotLabel(w, 2), w.control<Label>("Label36")));
        w.control<PictureBox>("Picture33").click();
        QVERIFY(!forms().isLoaded("Form28"));
        auto& end = w.control<CommandButton>("Command5");
        QCOMPARE(end.Caption(), QStringLiteral("KONEC"));
        QVERIFY(end.isVisible());
        if (closeBox) {
            e.f.dialogs->answers << vbNo;
            QVERIFY(!w.Unload(CloseReason::User));
            QCOMPARE(field(w, fieldOf(w, 1)).Caption(), quizzes::run().odpoved[1]);
            e.f.dialogs->answers << vbYes;
            QVERIFY(w.Unload(CloseReason::User));
            QCOMPARE(e.texts(),
                     (QStringList{"Opravdu chceš ukončit test?", "Opravdu chceš ukončit test?"}));
        } else {
            end.click();
            QVERIFY(e.texts().isEmpty());
        }
        testing::settle();
        QVERIFY(!forms().isLoaded("Form138"));
        QVERIFY(!forms().isLoaded("Form46"));
        QVERIFY(testing::savedLines().isEmpty());
    }

    // One test window at a time. The tablet naming test runs maximised over the viewer, which
    // stays clickable; a second test asked for there or from the test menu brings the running
    // one to the front and loads nothing, so the run keeps its own score, name and clock.
    void secondTestLoadsNothing() {
        Env e;
        e.f.makeShellContent();
        content::writeTabletContent(e.f.root());
        auto clock = std::make_shared<TickingClock>();
        platform::services().clock = clock;
        e.test("Jaro.txt", plants(20));
        pictures(e, plants(20));
        core::state().jmeno = QStringLiteral("Eva");
        Form& viewer = forms().show("Form135");
        auto clickOn = [](Form& w, const char* button) {
            auto& b = w.control<CommandButton>(button);
            QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
        };
        clickOn(viewer, "Command20");
        auto& w = forms().get<PhotoWindow>("Form138");
        QVERIFY(w.isVisible());
        // Maximised over the whole screen, not held at its design size.
        QVERIFY(w.window()->isMaximized());
        QVERIFY(w.window()->maximumWidth() > w.window()->width());
        select(w, "Jaro.txt");
        clickOn(w, "Command3");
        clock->advanceMs(30'000);

        clickOn(viewer, "Command7");
        QVERIFY(!forms().isLoaded("Form137"));
        auto& menu = forms().show("Form46");
        menu.control<TextBox>("Text1").setText(QStringLiteral("Petr"));
        clickOn(menu, quizzes::testButtonFor("Form124"));
        QVERIFY(!forms().isLoaded("Form124"));
        QVERIFY(forms().isLoaded("Form46"));
        QCOMPARE(core::state().jmeno, QStringLiteral("Eva"));
        QVERIFY(w.isVisible());

        // Every name on the field of the next one: all 18 wrong.
        for (int slot = 1; slot <= 18; ++slot) QVERIFY(place(w, slot, fieldOf(w, slot % 18 + 1)));
        e.f.dialogs->answers << vbOK << vbNo;
        clickOn(w, "Command9");
        const QStringList saved = testing::savedLines();
        QCOMPARE(saved.size(), 1);
        QVERIFY2(saved[0].startsWith(QStringLiteral("00%  - Nedostatečně - Eva - čas: 0:00:30 - ")),
                 qPrintable(saved[0]));
        QVERIFY2(saved[0].endsWith(QStringLiteral(" - Jaro.txt-přiřazování")),
                 qPrintable(saved[0]));
    }
};

QTEST_MAIN(CustomPhoto)
#include "test_custom_photo.moc"
