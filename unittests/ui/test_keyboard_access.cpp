// Keyboard and screen-reader use of the controls: what a click does, Space and Enter do; Tab
// reaches every control a user acts on; fields are named by their labels.

#include <QAccessible>
#include <QToolButton>
#include <QtTest>

#include "support/fixture.h"
#include "ui/controls.h"
#include "ui/drag.h"
#include "ui/file_list_box.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

namespace {

// Builds real controls in a shown, active window, sends them key and mouse events through Qt Test,
// and compares what their handlers recorded, where the focus went and what the accessibility
// interface says. A test sets its handlers first, shows the window next, and sends events last.
// The handlers append to a local list or counter, so one comparison checks both which events came
// and in what order. Data slots supply the rows for the tests that share their names, and small
// helper types hold the window, the Enter form and the toolbar editor.
QString accessibleName(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// A window shown and active, so that the focus and the shortcuts work as on a screen.
struct Shown {
    // The tests declare their controls after this object, so those are destroyed first and take
    // themselves out of the window. In the other order the window would delete children that live
    // on the stack.
    QWidget window;
    Shown() { window.resize(600, 400); }
    // Call it once the controls are in place: a child added to a window already visible stays
    // hidden until it is shown itself, and a hidden widget gets no focus.
    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Tab from `from`: where the focus goes.
QWidget* tabFrom(QWidget* from) {
    // The Tab is sent to the widget that has just been given the focus, as a real key would be. If
    // nothing else takes the focus, the result is `from` itself, so a comparison with the expected
    // target fails.
    from->setFocus(Qt::TabFocusReason);
    QTest::keyClick(from, Qt::Key_Tab);
    return QApplication::focusWidget();
}

// A form whose handlers each write their own control's name into `pressed`, so that a test can
// tell which control answered an Enter.
class EnterProbe : public ui::Form {
  public:
    EnterProbe() : ui::Form("EnterProbe") {}
    QStringList pressed;

  protected:
    void setup() override {
        for (int i = 1; i <= 2; ++i) {
            // The position grows with i: 120 + 600 * 1 = 720 for Command1 and 1320 for Command2.
            auto& b =
                add<ui::CommandButton>(QString("Command%1").arg(i), 120, 120 + 600 * i, 1500, 400);
            // The number is captured by value because the handler runs long after the loop
            // variable is gone.
            b.Click = [this, i] { pressed << QString("Command%1").arg(i); };
        }
        // It has no handler of its own, so an Enter pressed here can show up in `pressed` just
        // through the default button.
        add<ui::TextBox>("Text1", 2000, 120, 1500, 400);
        auto& list = add<ui::ListBox>("List1", 2000, 720, 1500, 1500);
        // The list needs a line: Enter stands for a double click on the chosen one.
        list.AddItem("a");
        list.DblClick = [this] { pressed << "List1"; };
        auto& option = add<ui::PictureBox>("Picture1", 4000, 120, 600, 600);
        option.Click = [this] { pressed << "Picture1"; };
        // The second button is the default, not the first. An Enter on Command1 that wrongly went
        // to the default button would then be recorded as Command2 and be noticed.
        setDefaultButton(&control<ui::CommandButton>("Command2"));
    }
};

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data is no test itself: it fills the
// table for the slot of the same name, which then runs once per row and reads its values with
// QFETCH.
class KeyboardAccess : public QObject {
    Q_OBJECT
  private slots:
    void fieldIsNamedByItsLabel_data();
    void fieldIsNamedByItsLabel();
    void fieldNameFollowsTheCaption();

    void actedOnPictureOrLabelIsPressedByKeys_data();
    void actedOnPictureOrLabelIsPressedByKeys();
    void pictureOrLabelNoOneActsOnStaysOutOfTheWay_data();
    void pictureOrLabelNoOneActsOnStaysOutOfTheWay();
    void tabStopTheWindowSetStays();
    void keyAChildLeavesIsNoPressOfItsParent();
    void dropTargetIsReachedAndNamedAsAButton();
    void lockedTextBoxWithClickIsPressed_data();
    void lockedTextBoxWithClickIsPressed();

    void enterInAListIsADoubleClick_data();
    void enterInAListIsADoubleClick();
    void chosenLineClickedAgainRaisesClick();

    void tabLeavesARichTextBox();

    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

    void clickStopsAtTheChildThatHandlesIt_data();
    void clickStopsAtTheChildThatHandlesIt();

    void toolbarIsReachedByKeyboard_data();
    void toolbarIsReachedByKeyboard();
    void formatKeysPressTheBoxsToolbar_data();
    void formatKeysPressTheBoxsToolbar();
    void ctrlSSavesWhileTheToolbarIsShown();
};

// ------------------------------------------------------------------------- names from labels

void KeyboardAccess::fieldIsNamedByItsLabel_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::newRow("colon") << "Heslo:"
                           << "Heslo";
    // Blanks before and after the colon go together with it, so a screen reader is given just the
    // words.
    QTest::newRow("colon and blanks") << "Jméno žáka :  "
                                      << "Jméno žáka";
    QTest::newRow("no colon") << "Přidané soubory"
                              << "Přidané soubory";
    // The line break becomes one blank, since a name is read as a single line, and the colon at
    // the end is dropped as well.
    QTest::newRow("two lines") << "Zadejte\nodpověď:"
                               << "Zadejte odpověď";
    // A colon is dropped at the end of the caption but kept within it, where it belongs to the
    // text.
    QTest::newRow("colon inside stays") << "Čas: 10 min"
                                        << "Čas: 10 min";
}

// One label is made the buddy of two fields, so this also checks that linking the list does not
// take the name away from the text box.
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

// Walks one field through the changes a name can meet: new caption, new label, a name of its own,
// and the label's end. The steps build on each other, so their order matters.
void KeyboardAccess::fieldNameFollowsTheCaption() {
    QWidget w;
    ui::Label label(&w, "Label1");
    label.setCaption("Heslo:");
    ui::TextBox text(&w, "Text1");
    text.setBuddy(label);
    label.setCaption("Nové heslo:");
    QCOMPARE(accessibleName(&text), QStringLiteral("Nové heslo"));
    // The text can be changed by setText as well as by setCaption, and the field's name has to
    // follow on both ways.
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
    // The linked label changes after the field got its own name; without that change the check
    // could not tell a kept name from one not yet overwritten.
    other.setCaption("Příjmení:");
    QCOMPARE(accessibleName(&text), QStringLiteral("odpověď"));
    // The label going first leaves the field as it is.
    ui::TextBox second(&w, "Text2");
    {
        // The inner block ends the label's life before the field's. The field keeps the last name
        // it was given, and must not reach for the label afterwards.
        ui::Label gone(&w, "Label3");
        gone.setCaption("Třída:");
        second.setBuddy(gone);
    }
    QCOMPARE(accessibleName(&second), QStringLiteral("Třída"));
}

// ------------------------------------------------------------------ pictures and labels

namespace {
// Any kind other than picture or image gives a label. The caller owns the control although it also
// has a parent, so the pointer must go out of scope before the parent does.
std::unique_ptr<ui::ControlBase> makeControl(const QString& kind, QWidget* parent) {
    if (kind == "picture") return std::make_unique<ui::PictureBox>(parent, "Picture1");
    if (kind == "image") return std::make_unique<ui::Image>(parent, "Image1");
    auto l = std::make_unique<ui::Label>(parent, "Label1");
    l->setCaption("ÚBOR - viz. hvězdnicovité");
    return l;
}
}  // namespace

void KeyboardAccess::actedOnPictureOrLabelIsPressedByKeys_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("handler");
    QTest::addColumn<int>("key");
    // Three kinds, three handlers and two keys make 18 rows, named like "picture, Click, Space".
    // The keys are turned into int to match the type of the column.
    for (const char* kind : {"picture", "image", "label"})
        for (const char* handler : {"Click", "DblClick", "MouseDown"})
            for (const auto& [key, keyName] :
                 {std::pair{int(Qt::Key_Space), "Space"}, std::pair{int(Qt::Key_Return), "Enter"}})
                QTest::addRow("%s, %s, %s", kind, handler, keyName) << kind << handler << key;
}

// Takes one control with one kind of handler through a key press, a held key, the screen reader's
// press action and the disabled state. `got` is cleared between the steps, so each is judged by
// itself.
void KeyboardAccess::actedOnPictureOrLabelIsPressedByKeys() {
    QFETCH(QString, kind);
    QFETCH(QString, handler);
    QFETCH(int, key);
    Shown s;
    ui::TextBox before(&s.window, "Text1");
    before.setGeometry(0, 0, 100, 20);
    auto c = makeControl(kind, &s.window);
    c->widget()->setGeometry(0, 40, 100, 100);
    // Picture and image have no caption, so this becomes their name further down. The label gets
    // the tip too, yet is expected to be named by its caption.
    c->setToolTipText("obrázek");
    QStringList got;
    if (handler == "Click") c->Click = [&] { got << "Click"; };
    if (handler == "DblClick") c->DblClick = [&] { got << "DblClick"; };
    if (handler == "MouseDown") {
        c->MouseDown = [&](int b, int, int x, int y) {
            got << QString("MouseDown %1 %2 %3").arg(b).arg(x).arg(y);
        };
        // A key press must give the whole pair, button down and button up, so the second handler
        // is set along with the first.
        c->MouseUp = [&](int b, int, int, int) { got << QString("MouseUp %1").arg(b); };
    }
    s.show();
    // Nothing but the handler makes this control a Tab stop; the same kinds without one are passed
    // over in the next test.
    QCOMPARE(tabFrom(&before), c->widget());
    QTest::keyClick(c->widget(), Qt::Key(key));
    // The press by key is reported as button 1 in the middle of the control: it is 100 by 100
    // pixels, so x and y are both 50 pixels, turned into twips. The single arg call fills both
    // places of %1.
    if (handler == "MouseDown")
        QCOMPARE(got,
                 (QStringList{QString("MouseDown 1 %1 %1").arg(ui::toTwips(50)), "MouseUp 1"}));
    else
        QCOMPARE(got, QStringList{handler});
    // Held down, the key presses once.
    const qsizetype once = got.size();
    got.clear();
    QTest::keyPress(c->widget(), Qt::Key(key));
    // The last argument marks the event as an auto-repeat, which is how a held key arrives between
    // its press and its release. `once` is 2 for the MouseDown rows, which also record the
    // MouseUp, and 1 for the others.
    QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(c->widget(), &repeat);
    QTest::keyRelease(c->widget(), Qt::Key(key));
    QCOMPARE(got.size(), once);
    // A screen reader sees a button and presses it.
    got.clear();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), kind == "label"
                                             ? QStringLiteral("ÚBOR - viz. hvězdnicovité")
                                             : QStringLiteral("obrázek"));
    QVERIFY(
        a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Runs the events that are waiting, so that a press the action has queued instead of making at
    // once is counted too.
    QCoreApplication::processEvents();
    QCOMPARE(got.isEmpty(), false);
    // Disabled, it is neither pressed nor reached.
    got.clear();
    c->setEnabled(false);
    QTest::keyClick(c->widget(), Qt::Key(key));
    QVERIFY(got.isEmpty());
}

