#pragma once
// Thin leader lines on a picture: from a caption or field lying on it to the spot of the
// picture that the caption names. One layer per picture, drawn over the picture and under
// what lies on it, and blind to the mouse so that clicks and drops reach the picture and the
// controls on it.

#include <QPoint>
#include <QWidget>
#include <vector>

namespace ui {

class LeaderLines : public QWidget {
  public:
    // The layer of `picture`, made on first use.
    static LeaderLines& of(QWidget* picture);
    // A line from the edge of `from` (a child of the picture) nearest `to` (pixels of the
    // picture) to `to`, which gets a small dot.
    void add(const QWidget* from, QPoint to);
    struct Line {
        const QWidget* from;
        QPoint to;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // Where the line of `from` starts: the point of its rectangle nearest the spot.
    static QPoint start(const QRect& from, QPoint to);

  protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    explicit LeaderLines(QWidget* picture);
    std::vector<Line> lines_;
};

}  // namespace ui
