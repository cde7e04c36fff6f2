/*
 * Runs a form's life: Load builds the window and its client area once, Show puts it on screen, and
 * Unload asks the form, hides the window and leaves destruction until the handlers have returned.
 * The Qt window and client pass closing, resizing, clicks and mouse moves back to the form, which
 * calls its own handlers. Sizes and positions are in twips outside and pixels inside, the outer
 * size being the client plus a fixed frame allowance. Methods that touch the window without a
 * check need build() to have run.
 */
#include "ui/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "platform/services.h"
#include "ui/focus_frame.h"
#include "ui/forms.h"
#include "ui/tab_order.h"

namespace ui {

namespace {

// An accessibility action reaches the windows behind a modal dialog, so a window can be
// unloaded while one of its own handlers still waits for that dialog. Deleting it inside the
// dialog's event loop would pull the window from under that handler; it goes once no modal
// dialog is up, when every handler has gone on.
void deleteAfterModalDialogs(QObject* o) {
    if (!QApplication::activeModalWidget()) {
        o->deleteLater();
        return;
    }
    // The object is the timer's context, so the wait ends by itself if the object is destroyed
    // first.
    QTimer::singleShot(20, o, [o] { deleteAfterModalDialogs(o); });
}

}  // namespace

// The top-level window of a form. It holds the form weakly and leaves closing to it, and it
// replaces Qt's Tab order with the reading order.
class FormWindow : public QMainWindow {
  public:
    explicit FormWindow(Form* f) : form_(f) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        // The form decides; it hides and destroys the window itself.
        e->ignore();
        if (form_) form_->closeRequested();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        if (form_) form_->resized();
    }
    // Tab and Shift+Tab of every control of the window end here: on in reading order.
    bool focusNextPrevChild(bool next) override {
        QWidget* focus = QApplication::focusWidget();
        QWidget* to = nullptr;
        // With the focus in this window the step starts from there; otherwise Tab enters at the
        // first stop and Shift+Tab at the last.
        if (focus && focus->window() == this) {
            to = nextTabStop(focus, next);
        } else {
            const QList<QWidget*> stops = tabStops(this);
            if (!stops.isEmpty()) to = next ? stops.first() : stops.last();
        }
        // Without a stop to go to, Qt's own order decides.
        if (!to) return QMainWindow::focusNextPrevChild(next);
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

  private:
    QPointer<Form> form_;
};

// The area below the menu bar: it paints the form's picture under the controls and makes a click
// out of a press and a release.
class ClientArea : public QWidget {
  public:
    explicit ClientArea(Form* f) : form_(f) {
        // Without tracking, moves would arrive only while a button is held.
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* e) override {
        QWidget::paintEvent(e);
        // A picture made now is painted now: the repaint it asked for would paint it again.
        if (form_ && form_->pictureLater_ && e->region().contains(rect())) {
            (void)form_->Picture();
            // Done only when this paint covers the whole client. After a partial one the posted
            // update is still needed for the rest.
            QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
        }
        if (form_ && !form_->Picture().isNull()) {
            QPainter p(this);
            p.drawPixmap(0, 0, form_->picture_);
        }
    }
    void showEvent(QShowEvent* e) override {
        // A picture set to be made later is made before the first paint, unless it was asked to
        // wait for the painting itself.
        if (form_ && !form_->pictureAtPaint_) (void)form_->Picture();
        QWidget::showEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        pressed_ = e->button() == Qt::LeftButton;
        QWidget::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QWidget::mouseReleaseEvent(e);
        // A click needs the left press to have begun here and the release to fall inside, so
        // sliding off the client cancels it.
        if (pressed_ && rect().contains(e->position().toPoint()) && form_) form_->clientClicked();
        pressed_ = false;
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QWidget::mouseMoveEvent(e);
        if (form_) form_->clientMouseMove(e);
    }

