#include "ui/focus_frame.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// How many pixels of the rings would stand out against what the control shows there, with
// the dark ring outside or inside.
int standingOut(const QImage& under, bool darkOutside) {
    const int w = under.width(), h = under.height(), d = focusRingWidth;
    const auto differs = [](QRgb p, const QColor& c) {
        return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) +
                   std::abs(qBlue(p) - c.blue()) >=
               150;
    };
    int n = 0;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(under.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int band = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
            if (band >= 2 * d) {
                x = std::max(x, w - 1 - 2 * d);  // on to the right edge's bands
                continue;
            }
            const bool dark = (band < d) == darkOutside;
            n += differs(line[x], dark ? focusDark : focusLight);
        }
    }
    return n;
}

// Drawn as a child of the framed control, above its other children, letting the mouse through.
class Ring : public QWidget {
  public:
    Ring(QWidget* parent, bool darkOutside) : QWidget(parent), darkOutside_(darkOutside) {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(parent->rect());
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        const int d = focusRingWidth;
        // Filled bands, not stroked lines: every pixel of both rings is painted, whatever the
        // pen's rounding.
        const auto ring = [&p](QRect outer, int width, const QColor& c) {
            if (outer.width() <= 2 * width || outer.height() <= 2 * width) {
                p.fillRect(outer, c);
                return;
            }
            p.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), c);
            p.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), c);
            p.fillRect(QRect(outer.left(), outer.top() + width, width, outer.height() - 2 * width),
                       c);
            p.fillRect(QRect(outer.right() - width + 1, outer.top() + width, width,
                             outer.height() - 2 * width),
                       c);
        };
        ring(r, d, darkOutside_ ? focusDark : focusLight);
        if (r.width() > 2 * d && r.height() > 2 * d)
            ring(r.adjusted(d, d, -d, -d), d, darkOutside_ ? focusLight : focusDark);
    }

  private:
    bool darkOutside_;
};

class FocusWatch : public QObject {
  public:
    explicit FocusWatch(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (!now) hide();
        });
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        switch (ev->type()) {
            case QEvent::KeyPress:
                keyboard_ = true;
                break;
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::TouchBegin:
            case QEvent::TabletPress:
                keyboard_ = false;
                break;
            case QEvent::FocusIn:
                if (obj->isWidgetType()) focusIn(static_cast<QWidget*>(obj), ev);
                break;
            case QEvent::FocusOut:
                if (obj->isWidgetType() && ring_ &&
                    framed_ == focusFrameTarget(static_cast<QWidget*>(obj)))
                    hide();
                break;
            case QEvent::Resize:
                if (ring_ && obj == framed_) ring_->setGeometry(framed_->rect());
                break;
            case QEvent::ChildAdded:
                // A control made on the framed one later stays under the frame.
                if (ring_ && obj == framed_)
                    QTimer::singleShot(0, ring_, [r = ring_] {
                        if (r) r->raise();
                    });
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void focusIn(QWidget* w, QEvent* ev) {
        if (w->isWindow()) return;
        const Qt::FocusReason why = static_cast<QFocusEvent*>(ev)->reason();
        bool show = keyboard_;
        if (why == Qt::TabFocusReason || why == Qt::BacktabFocusReason ||
            why == Qt::ShortcutFocusReason)
            show = true;
        else if (why == Qt::MouseFocusReason)
            show = false;
        hide();
        if (!show) return;
        framed_ = focusFrameTarget(w);
        // The order of the rings that stands out more on this control: a field with a black
        // border and a light face takes the light ring outside.
        const QImage under = framed_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ring_ = new Ring(framed_, standingOut(under, true) >= standingOut(under, false));
        ring_->show();
        ring_->raise();
    }

    void hide() {
        delete ring_.data();
        ring_ = nullptr;
        framed_ = nullptr;
    }

    bool keyboard_ = false;  // nothing pressed yet: a window opening by itself shows no frame
    QPointer<QWidget> framed_;
    QPointer<Ring> ring_;
};

}  // namespace

void installFocusFrame() {
    static QPointer<FocusWatch> watch;
    if (!watch && qApp) watch = new FocusWatch(qApp);
}

QWidget* focusFrameTarget(QWidget* focus) {
    if (!focus) return nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(focus->parentWidget())) return combo;
    return focus;
}

}  // namespace ui
