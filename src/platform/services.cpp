#include "platform/services.h"

#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextDocumentFragment>
#include <QTimer>
#include <cstdio>

#include "common/settings.h"

namespace platform {

bool hasDefaultRoute(const QByteArray& ipv4Routes, const QByteArray& ipv6Routes) {
    constexpr uint kUp = 0x1, kReject = 0x200;
    auto usable = [&](const QByteArray& iface, uint flags) {
        return iface != "lo" && (flags & kUp) && !(flags & kReject);
    };
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ..., in hexadecimal.
    const QList<QByteArray> lines4 = ipv4Routes.split('\n');
    for (qsizetype i = 1; i < lines4.size(); ++i) {
        const QList<QByteArray> f = lines4[i].simplified().split(' ');
        if (f.size() < 8) continue;
        if (f[1].toUInt(nullptr, 16) == 0 && f[7].toUInt(nullptr, 16) == 0 &&
            usable(f[0], f[3].toUInt(nullptr, 16)))
            return true;
    }
    // Destination, its prefix length, source, its prefix length, next hop, metric, use, refs,
    // flags, interface.
    for (const QByteArray& line : ipv6Routes.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 10) continue;
        if (f[0] == QByteArray(32, '0') && f[1].toUInt(nullptr, 16) == 0 &&
            usable(f[9], f[8].toUInt(nullptr, 16)))
            return true;
    }
    return false;
}

QString pageTitle(const QByteArray& html) {
    static const QRegularExpression re(
        QStringLiteral("<title[^>]*>(.*?)</title>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromUtf8(html);
    const auto m = re.match(text);
    if (!m.hasMatch()) return QString();
    return QTextDocumentFragment::fromHtml(m.captured(1)).toPlainText().simplified();
}

namespace {

class RealClock : public Clock {
  public:
    RealClock() { timer_.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return timer_.elapsed(); }

  private:
    QElapsedTimer timer_;
};

// The modules beside the program: a service whose Qt libraries would slow every start (Qt
// Network, Qt Multimedia) is loaded at its first use. FLAVINKA_MODULE_DIR names a second folder to
// look in, for programs that do not live beside the modules (the test programs).
QFunctionPointer moduleFactory(const char* module, const char* factory) {
    QStringList folders;
    if (QCoreApplication::instance()) folders << QCoreApplication::applicationDirPath();
    const QString extra = qEnvironmentVariable("FLAVINKA_MODULE_DIR");
    if (!extra.isEmpty()) folders << extra;
    const QString file = QStringLiteral("/lib%1.so").arg(QLatin1String(module));
    for (const QString& folder : folders) {
        if (!QFileInfo::exists(folder + file)) continue;
        QLibrary library(folder + file);  // stays loaded: the objects it makes live on
        if (QFunctionPointer f = library.resolve(factory)) return f;
        qWarning("Flavinka: %s", qPrintable(library.errorString()));
    }
    qWarning("Flavinka: the module %s is missing beside the program", qPrintable(file.mid(1)));
    return nullptr;
}

// A service made by a module at its first use; null when the module cannot be loaded.
template <class T>
class ModuleService {
  public:
    ModuleService(const char* module, const char* factory) : module_(module), factory_(factory) {}
    T* get() {
        if (!tried_) {
            tried_ = true;
            using Make = T* (*)();
            if (auto make = reinterpret_cast<Make>(moduleFactory(module_, factory_)))
                real_.reset(make());
        }
        return real_.get();
    }

  private:
    const char* module_;
    const char* factory_;
    bool tried_ = false;
    std::unique_ptr<T> real_;
};

// The state the splash asks for at every start, read from the system's route tables rather
// than from Qt Network, whose libraries would then stay loaded for the rest of the run.
class RealConnection : public Connection {
  public:
    bool isWebConnected() const override {
        QFile ipv4(QStringLiteral("/proc/net/route"));
        QFile ipv6(QStringLiteral("/proc/net/ipv6_route"));
        const bool read4 = ipv4.open(QIODevice::ReadOnly);
        const bool read6 = ipv6.open(QIODevice::ReadOnly);
        // Without the tables we cannot tell: take the machine as online.
        if (!read4 && !read6) return true;
        return hasDefaultRoute(read4 ? ipv4.readAll() : QByteArray(),
                               read6 ? ipv6.readAll() : QByteArray());
    }
};

class RealShell : public Shell {
  public:
    bool open(const QString& target) override {
        const QUrl url = target.contains("://") ? QUrl(target) : QUrl::fromLocalFile(target);
        return QDesktopServices::openUrl(url);
    }
    void openDocument(const QString& path, std::function<void()> failed) override {
        // The desktop's opener says whether it found a program for the document: a status
        // other than 0, or no opener at all, is a failure. It may run as long as the program
        // it started, so it is not waited for.
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) {
            if (!open(path) && failed) QTimer::singleShot(0, failed);
            return;
        }
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, process,
                         [process, failed](int code, QProcess::ExitStatus status) {
                             process->deleteLater();
                             if ((status != QProcess::NormalExit || code != 0) && failed) failed();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, failed](QProcess::ProcessError e) {
                             if (e != QProcess::FailedToStart) return;
                             process->deleteLater();
                             if (failed) failed();
                         });
        process->start(opener, {path});
    }
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override {
        return QProcess::startDetached(program, arguments, workingFolder);
    }
    RunOutcome runAndWait(const QString& program, const QStringList& arguments) override {
        // Enough of the error output to say why a program failed, and of the output to read
        // its last lines, however much it writes.
        constexpr qsizetype kKept = 64 * 1024;
        QProcess process;
        // Both still reach ours; the start of the errors and the end of the output are kept.
        QByteArray errors;
        QByteArray output;
        const auto takeErrors = [&] {
            const QByteArray chunk = process.readAllStandardError();
            std::fwrite(chunk.constData(), 1, size_t(chunk.size()), stderr);
            errors += chunk.left(kKept - errors.size());
        };
        const auto takeOutput = [&] {
            const QByteArray chunk = process.readAllStandardOutput();
            std::fwrite(chunk.constData(), 1, size_t(chunk.size()), stdout);
            std::fflush(stdout);
            output += chunk;
            if (output.size() > kKept) output.remove(0, output.size() - kKept);
        };
        QObject::connect(&process, &QProcess::readyReadStandardError, takeErrors);
        QObject::connect(&process, &QProcess::readyReadStandardOutput, takeOutput);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart) loop.quit();
        });
        process.start(program, arguments);
        if (process.state() != QProcess::NotRunning) loop.exec();
        RunOutcome out;
        out.started = process.error() != QProcess::FailedToStart;
        if (!out.started) return out;
        takeErrors();
        takeOutput();
        out.crashed = process.exitStatus() == QProcess::CrashExit;
        out.exitCode = out.crashed ? 0 : process.exitCode();
        out.errorOutput = QString::fromLocal8Bit(errors);
        out.output = QString::fromLocal8Bit(output);
        return out;
    }
};

