#include "content/test_content.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

#include "content/card.h"
#include "content/flora.h"
#include "quizzes/choice/choice_table.h"
#include "quizzes/fillin/fillin_table.h"
#include "quizzes/menu/quiz_menu.h"

namespace content {

void writeTestContent(const QString& appFolder, bool small) {
    auto size = [small](int w, int h) { return small ? QSize(w / 4, h / 4) : QSize(w, h); };
    const QString root = appFolder + "/soubory/";
    writePicture(root + "pozadi_test.jpg",
                 drawCard(size(712, 619), QColor(200, 225, 180), QString()));
    writePicture(root + "pozadi_2.jpg", drawCard(size(896, 624), QColor(50, 110, 70), QString()));

    const std::vector<Plant> flora = readFlora();
    QHash<QString, const Plant*> rows;
    for (const Plant& p : flora) rows.insert(p.name, &p);
    QSet<QString> written;
    auto once = [&written](const QString& relative) {
        if (written.contains(relative)) return false;
        written.insert(relative);
        return true;
    };
    // A plant's photo is drawn from its row and never shows its Czech name.
    auto plantPhoto = [&](const QString& relative, const QString& name) {
        if (!once(relative)) return;
        const Plant* row = rows.value(name);
        if (!row) throw std::runtime_error(("no row in the plant table: " + name).toStdString());
        writePicture(root + relative, drawPlant(size(400, 300), *row));
    };
    auto picture = [&](const QString& relative, const QString& subject) {
        if (!once(relative)) return;
        writePicture(root + relative, drawCard(size(400, 300), colourFor(subject), subject));
    };
    for (const QString& name : quizzes::fillInPlantNames()) plantPhoto(name + ".jpg", name);
    for (const QString& name : quizzes::choicePlantNames()) plantPhoto(name + ".jpg", name);
    // The other question pictures are a plant's photo under its name, or drawings: a question
    // mark, a labelled flower; numbers in a file name are no part of the label.
    for (const QString& file : quizzes::choiceQuestionPictures()) {
        const QString stem = QFileInfo(file).completeBaseName();
        if (rows.contains(stem)) {
            plantPhoto(file, stem);
            continue;
        }
        QStringList words;
        for (const QString& w : stem.split('_'))
            if (!w.contains(QRegularExpression("^[0-9]+$"))) words << w;
        picture(file, stem == QStringLiteral("otaznik") ? QStringLiteral("?") : words.join(' '));
    }
    plantPhoto(quizzes::defaultPreviewPhoto(), QStringLiteral("slunečnice roční"));
    for (const quizzes::TestButton& b : quizzes::testButtons()) {
        const QString relative = QString::fromUtf8(b.previewPhoto);
        // A plant photo shows its plant; the pictures of a topic show the topic.
        const QString stem = QFileInfo(relative).completeBaseName();
        const bool plant = !stem.contains('_') && !stem.contains(QRegularExpression("[0-9]"));
        if (plant && rows.contains(stem))
            plantPhoto(relative, stem);
        else
            picture(relative,
                    plant ? stem : QString::fromUtf8(b.previewText).remove(QStringLiteral("...")));
    }
}

}  // namespace content
