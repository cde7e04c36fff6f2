#include "core/window_roles.h"

#include "core/window_ids.h"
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

QrNoteView& qrNoteView() {
    return windowRole<QrNoteView>(QString(windows::QrNoteWindow));
}

}  // namespace core