void KeyboardAccess::pictureOrLabelNoOneActsOnStaysOutOfTheWay_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("picture") << "picture";
    QTest::newRow("label") << "label";
}

// The control stands between two text boxes and has no handler. Tab must go straight from the
// first box to the second, and the role must be plain text or a graphic, not a button.
void KeyboardAccess::pictureOrLabelNoOneActsOnStaysOutOfTheWay() {
    QFETCH(QString, kind);
    Shown s;
    ui::TextBox before(&s.window, "Text1");
    auto c = makeControl(kind, &s.window);
    ui::TextBox after(&s.window, "Text2");
    before.setGeometry(0, 0, 100, 20);
    c->widget()->setGeometry(0, 40, 100, 100);
    after.setGeometry(0, 160, 100, 20);
    s.show();
    QCOMPARE(tabFrom(&before), &after);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
    QCOMPARE(a->role(), kind == "label" ? QAccessible::StaticText : QAccessible::Graphic);
}

void KeyboardAccess::tabStopTheWindowSetStays() {
    Shown s;
    ui::TextBox before(&s.window, "Text1");
    ui::PictureBox picture(&s.window, "Picture1");
    ui::TextBox after(&s.window, "Text2");
    // With a Click the picture would become a Tab stop by itself. The window's setTabStop(false)
    // comes after it and has to win, so Tab goes from the first box to the last.
    picture.Click = [] {};
    picture.setTabStop(false);
    s.show();
    QCOMPARE(tabFrom(&before), &after);
}

