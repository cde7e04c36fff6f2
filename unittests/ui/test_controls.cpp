/*
 * Drives the ui controls through their own methods, through simulated mouse and keys and through
 * Qt's accessibility interface, and checks the state, text and Click counts that come out. The
 * usual course of a test is to attach a Click handler that counts, make one change in one way,
 * then check both the value and the count. Controls are local to the test that uses them, so their
 * state does not carry over. The halo test works differently: it compares pictures of the label
 * with pictures of a reference label drawn here by the style.
 */
#include <QAccessible>
#include <QPainter>
#include <QPrinter>
#include <QStyle>
#include <QtTest>

#include "common/runtime_error.h"
#include "common/text_file.h"
#include "support/fixture.h"
#include "support/image_difference.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

// The test runner finds the tests through the private slots. A slot ending in _data runs before
// its partner and fills a table; the partner then runs once for each row.
class Controls : public QObject {
    Q_OBJECT
  private slots:
    void filePattern_data();
    void filePattern();
    void fileListBox();
    void richTextFileRoundTrip();
    void richTextPlainText();
    void richTextCopyBetweenBoxes();
    void richTextSelectionFormatAndUndo_data();
    void richTextSelectionFormatAndUndo();
    void optionButtons();
    void checkBox();
    void choiceClickOnEveryChange_data();
    void choiceClickOnEveryChange();
    void listClickOnEveryChange_data();
    void listClickOnEveryChange();
    void noTabStopStillTakesTheFocusByClick();
    void clickablePictureIsPressable();
    void wrappedCaptionIsTheButtonsName();
    void haloRingAsTheStyleDrawsIt_data();
    void haloRingAsTheStyleDrawsIt();
    void extendedSelection();
    void tabControl();
    void printerDialogFake();
};

void Controls::filePattern_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("match");
    QTest::newRow("txt") << "Petr.txt"
                         << "*.txt" << true;
    QTest::newRow("case ignored") << "PETR.TXT"
                                  << "*.txt" << true;
    QTest::newRow("other extension") << "Petr.rtf"
                                     << "*.txt" << false;
    // Semicolons part the alternatives, and one match is enough. The last one, "*.", takes names
    // without a dot, so README passes by it while a.png fails all three.
    QTest::newRow("list, second") << "a.jpg"
                                  << "*.bmp;*.jpg;*." << true;
    QTest::newRow("list, no extension") << "README"
                                        << "*.bmp;*.jpg;*." << true;
    QTest::newRow("list, other") << "a.png"
                                 << "*.bmp;*.jpg;*." << false;
    QTest::newRow("no-extension rule refuses dots") << "a.b"
                                                    << "*." << false;
    // "*.*" takes a name without a dot too, so it cannot be read as "something, a dot, something".
    QTest::newRow("star dot star") << "bez"
                                   << "*.*" << true;
    QTest::newRow("question mark") << "a1.txt"
                                   << "a?.txt" << true;
    // The plus and the brackets stand for themselves, while the question mark still takes one
    // character, here the 1.
    QTest::newRow("regex characters are plain") << "a+b(1).txt"
                                                << "a+b(?).txt" << true;
    // The pattern has to cover the whole name; finding .txt in the middle is not enough.
    QTest::newRow("not a suffix match") << "x.txt.bak"
                                        << "*.txt" << false;
}

void Controls::filePattern() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, match);
    QCOMPARE(ui::matchesFilePattern(name, pattern), match);
}