  private:
    QPointer<Form> form_;
    bool pressed_ = false;
};

Form::Form(const QString& name) {
    setObjectName(name);
}

Form::~Form() {
    if (keyPreview_) qApp->removeEventFilter(this);
    // The form owns its window, and the client goes with it.
    delete window_;
}

QMainWindow* Form::window() const {
    return window_;
}
QWidget* Form::client() const {
    return client_;
}

void Form::makeDeferredControls() const {
    if (!deferred_) return;
    // Moved out and cleared before it runs: if making the controls leads back here, the second
    // call finds nothing to do and no control is made twice.
    const std::function<void()> make = std::move(deferred_);
    deferred_ = nullptr;
    make();
}

void Form::Load() {
    if (loaded_) return;
    // Set before building, so a Load called from setup() or Form_Load returns at once. Unload does
    // not reset it, so an unloaded form is not loaded again.
    loaded_ = true;
    build();
    Form_Load();
}

void Form::build() {
    if (built_) return;
    built_ = true;
    installFocusFrame();
    window_ = new FormWindow(this);
    window_->setObjectName(objectName());
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    client_ = new ClientArea(this);
    client_->setObjectName(objectName() + "_client");
    window_->setCentralWidget(client_);
    // The window and the client have to exist by now, since setup() adds controls and sets sizes
    // on them. The flags follow, so they are applied even if setup() chose no border.
    setup();
    applyFlags();
}

void Form::applyFlags() {
    Qt::WindowFlags f = Qt::Window;
    if (border_ == BorderStyle::None) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minButton_) f |= Qt::WindowMinimizeButtonHint;
        // Only a sizable border gets a maximise button, whatever maxButton_ says.
        if (border_ == BorderStyle::Sizable && maxButton_) f |= Qt::WindowMaximizeButtonHint;
    }
    // Qt hides a visible window when its flags change, so a change after Show() needs another
    // Show().
    window_->setWindowFlags(f);
}

void Form::Show() {
    if (!loaded_ || unloaded_) return;
    // FLAVINKA_TRACE=1 reports each window shown, for the smoke test and the benchmark.
    static const bool trace = qEnvironmentVariableIntValue("FLAVINKA_TRACE") == 1;
    if (trace) fprintf(stderr, "flavinka: shown %s\n", qPrintable(objectName()));
    if (maximized_) {
        if (QScreen* s = QGuiApplication::primaryScreen()) window_->setGeometry(s->geometry());
        window_->showMaximized();
    } else {
        window_->show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window_->raise();
        window_->activateWindow();
    }
}

void Form::ShowInFrontOf(Form& opened) {
    Show();
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || !opened.window_) return;
    // Once, and only for the window just opened: a message box that comes later keeps the front.
    auto* watch = new QObject(window_);
    QPointer<QWidget> self = window_;
    QPointer<QWidget> other = opened.window_;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch,
                     [self, other, watch](QWindow* now) {
                         // The guarded pointers cover either window being destroyed while waiting.
                         // Focus on another window is ignored and the watch goes on.
                         if (!self || !other || !now || now != other->windowHandle()) return;
                         self->raise();
                         self->activateWindow();
                         watch->deleteLater();
                     });
    QTimer::singleShot(3000, watch, [watch] { watch->deleteLater(); });
}

void Form::Hide() {
    if (window_) window_->hide();
}

bool Form::isVisible() const {
    return window_ && window_->isVisible();
}

bool Form::Unload(CloseReason reason) {
    // True means nothing stands in the way of closing: the form was never loaded, is already
    // unloaded, or is being unloaded further up the call stack.
    if (!loaded_ || unloaded_ || inUnload_) return true;
    // Keeps a handler below that calls Unload again from running the sequence a second time.
    inUnload_ = true;
    // The form can refuse here. The flag is then reset, so a later attempt asks again.
    const bool ok = Form_QueryUnload(reason);
    if (!ok) {
        inUnload_ = false;
        return false;
    }
    Form_Unload();
    unloaded_ = true;
    deferred_ = nullptr;  // a window on its way out makes nothing more
    inUnload_ = false;
    // The form lives on until its deletion, and a timer left running could still call into it.
    for (QObject* o : controls_)
        if (auto* t = dynamic_cast<Timer*>(o)) t->setEnabled(false);
    if (window_) window_->hide();
    forms().forget(this);
    // Destruction waits until the running handler has returned.
    deleteAfterModalDialogs(this);
    return true;
}

