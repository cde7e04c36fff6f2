/*
 * Writes launcher files to the user's desktop. Both public create functions pass their texts to
 * writeShortcut, which gets the content from desktopEntry, saves it and marks it executable. It
 * returns false when the desktop folder is missing or the file cannot be written.
 */
#include "core/shortcuts.h"

#include <QFile>
#include <QSaveFile>

#include "common/app_folder.h"
#include "platform/services.h"

namespace core {

QString programShortcutName() {
    return QStringLiteral("Flavinka - Chlorovka.desktop");
}
QString viewerShortcutName() {
    return QStringLiteral("Flavinka - Pracovní listy.desktop");
}

namespace {

// A value of a desktop entry: line breaks and backslashes escaped.
QString entryValue(QString v) {
    // Backslashes go first; later they would also double the ones added for line breaks.
    v.replace('\\', QLatin1String("\\\\"));
    v.replace('\n', QLatin1String("\\n"));
    v.replace('\r', QLatin1String("\\r"));
    return v;
}

// One argument of the Exec key, quoted so that blanks and special characters in the folder
// cannot change what is run.
QString execArgument(QString a) {
    QString out;
    for (QChar c : a) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') out += '\\';
        out += c;
    }
    // A single percent sign starts a field code in Exec, so a folder named 50% is written as 50%%.
    out.replace('%', QLatin1String("%%"));
    return '"' + out + '"';
}

bool writeShortcut(const QString& fileName, const QString& name, const QString& comment,
                   const QString& program) {
    const QString desktop = platform::systemInfo().desktopFolder();
    if (desktop.isEmpty() || !common::folderExists(desktop)) return false;
    const QString folder = common::appFolder();
    // The text goes to a temporary file that replaces the launcher only on commit, so a failed
    // write leaves an old launcher intact.
    QSaveFile f(desktop + "/" + fileName);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(desktopEntry(name, comment, folder + "/" + program, folder).toUtf8());
    // commit also fails if the write before it did, so that result needs no check of its own.
    if (!f.commit()) return false;
    QFile::setPermissions(desktop + "/" + fileName, QFile::ReadOwner | QFile::WriteOwner |
                                                        QFile::ExeOwner | QFile::ReadGroup |
                                                        QFile::ExeGroup | QFile::ReadOther |
                                                        QFile::ExeOther);
    return true;
}

}  // namespace

QString desktopEntry(const QString& name, const QString& comment, const QString& program,
                     const QString& folder) {
    // Exec is escaped twice, as an argument and then as a value: a $ in the path becomes \$ and
    // then \\$, which a reader undoes in reverse order.
    return QStringLiteral("[Desktop Entry]\nType=Application\nName=") + entryValue(name) +
           "\nComment=" + entryValue(comment) + "\nExec=" + entryValue(execArgument(program)) +
           "\nPath=" + entryValue(folder) + "\nTerminal=false\n";
}

bool createProgramShortcut() {
    return writeShortcut(programShortcutName(), QStringLiteral("Flavinka - Chlorovka"),
                         QStringLiteral("Spuštění Flavinka - Chlorovka"),
                         QStringLiteral("Flavinka_chlorovka"));
}

bool createViewerShortcut() {
    return writeShortcut(viewerShortcutName(), QStringLiteral("Flavinka - Pracovní listy"),
                         QStringLiteral("Spuštění Flavinka - Pracovní listy"),
                         QStringLiteral("Flavinka_pracovni_listy"));
}

}  // namespace core
