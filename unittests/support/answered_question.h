#pragma once
// A question with buttons of its own shown as the program shows it, a real modal message box,
// and answered as a person answers it: after a while, by a mouse click on the button. Every
// other message comes from the fake's script.

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/dialogs.h"

namespace testing {

class AnsweredQuestions : public ui::FakeDialogs {
  public:
    // The captions pressed, one a question, in order; "Storno" once they run out.
    QStringList presses;
    int delayMs = 700;
    // For each question: it was in front, alone, when it was answered (no other window over it
    // and no progress box showing).
    QList<bool> inFront;

    int choice(const QString& text, const QString& title, const QStringList& buttons) override {
        choices.append(buttons);
        messages.append({text, ui::vbQuestion, title});
        const QString press = presses.isEmpty() ? QStringLiteral("Storno") : presses.takeFirst();
        QTimer::singleShot(delayMs, [this, title, press] { answer(title, press); });
        return ui::realDialogs()->choice(text, title, buttons);
    }

  private:
    static QMessageBox* shown(const QString& title) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() &&
                                                          box->windowTitle() == title)
                return box;
        return nullptr;
    }

    void answer(const QString& title, const QString& press) {
        QPointer<QMessageBox> box = shown(title);
        if (!box) return;
        bool alone = QApplication::activeModalWidget() == box;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QProgressDialog*>(w) && w->isVisible()) alone = false;
        inFront << alone;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == press) QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        // A click the box never took leaves it up: closed after a while, so the test goes on
        // and fails on what was not copied rather than hang.
        QTimer::singleShot(3000, [box] {
            if (box) box->close();
        });
    }
};

}  // namespace testing
