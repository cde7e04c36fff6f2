/*
 * Asks the user things through one replaceable Dialogs object: message boxes, multiple-choice
 * questions, and printer, colour, folder and file pickers. QtDialogs answers with real modal Qt
 * windows, while FakeDialogs records what was asked and replies from queues filled beforehand.
 * Both sit behind a single shared pointer held in current(), which dialogs() reads and
 * setDialogs() replaces, so a swap takes effect from the next call to dialogs(). In the pickers a
 * cancelled dialog comes back as false or an empty string.
 */
#include "ui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "common/settings.h"
#include "platform/services.h"

namespace ui {

namespace {

class QtDialogs : public Dialogs {
  public:
    // The style packs two choices into one number: the bits under 0x70 pick the icon and the low
    // three bits pick the buttons. For example vbYesNo + vbQuestion is 4 + 32 = 36; 36 & 0x70
    // gives 32, the question icon, and 36 & 7 gives 4, the Ano and Ne buttons.
    int msgBox(const QString& text, int style, const QString& title) override {
        QMessageBox box;
        box.setText(text);
        // A message without a title of its own carries the application's title.
        box.setWindowTitle(title.isEmpty() ? QStringLiteral("Flavinka_chlorovka") : title);
        switch (style & 0x70) {
            case vbCritical:
                box.setIcon(QMessageBox::Critical);
                break;
            case vbQuestion:
                box.setIcon(QMessageBox::Question);
                break;
            case vbExclamation:
                box.setIcon(QMessageBox::Warning);
                break;
            case vbInformation:
                box.setIcon(QMessageBox::Information);
                break;
            default:
                box.setIcon(QMessageBox::NoIcon);
                break;
        }
        // Pairs each button with the result it stands for, because custom captions give no
        // standard button code to return after exec().
        QList<QPair<QPushButton*, int>> buttons;
        auto add = [&](const QString& caption, QMessageBox::ButtonRole role, int result) {
            buttons.append({box.addButton(caption, role), result});
        };
        // The roles matter beyond layout: Qt uses them to find the button that Esc stands for.
        // Button codes without a case of their own get a single OK.
        switch (style & 7) {
            case vbOKCancel:
                add(QStringLiteral("OK"), QMessageBox::AcceptRole, vbOK);
                add(QStringLiteral("Storno"), QMessageBox::RejectRole, vbCancel);
                break;
            case vbYesNoCancel:
                add(QStringLiteral("Ano"), QMessageBox::YesRole, vbYes);
                add(QStringLiteral("Ne"), QMessageBox::NoRole, vbNo);
                add(QStringLiteral("Storno"), QMessageBox::RejectRole, vbCancel);
                break;
            case vbYesNo:
                add(QStringLiteral("Ano"), QMessageBox::YesRole, vbYes);
                add(QStringLiteral("Ne"), QMessageBox::NoRole, vbNo);
                break;
            default:
                add(QStringLiteral("OK"), QMessageBox::AcceptRole, vbOK);
                break;
        }
        // Each case above adds at least one button, so first() has something to return. Enter
        // therefore gives the leading answer, OK or Ano.
        box.setDefaultButton(buttons.first().first);
        box.exec();
        for (const auto& b : buttons)
            if (box.clickedButton() == b.first) return b.second;
        // Closed with Esc or the close box: the cancelling answer.
        return (style & 7) == vbYesNo ? vbNo : ((style & 7) == vbOKOnly ? vbOK : vbCancel);
    }
    void beep() override { QApplication::beep(); }
    bool printerDialog(QPrinter& printer) override {
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        return dialog.exec() == QDialog::Accepted;
    }
    bool colorDialog(QColor& colour) override {
        // Qt's own dialogs, never the desktop's: those speak the machine's language, not Czech.
        const QColor c = QColorDialog::getColor(colour, QApplication::activeWindow(), QString(),
                                                QColorDialog::DontUseNativeDialog);
        // A cancelled dialog yields an invalid colour; the caller's colour is then left untouched.
        if (!c.isValid()) return false;
        colour = c;
        return true;
    }
    // Returns the index of the pressed button in `buttons`, or -1 without showing a box when the
    // list is empty. The last caption must be the cancelling one, since Esc is tied to it.
    int choice(const QString& text, const QString& title, const QStringList& buttons) override {
        QMessageBox box;
        box.setText(text);
        box.setWindowTitle(title);
        box.setIcon(QMessageBox::Question);
        QList<QPushButton*> made;
        for (const QString& caption : buttons)
            made.append(box.addButton(caption, QMessageBox::ActionRole));
        if (made.isEmpty()) return -1;
        box.setDefaultButton(made.first());
        box.setEscapeButton(made.last());
        box.exec();
        const int i = made.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
        // When no listed button was clicked the last index is returned, so with four captions the
        // answer is 3.
        return i < 0 ? made.size() - 1 : i;
    }
    // The folder browser: file-system folders only, the title as its caption, the buttons
    // worded as the program's other boxes.
    QString existingDirectory(const QString& title, const QString& start) override {
        // The dialog is built as an object rather than through Qt's static helper, because the
        // labels below can only be set on an instance.
        QFileDialog dialog(QApplication::activeWindow(), title, startIn(start));
        dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Složka:"));
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("OK"));
        dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Storno"));
        if (dialog.exec() != QDialog::Accepted) return QString();
        return dialog.selectedFiles().value(0);
    }
    QString openFileName(const QString& title, const QString& start,
                         const QString& filter) override {
        // The filter must already be in Qt's form, as qtFileFilter() makes it.
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, startIn(start),
                                            filter, nullptr, QFileDialog::DontUseNativeDialog);
    }

