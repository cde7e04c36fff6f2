#include "support/http_server.h"

#include <QTcpSocket>

namespace testing {

HttpServer::HttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

QString HttpServer::base() const {
    return QString("http://127.0.0.1:%1").arg(server_.serverPort());
}

void HttpServer::serve(QTcpSocket* s) {
    const QByteArray request = s->readAll();
    const QList<QByteArray> first = request.split('\n').value(0).split(' ');
    const QString path = QString::fromUtf8(first.value(1));
    requests << path;
    if (silent_.contains(path)) return;  // keeps the connection open, never answers
    QByteArray body;
    QByteArray status = "200 OK";
    if (titles_.contains(path))
        body =
            "<html><head><title>" + titles_[path].toUtf8() + "</title></head><body></body></html>";
    else
        status = "404 Not Found";
    s->write("HTTP/1.1 " + status +
             "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    s->disconnectFromHost();
}

}  // namespace testing
