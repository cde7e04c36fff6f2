#include <unistd.h>

#include <QImage>
#include <QtTest>
#include <atomic>
#include <thread>

// The setup program of the medium, run by itself on a small medium of our own: what lies in
// its target is replaced, never written through; its menu entry starts the program from any
// folder; a target it cannot write into the entry is refused with a reason and exit status 1.

namespace {

QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The value of a string key as the desktop entry rules read it; null when it holds an escape
// the rules do not know.
QString stringValue(const QString& raw) {
    QString out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\') {
            out += raw[i];
            continue;
        }
        if (++i == raw.size()) return QString();
        // \s, \n, \t, \r and \\ stand for these.
        const qsizetype escape = QStringLiteral("sntr\\").indexOf(raw[i]);
        if (escape < 0) return QString();
        out += QStringLiteral(" \n\t\r\\")[escape];
    }
    return out;
}

// The program of an Exec value that is one quoted argument, as a launcher reads it: the
// string escapes first, then the quoting, then "%%" as a plain "%". Null when the value breaks
// the rules (an unescaped quote, a field code).
QString execProgram(const QString& raw) {
    const QString value = stringValue(raw);
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"')) return QString();
    QString out;
    for (qsizetype i = 1; i < value.size() - 1; ++i) {
        const QChar c = value[i];
        if ((c == '\\' || c == '%') && i + 2 >= value.size()) return QString();
        if (c == '\\') {
            const QChar next = value[++i];
            if (!QStringLiteral("\"`$\\").contains(next)) return QString();
            out += next;
        } else if (c == '"' || c == '`' || c == '$') {
            return QString();
        } else if (c == '%') {
            if (value[++i] != '%') return QString();
            out += '%';
        } else {
            out += c;
        }
    }
    return out;
}

QString keyOf(const QByteArray& entry, const QString& key) {
    for (const QString& line : QString::fromUtf8(entry).split('\n'))
        if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
    return QString();
}

struct SmallMedium {
    QTemporaryDir root;
    QString medium = root.path() + "/medium";
    QString menu = root.path() + "/data/applications";
    QString entry = menu + "/flavinka_chlorovka.desktop";
    QString viewerEntry = menu + "/flavinka_pracovni_listy.desktop";
    // The applications folder of every user, standing in for the system's.
    QString systemMenu = root.path() + "/system/applications";
    QByteArray errors;
    QByteArray output;
    bool asRoot = false;  // the setup is told it runs as root

    SmallMedium() {
        const QString setup = qEnvironmentVariable("FLAVINKA_MEDIUM") + "/Instalace/setup";
        QDir().mkpath(medium + "/Instalace");
        QFile::copy(setup, medium + "/Instalace/setup");
        // The icons of the medium, as the build draws them.
        const QString icons = qEnvironmentVariable("FLAVINKA_MEDIUM") + "/Instalace/ikony";
        for (const char* size : {"48x48", "256x256"})
            for (const char* program : {"flavinka_chlorovka", "flavinka_pracovni_listy"}) {
                const QString at = QStringLiteral("/%1/apps/%2.png").arg(size, program);
                QDir().mkpath(QFileInfo(medium + "/Instalace/ikony" + at).absolutePath());
                QFile::copy(icons + at, medium + "/Instalace/ikony" + at);
            }
        write(medium + "/Flavinka_chlorovka/Flavinka_chlorovka", "#!/bin/sh\n");
        QFile::setPermissions(medium + "/Flavinka_chlorovka/Flavinka_chlorovka",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write(medium + "/Flavinka_chlorovka/pracovni_listy/list.pdf", "sheet");
        write(medium + "/Flavinka_chlorovka/soubory/uvod.jpg", "picture");
        QFile::link("list.pdf", medium + "/Flavinka_chlorovka/pracovni_listy/první.pdf");
    }
    bool ready() const { return QFileInfo(medium + "/Instalace/setup").isFile(); }

    // Runs the setup program into `target`; its exit status, -1 when it did not end by itself.
    int run(const QString& target) {
        // Who runs it is what `id` says: an `id` of our own comes first on the path, so the
        // test never depends on, nor writes for, the account it runs under.
        const QString bin = root.path() + "/bin";
        write(bin + "/id", QByteArray("#!/bin/sh\necho ") + (asRoot ? "0" : "1000") + "\n");
        QFile::setPermissions(bin + "/id", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root.path() + "/home");
        env.insert("XDG_DATA_HOME", root.path() + "/data");
        env.insert("FLAVINKA_SYSTEM_APPLICATIONS", systemMenu);
        env.insert("PATH", bin + ':' + env.value("PATH"));
        p.setProcessEnvironment(env);
        p.start("sh", {medium + "/Instalace/setup", target});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit) return -1;
        errors = p.readAllStandardError();
        output = p.readAllStandardOutput();
        return p.exitCode();
    }
};

}  // namespace

