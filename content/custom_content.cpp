#include "content/custom_content.h"

#include <QDir>

#include "common/text_file.h"
#include "core/plant_catalogue.h"
#include "quizzes/custom/quiz_files.h"

namespace content {

namespace {

// The first distinct plants of the catalogue files `files`, as many as a test plays, sorted as
// the editor saves them.
QStringList testOf(const QString& appFolder, const QStringList& files) {
    QStringList names;
    for (const QString& f : files) {
        for (const QString& line : common::readLines(appFolder + "/soubory/seznamy/" + f)) {
            if (line.isEmpty() || names.contains(line)) continue;
            names << line;
            if (names.size() == quizzes::custom::kTestItems) {
                names.sort();
                return names;
            }
        }
    }
    names.sort();
    return names;
}

}  // namespace

void writeCustomContent(const QString& appFolder) {
    const QString folder = appFolder + "/" + QString::fromLatin1(quizzes::custom::kTestFolder);
    QDir().mkpath(folder);
    const QStringList& catalogue = core::plantCatalogueFiles();
    common::writeLines(folder + QString::fromUtf8("/Ukázkový test.txt"),
                       testOf(appFolder, catalogue));
    // The large families first, so the second test differs from the first.
    common::writeLines(folder + QString::fromUtf8("/Velké čeledi.txt"),
                       testOf(appFolder, catalogue.mid(24, 11)));
}

}  // namespace content
