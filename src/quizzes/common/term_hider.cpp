/*
 * Puts each group's captions in a set and looks its terms up there, so the rows returned match the
 * groups and terms in order and number.
 */
#include "quizzes/common/term_hider.h"

#include <QSet>

namespace quizzes {

QList<QList<bool>> shownTerms(const QList<TermGroup>& groups) {
    QList<QList<bool>> shown;
    shown.reserve(groups.size());
    for (const TermGroup& g : groups) {
        const QSet<QString> used(g.captions.begin(), g.captions.end());
        QList<bool> row;
        row.reserve(g.terms.size());
        for (const QString& term : g.terms) row << !used.contains(term);
        shown << row;
    }
    return shown;
}

}  // namespace quizzes
