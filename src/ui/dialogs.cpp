#include "ui/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace ui {

namespace {

class QtDialogs : public Dialogs {
  public:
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
        QList<QPair<QPushButton*, int>> buttons;
        auto add = [&](const QString& caption, QMessageBox::ButtonRole role, int result) {
            buttons.append({box.addButton(caption, role), result});
        };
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
        return i < 0 ? made.size() - 1 : i;
    }
    QString existingDirectory(const QString& title, const QString& start) override {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, start);
    }
    QString openFileName(const QString& title, const QString& start,
                         const QString& filter) override {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, start, filter);
    }
};

std::shared_ptr<Dialogs>& current() {
    static std::shared_ptr<Dialogs> d = std::make_shared<QtDialogs>();
    return d;
}

}  // namespace

std::shared_ptr<Dialogs> realDialogs() {
    return std::make_shared<QtDialogs>();
}
Dialogs& dialogs() {
    return *current();
}
void setDialogs(std::shared_ptr<Dialogs> d) {
    current() = std::move(d);
}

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

bool FakeDialogs::printerDialog(QPrinter& printer) {
    ++printerDialogs;
    const bool accept = printerAnswers.isEmpty() || printerAnswers.takeFirst();
    if (!accept) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return true;
}

int FakeDialogs::choice(const QString& text, const QString& title, const QStringList& buttons) {
    choices.append(buttons);
    Message m{text, vbQuestion, title};
    messages.append(m);
    if (whileShown) whileShown(m);
    return answers.isEmpty() ? 0 : answers.takeFirst();
}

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
