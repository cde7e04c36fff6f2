// The program speaks Czech on a machine set to English: Qt's own dialogs and the text boxes'
// menu, each opened from its window as a user opens it, hold none of Qt's English words; the
// dialogs start at the desktop folder; the clocks show the Czech date and the 24-hour time.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QtTest>
#include <cstdlib>

#include "apps/program.h"
#include "chapters/template/chapter_screen.h"
#include "content/tablet_content.h"
#include "installer/register.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

using namespace ui;

namespace {

// Qt's English words that a Czech user must never meet in its dialogs and menus.
const QStringList kEnglish = {"Open",
                              "Cancel",
                              "Look in",
                              "File name",
                              "Files of type",
                              "Directory",
                              "Choose",
                              "Print",
                              "Options",
                              "Properties",
                              "Undo",
                              "Redo",
                              "Cut",
                              "Copy",
                              "Paste",
                              "Delete",
                              "Select All",
                              "Save",
                              "Close",
                              "Back",
                              "Forward",
                              "Parent Directory",
                              "Create New Folder",
                              "List View",
                              "Detail View",
                              "Name",
                              "Size",
                              "Type",
                              "Date Modified",
                              "Printer",
                              "Copies",
                              "Collate",
                              "Color",
                              "Colors",
                              "Basic colors",
                              "Custom colors",
                              "Add to Custom Colors",
                              "Pick Screen Color",
                              "Hue",
                              "Sat",
                              "Val",
                              "Red",
                              "Green",
                              "Blue",
                              "Alpha channel",
                              "Folder",
                              "Computer",
                              "Recent Places",
                              "Print to File",
                              "Page",
                              "Pages",
                              "Paper",
                              "Orientation",
                              "Portrait",
                              "Landscape",
                              "Location",
                              "Yes",
                              "No"};

// Every text a user reads in a dialog or menu: titles, labels, buttons, menu lines, tab and
// column headings, choices of lists and tooltips (not the names of files and folders).
QStringList textsOf(QWidget* top) {
    QStringList out{top->windowTitle()};
    QList<QWidget*> all = top->findChildren<QWidget*>();
    all.prepend(top);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(top) && w != top) continue;
        out << w->toolTip();
        if (auto* l = qobject_cast<QLabel*>(w)) out << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
        if (auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        if (auto* t = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < t->count(); ++i) out << t->tabText(i);
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i)
                out << h->model()->headerData(i, h->orientation()).toString();
        if (auto* m = qobject_cast<QMenu*>(w))
            for (QAction* a : m->actions()) out << a->text();
    }
    out.removeAll(QString());
    return out;
}

// The English words found in `texts`, as whole words ("&" of the shortcuts left out).
QStringList englishIn(const QStringList& texts) {
    QStringList found;
    for (QString t : texts) {
        t.remove('&');
        for (const QString& word : kEnglish)
            if (t.contains(QRegularExpression("\\b" + QRegularExpression::escape(word) + "\\b")))
                found << word + " (in \"" + t + "\")";
    }
    return found;
}

// What a dialog showed to the user, taken while it was up.
struct Seen {
    QString kind;
    QString title;
    QString folder;  // a file dialog's folder
    QStringList texts;
    bool shown = false;
};

// Waits, as a person does, for a dialog or menu to come up (a modal window, or a popup
// menu), reads it after 700 ms and closes it with Esc.
void answerWhenUp(Seen& seen) {
    auto* timer = new QTimer;
    timer->setInterval(100);
    auto waited = std::make_shared<int>(0);
    auto alive = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, alive, &seen] {
        // Nothing came up: the caller sees it and goes on; so does this watch.
        if ((*alive += 100) > 20000) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        QWidget* up = QApplication::activePopupWidget();
        if (!up) up = QApplication::activeModalWidget();
        if (!up || (*waited += 100) < 700) return;
        timer->stop();
        timer->deleteLater();
        seen.shown = true;
        seen.kind = QString::fromLatin1(up->metaObject()->className());
        seen.title = up->windowTitle();
        if (auto* d = qobject_cast<QFileDialog*>(up)) seen.folder = d->directory().absolutePath();
        seen.texts = textsOf(up);
        // With FLAVINKA_SHOTS=<folder>, the screen as the user sees it with the dialog up.
        const QString shots = qEnvironmentVariable("FLAVINKA_SHOTS");
        if (!shots.isEmpty() && up->screen()) {
            QDir().mkpath(shots);
            up->screen()->grabWindow(0).save(
                shots + "/" + QTest::currentTestFunction() + "_" +
                QString::fromLatin1(QTest::currentDataTag() ? QTest::currentDataTag() : "")
                    .replace(' ', '_') +
                ".png");
        }
        QTest::keyClick(up, Qt::Key_Escape);
    });
    timer->start();
}

