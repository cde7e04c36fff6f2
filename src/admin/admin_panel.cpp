/*
 * Builds the administration window from tables and decides where its ways out lead. Boxes and
 * buttons are made by walking the marker, button and store rows; a click then applies the marker,
 * opens the row's target or runs a maintenance action. Whether a teacher is inside follows from
 * the admin flag in the shared state, or from the panel or the picture tool being loaded. A
 * log-out overrides both while it closes the windows, so none of them can lead back here.
 */
#include "admin/admin_panel.h"

#include <QScopedValueRollback>

#include "admin/admin_style.h"
#include "admin/login_windows.h"
#include "admin/maintenance.h"
#include "admin/picture_tool.h"
#include "admin/selection_editor.h"
#include "admin/setting_markers.h"
#include "common/version.h"
#include "core/navigation.h"
#include "core/site.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/choice_controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/gradient.h"

namespace windows = core::windows;

namespace admin {

using namespace ui;

namespace {

// The frames stand side by side in a client width of 12000: the first ends at 120 + 5820 = 5940,
// the second starts 120 further on at 6060 and ends at 11880, which leaves 120 at the right edge
// too.
constexpr int kFrameTop = 480;
constexpr int kFrameWidth = 5820;
constexpr int kFrame1Left = 120;
constexpr int kFrame2Left = 6060;
constexpr int kFrameHeight = 6720;
constexpr int kBoxStep = 300;
constexpr int kButtonStep = 450;
// Width of a box or button: the frame's 5820 less 120 on both sides.
constexpr int kInner = 5580;

// The buttons of the panel, top to bottom in each frame.
struct ButtonRow {
    // setupButtons finds the control again by this name, so it must agree with the names used
    // there and in the store rows.
    const char* name;
    // 1 or 2. It is also the index into the `tops` arrays, whose element 0 is unused.
    int frame;
    const char* caption;
    const char* target = nullptr;  // the window it shows beside the panel
    core::Leave leave = core::Leave::Stay;
    QColor hover = QColor();
    void (*before)() = nullptr;  // runs before the target shows
};

// A row with a target needs nothing more: setupButtons wires it, and panelWindows puts the target
// among the windows a log-out closes. A row without one must get its click in setupButtons by
// name, or the button does nothing.
const std::vector<ButtonRow>& buttonRows() {
    // clang-format off
    static const std::vector<ButtonRow> rows = {
        {.name = "Command2", .frame = 1, .caption = "Aktualizace z Internetu"},
        {.name = "Command17", .frame = 1, .caption = "Import uživatelský dat", .target = windows::ImportWizard},
        {.name = "Command16", .frame = 1, .caption = "Export uživatelstkých dat", .target = windows::ExportWizard},
        {.name = "Command4", .frame = 1, .caption = "Smazat všechny výsledky testů", .hover = rgb(250, 20, 20)},
        {.name = "Command3", .frame = 1, .caption = "Mazání jednotlivých výsledků testů", .target = windows::ResultsEraser, .hover = rgb(250, 20, 20)},
        {.name = "Command6", .frame = 1, .caption = "Změnit heslo", .target = windows::AdminPasswordChange},
        {.name = "Command11", .frame = 1, .caption = "Editor výběrů rostlin", .target = windows::SelectionEditor, .hover = rgb(250, 200, 10), .before = SelectionEditor::prepareChoiceMode},
        {.name = "Command14", .frame = 1, .caption = "Editor vlastních testů", .target = windows::CustomTestEditor, .hover = rgb(250, 250, 10)},
        {.name = "Command20", .frame = 2, .caption = "Obnova úložiště přidaných souborů"},
        {.name = "Command19", .frame = 2, .caption = "Reset oken"},
        {.name = "Command7", .frame = 2, .caption = "Nástroj přidávání obrázků...", .target = windows::PictureTool, .leave = core::Leave::AfterShow, .hover = rgb(210, 250, 10)},
        {.name = "Command1", .frame = 2, .caption = "Obnova úložiště poznámek"},
        {.name = "Command8", .frame = 2, .caption = "Obnova úložiště přidaných obrázků"},
        {.name = "Command9", .frame = 2, .caption = "Obnova úložiště přidaných popisků"},
        {.name = "Command12", .frame = 2, .caption = "Obnova úložiště výběrů rostlin"},
        {.name = "Command13", .frame = 2, .caption = "Editor vyhledáče klíčových slov", .target = windows::KeywordEditor, .hover = rgb(250, 200, 10)},
        {.name = "Command15", .frame = 2, .caption = "Obnova úložiště vytvořených testů"},
    };
    // clang-format on
    return rows;
}

// Only the exact text "ano" counts as logged in; the empty text that a log-out leaves does not.
bool isAdmin() {
    return core::state().admin == QLatin1String("ano");
}

// While a log-out closes the panel's windows: none of them goes back to the panel.
bool loggingOut = false;

// The teacher leaves the administration: every window the panel opened closes. A selection
// editor that a chapter's "+" opened is a pupil's, and stays with his unsaved selection.
void logOut() {
    // The guard puts the old value back on every way out, an exception included. It must be set
    // before the first unload, because a closing window may call backToPanel from its own
    // Form_Unload, as the keyword editor does.
    const QScopedValueRollback guard(loggingOut, true);
    for (const QString& name : panelWindows()) {
        if (name == QLatin1String(SelectionEditor::kName) && !SelectionEditor::openedByPanel())
            continue;
        forms().unload(name);
    }
}

}  // namespace

QStringList panelWindows() {
    QStringList names;
    for (const ButtonRow& row : buttonRows())
        if (row.target) names << QString::fromLatin1(row.target);
    return names;
}

bool teacherLoggedIn() {
    if (loggingOut) return false;
    // The loaded windows count as well because a teacher can be inside without the flag; leaving
    // the panel is then a log-out.
    return isAdmin() || forms().isLoaded(AdminPanel::kName) || forms().isLoaded(PictureTool::kName);
}

void backToPanel() {
    if (loggingOut) return;  // the log-out shows the main menu itself
    core::open(teacherLoggedIn() ? AdminPanel::kName : windows::MainMenu);
}

void AdminPanel::setup() {
    setClientSize(12000, 8100);
    setMaxButton(false);
    useGradientBackground(*this);
    auto& version = add<Label>("Label3", 120, 120, 6000, 285);
    version.setFont("Arial", 9, true);
    styleOnGradient(version);
    for (const auto& [name, left, caption] :
         {std::tuple{"Frame1", kFrame1Left, "Základní nástroje:"},
          std::tuple{"Frame2", kFrame2Left, "Pokročilé nástroje:"}}) {
        gradientFrame(*this, name, QString::fromUtf8(caption), left, kFrameTop, kFrameWidth,
                      kFrameHeight);
    }
    // Both calls look the frames up by name, so they come after the loop that makes them.
    setupMarkers();
    setupButtons();

    // The bottom row starts at 480 + 6720 + 240 = 7440 and, 450 high, ends at 7890, inside the
    // client height of 8100.
    const int bottom = kFrameTop + kFrameHeight + 240;
    auto& out = add<CommandButton>("Command5", kFrame1Left, bottom, 2800, 450);
    out.setFont("Arial", 9, true);
    out.Click = [this] { Command5_Click(); };
    setCancelButton(&out);
    auto& logout = add<CommandButton>("Command18", kFrame1Left + 3000, bottom, 2800, 450);
    logout.setCaption(QStringLiteral("Odhlásit a zavřít"));
    logout.setFont("Arial", 9, true);
    logout.Click = [this] { Command18_Click(); };
}

void AdminPanel::setupMarkers() {
    // The next free top in each frame; the first box starts at 300, below the caption.
    int tops[3] = {0, 300, 300};
    for (const MarkerRow& row : markerRows()) {
        QWidget* frame = &control<Frame>(row.frame == 1 ? "Frame1" : "Frame2");
        const QString name = QString::fromLatin1(row.box);
        auto& box = addIn<CheckBox>(frame, name, 120, tops[row.frame], kInner, kBoxStep,
                                    QString::fromUtf8(row.caption));
        tops[row.frame] += kBoxStep;
        box.setFont("Arial", 8, true);
        styleChoiceOnGradient(box);
        box.Click = [this, name] { markerClick(name); };
    }
}

void AdminPanel::setupButtons() {
    // Under the boxes of the taller of the two frames' box lists, so the rows line up.
    int tops[3] = {0, 0, 0};
    // Each frame counts its own boxes. With 4 of them the last ends at 300 + 4 * 300 = 1500 and
    // the first button starts at 4 * 300 + 420 = 1620, so 120 stays free between them.
    for (const MarkerRow& row : markerRows()) tops[row.frame] += kBoxStep;
    tops[1] += 420;
    tops[2] += 420;
    for (const ButtonRow& row : buttonRows()) {
        QWidget* frame = &control<Frame>(row.frame == 1 ? "Frame1" : "Frame2");
        const QString name = QString::fromLatin1(row.name);
        auto& b = addIn<CommandButton>(frame, name, 120, tops[row.frame], kInner, 390);
        tops[row.frame] += kButtonStep;
        b.setCaption(QString::fromUtf8(row.caption));
        b.setFont("Arial", 8, true);
        standardText(b);
        if (row.hover.isValid()) b.setHover(row.hover);
        if (row.target)
            core::wire(b, *this, QString::fromLatin1(row.target), row.leave,
                       row.before ? std::function<void()>(row.before) : std::function<void()>());
    }
    // These three have no target in the table, so the loop above gave them no click.
    control<CommandButton>("Command2").Click = [] { core::openSitePage("/aktualizace.php"); };
    control<CommandButton>("Command4").Click = [] { deleteAllResults(); };
    control<CommandButton>("Command19").Click = [] { resetWindows(); };
    // The click keeps a reference to the row, not a copy, so the rows must outlive the form.
    for (const StoreRow& row : storeRows())
        control<CommandButton>(QString::fromLatin1(row.button)).Click = [&row] {
            restoreStore(row);
        };
}

void AdminPanel::Form_Load() {
    const QString number = common::versionNumber();
    setCaption(QStringLiteral("Správa programu - FLAVINKA - Chlorovka - verze: ") + number);
    control<Label>("Label3").setCaption(QStringLiteral("Verze programu: ") + number);
    // Without the flag, closing the panel is a log-out: this button then says so, and Command18,
    // which would come to the same, is hidden.
    control<CommandButton>("Command5")
        .setCaption(isAdmin() ? QStringLiteral("Zavřít bez odhlášení")
                              : QStringLiteral("Odhlásit"));
    control<CommandButton>("Command18").setVisible(isAdmin());
    // Showing the files' state makes or deletes none.
    loading_ = true;
    // While loading_ is set, markerClick returns at once. It must be false again after the loop,
    // or the user's own ticks would be ignored.
    for (const MarkerRow& row : markerRows())
        control<CheckBox>(QString::fromLatin1(row.box))
            .setValue(markerTicked(row) ? vbChecked : vbUnchecked);
    loading_ = false;
}

bool AdminPanel::Form_QueryUnload(CloseReason reason) {
    // A close by the user takes the same way out as leave(). For any other reason no window is
    // opened here: the code that closes the panel chooses what shows next.
    if (reason == CloseReason::User) {
        if (!isAdmin()) logOut();
        core::open(windows::MainMenu);
    }
    return true;
}

void AdminPanel::markerClick(const QString& box) {
    if (loading_) return;
    for (const MarkerRow& row : markerRows()) {
        if (box != QLatin1String(row.box)) continue;
        // The tick is read from the box itself, so applyMarker gets the state the user now sees.
        const bool ticked = control<CheckBox>(box).Value() == vbChecked;
        switch (applyMarker(row, ticked)) {
            case MarkerChange::WriteFailed:
                diskErrorBox();
                break;
            case MarkerChange::Deleted:
                // For such a row the size held in the shared state is zeroed too, so the running
                // program does not go on with the old one.
                if (row.zeroGeometry) {
                    core::state().geometry.width = 0;
                    core::state().geometry.height = 0;
                }
                break;
            case MarkerChange::Created:
            case MarkerChange::Unchanged:
                break;
        }
        return;
    }
}

void AdminPanel::leave() {
    // The panel is not among the windows logOut closes, so this cannot unload the form it runs in.
    if (!isAdmin()) logOut();
    core::open(windows::MainMenu);
    // Comes last: the menu has been asked for by then, and nothing here may use the form once it
    // is unloaded.
    Unload();
}

void AdminPanel::Command5_Click() {
    leave();
}

void AdminPanel::Command18_Click() {
    // Cleared before leave(), which tests the flag: with "ano" still set it would go to the menu
    // and leave the teacher's windows open.
    core::state().admin.clear();
    showAdminBadge(false);
    leave();
}

}  // namespace admin
