#pragma once
// A window: a top-level Qt window with a menu bar and a client area holding the controls.
// Lifecycle as the original windows have it: Load creates the controls and runs Form_Load,
// Show loads when needed, Unload asks Form_QueryUnload (which may cancel), runs Form_Unload
// and destroys the window once the running handler has returned. Every load starts fresh.

#include <QHash>
#include <QKeySequence>
#include <QMainWindow>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <stdexcept>

#include "ui/controls.h"
#include "ui/menu.h"
#include "ui/timer.h"
#include "ui/web_browser.h"

namespace ui {

// Why a window closes: the user's close box, system menu or Alt+F4, or the program itself.
enum class CloseReason { User, Code };
enum class BorderStyle { None, Fixed, Sizable };

class FormWindow;
class ClientArea;

class Form : public QObject {
    Q_OBJECT
  public:
    explicit Form(const QString& name);
    ~Form() override;
    QString name() const { return objectName(); }

    void Load();
    // Makes the window and its controls (setup) without loading it; Load does it when needed.
    void build();
    void Show();
    // Shows the window in front of `opened`, a window just shown, and keeps it there: a window
    // manager gives the front to a new window only when it has mapped it, which can be after
    // this window asked for the front, and then the new window would cover this one.
    void ShowInFrontOf(Form& opened);
    void Hide();
    bool Unload(CloseReason reason = CloseReason::Code);
    bool isLoaded() const { return loaded_ && !unloaded_; }
    bool isVisible() const;

    QMainWindow* window() const;
    QWidget* client() const;

    QString Caption() const;
    void setCaption(const QString& c);

    // Outer geometry in twips: client size plus the frame allowance, whatever the window
    // system reports, so a layout is the same pure function of the size everywhere.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int t);
    void setTop(int t);
    void setWidth(int t);
    void setHeight(int t);
    int ScaleWidth() const;  // client area
    int ScaleHeight() const;
    void setClientSize(int widthTwips, int heightTwips);
    // The smallest client area a sizable window takes: its frame cannot be dragged smaller,
    // and a smaller size set or restored is raised to it.
    void setMinimumClientSize(int widthTwips, int heightTwips);
    // Width, height, top and left saved by an earlier run, set in that order, but moved and
    // sized to lie within the available area of a screen: one saved on a larger or another
    // screen, or a damaged one, still opens where it can be seen and reached.
    void setSavedGeometry(int width, int height, int top, int left);
    void setFrameAllowance(int widthTwips, int heightTwips);
    int allowanceWidth() const { return allowW_; }
    int allowanceHeight() const { return allowH_; }
    void centreOnScreen();

    void setBorderStyle(BorderStyle s);
    BorderStyle borderStyle() const { return border_; }
    void setMaximized(bool on);
    void setMaxButton(bool on);
    void setMinButton(bool on);
    void setBackColor(const QColor& c);
    void setPicture(const QPixmap& p);
    void LoadPicture(const QString& path) { setPicture(loadPicture(path)); }
    // A picture made only when the window first shows or its picture is asked for, whichever
    // comes first; a picture set before then takes its place.
    void setPictureLater(std::function<QPixmap()> make);
    // The same, made only when the window is first painted: a picture still decoding as the
    // window shows is waited for as late as it can be.
    void setPictureWhenPainted(std::function<QPixmap()> make);
    const QPixmap& Picture() const;

    // Key preview: the window sees key presses before its controls (Form_KeyDown); with
    // presenter keys on, F5, "." and the page keys also send their keystroke.
    void setKeyPreview(bool on);
    void setPresenterKeys(bool on);
    void setCancelButton(CommandButton* b);
    void setDefaultButton(CommandButton* b);
    CommandButton* cancelButton() const { return cancel_; }
    CommandButton* defaultButton() const { return default_; }

