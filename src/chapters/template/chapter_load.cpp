#include "chapters/template/chapter_screen.h"

// Loading a chapter: the window geometry, the permissions, the required content, the notes and
// the user's folders.

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSet>

#include "common/app_folder.h"
#include "common/markers.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/history.h"
#include "core/notes.h"
#include "core/state.h"
#include "ui/toolbar.h"

namespace chapters {

using namespace ui;

void ChapterScreen::Form_Load() {
    loading_ = true;
    PictureLoads pictures;
    pictures_ = &pictures;
    const auto loaded = qScopeGuard([this] { pictures_ = nullptr; });
    core::State& st = core::state();
    // The QR controls, only where the QR feature is switched on.
    if (st.qrSwitch != QLatin1String("zobrazit")) {
        if (auto* check = find<CheckBox>("Check5")) check->setVisible(false);
        control<CommandButton>(info_.qr.note).setVisible(false);
    }
    if (info_.qr.tooltip && !info_.qr.box.isEmpty())
        control<PictureBox>(info_.qr.box)
            .setToolTipText(QStringLiteral("Kliknutím ulož QR kód do složky uživatele..."));
    // Tab order: the controls a pupil acts on.
    if (info_.keys.tabStops) limitTabStops();
    control<Image>("Image9").setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    control<FileListBox>("File2").setToolTipText(QStringLiteral("Pro otevření dvakrát klikni..."));
    core::history::append(info_.historyCode);
    control<Label>("Label3").setCaption(common::versionText());
    applyMarkers();
    // The family panel and the texts without which the chapter cannot be shown.
    loadPanel();
    if (stopped_) return;
    // A chapter without a colour keeps the design's.
    if (info_.lists.colour.isValid()) {
        if (info_.lists.colourItemList) list1().setBackColor(info_.lists.colour);
        if (auto* all = find<OptionButton>("Option3")) all->setBackColor(info_.lists.colour);
    }
    // The size the chapter screens saved, then the layout for it.
    const core::WindowGeometry& g = st.geometry;
    if (g.width > 1 && g.height > 1) setSavedGeometry(g.width, g.height, g.top, g.left);
    applyLayout();
    afterGeometry();
    loadNotes();
    afterNotes();
    setFolders();
    pictures.finish();
    loading_ = false;
}

void ChapterScreen::limitTabStops() {
    for (const QString& name : controlNames())
        if (auto* c = find<ControlBase>(name)) c->setTabStop(false);
    QStringList tabbed = {"Option1", "Option2", "Option3"};
    if (hasControl("Option4"))
        tabbed << "Option4"
               << "Option5";
    tabbed << "Option6"
           << "Command3"
           << "Command2"
           << "Command1"
           << "Command12"
           << "Command14"
           << "RichTextBox1";
    // A pupil without a mouse reaches everything else they can use too: the item list, the
    // side panel with its tabs, notes, check boxes and lists of added pictures and files, every
    // button, and the pictures and labels that open something.
    tabbed << "List1"
           << "List2"
           << "SSTab1"
           << "RichTextBox4"
           << "File1"
           << "File2";
    for (const QString& name : controlNames()) {
        auto* c = find<ControlBase>(name);
        if (find<CommandButton>(name) || find<CheckBox>(name) || (c && (c->Click || c->DblClick)))
            tabbed << name;
    }
    for (const QString& name : tabbed)
        if (auto* c = find<ControlBase>(name)) c->setTabStop(true);
}

namespace {
// The markers among `names` that are set. A marker asked for one by one costs a listing of the
// application folder when it is missing (its name is matched regardless of case): here one
// listing serves them all, and only a name it holds is asked for.
QSet<QString> setMarkers(std::initializer_list<const char*> names) {
    const QStringList entries =
        QDir(common::appFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QSet<QString> set;
    for (const char* n : names) {
        const QString name = QString::fromLatin1(n);
        for (const QString& e : entries)
            if (e.compare(name, Qt::CaseInsensitive) == 0) {
                if (common::markerExists(name)) set.insert(name);
                break;
            }
    }
    return set;
}
}  // namespace

void ChapterScreen::applyMarkers() {
    const QSet<QString> set =
        setMarkers({"edi_ch.dat", "needi_pozn.dat", "edi_ot.dat", "edi_obr.dat", "edi_text.dat",
                    "edi_soub.dat", "edi_nastav.dat"});
    auto markerExists = [&set](const char* name) {
        return set.contains(QString::fromLatin1(name));
    };
    const bool admin = core::state().admin == QLatin1String("ano");
    if (auto* e = find<CommandButton>(info_.characteristic.editButton)) {
        e->setToolTipText(
            QStringLiteral("Editovat charakteristiku - změny se uloží automaticky..."));
        e->setVisible(markerExists("edi_ch.dat") || (admin && info_.characteristic.adminShowsEdit));
    }
    auto& notes = control<RichTextBox>("RichTextBox4");
    if (!markerExists("needi_pozn.dat") || admin) {
        notes.setLocked(false);
        control<Toolbar>("Toolbar2").setEnabled(true);
    }
    control<CommandButton>("Command7").setVisible(markerExists("edi_ot.dat") || admin);
    const bool photos = markerExists("edi_obr.dat") || admin;
    control<CommandButton>("Command19").setVisible(photos);
    control<CommandButton>("Command20").setVisible(photos);
    control<CommandButton>("Command18").setEnabled(markerExists("edi_text.dat") || admin);
    const bool files = markerExists("edi_soub.dat") || admin;
    control<CommandButton>("Command22").setVisible(files);
    control<CommandButton>("Command21").setVisible(files);
    control<MenuItem>("nastav").setEnabled(markerExists("edi_nastav.dat") || admin);
}

bool ChapterScreen::loadRequired(const std::function<void()>& load) {
    try {
        load();
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) {
            stopped_ = true;
            core::missingContentStop();
            return false;
        }
        // A file that is there but cannot be read is left out; the rest still loads.
    }
    return true;
}

void ChapterScreen::loadPanel() {
    if (!loadRequired([&] {
            panelPictures().cover(
                panel(), common::appPath(QStringLiteral("soubory/") + info_.panel.background));
        }))
        return;
    for (const PanelPhoto& ph : info_.panel.photos) {
        auto* box = find<PictureBox>(ph.box);
        if (!box) continue;
        const QString path = common::appPath(panelPictureFile(panelFolderOf(info_), ph.file));
        if (!loadRequired([&] { panelPictures().cover(*box, path); })) return;
    }
    if (!loadQuestions()) return;
    if (info_.characteristic.shown)
        loadRequired([&] {
            control<RichTextBox>("RichTextBox6")
                .LoadFile(common::appPath(characteristicFile(characteristicKeyOf(info_))));
            characteristicWritable_ = true;
        });
}

std::vector<ui::PictureAhead> picturesAtLoad(const ChapterInfo& info, const PicturePlaces& places) {
    auto pixels = [](const QSize& twips) {
        return QSize(toPixels(twips.width()), toPixels(twips.height()));
    };
    std::vector<ui::PictureAhead> out = {
        {common::appPath(QStringLiteral("soubory/") + info.panel.background),
         pixels(places.panel)}};
    for (size_t i = 0; i < info.panel.photos.size(); ++i) {
        const PanelPhoto& ph = info.panel.photos[i];
        QSize box;
        if (places.photo)
            box = places.photo(ph);
        else if (!info.panel.designed && i < 10)
            box = QSize(kPanelPhotoSide, kPanelPhotoSide);
        if (box.isEmpty()) continue;
        out.push_back(
            {common::appPath(panelPictureFile(panelFolderOf(info), ph.file)), pixels(box)});
    }
    return out;
}

bool ChapterScreen::loadQuestions() {
    return loadRequired([&] {
        control<RichTextBox>("RichTextBox5").LoadFile(common::appPath(questionsFile(info_.name)));
        questionsWritable_ = true;
    });
}

void ChapterScreen::loadNotes() {
    notesWritable_ = core::loadNotes(
        control<RichTextBox>("RichTextBox4"),
        common::appPath(info_.saving.legacyNotes.isEmpty() ? legacyNotesFile(userStem(info_))
                                                           : info_.saving.legacyNotes),
        common::appPath(notesFile(info_.key)), dirtyNameOf(info_));
}

void ChapterScreen::setFolders() {
    auto& photos = control<FileListBox>("File1");
    photos.setPattern(QStringLiteral("*.bmp;*.cur;*.gif;*.ico;*.jpg;*.rle;*.jpeg;*."));
    try {
        photos.setPath(common::appPath(addedPicturesFolder(info_.key)));
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrPathNotFound) {
            control<CheckBox>("Check2").setValue(vbUnchecked);
            photos.setVisible(false);
        }
    }
    // The added files stay reachable when only the pictures folder is missing.
    try {
        control<FileListBox>("File2").setPath(common::appPath(addedFilesFolder(info_.key)));
    } catch (const common::RuntimeError&) {
    }
}

}  // namespace chapters