// Qt passes a key event that a widget leaves unaccepted on to its parent. The picture has a Click
// and would take Space or Enter for its own press, so it has to tell its own keys from those of a
// child.
void KeyboardAccess::keyAChildLeavesIsNoPressOfItsParent() {
    Shown s;
    ui::PictureBox picture(&s.window, "Picture1");
    picture.setGeometry(0, 0, 300, 300);
    ui::Label field(&picture, "Label3");
    field.setGeometry(10, 10, 100, 20);
    // Taking drops is what lets this label have the focus, which the test needs before it can send
    // keys to it.
    ui::setDropHandler(field, [](ui::ControlBase&, int, int) {});
    int clicks = 0;
    picture.Click = [&clicks] { ++clicks; };
    s.show();
    field.setFocus();
    QCOMPARE(QApplication::focusWidget(), &field);
    QTest::keyClick(&field, Qt::Key_Space);
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(clicks, 0);
}

void KeyboardAccess::dropTargetIsReachedAndNamedAsAButton() {
    Shown s;
    ui::TextBox before(&s.window, "Text1");
    ui::Label field(&s.window, "Label3");
    field.setCaption("?");
    // The caption is a bare "?", which says nothing about which field it is; the name set here
    // must be the one reported.
    field.setAccessibleName("pole 3: ?");
    ui::setDropHandler(field, [](ui::ControlBase&, int, int) {});
    QList<int> keys;
    // The handler gets the key by reference and could change it; here it just notes it, which
    // shows that the press action arrives as a Space key.
    field.KeyDown = [&keys](int& key, int) { keys << key; };
    s.show();
    QCOMPARE(tabFrom(&before), &field);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&field);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("pole 3: ?"));
    // Pressing it is what Space does there: the keyboard drop answers it.
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(keys, QList<int>{Qt::Key_Space});
}