class RealHttp : public Http {
  public:
    void get(const QUrl& url, int timeoutMs, std::function<void(const HttpReply&)> done) override {
        fetch(url, timeoutMs, HttpOptions{}, std::move(done));
    }
    void fetch(const QUrl& url, int timeoutMs, const HttpOptions& options,
               std::function<void(const HttpReply&)> done) override {
        if (Http* real = real_.get()) {
            real->fetch(url, timeoutMs, options, std::move(done));
            return;
        }
        // No network without the module: a failed request, answered later as any other.
        QTimer::singleShot(0, [done = std::move(done)] {
            if (done) done(HttpReply{});
        });
    }

  private:
    ModuleService<Http> real_{"flavinka_network", "flavinka_new_http"};
};

// The log-on name of the session; where the session names none (some display managers and kiosk
// sessions set neither USER nor LOGNAME), the name of the account the program runs under.
QString sessionUser() {
    QString n = qEnvironmentVariable("USER");
    if (n.isEmpty()) n = qEnvironmentVariable("LOGNAME");
    if (n.isEmpty())
        if (const passwd* account = getpwuid(geteuid())) n = QFile::decodeName(account->pw_name);
    return n;
}

class RealSystemInfo : public SystemInfo {
  public:
    QString logonName() const override { return sessionUser(); }
    QString osName() const override { return QSysInfo::prettyProductName(); }
    QSize screenSize() const override {
        if (auto* s = QGuiApplication::primaryScreen()) return s->size();
        return QSize(1024, 768);
    }
    QList<QRect> availableAreas() const override {
        QList<QRect> out;
        QScreen* primary = QGuiApplication::primaryScreen();
        if (primary) out << primary->availableGeometry();
        for (QScreen* s : QGuiApplication::screens())
            if (s != primary) out << s->availableGeometry();
        if (out.isEmpty()) out << QRect(0, 0, 1024, 768);
        return out;
    }
    bool is64Bit() const override { return QSysInfo::WordSize == 64; }
    bool isAdministrator() const override { return geteuid() == 0; }
    QString desktopFolder() const override {
        // The desktop's own word on it; Qt reads the same setting where the tool is missing.
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir"));
        if (!tool.isEmpty()) {
            QProcess p;
            p.start(tool, {QStringLiteral("DESKTOP")});
            if (p.waitForFinished(2000) && p.exitStatus() == QProcess::NormalExit &&
                p.exitCode() == 0) {
                const QString folder = QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
                if (QDir::isAbsolutePath(folder)) return QDir::cleanPath(folder);
            }
        }
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    }
    QString findProgram(const QStringList& candidates) const override {
        for (const QString& c : candidates) {
            const QString p = QStandardPaths::findExecutable(c);
            if (!p.isEmpty()) return p;
        }
        return QString();
    }
};

