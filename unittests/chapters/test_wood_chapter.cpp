// The wood and bark chapter on a small content tree: its sample lists, the item display of woods
// and barks, the saves that go only to the file the display read, the jump to the tree's
// chapter with its family request, the encyclopedia links and the web search terms.

#include <QUrl>
#include <QtTest>
#include <algorithm>

#include "chapters/system/group_chapters.h"
#include "chapters/system/wood_chapter.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/history.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"

using namespace ui;
using chapters::WoodChapter;

namespace {

// The tests compare the recorded dialog texts as a whole with this string, so the wording, accents
// and punctuation have to match exactly. Both a selector and the jump to a tree's chapter are
// expected to show it.
const QString kListMissing = QString::fromUtf8(
    "Seznam položek nebyl nalezen! Zkontrolujte instalaci seznamů v adresáři programu.");

// Builds the content tree on disk for one test. It has to exist before open(), because the chapter
// is to find its lists, pictures and texts there.
struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        for (const char* key : {"drevo", "stromy_kere", "jehlicnany"})
            testing::addUserFolders(f.root(), key);
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        // Each wood gets a picture and a text holding its own name, such as "Dřevo: dub", so a
        // display that loaded another wood's file would not compare equal.
        for (const char* wood : {"dub", "mahagon", "javor", "buk", "smrk", "lípa", "akát"}) {
            const QString n = QString::fromUtf8(wood);
            testing::writeItemPicture(f.root(), "25_" + n + ".jpg");
            testing::writeItemText(f.root(), "texty/25_" + n + ".rtf", "Dřevo: " + n);
        }
    }
    // Loads the file through a text box of its own and returns the plain text, so a comparison
    // does not depend on the RTF markup. The path starts with "soubory/", unlike the one given to
    // writeItemText, which starts below it.
    QString text(const QString& relative) const {
        RichTextBox box(nullptr, "x");
        box.setTextRTF(common::readBytes(f.path(relative)));
        return box.Text();
    }
};

// The cast to a reference throws if the form is of another class, so a test stops there and not on
// a null pointer later. Once a step may unload the form, ask forms() and leave the returned
// reference alone.
WoodChapter& open() {
    return dynamic_cast<WoodChapter&>(forms().show("Form26"));
}

// Picks the first item equal to the whole line. A missing line gives index -1; QVERIFY2 then
// records the failure and by default leaves only this helper, so the calling test runs on without
// a selection.
void choose(Form& w, const QString& list, const QString& line) {
    auto& l = w.control<ListBox>(list);
    const int i = l.items().indexOf(line);
    QVERIFY2(i >= 0, qPrintable(line));
    l.setListIndex(i);
}

// A wood of "všechny stromy", or a bark.
void showWood(Form& w, const QString& wood, const char* option = "Option3") {
    // The option comes first because its click fills List1, which is empty when the chapter opens;
    // choosing before it would find nothing.
    w.control<OptionButton>(option).click();
    choose(w, "List1", wood);
}

}  // namespace

