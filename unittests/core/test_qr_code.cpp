// The QR-code client: the request it builds, and what it makes of the answers of a QR service
// on 127.0.0.1.

#include <QElapsedTimer>
#include <QImage>
#include <QTcpServer>
#include <QtTest>

#include "common/settings.h"
#include "core/qr_code.h"
#include "support/fixture.h"
#include "support/http_server.h"

using core::ClsQrCode;
using core::QrOptions;

// Lets the options travel through a test data column. It has to stand outside the unnamed
// namespace and ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(QrOptions)

namespace {

// The client on the real network layer, asking the server.
struct Real {
    // The fixture is declared before the server because the constructor takes its fake services,
    // and so the server is also the first of the two to be destroyed.
    testing::Fixture f;
    testing::HttpServer server;
    Real() {
        platform::Services s = f.fakes.services();
        // Only the network layer is swapped for the real one; the other services stay fake.
        s.http = platform::realServices().http;
        platform::setServices(s);
        // Replaces the host that init has set, so the requests reach the local server.
        qputenv("FLAVINKA_QR_SERVICE", server.base().toUtf8());
    }
    ~Real() {
        qunsetenv("FLAVINKA_QR_SERVICE");
        // Only one test sets the time-out, but it is removed here for all of them, since the test
        // of the default value needs it unset.
        qunsetenv("FLAVINKA_QR_TIMEOUT_MS");
    }
    void answer(const testing::HttpServer::Reply& r) {
        server.setReply(QStringLiteral("/v1/create-qr-code/"), r);
    }
};

}  // namespace

class QrCode : public QObject {
    Q_OBJECT
  private slots:
    // A fixed host makes the expected addresses predictable. Tests that build a Real put their own
    // server in its place.
    void init() { qputenv("FLAVINKA_QR_SERVICE", "qr.example"); }
    void cleanup() { qunsetenv("FLAVINKA_QR_SERVICE"); }

