#include "core/window_roles.h"

#include "ui/forms.h"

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
    return windowRole<HistoryHolder>(QStringLiteral("Form114"));
}

SelectionHeading& selectionHeading() {
    return windowRole<SelectionHeading>(QStringLiteral("Form103"));
}

QrNoteView& qrNoteView() {
    return windowRole<QrNoteView>(QStringLiteral("Form134"));
}

}  // namespace core
