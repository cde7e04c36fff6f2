#include "content/photo_content.h"

#include <QFileInfo>
#include <QHash>

#include "common/app_folder.h"
#include "content/card.h"
#include "content/flora.h"
#include "quizzes/custom/custom_photo.h"
#include "quizzes/photo/photo_table.h"

namespace content {

namespace {

// True when `path` is there under its name in any case: the program finds that file for it,
// and a Windows share cannot hold a second name that differs from it by case alone.
bool existsAnyCase(const QString& path) {
    const QFileInfo file(path);
    return file.exists() ||
           QFileInfo::exists(common::resolvePath(file.absolutePath(), file.fileName()));
}

}  // namespace

void writePhotoContent(const QString& appFolder, bool small) {
    const QSize size = small ? QSize(120, 90) : QSize(400, 300);
    QHash<QString, Plant> plants;
    for (const Plant& p : readFlora()) plants.insert(p.name, p);
    std::vector<quizzes::PhotoFile> files = quizzes::photoFiles();
    // The custom sets' own pictures; their plants' photos come with the catalogue lists.
    for (const quizzes::PhotoFile& f : quizzes::photoFiles(quizzes::custom::customPhotoTests()))
        files.push_back(f);
    for (const quizzes::PhotoFile& f : files) {
        const QString path = appFolder + "/" + f.file;
        // A picture another part of the content already wrote stays as it is.
        if (existsAnyCase(path)) continue;
        const auto plant = plants.constFind(f.subject);
        if (plant != plants.constEnd())
            writePicture(path,
                         drawPlant(size, *plant, f.second ? PlantView::CloseUp : PlantView::Whole));
        else
            writePicture(path, drawCard(size, colourFor(f.subject), QString()));
    }
}

}  // namespace content
