/*
 * Stands in for the clock, shell, network and other system services with objects that touch
 * nothing outside the process. A test sets public fields to choose the answers, runs the code
 * under test, then reads other fields to see what was asked. FakeServices makes one fake of each
 * kind and installs them together; since they are shared pointers, the test can go on changing and
 * reading them after install().
 */
#pragma once
// Recording fakes of the platform services, for the unit tests and the benchmark.

#include <QList>
#include <QMap>

#include "platform/services.h"

namespace platform {

// Time stands still until the test moves it, so code that measures intervals gives the same result
// on every run.
class FakeClock : public Clock {
  public:
    QDateTime current = QDateTime(QDate(2026, 12, 17), QTime(9, 4, 56));
    qint64 monotonic = 1000;
    QDateTime now() const override { return current; }
    qint64 monotonicMs() const override { return monotonic; }
    // Moves both clocks together: from the defaults, advanceMs(1500) gives monotonic 2500 and a
    // current time of 9:04:57.5. Setting `current` alone imitates a changed system clock.
    void advanceMs(qint64 ms) {
        monotonic += ms;
        current = current.addMSecs(ms);
    }
};

class FakeConnection : public Connection {
  public:
    bool connected = true;
    bool isWebConnected() const override { return connected; }
};

class FakeShell : public Shell {
  public:
    // Filled by both open() and openDocument(), so an entry does not tell which of them was
    // called.
    QStringList opened;
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };
    QList<Start> started;
    // Returned by open() and startProgram(); the call is recorded even when this is false.
    bool result = true;
    bool open(const QString& target) override {
        opened << target;
        return result;
    }
    bool documentOpens = true;  // false: no program opens a document
    // The failure is reported before this returns, so `failed` runs inside the caller's own call.
    void openDocument(const QString& path, std::function<void()> failed) override {
        opened << path;
        if (!documentOpens && failed) failed();
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override {
        started.append({program, arguments, workingFolder});
        return result;
    }
    QList<Start> waited;    // programs run to their end
    bool runResult = true;  // the program starts
    int exitCode = 0;       // and ends with this status
    bool crashed = false;   // or is ended by a signal
    QString errorOutput;    // having written this to its error output
    QString output;         // and this to its output
    // Called after the run is recorded and before its outcome is built, so it can still change the
    // exit code or the output that the caller gets.
    std::function<void(const Start&)> whileRunning;
    RunOutcome runAndWait(const QString& program, const QStringList& arguments) override {
        waited.append({program, arguments, QString()});
        if (!runResult) return RunOutcome{};
        if (whileRunning) whileRunning(waited.back());
        // The fields are passed on as set. RealShell gives exit code 0 for a crash, so leave
        // exitCode at 0 when setting `crashed`.
        return RunOutcome{.started = true,
                          .crashed = crashed,
                          .exitCode = exitCode,
                          .errorOutput = errorOutput,
                          .output = output};
    }
};

// Answers from a table of URLs; a URL not in the table never answers until answerAll().
class FakeHttp : public Http {
  public:
    QList<QUrl> requested;
    QList<HttpOptions> options;  // of each request, in order
    QMap<QString, HttpReply> replies;
    struct Pending {
        QUrl url;
        std::function<void(const HttpReply&)> done;
    };
    QList<Pending> pending;
    // When false, even a URL found in `replies` waits for answerAll().
    bool answerAtOnce = true;

    // Passes through fetch() so that `requested` and `options` stay in step, entry for entry.
    void get(const QUrl& url, int timeoutMs, std::function<void(const HttpReply&)> done) override {
        fetch(url, timeoutMs, HttpOptions{}, std::move(done));
    }
    void fetch(const QUrl& url, int, const HttpOptions& o,
               std::function<void(const HttpReply&)> done) override {
        requested << url;
        options << o;
        // The key is the text of url.toString(), so `replies` must spell the URL the same way. An
        // answer given here arrives before fetch() returns.
        if (answerAtOnce && replies.contains(url.toString())) {
            if (done) done(replies.value(url.toString()));
        } else {
            pending.append({url, done});
        }
    }
    // The list is copied and cleared first, so a request made from within a callback waits for the
    // next answerAll() instead of being lost. Replies are looked up now: one added since the
    // request counts, and a URL still unknown gets a default HttpReply, as RealHttp gives without
    // its module.
    void answerAll() {
        const auto p = pending;
        pending.clear();
        for (const auto& x : p)
            if (x.done) x.done(replies.value(x.url.toString()));
    }
};

class FakeSystemInfo : public SystemInfo {
  public:
    QString logon = QStringLiteral("zak");
    QString os = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    QSize screen = QSize(1280, 1024);
    QList<QRect> areas;  // available areas, the primary first; empty: the whole screen
    bool word64 = true;
    bool administrator = false;
    QString desktop;                  // empty: no desktop folder
    QMap<QString, QString> programs;  // name -> full path of the programs "on PATH"
    QString logonName() const override { return logon; }
    QString desktopFolder() const override { return desktop; }
    // The order of the candidates decides, not that of the table: with both "a" and "b" in
    // `programs`, asking for {"b", "a"} gives the path of "b".
    QString findProgram(const QStringList& candidates) const override {
        for (const QString& c : candidates)
            if (programs.contains(c)) return programs.value(c);
        return QString();
    }
    QString osName() const override { return os; }
    QSize screenSize() const override { return screen; }
    QList<QRect> availableAreas() const override {
        return areas.isEmpty() ? QList<QRect>{QRect(QPoint(0, 0), screen)} : areas;
    }
    bool is64Bit() const override { return word64; }
    bool isAdministrator() const override { return administrator; }
};

class FakeInstanceGuard : public InstanceGuard {
  public:
    bool another = false;
    int acquires = 0;
    bool acquire() override {
        ++acquires;
        return !another;
    }
    // Tells what the test set even before acquire(), whereas the real guard learns it only there.
    bool anotherWasRunning() const override { return another; }
};

class FakeSound : public Sound {
  public:
    QString playing;      // empty: silent
    QStringList started;  // every playLoop, in order
    int stops = 0;
    // Replaces the current sound without adding to `stops`, which counts calls of stop() alone,
    // also those made in silence.
    void playLoop(const QString& path) override {
        playing = path;
        started << path;
    }
    void stop() override {
        playing.clear();
        ++stops;
    }
};

struct FakeServices {
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<FakeConnection> connection = std::make_shared<FakeConnection>();
    std::shared_ptr<FakeShell> shell = std::make_shared<FakeShell>();
    std::shared_ptr<FakeHttp> http = std::make_shared<FakeHttp>();
    std::shared_ptr<FakeSystemInfo> system = std::make_shared<FakeSystemInfo>();
    std::shared_ptr<FakeInstanceGuard> instance = std::make_shared<FakeInstanceGuard>();
    std::shared_ptr<FakeSound> sound = std::make_shared<FakeSound>();

    Services services() const {
        // Positional, so the order must follow the members of Services.
        return Services{clock, connection, shell, http, system, instance, sound};
    }
    // Replaces the whole set used by the process; nothing here puts the earlier one back.
    void install() const { setServices(services()); }
};

}  // namespace platform
