#pragma once
// A browser control that is never seen: it loads a page in the background and exposes the
// page's title, which is all the program reads of it.

#include <QObject>
#include <QString>

namespace ui {

class WebBrowser : public QObject {
  public:
    WebBrowser(QObject* parent, const QString& name);
    void Navigate(const QString& url);
    // The title of the loaded page; empty while loading or after an error.
    QString LocationName() const { return title_; }
    QString LocationURL() const { return url_; }
    bool Busy() const { return busy_; }

  private:
    QString url_;
    QString title_;
    bool busy_ = false;
    int generation_ = 0;
};

}  // namespace ui
