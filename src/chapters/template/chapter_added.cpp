#include "chapters/template/chapter_screen.h"

// The chapter's own pictures and files: the photo list with its captions (photo mode), the
// file list opened through the desktop, and adding and deleting both.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/app_folder.h"
#include "common/safe_name.h"
#include "common/user_data.h"
#include "core/messages.h"
#include "platform/services.h"
#include "ui/dialogs.h"

namespace chapters {

using namespace ui;

namespace {

const QString kNotSelected = QStringLiteral("Není označen soubor!");

// Copies `source` into `folder` under its own name. The copy goes to a temporary file beside
// the target and is renamed over it, so a failed copy keeps the old file; it never carries the
// executable bit. A source that already is the target stays as it is.
bool copyInto(const QString& source, const QString& folder) {
    const QFileInfo from(source);
    const QString name = from.fileName();
    if (!from.isFile() || !common::isSafeName(name)) return false;
    const QString target = folder + "/" + name;
    if (!common::clearForWriting(target)) return false;  // a link would be written through
    if (QFileInfo::exists(target) &&
        QFileInfo(target).canonicalFilePath() == from.canonicalFilePath())
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const bool made = !QFileInfo::exists(target);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) return false;
    char buffer[64 * 1024];
    for (qint64 n; (n = in.read(buffer, sizeof buffer)) > 0;)
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            return false;
        }
    if (in.error() != QFile::NoError) {
        out.cancelWriting();
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                       QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (!out.commit()) return false;
    if (made) common::shareLikeFolder(target);
    return true;
}

// A plain name from a list of the chapter's own folder, or empty.
QString plainName(const FileListBox& list) {
    const QString name = list.FileName();
    return common::isSafeName(name) ? name : QString();
}

// Sets the list to the application folder and back, so it reads its folder again.
void reread(FileListBox& list, const QString& folder) {
    try {
        list.setPath(common::appFolder());
        list.setPath(folder);
    } catch (const common::RuntimeError&) {
        // A folder gone meanwhile leaves the list empty.
    }
}

// The two tabs of the chapter's own files.
struct AddedTab {
    const char* list;
    QString (*folder)(const QString& key);
    const char* title;  // of the open dialog
    const char* filter;
    const char* question;  // before a delete
};
constexpr AddedTab kPhotoTab{.list = "File1",
                             .folder = &addedPicturesFolder,
                             .title = "Zvolte obrázek pro vložení do programu",
                             .filter = "Obrázky|*.jpg;*.bmp;*.gif;*.ico;*.jpeg",
                             .question = "Chcete smazat označený obrázek včetně jeho popisků?"};
constexpr AddedTab kFileTab{.list = "File2",
                            .folder = &addedFilesFolder,
                            .title = "Zvolte soubor pro vložení do programu",
                            .filter = "Všechny soubory|*.*",
                            .question = "Chcete smazat označený soubor?"};

// Asks for one file and copies it into the tab's folder; the list reads the folder again.
// `sound`: a missing folder is made first and a copy that fails says so.
void addChosen(const AddedTab& tab, FileListBox& list, const QString& key, bool sound) {
    const QString chosen = dialogs().openFileName(QString::fromUtf8(tab.title), QString(),
                                                  qtFileFilter(QString::fromUtf8(tab.filter)));
    if (chosen.isEmpty()) return;
    const QString folder = common::appPath(tab.folder(key));
    if (sound) common::makeFolders(folder);  // when it cannot be made, the copy says so
    if (!copyInto(chosen, folder) && sound) core::writePermissionBox();
    reread(list, folder);
}

// The selected file once the user has said yes, or empty; with nothing selected the user is
// told so. Only a plain name of the list, inside the chapter's folder, is ever given.
QString confirmedDelete(const AddedTab& tab, const FileListBox& list, const QString& key) {
    if (MsgBox(QString::fromUtf8(tab.question), vbYesNo, QStringLiteral("Dotaz")) != vbYes)
        return QString();
    const QString name = plainName(list);
    const QString path = common::appPath(tab.folder(key)) + "/" + name;
    if (name.isEmpty() || !QFileInfo(path).isFile()) {
        MsgBox(kNotSelected, vbCritical | vbOKOnly, QStringLiteral("Chyba!"));
        return QString();
    }
    return path;
}

}  // namespace

void ChapterScreen::setupAdded() {
    control<FileListBox>("File1").Click = [this] { File1_Click(); };
    control<CommandButton>("Command19").Click = [this] { Command19_Click(); };
    control<CommandButton>("Command20").Click = [this] { Command20_Click(); };

    auto& files = control<FileListBox>("File2");
    files.Click = [this] { control<CommandButton>("Command21").setEnabled(true); };
    files.DblClick = [this] { File2_DblClick(); };
    control<CommandButton>("Command22").Click = [this] { Command22_Click(); };
    control<CommandButton>("Command21").Click = [this] { Command21_Click(); };
}

// ---------------------------------------------------------------------------- photo mode

