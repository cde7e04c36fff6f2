// The administrator password file, the admin gate and the three login windows.

#include <unistd.h>

#include <QPasswordDigestor>
#include <QtTest>

#include "admin/password.h"
#include "common/text_file.h"
#include "core/services.h"
#include "core/state.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"

using testing::Fixture;

namespace {

// Environment settings for one test, put back afterwards.
class EnvSetting {
  public:
    // A null value removes the variable, while an empty but non-null one would set it to an empty
    // string. The "unset" and "default" rows depend on this: they pass QByteArray(), which is
    // null.
    EnvSetting(const char* name, const QByteArray& value) : name_(name) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Leaves the variable unset. Tests that type 9047 without an EnvSetting of their own, such as
    // firstLoginForcesANewPassword, then get the default password even after the rows that set
    // "1234".
    ~EnvSetting() { qunsetenv(name_); }

  private:
    // Just the pointer is kept, no copy, so the text has to outlive the object. The tests pass
    // string literals.
    const char* name_;
};

// Text1 is the password box of both login windows and the first box of Form17; the repeated
// password is in Text2. Look the box up again after a press rather than keeping the reference:
// pressing Command1 may unload the window that owns it.
ui::TextBox& box(const QString& window, const char* name = "Text1") {
    return ui::forms().get(window).control<ui::TextBox>(name);
}
// The tests read the recorded messages and the loaded windows right after this call, so whatever
// the button does has to be finished when click() returns.
void press(const QString& window, const char* button) {
    ui::forms().get(window).control<ui::CommandButton>(button).click();
}

// The owner the gate unloads.
ui::Form& gateOwner() {
    // Shows Form2 afresh on each call, so a test can pass the gate a second time after
    // unloadAll().
    return ui::forms().show("Form2");
}

}  // namespace

// Qt Test runs each private slot as a test, once for each row of the slot with the same name and
// _data added. init() and cleanup() run around each row, so no row sees the fixture of another.
class Login : public QObject {
    Q_OBJECT
  private slots:
    // Form114 is loaded up front because a login that is to last switches its Label6, which
    // loginKeepsTheAdministratorLoggedInWhenTicked reads.
    void init() {
        f_ = std::make_unique<Fixture>();
        f_->makeShellContent();
        ui::forms().show("Form114");
    }
    // Destroys the fixture here and not through the next assignment in init(), which would build
    // the new one while the old one still existed.
    void cleanup() { f_.reset(); }

    void hashRecordRoundTrip() {
        const QString record = admin::hashRecord("tajné heslo");
        QVERIFY(record.startsWith(admin::kRecordPrefix));
        QVERIFY(admin::isHashRecord(record));
        QVERIFY(!record.contains("tajné"));
        // The password has a letter outside ASCII, but the record is made of a prefix, a round
        // count and Base64 parts joined by "$", so toLatin1() loses nothing.
        QVERIFY(admin::passwordMatches("tajné heslo", record.toLatin1()));
        // A fresh salt every time: the same password never gives the same record.
        QVERIFY(admin::hashRecord("tajné heslo") != record);
    }

