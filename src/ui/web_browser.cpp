/*
 * Requests a page in the background and keeps the title of the latest navigation: each Navigate
 * raises generation_, so a late reply to an earlier address changes neither the title nor the busy
 * state.
 */
#include "ui/web_browser.h"

#include <QPointer>

#include "platform/services.h"

namespace ui {

WebBrowser::WebBrowser(QObject* parent, const QString& name) : QObject(parent) {
    setObjectName(name);
}

void WebBrowser::Navigate(const QString& url) {
    url_ = url;
    title_.clear();
    busy_ = true;
    const int gen = ++generation_;
    QPointer<WebBrowser> self(this);
    platform::http().get(QUrl(url), 15000, [self, gen](const platform::HttpReply& r) {
        if (!self || self->generation_ != gen) return;  // a newer navigation or a closed window
        self->busy_ = false;
        self->title_ = r.ok ? platform::pageTitle(r.body) : QString();
    });
}

}  // namespace ui