void ChapterScreen::File1_Click() {
    auto& photos = control<FileListBox>("File1");
    const QString name = photos.FileName();
    if (name.isEmpty()) return;
    control<Label>("Label4").setVisible(false);
    control<Frame>("Frame3").setVisible(true);
    for (const char* b : {"Command4", "Command5", "Command8", "Command17", "Command9"})
        control<CommandButton>(b).setVisible(false);
    for (const char* b : {"Command15", "Command16", "Command20"})
        control<CommandButton>(b).setEnabled(true);
    panel().setVisible(false);
    list1().Clear();
    QStringList selectors;
    for (int n : kPlantOptions) selectors << QStringLiteral("Option%1").arg(n);
    if (info_.lists.familyList) {
        control<ListBox>("List2").Clear();
        selectors << "Option4"
                  << "Option5";
    }
    for (const QString& o : selectors) {
        auto* b = find<OptionButton>(o);
        if (!b) continue;  // a chapter with one fixed list has none
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    photoChosen();
    auto& pic = control<PictureBox>("Picture1");
    if (control<CheckBox>("Check3").Value()) pic.setVisible(true);

    auto& description = control<RichTextBox>("RichTextBox1");
    auto& feature = control<RichTextBox>("RichTextBox3");
    const Filling filling(filling_);
    descriptionWritable_ = featureWritable_ = false;
    descriptionFile_.clear();
    featureFile_.clear();
    pic.setPicture(QPixmap());
    try {
        pic.setPicture(loadPictureCovering(itemPath(addedPicturesFolder(info_.key), "", name, ""),
                                           pic.size()));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound) {
            description.setText(QString());
            strip().setText(QString());
            feature.setText(QString());
        }
        return;  // an unreadable picture keeps the texts shown before
    }
    showQrPlaceholder();
    // Each caption shows on its own: a photo with one caption file shows that one.
    const QString captions = addedCaptionsFolder(info_.key);
    auto fill = [&](RichTextBox& box, const QString& suffix) {
        try {
            if (itemExists(captions, "", name, suffix))
                box.LoadFile(itemPath(captions, "", name, suffix));
            else
                box.setText(QString());
            return true;
        } catch (const common::RuntimeError&) {
            box.setText(QString());
            return false;
        }
    };
    descriptionWritable_ = fill(description, ".rtf");
    featureWritable_ = fill(feature, "_znak.rtf");
    if (descriptionWritable_) descriptionFile_ = itemPath(captions, "", name, ".rtf");
    if (featureWritable_) featureFile_ = itemPath(captions, "", name, "_znak.rtf");
    strip().setTextRTF(description.TextRTF());
    if (qrViewOn()) showQrCode(name);
}

void ChapterScreen::Command19_Click() {
    addChosen(kPhotoTab, control<FileListBox>("File1"), info_.key, info_.saving.addMakesFolder);
}

void ChapterScreen::Command20_Click() {
    auto& photos = control<FileListBox>("File1");
    const QString path = confirmedDelete(kPhotoTab, photos, info_.key);
    if (path.isEmpty()) return;
    const QString name = photos.FileName();
    control<PictureBox>("Picture1").setPicture(QPixmap());
    if (!common::removeUserFile(path)) return;
    const QString captions = common::appPath(addedCaptionsFolder(info_.key));
    for (const char* suffix : {".rtf", "_znak.rtf"}) {
        const QString path = captions + "/" + name + QString::fromLatin1(suffix);
        if (!common::removeUserFile(path)) return;
    }
    {
        const Filling filling(filling_);
        for (const char* box : {"RichTextBox1", "RichTextBox2", "RichTextBox3"})
            control<RichTextBox>(box).setText(QString());
        descriptionWritable_ = featureWritable_ = false;
        descriptionFile_.clear();
        featureFile_.clear();
    }
    MsgBox(QStringLiteral("Soubory byly smazány!"), vbInformation | vbOKOnly,
           QStringLiteral("Hotovo!"));
    reread(photos, common::appPath(addedPicturesFolder(info_.key)));
}

// ------------------------------------------------------------------------------- files

void ChapterScreen::File2_DblClick() {
    auto& files = control<FileListBox>("File2");
    const QString name = plainName(files);
    if (name.isEmpty()) return;
    const QFileInfo file(files.Path() + "/" + name);
    // Opened as a document: a launcher or a program put here is never started.
    if (!file.isFile() || file.isExecutable() ||
        file.suffix().compare(QLatin1String("desktop"), Qt::CaseInsensitive) == 0)
        return;
    platform::shell().open(file.absoluteFilePath());
}

void ChapterScreen::Command22_Click() {
    addChosen(kFileTab, control<FileListBox>("File2"), info_.key, info_.saving.addMakesFolder);
}

void ChapterScreen::Command21_Click() {
    auto& files = control<FileListBox>("File2");
    const QString path = confirmedDelete(kFileTab, files, info_.key);
    if (path.isEmpty()) return;
    if (!common::removeUserFile(path)) return;
    MsgBox(QStringLiteral("Soubor byl smazán!"), vbInformation | vbOKOnly,
           QStringLiteral("Hotovo!"));
    reread(files, common::appPath(addedFilesFolder(info_.key)));
}

}  // namespace chapters
