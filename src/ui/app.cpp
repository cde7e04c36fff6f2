#include "ui/app.h"

#include <QApplication>
#include <QStyleFactory>
#include <QWidget>

namespace ui {

void prepareApplication(QApplication& app, const QString& name) {
    app.setQuitOnLastWindowClosed(false);
    if (QStyle* s = QStyleFactory::create("Fusion")) app.setStyle(s);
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
