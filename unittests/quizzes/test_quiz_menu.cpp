/*
 * Checks the form with the menu of tests, from loading it to leaving it. A test gets a new fixture
 * from init and sets up what the form reads at load, such as the stored name, the log-on name,
 * edi_jm.dat or a picture file, before showing the form. It then acts through the controls and
 * looks at the shared state, the recorded messages and the loaded forms. A main thread is the
 * name, which goes from the state or the log-on into the name box, through checks, back into the
 * state and on to the chosen test's own box.
 */
#include <QtTest>
#include <cmath>

#include "content/test_content.h"
#include "core/history.h"
#include "core/state.h"
#include "quizzes/menu/quiz_menu.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "ui/forms.h"

using testing::Fixture;

namespace {

// Expected both for a refused key or paste and for a name turned down at load or at a test button.
// testButtonNames also tells by this text that the title is not to be compared.
const QString kRefused = QStringLiteral("Nesprávný znak! Vložte jiný!");
const QString kTooLong = QStringLiteral("Jméno je příliš dlouhé!");

// Key code 0 with the character as its text lets through letters no key constant stands for.
// sendEvent handles the press before it returns, so the result can be checked at once. One QChar
// is the limit, so a surrogate pair does not fit.
void typeChar(QWidget* w, QChar c) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
}

