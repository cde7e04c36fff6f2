/*
 * Turns button keys into toolbar buttons, each with a small picture and a spoken name. A key is
 * cut to its stem, the stem is looked up in one table, and the number found there selects the
 * drawing code. A stem missing from the table gets number 0, which draws nothing and leaves the
 * picture transparent, while its key serves as the spoken name. Pictures are asked for under a
 * name made from the number, so keys with the same stem share one drawing.
 */
#include "ui/toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include "ui/prepared_pictures.h"

// The 14 button pictures of the edit toolbars, our own drawings on a 15 × 15 grid.

namespace ui {

namespace {

// The number must match a case in drawToolbarPicture. The stem is compared as Latin-1 and so stays
// plain ASCII, while the spoken text is UTF-8.
struct Picture {
    int number;
    const char* stem;
    const char* spoken;
};

// In the order of the picture list.
constexpr Picture kPictures[] = {
    {1, "tucne", "tučně"},          {2, "male", "menší písmo"},
    {3, "velke", "větší písmo"},    {4, "kone", "ukončit úpravy"},
    {5, "kopirovat", "kopírovat"},  {6, "vyjmout", "vyjmout"},
    {7, "kurziva", "kurzíva"},      {8, "barva", "barva písma"},
    {9, "vlozit", "vložit"},        {10, "tisk", "tisk"},
    {11, "ulozit", "uložit"},       {12, "zpet", "zpět"},
    {13, "podtrzene", "podtržené"}, {14, "klavesnice", "klávesnice na obrazovce"},
};

void letter(QPainter& p, const QString& text, bool bold, bool italic, const QRect& box) {
    QFont f(QStringLiteral("Arial"));
    // Set in pixels, not points, so the letter keeps its size on the 15 pixel grid whatever the
    // screen's dpi.
    f.setPixelSize(12);
    f.setBold(bold);
    f.setItalic(italic);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(box, Qt::AlignCenter, text);
}

void sheet(QPainter& p, int x, int y, int w, int h) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(x, y, w, h);
    p.setPen(QColor(96, 96, 96));
    // Stops short of the lower edge: with y = 1 and h = 9 the lines fall on 3, 5 and 7.
    for (int line = y + 2; line < y + h - 1; line += 2) p.drawLine(x + 2, line, x + w - 2, line);
}

// The letter is centred in the left 10 columns, which leaves x from 10 to 14 for the triangle. Its
// tip lies at y = 12 when it points down and at y = 3 when it points up.
void arrow(QPainter& p, bool down) {
    letter(p, QStringLiteral("A"), true, false, QRect(0, 0, 10, 15));
    QPainterPath head;
    if (down) {
        head.moveTo(10, 8), head.lineTo(14, 8), head.lineTo(12, 12);
    } else {
        head.moveTo(10, 7), head.lineTo(14, 7), head.lineTo(12, 3);
    }
    p.fillPath(head, Qt::black);
}

}  // namespace

QString keyStem(const QString& key) {
    // This key ends in a letter, so cutting digits would not bring it to the stem the table holds.
    if (key == QLatin1String("barvaz")) return QStringLiteral("barva");
    // Digits go one by one from the end, so "tucne12" gives "tucne". An empty key, or one made of
    // digits alone, ends as an empty stem.
    QString stem = key;
    while (!stem.isEmpty() && stem.back().isDigit()) stem.chop(1);
    return stem;
}

int toolbarPictureNumber(const QString& stem) {
    for (const Picture& p : kPictures)
        if (stem == QLatin1String(p.stem)) return p.number;
    return 0;
}

// The full key is still needed after the stem is found: "barvaz" and "barva" share a picture but
// are spoken differently.
QString toolbarButtonName(const QString& key) {
    const QString stem = keyStem(key);
    for (const Picture& p : kPictures)
        if (stem == QLatin1String(p.stem))
            return key == QLatin1String("barvaz") ? QStringLiteral("barva znaku")
                                                  : QString::fromUtf8(p.spoken);
    return key;
}

