#pragma once
// A small HTTP server on 127.0.0.1 for the tests: answers configured paths with a page whose
// title is given, or never answers a path marked silent.

#include <QMap>
#include <QSet>
#include <QTcpServer>

namespace testing {

class HttpServer : public QObject {
  public:
    HttpServer();
    QString base() const;  // "http://127.0.0.1:PORT"
    void setTitle(const QString& path, const QString& title) { titles_[path] = title; }
    void setSilent(const QString& path) { silent_.insert(path); }
    QStringList requests;

  private:
    void serve(QTcpSocket* s);
    QTcpServer server_;
    QMap<QString, QString> titles_;
    QSet<QString> silent_;
};

}  // namespace testing
