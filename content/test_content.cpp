#include "content/test_content.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include "content/card.h"
#include "quizzes/fillin/fillin_table.h"
#include "quizzes/menu/quiz_menu.h"

namespace content {

void writeTestContent(const QString& appFolder, bool small) {
    auto size = [small](int w, int h) { return small ? QSize(w / 4, h / 4) : QSize(w, h); };
    const QString root = appFolder + "/soubory/";
    writePicture(root + "pozadi_test.jpg",
                 drawCard(size(712, 619), QColor(200, 225, 180), QString()));
    writePicture(root + "pozadi_2.jpg", drawCard(size(896, 624), QColor(50, 110, 70), QString()));

    QSet<QString> written;
    auto photo = [&](const QString& relative, const QString& subject) {
        if (written.contains(relative)) return;
        written.insert(relative);
        writePicture(root + relative, drawCard(size(400, 300), colourFor(subject), subject));
    };
    for (const QString& name : quizzes::fillInPlantNames()) photo(name + ".jpg", name);
    photo(quizzes::defaultPreviewPhoto(), QStringLiteral("slunečnice roční"));
    for (const quizzes::TestButton& b : quizzes::testButtons()) {
        const QString relative = QString::fromUtf8(b.previewPhoto);
        // A plant photo shows its plant; the pictures of a topic show the topic.
        const QString stem = QFileInfo(relative).completeBaseName();
        const bool plant = !stem.contains('_') && !stem.contains(QRegularExpression("[0-9]"));
        photo(relative,
              plant ? stem : QString::fromUtf8(b.previewText).remove(QStringLiteral("...")));
    }
}

}  // namespace content
