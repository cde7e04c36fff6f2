// The drag-and-drop tests without a mouse: a term picked up by Space, carried by Tab, dropped
// by Space on a field with the result a mouse drop gives, put back by Esc; the fields and
// terms as a screen reader hears them; a labelling test and a photo-naming test played by
// keyboard alone to the line they store.

#include <QAccessible>
#include <QTabBar>
#include <QtTest>

#include "content/labelling_content.h"
#include "content/photo_content.h"
#include "content/test_content.h"
#include "core/plant_catalogue.h"
#include "custom_testing.h"
#include "quizzes/common/run_state.h"
#include "quizzes/common/term_hider.h"
#include "quizzes/custom/custom_photo.h"
#include "quizzes/labelling/labelling_window.h"
#include "quizzes/menu/quiz_menu.h"
#include "quizzes/photo/photo_window.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/tab_control.h"

using quizzes::kNameFields;
using quizzes::kNameLabels;
using quizzes::LabellingWindow;
using quizzes::PhotoWindow;
using testing::Fixture;

namespace {

QString str(const char* s) {
    return QString::fromUtf8(s);
}

QString nameOf(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// Tab, as a pupil without a mouse does, until `target` has the focus.
bool tabTo(ui::Form& w, QWidget* target) {
    for (int i = 0; i < 400 && QApplication::focusWidget() != target; ++i)
        testing::press(w, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

// Tab to the control and press Space on it.
bool pressOn(ui::Form& w, QWidget* target) {
    if (!tabTo(w, target)) return false;
    testing::press(w, Qt::Key_Space);
    return true;
}

// Picks `term` up and drops it on `field`, by Tab and Space alone.
bool keyDrop(ui::Form& w, QWidget* term, QWidget* field) {
    if (!pressOn(w, term) || ui::pickedUp() == nullptr) return false;
    return pressOn(w, field) && ui::pickedUp() == nullptr;
}

// The next tab page, from the tab bar: Tab to it and the right arrow.
bool nextTab(ui::Form& w) {
    auto& tabs = w.control<ui::TabControl>("SSTab1");
    const int before = tabs.Tab();
    if (!tabTo(w, tabs.findChild<QTabBar*>())) return false;
    testing::press(w, Qt::Key_Right);
    return tabs.Tab() == before + 1;
}

LabellingWindow& openLabelling(const QString& form) {
    auto& menu = ui::forms().show("Form46");
    menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Eva Malá"));
    QTest::keyClick(&menu.control<ui::CommandButton>(str(quizzes::testButtonFor(form))),
                    Qt::Key_Space);
    return dynamic_cast<LabellingWindow&>(*ui::forms().find(form));
}

PhotoWindow& openPhoto(const QString& form) {
    auto& menu = ui::forms().show("Form46");
    menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Eva Malá"));
    QTest::keyClick(&menu.control<ui::CommandButton>(str(quizzes::testButtonFor(form))),
                    Qt::Key_Space);
    return dynamic_cast<PhotoWindow&>(*ui::forms().find(form));
}

// A term of the labelling test that is shown, the first field it is right on, and what a drop
// of it writes.
struct Drop {
    QWidget* term = nullptr;
    QWidget* field = nullptr;
    QString text;
    int number = 0;
};

Drop labellingDrop(LabellingWindow& w) {
    const auto& test = w.test();
    for (size_t k = 0; k < test.fields.size(); ++k) {
        auto& field = w.control<ui::Label>(str(test.fields[k].name));
        if (!field.isVisible()) continue;
        for (const quizzes::LabellingTerm& t : test.terms) {
            auto& term = w.control<ui::Label>(str(t.name));
            if (term.isVisible() &&
                quizzes::acceptedAnswers(test.fields[k]).contains(quizzes::termTag(t)))
                return {&term, &field, quizzes::termTag(t), int(k) + 1};
        }
    }
    return {};
}

Drop photoDrop(PhotoWindow& w) {
    for (int i = 0; i < quizzes::kPhotoFields; ++i) {
        auto& name = w.control<ui::Label>(str(kNameLabels[size_t(i)]));
        if (!name.isVisible()) continue;
        for (int k = 1; k <= quizzes::kPhotoFields; ++k)
            if (w.photoTag(k) == name.Caption() &&
                w.control<ui::Label>(str(kNameFields[size_t(k - 1)])).isVisible())
                return {&name, &w.control<ui::Label>(str(kNameFields[size_t(k - 1)])),
                        name.Caption(), k};
    }
    return {};
}

// A real mouse drag of `source` onto `target`.
void mouseDrag(QWidget* source, QWidget* target) {
    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(target, QPoint(5, 5));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
}

// What the pupil sees of the fields and terms: every caption, and which terms are shown.
QStringList seen(ui::Form& w, const QStringList& fields, const QStringList& terms) {
    QStringList out;
    for (const QString& f : fields) out << w.control<ui::Label>(f).Caption();
    for (const QString& t : terms) out << (w.control<ui::Label>(t).Visible() ? t : QString());
    return out;
}

}  // namespace

class KeyboardDropWindows : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
        content::writePhotoContent(f_->root(), true);
    }
    void cleanup() {
        quizzes::setRandomSource({});
        f_.reset();
    }

    // In a labelling test, a tabbed one, a photo-naming test and the custom tablet form:
    // Space on a term picks it up, Esc on a field puts it back with nothing written; picked
    // up again and dropped by Space, the field shows what the mouse drop writes, is named by
    // it, and the hider takes the term from its column.
    void pickUpEscAndDrop_data() {
        QTest::addColumn<QString>("form");
        for (const char* form : {"Form76", "Form89", "Form110", "Form138"})
            QTest::newRow(form) << str(form);
    }
    void pickUpEscAndDrop() {
        QFETCH(QString, form);
        ui::Form* w = nullptr;
        Drop d;
        if (quizzes::labellingTest(form)) {
            auto& l = openLabelling(form);
            QVERIFY(pressOn(l, &l.control<ui::CommandButton>(str(l.test().start))));
            l.timer("Timer1").tick();
            w = &l;
            d = labellingDrop(l);
        } else if (form == "Form138") {
            // A random set of the catalogue, as the tablet viewer opens the test.
            const QStringList plants = testing::numberedPlants(30);
            const QStringList& files = core::plantCatalogueFiles();
            for (const QString& file : files) f_->writeFile("soubory/seznamy/" + file, {});
            f_->writeFile("soubory/seznamy/" + files[0], testing::linesBytes(plants));
            QDir(f_->root()).mkpath("soubory/small");
            QDir(f_->root()).mkpath("soubory_uzivatel/testy");
            QImage img(8, 6, QImage::Format_RGB32);
            img.fill(Qt::green);
            for (const QString& n : plants) {
                img.save(f_->path("soubory/small/" + n + ".jpg"), "JPG");
                img.save(f_->path("soubory/" + n + ".jpg"), "JPG");
            }
            auto& p = ui::forms().get<PhotoWindow>(form);
            p.Show();
            p.control<ui::TextBox>("Text1").setText(QStringLiteral("Eva"));
            QVERIFY(pressOn(p, &p.control<ui::CommandButton>("Command4")));
            QVERIFY(p.control<ui::TabControl>("SSTab1").Visible());
            w = &p;
            d = photoDrop(p);
        } else {
            auto& p = openPhoto(form);
            QVERIFY(pressOn(p, &p.control<ui::CommandButton>("Command3")));
            w = &p;
            d = photoDrop(p);
        }
        QVERIFY(d.term && d.field);
        auto& field = dynamic_cast<ui::Label&>(*d.field);
        const QString before = field.Caption();
        QCOMPARE(nameOf(d.field), QStringLiteral("pole %1: %2").arg(d.number).arg(before));
        QVERIFY(pressOn(*w, d.term));
        QCOMPARE(ui::pickedUp(), dynamic_cast<ui::ControlBase*>(d.term));
        QVERIFY(nameOf(d.term).startsWith(QStringLiteral("vybráno: ")));
        QVERIFY(tabTo(*w, d.field));
        testing::press(*w, Qt::Key_Escape);
        QVERIFY(!ui::pickedUp());
        QCOMPARE(field.Caption(), before);
        QVERIFY(w->isVisible());
        QVERIFY(keyDrop(*w, d.term, d.field));
        QCOMPARE(field.Caption(), d.text);
        QCOMPARE(nameOf(d.field),
                 QStringLiteral("pole %1: %2").arg(d.number).arg(d.text.simplified()));
        QVERIFY(!d.term->isVisible());
    }

    // The same drops by mouse and by keyboard leave the same window: three right terms, a
    // wrong one, a field copied onto another and a term put on a field already filled; then
    // the same evaluation.
    void keyboardAsTheMouse_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("labelling") << "Form76";
        QTest::newRow("photo naming") << "Form110";
    }
    void keyboardAsTheMouse() {
        QFETCH(QString, form);
        ui::Form* w = nullptr;
        QStringList fields, terms;
        QWidget* startButton = nullptr;
        if (quizzes::labellingTest(form)) {
            auto& l = openLabelling(form);
            for (const auto& f : l.test().fields) fields << str(f.name);
            for (const auto& t : l.test().terms) terms << str(t.name);
            startButton = &l.control<ui::CommandButton>(str(l.test().start));
            w = &l;
        } else {
            auto& p = openPhoto(form);
            for (const char* f : kNameFields) fields << str(f);
            for (const char* t : kNameLabels) terms << str(t);
            startButton = &p.control<ui::CommandButton>("Command3");
            w = &p;
        }
        // Source and target by name: terms 0, 1, 2 on fields 0, 1, 2; term 4 on field 3;
        // field 0 onto field 4; term 5 onto field 1.
        const QList<std::pair<QString, QString>> drops = {
            {terms[0], fields[0]}, {terms[1], fields[1]},  {terms[2], fields[2]},
            {terms[4], fields[3]}, {fields[0], fields[4]}, {terms[5], fields[1]}};
        QStringList byMouse, byKeyboard;
        for (bool keyboard : {false, true}) {
            QVERIFY(pressOn(*w, startButton));
            w->timer("Timer1").tick();
            for (const auto& [from, to] : drops) {
                QWidget* source = &w->control<ui::Label>(from);
                QWidget* target = &w->control<ui::Label>(to);
                if (keyboard)
                    QVERIFY2(keyDrop(*w, source, target), qPrintable(from + " " + to));
                else
                    mouseDrag(source, target);
            }
            (keyboard ? byKeyboard : byMouse) = seen(*w, fields, terms);
            // The photo test's part B is empty: its evaluation says so and stores nothing.
            const qsizetype said = f_->dialogs->messages.size();
            f_->dialogs->answers << ui::vbOK << ui::vbNo << ui::vbOK << ui::vbNo;
            w->control<ui::CommandButton>("Command1").click();
            (keyboard ? byKeyboard : byMouse)
                << f_->dialogs->texts().mid(said) << testing::savedLines().value(keyboard ? 1 : 0);
            w->control<ui::CommandButton>("Command2").click();
        }
        QCOMPARE(byKeyboard, byMouse);
        QCOMPARE(testing::savedLines().size(), form == "Form76" ? 2 : 0);
        // Something happened: the fields are not as they were.
        QVERIFY(byMouse.mid(0, 5).count(QStringLiteral("?")) == 0);
    }

