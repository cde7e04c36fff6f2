/*
 * Turns a QTextDocument into RTF bytes in two passes. The first walks the blocks and gathers the
 * font families and colours in use; the second writes those as header tables, then the paragraphs,
 * whose runs refer to the tables by index. Both passes must therefore visit the same formats and
 * resolve them through the same helpers. Text is escaped so that the output stays plain ASCII, and
 * pictures are embedded as PNG in hex.
 */
#include "common/rtf/rtf_writer.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>

#include "common/cp1250.h"

namespace common {

namespace {

QString familyOf(const QTextCharFormat& f, const QTextDocument& doc) {
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty()) return families.first();
    return doc.defaultFont().family();
}

// RTF sizes are in half points, so 10.5 pt gives 21. A format without a point size reports 0, and
// a default font set in pixels reports -1, hence the two fallbacks.
int halfPointsOf(const QTextCharFormat& f, const QTextDocument& doc) {
    double pt = f.fontPointSize();
    if (pt <= 0) pt = doc.defaultFont().pointSizeF();
    if (pt <= 0) pt = 12;
    return qBound(2, qRound(pt * 2), 3276);
}

// An invalid colour means the run sets none of its own; format() then writes \cf0.
QColor colorOf(const QTextCharFormat& f) {
    if (!f.hasProperty(QTextFormat::ForegroundBrush)) return QColor();
    const QBrush b = f.foreground();
    return b.style() == Qt::NoBrush ? QColor() : b.color();
}

void appendEscaped(QByteArray& out, const QString& text) {
    for (const QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == 0x2028) {
            // U+2028 is how Qt stores a line break inside a paragraph. The space ends the control
            // word and is not read as text.
            out += "\\line ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += static_cast<char>(u);
        } else if (u < 0x20 || u == 0x7F) {
            // no control characters in the text
        } else {
            bool ok = false;
            const QByteArray b = encode1250(QString(ch), &ok);
            if (ok) {
                out += "\\'";
                out += b.toHex();
            } else {
                out += "\\u" + QByteArray::number(static_cast<int>(static_cast<int16_t>(u))) + '?';
            }
        }
    }
}

QImage imageOf(const QTextDocument& doc, const QTextImageFormat& f) {
    const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
    if (v.canConvert<QImage>()) {
        const QImage i = v.value<QImage>();
        if (!i.isNull()) return i;
    }
    if (v.canConvert<QPixmap>()) return v.value<QPixmap>().toImage();
    return QImage();
}

class Writer {
  public:
    explicit Writer(const QTextDocument& doc) : doc_(doc) {}

    // Call once per Writer, since the output is appended to a member. collect() must come first
    // because the tables precede the text.
    QByteArray run() {
        collect();
        out_ += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl";
        for (int i = 0; i < fonts_.size(); ++i) {
            out_ += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset238 ";
            appendEscaped(out_, fonts_.at(i));
            out_ += ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, so collected colours start at 1.
        out_ += "}\r\n{\\colortbl ;";
        for (const QColor c : colors_)
            out_ += "\\red" + QByteArray::number(c.red()) + "\\green" +
                    QByteArray::number(c.green()) + "\\blue" + QByteArray::number(c.blue()) + ';';
        out_ += "}\r\n\\viewkind4\\uc1";
        bool first = true;
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            // \par separates blocks and does not follow the last one, which would add an empty
            // paragraph on reading.
            if (!first) out_ += "\\par\r\n";
            first = false;
            block(b);
        }
        out_ += "\r\n}\r\n";
        return out_;
    }

  private:
    void collect() {
        for (QTextBlock b = doc_.begin(); b.isValid(); b = b.next()) {
            // A block's length counts its separator, so 1 means empty. Such a block has no
            // fragments, and block() writes its own character format instead.
            if (b.length() <= 1) note(b.charFormat());
            for (auto it = b.begin(); !it.atEnd(); ++it) note(it.fragment().charFormat());
        }
        if (fonts_.isEmpty()) fonts_ << doc_.defaultFont().family();
    }

    void note(const QTextCharFormat& f) {
        const QString family = familyOf(f, doc_);
        if (!fonts_.contains(family)) fonts_ << family;
        const QColor c = colorOf(f);
        // rgb() drops the alpha, so colours differing only in transparency share an entry.
        if (c.isValid() && !colors_.contains(c.rgb())) colors_ << c.rgb();
    }

    void format(const QTextCharFormat& f) {
        // \plain clears the previous run's formatting, so attributes only ever need switching on.
        out_ += "\\plain\\f" + QByteArray::number(fonts_.indexOf(familyOf(f, doc_))) + "\\fs" +
                QByteArray::number(halfPointsOf(f, doc_));
        if (f.fontWeight() >= QFont::DemiBold) out_ += "\\b";
        if (f.fontItalic()) out_ += "\\i";
        if (f.fontUnderline()) out_ += "\\ul";
        const QColor c = colorOf(f);
        // The closing space keeps text that starts with a digit from being read as part of the
        // number.
        out_ += "\\cf" + QByteArray::number(c.isValid() ? colors_.indexOf(c.rgb()) + 1 : 0) + ' ';
    }

    void block(const QTextBlock& b) {
        const Qt::Alignment a = b.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        // \pard resets the paragraph to left alignment, which is why left needs no word below.
        out_ += "\\pard";
        if (a & Qt::AlignHCenter)
            out_ += "\\qc";
        else if (a & Qt::AlignJustify)
            out_ += "\\qj";
        else if (a & Qt::AlignRight)
            out_ += "\\qr";
        if (b.length() <= 1) format(b.charFormat());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QTextCharFormat f = frag.charFormat();
            if (f.isImageFormat()) {
                // Equal neighbouring images can share one fragment, with one placeholder character
                // for each.
                for (int i = 0; i < frag.length(); ++i) picture(f.toImageFormat());
                continue;
            }
            format(f);
            appendEscaped(out_, frag.text());
        }
    }

    void picture(const QTextImageFormat& f) {
        const QImage image = imageOf(doc_, f);
        if (image.isNull()) return;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return;
        // The goal sizes are in twips, 15 to a pixel at 96 dpi: a width of 200 becomes 3000.
        const int w = f.width() > 0 ? qRound(f.width()) : image.width();
        const int h = f.height() > 0 ? qRound(f.height()) : image.height();
        out_ += "{\\pict\\pngblip\\picw" + QByteArray::number(image.width()) + "\\pich" +
                QByteArray::number(image.height()) + "\\picwgoal" + QByteArray::number(w * 15) +
                "\\pichgoal" + QByteArray::number(h * 15) + "\r\n";
        const QByteArray hex = png.toHex();
        for (int i = 0; i < hex.size(); i += 128) out_ += hex.mid(i, 128) + "\r\n";
        out_ += '}';
    }

    const QTextDocument& doc_;
    QByteArray out_;
    QStringList fonts_;
    QList<QRgb> colors_;
};

}  // namespace

QByteArray writeRtf(const QTextDocument& doc) {
    return Writer(doc).run();
}

}  // namespace common
