// Every window of the main program, of the worksheet viewer and of the installer at its design
// size, on the demo content: no caption of a button, option button or check box is cut off, and
// every control a pupil can press or toggle has a name for assistive technology (and a clickable
// picture can be pressed).

#include <QAccessible>
#include <QtTest>

#include "apps/program.h"
#include "installer/register.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "worksheets/register.h"

namespace {

// Shows every registered window of the three programs in turn and hands each of its controls, with
// a printable location, to a check passed in as a callback. The two sweeping tests gather their
// findings in a list and assert once at the end, so one run reports every offending control. The
// third test looks up single controls from a table and compares their accessible names exactly.
// All of them use the shared form registry, which a sweep empties and refills per program, and
// need the demo content found through an environment variable.
QString demoContent() {
    const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
    return build.isEmpty() ? QString() : build + "/soubory";
}

// What the measuring test needs from a control, whatever its type. The wraps flag decides both how
// the text is measured and which height it has to fit.
struct Caption {
    QString text;
    QRect box;  // where the control draws it
    bool wraps = false;
};

// Tries the three captioned types one after another. Any other control gives no value, which the
// caller takes as nothing to measure.
std::optional<Caption> captionOf(QObject* o) {
    if (auto* b = dynamic_cast<ui::CommandButton*>(o))
        return Caption{b->Caption(), b->captionRect(), b->wordWrap()};
    if (auto* b = dynamic_cast<ui::OptionButton*>(o))
        return Caption{b->Caption(), b->captionRect(), b->wordWrap()};
    if (auto* b = dynamic_cast<ui::CheckBox*>(o))
        return Caption{b->Caption(), b->captionRect(), b->wordWrap()};
    return std::nullopt;
}

// Runs `check` on every control of every window of the main program and of the worksheet
// viewer, each shown at its design size.
template <class F>
void everyControl(F check) {
    // One fixture serves all three programs. It has already registered the main program's windows,
    // so the first pass below needs no registration of its own.
    testing::Fixture f;
    // A failed QVERIFY records the failure and returns from this helper only, not from the calling
    // test. It uses a plain return, so the function has to stay void.
    QVERIFY(QFile::link(demoContent(), f.path("soubory")));
    QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
    f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
    // The program text goes in front of every location, as in "Form5.Command3" for the main
    // program, whose prefix is empty.
    const auto each = [&check](const QString& program) {
        for (const QString& name : ui::forms().names()) {
            ui::Form& w = ui::forms().show(name);
            for (const QString& control : w.controlNames())
                check(program + name + "." + control, w.find<QObject>(control));
            // Each window is unloaded before the next one is shown, so a check should keep names
            // or measurements and not the control pointers it was given.
            ui::forms().unloadAll();
            testing::settle();
        }
    };
    each(QString());
    // Without clearing, names() would still list the main program's windows, and the next pass
    // would visit them again under the wrong prefix.
    ui::forms().clearRegistrations();
    worksheets::registerForms(ui::forms());
    each(QStringLiteral("Flavinka_pracovni_listy: "));
    ui::forms().clearRegistrations();
    installer::registerForms(ui::forms());
    each(QStringLiteral("start: "));
}

}  // namespace

class WindowControls : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // A skip in initTestCase skips every test of the class, so the tests themselves can take
        // the content for granted.
        if (demoContent().isEmpty() || !QFileInfo::exists(demoContent())) QSKIP("no demo content");
        // Has to come before any window is measured, because the font decides how much room a
        // caption needs.
        apps::prepareApplication(*qApp);  // the program's style and fonts
    }

    void noCaptionIsCutOff() {
        QStringList cut;
        everyControl([&cut](const QString& where, QObject* o) {
            const std::optional<Caption> c = captionOf(o);
            if (!c || c->text.isEmpty()) return;
            const QWidget* w = dynamic_cast<ui::ControlBase*>(o)->widget();
            const QFontMetrics fm(w->font());
            // With the mnemonic flag an "&" that marks a shortcut takes no room, so "&Ano" is
            // measured as "Ano".
            const int flags = Qt::TextShowMnemonic | (c->wraps ? Qt::TextWordWrap : 0);
            // The result may be larger than the box passed in, and that excess is what the test
            // looks for. For wrapped text the box gives the line width, so only a word too long
            // for a line can exceed it.
            const QRect need = fm.boundingRect(c->box, flags, c->text);
            const bool fits = need.width() <= c->box.width() &&
                              need.height() <= (c->wraps ? c->box.height() : w->height());
            if (!fits)
                cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                           .arg(where, c->text)
                           .arg(need.width())
                           .arg(need.height())
                           .arg(c->box.width())
                           .arg(c->box.height());
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    void everyPressableControlIsNamed() {
        QStringList unnamed;
        everyControl([&unnamed](const QString& where, QObject* o) {
            auto* c = dynamic_cast<ui::ControlBase*>(o);
            if (!c) return;
            auto* picture = dynamic_cast<ui::PictureBox*>(o);
            // A picture counts only when a click handler is set, so purely decorative pictures may
            // stay unnamed. Buttons count with or without one.
            const bool pressable = (picture && c->Click) || dynamic_cast<QAbstractButton*>(o);
            if (!pressable) return;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
            if (a->text(QAccessible::Name).trimmed().isEmpty()) unnamed << where;
            // Asked of pictures only. A name alone would let assistive technology announce the
            // picture without being able to press it.
            if (picture && !a->actionInterface()->actionNames().contains(
                               QAccessibleActionInterface::pressAction()))
                unnamed << where + " (no press)";
        });
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    }

    // Rows give window and control together because control names repeat: Image1 is the keyboard
    // in Form46 but a grade face in Form47.
    void namesSayWhatTheControlDoes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const QString search = QStringLiteral("vyhledat");
        const QString keyboard = QStringLiteral("Zobrazit klávesnici na obrazovce");
        QTest::newRow("main menu search") << "Form2"
                                          << "Command14" << search;
        QTest::newRow("dicot menu search") << "Form4"
                                           << "Command18" << search;
        QTest::newRow("test menu search") << "Form46"
                                          << "Command48" << search;
        QTest::newRow("chapter search") << "Form5"
                                        << "Command13" << search;
        QTest::newRow("chapter keyboard") << "Form5"
                                          << "Image9" << keyboard;
        QTest::newRow("test menu keyboard") << "Form46"
                                            << "Image1" << keyboard;
        QTest::newRow("fill-in keyboard") << "Form47"
                                          << "Image13" << keyboard;
        QTest::newRow("grade 1 face") << "Form47"
                                      << "Image1" << QStringLiteral("známka 1 - výborně");
        QTest::newRow("grade 5 face") << "Form47"
                                      << "Image5" << QStringLiteral("známka 5 - nedostatečně");
        QTest::newRow("characteristic button")
            << "Form5"
            << "Command3" << QStringLiteral("charakteristika bobovitých");
        // The leading "<<" inside the literal belongs to the expected name; it is not a stream
        // operator.
        QTest::newRow("edit text button") << "Form5"
                                          << "Command18" << QStringLiteral("<< editovat text");
    }
    void namesSayWhatTheControlDoes() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        // A new fixture for each row registers the main program's windows again, whatever an
        // earlier sweep left in the registry.
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        ui::Form& w = ui::forms().show(window);
        auto& c = w.control<ui::ControlBase>(control);
        QCOMPARE(QAccessible::queryAccessibleInterface(c.widget())->text(QAccessible::Name), name);
    }
};

QTEST_MAIN(WindowControls)
#include "test_window_controls.moc"
