#include "chapters/template/chapter_screen.h"

// The chapter screen driven from a presenter's remote: F1 the manual, F4 the presenter help,
// F5 Enter, "." Tab while no text is being edited, and the page keys step through the item
// list, or through the list selectors when one of them had the focus last. The keys go on
// to the focused control as well.

#include "core/services.h"
#include "core/state.h"

namespace chapters {

using namespace ui;

namespace {

// The name is one value for every chapter screen: Option4 and Option5 count only on a screen
// with family selectors.
bool isListSelector(const QString& name, bool familySelectors) {
    static const QStringList plants = {"Option1", "Option2", "Option3", "Option6"};
    static const QStringList families = {"Option4", "Option5"};
    return plants.contains(name) || (familySelectors && families.contains(name));
}

}  // namespace

bool ChapterScreen::editToolbarShown() const {
    for (const char* t : {"Toolbar1", "Toolbar2", "Toolbar3", "Toolbar4"})
        if (const auto* bar = find<ControlBase>(t); bar && bar->Visible()) return true;
    return false;
}

void ChapterScreen::stepItemList(int by) {
    auto& list = list1();
    const int next = list.ListIndex() + by;
    if (next >= 0 && next < list.ListCount()) list.setListIndex(next);
}

void ChapterScreen::Form_KeyDown(int& key, int) {
    if (core::helpKey(key)) return;
    if (!info_.keys.presenter) return;
    switch (key) {
        case Qt::Key_F5:
            sendPresenterKey(key);
            break;
        case Qt::Key_Period:
            if (!keyFromKeypad() && !editToolbarShown()) sendPresenterKey(key);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            if (info_.keys.paging == PageKeys::Arrows ||
                (info_.keys.paging == PageKeys::Selectors &&
                 (isListSelector(core::state().focusedSelector, info_.lists.familyList) ||
                  info_.keys.moreSelectors.contains(core::state().focusedSelector))))
                sendPresenterKey(key);
            else
                stepItemList(key == Qt::Key_PageDown ? 1 : -1);
            break;
        default:
            break;
    }
}

}  // namespace chapters