void KeyboardAccess::lockedTextBoxWithClickIsPressed_data() {
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("text");
    QTest::newRow("locked, Space") << true << int(Qt::Key_Space) << 1 << "K";
    QTest::newRow("locked, Enter") << true << int(Qt::Key_Return) << 1 << "K";
    // In a box that can be written in, Space must stay a typed character: no Click, and the text
    // grows from "K" to "K ".
    QTest::newRow("written in, Space types") << false << int(Qt::Key_Space) << 0 << "K ";
}

void KeyboardAccess::lockedTextBoxWithClickIsPressed() {
    QFETCH(bool, locked);
    QFETCH(int, key);
    QFETCH(int, clicks);
    QFETCH(QString, text);
    Shown s;
    ui::TextBox cell(&s.window, "Text7");
    cell.setText("K");
    cell.setLocked(locked);
    int got = 0;
    cell.Click = [&got] { ++got; };
    s.show();
    cell.setFocus();
    // Puts the cursor behind the text without selecting it, so that a typed blank is added after
    // the K and does not replace it.
    cell.end(false);
    QTest::keyClick(&cell, Qt::Key(key));
    QCOMPARE(got, clicks);
    QCOMPARE(cell.Text(), text);
}

// ------------------------------------------------------------------------------- lists

void KeyboardAccess::enterInAListIsADoubleClick_data() {
    QTest::addColumn<bool>("files");
    QTest::newRow("list") << false;
    QTest::newRow("file list") << true;
}