  private:
    static QString startIn(const QString& start) {
        return start.isEmpty() ? desktopOrHome() : start;
    }
};

}  // namespace

// Turns a list of alternating descriptions and patterns into Qt's form: "Text|*.txt;*.log|Vše|*.*"
// becomes "Text (*.txt *.log);;Vše (*.*)". A description left without a pattern at the end is
// dropped, and an empty filter gives an empty string.
QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(QStringLiteral(";;"));
}

QString desktopOrHome() {
    const QString desktop = platform::systemInfo().desktopFolder();
    // The reported desktop folder is used only if it exists as a directory; otherwise the home
    // folder stands in.
    return !desktop.isEmpty() && QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

void openPdf(const QString& path) {
    // The callback keeps its own copy of the path, so it does not depend on the caller's string
    // still existing. It looks for the file only when it runs, to tell a missing file from one
    // that cannot be opened.
    platform::shell().openDocument(path, [path] {
        const QFileInfo file(path);
        if (!file.isFile()) {
            MsgBox(QStringLiteral("Soubor nebyl nalezen: ") + QDir::toNativeSeparators(path),
                   vbExclamation, QStringLiteral("Chyba"));
            return;
        }
        MsgBox(QStringLiteral("Soubor ") + file.fileName() +
                   QStringLiteral(" nelze otevřít!\r\n\r\nPokud nemáte nainstalovaný Adobe "
                                  "Acrobat Reader potřebný pro zobrazení souborů *.PDF, "
                                  "stáhněte si ho ze stránky ") +
                   settings::pdfReaderSite(),
               vbExclamation, QStringLiteral("Chyba"));
    });
}

namespace {

// Returns the pointer itself by reference so that setDialogs() can assign to it. The static is
// made on first use, which keeps it independent of the order in which other globals are
// initialised.
std::shared_ptr<Dialogs>& current() {
    static std::shared_ptr<Dialogs> d = std::make_shared<QtDialogs>();
    return d;
}

}  // namespace

// Makes a new Qt implementation on each call and does not install it; that takes setDialogs().
std::shared_ptr<Dialogs> realDialogs() {
    return std::make_shared<QtDialogs>();
}
Dialogs& dialogs() {
    return *current();
}
// `d` must not be null, because dialogs() dereferences it unchecked. References obtained earlier
// from dialogs() dangle if the replaced object has no other owner.
void setDialogs(std::shared_ptr<Dialogs> d) {
    current() = std::move(d);
}

// The message is recorded and whileShown runs before the queue is read, so the hook can inspect
// the message or still add an answer. With no answer queued, questions get vbYes and the rest
// vbOK.
int FakeDialogs::msgBox(const QString& text, int style, const QString& title) {
    Message m{text, style, title};
    messages.append(m);
    if (whileShown) whileShown(m);
    if (!answers.isEmpty()) return answers.takeFirst();
    switch (style & 7) {
        case vbYesNo:
        case vbYesNoCancel:
            return vbYes;
        default:
            return vbOK;
    }
}

// An empty queue means accepted here, unlike the colour and file pickers, where it means
// cancelled. printerSetup runs last and so can override the PDF settings.
bool FakeDialogs::printerDialog(QPrinter& printer) {
    ++printerDialogs;
    const bool accept = printerAnswers.isEmpty() || printerAnswers.takeFirst();
    if (!accept) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    if (printerSetup) printerSetup(printer);
    return true;
}

bool FakeDialogs::colorDialog(QColor& colour) {
    ++colorDialogs;
    const QColor c = colorAnswers.isEmpty() ? QColor() : colorAnswers.takeFirst();
    if (!c.isValid()) return false;
    colour = c;
    return true;
}

// Draws on the same `answers` queue as msgBox, so tests must queue replies in the order the boxes
// appear. Here a reply is a button index, 0 by default: askReplace() would read that as Yes.
int FakeDialogs::choice(const QString& text, const QString& title, const QStringList& buttons) {
    choices.append(buttons);
    Message m{text, vbQuestion, title};
    messages.append(m);
    if (whileShown) whileShown(m);
    return answers.isEmpty() ? 0 : answers.takeFirst();
}

// The third field stays empty because a folder request has no filter; openFileName() fills it.
QString FakeDialogs::existingDirectory(const QString& title, const QString& start) {
    folderRequests.append({title, start, QString()});
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

QString FakeDialogs::openFileName(const QString& title, const QString& start,
                                  const QString& filter) {
    fileRequests.append({title, start, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QStringList FakeDialogs::texts() const {
    QStringList out;
    for (const auto& m : messages) out << m.text;
    return out;
}

}  // namespace ui
