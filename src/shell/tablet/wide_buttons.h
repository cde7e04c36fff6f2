#pragma once
// The tablet viewer's buttons span the screen. The style keeps every button face it draws as a
// picture of the button's size, one for each button and state (some 0.7 MB for a button of the
// start menu); this style draws the face of a wide button from a narrow one instead, its two
// ends as they are and its middle, the same column all along, stretched: the same pixels, and
// only the narrow faces kept.

#include <QProxyStyle>

namespace shell {

class WideButtonStyle : public QProxyStyle {
  public:
    WideButtonStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one the program's windows share; it lives as long as the application.
QStyle* wideButtonStyle();

}  // namespace shell
