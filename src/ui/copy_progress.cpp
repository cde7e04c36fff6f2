#include "ui/copy_progress.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>

#include "ui/dialogs.h"

namespace ui {

common::ReplaceAnswer askReplace(const QString& target) {
    static const common::ReplaceAnswer answers[] = {
        common::ReplaceAnswer::Yes, common::ReplaceAnswer::YesToAll, common::ReplaceAnswer::No,
        common::ReplaceAnswer::Cancel};
    const int i = dialogs().choice(QStringLiteral("Soubor již existuje. Chcete jej nahradit?\n") +
                                       QDir::toNativeSeparators(target),
                                   QStringLiteral("Nahradit soubor"),
                                   {QStringLiteral("Ano"), QStringLiteral("Ano všem"),
                                    QStringLiteral("Ne"), QStringLiteral("Storno")});
    return answers[i >= 0 && i < 4 ? i : 3];
}

common::CopyReport copyWithProgress(const QString& source, const QString& target, bool ask,
                                    bool keepRunnable, bool wholeOrNothing) {
    QProgressDialog progress(QStringLiteral("Kopírování souborů..."), QStringLiteral("Storno"), 0,
                             0, QApplication::activeWindow());
    progress.setWindowTitle(QStringLiteral("Kopírování"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    common::CopyHooks hooks;
    hooks.progress = [&progress](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    if (ask) hooks.replace = askReplace;
    hooks.keepRunnable = keepRunnable;
    hooks.wholeOrNothing = wholeOrNothing;
    return common::copyFolder(source, target, hooks);
}

}  // namespace ui
