#include "ui/app.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

namespace {

// The style keeps the standard icons it has made: every menu bar asks for its extension
// arrow when it is made, and each time the icon's picture file is read and decoded again.
class KeptIconsStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // An option may carry its own direction or state: made each time, as before.
        if (option) return QProxyStyle::standardIcon(icon, option, widget);
        const Qt::LayoutDirection direction =
            widget ? widget->layoutDirection() : QGuiApplication::layoutDirection();
        const int key = int(icon) * 4 + int(direction);
        auto kept = icons_.constFind(key);
        if (kept == icons_.constEnd())
            kept = icons_.insert(key, QProxyStyle::standardIcon(icon, option, widget));
        return *kept;
    }

  private:
    mutable QHash<int, QIcon> icons_;
};

}  // namespace

void prepareApplication(QApplication& app, const QString& name) {
    app.setQuitOnLastWindowClosed(false);
    if (QStyle* s = QStyleFactory::create("Fusion")) app.setStyle(new KeptIconsStyle(s));
    app.setApplicationName(name);
    QFont f("Arial");
    f.setPointSizeF(8.25);
    app.setFont(f);
}

void App::end(int code) {
    ended_ = true;
    ++endCount_;
    code_ = code;
    // Nothing may flash up after the end: hide every window at once.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QCoreApplication::exit(code);
}

namespace {
std::shared_ptr<App>& current() {
    static std::shared_ptr<App> a = std::make_shared<App>();
    return a;
}
}  // namespace

App& app() {
    return *current();
}
void setApp(std::shared_ptr<App> a) {
    current() = std::move(a);
}

}  // namespace ui
