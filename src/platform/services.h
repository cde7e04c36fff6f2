#pragma once
// Services the operating system gave the original program. Each is an interface with a real
// implementation and a recording fake (fakes.h); windows reach them through services().

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

namespace platform {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;       // local wall-clock time
    virtual qint64 monotonicMs() const = 0;  // never runs backwards; for elapsed times
};

class Connection {
  public:
    virtual ~Connection() = default;
    virtual bool isWebConnected() const = 0;
};

// How a program that was run to its end went.
struct RunOutcome {
    bool started = false;  // false: it could not be started at all
    bool crashed = false;  // it was ended by a signal
    int exitCode = 0;      // its exit status, when it ended by itself
    QString errorOutput;   // the start of what it wrote to its error output
    QString output;        // the end of what it wrote to its output
    bool succeeded() const { return started && !crashed && exitCode == 0; }
};

class Shell {
  public:
    virtual ~Shell() = default;
    // Open a document, folder or web page with the desktop's default program.
    virtual bool open(const QString& target) = 0;
    // Open a document file with the desktop's program for its type, not waiting for that
    // program. `failed` runs later, on the UI thread, when no program could be started for it.
    virtual void openDocument(const QString& path, std::function<void()> failed) = 0;
    // Start a program, not waiting for it. An empty working folder inherits ours.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
    // Start a program and wait for its end, the event loop running meanwhile so that our
    // windows repaint. Its output and error output go to ours, and are kept as well.
    virtual RunOutcome runAndWait(const QString& program, const QStringList& arguments) = 0;
};

struct HttpReply {
    bool ok = false;  // an answer came with status 2xx
    int status = 0;
    QByteArray body;
};

// How a GET goes beyond the plain one.
struct HttpOptions {
    bool followRedirects = true;  // false: a 3xx answer is the reply itself
    bool alwaysNetwork = false;   // true: never answered from a cache
};

class Http {
  public:
    virtual ~Http() = default;
    // Plain GET in the background; `done` runs on the UI thread when the answer is in, or with
    // ok == false on an error or after timeoutMs.
    virtual void get(const QUrl& url, int timeoutMs,
                     std::function<void(const HttpReply&)> done) = 0;
    // A GET with options; a client that knows none makes the plain one.
    virtual void fetch(const QUrl& url, int timeoutMs, const HttpOptions& options,
                       std::function<void(const HttpReply&)> done) {
        (void)options;
        get(url, timeoutMs, std::move(done));
    }
};

// Whether the route tables (as in /proc/net/route and /proc/net/ipv6_route) hold a default
// route over an interface that is up, other than the loopback: the machine has a connection.
bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes);

// The text of the first <title> element of a page, entities decoded, blanks trimmed.
QString pageTitle(const QByteArray& html);

class SystemInfo {
  public:
    virtual ~SystemInfo() = default;
    virtual QString logonName() const = 0;
    virtual QString osName() const = 0;    // the OS pretty name
    virtual QSize screenSize() const = 0;  // pixels of the primary screen
    // What windows may cover of each screen (no panels), in pixels, the primary screen first.
    virtual QList<QRect> availableAreas() const = 0;
    virtual bool is64Bit() const = 0;
    virtual bool isAdministrator() const = 0;  // running as root
    // The user's desktop folder as the desktop sets it (xdg-user-dir DESKTOP); may not exist.
    virtual QString desktopFolder() const = 0;
    // The first of `candidates` found as a program on PATH, as a full path; empty when none.
    virtual QString findProgram(const QStringList& candidates) const = 0;
};

class InstanceGuard {
  public:
    virtual ~InstanceGuard() = default;
    // Take the lock; false when another copy of the program holds it.
    virtual bool acquire() = 0;
    // The result of the first acquire(): another copy was running when this one started.
    virtual bool anotherWasRunning() const = 0;
};

// Looping sounds (the habitat game's biotopes). A sound that cannot play stays silent.
class Sound {
  public:
    virtual ~Sound() = default;
    // Plays a WAV file over and over until stop(), in place of any sound playing.
    virtual void playLoop(const QString& path) = 0;
    virtual void stop() = 0;
};

struct Services {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Connection> connection;
    std::shared_ptr<Shell> shell;
    std::shared_ptr<Http> http;
    std::shared_ptr<SystemInfo> system;
    std::shared_ptr<InstanceGuard> instance;
    std::shared_ptr<Sound> sound;
};

// The real implementations unless setServices() replaced them.
Services& services();
void setServices(const Services& s);
Services realServices();

inline Clock& clock() {
    return *services().clock;
}
inline Connection& connection() {
    return *services().connection;
}
inline Shell& shell() {
    return *services().shell;
}
inline Http& http() {
    return *services().http;
}
inline SystemInfo& systemInfo() {
    return *services().system;
}
inline InstanceGuard& instanceGuard() {
    return *services().instance;
}
inline Sound& sound() {
    return *services().sound;
}

}  // namespace platform
