#pragma once
// The navigation history and the back dispatcher that every "<<- Zpět" button runs. The history
// is the hidden list of the background window; every navigable window appends its code.

#include <QString>
#include <QStringList>

#include "ui/controls.h"
#include "ui/form.h"

namespace core::history {

// The 46 codes of the navigable windows, in the order of the back table.
const QStringList& codes();
// The window a code leads back to ("46" -> "Form46"); empty for a code not in the table.
QString windowFor(const QString& code);

void append(const QString& code);
QStringList entries();

// Takes the entry before the last as target, removes the last entry and then the next one
// while more than one remains, shows the target and unloads `self` when it went elsewhere.
void back(ui::Form& self, const QString& ownCode, ui::CommandButton& button);

}  // namespace core::history
