// HTTP on Qt Network: a module of its own, so that the start of the program does not wait for
// Qt Network and its back-ends (proxy, Kerberos) to load, nor keeps them until it asks a site.

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "modules/module_exports.h"

namespace {

class NetworkHttp : public platform::Http {
  public:
    void get(const QUrl& url, int timeoutMs,
             std::function<void(const platform::HttpReply&)> done) override {
        fetch(url, timeoutMs, platform::HttpOptions{}, std::move(done));
    }
    void fetch(const QUrl& url, int timeoutMs, const platform::HttpOptions& options,
               std::function<void(const platform::HttpReply&)> done) override {
        if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
        QNetworkRequest req(url);
        req.setTransferTimeout(timeoutMs);
        req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         options.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                 : QNetworkRequest::ManualRedirectPolicy);
        if (options.alwaysNetwork)
            req.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        QNetworkReply* reply = manager_->get(req);
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done]() {
            platform::HttpReply r;
            r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            r.ok = reply->error() == QNetworkReply::NoError && r.status >= 200 && r.status < 300;
            if (r.ok) r.body = reply->readAll();
            reply->deleteLater();
            if (done) done(r);
        });
    }

  private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace

FLAVINKA_MODULE_FACTORY platform::Http* flavinka_new_http() {
    return new NetworkHttp;
}
