#include "ui/drag.h"

#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSet>

namespace ui {

namespace {

// The dotted frame that follows the pointer while a control is dragged.
class Outline : public QWidget {
  public:
    explicit Outline(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("dragOutline"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(Qt::black, 2, Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }
};

class DragManager : public QObject {
  public:
    static DragManager& get() {
        static DragManager* m = new DragManager(qApp);
        return *m;
    }

    void setAutomatic(ControlBase& c, bool on) {
        QWidget* w = c.widget();
        watch(w);
        if (on)
            automatic_.insert(w, &c);
        else
            automatic_.remove(w);
    }
    bool automatic(const ControlBase& c) const {
        return automatic_.contains(const_cast<ControlBase&>(c).widget());
    }
    void setHandler(ControlBase& c, DropHandler h) {
        QWidget* w = c.widget();
        watch(w);
        if (h)
            handlers_.insert(w, std::move(h));
        else
            handlers_.remove(w);
    }
    const DropHandler* handler(const ControlBase& c) const {
        auto it = handlers_.constFind(const_cast<ControlBase&>(c).widget());
        return it == handlers_.constEnd() ? nullptr : &*it;
    }
    ControlBase* source() const { return source_ ? sourceControl_ : nullptr; }
    QWidget* outline() const { return outline_; }

    // Drops `source` on `target` at `at` (pixels in the target).
    bool drop(ControlBase& source, ControlBase& target, QPoint at) {
        const DropHandler* h = handler(target);
        if (!h || &source == &target) return false;
        const DropHandler call = *h;  // the handler may change the registrations
        call(source, toTwips(at.x()), toTwips(at.y()));
        return true;
    }

  protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (!obj->isWidgetType()) return false;
        const QEvent::Type t = ev->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseMove && t != QEvent::MouseButtonDblClick)
            return false;
        auto* me = static_cast<QMouseEvent*>(ev);
        if (source_) {
            // While a drag runs the mouse belongs to it.
            if (t == QEvent::MouseMove) follow(me->globalPosition().toPoint());
            if (t == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton)
                finish(me->globalPosition().toPoint());
            return true;
        }
        auto* w = static_cast<QWidget*>(obj);
        const bool mine = automatic_.contains(w) || handlers_.contains(w);
        if (!mine) return false;
        if (t == QEvent::MouseButtonPress && me->button() == Qt::LeftButton &&
            automatic_.contains(w) && w->isEnabled())
            begin(automatic_.value(w), me->globalPosition().toPoint());
        // Presses on a dragged or a drop control stay with it: a click never reaches the
        // picture behind a field.
        return t != QEvent::MouseMove;
    }

  private:
    explicit DragManager(QObject* parent) : QObject(parent) {}

    void watch(QWidget* w) {
        if (watched_.contains(w)) return;
        watched_.insert(w);
        w->installEventFilter(this);
        QObject::connect(w, &QObject::destroyed, this, [this, w] {
            watched_.remove(w);
            automatic_.remove(w);
            handlers_.remove(w);
            if (source_ == nullptr || source_ == w) cancel();
        });
    }

    void begin(ControlBase* c, QPoint global) {
        QWidget* w = c->widget();
        source_ = w;
        sourceControl_ = c;
        QWidget* top = w->window();
        const QPoint topLeft = w->mapTo(top, QPoint(0, 0));
        grabOffset_ = top->mapFromGlobal(global) - topLeft;
        delete outline_;
        outline_ = new Outline(top);
        outline_->setGeometry(QRect(topLeft, w->size()));
        outline_->show();
        outline_->raise();
        qApp->installEventFilter(this);
    }

    void follow(QPoint global) {
        if (!outline_ || !source_) return;
        QWidget* top = source_->window();
        outline_->move(top->mapFromGlobal(global) - grabOffset_);
    }

    void finish(QPoint global) {
        QPointer<QWidget> src = source_;
        ControlBase* srcControl = sourceControl_;
        cancel();
        if (!src) return;
        QWidget* top = src->window();
        QWidget* under = top->childAt(top->mapFromGlobal(global));
        ControlBase* target = nullptr;
        for (QWidget* w = under; w && !target; w = w->parentWidget())
            target = dynamic_cast<ControlBase*>(w);
        if (!target) return;
        drop(*srcControl, *target, target->widget()->mapFromGlobal(global));
    }

    void cancel() {
        qApp->removeEventFilter(this);
        source_ = nullptr;
        sourceControl_ = nullptr;
        delete outline_;
        outline_ = nullptr;
    }

    QSet<QWidget*> watched_;
    QHash<QWidget*, ControlBase*> automatic_;
    QHash<QWidget*, DropHandler> handlers_;
    QPointer<QWidget> source_;
    ControlBase* sourceControl_ = nullptr;
    QPointer<Outline> outline_;
    QPoint grabOffset_;
};

}  // namespace

void setDragMode(ControlBase& control, bool automatic) {
    DragManager::get().setAutomatic(control, automatic);
}

bool dragMode(const ControlBase& control) {
    return DragManager::get().automatic(control);
}

void setDropHandler(ControlBase& target, DropHandler handler) {
    DragManager::get().setHandler(target, std::move(handler));
}

bool hasDropHandler(const ControlBase& target) {
    return DragManager::get().handler(target) != nullptr;
}

bool dragDrop(ControlBase& source, ControlBase& target) {
    if (!dragMode(source) || !source.Enabled() || !source.Visible() || !target.Visible())
        return false;
    const QWidget* t = target.widget();
    return DragManager::get().drop(source, target, QPoint(t->width() / 2, t->height() / 2));
}

ControlBase* dragSource() {
    return DragManager::get().source();
}

QWidget* dragOutline() {
    return DragManager::get().outline();
}

}  // namespace ui
