#include <QAccessible>
#include <QtTest>

#include "support/fixture.h"
#include "ui/controls.h"

namespace {
QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}
}  // namespace

// Keyboard and screen-reader use of the controls.
class KeyboardAccess : public QObject {
    Q_OBJECT
  private slots:
    void fieldIsNamedByItsLabel_data();
    void fieldIsNamedByItsLabel();
    void fieldNameFollowsTheCaption();
};

void KeyboardAccess::fieldIsNamedByItsLabel_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("colon") << "Heslo:"
                           << "Heslo";
    QTest::newRow("colon and blanks") << "Jméno žáka :  "
                                      << "Jméno žáka";
    QTest::newRow("no colon") << "Přidané soubory"
                              << "Přidané soubory";
    QTest::newRow("two lines") << "Zadejte\nodpověď:"
                               << "Zadejte odpověď";
    QTest::newRow("colon inside stays") << "Čas: 10 min"
                                        << "Čas: 10 min";
}

void KeyboardAccess::fieldIsNamedByItsLabel() {
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QWidget w;
    ui::Label label(&w, "Label1");
    label.setCaption(caption);
    ui::TextBox text(&w, "Text1");
    ui::ListBox list(&w, "List1");
    text.setBuddy(label);
    list.setBuddy(label);
    QCOMPARE(accessibleName(&text), name);
    QCOMPARE(accessibleName(&list), name);
}

void KeyboardAccess::fieldNameFollowsTheCaption() {
    QWidget w;
    ui::Label label(&w, "Label1");
    label.setCaption("Heslo:");
    ui::TextBox text(&w, "Text1");
    text.setBuddy(label);
    label.setCaption("Nové heslo:");
    QCOMPARE(accessibleName(&text), QStringLiteral("Nové heslo"));
    label.setText("Heslo znovu:");
    QCOMPARE(accessibleName(&text), QStringLiteral("Heslo znovu"));
    // Linked to another label, the field no longer follows the first one.
    ui::Label other(&w, "Label2");
    other.setCaption("Jméno:");
    text.setBuddy(other);
    QCOMPARE(accessibleName(&text), QStringLiteral("Jméno"));
    label.setCaption("Ještě jednou:");
    QCOMPARE(accessibleName(&text), QStringLiteral("Jméno"));
    // A name the window gives the field itself stays.
    text.setAccessibleName("odpověď");
    other.setCaption("Příjmení:");
    QCOMPARE(accessibleName(&text), QStringLiteral("odpověď"));
    // The label going first leaves the field as it is.
    ui::TextBox second(&w, "Text2");
    {
        ui::Label gone(&w, "Label3");
        gone.setCaption("Třída:");
        second.setBuddy(gone);
    }
    QCOMPARE(accessibleName(&second), QStringLiteral("Třída"));
}

QTEST_MAIN(KeyboardAccess)
#include "test_keyboard_access.moc"
