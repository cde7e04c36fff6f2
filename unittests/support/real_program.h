#pragma once
// Starting the real program from a test: its home and lock folders where the test says, the
// maker's site on a closed local port, and every window it shows reported on its output.

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace testing {

QProcessEnvironment programEnvironment(const QString& home, const QString& lockFolder);
// Starts `program` in `folder` (its application folder), output and errors merged.
bool startProgram(QProcess& p, const QString& program, const QProcessEnvironment& env,
                  const QString& folder);
// Reads the output into `out` until it holds `text`, the program ends or `ms` have passed.
bool readUntil(QProcess& p, QByteArray& out, const QByteArray& text, int ms);
// Starts the virtual X server `xvfb` on a free display; `display` becomes its name (":N").
bool startXvfb(QProcess& server, const QString& xvfb, QByteArray& display);

// A real program on a virtual X server of its own; the program is killed, if it still runs,
// and the server ended when this goes.
class ProgramOnScreen {
  public:
    ProgramOnScreen() = default;
    ProgramOnScreen(const ProgramOnScreen&) = delete;
    ProgramOnScreen& operator=(const ProgramOnScreen&) = delete;
    ~ProgramOnScreen();
    // Starts the server `xvfb`, then `program` in `folder` with `env` pointed at the server.
    // False when either did not start; error() says why.
    bool start(const QString& xvfb, const QString& program, QProcessEnvironment env,
               const QString& folder);
    QProcess& program() { return program_; }
    const QByteArray& display() const { return display_; }
    QByteArray error();

  private:
    QProcess server_;
    QProcess program_;
    QByteArray display_;
};

}  // namespace testing
