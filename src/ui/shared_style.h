#pragma once
// One style object that many controls share: made at its first use, it lives as long as the
// application and goes with it, after its windows.

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace ui {

template <class Style>
QStyle* sharedStyle() {
    static QPointer<Style> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace ui
