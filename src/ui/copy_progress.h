#pragma once
// A folder copy with a progress dialog that names no files, as the export, the import and the
// installer show it. With `ask`, each file that would be replaced is asked for first:
// "Ano", "Ano všem", "Ne" or "Storno". With `wholeOrNothing`, nothing lands unless all of it
// does (copy_tree.h).

#include "common/copy_tree.h"

namespace ui {

// The question before `target` is replaced, through the message boxes.
common::ReplaceAnswer askReplace(const QString& target);

common::CopyReport copyWithProgress(const QString& source, const QString& target, bool ask,
                                    bool keepRunnable = false, bool wholeOrNothing = false);

}  // namespace ui
