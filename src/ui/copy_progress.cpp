#include "ui/copy_progress.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <limits>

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
    // The box shows itself when the copy has run for half a second, never on its own timer: that
    // one fires while a question is up, and the modal box would then cover the question and take
    // its input.
    progress.setMinimumDuration(std::numeric_limits<int>::max());
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    QElapsedTimer running;
    running.start();
    common::CopyHooks hooks;
    hooks.progress = [&progress, &running](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        if (!progress.isVisible() && running.elapsed() >= 500) progress.show();
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    if (ask) {
        hooks.replace = [&progress](const QString& file) {
            // The question stands alone in front; the copy shows its box again after it.
            const bool shown = progress.isVisible();
            progress.hide();
            const common::ReplaceAnswer answer = askReplace(file);
            if (shown && answer != common::ReplaceAnswer::Cancel) progress.show();
            return answer;
        };
    }
    hooks.keepRunnable = keepRunnable;
    hooks.wholeOrNothing = wholeOrNothing;
    return common::copyFolder(source, target, hooks);
}

}  // namespace ui
