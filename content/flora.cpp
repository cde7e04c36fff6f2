/*
 * Reads the plant and family tables, tab-separated UTF-8 text, into Plant and Family records. Both
 * readers go through readRows, which drops the header, blank lines and lines starting with '#',
 * and then pick fields by position, so the column order of the tables is fixed by the indexes used
 * here. A table that cannot be opened ends in an exception.
 */
#include "content/flora.h"

#include <QFile>
#include <stdexcept>

namespace content {

namespace {

// Empty parts are dropped and the rest trimmed: "a, b,,c" gives "a", "b", "c".
QStringList listOf(const QString& field) {
    QStringList out;
    for (const QString& s : field.split(',', Qt::SkipEmptyParts)) out << s.trimmed();
    return out;
}

// The data rows of a table, each split into its fields.
std::vector<QStringList> readRows(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read table " + path).toStdString());
    std::vector<QStringList> out;
    bool header = true;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        QString line = QString::fromUtf8(raw);
        if (line.endsWith('\r')) line.chop(1);
        if (header) {
            header = false;
            continue;
        }
        if (line.trimmed().isEmpty() || line.startsWith('#')) continue;
        out.push_back(line.split('\t'));
    }
    return out;
}

}  // namespace

std::vector<Plant> readFlora(const QString& path) {
    std::vector<Plant> out;
    for (const QStringList& c : readRows(path)) {
        Plant p;
        // value() gives an empty string past the end of the row, so a short row leaves its last
        // fields empty.
        p.name = c.value(0);
        p.latin = c.value(1);
        p.family = c.value(2);
        p.chapters = listOf(c.value(3));
        p.wild = c.value(4) != QStringLiteral("pěstovaná");
        p.habit = c.value(5);
        p.colour = c.value(6);
        p.uses = listOf(c.value(7));
        for (const QString& m : listOf(c.value(8))) p.months << m.toInt();
        p.protection = c.value(9);
        p.fruit = c.value(10);
        // No number counts as 0, and 9 becomes 4.
        p.extraPictures = qBound(0, c.value(11).toInt(), 4);
        out.push_back(p);
    }
    return out;
}

std::vector<Family> readFamilies(const QString& path) {
    std::vector<Family> out;
    for (const QStringList& c : readRows(path))
        out.push_back(Family{c.value(0), c.value(1), listOf(c.value(2))});
    return out;
}

std::vector<Plant> readFlora() {
    return readFlora(QStringLiteral(FLAVINKA_FLORA_TABLE));
}
std::vector<Family> readFamilies() {
    return readFamilies(QStringLiteral(FLAVINKA_FAMILY_TABLE));
}

}  // namespace content
