#include "chapters/structure/theory_chapters.h"
#include "ui/tab_order.h"

// The biotope chapter's list: "zobrazit BIOTOPY " fills it from its list file, a click shows the
// biotope as a chapter screen shows a plant, and "charakteristika biotopů..." brings back the
// introduction panel. The row gives the list file, captions and colour; here the places.

#include <QWidget>

namespace chapters {

using namespace ui;

void TheoryChapter::setupBiotopes() {
    auto& show = option(1);
    show.setCaption(QStringLiteral("zobrazit BIOTOPY "));
    show.Move(120, 480, 2535, 495);
    show.setBackColor(info_.lists.colour);
    list1().Move(120, 1080, 2535, 4350);
    list1().setAccessibleName(QStringLiteral("biotopy"));
    control<CommandButton>("Command3").Move(120, 7680, 1815, 615);
    control<CommandButton>("Command15").Move(2040, 7680, 615, 615);
    control<CommandButton>("Command16").Move(2040, 7680, 615, 615);
    // First in the tab order, so it has the focus at opening; taking the focus selects
    // nothing, the list fills only on a click.
    ui::setTabOrder(&show, &list1());
    show.setFocus(Qt::OtherFocusReason);
}

}  // namespace chapters