    // The root test's fields by number, its two "kořenové vlásky" told apart; every field and
    // term a button a pupil reaches by Tab.
    void namesOfTheRootTest() {
        auto& w = openLabelling("Form76");
        w.control<ui::CommandButton>(str(w.test().start)).click();
        QCOMPARE(nameOf(&w.control<ui::Label>("Label8")), QStringLiteral("kořenové vlásky"));
        QCOMPARE(nameOf(&w.control<ui::Label>("Label9")), QStringLiteral("kořenové vlásky (2)"));
        QCOMPARE(nameOf(&w.control<ui::Label>("Label18")), QStringLiteral("pole 1: ?"));
        QCOMPARE(nameOf(&w.control<ui::Label>("Label50")), QStringLiteral("pole 16: ?"));
        QStringList names;
        for (const quizzes::LabellingTerm& t : w.test().terms) names << str(t.name);
        for (const quizzes::LabellingField& f : w.test().fields) names << str(f.name);
        QSet<QString> heard;
        for (const QString& n : names) {
            QWidget* c = &w.control<ui::Label>(n);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY2(c->focusPolicy() & Qt::TabFocus, qPrintable(n));
            heard << a->text(QAccessible::Name);
        }
        QCOMPARE(heard.size(), names.size());
    }

    // The root test by keyboard alone, from START to the line it stores: every field its
    // answer, the evaluation pressed, the grade message closed and the post declined.
    void rootTestByKeyboard() {
        auto& w = openLabelling("Form76");
        QVERIFY(pressOn(w, &w.control<ui::CommandButton>(str(w.test().start))));
        w.timer("Timer1").tick();
        f_->fakes.clock->advanceMs(207'000);
        for (const quizzes::LabellingField& f : w.test().fields) {
            QWidget* term = nullptr;
            for (const quizzes::LabellingTerm& t : w.test().terms)
                if (!term && w.termShown(str(t.name)) &&
                    quizzes::acceptedAnswers(f).contains(quizzes::termTag(t)))
                    term = &w.control<ui::Label>(str(t.name));
            QVERIFY2(term, f.name);
            QVERIFY2(keyDrop(w, term, &w.control<ui::Label>(str(f.name))), f.name);
        }
        f_->dialogs->answers << ui::vbOK << ui::vbNo;
        QVERIFY(pressOn(w, &w.control<ui::CommandButton>("Command1")));
        const QString line =
            "STO%  - VÝBORNĚ! - Eva Malá - čas: 0:03:27 - dne: 17.12.2026 v 9:08:23 - " +
            str(w.test().testName);
        QCOMPARE(testing::savedLines(), QStringList{line});
        QCOMPARE(f_->dialogs->messages.size(), 2);
    }

    // A photo-naming test by keyboard alone: tab A's nine names, the tab bar to tab B, its
    // nine, the evaluation; the last two swapped, so the line says 16 of 18.
    void photoTestByKeyboard() {
        quizzes::setRandomSource([] { return (3 - 0.5) / 5; });
        auto& w = openPhoto("Form110");
        QVERIFY(pressOn(w, &w.control<ui::CommandButton>("Command3")));
        w.timer("Timer1").tick();
        f_->fakes.clock->advanceMs(65'000);
        auto name = [&w](int k) -> QWidget* {
            for (const char* n : kNameLabels) {
                auto& l = w.control<ui::Label>(str(n));
                if (l.Caption() == w.photoTag(k)) return &l;
            }
            return nullptr;
        };
        auto field = [&w](int k) -> QWidget* {
            return &w.control<ui::Label>(str(kNameFields[size_t(k - 1)]));
        };
        for (int k = 1; k <= 18; ++k) {
            if (k == 10) QVERIFY(nextTab(w));
            // Fields 17 and 18 swap their names.
            const int of = k == 17 ? 18 : k == 18 ? 17 : k;
            QVERIFY2(keyDrop(w, name(of), field(k)), qPrintable(QString::number(k)));
        }
        f_->dialogs->answers << ui::vbOK << ui::vbNo;
        QVERIFY(pressOn(w, &w.control<ui::CommandButton>("Command1")));
        const QString line =
            "89%  - Chvalitebně - Eva Malá - čas: 0:01:05 - dne: 17.12.2026 v 9:06:01 - " +
            str(w.test().testName);
        QCOMPARE(testing::savedLines(), QStringList{line});
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(KeyboardDropWindows)
#include "test_keyboard_drop.moc"
