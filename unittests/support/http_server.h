#pragma once
// A small HTTP server on 127.0.0.1 for the tests: answers configured paths with a page whose
// title is given or with a reply of its own, or never answers a path marked silent. A reply
// for a path without its query serves every query.

#include <QColor>
#include <QMap>
#include <QSet>
#include <QTcpServer>

namespace testing {

// A PNG picture of one colour, as a picture service answers.
QByteArray pngBytes(QSize size, QColor colour);

class HttpServer : public QObject {
  public:
    HttpServer();
    QString base() const;  // "http://127.0.0.1:PORT"
    void setTitle(const QString& path, const QString& title) { titles_[path] = title; }
    void setSilent(const QString& path) { silent_.insert(path); }
    struct Reply {
        QByteArray status = "200 OK";
        QByteArray contentType = "text/html; charset=utf-8";
        QByteArray body{};
        QByteArray headers{};  // further header lines, each ending in CR LF
    };
    void setReply(const QString& path, const Reply& reply) { replies_[path] = reply; }
    QStringList requests;

  private:
    void serve(QTcpSocket* s);
    QTcpServer server_;
    QMap<QString, QString> titles_;
    QMap<QString, Reply> replies_;
    QSet<QString> silent_;
};

}  // namespace testing
