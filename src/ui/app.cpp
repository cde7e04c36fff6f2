#include "ui/app.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>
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

// Qt's own texts (the standard dialogs, the text boxes' menu, button boxes) in Czech, from the
// translations of the Qt the program runs on. Without the file they stay as Qt has them.
void installCzechQt(QApplication& app) {
    static QTranslator* installed = nullptr;
    if (installed) return;
    auto* qt = new QTranslator(&app);
    if (!qt->load(QStringLiteral("qtbase_cs"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return;
    }
    QCoreApplication::installTranslator(qt);
    installed = qt;
    QObject::connect(qt, &QObject::destroyed, [] { installed = nullptr; });
}

}  // namespace

void prepareApplication(QApplication& app, const QString& name) {
    // The program is Czech, whatever the machine is set to: Qt's texts, and the dates, numbers
    // and sorting of its standard dialogs.
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    installCzechQt(app);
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
