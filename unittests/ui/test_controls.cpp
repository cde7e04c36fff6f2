#include <QPrinter>
#include <QtTest>

#include "common/runtime_error.h"
#include "common/text_file.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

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
    QTest::newRow("list, second") << "a.jpg"
                                  << "*.bmp;*.jpg;*." << true;
    QTest::newRow("list, no extension") << "README"
                                        << "*.bmp;*.jpg;*." << true;
    QTest::newRow("list, other") << "a.png"
                                 << "*.bmp;*.jpg;*." << false;
    QTest::newRow("no-extension rule refuses dots") << "a.b"
                                                    << "*." << false;
    QTest::newRow("star dot star") << "bez"
                                   << "*.*" << true;
    QTest::newRow("question mark") << "a1.txt"
                                   << "a?.txt" << true;
    QTest::newRow("regex characters are plain") << "a+b(1).txt"
                                                << "a+b(?).txt" << true;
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
    QCOMPARE(box.List(0), QStringLiteral("Adam.txt"));
    QCOMPARE(box.FileName(), QString());
    box.setListIndex(1);
    QCOMPARE(box.FileName(), QStringLiteral("zuzana.txt"));
    QCOMPARE(clicks, 1);
    f.removeFile("u/Adam.txt");
    box.Refresh();
    QCOMPARE(box.ListCount(), 1);
    QCOMPARE(box.ListIndex(), -1);
    try {
        box.setPath(f.path("missing"));
        QFAIL("no error");
    } catch (const common::RuntimeError& e) {
        QCOMPARE(e.number(), 76);
    }
}

void Controls::richTextFileRoundTrip() {
    testing::Fixture f;
    QWidget w;
    ui::RichTextBox a(&w, "RichTextBox1");
    a.setText(QStringLiteral("Řepka olejka\r\nkvete žlutě"));
    a.setSelStart(0);
    a.setSelLength(5);
    a.setSelBold(true);
    a.SaveFile(f.path("x.rtf"));
    ui::RichTextBox b(&w, "RichTextBox2");
    b.LoadFile(f.path("x.rtf"));
    QCOMPARE(b.Text(), a.Text());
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
    a.setTextRTF(
        "{\\rtf1{\\colortbl;\\red200\\green0\\blue0;}\\qc {\\i\\cf1 ka\\'9ae}\\fs40  velk\\'e9}");
    b.setTextRTF(a.TextRTF());
    QCOMPARE(b.Text(), QStringLiteral("kaše velké"));
    QCOMPARE(b.TextRTF(), a.TextRTF());
    b.setSelStart(1);
    QVERIFY(b.SelItalic());
    QCOMPARE(b.SelColor(), QColor(200, 0, 0));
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
    const QByteArray before = box.TextRTF();
    box.setSelStart(6);
    box.setSelLength(3);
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
    if (what == "size") box.setSelFontSize(18);
    if (what == "colour") box.setSelColor(QColor(0, 0, 255));
    QVERIFY(state() != old);
    box.setSelStart(1);  // the first word is untouched
    QCOMPARE(state(), old);
    QVERIFY(box.TextRTF() != before);
    QVERIFY(box.CanUndo());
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
    QCOMPARE(seen, (QList<int>{1, 0}));
}

void Controls::extendedSelection() {
    QWidget w;
    w.resize(300, 300);
    ui::ListBox list(&w, "List1");
    list.setMultiSelect(2);
    list.Move(0, 0, 4000, 4000);
    for (int i = 0; i < 6; ++i) list.AddItem(QString::number(i));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(list.ListIndex(), -1);
    auto clickRow = [&](int row, Qt::KeyboardModifiers mods) {
        const QRect r = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, mods, r.center());
    };
    clickRow(1, Qt::NoModifier);
    clickRow(3, Qt::ShiftModifier);
    clickRow(5, Qt::ControlModifier);
    QCOMPARE(list.SelCount(), 4);
    QVERIFY(list.Selected(1) && list.Selected(2) && list.Selected(3) && list.Selected(5));
    QVERIFY(!list.Selected(4));
    QCOMPARE(list.ListIndex(), 5);
}

void Controls::tabControl() {
    QWidget w;
    ui::TabControl tabs(&w, "SSTab1", {QStringLiteral("jedna"), QStringLiteral("dvě")});
    int clicks = 0;
    tabs.Click = [&] { ++clicks; };
    QCOMPARE(tabs.Tabs(), 2);
    QCOMPARE(tabs.Tab(), 0);
    tabs.setTab(1);
    QCOMPARE(tabs.Tab(), 1);
    QCOMPARE(clicks, 1);
    QCOMPARE(tabs.TabCaption(1), QStringLiteral("dvě"));
    QVERIFY(tabs.page(1) != nullptr);
}

void Controls::printerDialogFake() {
    testing::Fixture f;
    f.dialogs->printerAnswers = {false, true};
    f.dialogs->printToPdf = f.path("out.pdf");
    QPrinter p;
    QVERIFY(!ui::dialogs().printerDialog(p));
    QVERIFY(ui::dialogs().printerDialog(p));
    QCOMPARE(p.outputFileName(), f.path("out.pdf"));
    QCOMPARE(f.dialogs->printerDialogs, 2);
}

QTEST_MAIN(Controls)
#include "test_controls.moc"
