// The plant system overview on a small content tree: the diagram's buttons and the windows they
// open, the order of leaving (the target loads before the overview stores its geometry), the
// required content, the added photos over the diagram and back, the caption save, the
// encyclopedia link, the presenter keys and the layout.

#include <QtTest>

#include "chapters/system/system_layout.h"
#include "chapters/system/system_overview.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/state.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "support/input.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/toolbar.h"

using namespace ui;
using chapters::SystemOverview;

namespace {

const QString kStop =
    QString::fromUtf8("Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu.");
const QString kWriteError = QString::fromUtf8("Na disk nelze zapisovat! Ověřte povolení k zápisu.");
const QString kPhotos = QStringLiteral("soubory_uzivatel/pridane_foto/teorie_system/");
const QString kCaptions = QStringLiteral("soubory_uzivatel/pridane_popisky/teorie_system/");
const QString kQuestions = QString::fromUtf8("soubory/otázky/teorie systém.rtf");

struct Env {
    testing::Fixture f;
    explicit Env(bool photo = true) {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        testing::addUserFolders(f.root(), "teorie_system");
        if (photo) testing::writeItemPicture(f.root(), "../" + kPhotos + "les.jpg");
    }
    QString text(const QString& relative) const {
        RichTextBox box(nullptr, "x");
        box.setTextRTF(common::readBytes(f.path(relative)));
        return box.Text();
    }
};

SystemOverview& open() {
    return dynamic_cast<SystemOverview&>(forms().show("Form3"));
}

void choosePhoto(Form& w) {
    auto& photos = w.control<FileListBox>("File1");
    QVERIFY(photos.ListCount() > 0);
    photos.setListIndex(0);
    photos.Click();
}

void type(RichTextBox& box, const QString& text) {
    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, text);
}

}  // namespace

