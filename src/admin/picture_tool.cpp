/*
 * Shows the folders of added pictures, previews a picture, copies new ones in and deletes old
 * ones. Control runs from Dir1 to File1 to Picture1: a change of folder sets the path of the file
 * list, and a click there loads the preview. Copying and deleting take their paths from these two
 * lists at the moment of the click. setup() connects the handlers before Form_Load sets the first
 * path, so that this path already reaches the file list.
 */
#include "admin/picture_tool.h"

#include <QFile>
#include <QFileInfo>

#include "admin/admin_panel.h"
#include "admin/admin_style.h"
#include "common/app_folder.h"
#include "common/copy_tree.h"
#include "common/runtime_error.h"
#include "common/user_data.h"
#include "ui/dialogs.h"
#include "ui/dir_list_box.h"
#include "ui/file_list_box.h"
#include "ui/gradient.h"

namespace admin {

using namespace ui;

namespace {

// The second of three columns with gaps of 120: the first ends at 120 + 3720 = 3840, this one at
// 3960 + 4800 = 8760, and the help frame starts at 8880.
constexpr int kMiddleLeft = 3960;
constexpr int kMiddleWidth = 4800;

// The height is set by hand for each text, so a longer text needs a larger number or it is cut
// off.
struct HelpRow {
    const char* name;
    const char* text;
    int height;
};

const HelpRow kHelp[] = {
    {"Label1",
     "  Obrázek uložený kdekoliv ve Vašem počítači můžete přidat do programu FLAVINKA - "
     "Chlorovka.",
     660},
    {"Label2",
     "  V levém sloupci (stromové struktůře) najděte složku správné čeledi rostlin, kam má být "
     "obrázek přidán. Jakmile najdete a otevřete složku požadované čeledi - např. \"bobovite\" - "
     "klikněte na tlačítko \"Vybrat a kopírovat obrázek do programu\". ",
     1440},
    {"Label3",
     "  V otevřeném dialogovém okně vyberte Váš obrázek, který budete kopírovat do programu a "
     "klikněte na \"otevřít\" - tím se obrázek zkopíruje do Vámi označené složky čeledi např. "
     "\"bobovite\". ",
     1080},
    {"Label6",
     "  Pozor!  Obrázky do těchto složek \"pridane_foto/bobovite\" aj. můžete samozřejmě "
     "kopírovat i hromadně a samostatně bez tohoto průvodce.",
     840},
    {"Label10",
     "  Pozn.: do složky \"pridane_popisky\" nic nekopírujte, zde bude program ukládát Vaše "
     "popisky k přidaným obrázkům, které si popisujete při práci v programu!",
     1080},
};

}  // namespace

void PictureTool::setup() {
    setCaption(QStringLiteral("Přidávání obrázků do programu FLAVINKA - Chlorovka"));
    setMaxButton(false);
    useGradientBackground(*this);
    auto& program = addMenu("program", QStringLiteral("Program"));
    addItem(program, "zavrit", QStringLiteral("Zavřít")).Click = [this] { Unload(); };
    // Sized once the menu bar is there, so that the bar takes nothing from the client area.
    setClientSize(12240, 7440);

    auto& frame = gradientFrame(*this, "Frame2", QStringLiteral("Přehled umístění obrázků:"), 120,
                                120, 3720, 5760);
    auto& dir = addIn<DirListBox>(&frame, "Dir1", 120, 360, 3480, 2880);
    dir.setFont("Arial", 8);
    dir.setAccessibleName(QStringLiteral("Složky"));
    standardText(dir);
    auto& files = addIn<FileListBox>(&frame, "File1", 120, 3360, 3480, 2280);
    files.setFont("Arial", 8);
    files.setAccessibleName(QStringLiteral("Obrázky ve složce"));
    standardText(files);
    auto& copy = add<CommandButton>("Command1", 120, 6000, 3720, 600);
    copy.setCaption(QStringLiteral("Vybrat a zkopírovat obrázek do programu"));
    copy.setWordWrap(true);
    copy.setFont("Arial", 8, true);
    // Off until a folder is clicked in Dir1, which gives the copy a chosen target.
    copy.setEnabled(false);
    standardText(copy);
    auto& back = add<CommandButton>("Command3", 120, 6720, 3720, 450);
    back.setCaption(QStringLiteral("<< Zpět"));
    back.setFont("Arial", 9, true);
    back.setHover(rgb(200, 0, 120));
    standardText(back);
    setCancelButton(&back);

    auto& caption = add<Label>("Label4", kMiddleLeft, 120, kMiddleWidth, 285);
    caption.setFont("Arial", 9, true);
    styleOnGradient(caption);
    auto& preview = add<PictureBox>("Picture1", kMiddleLeft, 480, kMiddleWidth, 3600);
    preview.setBackColor(rgb(0, 0, 0));
    preview.setAlignment(Qt::AlignCenter);
    preview.setAccessibleName(QStringLiteral("Náhled obrázku"));
    // The notes are stacked with 60 between them, at 4200, 4545 and 5205. The last ends at 5805,
    // above the delete button at 6000, so there is little room for more text.
    int top = 4200;
    for (const auto& [name, text, height] :
         {std::tuple{"Label9", "Optimální rozměr přidaného obrázku je 640x480 pixelů", 285},
          std::tuple{"Label18",
                     "POZOR! Vždy dodržuj autorský zákon a nekopíruj obrázky bez vědomí jeho "
                     "autora! Porušení zákona je trestné!",
                     600},
          std::tuple{"Label11",
                     "Pro přenos obrázků a dalších souborů do jiného počítače použijte nástroj "
                     "Export/Import v administraci programu.",
                     600}}) {
        auto& l = addLabel(name, QString::fromUtf8(text), kMiddleLeft, top, kMiddleWidth, height);
        l.setFont("Arial", 8, true);
        styleOnGradient(l);
        top += height + 60;
    }
    auto& del = add<CommandButton>("Command2", kMiddleLeft, 6000, kMiddleWidth, 600);
    del.setCaption(QStringLiteral("Smazat obrázek"));
    del.setFont("Arial", 9, true);
    standardText(del);
    setupHelp();

    dir.Change = [this] { Dir1_Change(); };
    // Only a click enables the button; Dir1_Change leaves it alone. The captured reference stays
    // good because the button belongs to the same form as the list.
    dir.Click = [&copy] { copy.setEnabled(true); };
    files.Click = [this] { File1_Click(); };
    copy.Click = [this] { Command1_Click(); };
    del.Click = [this] { Command2_Click(); };
    back.Click = [this] { Unload(); };
}

void PictureTool::setupHelp() {
    auto& help = gradientFrame(*this, "Frame1", QStringLiteral("Nápověda:"), 8880, 120, 3240, 7050);
    int top = 360;
    // Each label starts 180 below the one before. The five end at 6180, inside the frame height of
    // 7050.
    for (const HelpRow& row : kHelp) {
        auto& l = addIn<Label>(&help, row.name, 120, top, 3000, row.height);
        l.setCaption(QString::fromUtf8(row.text));
        l.setWordWrap(true);
        // Named through QLabel so that Qt's own function is called, whatever Label declares under
        // that name.
        l.QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l.setFont("Arial", 8);
        styleOnGradient(l);
        top += row.height + 180;
    }
}

void PictureTool::Form_Load() {
    control<Label>("Label4").setCaption(QStringLiteral("Přidávání obrázků..."));
    // Set before the path, so that the first listing is already filtered.
    control<FileListBox>("File1").setPattern(
        QStringLiteral("*.bmp;*.cur;*.gif;*.ico;*.jpg;*.rle;*.jpeg;*."));
    try {
        // A missing store raises an error here. The window stays open after the message, with the
        // lists as they were.
        control<DirListBox>("Dir1").setPath(common::appPath("soubory_uzivatel/pridane_foto"));
    } catch (const common::RuntimeError&) {
        MsgBox(QStringLiteral("Musíte vytvořit uložiště obrázků!"), vbCritical,
               QStringLiteral("Chyba!"));
    }
}

void PictureTool::Form_Unload() {
    // Runs however the window closes, by the menu, the button or otherwise, so none of the
    // handlers has to open the panel.
    backToPanel();
}

void PictureTool::clearPreview() {
    // A null pixmap empties the box and leaves its black background.
    control<PictureBox>("Picture1").setPicture(QPixmap());
}

void PictureTool::Dir1_Change() {
    // Cleared first, as the picture shown belongs to the folder just left, and it must go even
    // when the new path fails below.
    clearPreview();
    try {
        control<FileListBox>("File1").setPath(control<DirListBox>("Dir1").Path());
    } catch (const common::RuntimeError&) {
    }
}

void PictureTool::File1_Click() {
    clearPreview();
    auto& files = control<FileListBox>("File1");
    // Placed after the clearing, so a click with no file chosen leaves an empty preview and the
    // old caption.
    if (files.FileName().isEmpty()) return;
    auto& caption = control<Label>("Label4");
    auto& preview = control<PictureBox>("Picture1");
    caption.setCaption(QStringLiteral("Náhled přidaných obrázků.."));
    try {
        const QPixmap picture = loadPicture(files.Path() + '/' + files.FileName());
        // A picture that fits keeps its size. In a preview of 320x240, one of 100x80 is bounded to
        // 100x80, the same, and is shown as it is; 600x300 is bounded to 320x240, which differs,
        // so it is scaled to 320x160 with its proportions kept.
        preview.setPicture(
            picture.size().boundedTo(preview.size()) == picture.size()
                ? picture
                : picture.scaled(preview.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    } catch (const common::RuntimeError& e) {
        // Only a file that is no picture changes the caption; after another error the preview just
        // stays empty.
        if (e.number() == common::ErrInvalidPicture)
            caption.setCaption(
                QStringLiteral("Vybraný soubor je popiskem obrázku, nebo je poškozen!"));
    }
}

void PictureTool::Command1_Click() {
    clearPreview();
    auto& dir = control<DirListBox>("Dir1");
    // The dialog starts in the current folder of Dir1, which is also the target of the copy.
    const QString chosen =
        dialogs().openFileName(QStringLiteral("Zvolte obrázek pro vložení do programu"), dir.Path(),
                               QStringLiteral("Obrázky (*.jpg *.bmp *.gif *.ico *.jpeg)"));
    // An empty name means the dialog was cancelled.
    if (chosen.isEmpty() || dir.Path().isEmpty()) return;
    // Into the folder last opened, under the picture's own name, replacing one of that name.
    if (!common::copyFile(chosen, dir.Path() + '/' + QFileInfo(chosen).fileName())) return;
    // Reached only when the copy succeeded; after a failed one Dir1 stays where it is.
    dir.up();
}

void PictureTool::Command2_Click() {
    if (MsgBox(QStringLiteral("Chcete smazat označený obrázek?"), vbYesNo,
               QStringLiteral("Dotaz")) != vbYes)
        return;
    // Only after Yes, so a refused question keeps the picture on show.
    clearPreview();
    auto& files = control<FileListBox>("File1");
    const QString name = files.FileName();
    const QString path = files.Path() + '/' + name;
    const QFileInfo info(path);
    // With an empty name the path would be the folder itself, which exists, so the name is tested
    // first. The link test lets a link with a lost target be deleted, though exists() is false for
    // it.
    if (name.isEmpty() || (!info.exists() && !info.isSymLink())) {
        MsgBox(QStringLiteral("Není označen soubor!"), vbCritical, QStringLiteral("Chyba!"));
        return;
    }
    if (!common::removeUserFile(path)) {
        diskErrorBox();
        return;
    }
    MsgBox(QStringLiteral("Soubor byl smazán!"), vbInformation, QStringLiteral("Hotovo!"));
    // Left out when the deletion fails, so the folder and the marked file stay for another try.
    control<DirListBox>("Dir1").up();
}

}  // namespace admin