// The pickers of the program, real; the message boxes stay recorded.
class RealPickers : public FakeDialogs {
  public:
    bool printerDialog(QPrinter& p) override { return real_->printerDialog(p); }
    bool colorDialog(QColor& c) override { return real_->colorDialog(c); }
    QString existingDirectory(const QString& title, const QString& start) override {
        FakeDialogs::existingDirectory(title, start);
        return real_->existingDirectory(title, start);
    }
    QString openFileName(const QString& title, const QString& start,
                         const QString& filter) override {
        FakeDialogs::openFileName(title, start, filter);
        return real_->openFileName(title, start, filter);
    }

  private:
    std::shared_ptr<Dialogs> real_ = realDialogs();
};

// A click of the user on a control.
void click(QWidget* w) {
    QApplication::setActiveWindow(w->window());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 8));
}

// A click of the right button: the press, and the menu request the window system makes of it.
void rightClick(QWidget* w) {
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    const QPoint at(10, 8);
    QTest::mousePress(w, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &menu);
    QTest::mouseRelease(w, Qt::RightButton, {}, at);
}

}  // namespace

class CzechEverywhere : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::Fixture> f_;
    std::shared_ptr<RealPickers> pickers_;

    void expectCzech(const Seen& seen) {
        // A text box's menu pops up without waiting for the user: it may still be up.
        QTRY_VERIFY2_WITH_TIMEOUT(seen.shown, "nothing came up", 10000);
        QVERIFY2(!seen.texts.isEmpty(), qPrintable(seen.kind));
        const QStringList english = englishIn(seen.texts);
        QVERIFY2(english.isEmpty(), qPrintable(seen.kind + ": " + english.join(", ")));
    }
    chapters::ChapterScreen& chapter() {
        testing::copyChapterTree(f_->root());
        testing::addUserFolders(f_->root(), "bobovite");
        for (const char* m : {"edi_obr.dat", "edi_soub.dat", "edi_text.dat"}) f_->writeFile(m, "x");
        return dynamic_cast<chapters::ChapterScreen&>(forms().show("Form5"));
    }

  private slots:
    void initTestCase() {
        // The machine really is set to English: the test means nothing otherwise.
        QCOMPARE(QLocale::system().name(), QStringLiteral("en_US"));
        QCOMPARE(QLocale().language(), QLocale::Czech);
    }
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        f_->makeShellContent();
        QDir(f_->root()).mkpath("Plocha");
        f_->fakes.system->desktop = f_->path("Plocha");
        pickers_ = std::make_shared<RealPickers>();
        setDialogs(pickers_);
    }
    void cleanup() {
        forms().unloadAll();
        testing::settle();
        pickers_.reset();
        f_.reset();
    }

    // "Přidat obrázky" of a chapter: the file dialog, at the desktop.
    void fileDialog() {
        auto& w = chapter();
        // The tab of the added pictures, as the user picks it.
        auto* tabs = w.control<TabControl>("SSTab1").findChild<QTabBar*>();
        QVERIFY(tabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(w.control<TabControl>("SSTab1").Tab(), 2);
        Seen seen;
        answerWhenUp(seen);
        click(&w.control<CommandButton>("Command19"));
        expectCzech(seen);
        QCOMPARE(seen.title, QStringLiteral("Zvolte obrázek pro vložení do programu"));
        QCOMPARE(seen.folder, f_->path("Plocha"));
        QVERIFY2(seen.texts.contains(QStringLiteral("Zrušit")), qPrintable(seen.texts.join("|")));
    }

    // The export wizard's folder browser: titled by its step, worded as the program's boxes,
    // at the desktop; without a desktop folder, at home.
    void folderBrowser_data() {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << true;
        QTest::newRow("no desktop folder") << false;
    }
    void folderBrowser() {
        QFETCH(bool, desktop);
        if (!desktop) QDir(f_->path("Plocha")).removeRecursively();
        auto& w = forms().show("Form120");
        click(&w.control<OptionButton>("Option1"));
        click(&w.control<CommandButton>("Command1"));
        Seen seen;
        answerWhenUp(seen);
        click(&w.control<CommandButton>("Command2"));
        expectCzech(seen);
        QCOMPARE(seen.title, QStringLiteral("Vyberte cílovou složku pro export..."));
        QCOMPARE(seen.folder, desktop ? f_->path("Plocha") : QDir::homePath());
        for (const char* word : {"Složka:", "OK", "Storno"})
            QVERIFY2(seen.texts.contains(QString::fromUtf8(word)), word);
        QCOMPARE(pickers_->texts(), QStringList{"Stornovali jste výběr."});
    }

    // The installer's folder browser of the network installation's B, titled as the button's
    // step says.
    void installerFolderBrowser() {
        f_->writeFile("Instalace/setup", "#!/bin/sh\n");
        f_->writeFile("Flavinka_chlorovka/Flavinka_chlorovka", "program");
        forms().clearRegistrations();
        installer::registerForms(forms());
        auto& w = forms().show("Form3");
        Seen seen;
        answerWhenUp(seen);
        click(&w.control<CommandButton>("Command6"));
        expectCzech(seen);
        QCOMPARE(seen.title, QStringLiteral("Vyberte sdílené umístění na serveru."));
        QCOMPARE(seen.folder, f_->path("Plocha"));
        for (const char* word : {"Složka:", "OK", "Storno"})
            QVERIFY2(seen.texts.contains(QString::fromUtf8(word)), word);
        QCOMPARE(pickers_->texts(), QStringList{"Stornovali jste výběr."});
    }

    // The results viewer's printing.
    void printDialog() {
        auto& v = forms().show("Form10");
        Seen seen;
        answerWhenUp(seen);
        v.find<MenuItem>("tisk")->Click();
        expectCzech(seen);
        QVERIFY2(seen.kind.contains("Print"), qPrintable(seen.kind));
        QVERIFY2(pickers_->texts().endsWith("Tisk byl stornován!"),
                 qPrintable(pickers_->texts().join("|")));
    }

    // The colour of a chapter's notes.
    void colourDialog() {
        auto& w = chapter();
        Seen seen;
        answerWhenUp(seen);
        w.runCommand("barva2");
        expectCzech(seen);
        QVERIFY2(seen.kind.contains("Color"), qPrintable(seen.kind));
    }

    // The menu of a text box (the search window's word) and of a rich text box (a chapter's
    // notes), opened with the right mouse button.
    void textBoxMenu_data() {
        QTest::addColumn<bool>("rich");
        QTest::newRow("text box of Form105") << false;
        QTest::newRow("notes of a chapter") << true;
    }
    void textBoxMenu() {
        QFETCH(bool, rich);
        QWidget* box = nullptr;
        if (rich) {
            auto& notes = chapter().control<RichTextBox>("RichTextBox4");
            notes.setText(QStringLiteral("poznámka"));
            box = notes.viewport();
        } else {
            auto& text = forms().show("Form105").control<TextBox>("Text1");
            text.setText(QStringLiteral("lípa"));
            box = &text;
        }
        Seen seen;
        answerWhenUp(seen);
        rightClick(box);
        expectCzech(seen);
        QVERIFY2(seen.kind.contains("Menu"), qPrintable(seen.kind));
        QVERIFY2(seen.texts.size() >= 5, qPrintable(seen.texts.join("|")));
    }

    // The clocks of the background window and of the tablet viewer, in the evening.
    void clocks() {
        f_->fakes.clock->current = QDateTime(QDate(2026, 12, 27), QTime(21, 4, 56));
        auto& back = forms().show("Form114");
        back.timer("Timer1").tick();
        QCOMPARE(back.control<Label>("Label3").Caption(),
                 QStringLiteral("27.12.2026  |  21:04:56"));
        content::writeTabletContent(f_->root());
        auto& tablet = forms().show("Form135");
        // The title the task switcher and a screen reader give the borderless window.
        QCOMPARE(tablet.window()->windowTitle(), QStringLiteral("FLAVINKA - Režim TABLET"));
        tablet.timer("Timer1").tick();
        const QString line = tablet.control<Label>("Label3").Caption();
        QVERIFY2(line.endsWith(QStringLiteral("  |  27.12.2026  |  21:04:56  |")),
                 qPrintable(line));
    }
};

int main(int argc, char** argv) {
    // A machine set to English, before Qt reads the locale.
    for (const char* v : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANG"}) setenv(v, "en_US.UTF-8", 1);
    setenv("LANGUAGE", "en_US:en", 1);
    QApplication app(argc, argv);
    apps::prepareApplication(app);
    CzechEverywhere test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_czech_everywhere.moc"
