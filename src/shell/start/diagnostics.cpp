/*
 * Looks at startup for the Qt plug-ins the program needs and either goes straight on to the splash
 * or shows a window naming those not found. Form_Load collects the missing ones in missing_ as
 * indexes into pluginChecks(), and both the labels and the copying in Label20_Click work from
 * those indexes. Copies go from soubory/podpora into ownPluginFolder(), which is also among the
 * folders searched by default, so the next start can find them. Once the window is shown, its
 * commands end the program, except that a failed copy leaves it open. A marker file written by
 * Label36_Click makes later starts skip the check.
 */
#include "shell/start/diagnostics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPluginLoader>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/text_file.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace shell {

using namespace core;

using namespace ui;

// Each entry ties a label of the window to the files that satisfy it. Candidates are alternatives,
// so one is enough: Label6 is content with either the GStreamer or the FFmpeg plug-in. The first
// candidate is also the name shown when none is found.
const std::vector<PluginCheck>& pluginChecks() {
    static const std::vector<PluginCheck> checks = {
        {"Label1", {"imageformats/libqjpeg.so"}},
        {"Label2", {"imageformats/libqgif.so"}},
        {"Label4", {"imageformats/libqico.so"}},
        {"Label5", {"printsupport/libcupsprintersupport.so"}},
        {"Label6", {"multimedia/libgstreamermediaplugin.so", "multimedia/libffmpegmediaplugin.so"}},
    };
    return checks;
}

namespace {
// Kept as a function's static, so it is constructed at first use and does not depend on the order
// in which other files' globals are set up.
QStringList& overriddenFolders() {
    static QStringList f;
    return f;
}
QString& overriddenOwnFolder() {
    static QString f;
    return f;
}
}  // namespace

QString ownPluginFolder() {
    if (!overriddenOwnFolder().isEmpty()) return overriddenOwnFolder();
    const QString dir = QCoreApplication::applicationDirPath();
    // applicationDirPath is empty while no application object exists; the program's own folder
    // then takes its place.
    return (dir.isEmpty() ? common::appFolder() : dir) + "/plugins";
}

// An empty string brings back the default folder.
void setOwnPluginFolder(const QString& folder) {
    overriddenOwnFolder() = folder;
}

// The list replaces the whole search, ownPluginFolder() included, so a folder that copies go to
// must be named here too if it is to be searched. An empty list brings back the default search.
void setPluginFolders(const QStringList& folders) {
    overriddenFolders() = folders;
}

QStringList pluginFolders() {
    if (!overriddenFolders().isEmpty()) return overriddenFolders();
    QStringList out = {QLibraryInfo::path(QLibraryInfo::PluginsPath), ownPluginFolder()};
    const QByteArray extra = qgetenv("QT_PLUGIN_PATH");
    // Empty parts are skipped because pluginPresent would turn one into a path from the root, such
    // as "/imageformats/libqjpeg.so". Thus "/a::/b" adds two folders, and an unset variable adds
    // none.
    for (const QByteArray& p : extra.split(':'))
        if (!p.isEmpty()) out << QString::fromLocal8Bit(p);
    return out;
}

QString Diagnostics::markerLine() {
    return QStringLiteral(
        "Existencí tohoto souboru je diagnostika při spuštění programu vypnuta! "
        "Chcete-li ji opět povolit, odstraňte tento soubor.");
}

namespace {

// Tests that a file exists, not that Qt can load it; loading is tried in Label20_Click, on fresh
// copies.
bool pluginPresent(const PluginCheck& c) {
    for (const QString& folder : pluginFolders())
        for (const QString& rel : c.candidates)
            if (QFileInfo::exists(folder + "/" + rel)) return true;
    return false;
}

// The system folders of the original are one column here; the second stays covered.
const char* const kSecondColumn[] = {"Label33", "Label32", "Label31", "Label30", "Label29",
                                     "Label28", "Label23", "Label24", "Label25", "Label26",
                                     "Label27", "Label22", "Label21", "Label37"};
// These rows follow the plug-in rows in the first column and keep their "---", as no check refers
// to them.
const char* const kFirstColumnRest[] = {"Label7", "Label12", "Label11", "Label10",
                                        "Label9", "Label8",  "Label13", "Label14"};

}  // namespace

void Diagnostics::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(7785, 9450);
    setCaption(QStringLiteral("Diagnostika programu - FLAVINKA - Chlorovka"));
}

