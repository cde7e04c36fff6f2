#pragma once
// What a user does to a window in the tests: the pointer coming onto a control or leaving it,
// and a key pressed in the active window; and the key presses a control gets.

#include <QApplication>
#include <QEnterEvent>
#include <QtTest>

#include "ui/form.h"

namespace testing {

inline void hover(QWidget* w, bool enter) {
    if (enter) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &e);
    } else {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    }
}

// To the focused control of the window, as the keyboard sends it.
inline void press(ui::Form& form, Qt::Key key) {
    QApplication::setActiveWindow(form.window());
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.window(), key);
}

// Typed into `w` a character at a time, as a keyboard with Czech letters types them (QTest's
// own key clicks know only Latin-1).
inline void typeText(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// The key presses a control gets, once installed as its event filter.
struct KeyLog : QObject {
    QList<int> keys;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) keys << static_cast<QKeyEvent*>(e)->key();
        return false;
    }
};

}  // namespace testing