    void requestUrl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QrOptions>("options");
        QTest::addColumn<QString>("query");  // after "http://qr.example/v1/create-qr-code/?"
        const QrOptions plain;
        // The text is encoded byte by byte as UTF-8, so the letter ě, two bytes long, becomes
        // %C4%9B, and a blank becomes %20 rather than a plus sign.
        QTest::newRow("diacritics and a blank") << QString::fromUtf8("ahoj světe") << 254.0 << 254.0
                                                << plain << "data=ahoj%20sv%C4%9Bte&size=254x254";
        // The data key is sent even when there is no text.
        QTest::newRow("empty text") << QString() << 254.0 << 254.0 << plain << "data=&size=254x254";
        QTest::newRow("line ends")
            << "a\r\nb" << 254.0 << 254.0 << plain << "data=a%0D%0Ab&size=254x254";
        QTest::newRow("unreserved marks are encoded too")
            << "-._~" << 10.0 << 20.0 << plain << "data=%2D%2E%5F%7E&size=10x20";
        QTest::newRow("& and = stay in the data")
            << "a&b=c" << 254.0 << 254.0 << plain << "data=a%26b%3Dc&size=254x254";
        // 253.5 goes up to 254 and 252.4 down to 252. The first value does not tell rounding half
        // up from rounding half to even, as both give 254.
        QTest::newRow("sizes rounded") << "x" << 253.5 << 252.4 << plain << "data=x&size=254x252";
        // Level l adds no key to the request, and neither does utf-8 below.
        QTest::newRow("ecc l") << "x" << 1.0 << 1.0 << QrOptions{.errCorrectionLevel = "l"}
                               << "data=x&size=1x1";
        // The level keeps its case, while the encoding further down is turned into capitals.
        QTest::newRow("ecc h kept as given")
            << "x" << 1.0 << 1.0 << QrOptions{.errCorrectionLevel = "h"} << "data=x&size=1x1&ecc=h";
        QTest::newRow("encoding utf-8")
            << "x" << 1.0 << 1.0 << QrOptions{.encoding = "utf-8"} << "data=x&size=1x1";
        QTest::newRow("encoding iso-8859-1")
            << "x" << 1.0 << 1.0 << QrOptions{.encoding = "iso-8859-1"}
            << "data=x&size=1x1&charset-target=ISO-8859-1";
        QTest::newRow("margin 0") << "x" << 1.0 << 1.0 << QrOptions{.margin = 0}
                                  << "data=x&size=1x1";
        // Only a margin above zero is sent, so -2 leaves the key out just as 0 does.
        QTest::newRow("margin negative")
            << "x" << 1.0 << 1.0 << QrOptions{.margin = -2} << "data=x&size=1x1";
        QTest::newRow("margin 4") << "x" << 1.0 << 1.0 << QrOptions{.margin = 4}
                                  << "data=x&size=1x1&qzone=4";
        // Black is stored as 0 and must still be sent. The options' default, which adds no colour
        // key, therefore has to be something other than 0.
        QTest::newRow("black foreground")
            << "x" << 1.0 << 1.0 << QrOptions{.foreColor = 0} << "data=x&size=1x1&color=000000";
        // Red sits in the lowest byte of the stored number, so the bytes change places on the way
        // out: 0x0000FF is sent as FF0000.
        QTest::newRow("red foreground, stored as 0x0000FF")
            << "x" << 1.0 << 1.0 << QrOptions{.foreColor = 0x0000FF}
            << "data=x&size=1x1&color=FF0000";
        QTest::newRow("white background") << "x" << 1.0 << 1.0 << QrOptions{.backColor = 0xFFFFFF}
                                          << "data=x&size=1x1&bgcolor=FFFFFF";
        // The keys follow a fixed order, which is not that of the fields: margin comes first and
        // encoding last. With three different bytes, 0x332211 to 112233 shows the swap of red and
        // blue in full.
        QTest::newRow("every key, in order")
            << "x" << 1.0 << 1.0
            << QrOptions{.encoding = "cp1250",
                         .errCorrectionLevel = "Q",
                         .foreColor = 0x332211,
                         .backColor = 0x00FF00,
                         .margin = 2}
            << "data=x&size=1x1&qzone=2&ecc=Q&color=112233&bgcolor=00FF00&charset-target=CP1250";
    }
    void requestUrl() {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QrOptions, options);
        QFETCH(QString, query);
        QCOMPARE(QString::fromLatin1(ClsQrCode::requestUrl(text, width, height, options)),
                 "http://qr.example/v1/create-qr-code/?" + query);
    }

    void serviceHostFromTheSetting_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("start");
        QTest::newRow("host") << "qr.example"
                              << "http://qr.example/v1/";
        QTest::newRow("with scheme") << "http://qr.example"
                                     << "http://qr.example/v1/";
        // Whatever scheme the setting has, the request starts with http, and a slash at the end is
        // not doubled. A port, as in the next row, is kept.
        QTest::newRow("https and slash") << "https://qr.example/"
                                         << "http://qr.example/v1/";
        QTest::newRow("port") << "http://127.0.0.1:8081"
                              << "http://127.0.0.1:8081/v1/";
    }
    void serviceHostFromTheSetting() {
        QFETCH(QString, setting);
        QFETCH(QString, start);
        qputenv("FLAVINKA_QR_SERVICE", setting.toUtf8());
        QVERIFY(QString::fromLatin1(ClsQrCode::requestUrl("x", 1, 1)).startsWith(start));
    }

    // A system colour goes as the colour it stands for at the moment.
    void systemColourAsItIsNow() {
        testing::Fixture f;
        const QPalette old = QApplication::palette();
        QPalette p = old;
        // Three different parts show a wrong byte order at once: with red and blue swapped the
        // result would be 563412.
        p.setColor(QPalette::Button, QColor(0x12, 0x34, 0x56));
        QApplication::setPalette(p);
        QCOMPARE(ClsQrCode::ColorToHex(0x8000000F), QStringLiteral("123456"));
        // The palette belongs to the whole application, so it is put back for the tests that
        // follow.
        QApplication::setPalette(old);
    }

    // The request asks past every cache and takes a redirect as the answer.
    void requestIsUncachedAndUnredirected() {
        testing::Fixture f;
        const QUrl url = QUrl::fromEncoded(ClsQrCode::requestUrl("ahoj", 254, 254));
        // The fake network finds its reply by address, so the key is built by the same function
        // and from the same arguments as the client's own request.
        f.fakes.http->replies[url.toString()] = {
            .ok = true, .status = 200, .body = testing::pngBytes(QSize(254, 254), Qt::black)};
        const QPixmap p = ClsQrCode().GetPictureQrCode("ahoj", 254, 254);
        QCOMPARE(p.size(), QSize(254, 254));
        // There must be exactly one request, whose recorded options are then examined.
        QCOMPARE(f.fakes.http->options.size(), 1);
        QVERIFY(!f.fakes.http->options[0].followRedirects);
        QVERIFY(f.fakes.http->options[0].alwaysNetwork);
    }

    // The service's answers as they come over the wire.
    void answers_data() {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("headers");
        QTest::addColumn<bool>("picture");
        // The redirect and error rows carry this good picture too, so only their status can be the
        // reason for refusing it.
        const QByteArray code = testing::pngBytes(QSize(254, 254), Qt::black);
        QTest::newRow("PNG") << QByteArray("200 OK") << QByteArray("image/png") << code
                             << QByteArray() << true;
        // The content type does not decide: a body that decodes as a picture is accepted under a
        // general binary type.
        QTest::newRow("PNG without a type")
            << QByteArray("200 OK") << QByteArray("application/octet-stream") << code
            << QByteArray() << true;
        QTest::newRow("301") << QByteArray("301 Moved Permanently") << QByteArray("image/png")
                             << code << QByteArray("Location: /v1/moved.png\r\n") << false;
        QTest::newRow("302") << QByteArray("302 Found") << QByteArray("image/png") << code
                             << QByteArray("Location: /v1/moved.png\r\n") << false;
        QTest::newRow("404") << QByteArray("404 Not Found") << QByteArray("image/png") << code
                             << QByteArray() << false;
        QTest::newRow("500") << QByteArray("500 Internal Server Error") << QByteArray("image/png")
                             << code << QByteArray() << false;
        QTest::newRow("204 with a picture")
            << QByteArray("204 No Content") << QByteArray("image/png") << QByteArray()
            << QByteArray() << false;
        QTest::newRow("200 empty") << QByteArray("200 OK") << QByteArray("image/png")
                                   << QByteArray() << QByteArray() << false;
        QTest::newRow("200 HTML") << QByteArray("200 OK") << QByteArray("text/html")
                                  << QByteArray("<html><title>Error</title></html>") << QByteArray()
                                  << false;
        // The PNG signature and header chunk take 33 bytes, so a cut at 40 keeps the picture's
        // size but no complete chunk after it. A readable header must not be enough.
        QTest::newRow("200 cut PNG") << QByteArray("200 OK") << QByteArray("image/png")
                                     << code.left(40) << QByteArray() << false;
    }
    void answers() {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, headers);
        QFETCH(bool, picture);
        Real r;
        r.answer({.status = status, .contentType = type, .body = body, .headers = headers});
        // The redirect target holds a good picture, so a client that followed it would return
        // something and give itself away.
        r.server.setReply(
            QStringLiteral("/v1/moved.png"),
            {.contentType = "image/png", .body = testing::pngBytes(QSize(254, 254), Qt::black)});
        const QPixmap p = ClsQrCode().GetPictureQrCode(QString::fromUtf8("ahoj světe"), 254, 254);
        QCOMPARE(!p.isNull(), picture);
        if (picture) QCOMPARE(p.size(), QSize(254, 254));
        // Sent exactly as built, once, and no redirect followed.
        QCOMPARE(r.server.requests,
                 QStringList{"/v1/create-qr-code/?data=ahoj%20sv%C4%9Bte&size=254x254"});
    }

    // Transparent pixels come out black, as on the original's picture.
    void transparentPixelsBecomeBlack() {
        // The source pixels have zero alpha. QColor compares alpha as well, so the test passes
        // only if they come out as opaque black.
        const QPixmap p = ClsQrCode::decode(testing::pngBytes(QSize(4, 4), Qt::transparent));
        QCOMPARE(p.toImage().pixelColor(1, 1), QColor(Qt::black));
    }

    // A service that never answers costs the transfer time-out, then gives nothing.
    void silentServiceTimesOut() {
        Real r;
        r.server.setSilent(QStringLiteral("/v1/create-qr-code/"));
        // Has to be set before the request. The limit of 5000 ms below lies well above these 300
        // ms but under the default of 10000, so a client that ignored the setting would fail.
        qputenv("FLAVINKA_QR_TIMEOUT_MS", "300");
        QElapsedTimer t;
        t.start();
        QVERIFY(ClsQrCode().GetPictureQrCode("x", 10, 10).isNull());
        QVERIFY(t.elapsed() < 5000);
    }

    void noServiceGivesNothing() {
        Real r;
        QTcpServer closed;
        // Port 0 lets the system choose a free port. Once the listener is closed nothing answers
        // there, which gives a refused connection without a fixed port number.
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        // Points the client away from the server in Real, which is needed here only for the real
        // network layer.
        qputenv("FLAVINKA_QR_SERVICE", QByteArray("http://127.0.0.1:") + QByteArray::number(port));
        QVERIFY(ClsQrCode().GetPictureQrCode("x", 10, 10).isNull());
    }

    // Holds only while the time-out variable is unset in the environment.
    void defaultTimeoutIsTenSeconds() { QCOMPARE(settings::qrTimeoutMs(), 10000); }
};

// The tests use pixmaps and the application palette, so they need the application object that this
// macro creates.
QTEST_MAIN(QrCode)
#include "test_qr_code.moc"
