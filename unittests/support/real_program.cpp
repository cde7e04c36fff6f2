/*
 * Starts child processes for tests and gathers their output in a buffer the caller keeps, with a
 * limit on each wait. ProgramOnScreen builds on this in a fixed order: the X server comes up first
 * and reports its display, then the program starts with that display in its environment, and the
 * two end in the reverse order.
 */
#include "support/real_program.h"

#include <QElapsedTimer>

namespace testing {

QProcessEnvironment programEnvironment(const QString& home, const QString& lockFolder) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("FLAVINKA_LOCK_DIR", lockFolder);
    env.insert("FLAVINKA_SITE", "http://127.0.0.1:9");
    env.insert("FLAVINKA_TRACE", "1");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

bool startProgram(QProcess& p, const QString& program, const QProcessEnvironment& env,
                  const QString& folder) {
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, {});
    return p.waitForStarted(10000);
}

bool readUntil(QProcess& p, QByteArray& out, const QByteArray& text, int ms) {
    QElapsedTimer t;
    t.start();
    // Waits of at most 200 ms let the loop notice the time limit and the end of the program; text
    // already in the buffer ends it before any wait.
    while (!out.contains(text) && t.elapsed() < ms && p.state() == QProcess::Running) {
        p.waitForReadyRead(200);
        out += p.readAll();
    }
    // A program that ended during the wait may have left output unread.
    out += p.readAll();
    return out.contains(text);
}

bool startXvfb(QProcess& server, const QString& xvfb, QByteArray& display) {
    server.start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    if (!server.waitForStarted(10000)) return false;
    QByteArray number;
    QElapsedTimer t;
    t.start();
    // The line end shows the number is whole: a read may bring only the 1 of 12.
    while (!number.contains('\n') && t.elapsed() < 10000 && server.state() == QProcess::Running) {
        server.waitForReadyRead(200);
        number += server.readAllStandardOutput();
    }
    if (!number.contains('\n')) return false;
    display = ":" + number.trimmed();
    return true;
}

ProgramOnScreen::~ProgramOnScreen() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished(5000);
    }
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        server_.waitForFinished(5000);
    }
}

bool ProgramOnScreen::start(const QString& xvfb, const QString& program, QProcessEnvironment env,
                            const QString& folder) {
    if (!startXvfb(server_, xvfb, display_)) return false;
    // An inherited XAUTHORITY names the access file of another display, not of this server.
    env.remove("XAUTHORITY");
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", QString::fromUtf8(display_));
    return startProgram(program_, program, env, folder);
}

QByteArray ProgramOnScreen::error() {
    return server_.readAllStandardError() + program_.errorString().toUtf8();
}

}  // namespace testing