// Runs the same steps on a plain list and on a list of files. Both hold a.txt and b.txt, so one
// expected result serves the two rows.
void KeyboardAccess::enterInAListIsADoubleClick() {
    QFETCH(bool, files);
    testing::Fixture f;
    f.writeFile("u/a.txt", "");
    f.writeFile("u/b.txt", "");
    Shown s;
    std::unique_ptr<ui::ListBox> list;
    if (files) {
        // The typed pointer is needed for setPath, which is called before the list is handed over
        // to the owner that both branches share.
        auto* box = new ui::FileListBox(&s.window, "File1");
        box->setPath(f.path("u"));
        list.reset(box);
    } else {
        list = std::make_unique<ui::ListBox>(&s.window, "List1");
        list->addItems({"a.txt", "b.txt"});
    }
    list->setGeometry(0, 0, 200, 200);
    QStringList got;
    list->Click = [&] { got << "Click " + list->Text(); };
    list->DblClick = [&] { got << "DblClick " + list->Text(); };
    s.show();
    list->setFocus();
    list->setListIndex(1);
    QTest::keyClick(list.get(), Qt::Key_Return);
    QTest::keyClick(list.get(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(got, (QStringList{"Click b.txt", "DblClick b.txt", "DblClick b.txt"}));
}

void KeyboardAccess::chosenLineClickedAgainRaisesClick() {
    Shown s;
    ui::ListBox list(&s.window, "List1");
    list.setGeometry(0, 0, 200, 200);
    list.addItems({"jehličnany", "cykasy", "jinany"});
    QStringList got;
    list.Click = [&] { got << "Click " + list.Text(); };
    list.DblClick = [&] { got << "DblClick"; };
    s.show();
    // The place of the line is known in the coordinates of the viewport, so the clicks are sent to
    // the viewport and not to the list itself.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(got, QStringList{"Click cykasy"});
    // Clicked (or touched) again: Click again, for the pupil reopening what was just closed.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(got, (QStringList{"Click cykasy", "Click cykasy"}));
    // A double click on another line: one Click and the DblClick.
    got.clear();
    const QPoint third = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, third);
    QCOMPARE(got, (QStringList{"Click jinany", "DblClick"}));
}

// --------------------------------------------------------------------------- text boxes

void KeyboardAccess::tabLeavesARichTextBox() {
    Shown s;
    ui::RichTextBox notes(&s.window, "RichTextBox4");
    ui::TextBox after(&s.window, "Text1");
    notes.setGeometry(0, 0, 200, 100);
    after.setGeometry(0, 120, 100, 20);
    notes.setText("poznámka");
    s.show();
    notes.setFocus();
    notes.moveCursor(QTextCursor::End);
    QTest::keyClick(&notes, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(notes.Text(), QStringLiteral("poznámka\t"));
    QCOMPARE(QApplication::focusWidget(), &notes);
    QTest::keyClick(&notes, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &after);
    QCOMPARE(notes.Text(), QStringLiteral("poznámka\t"));
    // Shift+Tab reaches Qt widgets as the key Backtab with Shift held, so it is sent in that form.
    QTest::keyClick(&after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &notes);
    // Locked, Ctrl+Tab types nothing.
    notes.setLocked(true);
    QTest::keyClick(&notes, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(notes.Text(), QStringLiteral("poznámka\t"));
}

// -------------------------------------------------------------------------------- Enter

void KeyboardAccess::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("another button") << "Command1"
                                    << "Command1";
    QTest::newRow("the default button") << "Command2"
                                        << "Command2";
    QTest::newRow("a text box: the default button") << "Text1"
                                                    << "Command2";
    QTest::newRow("a list with a line: its double click") << "List1"
                                                          << "List1";
    QTest::newRow("a picture with a Click") << "Picture1"
                                            << "Picture1";
}

// Gives the focus to one control of the form, presses Enter once and expects exactly one entry, so
// a control that answers and also lets the default button answer would fail.
void KeyboardAccess::enterPressesTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(QString, pressed);
    testing::Fixture f;
    ui::forms().add<EnterProbe>("EnterProbe");
    auto& form = ui::forms().get<EnterProbe>("EnterProbe");
    form.Show();
    QApplication::setActiveWindow(form.window());
    QVERIFY(QTest::qWaitForWindowActive(form.window()));
    // Done for all rows, and harmless to the others: the list has no Click handler, so choosing
    // its line adds nothing to `pressed`.
    form.control<ui::ListBox>("List1").setListIndex(0);
    QWidget* w = form.control<ui::ControlBase>(focus).widget();
    w->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), w);
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(form.pressed, QStringList{pressed});
    // The form lives in the shared table of forms, so it is unloaded before the next row asks for
    // it. `pressed` belongs to the form and has to be read before this.
    ui::forms().unloadAll();
}

