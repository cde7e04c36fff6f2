/*
 * Builds the paths of test files and item photos under the application folder, and checks names
 * before they become part of one.
 */
#include "quizzes/custom/quiz_files.h"

#include "common/app_folder.h"
#include "common/safe_name.h"
#include "common/text_file.h"

namespace quizzes::custom {

QString testPath(const QString& fileName) {
    return common::appPath(QString::fromLatin1(kTestFolder) + "/" + fileName);
}

bool refusedNameChar(QChar c) {
    return QStringLiteral("\\/:;*!\"<>?|").contains(c);
}

bool acceptedTestName(const QString& name) {
    for (const QChar c : name)
        if (refusedNameChar(c)) return false;
    return common::isSafeName(name) && !common::nameTooLong(name, QStringLiteral(".txt"));
}

QStringList readTestFile(const QString& fileName) {
    return common::readLines(testPath(fileName));
}

// The folder brings its own slash: "small/" and the item "kopretina" give
// soubory/small/kopretina.jpg.
QString itemPicture(const QString& item, const QString& folder) {
    if (!common::isSafeName(item) || common::nameTooLong(item, QStringLiteral(".jpg")))
        return QString();
    return common::appPath("soubory/" + folder + item + ".jpg");
}

}  // namespace quizzes::custom
