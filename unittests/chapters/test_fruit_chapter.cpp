// The fruits and seeds chapter on a small content tree: the fruit-group selectors and kinds, the
// fruit display, the theory view, the saves that go only to the files a view read, the web
// search terms and the layout of its own controls.

#include <QUrl>
#include <QtTest>

#include "chapters/system/fruit_chapter.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/navigation.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"

using namespace ui;
using chapters::FruitChapter;

namespace {

const QString kTheory = QString::fromUtf8("soubory/texty/teorie plody.rtf");
// The spaces and accented letters are carried through the list file, the picture and text file
// names and the search terms, so each of these paths is tested with names outside ASCII.
const QString kPea = QString::fromUtf8("zkušební hrách");
const QString kBean = QString::fromUtf8("zkušební fazol");
// Compared with the whole text of the description box or the dialog, so a change of wording in the
// chapter has to be repeated here.
const QString kNoText = QString::fromUtf8("Text není k dispozici!");
const QString kFileMissing =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");

// The content a chapter window reads. Make it, and add or remove files in it, before open(),
// unless the test is about a file that changes while the window is open.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        testing::addUserFolders(f.root(), "plody");
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        // Replaces the list of the pods with just these two. The pea stands first although it
        // sorts after the bean, which lets kindClickFillsTheFruitsSorted tell sorted lines from
        // lines in file order.
        common::writeLines(f.path("soubory/seznamy/plody_lusk.txt"), {kPea, kBean});
        // Each fruit gets both a picture and a description, so a test can take one away and leave
        // the other. The name inside the description shows whose text is in the box.
        for (const QString& s : {kPea, kBean}) {
            testing::writeItemPicture(f.root(), "plod_" + s + ".jpg");
            testing::writeItemText(f.root(), "texty/" + s + ".rtf", "Popis: " + s);
        }
    }
    // Loads the file through the same kind of box the chapter uses, so the comparison is between
    // plain texts and not between RTF codes.
    QString text(const QString& relative) const {
        RichTextBox box(nullptr, "x");
        box.setTextRTF(common::readBytes(f.path(relative)));
        return box.Text();
    }
};

// Casting to a reference throws if Form8 is not a FruitChapter, so a wrong form ends the test at
// once. The tests never delete the window.
FruitChapter& open() {
    return dynamic_cast<FruitChapter&>(forms().show("Form8"));
}

// Calls the button directly, without a mouse event and without looking whether the button can be
// seen. Use press() where its reach matters.
void click(Form& w, const QString& button) {
    w.control<CommandButton>(button).click();
}

// Setting the index is enough to make the chapter react, as the tests see when List1 fills after a
// choice in List2. The line is looked up by its text, and one that is missing fails the test under
// its name instead of selecting index -1.
void choose(Form& w, const QString& list, const QString& line) {
    auto& l = w.control<ListBox>(list);
    const int i = l.items().indexOf(line);
    QVERIFY2(i >= 0, qPrintable(line));
    l.setListIndex(i);
}

// The dry dehiscent fruits, the pods, and one of them shown.
void showFruit(Form& w, const QString& fruit) {
    // The order matters: the selector fills List2 with the kinds, the kind fills List1 with its
    // fruits, and only then can the fruit be found. Just kPea and kBean are in that list.
    w.control<OptionButton>("Option3").click();
    choose(w, "List2", "LUSK");
    choose(w, "List1", fruit);
}

QString description(Form& w) {
    return w.control<RichTextBox>("RichTextBox1").Text();
}

// A click where a pupil clicks: on the control's caption.
void press(Form& w, const QString& control) {
    auto* c = w.control<ControlBase>(control).widget();
    // A mouse event is sent to the widget itself, so a hidden or disabled control has to be caught
    // before the click.
    QVERIFY2(c->isVisible() && c->isEnabled(), qPrintable(control));
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
}

// The controls of `in` that are shown and lie over each other by more than a pixel.
QStringList overlapping(QWidget* in) {
    // Direct children only, since their geometries share the coordinates of the parent. Visibility
    // is taken relative to the parent, so the result does not depend on whether the parent's own
    // window is shown.
    QList<QWidget*> shown;
    for (QObject* o : in->children())
        if (auto* c = qobject_cast<QWidget*>(o); c && c->isVisibleTo(in)) shown << c;
    QStringList out;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = i + 1; j < shown.size(); ++j) {
            // Both directions must exceed one pixel. Two boxes 100 wide at 0 and 99 share a single
            // column of pixels and count as side by side. Starting the inner loop at i + 1 reports
            // each pair once.
            const QRect both = shown[i]->geometry().intersected(shown[j]->geometry());
            if (both.width() > 1 && both.height() > 1)
                out << shown[i]->objectName() + " / " + shown[j]->objectName();
        }
    return out;
}

}  // namespace

