#pragma once
// A straight line of a designed chart, drawn across its own box: level, upright, or from corner
// to corner. It lies on the chart as a control of its own, so a layout moves its ends by its
// top and height like any other control, and it lets the mouse through to what lies beneath.

#include <QLineF>
#include <QRgb>
#include <QWidget>

#include "ui/control.h"

namespace chapters {

// A line by its two ends, in twips inside the control that holds it.
struct DiagramLineEnds {
    const char* name;
    int x1, y1, x2, y2;
    QRgb colour = qRgb(0, 0, 0);
    bool dotted = false;
};

class DiagramLine : public ui::Control<QWidget> {
  public:
    DiagramLine(QWidget* parent, const QString& name);
    // Places the line's box over its two ends.
    void setLine(const DiagramLineEnds& ends);
    const DiagramLineEnds& ends() const { return ends_; }
    // The drawn stroke, in the control's own pixels, wherever a layout has put its box.
    QLineF stroke() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    DiagramLineEnds ends_{};
};

}  // namespace chapters
