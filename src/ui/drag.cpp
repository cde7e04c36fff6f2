#include "ui/drag.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <cmath>

#include "ui/tab_order.h"

namespace ui {

namespace {

QAccessibleInterface* dragAccessible(const QString& className, QObject* object);
void pinInterface(QWidget* w);

void nameChanged(QWidget* w) {
    QAccessibleEvent e(w, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

bool isPress(const QKeyEvent* e) {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier) return false;
    return e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

int arrowStep(const QKeyEvent* e) {
    if ((e->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (e->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            return 1;
        case Qt::Key_Up:
        case Qt::Key_Left:
            return -1;
        default:
            return 0;
    }
}

// The dotted frame that follows the pointer while a control is dragged, and stays around a
// term the keyboard picked up.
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
        if (on) ever_.insert(w);
        watch(w, &c);
        if (on) {
            automatic_.insert(w, &c);
        } else {
            automatic_.remove(w);
            if (held_ == w) release();
        }
    }
    bool automatic(const ControlBase& c) const {
        return automatic_.contains(const_cast<ControlBase&>(c).widget());
    }
    void setHandler(ControlBase& c, DropHandler h) {
        QWidget* w = c.widget();
        watch(w, &c);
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
    ControlBase* held() const { return held_ ? heldControl_ : nullptr; }
    bool knows(QWidget* w) const { return controls_.contains(w); }

    void setNumber(ControlBase& c, int number) {
        QWidget* w = c.widget();
        watch(w, &c);
        numbers_.insert(w, number);
        nameChanged(w);
    }

    QString name(const QWidget* w) const {
        QString n = plainName(w);
        return w == held_ ? QStringLiteral("vybráno: ") + n : n;
    }

    // What Space or Enter does on a control of ours; nothing: the key goes on to the control.
    enum class Press { Nothing, PutBack, Drop, PickUp, Click };
    Press pressOf(QWidget* w) const {
        ControlBase* c = controls_.value(w);
        if (!c || !w->isEnabled()) return Press::Nothing;
        if (held_) {
            if (held_ == w) return Press::PutBack;
            if (handlers_.contains(w) && held_->window() == w->window()) return Press::Drop;
        }
        if (automatic_.contains(w) && w->isVisible()) return Press::PickUp;
        if (!held_ && c->Click) return Press::Click;
        return Press::Nothing;
    }

    void press(QWidget* w) {
        ControlBase* c = controls_.value(w);
        switch (pressOf(w)) {
            case Press::PutBack:
                putBack();
                break;
            case Press::Drop: {
                ControlBase* src = heldControl_;
                release();
                dragDrop(*src, *c);
                break;
            }
            case Press::PickUp:
                pickUp(w, c);
                break;
            case Press::Click:
                c->click();
                break;
            case Press::Nothing:
                break;
        }
    }

    void putBack() {
        QPointer<QWidget> w = held_;
        release();
        if (w && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
    }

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
        if (t == QEvent::KeyPress || t == QEvent::ShortcutOverride)
            return key(static_cast<QWidget*>(obj), static_cast<QKeyEvent*>(ev));
        if (t == QEvent::Hide && held_ && obj == held_.data()) {
            release();
            return false;
        }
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
        if (!automatic_.contains(w) && !handlers_.contains(w)) return false;
        // A field that only takes drops and has a Click of its own gets its click from the
        // mouse as any control does: a press and a release on it, with nothing dragged.
        if (!automatic_.contains(w) && !held_ && controls_.value(w)->Click) return false;
        if (t == QEvent::MouseButtonPress && me->button() == Qt::LeftButton &&
            automatic_.contains(w) && w->isEnabled())
            begin(automatic_.value(w), me->globalPosition().toPoint());
        // Presses on a dragged or a drop control stay with it: a click never reaches the
        // picture behind a field.
        return t != QEvent::MouseMove;
    }

  private:
    explicit DragManager(QObject* parent) : QObject(parent) {}

    void watch(QWidget* w, ControlBase* c) {
        if (controls_.contains(w)) return;
        controls_.insert(w, c);
        order_ << w;
        w->installEventFilter(this);
        // Reached by Tab as any button is, also after a freeze: it keeps its name and place. A
        // click leaves the focus where it was.
        w->setFocusPolicy(Qt::FocusPolicy(w->focusPolicy() | Qt::TabFocus));
        QObject::connect(w, &QObject::destroyed, this, [this, w] {
            controls_.remove(w);
            order_.removeIf([](const QPointer<QWidget>& o) { return o.isNull(); });
            automatic_.remove(w);
            handlers_.remove(w);
            ever_.remove(w);
            numbers_.remove(w);
            if (source_ == nullptr || source_ == w) cancel();
            if (held_ == nullptr || held_ == w) release();
        });
        // The last factory installed is asked first: ours before any control's own; and the
        // control's interface is made now, so a factory installed later cannot take it.
        QAccessible::removeFactory(dragAccessible);
        QAccessible::installFactory(dragAccessible);
        pinInterface(w);
    }

    // The caption a term or field shows.
    static QString caption(const QWidget* w) {
        if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text().simplified();
        return QString();
    }

    QString plainName(const QWidget* w) const {
        const QString shown = caption(w);
        if (const int n = numbers_.value(w)) {
            return QStringLiteral("pole %1: %2")
                .arg(n)
                .arg(shown.isEmpty() ? QStringLiteral("?") : shown);
        }
        if (!w->accessibleName().isEmpty()) return w->accessibleName();
        if (shown.isEmpty()) return w->toolTip();
        if (!ever_.contains(w)) return shown;
        // The same term twice: the later ones by their order in the window.
        int same = 1;
        for (const QPointer<QWidget>& o : order_) {
            if (o == w) break;
            if (o && ever_.contains(o) && !numbers_.contains(o) && o->window() == w->window() &&
                o->accessibleName().isEmpty() && caption(o) == shown)
                ++same;
        }
        return same == 1 ? shown : QStringLiteral("%1 (%2)").arg(shown).arg(same);
    }

    bool key(QWidget* w, QKeyEvent* e) {
        if (!controls_.contains(w)) return false;
        const bool override = e->type() == QEvent::ShortcutOverride;
        // Before the window's shortcuts: Enter here is not the default button, Esc while a
        // term is held is not the way back.
        if (isPress(e)) {
            if (pressOf(w) == Press::Nothing) return false;
            if (override)
                e->accept();
            else if (!e->isAutoRepeat())  // held down, it presses once
                press(w);
            return true;
        }
        if (held_ && e->key() == Qt::Key_Escape &&
            (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (override)
                e->accept();
            else
                putBack();
            return true;
        }
        if (const int step = arrowStep(e); step && !override) return moveFocus(w, e, step);
        return false;
    }

    // To the next (or previous) control of ours in the window's Tab order; while a term is
    // held, to the field nearest in the arrow's direction.
    bool moveFocus(QWidget* from, QKeyEvent* e, int step) {
        if (held_) {
            QWidget* to = nearestField(from, e->key());
            if (to) to->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return to != nullptr;
        }
        QWidget* w = from;
        for (;;) {
            w = nextTabStop(w, step > 0);
            if (!w || w == from) return false;
            if (!controls_.contains(w)) continue;
            w->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }

    // The field that takes drops nearest to `from` towards the arrow: ahead of it, and less
    // far to the side than ahead where there is one.
    QWidget* nearestField(QWidget* from, int key) const {
        QWidget* top = from->window();
        const QPointF at = QRectF(from->mapTo(top, QPoint(0, 0)), from->size()).center();
        const QPointF dir = key == Qt::Key_Left    ? QPointF(-1, 0)
                            : key == Qt::Key_Right ? QPointF(1, 0)
                            : key == Qt::Key_Up    ? QPointF(0, -1)
                                                   : QPointF(0, 1);
        QWidget* best = nullptr;
        double bestScore = 0;
        bool bestInCone = false;
        for (auto it = handlers_.constBegin(); it != handlers_.constEnd(); ++it) {
            QWidget* w = it.key();
            if (w == from || w->window() != top || !w->isVisible() || !w->isEnabled()) continue;
            const QPointF d = QRectF(w->mapTo(top, QPoint(0, 0)), w->size()).center() - at;
            const double ahead = d.x() * dir.x() + d.y() * dir.y();
            const double side = std::abs(d.x() * dir.y() - d.y() * dir.x());
            if (ahead <= 0.5) continue;
            const bool inCone = side <= ahead;
            const double score = ahead + 2 * side;
            if (!best || (inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
                best = w;
                bestScore = score;
                bestInCone = inCone;
            }
        }
        return best;
    }

    void pickUp(QWidget* w, ControlBase* c) {
        release();
        held_ = w;
        heldControl_ = c;
        QWidget* top = w->window();
        mark_ = new Outline(top);
        mark_->setGeometry(QRect(w->mapTo(top, QPoint(0, 0)), w->size()));
        mark_->show();
        mark_->raise();
        nameChanged(w);
    }

    void release() {
        QPointer<QWidget> w = held_;
        held_ = nullptr;
        heldControl_ = nullptr;
        delete mark_;
        mark_ = nullptr;
        if (w) nameChanged(w);
    }

    void begin(ControlBase* c, QPoint global) {
        release();  // the mouse takes over from the keyboard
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

    QHash<QWidget*, ControlBase*> controls_;  // every control that was dragged or took drops
    QList<QPointer<QWidget>> order_;          // in the order they became ours
    QHash<QWidget*, ControlBase*> automatic_;
    QSet<const QWidget*> ever_;  // was once in automatic mode: a term, told by its caption
    QHash<const QWidget*, int> numbers_;
    QHash<QWidget*, DropHandler> handlers_;
    QPointer<QWidget> source_;
    ControlBase* sourceControl_ = nullptr;
    QPointer<Outline> outline_;
    QPoint grabOffset_;
    QPointer<QWidget> held_;
    ControlBase* heldControl_ = nullptr;
    QPointer<Outline> mark_;
};

// A term or field is a button to a screen reader; pressing it is Space on it.
class DragAccessible : public QAccessibleWidget {
  public:
    explicit DragAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return DragManager::get().name(widget());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = DragManager::get().held() && DragManager::get().held()->widget() == widget();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // Space on it, once the request is answered (a drop may open a message): what the
        // drop does not take goes on to the control as the key would.
        QPointer<QWidget> w = widget();
        QMetaObject::invokeMethod(
            w,
            [w] {
                if (!w) return;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                QStringLiteral(" "));
                QCoreApplication::sendEvent(w, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                                  QStringLiteral(" "));
                if (w) QCoreApplication::sendEvent(w, &release);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override {
        return {QStringLiteral("Space")};
    }
};

QAccessibleInterface* dragAccessible(const QString&, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(object);
    return DragManager::get().knows(w) ? new DragAccessible(w) : nullptr;
}

// One made before the control became ours (a plain label's) gives way to ours.
void pinInterface(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a || dynamic_cast<DragAccessible*>(a)) return;
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(a));
    QAccessible::queryAccessibleInterface(w);
}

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

ControlBase* pickedUp() {
    return DragManager::get().held();
}

void setFieldNumber(ControlBase& field, int number) {
    DragManager::get().setNumber(field, number);
}

QString dragName(const ControlBase& control) {
    return DragManager::get().name(control.widget());
}

}  // namespace ui