class Setup : public QObject {
    Q_OBJECT
  private slots:
    // A link, or a second name of a file, planted at a path the setup writes: the setup
    // replaces it with its own file or folder and leaves what it points to as it was.
    void whatLiesInTheTargetIsReplaced_data() {
        QTest::addColumn<QString>("at");  // relative to the target; "MENU/" the menu folder
        QTest::addColumn<QString>("kind");
        QTest::newRow("program as a link") << "Flavinka_chlorovka"
                                           << "link";
        QTest::newRow("program as a second name") << "Flavinka_chlorovka"
                                                  << "hard link";
        QTest::newRow("file in a folder as a link") << "pracovni_listy/list.pdf"
                                                    << "link";
        QTest::newRow("folder as a link") << "pracovni_listy"
                                          << "folder link";
        QTest::newRow("copied link as a link") << "pracovni_listy/první.pdf"
                                               << "link";
        QTest::newRow("menu entry as a link") << "MENU/flavinka_chlorovka.desktop"
                                              << "link";
        QTest::newRow("menu entry as a folder link") << "MENU/flavinka_chlorovka.desktop"
                                                     << "folder link";
        QTest::newRow("menu entry's old temporary file") << "MENU/flavinka_chlorovka.desktop.tmp"
                                                         << "link";
    }
    void whatLiesInTheTargetIsReplaced() {
        QFETCH(QString, at);
        QFETCH(QString, kind);
        SmallMedium m;
        if (!m.ready()) QSKIP("no demo medium");
        const QString target = m.root.path() + "/cil";
        const QString keep = m.root.path() + "/keep";
        const QString planted = at.startsWith("MENU/") ? m.menu + at.mid(4) : target + '/' + at;
        QVERIFY(QDir().mkpath(QFileInfo(planted).absolutePath()));
        QString kept;  // the file that must stay as it is
        if (kind == "folder link") {
            QVERIFY(write(keep + "/list.pdf", "precious"));
            QVERIFY(write(keep + "/flavinka_chlorovka.desktop", "precious"));
            QVERIFY(QFile::link(keep, planted));
            kept = keep + '/' + QFileInfo(planted).fileName();
            if (!QFileInfo::exists(kept)) kept = keep + "/list.pdf";
        } else {
            QVERIFY(write(keep, "precious"));
            if (kind == "link")
                QVERIFY(QFile::link(keep, planted));
            else
                QCOMPARE(::link(QFile::encodeName(keep).constData(),
                                QFile::encodeName(planted).constData()),
                         0);
            kept = keep;
        }

        QCOMPARE(m.run(target), 0);
        QCOMPARE(read(kept), QByteArray("precious"));
        QCOMPARE(QDir(keep).entryList(QDir::Files).size(), kind == "folder link" ? 2 : 0);
        QVERIFY(!QFileInfo(target + "/Flavinka_chlorovka").isSymLink());
        QCOMPARE(read(target + "/Flavinka_chlorovka"), QByteArray("#!/bin/sh\n"));
        QVERIFY(QFileInfo(target + "/Flavinka_chlorovka").isExecutable());
        QVERIFY(QFileInfo(target + "/pracovni_listy").isDir());
        QVERIFY(!QFileInfo(target + "/pracovni_listy").isSymLink());
        QCOMPARE(read(target + "/pracovni_listy/list.pdf"), QByteArray("sheet"));
        QCOMPARE(QFileInfo(target + "/pracovni_listy/první.pdf").symLinkTarget(),
                 target + "/pracovni_listy/list.pdf");
        QVERIFY(!QFileInfo::exists(target + "/soubory"));
        QVERIFY(QFileInfo(m.entry).isFile());
        QVERIFY(!QFileInfo(m.entry).isSymLink());
        QCOMPARE(keyOf(read(m.entry), "Path"), target);
        QVERIFY(QDir(m.menu).entryList({".flavinka*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // A pupil who may write into the shared target plants links at the program's paths over and
    // over while the setup runs (each put in place at once, as `ln -sfn` does): a file the links
    // point to is never written.
    void linkPlantedWhileItRuns() {
        SmallMedium m;
        if (!m.ready()) QSKIP("no demo medium");
        // A program that takes a moment to copy.
        QVERIFY(write(m.medium + "/Flavinka_chlorovka/Flavinka_pracovni_listy",
                      QByteArray(2 << 20, 'x')));
        const QString keep = m.root.path() + "/keep";
        QVERIFY(write(keep, "precious"));
        const QByteArray to = QFile::encodeName(keep);
        int refused = 0;
        for (int run = 0; run < 30; ++run) {
            const QString target = m.root.path() + QStringLiteral("/cil%1").arg(run);
            QVERIFY(QDir().mkpath(target));
            const QList<QByteArray> planted{QFile::encodeName(target + "/Flavinka_pracovni_listy"),
                                            QFile::encodeName(target + "/pracovni_listy/list.pdf")};
            std::atomic<bool> done{false};
            std::thread planter([&] {
                while (!done)
                    for (const QByteArray& at : planted) {
                        const QByteArray link = at + ".planted";
                        ::symlink(to.constData(), link.constData());
                        if (::rename(link.constData(), at.constData()) != 0)
                            ::unlink(link.constData());
                    }
            });
            const int status = m.run(target);
            done = true;
            planter.join();
            QVERIFY2(status == 0 || status == 1, qPrintable(QString::number(status)));
            if (status != 0) ++refused;  // said why, and wrote nothing through a link
            QCOMPARE(read(keep), QByteArray("precious"));
        }
        qInfo("%d of 30 runs refused", refused);
    }

    // Whatever characters a folder name may hold but a line end, the menu entry names the
    // program in it and keeps to the desktop entry rules.
    void menuEntryNamesTheProgram_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "Flavinka_chlorovka";
        QTest::newRow("blank") << "Moje programy";
        QTest::newRow("percent") << "100%d";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("two backslashes at the end") << "ab\\\\";
        QTest::newRow("double quote") << "a\"b";
        QTest::newRow("backtick and dollar") << "`id`$HOME";
        QTest::newRow("tab") << "a\tb";
        QTest::newRow("carriage return") << "a\rb";
        QTest::newRow("Czech") << QStringLiteral("Přírodopis – škola");
        QTest::newRow("everything") << QStringLiteral("%\\\"`$ '\t;=ž%%");
    }
    void menuEntryNamesTheProgram() {
        QFETCH(QString, folder);
        SmallMedium m;
        if (!m.ready()) QSKIP("no demo medium");
        const QString target = m.root.path() + '/' + folder;
        QCOMPARE(m.run(target), 0);
        QVERIFY(QFileInfo(target + "/Flavinka_chlorovka").isExecutable());
        for (const QString program : {"Flavinka_chlorovka", "Flavinka_pracovni_listy"}) {
            const QString file = program == "Flavinka_chlorovka" ? m.entry : m.viewerEntry;
            const QByteArray entry = read(file);
            QCOMPARE(execProgram(keyOf(entry, "Exec")), target + '/' + program);
            QCOMPARE(stringValue(keyOf(entry, "Path")), target);
            const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
            QVERIFY2(!validate.isEmpty(), "desktop-file-validate is missing (desktop-file-utils)");
            QProcess v;
            v.setProcessChannelMode(QProcess::MergedChannels);
            v.start(validate, {file});
            QVERIFY(v.waitForFinished(30000));
            const QByteArray said = v.readAll();
            QVERIFY2(v.exitCode() == 0 && said.isEmpty(), said.constData());
        }
    }

    // Both programs go into the menu, each with its name and its icon in the icon theme of
    // the menu's data folder: 48 and 256 pixels, the programs' own pictures.
    void menuEntriesOfBothProgramsWithIcons_data() {
        QTest::addColumn<bool>("asRoot");
        QTest::newRow("root: every user") << true;
        QTest::newRow("a user: that user") << false;
    }
    void menuEntriesOfBothProgramsWithIcons() {
        QFETCH(bool, asRoot);
        SmallMedium m;
        if (!m.ready()) QSKIP("no demo medium");
        m.asRoot = asRoot;
        const QString target = m.root.path() + "/Flavinka";
        QCOMPARE(m.run(target), 0);
        const QString menu = asRoot ? m.systemMenu : m.menu;
        const QString data = QFileInfo(menu).absolutePath();
        const struct {
            const char* file;
            const char* name;
            const char* program;
        } kEntries[] = {
            {"flavinka_chlorovka", "FLAVINKA - Chlorovka", "Flavinka_chlorovka"},
            {"flavinka_pracovni_listy", "Flavinka - Pracovní listy", "Flavinka_pracovni_listy"},
        };
        for (const auto& e : kEntries) {
            const QByteArray entry = read(menu + '/' + e.file + ".desktop");
            QCOMPARE(keyOf(entry, "Name"), QString::fromUtf8(e.name));
            QCOMPARE(execProgram(keyOf(entry, "Exec")), target + '/' + e.program);
            QCOMPARE(keyOf(entry, "Path"), target);
            QCOMPARE(keyOf(entry, "Icon"), QString::fromLatin1(e.file));
            for (const int size : {48, 256}) {
                const QString icon =
                    data + QStringLiteral("/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(e.file);
                const QImage picture(icon);
                QVERIFY2(!picture.isNull(), qPrintable(icon));
                QCOMPARE(picture.size(), QSize(size, size));
                QCOMPARE(QFileInfo(icon).permissions() & QFile::ReadOther, QFile::ReadOther);
            }
        }
        // Two programs, two pictures.
        QVERIFY(QImage(data + "/icons/hicolor/48x48/apps/flavinka_chlorovka.png") !=
                QImage(data + "/icons/hicolor/48x48/apps/flavinka_pracovni_listy.png"));
    }

    // Run by root the program goes into every user's application menu, by anybody else into
    // that user's own; either way the last line of output names the folder it was put in.
    void menuEntryFor_data() {
        QTest::addColumn<bool>("asRoot");
        QTest::newRow("root: every user") << true;
        QTest::newRow("a user: that user") << false;
    }
    void menuEntryFor() {
        QFETCH(bool, asRoot);
        SmallMedium m;
        if (!m.ready()) QSKIP("no demo medium");
        m.asRoot = asRoot;
        const QString target = m.root.path() + "/Moje programy/Flavinka";
        QCOMPARE(m.run(target), 0);
        const QString made = (asRoot ? m.systemMenu : m.menu) + "/flavinka_chlorovka.desktop";
        const QString notMade = (asRoot ? m.menu : m.systemMenu) + "/flavinka_chlorovka.desktop";
        QVERIFY(QFileInfo(made).isFile());
        QVERIFY(!QFileInfo::exists(notMade));
        QCOMPARE(QFileInfo(made).permissions() & QFile::ReadOther, QFile::ReadOther);
        QCOMPARE(execProgram(keyOf(read(made), "Exec")), target + "/Flavinka_chlorovka");
        const QStringList lines = QString::fromUtf8(m.output).split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("Program byl nainstalován do složky ") + target);
    }

    // What the setup refuses: it makes nothing, ends with status 1 and says why first.
    void refusalsAreSaid_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("programOnMedium");
        QTest::addColumn<QString>("said");
        QTest::newRow("line end") << "a\nb" << true
                                  << QStringLiteral("Cílová složka nesmí obsahovat konec řádku.");
        QTest::newRow("line end at the end")
            << "ab\n"
            << true << QStringLiteral("Cílová složka nesmí obsahovat konec řádku.");
        QTest::newRow("no program on the medium")
            << "cil" << false << QStringLiteral("Program Flavinka_chlorovka chybí ve složce ");
        // The medium's program folder would lose its files, a folder in it would fill itself.
        QTest::newRow("the medium's program folder")
            << "medium/Flavinka_chlorovka" << true
            << QStringLiteral("Do složky instalační sady nelze instalovat: ");
        QTest::newRow("a new folder in the medium's program folder")
            << "medium/Flavinka_chlorovka/nova/cil" << true
            << QStringLiteral("Do složky instalační sady nelze instalovat: ");
        QTest::newRow("the medium's program folder through a link")
            << "odkaz/pracovni_listy" << true
            << QStringLiteral("Do složky instalační sady nelze instalovat: ");
    }
    void refusalsAreSaid() {
        QFETCH(QString, folder);
        QFETCH(bool, programOnMedium);
        QFETCH(QString, said);
        SmallMedium m;
        if (!m.ready()) QSKIP("no demo medium");
        if (!programOnMedium) QFile::remove(m.medium + "/Flavinka_chlorovka/Flavinka_chlorovka");
        QVERIFY(QFile::link(m.medium + "/Flavinka_chlorovka", m.root.path() + "/odkaz"));
        QVERIFY(QDir().mkpath(m.root.path() + "/bin"));  // the setup's own `id`
        const auto everything = [&m] {
            QStringList all;
            QDirIterator it(m.root.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo f = it.nextFileInfo();
                if (!f.filePath().startsWith(m.root.path() + "/bin/"))
                    all << f.filePath() + ' ' + QString::number(f.size());
            }
            all.sort();
            return all;
        };
        const QStringList before = everything();
        QCOMPARE(m.run(m.root.path() + '/' + folder), 1);
        QVERIFY2(QString::fromUtf8(m.errors).startsWith(said), m.errors.constData());
        QCOMPARE(everything(), before);
    }
};

QTEST_MAIN(Setup)
#include "test_setup.moc"