// Each test drives the real window through its controls: it makes an Env, calls open(), clicks or
// chooses, then looks at the controls, the recorded dialogs, the opened addresses or the files on
// disk.
class FruitChapterTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheTheoryAndTheFleshyFruits() {
        Env e;
        FruitChapter& w = open();
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QCOMPARE(w.Caption(), QString::fromUtf8("FLAVINKA - PLODY a SEMENA rostlin"));
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("PLODY a SEMENA rostlin - rozdělení..."));
        QCOMPARE(description(w), e.text(kTheory));
        QVERIFY(w.control<Frame>("Frame3").isVisible());
        QVERIFY(w.control<Frame>("Frame6").isVisible());
        // Both lists start empty even though the panel of the fleshy fruits is showing. They fill
        // only once a selector is clicked.
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QCOMPARE(w.control<ListBox>("List2").ListCount(), 0);
        QVERIFY(!w.control<MenuItem>("plody").Enabled());
        QVERIFY(w.control<CommandButton>("Command12").isEnabled());
        // Controls that the fruit chapter must not have, looked up by name because asking for them
        // as controls would presuppose that they exist.
        for (const char* absent : {"Option6", "Check5", "Picture12x", "RichTextBox6", "Command26"})
            QVERIFY2(!w.hasControl(absent), absent);
    }

    // Three selectors list kinds and leave List1 empty until a kind is chosen. The poisonous
    // fruits have no kinds, so their selector fills List1 directly and shows the panel of the
    // fleshy fruits.
    void groupSelectorsFillTheirList_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("kinds");
        QTest::addColumn<bool>("fruits");  // List1 filled at once
        QTest::addColumn<QString>("panel");
        QTest::newRow("dužnaté") << "Option1" << 6 << false << "Frame6";
        QTest::newRow("suché nepukavé") << "Option2" << 4 << false << "Frame7";
        QTest::newRow("suché pukavé") << "Option3" << 5 << false << "Frame8";
        QTest::newRow("jedovaté") << "Option4" << 0 << true << "Frame6";
    }
    void groupSelectorsFillTheirList() {
        QFETCH(QString, option);
        QFETCH(int, kinds);
        QFETCH(bool, fruits);
        QFETCH(QString, panel);
        Env e;
        FruitChapter& w = open();
        showFruit(w, kPea);  // a fruit first: the selector brings the panel back
        w.control<OptionButton>(option).click();
        QCOMPARE(w.control<ListBox>("List2").ListCount(), kinds);
        auto& list = w.control<ListBox>("List1");
        if (fruits) {
            QStringList expected = common::readLines(
                e.f.path(QString::fromUtf8("soubory/seznamy/plody_jedovaté.txt")));
            QStringList shown = list.items();
            // Both sides are sorted, so only the content of the list is compared here and not its
            // order.
            expected.sort();
            shown.sort();
            QCOMPARE(shown, expected);
        } else {
            QCOMPARE(list.ListCount(), 0);
        }
        for (const char* f : {"Frame6", "Frame7", "Frame8"})
            QCOMPARE(w.control<Frame>(f).isVisible(), panel == f);
        QCOMPARE(description(w), e.text(kTheory));
        QCOMPARE(w.control<Frame>("Frame3").Top(), 7560);
        // The selector brings back the theory text but does not clear the current item, which is
        // still the fruit shown before.
        QCOMPARE(core::state().currentItem, kPea);
    }

    void kindClickFillsTheFruitsSorted() {
        Env e;
        FruitChapter& w = open();
        w.control<OptionButton>("Option3").click();
        choose(w, "List2", "LUSK");
        QCOMPARE(w.control<ListBox>("List1").items(), (QStringList{kBean, kPea}));
        // The file name is the kind in lower case, accented letters included, after "plody_". A
        // word that is not one of the kinds gives an empty name, so "LUSKY" does not pass for
        // "LUSK".
        QCOMPARE(chapters::fruitKindList(QString::fromUtf8("ŠEŠULKA")),
                 QString::fromUtf8("plody_šešulka"));
        QCOMPARE(chapters::fruitKindList("LUSKY"), QString());
        // A kind whose list is missing says so and leaves the fruits empty.
        e.f.removeFile("soubory/seznamy/plody_lusk.txt");
        // LUSK is already selected, so another kind is chosen in between to make the second choice
        // a change of line that reads the list again.
        choose(w, "List2", QString::fromUtf8("TOBOLKA"));
        choose(w, "List2", "LUSK");
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QCOMPARE(e.f.dialogs->messages.last().title, QStringLiteral("Chyba"));
    }

    // A missing description still changes the view to the bean and puts a notice in the box. A
    // missing picture stops the change: the pea's text and heading stay and one message appears.
    // The heading is the fruit's name unless a plod_ text file supplies another.
    void fruitDisplay_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heading");
        QTest::newRow("all there") << "all"
                                   << "Popis: " + kBean << kBean;
        QTest::newRow("no description") << "no text" << kNoText << kBean;
        QTest::newRow("a heading file") << "heading"
                                        << "Popis: " + kBean << QString::fromUtf8("PLOD - fazol");
        QTest::newRow("no fruit picture: the pea stays") << "no picture"
                                                         << "Popis: " + kPea << kPea;
    }
    void fruitDisplay() {
        QFETCH(QString, situation);
        QFETCH(QString, text);
        QFETCH(QString, heading);
        Env e;
        if (situation == "no text") e.f.removeFile("soubory/texty/" + kBean + ".rtf");
        if (situation == "no picture") e.f.removeFile("soubory/plod_" + kBean + ".jpg");
        if (situation == "heading")
            testing::writeItemText(e.f.root(), "texty/plod_" + kBean + ".rtf",
                                   QString::fromUtf8("PLOD - fazol"));
        FruitChapter& w = open();
        showFruit(w, kPea);
        // The pea is shown first to give a failed change something to leave in place. Clearing the
        // messages here means that only those caused by the bean are compared.
        e.f.dialogs->messages.clear();
        choose(w, "List1", kBean);
        QCOMPARE(description(w), text);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(), heading);
        QCOMPARE(e.f.dialogs->texts(),
                 situation == "no picture" ? QStringList{kFileMissing} : QStringList{});
        for (const char* f : {"Frame6", "Frame7", "Frame8"})
            QVERIFY(!w.control<Frame>(f).isVisible());
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Width(), 8295);
    }

    // The save takes each box only to the file its view read, never one that failed to load.
    void saveGoesOnlyToTheFilesTheViewRead_data() {
        // After a fruit without a picture the theory is still in the box, so the save must go to
        // the theory file and not to the fruit that was clicked. An empty name means that neither
        // file may change.
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("written");  // the description's file, or none
        QTest::newRow("theory") << "theory" << kTheory;
        QTest::newRow("a fruit") << "fruit"
                                 << "soubory/texty/" + kBean + ".rtf";
        QTest::newRow("a fruit without description") << "no text"
                                                     << "";
        QTest::newRow("a fruit without picture, after the theory") << "no picture" << kTheory;
        QTest::newRow("theory text unreadable") << "no theory"
                                                << "";
    }
    void saveGoesOnlyToTheFilesTheViewRead() {
        QFETCH(QString, view);
        QFETCH(QString, written);
        Env e;
        // Must be in place before the window opens, as in the other tests that use Command18.
        e.f.writeFile("edi_text.dat", "x");
        if (view == "no text") e.f.removeFile("soubory/texty/" + kBean + ".rtf");
        if (view == "no picture") e.f.removeFile("soubory/plod_" + kBean + ".jpg");
        FruitChapter& w = open();
        const QByteArray theory = common::readBytes(e.f.path(kTheory));
        // A directory under the file's name makes the path exist while it cannot be read as text.
        // The bytes were taken beforehand so that the file can be put back.
        if (view == "no theory") {
            e.f.removeFile(kTheory);
            QDir().mkpath(e.f.path(kTheory));
        }
        click(w, "Command3");
        if (view == "fruit" || view == "no text" || view == "no picture") showFruit(w, kBean);
        if (view == "no theory") {
            QCOMPARE(description(w),
                     QString::fromUtf8("Text o flavince nebyl nalezen! Zkontrolujte "
                                       "instalaci textů v adresáři programu."));
            // The readable file is restored before the save. The save could then write to it, and
            // the test shows that it still leaves it alone because the view never read it.
            QDir().rmdir(e.f.path(kTheory));
            e.f.writeFile(kTheory, theory);
        }
        click(w, "Command18");
        auto& d = w.control<RichTextBox>("RichTextBox1");
        d.moveCursor(QTextCursor::End);
        QTest::keyClicks(&d, "!");
        w.runCommand("ulozit");
        // The typed "!" marks the file that was written. Each existing file is checked both ways:
        // for a fruit, the bean's file must end with the mark and the theory file must not.
        for (const QString& f : {kTheory, "soubory/texty/" + kBean + ".rtf"}) {
            if (!e.f.exists(f)) continue;
            QCOMPARE(e.text(f).endsWith('!'), f == written);
        }
        // The loop skips files that do not exist, so a description created by the save is looked
        // for separately.
        if (view == "no text") QVERIFY(!e.f.exists("soubory/texty/" + kBean + ".rtf"));
    }

    // Once the theory text was opened for editing, the feature text stays hidden.
    void theoryEditingHidesTheFeatureTextUntilTheNextLoad() {
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        FruitChapter& w = open();
        click(w, "Command3");
        QCOMPARE(core::state().characteristicDirty, QStringLiteral("1"));
        click(w, "Command18");
        QVERIFY(!w.control<RichTextBox>("RichTextBox3").isVisible());
        // The new fruit resets the flag to "0", yet RichTextBox3 stays hidden. Without the
        // Command18 click it would show again, as the row "a fruit after the theory" in
        // descriptionNeverLiesUnderTheColumn expects.
        showFruit(w, kPea);
        QCOMPARE(core::state().characteristicDirty, QStringLiteral("0"));
        QVERIFY(!w.control<RichTextBox>("RichTextBox3").isVisible());
    }

    // Choosing another kind drops the selected fruit although one was shown just before. The
    // button then asks for a choice instead of using the earlier fruit.
    void pictureButtonsNeedAFruit() {
        Env e;
        FruitChapter& w = open();
        showFruit(w, kPea);
        choose(w, "List2", QString::fromUtf8("TOBOLKA"));
        click(w, "Command4");
        QCOMPARE(e.f.dialogs->texts(), QStringList{QStringLiteral("Vyberte položku!")});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Výběr"));
    }

    // The most specific choice wins: the fruit, else the kind, else a general term. Only the
    // general term differs between the two searches.
    void webSearchTerm_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fruit");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("nothing") << ""
                                 << "" << QString::fromUtf8("Plod (fructus)")
                                 << QString::fromUtf8("plody rostlin");
        QTest::newRow("a kind") << "LUSK"
                                << ""
                                << "LUSK"
                                << "LUSK";
        QTest::newRow("a fruit") << "LUSK" << kPea << kPea << kPea;
    }
    void webSearchTerm() {
        QFETCH(QString, kind);
        QFETCH(QString, fruit);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Env e;
        FruitChapter& w = open();
        if (!kind.isEmpty()) {
            w.control<OptionButton>("Option3").click();
            choose(w, "List2", kind);
        }
        if (!fruit.isEmpty()) choose(w, "List1", fruit);
        e.f.fakes.shell->opened.clear();
        click(w, "Command10");
        click(w, "Command11");
        // The term is encoded as UTF-8 bytes, so a space becomes %20 and "š" becomes %C5%A1. The
        // order of the two entries follows the order of the clicks.
        QCOMPARE(e.f.fakes.shell->opened,
                 (QStringList{settings::search1() + QUrl::toPercentEncoding(first),
                              settings::search2() + QUrl::toPercentEncoding(second)}));
    }

    // Each example panel shown by its selector: its five pictures and their captions lie side
    // by side, none over another, and every caption is whole in one line above its picture.
    void examplePanelsLayNothingOverAnother_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("ground");
        QTest::newRow("dužnaté") << "Option1"
                                 << "Picture3";
        QTest::newRow("suché nepukavé") << "Option2"
                                        << "Picture13";
        QTest::newRow("suché pukavé") << "Option3"
                                      << "Picture19";
    }
    void examplePanelsLayNothingOverAnother() {
        QFETCH(QString, option);
        QFETCH(QString, ground);
        Env e;
        FruitChapter& w = open();
        press(w, option);
        // Lets pending show and layout events run before any geometry is measured.
        QCoreApplication::processEvents();
        QWidget* g = w.control<PictureBox>(ground).widget();
        QVERIFY(g->isVisible());
        QCOMPARE(overlapping(g), QStringList());
        int captions = 0;
        for (auto* l : g->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (l->text().isEmpty()) continue;
            ++captions;
            // The advance of the text is compared with the label's inner width, so a caption that
            // would be cut or need a second line fails. The label must also lie within its ground.
            QVERIFY2(
                QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(),
                qPrintable(l->text()));
            QVERIFY(g->rect().contains(l->geometry()));
        }
        // Without this count the loop would also pass on a panel with no captions at all.
        QCOMPARE(captions, 5);
    }

    // The description box takes the whole caption frame only while the frame's column (picture
    // buttons, feature text, "<< editovat text") shows nothing; otherwise it ends beside it.
    void descriptionNeverLiesUnderTheColumn_data() {
        // The two widths differ by 1080, the room left for the column. The theory needs it too,
        // although the feature text is hidden, because its edit button stands there. A later group
        // click gives the room back.
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("feature");  // the feature text box shows
        QTest::newRow("at load") << "load" << 9375 << false;
        QTest::newRow("a group") << "group" << 9375 << false;
        QTest::newRow("a fruit") << "fruit" << 8295 << true;
        QTest::newRow("a group after a fruit") << "fruit, group" << 9375 << false;
        QTest::newRow("the theory") << "theory" << 8295 << false;
        QTest::newRow("a group after the theory") << "theory, group" << 9375 << false;
        QTest::newRow("a fruit after the theory") << "theory, fruit" << 8295 << true;
    }
    void descriptionNeverLiesUnderTheColumn() {
        QFETCH(QString, view);
        QFETCH(int, width);
        QFETCH(bool, feature);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        FruitChapter& w = open();
        // The steps run in the order written, and "load" matches none of them, so that row sees
        // the window as it opened.
        for (const QString& step : view.split(", ")) {
            if (step == "group") press(w, "Option2");
            if (step == "theory") press(w, "Command3");
            if (step == "fruit") showFruit(w, kPea);
        }
        QCoreApplication::processEvents();
        auto& frame = w.control<Frame>("Frame3");
        QVERIFY(frame.isVisible());
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Width(), width);
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").isVisible(), feature);
        QCOMPARE(overlapping(frame.widget()), QStringList());
        // press() needs the button to be visible and enabled, which proves that the wider box has
        // not taken its place.
        if (view.endsWith("theory")) press(w, "Command18");  // still within reach
    }

    void layoutOfItsOwnControls_data() {
        QTest::addColumn<int>("dW");
        QTest::addColumn<int>("dH");
        QTest::newRow("base") << 0 << 0;
        QTest::newRow("larger") << 1200 << 900;
    }
    void layoutOfItsOwnControls() {
        QFETCH(int, dW);
        QFETCH(int, dH);
        using P = chapters::LayoutProperty;
        // No system name is set, and the differences count from 15240. In the larger row a third
        // of 1200 makes List2 2935 wide and moves Frame7 to 3160, while the full 900 makes List1
        // 3630 high. RichTextBox3 keeps its 735 in both rows.
        chapters::LayoutInput in;
        in.hasCharacteristic = false;
        in.outerWidth = 15240 + dW;
        in.outerHeight = 11265 + dH;
        const chapters::LayoutResult r = chapters::fruitLayout(in);
        QVERIFY(r.complete);
        QCOMPARE(chapters::layoutValue(r, "List2", P::Width), 2535.0 + dW / 3.0);
        QCOMPARE(chapters::layoutValue(r, "Frame7", P::Left), 2760.0 + dW / 3.0);
        QCOMPARE(chapters::layoutValue(r, "List1", P::Height), 2730.0 + dH);
        QCOMPARE(chapters::layoutValue(r, "Command1", P::Top), 9840.0 + dH);
        QCOMPARE(chapters::layoutValue(r, "Command12", P::Top), 9360.0 + dH);
        QCOMPARE(chapters::layoutValue(r, "RichTextBox3", P::Height), 735.0);
        // The family panel's box is the ground of a panel and keeps its place in it.
        for (const P p : {P::Left, P::Top, P::Width, P::Height})
            QCOMPARE(chapters::layoutValue(r, "Picture13", p, -1), -1.0);
    }
};

// Creates the application object that the real widgets and mouse events in these tests need.
QTEST_MAIN(FruitChapterTest)
#include "test_fruit_chapter.moc"