namespace {

QPixmap drawToolbarPicture(int number) {
    QPixmap pm(15, 15);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect all(0, 0, 15, 15);
    switch (number) {
        case 1:
            letter(p, QStringLiteral("B"), true, false, all);
            break;
        case 2:
            arrow(p, true);
            break;
        case 3:
            arrow(p, false);
            break;
        case 4:
            p.fillRect(1, 1, 13, 13, QColor(200, 0, 0));
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(4, 4, 10, 10);
            p.drawLine(10, 4, 4, 10);
            break;
        case 5:
            sheet(p, 1, 1, 8, 9);
            // Drawn second, so its white ground covers the part of the first sheet that lies
            // behind it.
            sheet(p, 5, 4, 8, 9);
            break;
        case 6: {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(4, 1, 9, 9);
            p.drawLine(10, 1, 5, 9);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(1, 9, 4, 4);
            p.drawEllipse(9, 9, 4, 4);
            break;
        }
        case 7:
            letter(p, QStringLiteral("I"), true, true, all);
            break;
        case 8: {
            p.setPen(Qt::black);
            p.setBrush(QColor(222, 184, 135));
            p.drawEllipse(1, 2, 13, 11);
            const QColor dots[] = {Qt::red, Qt::blue, Qt::green, Qt::yellow};
            const QPoint at[] = {{4, 5}, {7, 4}, {10, 6}, {9, 9}};
            for (int i = 0; i < 4; ++i) p.fillRect(at[i].x(), at[i].y(), 2, 2, dots[i]);
            p.setBrush(Qt::white);
            p.drawEllipse(3, 8, 2, 2);
            break;
        }
        case 9:
            p.setPen(Qt::black);
            p.setBrush(QColor(160, 110, 50));
            p.drawRect(2, 2, 10, 12);
            p.fillRect(5, 1, 4, 2, QColor(128, 128, 128));
            sheet(p, 5, 5, 8, 9);
            break;
        case 10:
            p.setPen(Qt::black);
            p.setBrush(Qt::white);
            p.drawRect(4, 1, 6, 5);
            p.setBrush(QColor(128, 128, 128));
            p.drawRect(1, 6, 12, 5);
            p.setBrush(Qt::white);
            p.drawRect(4, 10, 6, 4);
            p.fillRect(10, 7, 2, 1, Qt::green);
            break;
        case 11:
            p.setPen(Qt::black);
            p.setBrush(QColor(30, 60, 160));
            // A one pixel pen makes the outline a pixel larger than the given size: 12 from x = 1
            // covers pixels 1 to 13.
            p.drawRect(1, 1, 12, 12);
            p.fillRect(4, 2, 6, 4, Qt::white);
            p.fillRect(4, 9, 6, 4, QColor(128, 128, 128));
            break;
        case 12: {
            QPainterPath curve;
            curve.moveTo(12, 12);
            curve.cubicTo(13, 4, 8, 3, 4, 5);
            p.setPen(QPen(Qt::black, 2));
            p.setBrush(Qt::NoBrush);
            p.drawPath(curve);
            QPainterPath head;
            head.moveTo(1, 5), head.lineTo(6, 1), head.lineTo(6, 9);
            p.fillPath(head, Qt::black);
            break;
        }
        case 13:
            // The box is 12 high, not 15, to keep the letter clear of the bar drawn in row 13.
            letter(p, QStringLiteral("U"), true, false, QRect(0, 0, 15, 12));
            p.fillRect(3, 13, 9, 1, Qt::black);
            break;
        case 14:
            p.setPen(Qt::black);
            p.setBrush(QColor(230, 230, 230));
            p.drawRect(0, 3, 14, 9);
            // Keys start at x = 2, 5, 8 and 11 in rows 5 and 8. The lower ones end at row 9, just
            // above the space bar in row 10.
            for (int row = 0; row < 2; ++row)
                for (int col = 0; col < 4; ++col)
                    p.fillRect(2 + col * 3, 5 + row * 3, 2, 2, Qt::black);
            p.fillRect(4, 10, 7, 1, Qt::black);
            break;
        default:
            break;
    }
    return pm;
}

}  // namespace

QPixmap toolbarPicture(int number) {
    // Every format bar shows the same pictures: drawn once, then kept with the pictures.
    return keptDrawing(QStringLiteral("toolbar-%1").arg(number), QSize(15, 15),
                       [number] { return drawToolbarPicture(number); });
}

// Order and repeated keys are kept. An empty key, the separator, also gets an entry, with a
// transparent picture and an empty spoken name.
QList<ToolbarButton> toolbarButtons(const QStringList& keys) {
    QList<ToolbarButton> buttons;
    for (const QString& key : keys)
        buttons.append({.key = key,
                        .picture = toolbarPicture(toolbarPictureNumber(keyStem(key))),
                        .accessible = toolbarButtonName(key)});
    return buttons;
}

}  // namespace ui
