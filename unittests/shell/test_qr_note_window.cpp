// The QR note window: its design, and the dated picture that a click on the code saves.

#include <QtTest>

#include "core/state.h"
#include "support/fixture.h"
#include "ui/controls.h"

using namespace ui;

namespace {

const QString kQuestion = QString::fromUtf8("Chcete přepsat dnes již uložený QR kód?");
const QString kNotSaved =
    QString::fromUtf8("Obrázek QR kódu nebyl uložen! Zřejmě nemáte oprávnění k zápisu.");

// A plain one-colour picture stands in for a QR code: the tests tell which picture reached the
// disk by its colour, black for the first save and white for a later one.
QPixmap code(QColor c) {
    QPixmap p(254, 254);
    p.fill(c);
    return p;
}

struct Env {
    testing::Fixture f;
    // Saving needs this folder to exist: missingFolderSaysSo removes it again and gets an error
    // instead of a file. The fixture is a member, so it is built before this body asks for its
    // root.
    Env() { QDir(f.root()).mkpath("soubory_uzivatel/qr_poznamky"); }
    // What a chapter does: the code into the box, the key, then show.
    Form& fill(const QString& key, QColor c = Qt::black) {
        Form& w = forms().get("Form134");
        // An invalid colour, as QColor() gives, puts a null pixmap into the box, which is how
        // emptyBoxSavesNothing clears it.
        w.control<PictureBox>("Picture12").setPicture(c.isValid() ? code(c) : QPixmap());
        core::state().qrKey = key;
        w.Show();
        return w;
    }
    void click() { forms().get("Form134").control<PictureBox>("Picture12").click(); }
    // One pixel is enough, as the pictures have a single colour. If the file is missing, the null
    // image yields an invalid colour, which equals neither black nor white, so the comparison
    // fails.
    QColor saved(const QString& file) const {
        return QImage(f.path("soubory_uzivatel/qr_poznamky/" + file)).pixelColor(5, 5);
    }
};

}  // namespace

class QrNoteWindow : public QObject {
    Q_OBJECT
  private slots:
    void design() {
        Env e;
        Form& w = forms().get("Form134");
        QCOMPARE(w.Caption(), QString::fromUtf8("Poznámka do QR kódu..."));
        QCOMPARE(w.ScaleWidth(), 3840);
        QCOMPARE(w.ScaleHeight(), 4725);
        QCOMPARE(w.control<PictureBox>("Picture12").ToolTipText(),
                 QString::fromUtf8("Kliknutím ulož QR kód do složky uživatele..."));
        QCOMPARE(w.control<CommandButton>("Command1").Caption(), QString::fromUtf8("zavřít"));
        auto& note = w.control<Label>("Label1");
        QCOMPARE(note.Caption(),
                 QString::fromUtf8("Kvalita čtení QR kódu je ovlivněna počtem znaků!"));
        QCOMPARE(note.ForeColor(), QColor(128, 128, 128));
    }

    // The file name joins the key, the fake clock's date and .bmp: bobovite on 17 December 2026
    // gives bobovite_2026_12_17.bmp. One beep marks the successful save.
    void firstSaveOfTheDayAsksNothing() {
        Env e;
        e.fill("bobovite");
        e.click();
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(e.f.dialogs->beeps, 1);
        QCOMPARE(e.saved("bobovite_2026_12_17.bmp"), QColor(Qt::black));
    }

    // A second save the same day asks; No keeps the old file and gives no beep.
    void secondSaveAsks_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QColor>("kept");
        QTest::addColumn<int>("beeps");
        // The first click has already beeped once. Yes overwrites black with white and beeps
        // again, 1 + 1 = 2; No leaves black and the count at 1.
        QTest::newRow("yes") << int(vbYes) << QColor(Qt::white) << 2;
        QTest::newRow("no") << int(vbNo) << QColor(Qt::black) << 1;
    }
    void secondSaveAsks() {
        QFETCH(int, answer);
        QFETCH(QColor, kept);
        QFETCH(int, beeps);
        Env e;
        e.fill("bobovite");
        e.click();
        e.fill("bobovite", Qt::white);
        // The answer is queued before the click, because the question is asked and answered while
        // click() runs.
        e.f.dialogs->answers << answer;
        e.click();
        QCOMPARE(e.f.dialogs->messages.size(), 1);
        const Message m = e.f.dialogs->messages[0];
        QCOMPARE(m.text, kQuestion);
        QCOMPARE(m.title, QString::fromUtf8("Dotaz"));
        QCOMPARE(m.buttons(), int(vbYesNo));
        QCOMPARE(m.icon(), 0);
        QCOMPARE(e.f.dialogs->beeps, beeps);
        QCOMPARE(e.saved("bobovite_2026_12_17.bmp"), kept);
    }

    void nextDayAndOtherChapterMakeNewFiles() {
        Env e;
        e.fill("bobovite");
        e.click();
        e.fill("ruzovite", Qt::white);
        e.click();
        // A full day in milliseconds, 86,400,000, still fits an int. It moves the date from the
        // 17th to the 18th, so bobovite gets a new file name and no question comes up.
        e.f.fakes.clock->advanceMs(24 * 3600 * 1000);
        e.fill("bobovite", Qt::white);
        e.click();
        QVERIFY(e.f.dialogs->messages.isEmpty());
        QCOMPARE(e.saved("bobovite_2026_12_17.bmp"), QColor(Qt::black));
        QCOMPARE(e.saved("ruzovite_2026_12_17.bmp"), QColor(Qt::white));
        QCOMPARE(e.saved("bobovite_2026_12_18.bmp"), QColor(Qt::white));
    }

    void missingFolderSaysSo() {
        Env e;
        QDir(e.f.path("soubory_uzivatel/qr_poznamky")).removeRecursively();
        e.fill("bobovite");
        e.click();
        QCOMPARE(e.f.dialogs->texts(), QStringList{kNotSaved});
        QCOMPARE(e.f.dialogs->messages[0].title, QString::fromUtf8("Chyba zápisu"));
        QCOMPARE(e.f.dialogs->messages[0].icon(), int(vbExclamation));
        QCOMPARE(e.f.dialogs->beeps, 0);
    }

    // After "Error!" the box is empty: nothing is asked, saved or replaced.
    void emptyBoxSavesNothing() {
        Env e;
        e.fill("bobovite");
        e.click();
        e.fill("bobovite", QColor());
        e.click();
        QVERIFY(e.f.dialogs->messages.isEmpty());
        // The one beep belongs to the first save; the click on the empty box adds none.
        QCOMPARE(e.f.dialogs->beeps, 1);
        QCOMPARE(e.saved("bobovite_2026_12_17.bmp"), QColor(Qt::black));
    }

    void closingLeavesTheFiles() {
        Env e;
        Form& w = e.fill("bobovite");
        e.click();
        w.control<CommandButton>("Command1").click();
        testing::settle();
        QVERIFY(!forms().isLoaded("Form134"));
        QCOMPARE(e.saved("bobovite_2026_12_17.bmp"), QColor(Qt::black));
        // Closing the window does not clear the key in the shared state.
        QCOMPARE(core::state().qrKey, QStringLiteral("bobovite"));
    }
};

QTEST_MAIN(QrNoteWindow)
#include "test_qr_note_window.moc"