void Controls::fileListBox() {
    testing::Fixture f;
    f.writeFile("u/zuzana.txt", "");
    f.writeFile("u/Adam.txt", "");
    f.writeFile("u/ignor.rtf", "");
    QWidget w;
    ui::FileListBox box(&w, "File1");
    int clicks = 0;
    box.Click = [&] { ++clicks; };
    box.setPattern("*.txt");
    box.setPath(f.path("u"));
    QCOMPARE(box.ListCount(), 2);
    // The .rtf file is left out by the pattern, and Adam.txt comes first although it was written
    // second.
    QCOMPARE(box.List(0), QStringLiteral("Adam.txt"));
    QCOMPARE(box.FileName(), QString());
    box.setListIndex(1);
    QCOMPARE(box.FileName(), QStringLiteral("zuzana.txt"));
    // The one Click is from setListIndex; setting the pattern and the path filled the list without
    // raising any.
    QCOMPARE(clicks, 1);
    f.removeFile("u/Adam.txt");
    box.Refresh();
    QCOMPARE(box.ListCount(), 1);
    QCOMPARE(box.ListIndex(), -1);
    try {
        box.setPath(f.path("missing"));
        // Reached only when setPath did not throw; QFAIL then records the failure and leaves the
        // test.
        QFAIL("no error");
    } catch (const common::RuntimeError& e) {
        // A missing folder gives error 76, whereas a missing file in LoadFile gives 53; the two
        // must stay distinct.
        QCOMPARE(e.number(), 76);
    }
}

void Controls::richTextFileRoundTrip() {
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox a(&w, "RichTextBox1");
    a.setText(QStringLiteral("Řepka olejka\r\nkvete žlutě"));
    a.setSelStart(0);
    // Five characters from 0 are exactly the first word, so bold ends before the space.
    a.setSelLength(5);
    a.setSelBold(true);
    a.SaveFile(f.path("x.rtf"));
    ui::RichTextBox b(&w, "RichTextBox2");
    b.LoadFile(f.path("x.rtf"));
    QCOMPARE(b.Text(), a.Text());
    // With nothing selected, SelBold tells the format at the cursor. Place 1 is inside the bold
    // first word; place 8 is inside the second, which starts at 6.
    b.setSelStart(1);
    QVERIFY(b.SelBold());
    b.setSelStart(8);
    QVERIFY(!b.SelBold());
    QVERIFY(!b.CanUndo());  // a loaded file starts a fresh history
    try {
        b.LoadFile(f.path("missing.rtf"));
        QFAIL("no error");
    } catch (const common::RuntimeError& e) {
        QCOMPARE(e.number(), 53);
    }
}

void Controls::richTextPlainText() {
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    box.setText(QStringLiteral("a\r\nbc\r\n"));
    QCOMPARE(box.Text(), QStringLiteral("a\r\nbc\r\n"));
    // Places count CR and LF one by one: a is 0, the break 1 and 2, b 3 and c 4. A Qt text
    // document counts a break as one place, which would put c at 3, so SelStart has to give back
    // the 4 it was given.
    box.setSelStart(4);  // after CR LF, before "c"
    box.setSelLength(1);
    QCOMPARE(box.SelText(), QStringLiteral("c"));
    QCOMPARE(box.SelStart(), 4);
    box.setLocked(true);
    QVERIFY(box.Locked());
}

void Controls::richTextCopyBetweenBoxes() {
    QWidget w;
    ui::RichTextBox a(&w, "RichTextBox1");
    ui::RichTextBox b(&w, "RichTextBox2");
    // Colour 1 is the first entry after the empty one in the table, and \fs counts half points, so
    // \fs40 is 20 points. Of the two spaces after \fs40 the first only ends the control word; the
    // second is the space in the text.
    a.setTextRTF(
        "{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}\\qc {\\i\\cf1 ka\\'9ae}\\fs40  velk\\'e9}");
    b.setTextRTF(a.TextRTF());
    QCOMPARE(b.Text(), QStringLiteral("kaše velké"));
    // What one box writes must come out the same after another has read and written it, or a
    // copied text would look changed.
    QCOMPARE(b.TextRTF(), a.TextRTF());
    b.setSelStart(1);
    QVERIFY(b.SelItalic());
    QCOMPARE(b.SelColor(), QColor(200, 0, 0));
    // Place 8 is in the second word, beyond the braces that hold the italic and the colour, so
    // only the size applies.
    b.setSelStart(8);
    QCOMPARE(b.SelFontSize(), 20.0);
}

void Controls::richTextSelectionFormatAndUndo_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("bold") << "bold";
    QTest::newRow("italic") << "italic";
    QTest::newRow("underline") << "underline";
    QTest::newRow("size") << "size";
    QTest::newRow("colour") << "colour";
}