// Made only when the window is to be seen: on most starts it hands over to the splash at once,
// and its forty labels would only delay the splash.
void Diagnostics::addControls() {
    addLabel("Label19", QStringLiteral("DIAGNOSTIKA PROGRAMU - Flavinka - Chlorovka"), 240, 240,
             7300, 400)
        .setFont("Arial", 12, true);
    addLabel(
        "Label3",
        QStringLiteral("Pro spuštění programu jsou nezbytné níže uvedené systémové soubory, které "
                       "nebyly ve Vašem počítači (v adresáři WINDOWS a jeho podadresářích) "
                       "nalezeny:"),
        240, 720, 7300, 720);
    addLabel("Label17", QStringLiteral("adresář \"System32\":"), 240, 1560, 3600, 300)
        .setFontBold(true);
    addLabel("Label34", QStringLiteral("adresář \"SysWOW64\" (pro 64-bit) verze:"), 3960, 1560,
             3600, 300)
        .setFontBold(true);
    // Both columns step down by 270 from 1920. The first has 5 plug-in rows and 8 more, so it ends
    // at 1920 + 13 * 270 = 5430, above Label18 at 5880. A sixth check would still fit, ending at
    // 5700, but a seventh would reach 5970 and run into that label.
    int top = 1920;
    for (const PluginCheck& c : pluginChecks()) {
        addLabel(c.label, QStringLiteral("---"), 240, top, 3600, 270);
        top += 270;
    }
    for (const char* n : kFirstColumnRest) {
        addLabel(n, QStringLiteral("---"), 240, top, 3600, 270);
        top += 270;
    }
    int top2 = 1920;
    for (const char* n : kSecondColumn) {
        addLabel(n, QStringLiteral("---"), 3960, top2, 3600, 270);
        top2 += 270;
    }
    // The height is 14 rows, the length of kSecondColumn; a label added there needs the 14 raised
    // too, or its row would show below the cover.
    auto& cover = add<Label>("Label35", 3960, 1920, 3600, 14 * 270);
    cover.setBackStyle(true);
    cover.setBackColor(QApplication::palette().color(QPalette::Window));
    cover.setVisible(false);

    addLabel("Label18",
             QStringLiteral("Proveďte korektně istalaci programu z instalačního balíčku."), 240,
             5880, 7300, 300)
        .setForeColor(Qt::red);
    auto& l15 = addLabel(
        "Label15",
        QStringLiteral("Potřebné soubory můžete instalovat dodatečně. Pokud se i přesto nepodaří "
                       "program spustit, proveďte korektně instalaci programu z instalačního "
                       "balíčku. POZOR! Tuto aplikaci je nutné Spustit jako SPRÁVCE!"),
        240, 6240, 7300, 900);
    l15.setForeColor(QColor(255, 0, 255));
    l15.setVisible(false);
    auto& l20 = addLabel("Label20",
                         QStringLiteral("Kopírovat a registrovat chybějící systémové soubory..."),
                         240, 7320, 7300, 300);
    l20.setFontBold(true);
    l20.Click = [this] { Label20_Click(); };
    auto& l16 = addLabel("Label16", QString(72, ' ') + QStringLiteral("X - Ukončit beze změn"), 240,
                         8280, 7300, 300);
    l16.setFontBold(true);
    l16.setAlignment(vbRightJustify);
    l16.Click = [this] { Label16_Click(); };
    auto& l36 =
        addLabel("Label36", QStringLiteral("Ignorovat a příště již tuto diagnostiku nezobrazovat!"),
                 240, 7800, 7300, 300);
    l36.setFontBold(true);
    l36.Click = [this] { Label36_Click(); };
}

void Diagnostics::Form_Load() {
    topmostSwitch(*this, true);
    // The marker is tested before the plug-ins, so with it present the splash follows even if some
    // are missing.
    if (existsTest("nediagnostika.txt", QString())) {
        toSplash();
        return;
    }
    // Indexes are stored instead of copies; they stay valid because the table is constant for the
    // whole run.
    missing_.clear();
    for (size_t i = 0; i < pluginChecks().size(); ++i)
        if (!pluginPresent(pluginChecks()[i])) missing_.push_back(static_cast<int>(i));
    if (missing_.empty()) {
        toSplash();
        return;
    }
    addControls();
    // One plug-in column only: the second stays covered.
    control<Label>("Label35").setVisible(true);
    // Raised as well as shown, so that it lies over the second column whatever the order the
    // labels were made in.
    control<Label>("Label35").raise();
    // The hint about installing the files afterwards appears when the folder that copyPlugin takes
    // them from is there.
    if (existsTest(QString(), "soubory/podpora")) control<Label>("Label15").setVisible(true);
    for (int i : missing_) {
        const PluginCheck& c = pluginChecks()[i];
        // With several candidates the first is named, so Label6 shows libgstreamermediaplugin.so
        // although the other file would do as well.
        control<Label>(c.label).setCaption(QFileInfo(c.candidates.first()).fileName());
    }
    centreOnScreen();
    Show();
}

// The reason matters because toSplash unloads this window too, and that must not end the program.
bool Diagnostics::Form_QueryUnload(CloseReason reason) {
    // No other window is up yet: the close box quits, as "X - Ukončit beze změn" does.
    if (reason == CloseReason::User) Label16_Click();
    return true;
}

// Nothing of this form is used after Unload, and both calls in Form_Load are followed at once by a
// return; keep to that when adding steps.
void Diagnostics::toSplash() {
    Unload();
    forms().show(windows::Splash);
}