void Form::closeRequested() {
    Unload(CloseReason::User);
}

void Form::resized() {
    if (isLoaded()) Form_Resize();
}

void Form::clientClicked() {
    if (Click) Click();
}

void Form::clientMouseMove(QMouseEvent* e) {
    // A form without a handler skips the conversion to twips on each move.
    if (!MouseMove) return;
    const QPoint p = e->position().toPoint();
    MouseMove(vbButtons(e->buttons()), vbShift(e->modifiers()), toTwips(p.x()), toTwips(p.y()));
}

QString Form::Caption() const {
    return window_ ? window_->windowTitle() : QString();
}
void Form::setCaption(const QString& c) {
    window_->setWindowTitle(c);
}

int Form::Left() const {
    return toTwips(window_->x());
}
int Form::Top() const {
    return toTwips(window_->y());
}
int Form::ScaleWidth() const {
    return toTwips(client_->width());
}
int Form::ScaleHeight() const {
    return toTwips(client_->height());
}
int Form::Width() const {
    // Adds in 64 bits, so a client near the int limit cannot overflow before the result is
    // narrowed. With the default allowance a client of 4800 twips gives a width of 5040.
    return saturatedTwips(std::int64_t{ScaleWidth()} + allowW_);
}
int Form::Height() const {
    return saturatedTwips(std::int64_t{ScaleHeight()} + allowH_);
}
void Form::setLeft(int t) {
    window_->move(toPixels(t), window_->y());
}
void Form::setTop(int t) {
    window_->move(window_->x(), toPixels(t));
}