void Controls::richTextSelectionFormatAndUndo() {
    QFETCH(QString, what);
    QWidget w;
    ui::RichTextBox box(&w, "RichTextBox1");
    box.setText(QStringLiteral("jedna dva"));
    // The whole RTF is kept, not the plain text, because the changes below touch only the
    // formatting and the plain text could not show them.
    const QByteArray before = box.TextRTF();
    // The second word starts at 6 and is three characters long, so the selection runs to the end
    // of the text.
    box.setSelStart(6);
    box.setSelLength(3);
    // Reads the one attribute this row is about. QVariant lets the same comparisons serve a truth
    // value, a size and a colour.
    auto state = [&] {
        if (what == "bold") return QVariant(box.SelBold());
        if (what == "italic") return QVariant(box.SelItalic());
        if (what == "underline") return QVariant(box.SelUnderline());
        if (what == "size") return QVariant(box.SelFontSize());
        return QVariant(box.SelColor());
    };
    const QVariant old = state();
    if (what == "bold") box.setSelBold(true);
    if (what == "italic") box.setSelItalic(true);
    if (what == "underline") box.setSelUnderline(true);
    // The size and the colour set here must differ from the box's defaults, or the check that the
    // state changed would fail.
    if (what == "size") box.setSelFontSize(18);
    if (what == "colour") box.setSelColor(QColor(0, 0, 255));
    QVERIFY(state() != old);
    box.setSelStart(1);  // the first word is untouched
    QCOMPARE(state(), old);
    QVERIFY(box.TextRTF() != before);
    QVERIFY(box.CanUndo());
    // A single Undo has to bring back the exact RTF, so one format change must be one step of the
    // history.
    box.Undo();
    QCOMPARE(box.TextRTF(), before);
}

void Controls::optionButtons() {
    QWidget w;
    ui::OptionButton o1(&w, "Option1", QStringLiteral("řadit chronologicky"));
    ui::OptionButton o2(&w, "Option2", QStringLiteral("řadit podle výsledků sestupně"));
    int clicks2 = 0;
    o2.Click = [&] { ++clicks2; };
    o1.setValue(true);
    // The two options share a parent and so form one group: choosing the second clears the first
    // without any call on it.
    o2.setValue(true);
    QVERIFY(!o1.Value());
    QVERIFY(o2.Value());
    QCOMPARE(clicks2, 1);
    o2.setValue(true);  // no change, no Click
    QCOMPARE(clicks2, 1);
    o1.click();
    QVERIFY(o1.Value() && !o2.Value());
}

void Controls::checkBox() {
    QWidget w;
    ui::CheckBox c(&w, "Check1", QStringLiteral("automaticky obnovovat"));
    QList<int> seen;
    c.Click = [&] { seen << c.Value(); };
    c.click();
    c.setValue(ui::vbUnchecked);
    c.setValue(ui::vbUnchecked);
    // The click ticks the box and gives 1, the first setValue gives 0, and the second changes
    // nothing and adds no entry. As the handler reads Value() itself, the list also shows that the
    // new value is in place before Click runs.
    QCOMPARE(seen, (QList<int>{1, 0}));
}

namespace {
// A shown, active window, so that keys and the focus behave as on the desktop.
void showActive(QWidget& w) {
    w.resize(400, 400);
    w.show();
    // QVERIFY in a helper leaves only the helper: the failure is recorded, but the calling test
    // goes on.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QApplication::setActiveWindow(&w);
}

// Performs a named action as assistive technology would. If the control does not offer it, the
// failure message lists the actions it does offer. The caller goes on after a failure here, so its
// own checks may fail as well.
void doAccessibleAction(QWidget* w, const QString& action) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    QVERIFY(a && a->actionInterface());
    QVERIFY2(a->actionInterface()->actionNames().contains(action),
             qPrintable(a->actionInterface()->actionNames().join(",")));
    a->actionInterface()->doAction(action);
}
}  // namespace

