#pragma once
// The used-term hider of the picture tests: a term stays in its column exactly while no field
// of its own group shows its text. One pure function, so every test family that drops terms on
// fields (single-page, tabbed, photo naming) decides it alike.

#include <QList>
#include <QStringList>

namespace quizzes {

struct TermGroup {
    QStringList terms;     // the texts a drop writes (the term labels' Tags)
    QStringList captions;  // what the group's fields show now
};

// For each group, for each of its terms: still shown. The comparison is exact, blanks and
// case included, so terms that differ only in blanks hide independently.
QList<QList<bool>> shownTerms(const QList<TermGroup>& groups);

}  // namespace quizzes