class RealInstanceGuard : public InstanceGuard {
  public:
    bool acquire() override {
        if (lock_) return !another_;
        QString folder = settings::lockFolder();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (folder.isEmpty()) folder = QDir::tempPath();
        QDir().mkpath(folder);
        char host[256] = {0};
        gethostname(host, sizeof host - 1);
        // A digest, so that any log-on name (a "/", 300 characters) makes a valid file name.
        const QByteArray who = sessionUser().toUtf8() + '\n' + QByteArray(host);
        const QString name =
            QStringLiteral("flavinka_chlorovka-%1.lock")
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(who, QCryptographicHash::Sha256).toHex().left(32)));
        lock_ = std::make_unique<QLockFile>(folder + "/" + name);
        // A lock whose owner died is taken over by QLockFile on its own.
        lock_->setStaleLockTime(0);
        if (lock_->tryLock(0)) return true;
        if (lock_->error() == QLockFile::LockFailedError) {
            qint64 pid = 0;
            QString hostName, appName;
            if (lock_->getLockInfo(&pid, &hostName, &appName)) {
                another_ = true;
                return false;
            }
            // An empty or unreadable lock names no holder: a copy died while making it.
            lock_->removeStaleLockFile();
            if (lock_->tryLock(0)) return true;
            if (lock_->error() == QLockFile::LockFailedError) {
                another_ = true;
                return false;
            }
        }
        // Better a second copy now and then than a program that never starts.
        qWarning(
            "Flavinka_chlorovka: the single-instance lock %s cannot be made; starting "
            "without it",
            qPrintable(lock_->fileName()));
        return true;
    }
    bool anotherWasRunning() const override { return another_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    bool another_ = false;
};

Services& current() {
    static Services s = realServices();
    return s;
}

}  // namespace

namespace {

class RealSound : public Sound {
  public:
    void playLoop(const QString& path) override {
        played_ = true;
        if (Sound* real = real_.get()) real->playLoop(path);  // no module: nothing is heard
    }
    void stop() override {
        if (Sound* real = loadedSound()) real->stop();
    }

  private:
    // Stopping before any sound played loads nothing.
    Sound* loadedSound() { return played_ ? real_.get() : nullptr; }
    ModuleService<Sound> real_{"flavinka_sound", "flavinka_new_sound"};
    bool played_ = false;
};

}  // namespace

Services realServices() {
    Services s;
    s.clock = std::make_shared<RealClock>();
    s.connection = std::make_shared<RealConnection>();
    s.shell = std::make_shared<RealShell>();
    s.http = std::make_shared<RealHttp>();
    s.system = std::make_shared<RealSystemInfo>();
    s.instance = std::make_shared<RealInstanceGuard>();
    s.sound = std::make_shared<RealSound>();
    return s;
}

Services& services() {
    return current();
}

void setServices(const Services& s) {
    current() = s;
}

}  // namespace platform