// However the value changes, Click comes once; the option that gives way raises nothing.
void Controls::choiceClickOnEveryChange_data() {
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("chosen");  // acting on the option already chosen
    QTest::addColumn<int>("clicks");
    QTest::addColumn<bool>("value");
    // Five ways for two kinds of control make ten rows, each going from not chosen to chosen with
    // one Click.
    for (bool option : {true, false}) {
        const char* kind = option ? "option, " : "check, ";
        for (const char* how : {"mouse", "mouse on the caption", "space", "accessible", "program"})
            QTest::newRow(qPrintable(kind + QString(how)))
                << option << QString(how) << false << 1 << true;
    }
    // Arrow keys move the choice within a group of options, so there is no such row for the check
    // box.
    QTest::newRow("option, arrow key") << true << "arrow" << false << 1 << true;
    // Acting on the option already chosen tells user and program apart: a mouse click still raises
    // Click though nothing changes, while setting the value from code raises none.
    QTest::newRow("option, mouse on the chosen one") << true << "mouse" << true << 1 << true;
    QTest::newRow("option, program sets the chosen one") << true << "program" << true << 0 << true;
    // A ticked box is unticked by the same act, so the expected value turns to false while the
    // count stays 1.
    QTest::newRow("check, mouse on the ticked one") << false << "mouse" << true << 1 << false;
    QTest::newRow("check, accessible on the ticked one")
        << false << "accessible" << true << 1 << false;
}

void Controls::choiceClickOnEveryChange() {
    QFETCH(bool, option);
    QFETCH(QString, how);
    QFETCH(bool, chosen);
    QFETCH(int, clicks);
    QFETCH(bool, value);
    QWidget w;
    ui::OptionButton o1(&w, "Option1", QStringLiteral("řadit chronologicky"));
    ui::OptionButton o2(&w, "Option2", QStringLiteral("řadit podle výsledků sestupně"));
    ui::CheckBox c(&w, "Check1", QStringLiteral("automaticky obnovovat"));
    o1.Move(0, 0, 3000, 300);
    o2.Move(0, 400, 3000, 300);
    c.Move(0, 800, 3000, 300);
    // The first option starts as the chosen one, so that choosing the second makes it give way.
    o1.setValue(true);
    if (chosen) {
        o2.setValue(true);
        c.setValue(ui::vbChecked);
    }
    showActive(w);
    QAbstractButton* target = option ? static_cast<QAbstractButton*>(&o2) : &c;
    // The handlers are attached only after the starting state is set, so the Clicks raised by that
    // setting are not counted.
    int got = 0, other = 0;
    (option ? o2.Click : c.Click) = [&] { ++got; };
    o1.Click = [&] { ++other; };
    if (how == "mouse") {  // on the box
        // Six pixels from the left edge lies on the indicator; the next case clicks near the right
        // edge instead.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
    } else if (how == "mouse on the caption") {  // anywhere on the control counts
        QTest::mouseClick(target, Qt::LeftButton, {},
                          QPoint(target->width() - 4, target->height() / 2));
    } else if (how == "space") {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Space);
    } else if (how == "arrow") {
        // The key goes to the first option, and the choice moves from there to the second, which
        // is the target.
        o1.setFocus();
        QTest::keyClick(&o1, Qt::Key_Down);
    } else if (how == "accessible") {
        doAccessibleAction(target, QAccessibleActionInterface::toggleAction());
    } else if (option) {
        o2.setValue(true);
    } else {
        c.setValue(ui::vbChecked);
    }
    QCOMPARE(got, clicks);
    // The first option lost its choice in the option rows, yet its own Click must not run.
    QCOMPARE(other, 0);
    QCOMPARE(target->isChecked(), value);
    // Holds only for options: in the check box rows the first option is left chosen.
    if (option) QCOMPARE(o1.Value(), false);
}

// A line chosen by any means is the ListIndex and raises Click once; filling does not.
void Controls::listClickOnEveryChange_data() {
    QTest::addColumn<QString>("how");
    for (const char* how : {"mouse", "down key", "accessible line", "accessible list", "program"})
        QTest::newRow(how) << QString(how);
}

