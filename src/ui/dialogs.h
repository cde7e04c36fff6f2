#pragma once
// Message boxes and the common dialogs. The program shows Qt dialogs; the tests install a
// fake that records every message and answers from a script.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPrinter;

namespace ui {

// Styles and answers keep the numbers of the original message boxes.
enum MsgBoxStyle {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
};
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    virtual void beep() = 0;
    // The printer dialog: the user picks the printer and its settings into `printer`; false
    // when the user cancels or the dialog fails. No page range is offered.
    virtual bool printerDialog(QPrinter& printer) = 0;
    // The colour dialog, starting at `colour`; false, and `colour` unchanged, on Cancel.
    virtual bool colorDialog(QColor& colour) = 0;
    // A question with buttons of its own captions; the index of the chosen one, the last
    // (the cancelling one) when the box is closed.
    virtual int choice(const QString& text, const QString& title, const QStringList& buttons) = 0;
    // The folder choice, starting in `start`; the chosen folder, or empty when cancelled.
    virtual QString existingDirectory(const QString& title, const QString& start) = 0;
    // The file-open dialog with a Qt filter ("Obrázky (*.jpg *.bmp)"); empty when cancelled.
    virtual QString openFileName(const QString& title, const QString& start,
                                 const QString& filter) = 0;
};

// "Obrázky|*.jpg;*.bmp" as a Qt file dialog filter: "Obrázky (*.jpg *.bmp)".
QString qtFileFilter(const QString& filter);

// Where the file and folder dialogs start: the user's desktop folder when it exists, else the
// home folder.
QString desktopOrHome();

// Opens a PDF document with the desktop's program for it; when there is none, or the file is
// missing, the user is told so (with the PDF reader's download page).
void openPdf(const QString& path);

Dialogs& dialogs();
void setDialogs(std::shared_ptr<Dialogs> d);
std::shared_ptr<Dialogs> realDialogs();

inline int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString()) {
    return dialogs().msgBox(text, style, title);
}

struct Message {
    QString text;
    int style = 0;
    QString title;
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
};

class FakeDialogs : public Dialogs {
  public:
    QList<Message> messages;
    QList<int> answers;  // taken in order; without one the first button is chosen
    int beeps = 0;
    // Runs while a message is up (after it is recorded), for tests that act "during" it.
    std::function<void(const Message&)> whileShown;

    // The printer dialog: answered from printerAnswers (true accepts, false cancels; accept
    // without one). Accepting prints to the PDF file printToPdf (the test chooses it).
    QList<bool> printerAnswers;
    QString printToPdf;
    std::function<void(QPrinter&)> printerSetup;  // the paper the test chooses, after accepting
    int printerDialogs = 0;

    int msgBox(const QString& text, int style, const QString& title) override;
    void beep() override { ++beeps; }
    bool printerDialog(QPrinter& printer) override;

    // The colour dialog: answered from colorAnswers (an invalid colour cancels; Cancel
    // without one).
    QList<QColor> colorAnswers;
    int colorDialogs = 0;
    bool colorDialog(QColor& colour) override;
    // Recorded as a message with the buttons' captions in `choices`; answered from `answers`
    // as the button's index (the first without one).
    int choice(const QString& text, const QString& title, const QStringList& buttons) override;
    QList<QStringList> choices;

    // The folder and file dialogs answer from these in order; without an answer they are
    // cancelled. Each request is recorded as title and start folder.
    QStringList folderAnswers;
    QStringList fileAnswers;
    struct FileRequest {
        QString title;
        QString start;
        QString filter;
    };
    QList<FileRequest> folderRequests;
    QList<FileRequest> fileRequests;
    QString existingDirectory(const QString& title, const QString& start) override;
    QString openFileName(const QString& title, const QString& start,
                         const QString& filter) override;

    QStringList texts() const;
};

}  // namespace ui