// Sends the enter or leave event straight to the widget, so the real mouse pointer plays no part
// and the handlers have run by the time this returns.
void hover(QWidget* w, bool enter) {
    if (enter) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
}

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns({"Form10", "Form52", "Form124"});
        content::writeTestContent(f_->root(), true);
    }
    // Runs even after a failed comparison. The old fixture is gone before init makes the next;
    // without this, make_unique would build the new one while the old one still lived.
    void cleanup() { f_.reset(); }

    void loadFillsTheNameBox_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("logon");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("refused");
        QTest::newRow("current name") << "Eva"
                                      << "zak" << false << "Eva" << false;
        QTest::newRow("log-on name") << ""
                                     << "zak" << false << "zak" << false;
        QTest::newRow("editable with the marker") << ""
                                                  << "zak" << true << "zak" << false;
        QTest::newRow("no log-on name") << ""
                                        << "" << false << "" << false;
        // The log-on name is checked as well; a refused one leaves the box empty and brings one
        // message.
        QTest::newRow("log-on name with a slash") << ""
                                                  << "a/b" << false << "" << true;
        QTest::newRow("log-on name outside 1250") << ""
                                                  << "Ива" << false << "" << true;
    }
    void loadFillsTheNameBox() {
        QFETCH(QString, current);
        QFETCH(QString, logon);
        QFETCH(bool, marker);
        QFETCH(QString, shown);
        QFETCH(bool, refused);
        core::state().jmeno = current;
        f_->fakes.system->logon = logon;
        // The file's presence is what unlocks the box; without it the name shown cannot be edited.
        if (marker) f_->writeFile("edi_jm.dat", "x\r\n");
        core::state().admin = "ano";  // plays no part in the lock
        auto& m = ui::forms().show("Form46");
        auto& box = m.control<ui::TextBox>("Text1");
        QCOMPARE(box.Text(), shown);
        QCOMPARE(box.Locked(), !marker);
        // Loading only fills the box. The name reaches the state later, when the user starts a
        // test or goes home.
        QCOMPARE(core::state().jmeno, current);
        QCOMPARE(f_->dialogs->texts(), refused ? QStringList{kRefused} : QStringList{});
        QCOMPARE(core::history::entries().last(), QString("46"));
        QCOMPARE(m.control<ui::Label>("Label30").Caption(),
                 QString("FLAVINKA - Chlorovka v. 4.0.1"));
        QCOMPARE(m.Caption(), QStringLiteral("FLAVINKA - Testy znalostí - TESTOVÁ ČÁST ::.."));
        QCOMPARE(m.control<ui::Label>("Label1").Caption(),
                 QStringLiteral("..::TESTY ZNALOSTÍ ::.."));
        QVERIFY(m.control<ui::PictureBox>("Picture2").hasPicture());
    }

    // With the box locked a log-on name that is too long could never take a test: it is cut.
    void longLogOnNameIsCut_data() {
        QTest::addColumn<QString>("logon");
        QTest::addColumn<QString>("shown");
        QTest::newRow("300 letters") << QString(300, 'a') << QString(100, 'a');
        // Two bytes each in UTF-8, so 100 letters and ".txt" come to 204 bytes and the limit of
        // 100 characters is what cuts.
        QTest::newRow("300 Czech letters")
            << QString(300, QChar(0x159)) << QString(100, QChar(0x159));
        // 83 of them and ".txt" are 253 bytes, one more would be 256.
        QTest::newRow("300 euro signs")
            << QString(300, QChar(0x20AC)) << QString(83, QChar(0x20AC));
        QTest::newRow("just short enough") << QString(100, 'b') << QString(100, 'b');
    }
    void longLogOnNameIsCut() {
        QFETCH(QString, logon);
        QFETCH(QString, shown);
        f_->fakes.system->logon = logon;
        auto& m = ui::forms().show("Form46");
        auto& box = m.control<ui::TextBox>("Text1");
        QVERIFY(box.Locked());
        QCOMPARE(box.Text(), shown);
        QVERIFY(core::state().jmeno.isEmpty());
        m.control<ui::CommandButton>("Command2").click();
        QVERIFY2(f_->dialogs->messages.isEmpty(), qPrintable(f_->dialogs->texts().join("|")));
        QCOMPARE(core::state().jmeno, shown);
        QCOMPARE(ui::forms().get("Form9").control<ui::TextBox>("Text21").Text(), shown);
    }

    void typedCharacters_data() {
        QTest::addColumn<QString>("ch");
        QTest::addColumn<bool>("refused");
        for (const char* c : {"\\", "/", ":", ";", "*", "!", "\"", "<", ">", "?", "|"})
            QTest::newRow(c) << QString(c) << true;
        QTest::newRow("outside 1250") << QStringLiteral("ж") << true;
        QTest::newRow("a") << "a" << false;
        QTest::newRow("č") << QStringLiteral("č") << false;
        QTest::newRow("blank") << " " << false;
        // One dot alone is fine here; the pair in "a..b" is caught later, at the test button.
        QTest::newRow("dot") << "." << false;
    }
    void typedCharacters() {
        QFETCH(QString, ch);
        QFETCH(bool, refused);
        // A locked box would not take typing, and an empty log-on name leaves the box empty, so
        // its text afterwards is just the typed character or nothing.
        f_->writeFile("edi_jm.dat", "x\r\n");
        f_->fakes.system->logon.clear();
        auto& box = ui::forms().show("Form46").control<ui::TextBox>("Text1");
        typeChar(&box, ch.at(0));
        QCOMPARE(box.Text(), refused ? QString() : ch);
        QCOMPARE(f_->dialogs->texts(), refused ? QStringList{kRefused} : QStringList{});
        if (refused) {
            QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Špatný znak!"));
            QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbCritical));
        }
    }

    void pastedText_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("path") << "../../etc" << true;
        QTest::newRow("line break") << "a\nb" << true;
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("semicolon") << "a;b" << true;
        // Outside the basic plane, so it is two QChars; it can come in by pasting but not through
        // typeChar.
        QTest::newRow("outside 1250") << QStringLiteral("😀") << true;
        QTest::newRow("plain") << QStringLiteral("Jan Novák") << false;
    }
    void pastedText() {
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        f_->writeFile("edi_jm.dat", "x\r\n");
        auto& box = ui::forms().show("Form46").control<ui::TextBox>("Text1");
        QCOMPARE(box.Text(), QString("zak"));
        box.insert(pasted);  // what a paste does
        // A refused paste is dropped whole, its good letters too: "a;b" leaves "zak", not "zakab".
        // An accepted one lands behind the old text, as in "zakJan Novák".
        QCOMPARE(box.Text(), refused ? QString("zak") : "zak" + pasted);
        QCOMPARE(f_->dialogs->texts(), refused ? QStringList{kRefused} : QStringList{});
    }

    void testButtonNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << QStringLiteral("Zapiš své jméno!");
        QTest::newRow("dots") << "a..b" << kRefused;
        QTest::newRow("too long") << QString(120, 'a') << kTooLong;
        // Only 90 characters, but at 3 bytes each they make 274 bytes with ".txt", more than the
        // 255 a file name may have.
        QTest::newRow("too many bytes") << QString(90, QChar(0x20AC)) << kTooLong;
        QTest::newRow("300 characters") << QString(300, 'a') << kTooLong;
        // Blanks count as a name; it is the empty box that is told to fill one in.
        QTest::newRow("blanks only") << "   " << QString();
        // The name becomes a file, which a Windows file server cannot make of a device name;
        // "Petr..txt" it makes.
        QTest::newRow("device name") << "CON" << kRefused;
        QTest::newRow("dot at the end") << "Petr." << QString();
        QTest::newRow("diacritics") << QStringLiteral("Žofie Čermáková") << QString();
        // 100 letters of 2 bytes and ".txt" make 204 bytes, so both limits are kept.
        QTest::newRow("long Czech name") << QString(100, QChar(0x17E)) << QString();
    }
    void testButtonNames() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The name goes in through the state, not by typing, so the key filter never sees it and
        // the button's own check has to catch it. The load shows it without a message, which is
        // why one text is expected in all.
        core::state().jmeno = name;
        f_->fakes.system->logon.clear();
        auto& m = ui::forms().show("Form46");
        m.control<ui::CommandButton>("Command2").click();
        if (!message.isEmpty()) {
            QCOMPARE(f_->dialogs->texts(), QStringList{message});
            QCOMPARE(f_->dialogs->messages[0].style, int(ui::vbCritical));
            if (message != kRefused)
                QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Jméno..."));
            // A refusal keeps the menu open and loads no test, so the name can be put right.
            QVERIFY(!ui::forms().isLoaded("Form9"));
            QVERIFY(m.isLoaded());
            return;
        }
        QVERIFY(f_->dialogs->messages.isEmpty());
        QCOMPARE(core::state().jmeno, name);
        auto& test = ui::forms().get("Form9");
        QVERIFY(test.isVisible());
        QCOMPARE(test.control<ui::TextBox>("Text21").Text(), name);
        QVERIFY(!ui::forms().isLoaded("Form46"));
    }

    void nameBoxOfEveryTest_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("box");
        QTest::newRow("fill-in") << "Command19"
                                 << "Form61"
                                 << "Text21";
        QTest::newRow("multiple choice") << "Command11"
                                         << "Form52"
                                         << "Text21";
        QTest::newRow("custom type-ahead") << "Command56"
                                           << "Form119"
                                           << "Text21";
        QTest::newRow("drag and drop") << "Command58"
                                       << "Form124"
                                       << "Text1";
    }
    void nameBoxOfEveryTest() {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, box);
        f_->writeFile("edi_jm.dat", "x\r\n");
        auto& m = ui::forms().show("Form46");
        m.control<ui::TextBox>("Text1").setText(QStringLiteral("Eva Malá"));
        m.control<ui::CommandButton>(button).click();
        QCOMPARE(core::state().jmeno, QStringLiteral("Eva Malá"));
        QCOMPARE(ui::forms().get(target).control<ui::TextBox>(box).Text(),
                 QStringLiteral("Eva Malá"));
        QVERIFY(!ui::forms().isLoaded("Form46"));
    }

    void testsNotBuiltAreDisabled_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("fill-in") << "Command2" << true;
        QTest::newRow("stand-in multiple choice") << "Command11" << true;
        QTest::newRow("multiple choice") << "Command20" << true;
        QTest::newRow("rose multiple choice") << "Command50" << true;
        QTest::newRow("ten-question multiple choice") << "Command22" << true;
        QTest::newRow("fixed-order multiple choice") << "Command43" << true;
        QTest::newRow("labelling") << "Command1" << true;
        QTest::newRow("pollination") << "Command45" << true;
        QTest::newRow("mosses") << "Command60" << true;
        QTest::newRow("clubmosses") << "Command61" << true;
        QTest::newRow("horsetails") << "Command62" << true;
        QTest::newRow("ferns") << "Command63" << true;
        QTest::newRow("sciences") << "Command64" << true;
        QTest::newRow("leaves") << "Command37" << true;
        QTest::newRow("fleshy fruits") << "Command46" << true;
        QTest::newRow("dry fruits") << "Command47" << true;
        QTest::newRow("custom") << "Command55" << true;
        QTest::newRow("custom type-ahead") << "Command56" << true;
        QTest::newRow("custom drag and drop") << "Command58" << true;
        QTest::newRow("games") << "Command4" << true;
        QTest::newRow("search") << "Command48" << true;
        QTest::newRow("results") << "Command5" << true;
        QTest::newRow("poisonous plants") << "Command51" << true;
        QTest::newRow("medicinal plants") << "Command53" << true;
        QTest::newRow("useful plants") << "Command54" << true;
    }
    void testsNotBuiltAreDisabled() {
        QFETCH(QString, button);
        QFETCH(bool, enabled);
        auto& m = ui::forms().show("Form46");
        auto& b = m.control<ui::CommandButton>(button);
        QCOMPARE(b.Enabled(), enabled);
        // Hover handling is tied to being enabled: a button that works must also react to the
        // pointer.
        QCOMPARE(b.hasHover(), enabled);
        hover(&b, true);
        if (!enabled)
            QCOMPARE(m.control<ui::Label>("Label1").Caption(),
                     QStringLiteral("..::TESTY ZNALOSTÍ ::.."));
    }

    // "* Editor testů *": the editor over the menu for the administrator, the login otherwise.
    void testEditorButton_data() {
        QTest::addColumn<bool>("admin");
        QTest::newRow("administrator") << true;
        QTest::newRow("pupil") << false;
    }
    void testEditorButton() {
        QFETCH(bool, admin);
        if (admin) core::state().admin = QStringLiteral("ano");
        auto& m = ui::forms().show("Form46");
        auto& b = m.control<ui::CommandButton>("Command57");
        QVERIFY(b.Enabled());
        b.click();
        testing::settle();
        // The administrator gets the editor with the menu still loaded behind it; for a pupil the
        // menu closes and the login takes its place.
        QCOMPARE(ui::forms().isLoaded("Form118"), admin);
        QCOMPARE(ui::forms().isLoaded("Form46"), admin);
        QCOMPARE(ui::forms().isLoaded("Form14"), !admin);  // no password file: the first login
    }

    void previews_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("photo");
        QTest::newRow("Command2") << "Command2" << QStringLiteral("Bobovité...")
                                  << QStringLiteral("vlčí bob mnoholistý.jpg");
        QTest::newRow("Command9") << "Command9" << QStringLiteral("Hvězdnicovité...")
                                  << QStringLiteral("heřmánek pravý.jpg");
        QTest::newRow("Command10") << "Command10" << QStringLiteral("Hvězdnicovité...")
                                   << QStringLiteral("sedmikráska obecná.jpg");
        QTest::newRow("Command15") << "Command15" << QStringLiteral("Mákovité...")
                                   << QStringLiteral("vlaštovičník větší.jpg");
        QTest::newRow("Command11") << "Command11" << QStringLiteral("Bobovité...")
                                   << QStringLiteral("vlčí bob mnoholistý.jpg");
        QTest::newRow("Command58")
            << "Command58" << QStringLiteral("Procvičovací testy s přiřazováním...")
            << QStringLiteral("slunečnice roční.jpg");
    }
    void previews() {
        QFETCH(QString, button);
        QFETCH(QString, text);
        QFETCH(QString, photo);
        auto& m = ui::forms().show("Form46");
        auto& b = m.control<ui::CommandButton>(button);
        auto& title = m.control<ui::Label>("Label1");
        auto& preview = m.control<ui::PictureBox>("Picture2");
        hover(&b, true);
        QCOMPARE(title.Caption(), text);
        QCOMPARE(b.BackColor(), QColor(210, 250, 10));
        QVERIFY(preview.hasPicture());
        hover(&b, false);
        // Leaving does not bring back the heading shown at load, which has dots and capitals; it
        // sets a plain one of its own.
        QCOMPARE(title.Caption(), QStringLiteral("Testy znalostí"));
        QCOMPARE(b.BackColor(), ui::buttonFace());
        // A missing photo leaves the box empty and says nothing.
        f_->removeFile("soubory/" + photo);
        // The photo was shown a moment ago, so an empty box now means it is read from disk on
        // hovering again and not kept.
        hover(&b, true);
        QVERIFY(!preview.hasPicture());
        QCOMPARE(title.Caption(), text);
        hover(&b, false);
        QVERIFY(preview.hasPicture());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void previewPhotosOfTheTable() {
        // Every preview photo of the table exists in the content tree.
        for (const quizzes::TestButton& b : quizzes::testButtons())
            QVERIFY2(f_->exists("soubory/" + QString::fromUtf8(b.previewPhoto)), b.previewPhoto);
        QVERIFY(f_->exists(QStringLiteral("soubory/slunečnice roční_3.jpg")));
        // A row added to or taken from the table must be matched here.
        QCOMPARE(int(quizzes::testButtons().size()), 56);
    }

    void missingBackgroundSaysSoAndStaysOpen() {
        // Taken away before the form is shown, since the load reads it. The loss costs one
        // message; the menu still opens and the program runs on.
        f_->removeFile("soubory/pozadi_2.jpg");
        auto& m = ui::forms().show("Form46");
        QCOMPARE(f_->dialogs->texts(), QStringList{QStringLiteral(
                                           "Soubor nebyl nalezen! Zkontrolujte instalaci obrázků v "
                                           "adresáři programu.")});
        QVERIFY(!f_->app->ended());
        QVERIFY(m.isVisible());
    }

    void homeStoresTheNameEvenEmpty() {
        core::state().jmeno = "Eva";
        f_->writeFile("edi_jm.dat", "x\r\n");
        auto& m = ui::forms().show("Form46");
        m.control<ui::TextBox>("Text1").setText(QString());
        // Qt matches shortcuts against the active window, so the menu is made active before Escape
        // is sent.
        QApplication::setActiveWindow(m.window());
        QTest::keyClick(m.window(), Qt::Key_Escape);
        // The empty box replaces "Eva" and brings no demand for a name, unlike starting a test,
        // which asks for one.
        QCOMPARE(core::state().jmeno, QString());
        QVERIFY(ui::forms().isLoaded("Form2"));
        QVERIFY(!ui::forms().isLoaded("Form46"));
    }

    void otherWaysOut_data() {
        // Here "how" is the word close, a menu item's name or a button's name; "menuOpen" says
        // whether the menu stays loaded under the form shown.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("close box") << "close" << false << "Form2";
        QTest::newRow("main menu item") << "menu" << false << "Form2";
        QTest::newRow("results") << "Command5" << true << "Form10";
        QTest::newRow("background") << "pozadi" << true << "Form114";
    }
    void otherWaysOut() {
        QFETCH(QString, how);
        QFETCH(bool, menuOpen);
        QFETCH(QString, shown);
        core::state().jmeno = "Eva";
        auto& m = ui::forms().show("Form46");
        m.control<ui::TextBox>("Text1").setText("Jiné");
        // A name that find does not know as a menu item is taken for a button. A new row of either
        // kind therefore needs no extra branch; only the close box has one of its own.
        if (how == "close")
            m.Unload(ui::CloseReason::User);
        else if (m.find<ui::MenuItem>(how))
            m.control<ui::MenuItem>(how).click();
        else
            m.control<ui::CommandButton>(how).click();
        QCOMPARE(ui::forms().isLoaded("Form46"), menuOpen);
        QVERIFY(ui::forms().get(shown).isVisible());
        QCOMPARE(core::state().jmeno,
                 QString("Eva"));  // only a test button or "> Úvod <" store it
    }

    void onlineResultsAndManual() {
        auto& m = ui::forms().show("Form46");
        auto& online = m.control<ui::CommandButton>("Command52");
        QCOMPARE(online.Caption(), QStringLiteral("Výsledky na www.flavinka.cz"));
        online.click();
        m.control<ui::CommandButton>("Command35").click();
        // What was opened is recorded in click order: the results page first, the manual second.
        // value() gives an empty string if nothing was opened, so the check fails without a crash.
        QCOMPARE(f_->fakes.shell->opened.value(0),
                 QString("http://www.flavinka.cz/vysledky/index.php"));
        QVERIFY(
            f_->fakes.shell->opened.value(1).endsWith(QStringLiteral("/Manuál k programu.pdf")));
        QVERIFY(m.isLoaded());
        m.control<ui::MenuItem>("konec").click();
        QVERIFY(f_->app->ended());
    }

    void back_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<QStringList>("after");
        // The main menu's load appends its own code again.
        QTest::newRow("to the main menu") << QStringList{"2"} << false << QStringList{"2", "2"};
        // Loading makes it 2, 46, 46. The step back lands on the menu's own code, so the form
        // stays, its back button is disabled and just 2 is left.
        QTest::newRow("opened twice") << QStringList{"2", "46"} << true << QStringList{"2"};
    }
    void back() {
        QFETCH(QStringList, before);
        QFETCH(bool, menuOpen);
        QFETCH(QStringList, after);
        f_->makeShellContent();
        for (const QString& c : before) core::history::append(c);
        auto& m = ui::forms().show("Form46");
        auto& button = m.control<ui::CommandButton>("Command59");
        button.click();
        QCOMPARE(ui::forms().isLoaded("Form46"), menuOpen);
        if (menuOpen) QVERIFY(!button.Enabled());
        if (!menuOpen) QVERIFY(ui::forms().isLoaded("Form2"));
        QCOMPARE(core::history::entries(), after);
    }

    void picturesClosedAtLoad() {
        ui::forms().add("Form28", [] { return new testing::EmptyStandIn("Form28"); });
        ui::forms().show("Form28");
        ui::forms().show("Form46");
        QVERIFY(!ui::forms().isLoaded("Form28"));
    }

    void mainMenuOpensTheTestMenu() {
        f_->makeShellContent();
        auto& main = ui::forms().show("Form2");
        auto& testy = main.control<ui::CommandButton>("Command13");
        // Both the button and the menu item must be enabled; the click on the button then swaps
        // the main menu for the menu of tests.
        QVERIFY(testy.Enabled());
        QVERIFY(main.control<ui::MenuItem>("testicky").Enabled());
        testy.click();
        QVERIFY(ui::forms().get("Form46").isVisible());
        QVERIFY(!ui::forms().isLoaded("Form2"));
    }

    // The two frames' captions lie inside their frames, clear of the border and of the
    // headings under them, and read plainly whatever lies under them (contrast of at least
    // 4.5 : 1 against the ground they are drawn on).
    void frameCaptionsInsideAndReadable_data() {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("heading");
        QTest::newRow("plants") << "Frame2" << "Label6";
        QTest::newRow("theory") << "Frame1" << "Label4";
    }
    void frameCaptionsInsideAndReadable() {
        QFETCH(QString, frame);
        QFETCH(QString, heading);
        auto& m = ui::forms().show("Form46");
        auto& f = m.control<ui::Frame>(frame);
        QLabel* caption = f.captionLabel();
        QVERIFY(caption && caption->isVisible());
        QCOMPARE(caption->text(), f.Caption());
        // Three pixels off each side keep the caption clear of the border. The caption's geometry
        // is in its parent's coordinates, which the frame's rect and the picture below share.
        const QRect inside = f.widget()->rect().adjusted(3, 3, -3, -3);
        QVERIFY2(inside.contains(caption->geometry()), "on the frame's border");
        QVERIFY(!caption->geometry().intersects(m.control<ui::Label>(heading).geometry()));
        // A label narrower than its text would cut it, so the width is held against the text
        // measured in the label's own font.
        QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(f.Caption()));
        // Relative luminance as in the WCAG contrast rule: each channel is made linear, then
        // weighted by how bright the eye sees it. The weights add up to 1, so black is 0 and white
        // is 1.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                v /= 255;
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) +
                   0.0722 * channel(c.blue());
        };
        // Grabbing the frame draws the caption together with what lies under it, so the ground is
        // taken as seen and not from a palette.
        const QImage shot = f.widget()->grab().toImage();
        // Read from the palette, because a pixel of a letter may be blended with the ground at its
        // edge.
        const QColor text = caption->palette().color(QPalette::WindowText);
        // The ground at the corners of the caption, round its text.
        for (const QPoint at : {caption->geometry().topLeft() + QPoint(1, 1),
                                caption->geometry().bottomRight() - QPoint(1, 1)}) {
            const double a = luminance(text), b = luminance(shot.pixelColor(at));
            // The lighter one goes on top, so dark on light and light on dark count alike. White
            // and black give 1.05 / 0.05 = 21, equal colours give 1.
            const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(TestMenu)
#include "test_quiz_menu.moc"