void Controls::listClickOnEveryChange() {
    QFETCH(QString, how);
    QWidget w;
    // The last argument makes the list sorted, so the lines do not stand in the order they are
    // added.
    ui::ListBox list(&w, "List1", true);
    list.Move(0, 0, 3000, 3000);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    for (const char* line : {"hrách setý", "bob obecný", "hrachor hlíznatý", "vikev setá"})
        list.AddItem(QString::fromUtf8(line));
    showActive(w);
    list.setListIndex(0);
    // Four added lines raised nothing; this one Click is from setListIndex. The act under test has
    // to bring the count to 2.
    QCOMPARE(clicks, 1);
    if (how == "mouse") {
        // The viewport takes the mouse events of an item view, so the click goes there and not to
        // the list itself.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualItemRect(list.item(1)).center());
    } else if (how == "down key") {
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Down);
    } else if (how == "accessible line") {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
        // The accessible child 1 is the second line, the same one the mouse case clicks.
        QAccessibleInterface* line = a->child(1);
        QVERIFY(line && line->actionInterface());
        line->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    } else if (how == "accessible list") {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&list);
        QVERIFY(a->tableInterface());
        // Here the list, not the line, is asked to choose, through the table interface Qt gives to
        // item views.
        QVERIFY(a->tableInterface()->selectRow(1));
    } else {
        list.setListIndex(1);
    }
    QCOMPARE(list.ListIndex(), 1);
    // Added first, this line stands second, after "bob obecný". By plain character codes "hrachor"
    // would come before it, since a sorts ahead of á, so the index also depends on the Czech
    // order.
    QCOMPARE(list.Text(), QString::fromUtf8("hrách setý"));
    QCOMPARE(clicks, 2);
    list.AddItem(QString::fromUtf8("čočka jedlá"));
    list.Clear();
    // Neither the late line nor Clear, which takes the chosen line away, counts as a choice.
    QCOMPARE(clicks, 2);
}

// Tab passes a control without a tab stop by; a click still focuses it, and then its keys
// are its own.
void Controls::noTabStopStillTakesTheFocusByClick() {
    QWidget w;
    ui::OptionButton o1(&w, "Option1", QStringLiteral("pěstované rostliny"));
    ui::OptionButton o2(&w, "Option2", QStringLiteral("vybrané rostliny"));
    ui::ListBox list(&w, "List1");
    ui::CommandButton b(&w, "Command3");
    o1.Move(0, 0, 3000, 300);
    o2.Move(0, 400, 3000, 300);
    list.Move(0, 800, 3000, 2000);
    b.Move(0, 3000, 3000, 400);
    for (const char* line : {"a", "b", "c"}) list.AddItem(line);
    // Only the list loses its tab stop. It was created between the options and the button, so Tab
    // would otherwise reach it before the button.
    list.setTabStop(false);
    QVERIFY(!list.TabStop());
    QVERIFY(o1.TabStop());
    o1.setValue(true);
    int listClicks = 0, optionClicks = 0;
    list.Click = [&] { ++listClicks; };
    o2.Click = [&] { ++optionClicks; };
    showActive(w);
    o1.setFocus();
    QTest::keyClick(&o1, Qt::Key_Tab);
    // Tab passes the second option as well: it is the unchosen one of the group, and a group is
    // one stop.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&b));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(0)).center());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(&list));
    // The key goes to whatever has the focus, not to the list by name, so the result shows who
    // really receives it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(list.ListIndex(), 1);
    QCOMPARE(listClicks, 2);
    // Had the key reached the options, the choice would have moved to the second one.
    QVERIFY(o1.Value());
    QCOMPARE(optionClicks, 0);
    // A label stays out of the focus whatever its tab stop says.
    ui::Label l(&w, "Label1");
    // Turning the tab stop off leaves the list open to focus by click; a label must not gain that
    // from the same call.
    l.setTabStop(false);
    QCOMPARE(l.focusPolicy(), Qt::NoFocus);
}