void Diagnostics::Label20_Click() {
    control<Label>("Label20").setBackColor(Qt::white);
    const QString target = ownPluginFolder();
    const int answer = MsgBox(
        QStringLiteral("Proběhne instalace systémových souborů do ") + target + "\n" +
            QStringLiteral("Po zkopírování a zaregistrování souborů můžete spustit aplikaci.") +
            "\n" +
            QStringLiteral("Pokud jste tuto diagnostiku nespustili jako SPRÁVCE, spuštění "
                           "opakujte."),
        vbYesNo, QStringLiteral("Instalace souborů"));
    if (answer == vbYes) {
        QStringList copied;
        // missing_ is not shortened as files are copied, so a click after a failure starts again
        // from the first one and replaces the copies already made.
        for (int i : missing_) {
            const QString dest = copyPlugin(pluginChecks()[i], target);
            if (dest.isEmpty()) return;  // the step stops at the first failure, the window open
            copied << dest;
        }
        // What registration was to the original: a copied plug-in that Qt still refuses.
        for (const QString& dest : copied) {
            // Each copy is really loaded here. The first refusal gives one message and ends the
            // loop, as the advice would be the same for the others.
            if (QPluginLoader(dest).load()) continue;
            MsgBox(QStringLiteral("Program včetně systémových souborů je nutné správně "
                                  "nainstalovat!") +
                       "\n" +
                       QStringLiteral("Problém: zřejmě nejsou zaregistrovány systémové soubory "
                                      "typu *.OCX.") +
                       "\n" +
                       QStringLiteral("Řešení: odstraňte soubor richtx32.Ocx z: Windows32 nebo "
                                      "SysWOW64 v adresáři WINDOWS. Poté spuštění této aplikace "
                                      "opakujte abyste se dostali do Diagnostiky programu."),
                   vbCritical, QStringLiteral("Chyba instalace systémových souborů Windows"));
            break;
        }
    }
    // Reached after any answer but a failed copy: refusing the installation ends the program as
    // well, without copying. After a copy, the plug-ins are looked for again at the next start.
    app().end();
}

// Takes the first candidate found in soubory/podpora and keeps its subfolder, so
// "imageformats/libqjpeg.so" lands in the imageformats folder under `target`, where pluginPresent
// looks for it. Returns the path of the copy, or an empty string once the user has been told of
// the failure.
QString Diagnostics::copyPlugin(const PluginCheck& c, const QString& target) {
    QString source, rel;
    for (const QString& cand : c.candidates) {
        const QString s = common::appPath("soubory/podpora/" + cand);
        if (common::fileExists(s)) {
            source = s;
            rel = cand;
            break;
        }
    }
    if (source.isEmpty()) {
        MsgBox(QStringLiteral("Soubor nelze zkopírovat: ") +
                   QFileInfo(c.candidates.first()).fileName(),
               vbExclamation, QStringLiteral("Instalace souborů"));
        return QString();
    }
    // The source is there, so any failure from here on is the target refusing the write.
    const QString dest = target + "/" + rel;
    // The order matters: the subfolder must exist before the copy, and QFile::copy refuses to
    // overwrite, so an older file is removed first. The chain stops at the first step that fails.
    const bool written = QDir().mkpath(QFileInfo(dest).absolutePath()) &&
                         (!QFileInfo::exists(dest) || QFile::remove(dest)) &&
                         QFile::copy(source, dest);
    if (!written) {
        MsgBox(QStringLiteral("Na disk nelze zapisovat, zřejmě nemáte dostatečná právnění! "
                              "Obraťte se na administrátora."),
               vbExclamation, QStringLiteral("Chyba instalace"));
        return QString();
    }
    // Clears the name from the window, so after a later failure the names still showing are those
    // not yet copied.
    control<Label>(c.label).setCaption(QStringLiteral("---"));
    return dest;
}

void Diagnostics::Label16_Click() {
    app().end();
}

void Diagnostics::Label36_Click() {
    try {
        QString text;
        const QString path = common::appFolder() + "/nediagnostika.txt";
        // Text already in the file is read and written back with the line after it, because
        // writeText is given the whole new content.
        if (common::fileExists(path)) text = common::readText(path);
        common::writeText(path, text + markerLine() + "\r\n");
    } catch (const common::RuntimeError&) {
        MsgBox(QStringLiteral("Nastavení nelze uložit, na disk nelze zapisovat! Ověřte povolení k "
                              "zápisu."),
               vbCritical, QStringLiteral("Chyba"));
        // Without the marker the check simply runs again at the next start.
        app().end();
        return;
    }
    MsgBox(
        QStringLiteral("Diagnostika při spuštění programu byla deaktivována. Byl vytvořen soubor: "
                       "nediagnostika.txt. Jak diagnostiku opět obnovit - čtěte uvnitř tohoto "
                       "souboru."),
        vbInformation, QStringLiteral("Diagnostika"));
    app().end();
}

}  // namespace shell
