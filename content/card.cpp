/*
 * Paints the demo pictures onto a QImage with QPainter and stores pictures and rich text as files.
 * What varies by subject comes from an MD5 of its name rather than from a random source, so the
 * same input gives the same drawing on each run. drawPlant combines such hash bytes with the
 * plant's row, and the small helpers before it choose colours or draw one leaf or flower with the
 * painter they are handed. Text is drawn with fonts, so a QGuiApplication has to exist before a
 * picture or PDF is made.
 */
#include "content/card.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <QPdfWriter>
#include <QTextDocument>
#include <stdexcept>

namespace content {

// The first two hash bytes give the hue and the third a saturation from 120 to 199, while the
// value stays at 150. Bytes 1 and 200, for example, make 456, and 456 % 360 is hue 96.
QColor colourFor(const QString& subject) {
    const QByteArray h = QCryptographicHash::hash(subject.toUtf8(), QCryptographicHash::Md5);
    // Plain char may be signed, so without the casts a byte above 127 could make the hue negative,
    // which is no valid colour.
    const int hue =
        (static_cast<unsigned char>(h[0]) * 256 + static_cast<unsigned char>(h[1])) % 360;
    return QColor::fromHsv(hue, 120 + static_cast<unsigned char>(h[2]) % 80, 150);
}

QImage drawCard(const QSize& size, const QColor& base, const QString& title,
                const QString& subtitle) {
    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(160));
    // QImage leaves its pixels uninitialised, so this fill has to cover the whole picture before
    // anything is drawn on it.
    p.fillRect(img.rect(), g);
    // A few leaf shapes, so the card reads as a picture of a plant rather than a blank.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    const int s = qMin(size.width(), size.height());
    for (int i = 0; i < 5; ++i) {
        // Translation and rotation add up in the painter, so each leaf starts from the saved
        // state; otherwise the second would be placed relative to the first.
        p.save();
        p.translate(size.width() * (0.15 + 0.18 * i), size.height() * (0.75 - 0.08 * (i % 2)));
        p.rotate(-30 + 15 * i);
        p.drawEllipse(QRectF(-s * 0.05, -s * 0.16, s * 0.10, s * 0.32));
        p.restore();
    }
    p.setPen(Qt::white);
    QFont f("Arial");
    f.setBold(true);
    // The longer the title, the smaller the letters, between 8 pixels and an eighth of the height.
    // With 20 characters on a 300 x 300 card, 300 / 22 is 13 in whole numbers, doubled 26, which
    // is below 300 / 8 = 37, so 26 is used. Titles of up to four characters, the empty one
    // included, count as six.
    f.setPixelSize(
        qMax(8, qMin(size.height() / 8, size.width() / qMax(6, int(title.size()) + 2) * 2)));
    p.setFont(f);
    const QRect box = img.rect().adjusted(size.width() / 20, size.height() / 20, -size.width() / 20,
                                          -size.height() / 20);
    p.drawText(box, Qt::AlignCenter | Qt::TextWordWrap, title);
    if (!subtitle.isEmpty()) {
        QFont sf("Arial");
        sf.setPixelSize(qMax(7, size.height() / 18));
        p.setFont(sf);
        const QRect below(box.left(), size.height() * 58 / 100, box.width(),
                          size.height() * 20 / 100);
        p.drawText(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, subtitle);
    }
    p.end();
    return img;
}