// A picture with a Click is a button to assistive technology, named by its tool tip unless it
// has a name of its own; pressing it runs the Click once the request is answered.
void Controls::clickablePictureIsPressable() {
    QWidget w;
    ui::Image kb(&w, "Image9");
    ui::Image photo(&w, "Image2");
    int presses = 0;
    kb.Click = [&] { ++presses; };
    // With no accessible name set, the tool tip serves as the name; once one is set below, it
    // takes over, and the interface already fetched reports it.
    kb.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&kb);
    QCOMPARE(a->role(), QAccessible::Button);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Zobrazit klávesnici na obrazovce"));
    kb.setAccessibleName(QStringLiteral("klávesnice"));
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("klávesnice"));
    doAccessibleAction(&kb, QAccessibleActionInterface::pressAction());
    // The action only queues the press, so nothing has run yet. The handler runs when events are
    // processed, after the request has returned.
    QCOMPARE(presses, 0);
    QCoreApplication::processEvents();
    QCOMPARE(presses, 1);
    kb.setEnabled(false);
    // The helper still requires the press action to be listed on a disabled picture; the press
    // just has no effect.
    doAccessibleAction(&kb, QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(presses, 1);
    // A picture without a Click is a picture.
    QAccessibleInterface* p = QAccessible::queryAccessibleInterface(&photo);
    QCOMPARE(p->role(), QAccessible::Graphic);
    // Having no action interface at all is as good as having one without a press.
    QVERIFY(!p->actionInterface() || !p->actionInterface()->actionNames().contains(
                                         QAccessibleActionInterface::pressAction()));
}

void Controls::wrappedCaptionIsTheButtonsName() {
    QWidget w;
    ui::CommandButton b(&w, "Command18");
    b.Move(0, 0, 975, 1335);
    // Wrapping is turned on before the caption here and after it for the second button; in both
    // orders the name must be the caption as it was set, with no trace of how it is broken into
    // lines.
    b.setWordWrap(true);
    b.setCaption(QStringLiteral("<< editovat text"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&b);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("<< editovat text"));
    ui::CommandButton c(&w, "Command3");
    c.setCaption(QStringLiteral("charakteristika bobovitých"));
    c.setWordWrap(true);
    QCOMPARE(QAccessible::queryAccessibleInterface(&c)->text(QAccessible::Name),
             QStringLiteral("charakteristika bobovitých"));
    // Caption() has to give the plain text back too, not only the accessible name.
    QCOMPARE(c.Caption(), QStringLiteral("charakteristika bobovitých"));
}

namespace {

// A caption as the style draws it round with its halo: the text twenty times, a pixel or two
// off in every direction, in the halo's colour, then the label over it.
class DrawnHalo : public QLabel {
  public:
    using QLabel::QLabel;
    // Colour of the ring only; the text over it keeps the label's own colour.
    QColor halo;

  protected:
    void paintEvent(QPaintEvent* e) override {
        {
            // The inner block ends this painter before QLabel::paintEvent opens its own, as a
            // widget can have only one active painter at a time.
            QPainter p(this);
            QPalette ring = palette();
            ring.setColor(QPalette::WindowText, halo);
            // Alignment and wrapping have to match what QLabel uses for its own text, or the ring
            // would not lie around the letters. visualAlignment swaps left and right for
            // right-to-left layouts.
            const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                              (wordWrap() ? int(Qt::TextWordWrap) : 0);
            // Of the 25 offsets the centre is skipped and the four corners fall out, as 2*2 + 2*2
            // = 8 is over 5, while 1*1 + 2*2 = 5 stays in. That leaves twenty and rounds the ring
            // off.
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if ((dx || dy) && dx * dx + dy * dy <= 5)
                        style()->drawItemText(&p, contentsRect().translated(dx, dy), flags, ring,
                                              true, text(), QPalette::WindowText);
        }
        QLabel::paintEvent(e);
    }
};

}  // namespace

void Controls::haloRingAsTheStyleDrawsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<int>("align");
    QTest::newRow("one line") << "hlavička" << false << int(Qt::AlignLeft);
    QTest::newRow("wrapped, centred")
        << "výtrusnice s víčkem a čepičkou" << true << int(Qt::AlignCenter);
    QTest::newRow("past its box") << "lodyžka mechu rašeliníku" << false << int(Qt::AlignRight);
}