    // Records written with Qt Network's digestor must still verify: the derivation is the same,
    // checked against the published vectors and against that digestor.
    void derivationIsStandardPbkdf2_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QByteArray>("expected");  // hex; empty: compare with the digestor
        // SHA-256 gives 32 bytes, so 64 bytes need two derived blocks. A mistake in the block
        // counter would show in the second half of the key.
        QTest::newRow("RFC 7914, one round, two blocks")
            << QByteArray("passwd") << QByteArray("salt") << 1 << 64
            << QByteArray(
                   "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
                   "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
        QTest::newRow("RFC 7914, 80000 rounds")
            << QByteArray("Password") << QByteArray("NaCl") << 80000 << 64
            << QByteArray(
                   "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
                   "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
        // 32 bytes is exactly one block. With no expected hex, this row rests on the comparison
        // with the digestor alone.
        QTest::newRow("a stored record's size")
            << QByteArray("tajné") << QByteArray(16, '\x5a') << 1000 << 32 << QByteArray();
        // 45 bytes are one whole block of 32 and the first 13 bytes of a second, so this row
        // covers cutting the last block short. The password is a null array, which has to derive
        // like any other.
        QTest::newRow("empty password, odd length")
            << QByteArray() << QByteArray("s") << 3 << 45 << QByteArray();
    }
    void derivationIsStandardPbkdf2() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, rounds);
        QFETCH(int, bytes);
        QFETCH(QByteArray, expected);
        const QByteArray key = admin::pbkdf2Sha256(password, salt, rounds, bytes);
        QCOMPARE(key.size(), bytes);
        // The fixed vector is checked just where the row has one. The digestor comparison after it
        // runs for each row, so the RFC rows also confirm the digestor.
        if (!expected.isEmpty()) QCOMPARE(key.toHex(), expected);
        QCOMPARE(key, QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password, salt,
                                                         rounds, bytes));
    }

    void typedPasswordMustBeExact_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same") << "Heslo 1" << true;
        QTest::newRow("case") << "heslo 1" << false;
        // Fails if the typed text is trimmed before it is hashed; the "case" row does the same for
        // folding case.
        QTest::newRow("trailing blank") << "Heslo 1 " << false;
        QTest::newRow("shorter") << "Heslo" << false;
        QTest::newRow("empty") << "" << false;
    }
    void typedPasswordMustBeExact() {
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // 1000 rounds keep the rows quick. passwordMatches() isn't told the count, so it has to
        // take it from the record, and records with different counts can stand side by side.
        QCOMPARE(admin::passwordMatches(typed, admin::hashRecord("Heslo 1", 1000).toLatin1()),
                 matches);
    }

    void damagedRecordsMatchNothing_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("no parts") << QByteArray("pbkdf2-sha256$");
        QTest::newRow("no rounds") << QByteArray("pbkdf2-sha256$x$AAAA$AAAA");
        QTest::newRow("zero rounds") << QByteArray("pbkdf2-sha256$0$AAAA$AAAA");
        // 2000000000 still fits a 32-bit int, whose maximum is 2147483647, so parsing the number
        // doesn't reject it. The salt and the 32-byte hash are well formed too: the count itself
        // has to be refused before any deriving starts, or the test would seem to hang.
        QTest::newRow("endless rounds")
            << QByteArray("pbkdf2-sha256$2000000000$AAAAAAAA$") + QByteArray(32, 'A').toBase64();
        // "AAAA" decodes to 3 bytes where a SHA-256 key has 32. A comparison over the stored
        // length alone would accept far too many passwords.
        QTest::newRow("short hash") << QByteArray("pbkdf2-sha256$10$AAAAAAAA$AAAA");
        // Rounds and hash are well formed here, so the missing salt is the one reason to refuse
        // the record.
        QTest::newRow("empty salt")
            << QByteArray("pbkdf2-sha256$10$$") + QByteArray(32, 'A').toBase64();
    }
    void damagedRecordsMatchNothing() {
        QFETCH(QByteArray, stored);
        // The empty text would match if a part that decodes to nothing were compared with nothing.
        // "AAAA" would match if the text of a part were compared as it stands.
        QVERIFY(!admin::passwordMatches("", stored));
        QVERIFY(!admin::passwordMatches("AAAA", stored));
    }

    // An old line holds each character's code shifted by the offset of the setting.
    void legacyLines_data() {
        QTest::addColumn<QByteArray>("offset");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("right") << QByteArray("3") << "abcž" << true;
        // "z" is 0x7A and becomes 0x7D, while the stored line ends in 0xA1, so the missing caron
        // is enough to fail.
        QTest::newRow("wrong") << QByteArray("3") << "abcz" << false;
        // With an offset of 4 "abcž" becomes "efg" and 0xA2, which differs from the stored line in
        // each byte.
        QTest::newRow("other offset") << QByteArray("4") << "abcž" << false;
        QTest::newRow("unset") << QByteArray() << "abcž" << false;
        // Text that isn't a number has to act like an unset variable and not like an offset of 0.
        QTest::newRow("no number") << QByteArray("tři") << "abcž" << false;
    }
    void legacyLines() {
        QFETCH(QByteArray, offset);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // "abcž" in Windows-1250 (ž is 0x9E), each code up by 3.
        const QByteArray stored("def\xa1");
        // passwordMatches() has no offset parameter and finds the value in the environment, so
        // this object has to be alive during the call below.
        EnvSetting setting("FLAVINKA_LEGACY_PASSWORD_OFFSET", offset);
        QCOMPARE(admin::passwordMatches(typed, stored), matches);
    }

    void legacyShiftPastTheCodePageMatchesNothing() {
        EnvSetting setting("FLAVINKA_LEGACY_PASSWORD_OFFSET", "10");
        // 0xFA + 10 wraps to 0x04; the wrapped line must not be taken for it.
        QVERIFY(!admin::passwordMatches(QString::fromUtf8("ú"), QByteArray("\x04")));
    }

    void constantTimeEqual_data() {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QByteArray("abc") << QByteArray("abc") << true;
        QTest::newRow("last byte") << QByteArray("abc") << QByteArray("abd") << false;
        QTest::newRow("prefix") << QByteArray("ab") << QByteArray("abc") << false;
        // The size is given because the constructor would otherwise stop at the NUL and make this
        // row equal. It catches a comparison that fills up the shorter text with zeros.
        QTest::newRow("zero padded") << QByteArray("ab") << QByteArray("ab\0", 3) << false;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    }
    void constantTimeEqual() {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        // Both orders are tried because the lengths may differ: code that loops over the first
        // argument could accept "ab" against "abc" and still refuse the reverse.
        QCOMPARE(admin::constantTimeEqual(a, b), equal);
        QCOMPARE(admin::constantTimeEqual(b, a), equal);
    }

    void gateLeadsByFileAndFlag_data() {
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("window");
        // The file decides between the first login and the login, and the flag decides whether the
        // login is skipped. Just the exact text "ano" skips it: with "ne" the gate asks for the
        // password as if the flag were empty.
        QTest::newRow("first login") << false << ""
                                     << "Form14";
        QTest::newRow("login") << true << ""
                               << "Form15";
        QTest::newRow("logged in") << true << "ano"
                                   << "Form16";
        QTest::newRow("other flag") << true << "ne"
                                    << "Form15";
    }
    void gateLeadsByFileAndFlag() {
        QFETCH(bool, file);
        QFETCH(QString, flag);
        QFETCH(QString, window);
        if (file) admin::savePassword("x");
        core::state().admin = flag;
        core::adminGate(gateOwner());
        // The gate unloads its owner whichever window it leads to, so a test that needs Form2
        // later relies on the login window to show it again.
        QVERIFY(!ui::forms().isLoaded("Form2"));
        QVERIFY(ui::forms().get(window).isVisible());
        for (const char* other : {"Form14", "Form15", "Form16"})
            if (window != other) QVERIFY2(!ui::forms().isLoaded(other), other);
    }

    void firstLoginWithTheInitialPassword_data() {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("default") << QByteArray() << "9047" << true;
        QTest::newRow("trailing blank") << QByteArray() << "9047 " << false;
        QTest::newRow("empty") << QByteArray() << "" << false;
        QTest::newRow("set") << QByteArray("1234") << "1234" << true;
        // A configured password replaces the default and doesn't add to it: once the variable
        // holds "1234", 9047 is refused.
        QTest::newRow("default when set") << QByteArray("1234") << "9047" << false;
    }
    void firstLoginWithTheInitialPassword() {
        QFETCH(QByteArray, setting);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        EnvSetting s("FLAVINKA_INITIAL_PASSWORD", setting);
        core::adminGate(gateOwner());
        box("Form14").setText(typed);
        press("Form14", "Command1");
        QVERIFY(!ui::forms().isLoaded("Form14"));
        // Holds for a right password as well: the first login neither sets the flag nor writes a
        // file. Until a new password is saved, the next pass through the gate is a first login
        // again.
        QVERIFY(core::state().admin.isEmpty());
        QVERIFY(!f_->exists("data.dat"));
        if (right) {
            QVERIFY(f_->dialogs->messages.isEmpty());
            QVERIFY(ui::forms().get("Form16").isVisible());
            // The panel and the password change open together, which is how the first login leads
            // straight to choosing a password.
            QVERIFY(ui::forms().get("Form17").isVisible());
            // Not logged in to stay: the panel offers the plain way out.
            QCOMPARE(ui::forms().get("Form16").control<ui::CommandButton>("Command5").Caption(),
                     QStringLiteral("Odhlásit"));
        } else {
            // One wrong try closes the window and goes back to Form2; there is no second try in
            // the same window.
            QCOMPARE(f_->dialogs->texts(), QStringList{"Špatné heslo!"});
            QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
            QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
            QVERIFY(ui::forms().get("Form2").isVisible());
            QVERIFY(!ui::forms().isLoaded("Form16"));
        }
    }

    // First login, a new password, and from then on the login window asks for it.
    void firstLoginForcesANewPassword() {
        // No file and no EnvSetting, so the gate leads to Form14 and takes the default password.
        core::adminGate(gateOwner());
        box("Form14").setText("9047");
        press("Form14", "Command1");
        box("Form17").setText("nové");
        box("Form17", "Text2").setText("nové");
        press("Form17", "Command1");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Heslo bylo úspěšně změněno!"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Hotovo!"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbInformation));
        QVERIFY(!ui::forms().isLoaded("Form17"));
        QVERIFY(ui::forms().get("Form16").isVisible());
        // A file that can't be opened gives an empty array, so the check of the line end below
        // fails plainly.
        const QByteArray bytes = [&] {
            QFile file(f_->path("data.dat"));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        QVERIFY(bytes.startsWith(admin::kRecordPrefix));
        QVERIFY(bytes.endsWith("\r\n"));
        // With the check above, exactly one line ended by CR LF: a save replaces the file and
        // doesn't append to it.
        QCOMPARE(bytes.count('\n'), 1);
        // Readable by the other accounts of a shared installation, as any file made there.
        {
            // The same mode as any file made in the folder, not one for the owner alone.
            QFile plain(f_->path("plain"));
            // The expected mode is taken from a file made on the spot, so the test holds under
            // whatever umask it runs. A temporary file renamed into place would typically be open
            // to its owner alone and fail here.
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            QCOMPARE(QFileInfo(f_->path("data.dat")).permissions(), plain.permissions());
        }

        // Stands in for a new start: the windows are gone, data.dat stays, and the flag is still
        // empty because the first login doesn't set it. The gate now has to choose Form15.
        ui::forms().unloadAll();
        core::adminGate(gateOwner());
        QVERIFY(ui::forms().get("Form15").isVisible());
        // With a password saved, the initial one has to stop working.
        box("Form15").setText("9047");
        press("Form15", "Command1");
        QVERIFY(ui::forms().get("Form2").isVisible());
        QVERIFY(!ui::forms().isLoaded("Form16"));
    }

    void deletingThePasswordFileBringsBackTheFirstLogin() {
        admin::savePassword("x");
        // The password was saved through the program a moment earlier, so the gate has to look at
        // the disk and not at anything remembered from the save.
        QFile::remove(f_->path("data.dat"));
        core::adminGate(gateOwner());
        QVERIFY(ui::forms().get("Form14").isVisible());
    }

    void loginKeepsTheAdministratorLoggedInWhenTicked_data() {
        QTest::addColumn<bool>("keep");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }
    void loginKeepsTheAdministratorLoggedInWhenTicked() {
        QFETCH(bool, keep);
        admin::savePassword("heslo");
        core::adminGate(gateOwner());
        auto& check = ui::forms().get("Form15").control<ui::CheckBox>("Check1");
        // The box starts ticked, so staying logged in is what happens unless the teacher unticks
        // it.
        QCOMPARE(check.Value(), int(ui::vbChecked));
        check.setValue(keep ? ui::vbChecked : ui::vbUnchecked);
        box("Form15").setText("heslo");
        press("Form15", "Command1");
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(!ui::forms().isLoaded("Form15"));
        QVERIFY(ui::forms().get("Form16").isVisible());
        // Ticked stores "ano", the one value the gate accepts. Unticked leaves the flag empty and
        // Label6 of Form114 hidden, yet the panel opens both times.
        QCOMPARE(core::state().admin, keep ? QStringLiteral("ano") : QString());
        QCOMPARE(ui::forms().get("Form114").control<ui::Label>("Label6").Visible(), keep);
    }

    void wrongPasswordsInTheLogin_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("case") << "Heslo";
        QTest::newRow("trailing blank") << "heslo ";
        // The initial password opens Form14 alone; it is no second key to a saved password.
        QTest::newRow("initial") << "9047";
        QTest::newRow("empty") << "";
    }
    void wrongPasswordsInTheLogin() {
        QFETCH(QString, typed);
        admin::savePassword("heslo");
        core::adminGate(gateOwner());
        box("Form15").setText(typed);
        press("Form15", "Command1");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Špatné heslo!"});
        QVERIFY(ui::forms().get("Form2").isVisible());
        QVERIFY(!ui::forms().isLoaded("Form15"));
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QVERIFY(core::state().admin.isEmpty());
    }

    void loginAcceptsALegacyFile() {
        EnvSetting setting("FLAVINKA_LEGACY_PASSWORD_OFFSET", "1");
        // Each letter of "heslo" moved up by one gives "iftmp". The CR LF isn't part of the
        // password, so it has to be dropped before the comparison.
        f_->writeFile("data.dat", "iftmp\r\n");
        core::adminGate(gateOwner());
        box("Form15").setText("heslo");
        press("Form15", "Command1");
        QVERIFY(f_->dialogs->messages.isEmpty());
        QVERIFY(ui::forms().get("Form16").isVisible());
    }

    void enterAndEscapeInTheLoginWindows_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first login Enter") << "Form14" << int(Qt::Key_Return) << "Form16";
        QTest::newRow("first login Esc") << "Form14" << int(Qt::Key_Escape) << "Form2";
        QTest::newRow("login Enter") << "Form15" << int(Qt::Key_Return) << "Form16";
        QTest::newRow("login Esc") << "Form15" << int(Qt::Key_Escape) << "Form2";
    }
    void enterAndEscapeInTheLoginWindows() {
        QFETCH(QString, window);
        QFETCH(int, key);
        QFETCH(QString, shown);
        // The saved password equals the initial one, so the same typed text is right in both
        // windows. Form14 needs the file to be absent.
        if (window == "Form15") admin::savePassword("9047");
        core::adminGate(gateOwner());
        auto& text = box(window);
        text.setText("9047");
        // A widget receives the focus just when its window is the active one, so this has to come
        // before setFocus().
        QApplication::setActiveWindow(ui::forms().get(window).window());
        text.setFocus();
        // The key unloads the window and the box with it, so text must not be used from here on.
        // Escape has to leave without a message although the right password is typed.
        QTest::keyClick(&text, Qt::Key(key));
        QVERIFY(!ui::forms().isLoaded(window));
        QVERIFY(ui::forms().get(shown).isVisible());
        QVERIFY(f_->dialogs->messages.isEmpty());
    }

    void closingTheLoginWindowsShowsTheMainMenu_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("first login") << "Form14";
        QTest::newRow("login") << "Form15";
    }
    void closingTheLoginWindowsShowsTheMainMenu() {
        QFETCH(QString, window);
        // Goes through the close event, as the title bar's button does, and not through unload()
        // or a press. Form2 wasn't shown by this test, so closing the window has to show it.
        ui::forms().show(window).window()->close();
        QVERIFY(!ui::forms().isLoaded(window));
        QVERIFY(ui::forms().get("Form2").isVisible());
    }

    void savingNeedsBothBoxes_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("first empty") << ""
                                     << "abc";
        QTest::newRow("second empty") << "abc"
                                      << "";
        // Two empty boxes are equal, so comparing them isn't enough: emptiness has to be checked
        // for itself.
        QTest::newRow("both empty") << ""
                                    << "";
    }
    void savingNeedsBothBoxes() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        // Neither the panel nor the flag is set up here, yet the message appears and the window
        // stays. The boxes are therefore checked before the question of who may save, which would
        // close the window without a word.
        ui::forms().show("Form17");
        box("Form17").setText(first);
        box("Form17", "Text2").setText(second);
        press("Form17", "Command1");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Zadej heslo!"});
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        // Here both texts stay so that the missing one can be added; after two different texts
        // both boxes are emptied.
        QCOMPARE(box("Form17").Text(), first);
        QCOMPARE(box("Form17", "Text2").Text(), second);
        QVERIFY(!f_->exists("data.dat"));
        QVERIFY(ui::forms().isLoaded("Form17"));
    }

    void savingTwoDifferentTextsSavesNothing() {
        admin::savePassword("staré");
        ui::forms().show("Form17");
        box("Form17").setText("abc");
        box("Form17", "Text2").setText("abd");
        press("Form17", "Command1");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Špatně potvrzené heslo!"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbExclamation));
        QVERIFY(box("Form17").Text().isEmpty());
        QVERIFY(box("Form17", "Text2").Text().isEmpty());
        // The mismatch is found before anything is written, so the old password still opens the
        // login.
        QVERIFY(admin::passwordMatches("staré", admin::readStoredPassword()));
    }

    // Opening the password change deletes nothing; closing it without saving keeps the old
    // password, or the first login while none was saved.
    void aCancelledChangeKeepsThePassword_data() {
        QTest::addColumn<bool>("saved");
        QTest::newRow("saved password") << true;
        QTest::newRow("first login") << false;
    }
    void aCancelledChangeKeepsThePassword() {
        QFETCH(bool, saved);
        if (saved) admin::savePassword("staré");
        // The bytes are compared and not the password: a fresh salt means that even saving the
        // same password again would change the record.
        const QByteArray before = saved ? admin::readStoredPassword() : QByteArray();
        if (saved) {
            auto& panel = ui::forms().show("Form16");
            panel.control<ui::CommandButton>("Command6").click();
        } else {
            core::adminGate(gateOwner());
            box("Form14").setText("9047");
            press("Form14", "Command1");
        }
        QVERIFY(ui::forms().get("Form17").isVisible());
        // With the change window open the file is as it was: still there if a password was saved,
        // and not yet made in a first login.
        QCOMPARE(f_->exists("data.dat"), saved);
        ui::forms().get("Form17").window()->close();
        QVERIFY(!ui::forms().isLoaded("Form17"));
        QVERIFY(ui::forms().get("Form16").isVisible());
        QCOMPARE(f_->exists("data.dat"), saved);
        if (saved) QCOMPARE(admin::readStoredPassword(), before);
        ui::forms().unloadAll();
        core::adminGate(gateOwner());
        // The gate confirms the outcome: a cancelled change asks for the old password, a cancelled
        // first login starts over.
        QVERIFY(ui::forms().get(saved ? "Form15" : "Form14").isVisible());
    }

    void aFailedSaveKeepsTheOldFileAndEnds() {
        // A folder where the file would go cannot be replaced by it.
        QVERIFY(QDir(f_->root()).mkpath("data.dat/x"));
        // Opens the change from the panel so that saving is allowed and really reaches the disk.
        ui::forms().show("Form16").control<ui::CommandButton>("Command6").click();
        box("Form17").setText("abc");
        box("Form17", "Text2").setText("abc");
        press("Form17", "Command1");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Na disk nelze zapisovat!"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        // Unlike a wrong or missing text, a failed write ends the program after its message.
        QVERIFY(f_->app->ended());
        QVERIFY(QFileInfo(f_->path("data.dat/x")).isDir());
    }

    // Only a teacher in the administration sets a password: the panel open (from the panel's
    // "Změnit heslo" or the first login), or logged in for the run. A change window left over
    // without one saves nothing and shows the main menu.
    void savingANewPasswordNeedsALoggedInTeacher_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<bool>("saves");
        QTest::newRow("from the panel") << ""
                                        << "panel" << true;
        QTest::newRow("first login") << ""
                                     << "first login" << true;
        QTest::newRow("logged in for the run") << "ano"
                                               << "" << true;
        QTest::newRow("not logged in") << ""
                                       << "" << false;
        QTest::newRow("other flag") << "ne"
                                    << "" << false;
        QTest::newRow("panel closed since") << ""
                                            << "panel closed" << false;
    }
    void savingANewPasswordNeedsALoggedInTeacher() {
        QFETCH(QString, flag);
        QFETCH(QString, opener);
        QFETCH(bool, saves);
        // Few rounds for the old password: only the window's own save takes the full count.
        if (opener != "first login")
            common::writeLines(admin::passwordFile(), {admin::hashRecord("staré", 1000)});
        core::state().admin = flag;
        // This row has no data.dat, because with one the gate would lead to Form15 and Form14
        // wouldn't be shown.
        if (opener == "first login") {
            core::adminGate(gateOwner());
            box("Form14").setText("9047");
            press("Form14", "Command1");
        } else if (opener.startsWith("panel")) {
            press("Form16", "Command6");
            // Taken down by code, the change window left open.
            if (opener == "panel closed") ui::forms().unload("Form16");
        } else {
            ui::forms().show("Form17");
        }
        testing::settle();
        QVERIFY(ui::forms().get("Form17").isVisible());
        box("Form17").setText("nové");
        box("Form17", "Text2").setText("nové");
        press("Form17", "Command1");
        testing::settle();
        QVERIFY(!ui::forms().isLoaded("Form17"));
        // One check serves both outcomes: the new password matches exactly when the row expects it
        // to be saved.
        QCOMPARE(admin::passwordMatches("nové", admin::readStoredPassword()), saves);
        if (saves) {
            QCOMPARE(f_->dialogs->texts(), QStringList{"Heslo bylo úspěšně změněno!"});
            // In the "logged in for the run" row nothing opened the panel before, so the save
            // itself has to show it.
            QVERIFY(ui::forms().get("Form16").isVisible());
        } else {
            // A refused save is silent: the window closes, the old password stays, and the main
            // menu appears.
            QVERIFY(f_->dialogs->messages.isEmpty());
            QVERIFY(admin::passwordMatches("staré", admin::readStoredPassword()));
            QVERIFY(!ui::forms().isLoaded("Form16"));
            QVERIFY(ui::forms().get("Form2").isVisible());
        }
    }

    // A password file that is there but cannot be read is no wrong password, and no missing
    // file either: the first login, which takes the initial password, stays closed.
    void anUnreadablePasswordFileSaysSo_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("no read permission") << "mode";
        // Opens, then fails to read (the process's memory at address 0), as a bad disk would.
        QTest::newRow("a read error") << "read";
    }
    void anUnreadablePasswordFileSaysSo() {
        QFETCH(QString, how);
        if (how == "folder") {
            QVERIFY(QDir(f_->root()).mkpath("data.dat/x"));
        } else if (how == "mode") {
            if (geteuid() == 0) QSKIP("root reads every file");
            admin::savePassword("heslo");
            // Leaves the owner write permission alone. The password typed below is the right one,
            // so the message can't come from a mismatch.
            QVERIFY(QFile::setPermissions(f_->path("data.dat"), QFile::WriteOwner));
        } else {
            if (!QFileInfo::exists("/proc/self/mem")) QSKIP("no /proc");
            QVERIFY(QFile::link("/proc/self/mem", f_->path("data.dat")));
        }
        core::adminGate(gateOwner());
        QVERIFY(!ui::forms().isLoaded("Form14"));
        // The gate asks whether something stands at the file's place, not whether it can be read.
        // All three cases lead to Form15, and the fault shows when the password is checked.
        QVERIFY(ui::forms().get("Form15").isVisible());
        box("Form15").setText("heslo");
        press("Form15", "Command1");
        QCOMPARE(f_->dialogs->texts(), QStringList{"Soubor s heslem nelze přečíst!"});
        QCOMPARE(f_->dialogs->messages[0].title, QStringLiteral("Chyba"));
        QCOMPARE(f_->dialogs->messages[0].icon(), int(ui::vbCritical));
        QVERIFY(!ui::forms().isLoaded("Form15"));
        QVERIFY(!ui::forms().isLoaded("Form16"));
        QVERIFY(ui::forms().get("Form2").isVisible());
        QVERIFY(core::state().admin.isEmpty());
    }

  private:
    std::unique_ptr<Fixture> f_;
};

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(Login)
#include "test_login.moc"
