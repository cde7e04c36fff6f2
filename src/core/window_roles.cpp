/*
 * Reaches windows by name in the form registry and hands them out under the narrow role they
 * implement, so a caller needs neither their class nor their control names. The three accessors
 * share one checked cast. The "+" check builds on the editor's accessor to refuse a second group
 * while another is being edited.
 */
#include "core/window_roles.h"

#include "core/window_ids.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace core {

namespace {

template <class Role>
Role& windowRole(const QString& name) {
    // A window registered under a role's name without the role is a fault of the window table,
    // and the cast says so with an exception.
    return dynamic_cast<Role&>(ui::forms().get(name));
}

}  // namespace

HistoryHolder& historyHolder() {
    return windowRole<HistoryHolder>(QString(windows::BackgroundWindow));
}

SelectionHeading& selectionHeading() {
    return windowRole<SelectionHeading>(QString(windows::SelectionEditor));
}

bool selectionEditorTakes(const QString& request) {
    // Asked first, because the accessor below would load a closed editor just to question it.
    if (!ui::forms().isLoaded(QString(windows::SelectionEditor))) return true;
    SelectionHeading& editor = selectionHeading();
    if (editor.groupShown() == request) return true;
    QString group = editor.groupHeading().Caption();
    // A heading "- Lesní" is quoted in the message as "Lesní".
    if (group.startsWith(QLatin1String("- "))) group = group.mid(2);
    const QString open = group.isEmpty()
                             ? QStringLiteral("Editor výběru rostlin je už otevřen.")
                             : QStringLiteral("Editor výběru rostlin je otevřen pro „%1“.").arg(group);
    ui::MsgBox(open + QStringLiteral(" Uložte nebo zavřete nejdříve tento výběr, potom stiskněte "
                                     "„+“ znovu."),
               ui::vbExclamation, QStringLiteral("Výběr rostlin"));
    return false;
}

QrNoteView& qrNoteView() {
    return windowRole<QrNoteView>(QString(windows::QrNoteWindow));
}

}  // namespace core