void Form::setClientSize(int w, int h) {
    // The menu bar takes its height from the window, not from the client, so it is added to the
    // window: a client 300 pixels high under a 22 pixel menu needs 322.
    const int menuPx = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    QSize px(std::clamp(toPixels(w), 0, QWIDGETSIZE_MAX),
             std::clamp(toPixels(h), 0, QWIDGETSIZE_MAX));
    if (border_ == BorderStyle::Sizable) px = px.expandedTo(minClient_);
    // Fixed first, so the client has exactly this size when the window is sized around it; the
    // limits are loosened again below where the client may follow the frame.
    client_->setFixedSize(px);
    // A window that opens maximised covers the screen whatever its border: a fixed border only
    // takes the user's resizing away, so it is not given a fixed size.
    if (border_ == BorderStyle::Fixed && !maximized_)
        window_->setFixedSize(px.width(), px.height() + menuPx);
    else
        window_->resize(px.width(), px.height() + menuPx);
    // The client keeps its size; only a sizable or a maximised window lets it follow the frame.
    if (border_ == BorderStyle::Sizable || maximized_) {
        // A sizable window keeps its minimum even when it opens maximised; for another border the
        // minimum is dropped.
        client_->setMinimumSize(border_ == BorderStyle::Sizable ? minClient_ : QSize(0, 0));
        client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void Form::setMaximized(bool on) {
    maximized_ = on;
    // Turning it off changes only the flag. Before the window exists the flag is kept for
    // setClientSize and Show.
    if (!on || !window_) return;
    // Limits left by an earlier fixed size would keep the window and its client from filling the
    // screen.
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    client_->setMinimumSize(0, 0);
    client_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form::setMinimumClientSize(int w, int h) {
    minClient_ = QSize(std::clamp(toPixels(w), 0, QWIDGETSIZE_MAX),
                       std::clamp(toPixels(h), 0, QWIDGETSIZE_MAX));
    const int menuPx = window_->menuWidget() ? window_->menuWidget()->sizeHint().height() : 0;
    window_->setMinimumSize(minClient_.width(), minClient_.height() + menuPx);
    // A client that is too small in either direction goes through setClientSize, which raises a
    // sizable one to the minimum; a large enough one only gets the new limit.
    if (client_->width() < minClient_.width() || client_->height() < minClient_.height())
        setClientSize(ScaleWidth(), ScaleHeight());
    else if (border_ == BorderStyle::Sizable)
        client_->setMinimumSize(minClient_);
}

void Form::setWidth(int t) {
    // The reverse of Width(): 5040 twips less the default 240 leaves a client of 4800.
    setClientSize(saturatedTwips(std::int64_t{t} - allowW_), ScaleHeight());
}
void Form::setHeight(int t) {
    setClientSize(ScaleWidth(), saturatedTwips(std::int64_t{t} - allowH_));
}

// Restores a saved window so that it lies within one screen's available area: first no larger than
// the area, then moved inside it. An area 15000 twips wide from 0 and a saved left of 14000 with
// width 5000 give a left of 10000.
void Form::setSavedGeometry(int width, int height, int top, int left) {
    struct Box {
        std::int64_t left, top, width, height;
    };
    auto twips = [](const QRect& r) {
        return Box{std::int64_t{r.x()} * kTwipsPerPixel, std::int64_t{r.y()} * kTwipsPerPixel,
                   std::int64_t{r.width()} * kTwipsPerPixel,
                   std::int64_t{r.height()} * kTwipsPerPixel};
    };
    auto overlap = [](const Box& a, const Box& b) {
        const std::int64_t w =
            std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
        const std::int64_t h =
            std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
        // Both sides are tested, since two negative ones would multiply to a positive area. The
        // product is taken in double because it can exceed 64 bits.
        return w > 0 && h > 0 ? double(w) * double(h) : 0.0;
    };
    const Box saved{left, top, width, height};
    // The screen the saved window lies most on; the primary one when it lies on none.
    const QList<QRect> areas = platform::systemInfo().availableAreas();
    // With no screen reported the saved box is its own area, so the limits below leave it as it
    // is.
    Box area = areas.isEmpty() ? saved : twips(areas.first());
    double most = 0;
    for (const QRect& r : areas) {
        const double o = overlap(saved, twips(r));
        // Strictly greater, so screens with equal shares leave the earlier one chosen, and no
        // overlap leaves the first.
        if (o > most) {
            most = o;
            area = twips(r);
        }
    }
    const std::int64_t w = std::min(saved.width, area.width);
    const std::int64_t h = std::min(saved.height, area.height);
    setWidth(saturatedTwips(w));
    setHeight(saturatedTwips(h));
    // The height was cut to the area's, so the upper bound of the clamp is not below the lower
    // one, as std::clamp requires.
    setTop(saturatedTwips(std::clamp(saved.top, area.top, area.top + area.height - h)));
    setLeft(saturatedTwips(std::clamp(saved.left, area.left, area.left + area.width - w)));
}

void Form::setFrameAllowance(int w, int h) {
    allowW_ = w;
    allowH_ = h;
    // From now on neither a border style nor a menu changes the allowance.
    allowanceSet_ = true;
}

void Form::centreOnScreen() {
    QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect avail = s->availableGeometry();
    const QSize size = window_->size();
    // The area's own origin is added because a task bar or a second screen can move it from 0. In
    // an area 1920 pixels wide starting at 0, a window of 800 goes to 560.
    window_->move(avail.x() + (avail.width() - size.width()) / 2,
                  avail.y() + (avail.height() - size.height()) / 2);
}

void Form::setBorderStyle(BorderStyle s) {
    border_ = s;
    // The default allowance follows the border, and a frameless window has none. Set the border
    // before Width or Height, which count with it.
    if (!allowanceSet_) {
        allowW_ = s == BorderStyle::None ? 0 : 240;
        allowH_ = s == BorderStyle::None ? 0 : 510;
    }
    if (window_) applyFlags();
}

void Form::setMaxButton(bool on) {
    maxButton_ = on;
    if (window_) applyFlags();
}

void Form::setMinButton(bool on) {
    minButton_ = on;
    if (window_) applyFlags();
}

void Form::setBackColor(const QColor& c) {
    QPalette p = client_->palette();
    // The client fills its own background, so the Window colour is what shows behind the controls.
    p.setColor(QPalette::Window, c);
    client_->setPalette(p);
}

void Form::setPicture(const QPixmap& p) {
    // Drops a maker still waiting, which would otherwise replace this picture at the next
    // Picture().
    pictureLater_ = nullptr;
    pictureAtPaint_ = false;
    picture_ = p;
    if (client_) client_->update();
}

void Form::setPictureLater(std::function<QPixmap()> make) {
    pictureLater_ = std::move(make);
    pictureAtPaint_ = false;
    // A client already on screen gets no further show event to make the picture, so it is made
    // now.
    if (client_ && client_->isVisible()) (void)Picture();
}

void Form::setPictureWhenPainted(std::function<QPixmap()> make) {
    pictureLater_ = std::move(make);
    // Asks for no repaint: the maker runs at the next paint, or earlier if something calls
    // Picture().
    pictureAtPaint_ = true;
}

const QPixmap& Form::Picture() const {
    if (pictureLater_) {
        // Taken out before it runs, so a maker that reads Picture() gets the old picture instead
        // of starting itself again. setPicture then stores the result and asks for a repaint.
        const std::function<QPixmap()> make = std::move(pictureLater_);
        pictureLater_ = nullptr;
        const_cast<Form*>(this)->setPicture(make());
    }
    return picture_;
}

void Form::setKeyPreview(bool on) {
    // Keeps installing and removing in pairs. The filter sits on the application and sees the keys
    // of every window, so eventFilter has to pick out its own.
    if (on == keyPreview_) return;
    keyPreview_ = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void Form::setPresenterKeys(bool on) {
    presenterKeys_ = on;
    // The presenter keys are translated in eventFilter, which runs only with the key preview on.
    // Turning them off leaves the preview as it is.
    if (on) setKeyPreview(true);
}

void Form::setCancelButton(CommandButton* b) {
    cancel_ = b;
    // A window that moves its cancel button keeps one shortcut: two would make Esc ambiguous.
    const QString shortcut = QStringLiteral("cancel_shortcut");
    if (window_->findChild<QShortcut*>(shortcut, Qt::FindDirectChildrenOnly)) return;
    auto* sc = new QShortcut(QKeySequence(Qt::Key_Escape), window_);
    sc->setObjectName(shortcut);
    QObject::connect(sc, &QShortcut::activated, this, [this]() {
        // Its own flag: a cancel button on a tab not shown still answers Esc.
        if (cancel_ && cancel_->Visible() && window_->isVisible()) cancel_->click();
    });
}

void Form::setDefaultButton(CommandButton* b) {
    default_ = b;
    // The main Return key and the keypad's Enter are different keys in Qt, so each has its
    // shortcut.
    for (int k : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* sc = new QShortcut(QKeySequence(k), window_);
        QObject::connect(sc, &QShortcut::activated, this, [this]() {
            // Unlike the cancel button, a default button on a tab not shown does not answer.
            if (default_ && default_->isVisible()) default_->click();
        });
    }
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isLoaded()) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_) return false;
    // A key travels up to the parents when unhandled: see it once, at the focused control.
    QWidget* focus = QApplication::focusWidget();
    // With no focused control the key is taken at the window itself.
    if (focus ? w != focus : w != window_) return false;
    auto* ke = static_cast<QKeyEvent*>(event);
    int key = ke->key();
    // Set before Form_KeyDown, so the handler can tell a keypad digit from one in the main row.
    keypadKey_ = ke->modifiers() & Qt::KeypadModifier;
    Form_KeyDown(key, vbShift(ke->modifiers()));
    // A handler that sets the key to 0 swallows it: the control does not get it and it is not
    // translated.
    if (key == 0) return true;
    // The keys sent from here pass through this filter too, so Form_KeyDown also sees the
    // replacement. None of the replacements is itself a presenter key, so this goes one level
    // deep.
    if (presenterKeys_) sendPresenterKey(key);
    return false;
}

Label& Form::addLabel(const QString& name, const QString& caption, int left, int top, int width,
                      int height) {
    auto& l = add<Label>(name, left, top, width, height);
    l.setCaption(caption);
    l.setWordWrap(true);
    return l;
}

Timer& Form::addTimer(const QString& name, int intervalMs, bool enabled) {
    auto* t = new Timer(this, name, intervalMs, enabled);
    // Being listed here is what lets Unload find the timer and stop it.
    controls_.insert(name, t);
    return *t;
}

WebBrowser& Form::addWebBrowser(const QString& name) {
    auto* b = new WebBrowser(this, name);
    controls_.insert(name, b);
    return *b;
}

MenuItem& Form::addMenu(const QString& name, const QString& caption) {
    QMenu* m = window_->menuBar()->addMenu(caption);
    auto* item = new MenuItem(this, name, m->menuAction(), m);
    controls_.insert(name, item);
    // Only the first menu adds the 255 twips: the next one finds 765, and a frameless window stays
    // at 0.
    if (allowH_ == 510 && !allowanceSet_) allowH_ = 765;  // the menu bar lies inside the window
    return *item;
}

MenuItem& Form::addMenuAction(const QString& name, const QString& caption) {
    QAction* a = window_->menuBar()->addAction(caption);
    // An entry of the bar without a menu under it, so it cannot be the parent in addItem or
    // addSubmenu.
    auto* item = new MenuItem(this, name, a, nullptr);
    controls_.insert(name, item);
    return *item;
}

MenuItem& Form::addItem(MenuItem& parent, const QString& name, const QString& caption,
                        const QKeySequence& shortcut) {
    QMenu* m = parent.submenu();
    // A caption of "-" makes a separator line.
    QAction* a = caption == "-" ? m->addSeparator() : m->addAction(caption);
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // The shortcut works anywhere in the window, without the menu being open.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    auto* item = new MenuItem(this, name, a, nullptr);
    controls_.insert(name, item);
    return *item;
}

MenuItem& Form::addSubmenu(MenuItem& parent, const QString& name, const QString& caption) {
    QMenu* m = parent.submenu()->addMenu(caption);
    auto* item = new MenuItem(this, name, m->menuAction(), m);
    controls_.insert(name, item);
    return *item;
}

// Turns the keys of a presentation remote into the ones controls understand and sends them to the
// focused control at once. True tells that the key is one of these, even if nothing has the focus
// to receive it.
bool sendPresenterKey(int key) {
    QWidget* focus = QApplication::focusWidget();
    auto send = [focus](int k) {
        if (!focus) return;
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(focus, &release);
    };
    switch (key) {
        case Qt::Key_F5:
            // A button is clicked directly, while another control gets Return. Without a focus the
            // cast gives null and send does nothing.
            if (auto* b = qobject_cast<QAbstractButton*>(focus))
                b->click();
            else
                send(Qt::Key_Return);
            return true;
        case Qt::Key_Period:
            // Tab moves on through the window's focusNextPrevChild, so a remote follows the same
            // reading order as the keyboard.
            send(Qt::Key_Tab);
            return true;
        case Qt::Key_PageUp:
            send(Qt::Key_Up);
            return true;
        case Qt::Key_PageDown:
            send(Qt::Key_Down);
            return true;
        default:
            return false;
    }
}

}  // namespace ui
