/*
 * Fills a pick-only list and raises Click from two sources: Qt's activated signal for a user's
 * pick, and setListIndex for code, which that signal does not report. A sorted list stays in order
 * because each item is inserted at its place.
 */
#include "ui/combo_box.h"

#include <QCollator>

namespace ui {

ComboBox::ComboBox(QWidget* parent, const QString& name, bool sorted)
    : Control<QComboBox>(parent, name), sorted_(sorted) {
    clickFromMouse_ = false;
    setEditable(false);
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        if (Click) Click();
    });
}

void ComboBox::AddItem(const QString& item) {
    if (!sorted_) {
        addItem(item);
        return;
    }
    // As the sorted list boxes: Czech order, case ignored, equal lines in the order of adding.
    static const QCollator col = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // Equal lines send the search right: adding "B" to "a", "b", "b" moves lo to 2, then 3, behind
    // both.
    int lo = 0, hi = count();
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (col.compare(itemText(mid), item) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    insertItem(lo, item);
}

QStringList ComboBox::items() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << itemText(i);
    return out;
}

void ComboBox::setListIndex(int index) {
    // An index out of range clears the choice and raises no Click.
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() >= 0 && Click) Click();
}

}  // namespace ui