// ------------------------------------------------------------------- clicks on children

void KeyboardAccess::clickStopsAtTheChildThatHandlesIt_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("clicked");
    QTest::newRow("picture with a Click") << "Click" << QStringList{"child"};
    QTest::newRow("picture with a MouseDown") << "MouseDown" << QStringList{"child down"};
    // A single click on a child that waits for a double click gives nothing at all: the child has
    // no Click, and the parent must not answer in its place.
    QTest::newRow("picture with a DblClick") << "DblClick" << QStringList{};
    QTest::newRow("plain picture: the parent's") << "" << QStringList{"parent"};
}

// The parent handles all three events, so a click that slips past the child is recorded under a
// name beginning with "parent".
void KeyboardAccess::clickStopsAtTheChildThatHandlesIt() {
    QFETCH(QString, child);
    QFETCH(QStringList, clicked);
    Shown s;
    ui::PictureBox picture(&s.window, "Picture1");
    picture.setGeometry(0, 0, 300, 300);
    ui::PictureBox qr(&picture, "Picture12");
    qr.setGeometry(100, 100, 80, 80);
    QStringList got;
    picture.Click = [&] { got << "parent"; };
    picture.MouseDown = [&](int, int, int, int) { got << "parent down"; };
    picture.DblClick = [&] { got << "parent double"; };
    if (child == "Click") qr.Click = [&] { got << "child"; };
    if (child == "MouseDown") qr.MouseDown = [&](int, int, int, int) { got << "child down"; };
    if (child == "DblClick") qr.DblClick = [&] { got << "child double"; };
    s.show();
    QTest::mouseClick(&qr, Qt::LeftButton, {}, QPoint(40, 40));
    // The parent of a plain child gets the button down as well as the click, in that order, so the
    // row's "parent" becomes "parent down", "parent".
    if (child.isEmpty()) clicked.prepend("parent down");
    QCOMPARE(got, clicked);
    if (child != "DblClick") return;
    // `got` is still empty here, because the single click gave nothing. The one entry therefore
    // proves that the double click reached the child and went no further.
    QTest::mouseDClick(&qr, Qt::LeftButton, {}, QPoint(40, 40));
    QCOMPARE(got, QStringList{"child double"});
}

// ------------------------------------------------------------------------------ toolbars

namespace {
// Sets up a window with a rich text box, a plain field and a toolbar. The window is in the base
// class, so it is built before these members and outlives them, as their parent must.
struct Editor : Shown {
    ui::RichTextBox box{&window, "RichTextBox1"};
    ui::TextBox other{&window, "Text1"};
    ui::Toolbar bar{&window, "Toolbar1"};
    QStringList pressed;
    Editor() {
        box.setGeometry(0, 40, 300, 200);
        other.setGeometry(0, 260, 100, 20);
        bar.setGeometry(0, 0, 300, 30);
        QPixmap p(15, 15);
        p.fill(Qt::red);
        // The second entry has no picture and no name and is no stop for the arrows: Right goes
        // from "ulozit" directly to "tucne".
        bar.setButtons({{.key = "ulozit", .picture = p, .accessible = "uložit"},
                        {.key = ""},
                        {.key = "tucne", .picture = p, .accessible = "tučné"},
                        {.key = "kurziva", .picture = p, .accessible = "kurzíva"},
                        {.key = "podtrzene", .picture = p, .accessible = "podtržené"}});
        bar.ButtonClick = [this](const QString& key) { pressed << key; };
        // Ties the bar to this box, so that the format keys pressed in the box, and not those in
        // the other field, press the bar's buttons.
        bar.setEditedBox(box);
    }
};
}  // namespace

void KeyboardAccess::toolbarIsReachedByKeyboard_data() {
    QTest::addColumn<bool>("alt");
    QTest::newRow("F10") << false;
    QTest::newRow("Alt alone") << true;
}