    template <class T>
    T* find(const QString& name) const {
        QObject* c = controls_.value(name, nullptr);
        if (!c && deferred_) {
            makeDeferredControls();
            c = controls_.value(name, nullptr);
        }
        return dynamic_cast<T*>(c);
    }
    template <class T>
    T& control(const QString& name) const {
        T* c = find<T>(name);
        if (!c)
            throw std::logic_error(("no control " + name + " in " + objectName()).toStdString());
        return *c;
    }
    bool hasControl(const QString& name) const { return find<QObject>(name) != nullptr; }
    QStringList controlNames() const {
        makeDeferredControls();
        return controls_.keys();
    }

    // Controls a window makes only when they are first needed, not at its load (those of a
    // tab not shown yet): `make` runs once, when the window calls makeDeferredControls, or
    // before a control not made yet is looked up or the controls are listed.
    void deferControls(std::function<void()> make) { deferred_ = std::move(make); }
    void makeDeferredControls() const;

    // Design-time controls, made in setup(). Geometry in twips, in the client area or in
    // `container`.
    template <class T, class... A>
    T& add(const QString& name, int left, int top, int width, int height, A&&... args) {
        return addIn<T>(client(), name, left, top, width, height, std::forward<A>(args)...);
    }
    template <class T, class... A>
    T& addIn(QWidget* container, const QString& name, int left, int top, int width, int height,
             A&&... args) {
        T* c = new T(container, name, std::forward<A>(args)...);
        c->Move(left, top, width, height);
        controls_.insert(name, c);
        return *c;
    }
    // A label with its caption, wrapping its text in the given box.
    Label& addLabel(const QString& name, const QString& caption, int left, int top, int width,
                    int height);
    Timer& addTimer(const QString& name, int intervalMs, bool enabled);
    WebBrowser& addWebBrowser(const QString& name);
    MenuItem& addMenu(const QString& name, const QString& caption);
    MenuItem& addMenuAction(const QString& name, const QString& caption);
    MenuItem& addItem(MenuItem& parent, const QString& name, const QString& caption,
                      const QKeySequence& shortcut = QKeySequence());
    MenuItem& addSubmenu(MenuItem& parent, const QString& name, const QString& caption);

    // Click and mouse moves on the client area itself.
    std::function<void()> Click;
    std::function<void(int, int, int, int)> MouseMove;

    // Every timer of the window (tests fire them by hand).
    Timer& timer(const QString& name) const { return control<Timer>(name); }

  protected:
    virtual void setup() = 0;
    virtual void Form_Load() {}
    virtual bool Form_QueryUnload(CloseReason) { return true; }  // false keeps the window
    virtual void Form_Unload() {}
    virtual void Form_Resize() {}
    // With key preview: a key press before the focused control; set key to 0 to swallow it.
    virtual void Form_KeyDown(int& key, int shift) {
        (void)key;
        (void)shift;
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // In Form_KeyDown: the key came from the numeric keypad (its "." is no ".").
    bool keyFromKeypad() const { return keypadKey_; }

  private:
    friend class FormWindow;
    friend class ClientArea;
    friend class FormRegistry;
    void applyFlags();
    void closeRequested();
    void resized();
    void clientClicked();
    void clientMouseMove(QMouseEvent* e);

    FormWindow* window_ = nullptr;
    ClientArea* client_ = nullptr;
    QHash<QString, QObject*> controls_;
    mutable std::function<void()> deferred_;
    QPixmap picture_;
    mutable std::function<QPixmap()> pictureLater_;
    bool pictureAtPaint_ = false;
    CommandButton* cancel_ = nullptr;
    CommandButton* default_ = nullptr;
    BorderStyle border_ = BorderStyle::Fixed;
    int allowW_ = 240;
    int allowH_ = 510;
    bool allowanceSet_ = false;
    bool maximized_ = false;
    QSize minClient_{0, 0};  // pixels
    bool maxButton_ = true;
    bool minButton_ = true;
    bool keyPreview_ = false;
    bool presenterKeys_ = false;
    bool keypadKey_ = false;
    bool built_ = false;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool inUnload_ = false;
};

// Sends the keystroke that a presenter key stands for to the focused control: F5 as Enter
// (pressing a focused button), "." as Tab, Page Up as Up, Page Down as Down. True when `key`
// was a presenter key. The key itself is left to go on to the control.
bool sendPresenterKey(int key);

}  // namespace ui