class SystemOverviewTest : public QObject {
    Q_OBJECT
  private slots:
    void opensOnTheDiagram() {
        Env e;
        SystemOverview& w = open();
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QCOMPARE(w.Caption(), QString::fromUtf8("FLAVINKA - Přehled rostlin - část systematického "
                                                "přehledu rostlin - dle zažité taxonomie"));
        QVERIFY(w.showsDiagram());
        QVERIFY(!w.control<Frame>("Frame3").isVisible());
        for (const char* b : {"Command27", "Command15", "Command16"})
            QVERIFY2(!w.control<CommandButton>(b).isEnabled(), b);
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("Přehled rostlin - část systematického přehledu..."));
        QVERIFY(!w.control<MenuItem>("system").Enabled());
        QVERIFY(!w.Picture().isNull());
        for (const auto& p : chapters::systemPictures())
            QVERIFY2(!w.control<PictureBox>(p.box).Picture().isNull(), p.box);
        QVERIFY(!w.control<RichTextBox>("RichTextBox5").Text().isEmpty());
        QVERIFY(!w.control<Label>("Label34").Caption().isEmpty());
        QCOMPARE(w.control<Image>("Image6").ToolTipText(), QString::fromUtf8("klikni..."));
        // No item list machinery: no QR item box, no tests or selection button.
        for (const char* absent : {"Option1", "Check5", "Picture12", "Command9"})
            QVERIFY2(!w.find<ControlBase>(absent) || !w.find<ControlBase>(absent)->Visible(),
                     absent);
        QVERIFY(!w.control<ListBox>("List1").Visible());
    }

    // Tab walks the ">>>" buttons from the top of the diagram down, whichever of them the
    // chapter screen made.
    void tabWalksTheDiagramDown() {
        Env e;
        SystemOverview& w = open();
        QApplication::setActiveWindow(w.window());
        const char* order[] = {"Command24", "Command23", "Command12", "Command3",
                               "Command25", "Command26", "Command2",  "Command1"};
        w.control<CommandButton>(order[0]).setFocus();
        for (size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() == w.control<CommandButton>(order[i]).widget(),
                     order[i]);
        }
    }

    // Each ">>>" opens the group of its row and closes the overview; the dicots lead to their
    // menu, not to a chapter.
    void groupButtonOpensItsChapter_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        const char* rows[][2] = {{"Command24", "Form39"}, {"Command23", "Form42"},
                                 {"Command12", "Form40"}, {"Command3", "Form41"},
                                 {"Command25", "Form37"}, {"Command26", "Form36"},
                                 {"Command2", "Form38"},  {"Command1", "Form4"}};
        for (const auto& r : rows) QTest::newRow(r[0]) << r[0] << r[1];
    }
    void groupButtonOpensItsChapter() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Env e;
        for (const char* key : {"mechorosty", "plavune", "preslicky", "kapradiny", "cykasy_jinany",
                                "jehlicnany", "jednodelozne"})
            testing::addUserFolders(e.f.root(), key);
        SystemOverview& w = open();
        auto& b = w.control<CommandButton>(button);
        QVERIFY(b.isEnabled());
        QCOMPARE(b.Caption(), QStringLiteral(">>>"));
        b.click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form3"));
        QVERIFY(forms().get(target).isVisible());
        QVERIFY2(!e.f.app->ended(), qPrintable(e.f.dialogs->texts().join("|")));
    }

    // The target loads before the overview's unload stores its size: a chapter opened from here
    // takes the geometry stored before, and the overview's own size is stored after.
    void targetKeepsTheGeometryStoredBefore_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("diagram button") << false;
        QTest::newRow("teaching menu item") << true;
    }
    void targetKeepsTheGeometryStoredBefore() {
        QFETCH(bool, menu);
        Env e;
        testing::addUserFolders(e.f.root(), "jednodelozne");
        core::state().geometry = {16005, 12000, 0, 0};
        SystemOverview& w = open();
        QCOMPARE(w.Width(), 16005);
        w.setWidth(17505);
        w.setHeight(12600);
        if (menu)
            w.control<MenuItem>("jednodelozne").click();
        else
            w.control<CommandButton>("Command2").click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form3"));
        QCOMPARE(forms().get("Form38").Width(), 16005);
        QVERIFY(qAbs(forms().get("Form38").Height() - 12000) < 15);
        QCOMPARE(core::state().geometry.width, 17505);
    }

    // Every file the load needs; a missing one ends the program, a bad picture skips the rest
    // of the step without a stop, and its questions stay unwritten at the close.
    void requiredContent_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("corrupt");
        QTest::newRow("background") << "soubory/pozadi.jpg" << false;
        for (const auto& p : chapters::systemPictures())
            QTest::newRow(p.box) << QString::fromUtf8("soubory/") + QString::fromUtf8(p.file)
                                 << false;
        QTest::newRow("questions") << kQuestions << false;
        QTest::newRow("picture that is no picture")
            << QString::fromUtf8("soubory/") + QString::fromUtf8(chapters::systemPictures()[0].file)
            << true;
    }
    void requiredContent() {
        QFETCH(QString, file);
        QFETCH(bool, corrupt);
        Env e;
        if (corrupt)
            e.f.writeFile(file, "no picture");
        else
            e.f.removeFile(file);
        const QByteArray questions = corrupt ? common::readBytes(e.f.path(kQuestions)) : "";
        SystemOverview& w = open();
        QCOMPARE(e.f.app->ended(), !corrupt);
        if (!corrupt) {
            QCOMPARE(e.f.dialogs->texts(), QStringList{kStop});
            return;
        }
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        QVERIFY(w.control<RichTextBox>("RichTextBox5").Text().isEmpty());
        // A teacher who edits the empty questions cannot put them over the real ones.
        core::state().questionsDirty = QStringLiteral("teorie_system");
        forms().unload("Form3");
        QCOMPARE(common::readBytes(e.f.path(kQuestions)), questions);
    }

    // An added photo takes the diagram's place; "Zobrazit systém" brings the diagram back and
    // puts the caption frame back to its normal place, also after "+ >>" and a later resize.
    void photoAndBackToTheDiagram() {
        Env e;
        SystemOverview& w = open();
        e.f.writeFile("edi_text.dat", "x");
        choosePhoto(w);
        QVERIFY(!w.showsDiagram());
        QVERIFY(w.control<PictureBox>("Picture1").isVisible());
        QVERIFY(!w.control<PictureBox>("Picture1").Picture().isNull());
        QVERIFY(w.control<Frame>("Frame3").isVisible());
        for (const char* b : {"Command27", "Command15", "Command16", "Command20"})
            QVERIFY2(w.control<CommandButton>(b).isEnabled(), b);
        for (const char* b : {"Command4", "Command5", "Command8", "Command17", "Command9"})
            QVERIFY2(!w.control<CommandButton>(b).Visible(), b);
        // A click on the photo opens nothing.
        const QStringList before = forms().loaded();
        w.control<PictureBox>("Picture1").click();
        QCOMPARE(forms().loaded(), before);

        w.control<CommandButton>("Command15").click();
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("1"));
        w.control<CommandButton>("Command27").click();
        QVERIFY(w.showsDiagram());
        QCOMPARE(w.control<RichTextBox>("RichTextBox2").Text(),
                 QString::fromUtf8("Přehled rostlin - část systematického přehledu..."));
        for (const char* b : {"Command27", "Command15", "Command16"})
            QVERIFY2(!w.control<CommandButton>(b).isEnabled(), b);
        auto& frame = w.control<Frame>("Frame3");
        QCOMPARE(frame.Top(), 7560);
        QCOMPARE(frame.Height(), 2655);
        QVERIFY(w.control<CommandButton>("Command15").Visible());
        QVERIFY(!w.control<CommandButton>("Command18").Visible());
        QCOMPARE(core::state().enlargedCaption, QStringLiteral("0"));
        // The photo stays chosen beneath the diagram.
        QCOMPARE(w.control<FileListBox>("File1").ListIndex(), 0);
        w.setHeight(11265 + 600);
        QCOMPARE(frame.Height(), 2655 + 600);
    }

    // The caption save writes the chosen photo's two caption files in the user tree, without a
    // beep; with no photo chosen it writes nothing, and a failed write says so.
    void captionSave_data() {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("photo chosen") << true << false;
        QTest::newRow("no photo") << false << false;
        QTest::newRow("no write access") << true << true;
    }
    void captionSave() {
        QFETCH(bool, photo);
        QFETCH(bool, readOnly);
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        SystemOverview& w = open();
        if (photo) choosePhoto(w);
        w.control<CommandButton>("Command15").click();
        w.control<CommandButton>("Command18").click();
        type(w.control<RichTextBox>("RichTextBox1"), QStringLiteral("Les v zime"));
        // A file where the captions' folder belongs: nothing can be written there.
        if (readOnly) e.f.writeFile(kCaptions.chopped(1), "x");
        QVERIFY(w.runCommand("ulozit"));
        QCOMPARE(e.f.dialogs->beeps, 0);
        const bool written = photo && !readOnly;
        QCOMPARE(QFileInfo::exists(e.f.path(kCaptions + "les.jpg.rtf")), written);
        if (written) QVERIFY(e.text(kCaptions + "les.jpg.rtf").contains("Les v zime"));
        QCOMPARE(e.f.dialogs->texts(), readOnly ? QStringList{kWriteError} : QStringList{});
        if (readOnly) QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QVERIFY(!QFileInfo::exists(e.f.path("soubory/texty/les.jpg.rtf")));
    }

    // A caption file that is there but cannot be read empties the boxes and is never replaced.
    void unreadableCaptionIsKept() {
        Env e;
        e.f.writeFile("edi_text.dat", "x");
        // A folder by the caption's name: there, and no text to read.
        QVERIFY(QDir().mkpath(e.f.path(kCaptions + "les.jpg.rtf")));
        SystemOverview& w = open();
        choosePhoto(w);
        QVERIFY(w.control<RichTextBox>("RichTextBox1").Text().isEmpty());
        QVERIFY(w.control<RichTextBox>("RichTextBox2").Text().isEmpty());
        w.control<CommandButton>("Command15").click();
        w.control<CommandButton>("Command18").click();
        type(w.control<RichTextBox>("RichTextBox1"), QStringLiteral("prepsano"));
        QVERIFY(w.runCommand("ulozit"));
        QVERIFY(QFileInfo(e.f.path(kCaptions + "les.jpg.rtf")).isDir());
    }

    // The portrait opens the founder's article on the encyclopedia of the setting; the web
    // buttons search the fixed words whatever is chosen.
    void webLinks_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("address");
        QTest::newRow("portrait") << "Image6"
                                  << "http://127.0.0.1:9/wiki/Carl_Linn%C3%A9";
        QTest::newRow("first engine")
            << "Command10" << settings::search1() + QStringLiteral("system%20vyssich%20rostlin");
        QTest::newRow("second engine")
            << "Command11"
            << settings::search2() +
                   QStringLiteral("syst%C3%A9m%20vy%C5%A1%C5%A1%C3%ADch%20rostlin");
    }
    void webLinks() {
        QFETCH(QString, control);
        QFETCH(QString, address);
        qputenv("FLAVINKA_ENCYCLOPEDIA", "http://127.0.0.1:9");
        Env e;
        SystemOverview& w = open();
        choosePhoto(w);
        w.control<ControlBase>(control).click();
        qunsetenv("FLAVINKA_ENCYCLOPEDIA");
        QCOMPARE(e.f.fakes.shell->opened, QStringList{address});
    }

    void qrNoteFollowsTheSwitch_data() {
        QTest::addColumn<QString>("qrSwitch");
        QTest::addColumn<bool>("shown");
        QTest::newRow("on") << "zobrazit" << true;
        QTest::newRow("off") << "" << false;
    }
    void qrNoteFollowsTheSwitch() {
        QFETCH(QString, qrSwitch);
        QFETCH(bool, shown);
        Env e;
        core::state().qrSwitch = qrSwitch;
        SystemOverview& w = open();
        QCOMPARE(w.control<CommandButton>("Command28").Visible(), shown);
    }

    // "." is Tab even while a toolbar is up; the page keys are the arrows wherever the focus is.
    void presenterKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("toolbar");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("period") << int(Qt::Key_Period) << QString()
                                << QList<int>{Qt::Key_Tab, Qt::Key_Period};
        QTest::newRow("period, notes toolbar up")
            << int(Qt::Key_Period) << "Toolbar2" << QList<int>{Qt::Key_Tab, Qt::Key_Period};
        QTest::newRow("page down")
            << int(Qt::Key_PageDown) << QString() << QList<int>{Qt::Key_Down, Qt::Key_PageDown};
        QTest::newRow("page up") << int(Qt::Key_PageUp) << QString()
                                 << QList<int>{Qt::Key_Up, Qt::Key_PageUp};
    }
    void presenterKeys() {
        QFETCH(int, key);
        QFETCH(QString, toolbar);
        QFETCH(QList<int>, sent);
        Env e;
        SystemOverview& w = open();
        QApplication::setActiveWindow(w.window());
        if (!toolbar.isEmpty()) w.control<Toolbar>(toolbar).setVisible(true);
        auto& button = w.control<CommandButton>("Command27");
        button.setEnabled(true);
        button.setFocus();
        testing::KeyLog log;
        button.installEventFilter(&log);
        QTest::keyClick(&button, Qt::Key(key));
        QCOMPARE(log.keys, sent);
    }

    // Only a window taller than the base moves the diagram's lower rows.
    void layoutMovesTheLowerRows_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("labelTop");  // Label24, -1: not moved
        QTest::addColumn<double>("lineEnd");   // Line27's height
        QTest::addColumn<double>("diagram");   // Picture3's height
        QTest::newRow("base") << 11265.0 << -1.0 << -1.0 << 9855.0;
        QTest::newRow("lower") << 10000.0 << -1.0 << -1.0 << 8590.0;
        QTest::newRow("taller") << 12265.0 << 6760.0 << 2440.0 << 10855.0;
    }
    void layoutMovesTheLowerRows() {
        QFETCH(double, height);
        QFETCH(double, labelTop);
        QFETCH(double, lineEnd);
        QFETCH(double, diagram);
        using P = chapters::LayoutProperty;
        const auto r = chapters::systemLayout({.outerWidth = 15240, .outerHeight = height});
        QVERIFY(r.complete);
        QCOMPARE(chapters::layoutValue(r, "Label24", P::Top), labelTop);
        QCOMPARE(chapters::layoutValue(r, "Line27", P::Height), lineEnd);
        QCOMPARE(chapters::layoutValue(r, "Picture3", P::Height), diagram);
        // The gymnosperms never move, the left column's buttons always do.
        QCOMPARE(chapters::layoutValue(r, "Command25", P::Top), -1.0);
        QCOMPARE(chapters::layoutValue(r, "Command27", P::Top), 8640 + height - 11265);
    }

    void layoutFonts_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("os");
        QTest::addColumn<double>("buttons");
        QTest::newRow("base") << 15240.0 << "" << 10.0;
        QTest::newRow("notes box 3200 wide") << 16140.0 << "" << 10.0;
        QTest::newRow("notes box 3201 wide") << 16141.0 << "" << 11.0;
        QTest::newRow("XP base is narrower") << 16021.0 << "Windows XP" << 11.0;
    }
    void layoutFonts() {
        QFETCH(double, width);
        QFETCH(QString, os);
        QFETCH(double, buttons);
        const auto r =
            chapters::systemLayout({.outerWidth = width, .outerHeight = 11265, .osName = os});
        for (const auto& f : r.fonts)
            if (f.control == "Command1" || f.control == "Command24") QCOMPARE(f.points, buttons);
        QCOMPARE(r.fonts.size(), size_t(22));
    }

    // A window too small for its parts stops the run at the first size that would be negative.
    void layoutStopsAtANegativeSize() {
        using P = chapters::LayoutProperty;
        const auto narrow = chapters::systemLayout({.outerWidth = 12000, .outerHeight = 11265});
        QVERIFY(!narrow.complete);
        QVERIFY(narrow.steps.empty());  // the notes box comes first
        const auto low = chapters::systemLayout({.outerWidth = 15240, .outerHeight = 6000});
        QVERIFY(!low.complete);
        QCOMPARE(chapters::layoutValue(low, "Label3", P::Left), 6720.0);
        QCOMPARE(chapters::layoutValue(low, "RichTextBox6", P::Height), -1.0);
    }

    void enlargedFrameTakesTheFullHeight() {
        using P = chapters::LayoutProperty;
        const auto r = chapters::systemLayout(
            {.outerWidth = 15240, .outerHeight = 11765, .enlargedFlag = QStringLiteral("1")});
        QCOMPARE(chapters::layoutValue(r, "Frame3", P::Height), 9855.0 + 500);
        QCOMPARE(chapters::layoutValue(r, "RichTextBox1", P::Height), 9495.0 + 500);
    }
};

QTEST_MAIN(SystemOverviewTest)
#include "test_system_overview.moc"