namespace {

// Matches the Czech colour word exactly. An unknown or empty word gives an invalid QColor, which
// drawFlower takes as "draw no flower".
QColor flowerColour(const QString& colour) {
    static const QList<QPair<QString, QColor>> colours = {
        {QStringLiteral("bílá"), QColor(250, 250, 245)},
        {QStringLiteral("žlutá"), QColor(250, 215, 40)},
        {QStringLiteral("oranžová"), QColor(245, 140, 30)},
        {QStringLiteral("růžová"), QColor(240, 130, 190)},
        {QStringLiteral("červená"), QColor(215, 30, 40)},
        {QStringLiteral("fialová"), QColor(150, 70, 190)},
        {QStringLiteral("modrá"), QColor(70, 110, 230)},
        {QStringLiteral("nenápadná"), QColor(190, 210, 130)},
    };
    for (const auto& c : colours)
        if (c.first == colour) return c.second;
    return QColor();
}

QColor fruitColour(const QString& fruit) {
    if (fruit == QStringLiteral("bobule")) return QColor(60, 40, 110);
    if (fruit == QStringLiteral("peckovice") || fruit == QStringLiteral("souplodí"))
        return QColor(190, 20, 40);
    if (fruit == QStringLiteral("malvice")) return QColor(220, 170, 40);
    if (fruit == QStringLiteral("exotické")) return QColor(240, 150, 20);
    return QColor(150, 120, 60);  // dry fruits
}

// Goes by the plant's chapters, not its habit. It decides the narrow leaf in the close-up and the
// tiered crown of a tree; a plant listed as a shrub is still drawn as a shrub.
bool conifer(const Plant& p) {
    return p.chapters.contains(QStringLiteral("jehlicnany")) ||
           p.chapters.contains(QStringLiteral("cykasy_jinany"));
}

// A leaf of one of four shapes, pointing up from the origin, `s` long.
void drawLeaf(QPainter& p, int shape, double s) {
    // The leaf's base is at the origin and its tip at y = -s, so callers translate and rotate the
    // painter first. Pen and brush are the caller's too.
    QPainterPath path;
    switch (shape) {
        case 0:  // oval
            path.addEllipse(QRectF(-s * 0.22, -s, s * 0.44, s));
            break;
        case 1:  // lanceolate
            path.moveTo(0, 0);
            path.quadTo(s * 0.14, -s * 0.5, 0, -s);
            path.quadTo(-s * 0.14, -s * 0.5, 0, 0);
            break;
        case 2:  // heart-shaped
            path.moveTo(0, -s);
            path.cubicTo(s * 0.55, -s * 0.55, s * 0.45, 0, 0, -s * 0.2);
            path.cubicTo(-s * 0.45, 0, -s * 0.55, -s * 0.55, 0, -s);
            break;
        default:  // pinnate: leaflets in pairs along the rachis
            // With s = 100 the three pairs are centred at -25, -50 and -75, and the single end
            // leaflet spans -100 to -78.
            for (int i = 1; i <= 3; ++i) {
                const double y = -s * 0.25 * i;
                path.addEllipse(QRectF(s * 0.02, y - s * 0.07, s * 0.22, s * 0.14));
                path.addEllipse(QRectF(-s * 0.24, y - s * 0.07, s * 0.22, s * 0.14));
            }
            path.addEllipse(QRectF(-s * 0.08, -s, s * 0.16, s * 0.22));
            break;
    }
    p.drawPath(path);
}

// Petal centres lie 0.6 r from the middle with a radius of 0.5 r, so the flower reaches 1.1 r. Pen
// and brush are left changed for a valid colour, and the caller has to set them again before
// drawing anything else.
void drawFlower(QPainter& p, const QPointF& c, double r, const QColor& colour) {
    if (!colour.isValid()) return;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * M_PI * i / 5;
        p.drawEllipse(c + QPointF(qCos(a), qSin(a)) * r * 0.6, r * 0.5, r * 0.5);
    }
    p.setBrush(QColor(240, 190, 30));
    p.drawEllipse(c, r * 0.3, r * 0.3);
}

}  // namespace

