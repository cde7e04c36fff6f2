/*
 * Fills a list box with the names in one folder that match a pattern, in collator order. Setting
 * the folder or the pattern stores it and goes through Refresh, which reads the disk again,
 * filters, sorts and replaces all the lines with signals blocked. The pattern text is compiled
 * into matchers before the names are tested, and a name is kept when one matcher accepts it. The
 * free function compiles its pattern anew on each call, so Refresh compiles once and tests the
 * names itself.
 */
#include "ui/file_list_box.h"

#include <QCollator>
#include <QDir>
#include <QRegularExpression>
#include <utility>
#include <vector>

#include "common/app_folder.h"
#include "common/runtime_error.h"

namespace ui {

namespace {
// One pattern of the list, made once and matched against many names.
struct OnePattern {
    bool all = false;
    bool noExtension = false;  // "*." and "abc.": no extension at all
    QRegularExpression re;

    explicit OnePattern(QString pattern) {
        pattern = pattern.trimmed();
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*")) {
            all = true;
            return;
        }
        // The final dot is a condition on the name, not a character to match. "*." becomes the
        // expression ".*" with noExtension set, so "README" matches and "a.txt" does not.
        if (pattern.endsWith('.')) {
            noExtension = true;
            pattern.chop(1);
        }
        QString rx;
        for (const QChar c : pattern) {
            if (c == '*')
                rx += QStringLiteral(".*");
            else if (c == '?')
                rx += '.';
            else
                rx += QRegularExpression::escape(QString(c));
        }
        // Anchored, so the whole name has to match: "*.bmp" accepts "A.BMP" but not "a.bmp.bak".
        re = QRegularExpression(QRegularExpression::anchoredPattern(rx),
                                QRegularExpression::CaseInsensitiveOption);
    }
    bool matches(const QString& name) const {
        if (all) return true;
        if (noExtension && name.contains('.')) return false;
        return re.match(name).hasMatch();
    }
};

std::vector<OnePattern> compile(const QString& pattern) {
    std::vector<OnePattern> out;
    // Empty parts are skipped, so "*.bmp;" is one pattern. A text of separators alone gives no
    // pattern and matches nothing.
    for (const QString& p : pattern.split(';'))
        if (!p.trimmed().isEmpty()) out.emplace_back(p);
    return out;
}

bool matchesAny(const std::vector<OnePattern>& patterns, const QString& name) {
    for (const OnePattern& p : patterns)
        if (p.matches(name)) return true;
    return false;
}
}  // namespace

bool matchesFilePattern(const QString& fileName, const QString& pattern) {
    return matchesAny(compile(pattern), fileName);
}

FileListBox::FileListBox(QWidget* parent, const QString& name) : ListBox(parent, name, false) {}

void FileListBox::setPath(const QString& path) {
    // Checked before anything is stored: when this raises, the previous folder and its lines stay.
    if (!common::folderExists(path))
        throw common::RuntimeError(common::ErrPathNotFound, "Path not found: " + path);
    path_ = path;
    Refresh();
}

void FileListBox::setPattern(const QString& pattern) {
    // An empty pattern means every file. Before a folder is set the pattern is only kept for the
    // first reading.
    pattern_ = pattern.isEmpty() ? QStringLiteral("*.*") : pattern;
    if (!path_.isEmpty()) Refresh();
}

void FileListBox::Refresh() {
    // Blocks the list's signals until the method returns, so emptying and refilling it looks like
    // no selection to its listeners.
    QSignalBlocker quiet(this);
    clear();
    if (path_.isEmpty()) return;
    QStringList names;
    // Every file, as the original list showed them: a pupil named ".Jan" has ".Jan.txt".
    const QStringList entries =
        QDir(path_).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    const std::vector<OnePattern> patterns = compile(pattern_);
    for (const QString& n : entries)
        if (matchesAny(patterns, n)) names << n;
    QCollator col;
    col.setCaseSensitivity(Qt::CaseInsensitive);
    // A key a name, made once: a folder of a thousand users sorts without a thousand times
    // ten comparisons by the collator.
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(size_t(names.size()));
    for (const QString& n : names) keyed.emplace_back(col.sortKey(n), n);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    names.clear();
    for (const auto& k : keyed) names << k.second;
    addItems(names);
    setCurrentRow(-1);
}

}  // namespace ui
