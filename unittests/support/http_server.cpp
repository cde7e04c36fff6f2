/*
 * Listens on a local port and answers each request from the tables of silent paths, replies and
 * titles, with 404 for the rest. Signals drive it: a new connection hooks up its socket, and
 * arriving data leads to serve(), so answers come only while the event loop runs.
 */
#include "support/http_server.h"

#include <QBuffer>
#include <QImage>
#include <QTcpSocket>

namespace testing {

QByteArray pngBytes(QSize size, QColor colour) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

HttpServer::HttpServer() {
    // Port 0 lets the system pick a free one; base() reads the number it chose.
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
    // "GET /a?x=1 HTTP/1.1" gives the path "/a?x=1" and, below, the bare path "/a". value() yields
    // an empty string where a part is absent.
    const QList<QByteArray> first = request.split('\n').value(0).split(' ');
    const QString path = QString::fromUtf8(first.value(1));
    requests << path;
    const QString bare = path.section('?', 0, 0);
    // keeps the connection open, never answers
    if (silent_.contains(path) || silent_.contains(bare)) return;
    QByteArray body;
    QByteArray status = "200 OK";
    QByteArray type = "text/html; charset=utf-8";
    QByteArray headers;
    if (replies_.contains(path) || replies_.contains(bare)) {
        // A reply set for the path with its query wins over one for the bare path. Titles are
        // matched on the full path only.
        const Reply& r = replies_.contains(path) ? replies_[path] : replies_[bare];
        status = r.status;
        type = r.contentType;
        body = r.body;
        headers = r.headers;
    } else if (titles_.contains(path))
        body =
            "<html><head><title>" + titles_[path].toUtf8() + "</title></head><body></body></html>";
    else
        status = "404 Not Found";
    s->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type +
             "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers +
             "Connection: close\r\n\r\n" + body);
    // Closes only after the pending data has been written, so the body is not cut off.
    s->disconnectFromHost();
}

}  // namespace testing