QImage drawPlant(const QSize& size, const Plant& plant, PlantView view) {
    const QByteArray h = QCryptographicHash::hash(plant.latin.toUtf8(), QCryptographicHash::Md5);
    // QByteArray holds plain char; the cast keeps the results in 0 to 255, so the remainders below
    // are not negative.
    auto byte = [&h](int i) { return int(static_cast<unsigned char>(h[i])); };
    // Gives 0 to 3, the shapes drawLeaf knows. Bytes 3 to 6 are used in this function; other bytes
    // would change the look of the existing plants.
    const int leafShape = byte(3) % 4;
    const QColor leafGreen = QColor::fromHsv(90 + byte(4) % 50, 170, 110 + byte(5) % 60);
    const QColor flower = flowerColour(plant.colour);
    const double w = size.width(), ht = size.height(), s = qMin(w, ht);

    QImage img(size, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, ht);
    sky.setColorAt(0, QColor(170, 210, 240));
    sky.setColorAt(0.7, QColor(215, 235, 225));
    // The colour jumps from sky to grass between 0.70 and 0.71 of the height, which makes a sharp
    // horizon. The plants stand at 0.78, a little in front of it.
    sky.setColorAt(0.71, QColor(120, 170, 80));
    sky.setColorAt(1, QColor(80, 130, 60));
    p.fillRect(img.rect(), sky);
    const double ground = ht * 0.78;

    p.setPen(QPen(leafGreen.darker(150), qMax(1.0, s / 150)));
    p.setBrush(leafGreen);
    // The view is tested before the habit, so a close-up or fruit picture looks the same for
    // trees, shrubs and herbs.
    if (view == PlantView::CloseUp) {
        p.save();
        p.translate(w * 0.35, ht * 0.85);
        p.rotate(-15);
        drawLeaf(p, conifer(plant) ? 1 : leafShape, s * 0.7);
        p.restore();
        drawFlower(p, QPointF(w * 0.7, ht * 0.35), s * 0.16, flower);
    } else if (view == PlantView::Fruit) {
        p.setPen(QPen(QColor(110, 80, 50), s / 40));
        p.drawLine(QPointF(w * 0.1, ht * 0.3), QPointF(w * 0.9, ht * 0.4));
        p.setPen(Qt::NoPen);
        p.setBrush(fruitColour(plant.fruit));
        // The prefix catches both "šešule" and "šešulka". These and "lusk" hang as long rounded
        // pods, and other fruits are drawn round.
        const bool pod = plant.fruit == QStringLiteral("lusk") ||
                         plant.fruit.startsWith(QStringLiteral("šešul"));
        for (int i = 0; i < 4; ++i) {
            // Each fruit sits 0.025 of the height lower than the one before, close to the twig's
            // own drop of 0.0225 over the same 0.18 of the width, so the row follows the twig.
            const QPointF at(w * (0.22 + 0.18 * i), ht * (0.36 + 0.025 * i) + s * 0.04);
            if (pod)
                p.drawRoundedRect(QRectF(at.x() - s * 0.03, at.y(), s * 0.06, s * 0.3), s * 0.03,
                                  s * 0.03);
            else
                p.drawEllipse(QPointF(at.x(), at.y() + s * 0.08), s * 0.07, s * 0.07);
        }
    } else if (plant.habit == QStringLiteral("strom")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 80, 50));
        // Drawn before the crown, which then covers the trunk's top. The foot ends at 0.82 of the
        // height, above the name strip that starts at 0.86.
        p.drawRect(QRectF(w * 0.47, ht * 0.45, w * 0.06, ground - ht * 0.45 + ht * 0.04));
        p.setBrush(leafGreen);
        if (conifer(plant)) {
            for (int i = 0; i < 3; ++i) {
                QPainterPath tier;
                // Tiers run from 0.08 to 0.38, 0.24 to 0.54 and 0.40 to 0.70 of the height. Each
                // overlaps the one above by 0.14, so no gap shows between them.
                const double top = ht * (0.08 + 0.16 * i), base = ht * (0.38 + 0.16 * i);
                const double half = w * (0.12 + 0.07 * i);
                tier.moveTo(w * 0.5, top);
                tier.lineTo(w * 0.5 + half, base);
                tier.lineTo(w * 0.5 - half, base);
                tier.closeSubpath();
                p.drawPath(tier);
            }
        } else {
            for (int i = 0; i < 6; ++i) {
                // The hash byte turns the ring of six leaf clumps by up to 6.4 radians, so
                // broadleaved crowns differ; byte 80, for example, turns it by 2 radians.
                const double a = 2 * M_PI * i / 6 + byte(6) / 40.0;
                p.drawEllipse(QPointF(w * 0.5 + qCos(a) * s * 0.16, ht * 0.32 + qSin(a) * s * 0.1),
                              s * 0.16, s * 0.13);
            }
            // The remainder runs 0, 3, 1, 4, 2, 0, 3, which scatters the flowers over the crown
            // instead of lining them up.
            for (int i = 0; i < 7; ++i)
                drawFlower(p, QPointF(w * (0.36 + 0.045 * i), ht * (0.22 + 0.04 * ((i * 3) % 5))),
                           s * 0.025, flower);
        }
    } else if (plant.habit == QStringLiteral("keř")) {
        p.setPen(QPen(QColor(110, 80, 50), s / 70));
        for (int i = -2; i <= 2; ++i)
            p.drawLine(QPointF(w * 0.5, ground), QPointF(w * (0.5 + 0.08 * i), ht * 0.45));
        p.setPen(Qt::NoPen);
        p.setBrush(leafGreen);
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(QPointF(w * (0.3 + 0.067 * i), ht * (0.48 - 0.06 * ((i * 5) % 3))),
                          s * 0.12, s * 0.1);
        for (int i = 0; i < 6; ++i)
            drawFlower(p, QPointF(w * (0.33 + 0.065 * i), ht * (0.4 + 0.04 * ((i * 2) % 3))),
                       s * 0.025, flower);
    } else {
        // A herb: a stem with leaves in pairs and flowers at the top.
        const double top = ht * 0.25;
        // Any habit other than "strom" and "keř", an unknown one included, ends up here.
        p.setPen(QPen(leafGreen.darker(130), s / 60));
        p.drawLine(QPointF(w * 0.5, ground), QPointF(w * 0.5, top));
        p.setPen(QPen(leafGreen.darker(150), qMax(1.0, s / 150)));
        for (int i = 0; i < 3; ++i) {
            // The pairs sit at 0.2, 0.45 and 0.7 of the stem's height, and the leaves get shorter
            // upwards.
            const double y = ground - (ground - top) * (0.2 + 0.25 * i);
            for (int side : {-1, 1}) {
                p.save();
                p.translate(w * 0.5, y);
                p.rotate(side * 55);
                drawLeaf(p, leafShape, s * (0.22 - 0.03 * i));
                p.restore();
            }
        }
        drawFlower(p, QPointF(w * 0.5, top), s * 0.07, flower);
        drawFlower(p, QPointF(w * 0.42, top + s * 0.08), s * 0.045, flower);
        drawFlower(p, QPointF(w * 0.58, top + s * 0.06), s * 0.05, flower);
    }

    // The Latin name, and nothing else, on a strip along the bottom.
    const QRectF strip(0, ht * 0.86, w, ht * 0.14);
    // Painted after the plant, so the name stays readable over whatever reaches down here.
    p.fillRect(strip, QColor(0, 0, 0, 110));
    p.setPen(Qt::white);
    QFont f("Arial");
    f.setItalic(true);
    f.setPixelSize(qMax(6, int(ht * 0.08)));
    p.setFont(f);
    p.drawText(strip, Qt::AlignCenter, plant.latin);
    p.end();
    return img;
}

// Overwrites an existing file. A failed folder creation is not reported by itself but shows up as
// the exception from the save.
void writePicture(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString ext = QFileInfo(path).suffix().toLower();
    // With nullptr, QImage::save picks the format from the extension.
    const char* format = (ext == "jpg" || ext == "jpeg") ? "JPEG" : nullptr;
    if (!image.save(path, format, 85))
        throw std::runtime_error(("cannot write picture " + path).toStdString());
}

void writePdf(const QString& path, const QString& title, const QString& html) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // The screen's resolution, so the text has its size in points on the page.
    pdf.setResolution(96);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("FLAVINKA"));
    QTextDocument doc;
    doc.setDefaultFont(QFont("Arial", 11));
    doc.setHtml(html);
    // Width and height are those inside the margins at the chosen resolution, about 680 x 1009, so
    // they may be read only after the settings above. A document with a page size of its own is
    // printed as it stands; without one, print() would lay it out anew with its own margins.
    doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
    doc.print(&pdf);
}

}  // namespace content
