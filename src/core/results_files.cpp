#include "core/results_files.h"

#include <QDir>
#include <algorithm>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "common/user_data.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"

namespace core {

QString resultsFolder() {
    return common::appPath(QStringLiteral("soubory_uzivatel/vysledky"));
}

QString usersResultsFolder() {
    return common::appPath(QStringLiteral("soubory_uzivatel/vysledky/uzivatele"));
}

QString allResultsPath() {
    return common::appPath(QStringLiteral("soubory_uzivatel/vysledky/vysledky.txt"));
}

QString userResultsPath(const QString& name) {
    if (!common::isSafeName(name)) return QString();
    return common::resolvePath(usersResultsFolder(), name + QStringLiteral(".txt"));
}

QString separatorLine() {
    return QString(142, QChar('-'));
}

void sortDescending(QStringList& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseSensitive) > 0;
    });
}

QString cleanResultLine(const QString& line) {
    QString out = line;
    for (QChar& c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QChar(' ');
    return out;
}

std::unique_ptr<QLockFile> lockResults() {
    common::makeFolders(resultsFolder());
    auto lock = std::make_unique<QLockFile>(resultsFolder() + QStringLiteral("/vysledky.lock"));
    // Another machine's process cannot be checked, so a lock older than this counts as left
    // behind by a crash. A merge takes well under a second.
    lock->setStaleLockTime(30000);
    if (!lock->tryLock(5000)) return nullptr;
    return lock;
}

void showUsersFolder(ui::FileListBox& list) {
    try {
        if (list.Path().isEmpty()) {
            list.setPattern(QStringLiteral("*.txt"));
            list.setPath(usersResultsFolder());
        } else {
            list.Refresh();
        }
    } catch (const common::RuntimeError&) {
    }
}

QStringList readResultFile(const QString& path) {
    if (path.isEmpty()) return {};
    try {
        return common::readLines(path);
    } catch (const common::RuntimeError&) {
        return {};  // deleted or locked since the list was read: shown empty
    }
}

}  // namespace core