// Goes to the bar, along it and back, for both ways of getting there. Each step starts from the
// button the last one left focused, so none can be moved or dropped alone.
void KeyboardAccess::toolbarIsReachedByKeyboard() {
    QFETCH(bool, alt);
    Editor e;
    e.show();
    e.box.setFocus();
    auto toBar = [&](QWidget* from) {
        if (alt) {
            // Alt alone means a press and a release with no key between them. The release carries
            // no modifier, since by then Alt is up.
            QTest::keyPress(from, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(from, Qt::Key_Alt);
        } else {
            QTest::keyClick(from, Qt::Key_F10);
        }
    };
    toBar(&e.box);
    QCOMPARE(QApplication::focusWidget(), e.bar.button("ulozit"));
    QCOMPARE(accessibleName(e.bar.button("ulozit")), QStringLiteral("uložit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), e.bar.button("tucne"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(e.pressed, QStringList{"kurziva"});
    // Pressing a button leaves the focus on it, so Space presses "kurziva" a second time.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(e.pressed, (QStringList{"kurziva", "kurziva"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(QApplication::focusWidget(), e.bar.button("podtrzene"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // round to the first
    QCOMPARE(QApplication::focusWidget(), e.bar.button("ulozit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), e.bar.button("podtrzene"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &e.box);
    // From another field of the window too, and back to it.
    e.other.setFocus();
    toBar(&e.other);
    QCOMPARE(QApplication::focusWidget(), e.bar.button("ulozit"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &e.other);
    // Alt with a letter is no way to the bar; nor is a hidden bar.
    QTest::keyPress(&e.other, Qt::Key_Alt, Qt::AltModifier);
    // The V between the press and the release of Alt makes this a shortcut, so the release must
    // not move the focus to the bar.
    QTest::keyClick(&e.other, Qt::Key_V, Qt::AltModifier);
    QTest::keyRelease(&e.other, Qt::Key_Alt);
    QCOMPARE(QApplication::focusWidget(), &e.other);
    e.bar.setVisible(false);
    toBar(&e.other);
    QCOMPARE(QApplication::focusWidget(), &e.other);
}

void KeyboardAccess::formatKeysPressTheBoxsToolbar_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << "tucne";
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << "kurziva";
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << "podtrzene";
}

void KeyboardAccess::formatKeysPressTheBoxsToolbar() {
    QFETCH(int, key);
    QFETCH(QString, pressed);
    Editor e;
    QList<int> seen;
    // Notes the keys without changing them, to show that a format key is still offered to the
    // window's handler.
    e.box.KeyDown = [&seen](int& k, int) { seen << k; };
    e.show();
    e.box.setFocus();
    QTest::keyClick(&e.box, Qt::Key(key), Qt::ControlModifier);
    // For Ctrl+B this is a single "tucne": the shortcut must press the button once, though the
    // handler sees the key as well.
    QCOMPARE(e.pressed, QStringList{pressed});
    // The window's KeyDown saw it, as it sees the typing.
    QCOMPARE(seen, (QList<int>{Qt::Key_Control, key}));
    // In another field it is no format key; with the bar disabled nothing is pressed.
    e.other.setFocus();
    // This press and the one after the bar is disabled must both add nothing, so the list at the
    // end still holds the one entry from the first press.
    QTest::keyClick(&e.other, Qt::Key(key), Qt::ControlModifier);
    e.bar.setEnabled(false);
    e.box.setFocus();
    QTest::keyClick(&e.box, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(e.pressed, QStringList{pressed});
}

// Unlike the format keys, Ctrl+S works from the other field too, so two presses give two entries
// of "ulozit". With the bar hidden, the third press adds none.
void KeyboardAccess::ctrlSSavesWhileTheToolbarIsShown() {
    Editor e;
    e.show();
    e.box.setFocus();
    QTest::keyClick(&e.box, Qt::Key_S, Qt::ControlModifier);
    e.other.setFocus();
    QTest::keyClick(&e.other, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(e.pressed, (QStringList{"ulozit", "ulozit"}));
    e.bar.setVisible(false);
    QTest::keyClick(&e.other, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(e.pressed, (QStringList{"ulozit", "ulozit"}));
}

// Supplies main with a QApplication, which widgets need, and runs the slots. The class is declared
// in a source file, so its moc output has to be included after it.
QTEST_MAIN(KeyboardAccess)
#include "test_keyboard_access.moc"
