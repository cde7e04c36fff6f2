#pragma once
// The fixed pictures of the test windows, drawn rather than shipped: the five grade faces and
// small decorative flowers (the keyboard and search icons are the shell's).

#include <QPixmap>
#include <QSize>
#include <QString>

namespace quizzes {

// Grade 1 laughs broadly, grade 5 cries.
QPixmap gradeFace(int grade, const QSize& size);
// What the face says, for assistive technology: "známka 1 - výborně".
QString gradeFaceName(int grade);
// A flower whose colours follow `seed`, on a meadow background.
QPixmap decorativeFlower(int seed, const QSize& size);

}  // namespace quizzes