// Qt runs each private slot as a test, and one with a partner named with "_data" once for each
// row. QFETCH finds a column by name and type, so both must agree with the addColumn call.
class WoodChapterTest : public QObject {
    Q_OBJECT
  private slots:
    // The trunk's terms stand top to bottom at the drawing's right side on a pink ground, each
    // with its explanation right below it where it has one.
    void trunkTermsAndTheirExplanations_data() {
        QTest::addColumn<QString>("term");
        // An empty explanation marks a term that stands alone; the test then checks that no
        // explanation follows it.
        QTest::addColumn<QString>("explanation");
        const char* rows[][2] = {{"kambium", "- vznikají zde nové buňky"},
                                 {"lýko", "- rozvádí cukry z listů dolů"},
                                 {"kůra (borka)", "- izoluje a chrání strom"},
                                 {"bělové dřevo", "- dopravuje vodu od kořenů"},
                                 {"dřeň", ""},
                                 {"jádrové dřevo", "- staré dřevo - většina kmene"},
                                 {"dřeňové paprsky", ""},
                                 {"letokruhy", ""}};
        // The row name takes the raw UTF-8 bytes, while the columns need them decoded to compare
        // with the captions.
        for (const auto& r : rows)
            QTest::newRow(r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1]);
    }
    void trunkTermsAndTheirExplanations() {
        QFETCH(QString, term);
        QFETCH(QString, explanation);
        Env e;
        WoodChapter& w = open();
        auto& trunk = w.control<PictureBox>("Picture16");
        // The labels on the drawing, top to bottom.
        QList<Label*> labels = trunk.findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly);
        // findChildren does not return the labels by their place on the drawing. Taking the next
        // entry as the label right below works only after this sort by Top.
        std::sort(labels.begin(), labels.end(),
                  [](Label* a, Label* b) { return a->Top() < b->Top(); });
        // Without a match the loop ends with i equal to the size, so the check has to come before
        // labels[i] is used.
        int i = 0;
        while (i < labels.size() && labels[i]->Caption() != term) ++i;
        QVERIFY2(i < labels.size(), qPrintable(term));
        Label& t = *labels[i];
        QVERIFY(t.FontBold());
        QCOMPARE(t.BackColor(), QColor(250, 210, 250));
        // "Right side" means that the label starts at or past the middle of the drawing and ends
        // within its width.
        QVERIFY(t.Left() >= trunk.Width() / 2);
        QVERIFY(t.Left() + t.Width() <= trunk.Width());
        // Null when the term is the lowest label. That is accepted for a term without an
        // explanation and fails further down for one that should have it.
        Label* next = i + 1 < labels.size() ? labels[i + 1] : nullptr;
        if (explanation.isEmpty()) {
            // The next label is the next term.
            if (next) QCOMPARE(next->BackColor(), QColor(250, 210, 250));
            return;
        }
        QVERIFY(next);
        QCOMPARE(next->Caption(), explanation);
        QVERIFY(!next->FontBold());
        QCOMPARE(next->Left(), t.Left());
        // The explanation may begin up to 15 units above the term's lower edge. With Top 1000 and
        // Height 200, a Top of 1185 passes and 1184 fails.
        QVERIFY(next->Top() >= t.Top() + t.Height() - 15);
        QVERIFY(next->Top() + next->Height() <= trunk.Height());
    }

    // The pink ground of each term lies just under its word at every open, the later ones as
    // the first.
    void trunkTermsFitTheirWordsAtEveryOpen() {
        Env e;
        QStringList first;
        for (int round = 0; round < 2; ++round) {
            WoodChapter& w = open();
            w.window()->show();
            QStringList sizes;
            for (Label* l : w.control<PictureBox>("Picture16")
                                .findChildren<Label*>(QString(), Qt::FindDirectChildrenOnly)) {
                // Terms and explanations are children of the same box, and the pink ground is what
                // tells them apart here.
                if (l->BackColor() != QColor(250, 210, 250)) continue;
                // Equal to the size hint means neither pink left over around the word nor a word
                // cut off.
                QCOMPARE(l->size(), l->sizeHint());
                // Caption and size go into one string, so the comparison between the rounds
                // notices a changed word, a changed size and a changed order.
                sizes << QStringLiteral("%1 %2x%3")
                             .arg(l->Caption())
                             .arg(l->width())
                             .arg(l->height());
            }
            // The eight terms of the table above. Without this count, a loop that met no pink
            // label would pass unnoticed.
            QCOMPARE(sizes.size(), 8);
            // The first round sets the measure and so compares with itself; the real comparison is
            // made in the second.
            if (round == 0) first = sizes;
            QCOMPARE(sizes, first);
            // Unloading makes the second round open the chapter afresh. Nothing taken from the
            // form in this round is used afterwards.
            forms().unloadAll();
            testing::settle();
        }
    }

    void opensOnTheWoodPanel() {
        Env e;
        WoodChapter& w = open();
        // Opening must raise no dialog; if one appears, its text is printed as the reason for the
        // failure.
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QCOMPARE(w.Caption(), QString::fromUtf8("FLAVINKA - Dřevo a kůra stromů"));
        QVERIFY(w.control<PictureBox>("Picture13").isVisible());
        QVERIFY(!w.control<Frame>("Frame3").isVisible());
        // No list is read until a selector is clicked.
        QCOMPARE(w.control<ListBox>("List1").ListCount(), 0);
        QVERIFY(!w.control<MenuItem>("drevo").Enabled());
        QCOMPARE(w.control<CommandButton>("Command1").Caption(),
                 QString::fromUtf8("> Úvod - teorie <"));
    }

    // Each selector reads its own file, "dřevol listnaté.txt" spelled as it is.
    void selectorsReadTheirLists_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("file");
        // The entry at index n belongs to the control Option(n + 1), so the first entry is checked
        // against Option1. Reordering woodLists() without the controls breaks this pairing.
        for (int n = 0; n < int(chapters::woodLists().size()); ++n)
            QTest::newRow(chapters::woodLists()[n].caption)
                << QStringLiteral("Option%1").arg(n + 1)
                << QString::fromUtf8(chapters::woodLists()[n].file);
    }
    void selectorsReadTheirLists() {
        QFETCH(QString, option);
        QFETCH(QString, file);
        Env e;
        WoodChapter& w = open();
        w.control<OptionButton>(option).click();
        QStringList expected = common::readLines(e.f.path("soubory/seznamy/" + file));
        QStringList shown = w.control<ListBox>("List1").items();
        // Both sides are sorted, so the test checks which lines are shown and how often, but not
        // their order.
        expected.sort();
        shown.sort();
        QCOMPARE(shown, expected);
        // Guards against an empty file matching an empty list.
        QVERIFY(!expected.isEmpty());
        // The second click on the same selector has to read the file again, now gone. As all
        // recorded texts are compared, a message from the first click would fail as well.
        e.f.removeFile("soubory/seznamy/" + file);
        w.control<OptionButton>(option).click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListMissing});
    }

    void itemDisplayOfWoodsAndBarks_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("textFile");
        QTest::addColumn<bool>("section");
        QTest::addColumn<bool>("jump");
        // The three rows show both buttons, neither, and only the jump, so neither button can
        // simply follow the other.
        QTest::newRow("dub") << "Option3"
                             << "dub"
                             << "soubory/texty/25_dub.rtf" << true << true;
        QTest::newRow("mahagon") << "Option3"
                                 << "mahagon"
                                 << "soubory/texty/25_mahagon.rtf" << false << false;
        QTest::newRow("javor") << "Option3"
                               << "javor"
                               << "soubory/texty/25_javor.rtf" << false << true;
    }
    void itemDisplayOfWoodsAndBarks() {
        QFETCH(QString, option);
        QFETCH(QString, item);
        QFETCH(QString, textFile);
        QFETCH(bool, section);
        QFETCH(bool, jump);
        Env e;
        WoodChapter& w = open();
        // qPrintable points into a temporary that lives until the end of this statement, which is
        // long enough for the call but not for keeping the pointer.
        showWood(w, item, qPrintable(option));
        QVERIFY(!w.control<PictureBox>("Picture13").isVisible());
        QCOMPARE(w.control<RichTextBox>("RichTextBox1").Text(), e.text(textFile));
        QCOMPARE(w.control<RichTextBox>("RichTextBox3").Text(), QString());
        QCOMPARE(w.control<CommandButton>("Command9").isVisible(), section);
        QCOMPARE(w.control<CommandButton>("Command4").isVisible(), jump);
    }

    // The save writes the description to the file it came from and never the feature box.
    void saveWritesOnlyTheLoadedDescription_data() {
        QTest::addColumn<bool>("descriptionThere");
        QTest::newRow("loaded") << true;
        QTest::newRow("description missing") << false;
    }
    void saveWritesOnlyTheLoadedDescription() {
        QFETCH(bool, descriptionThere);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        const QString texts = "soubory/texty/25_buk.rtf";
        // Removed before the chapter opens, so the display has no description to read and the save
        // has no file of its own to write to.
        if (!descriptionThere) e.f.removeFile(texts);
        testing::writeItemText(e.f.root(), "znak/buk.rtf", QString::fromUtf8("znak buku"));
        WoodChapter& w = open();
        showWood(w, "buk");
        w.control<CommandButton>("Command15").click();
        w.control<CommandButton>("Command18").click();
        auto& d = w.control<RichTextBox>("RichTextBox1");
        // The typed mark must land at the very end, where endsWith looks for it after the save.
        d.moveCursor(QTextCursor::End);
        QTest::keyClicks(&d, "!");
        // Foreign text in the feature box: had the save written it, the feature file would read
        // "cizí" and no longer "znak buku".
        w.control<RichTextBox>("RichTextBox3").setText(QStringLiteral("cizí"));
        w.runCommand("ulozit");
        // One check serves both rows: a file that was there stays, and a missing one is not
        // created by the save.
        QCOMPARE(e.f.exists(texts), descriptionThere);
        if (descriptionThere) QVERIFY(e.text(texts).endsWith('!'));
        QCOMPARE(e.text("soubory/znak/buk.rtf"), QString::fromUtf8("znak buku"));
    }

    // The jump raises the family request before the tree's chapter loads, so the chapter
    // preselects the family, and closes the wood chapter.
    void jumpPreselectsTheFamily_data() {
        QTest::addColumn<QString>("wood");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("family");
        // The rows lead to two different windows, and two families share Form20, so the family
        // cannot follow from the window alone.
        QTest::newRow("dub") << "dub"
                             << "Form20" << QString::fromUtf8("bukovité");
        QTest::newRow("smrk") << "smrk"
                              << "Form36" << QString::fromUtf8("borovicovité");
        QTest::newRow("lípa") << QString::fromUtf8("lípa") << "Form20"
                              << QString::fromUtf8("lípovité");
    }
    void jumpPreselectsTheFamily() {
        QFETCH(QString, wood);
        QFETCH(QString, window);
        QFETCH(QString, family);
        Env e;
        WoodChapter& w = open();
        showWood(w, wood);
        w.control<CommandButton>("Command4").click();
        // The click has unloaded the wood chapter, so from here on the checks go through forms()
        // and no longer through w.
        QVERIFY(!forms().isLoaded("Form26"));
        QVERIFY(forms().isLoaded(window));
        QCOMPARE(core::state().familyRequest.value(family), 0);  // taken by the load
        // The zero above would not by itself show that a request was raised. This does: the family
        // is the only item in the list.
        QCOMPARE(forms().get(window).control<ListBox>("List2").items(), QStringList{family});
    }

    void jumpWithoutTreeListSaysSoAndGoesOn() {
        Env e;
        e.f.removeFile(QString::fromUtf8("soubory/seznamy/dřeviny.txt"));
        WoodChapter& w = open();
        showWood(w, "dub");
        w.control<CommandButton>("Command4").click();
        // Exactly one message over the opening, the display and the jump; the two checks after it
        // show that the message does not stop the jump.
        QCOMPARE(e.f.dialogs->texts(), QStringList{kListMissing});
        QVERIFY(forms().isLoaded("Form20"));
        QVERIFY(!forms().isLoaded("Form26"));
    }

    void jumpWithNoTargetKeepsTheChapter() {
        Env e;
        WoodChapter& w = open();
        // This wood has a picture and a text like the others, so it can be displayed, yet its jump
        // opens neither tree chapter.
        showWood(w, QString::fromUtf8("akát"));
        w.control<CommandButton>("Command4").click();
        QVERIFY(forms().isLoaded("Form26"));
        QVERIFY(!forms().isLoaded("Form20") && !forms().isLoaded("Form36"));
    }

    void encyclopediaLinks() {
        Env e;
        WoodChapter& w = open();
        // Whatever the opening may have recorded is dropped, because the whole list is compared
        // below.
        e.f.fakes.shell->opened.clear();
        w.control<CommandButton>("Command8").click();
        w.control<CommandButton>("Command12").click();
        // The addresses must come in the order of the clicks. The second is expected already
        // encoded: "á" as %C3%A1, "ž" as %C5%BE and "í" as %C3%AD, with an underscore for the
        // space.
        QCOMPARE(e.f.fakes.shell->opened,
                 (QStringList{settings::encyclopedia() + "/wiki/Harvestor",
                              settings::encyclopedia() + "/wiki/Vyv%C3%A1%C5%BEec%C3%AD_traktor"}));
    }

    void webSearchTerms_data() {
        QTest::addColumn<QString>("wood");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // An empty wood means that no item is chosen, and the terms then end in "rostlin". The
        // first search gets "drevo" without the accent, the second "dřevo" with it.
        QTest::newRow("nothing") << ""
                                 << "drevo rostlin" << QString::fromUtf8("dřevo rostlin");
        QTest::newRow("buk") << "buk"
                             << "drevo buk" << QString::fromUtf8("dřevo buk");
    }
    void webSearchTerms() {
        QFETCH(QString, wood);
        QFETCH(QString, first);
        QFETCH(QString, second);
        Env e;
        WoodChapter& w = open();
        if (!wood.isEmpty()) showWood(w, wood);
        e.f.fakes.shell->opened.clear();
        w.control<CommandButton>("Command10").click();
        w.control<CommandButton>("Command11").click();
        // The terms are encoded before they are appended: "drevo buk" becomes "drevo%20buk" and
        // "dřevo buk" becomes "d%C5%99evo%20buk".
        QCOMPARE(e.f.fakes.shell->opened,
                 (QStringList{settings::search1() + QUrl::toPercentEncoding(first),
                              settings::search2() + QUrl::toPercentEncoding(second)}));
    }

    void closeBoxLeadsToTheTheoryMenu() {
        Env e;
        WoodChapter& w = open();
        w.Unload(CloseReason::User);
        QVERIFY(!forms().isLoaded("Form26"));
        QVERIFY(forms().isLoaded("Form43"));
    }

    // The template's layout with the wood list taller and the bark check box moved, while the
    // panel's buttons and the feature text keep their places; on a window too narrow for the
    // panel's button the run still ends there.
    void layoutOfItsOwnControls_data() {
        // dW and dH are added to the outer size of 15240 by 11265, so the narrow row runs at 12840
        // by 11265 and the lower one at 15240 by 10665.
        QTest::addColumn<int>("dW");
        QTest::addColumn<int>("dH");
        QTest::addColumn<bool>("complete");
        QTest::newRow("base") << 0 << 0 << true;
        QTest::newRow("larger") << 1200 << 900 << true;
        QTest::newRow("lower") << 0 << -600 << true;
        QTest::newRow("too narrow for the panel button") << -2400 << 0 << false;
    }
    void layoutOfItsOwnControls() {
        QFETCH(int, dW);
        QFETCH(int, dH);
        QFETCH(bool, complete);
        using P = chapters::LayoutProperty;
        // The layout is worked out from plain numbers, so this test needs neither the content tree
        // nor an open window.
        chapters::LayoutInput in = chapters::layoutInput(*chapters::groupChapter("Form26"));
        in.outerWidth = 15240 + dW;
        in.outerHeight = 11265 + dH;
        const chapters::LayoutResult r = chapters::woodLayout(in);
        QCOMPARE(r.complete, complete);
        // A run that ends early has set no fonts and no height for List1. The -1.0 stands for a
        // property that the result does not contain.
        if (!complete) {
            QVERIFY(r.fonts.empty());
            QCOMPARE(chapters::layoutValue(r, "List1", P::Height), -1.0);
            return;
        }
        // The list takes the whole change in height: 3270 grows to 4170 in the larger row and
        // shrinks to 2670 in the lower one.
        QCOMPARE(chapters::layoutValue(r, "List1", P::Height), 3270.0 + dH);
        // The check box moves by a sixth of the added width: 1200 more puts it at 1560 + 200 =
        // 1760.
        QCOMPARE(chapters::layoutValue(r, "Check4", P::Left), 1560.0 + dW / 6.0);
        // The characteristic from Top 6600 down to its "E" at 9480.
        QCOMPARE(chapters::layoutValue(r, "RichTextBox6", P::Height), 2880.0 + dH);
        // Controls that keep their places do not appear in the result, hence -1.0 for them in a
        // complete run too.
        for (const P p : {P::Left, P::Width})
            QCOMPARE(chapters::layoutValue(r, "Command12", p), -1.0);
        QCOMPARE(chapters::layoutValue(r, "RichTextBox3", P::Height), -1.0);
        // Declared as double because QCOMPARE wants the same type on both sides.
        const double large = r.largeFonts ? 11 : 10;
        for (const char* c : {"Command8", "Option4", "Option5", "Option7"}) {
            const auto f = std::find_if(r.fonts.begin(), r.fonts.end(),
                                        [&](const ui::LayoutFont& x) { return x.control == c; });
            // Has to come before f is dereferenced, as a control without a font entry leaves it at
            // the end; the message names that control.
            QVERIFY2(f != r.fonts.end(), c);
            QCOMPARE(f->points, large);
        }
    }
};

// Supplies main() and runs the slots. The moc include below it is needed because a class with
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WoodChapterTest)
#include "test_wood_chapter.moc"