// A caption with a halo looks as the style draws it, the first time and the second, when its
// ring is the one kept from the first; a changed caption gets a ring of its own.
void Controls::haloRingAsTheStyleDrawsIt() {
    QFETCH(QString, text);
    QFETCH(bool, wraps);
    QFETCH(int, align);
    const QColor ground(40, 90, 40), halo(Qt::white);
    // Paints a label on a fresh parent with the same ground, place and font each time, so two
    // pictures can differ only through the label and its caption. grab() renders the parent
    // without showing it.
    auto drawn = [&](QLabel& label, const QString& caption) {
        QWidget parent;
        parent.resize(150, 60);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, ground);
        parent.setPalette(pal);
        parent.setAutoFillBackground(true);
        label.setParent(&parent);
        label.setGeometry(10, 10, 110, 40);
        label.setText(caption);
        label.setWordWrap(wraps);
        label.setAlignment(Qt::Alignment(align));
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        f.setBold(true);
        label.setFont(f);
        const QImage shot = parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The label belongs to the caller. Left as a child, it would be deleted along with the
        // parent when this function returns.
        label.setParent(nullptr);
        return shot;
    };
    // The same text comes twice, then a changed one. Each pass makes new labels, so a ring kept
    // from the first pass has to be held outside the label and found again by what it shows.
    for (const QString& caption : {text, text, text + " B"}) {
        ui::Label ours(nullptr, QStringLiteral("Label1"));
        ours.setHalo(halo);
        DrawnHalo theirs;
        theirs.halo = halo;
        const QImage a = drawn(ours, caption), b = drawn(theirs, caption);
        // A difference of 1 still passes, so a ring painted in another way need not match to the
        // last step of a colour.
        QVERIFY2(testing::largestDifference(a, b) <= 1, qPrintable(caption));
        // Without this, two pictures that both lack the caption would agree and the test would
        // pass.
        QVERIFY(a != drawn(theirs, QString()));  // the caption shows at all
    }
}

void Controls::extendedSelection() {
    QWidget w;
    w.resize(300, 300);
    ui::ListBox list(&w, "List1");
    // Mode 2 is the one in which Shift extends the selection and Ctrl adds to it, as the clicks
    // below rely on.
    list.setMultiSelect(2);
    list.Move(0, 0, 4000, 4000);
    for (int i = 0; i < 6; ++i) list.AddItem(QString::number(i));
    w.show();
    // The clicks aim at the rows' places on screen, so the list has to be laid out and visible
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(list.ListIndex(), -1);
    auto clickRow = [&](int row, Qt::KeyboardModifiers mods) {
        const QRect r = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, r.center());
    };
    // The plain click selects 1, Shift extends from there to 3, and Ctrl adds 5 and keeps the
    // rest: 1, 2, 3 and 5 make four, with 4 left out.
    clickRow(1, Qt::NoModifier);
    clickRow(3, Qt::ShiftModifier);
    clickRow(5, Qt::ControlModifier);
    QCOMPARE(list.SelCount(), 4);
    QVERIFY(list.Selected(1) && list.Selected(2) && list.Selected(3) && list.Selected(5));
    QVERIFY(!list.Selected(4));
    // ListIndex follows the line clicked last, not the first of the selection.
    QCOMPARE(list.ListIndex(), 5);
}

void Controls::tabControl() {
    QWidget w;
    ui::TabControl tabs(&w, "SSTab1", {QStringLiteral("jedna"), QStringLiteral("dvě")});
    int clicks = 0;
    tabs.Click = [&] { ++clicks; };
    QCOMPARE(tabs.Tabs(), 2);
    QCOMPARE(tabs.Tab(), 0);
    // Changing the tab from code raises Click, just as choosing a list line from code does.
    tabs.setTab(1);
    QCOMPARE(tabs.Tab(), 1);
    QCOMPARE(clicks, 1);
    QCOMPARE(tabs.TabCaption(1), QStringLiteral("dvě"));
    QVERIFY(tabs.page(1) != nullptr);
}

void Controls::printerDialogFake() {
    testing::Fixture f;
    // The fixture's dialogs answer in place of real ones, taking the answers in order: the first
    // call is refused, the second accepted.
    f.dialogs->printerAnswers = {false, true};
    f.dialogs->printToPdf = f.path("out.pdf");
    QPrinter p;
    QVERIFY(!ui::dialogs().printerDialog(p));
    QVERIFY(ui::dialogs().printerDialog(p));
    // Accepting is what points the printer at the PDF file, so the test needs no printer.
    QCOMPARE(p.outputFileName(), f.path("out.pdf"));
    // The refused dialog counts as well as the accepted one.
    QCOMPARE(f.dialogs->printerDialogs, 2);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(Controls)
#include "test_controls.moc"
