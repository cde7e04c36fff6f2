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
    while (!out.contains(text) && t.elapsed() < ms && p.state() == QProcess::Running) {
        p.waitForReadyRead(200);
        out += p.readAll();
    }
    out += p.readAll();
    return out.contains(text);
}

}  // namespace testing
