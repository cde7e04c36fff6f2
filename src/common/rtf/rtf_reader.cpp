#include "common/rtf/rtf_reader.h"

#include <iconv.h>

#include <QAtomicInt>
#include <QBuffer>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QVector>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "common/cp1250.h"

namespace common {

namespace {

// Limits that keep hostile input from exhausting memory or time; real documents stay far below.
constexpr int kMaxDepth = 400;                      // nested groups kept apart
constexpr int kMaxPictureBytes = 32 * 1024 * 1024;  // decoded picture data
constexpr qint64 kMaxPicturePixels = 25'000'000;    // about 5000 x 5000
// A picture whose header claims far more pixels than its data can hold is damaged: decoding
// it would fill whole images from a few bytes, and a short file could hold many such. A
// picture that is not damaged stays well below: even a blank one compresses less.
constexpr qint64 kMaxPixelsPerByte = 1024;
constexpr int kMaxPictureShown = 8000;  // pixels on either side, as laid out
constexpr int kMaxNameLength = 256;     // font name

enum class Dest { Text, Skip, FontTable, ColorTable, Picture };
enum class PictKind { None, Png, Jpeg, Other };

// Which kind of characters follows: \loch (low ANSI), \hich (high ANSI), \dbch (double-byte)
// each have a font of their own, set by \af or \f after the word.
enum CharKind { NoKind = -1, Loch, Hich, Dbch };

struct CharState {
    int font = -1;  // -1: the default font (\deff)
    int kind = NoKind;
    int kindFont[3] = {-1, -1, -1};  // -1: `font`
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = 0;
    bool operator==(const CharState&) const = default;
};

struct GroupState {
    CharState ch;
    Qt::Alignment align = Qt::AlignLeft;
    Dest dest = Dest::Text;
    int uc = 1;
};

struct FontEntry {
    QString name;
    int codePage = 0;  // 0: the document's code page
};

int codePageOfCharset(int charset) {
    switch (charset) {
        case 0:
            return 1252;  // ANSI is Windows-1252, whatever page the document names
        case 77:
            return 10000;
        case 128:
            return 932;
        case 129:
            return 949;
        case 130:
            return 1361;
        case 134:
            return 936;
        case 136:
            return 950;
        case 161:
            return 1253;
        case 162:
            return 1254;
        case 163:
            return 1258;
        case 177:
            return 1255;
        case 178:
            return 1256;
        case 186:
            return 1257;
        case 204:
            return 1251;
        case 222:
            return 874;
        case 238:
            return 1250;
        case 255:
            return 437;
        default:
            return 0;  // default, symbol: the document's code page
    }
}

QByteArray iconvName(int codePage) {
    switch (codePage) {
        case 65001:
            return "UTF-8";
        case 10000:
            return "MACINTOSH";
        case 1361:
            return "JOHAB";
        default:
            return "CP" + QByteArray::number(codePage);
    }
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// A byte that is not plain text wherever it stands.
bool isSpecial(char c) {
    return c == '{' || c == '}' || c == '\\' || c == '\r' || c == '\n' || c == '\0';
}

// Characters that must not enter the document as text: controls, lone surrogates, the
// object placeholder and separators that would split blocks behind the parser's back.
bool needsSanitizing(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != '\t') || u == 0x7F || u == 0x2029 || QChar::isSurrogate(u) ||
           u == 0xFFFC || u >= 0xFFFE;
}

QString sanitized(const QString& s) {
    if (std::none_of(s.cbegin(), s.cend(), needsSanitizing)) return s;  // the usual case
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const char16_t u = s.at(i).unicode();
        if (QChar::isHighSurrogate(u)) {
            if (i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
                out.append(s.at(i));
                out.append(s.at(i + 1));
                ++i;
            } else {
                out.append(QChar(0xFFFD));
            }
            continue;
        }
        if (QChar::isLowSurrogate(u) || u == 0xFFFC || u == 0xFFFE || u == 0xFFFF) {
            out.append(QChar(0xFFFD));
        } else if (u == '\t' || u == 0x2028) {
            out.append(QChar(u));
        } else if (u < 0x20 || u == 0x7F || u == 0x2029) {
            if (u == '\n' || u == '\r' || u == 0x2029) out.append(QChar(' '));
        } else {
            out.append(QChar(u));
        }
    }
    return out;
}

class Parser {
  public:
    // `in` must outlive the parser.
    Parser(const QByteArray& in, qsizetype from, QTextDocument& doc)
        : p_(in.constData() + from), end_(in.constData() + in.size()), doc_(doc), cursor_(&doc) {}

    void run() {
        while (p_ < end_) {
            const char c = *p_++;
            if (c == '{') {
                openGroup();
            } else if (c == '}') {
                closeGroup();
            } else if (c == '\\') {
                controlWord();
            } else if (c == '\r' || c == '\n' || c == '\0') {
                // line breaks of the file carry no meaning
            } else if (st_.dest == Dest::Text && skip_ == 0) {
                // A run of plain text goes in at once.
                const char* start = p_ - 1;
                while (p_ < end_ && !isSpecial(*p_)) ++p_;
                bytes_.append(start, p_ - start);
            } else {
                textByte(c);
            }
        }
        flushText();
        if (st_.dest == Dest::Picture) finishPicture();
        endParagraph();
    }

  private:
    // ---- groups ----
    void openGroup() {
        flushText();
        skip_ = 0;
        if (stack_.size() >= static_cast<size_t>(kMaxDepth)) {
            ++overflow_;
            return;
        }
        stack_.push_back(st_);
    }

    void closeGroup() {
        flushText();
        skip_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // A brace that closes more than was opened is a slip of the writer: the text after it
        // belongs to the document as much as the text before.
        if (stack_.empty()) return;
        const GroupState parent = stack_.back();
        stack_.pop_back();
        if (st_.dest == Dest::FontTable) storeFont();
        if (st_.dest == Dest::Picture && parent.dest != Dest::Picture) finishPicture();
        st_ = parent;
    }

    // ---- text ----
    // The font of the text that follows: the one of its kind of characters when that has one.
    int currentFont() const {
        int f = st_.ch.font;
        if (st_.ch.kind != NoKind && st_.ch.kindFont[st_.ch.kind] >= 0)
            f = st_.ch.kindFont[st_.ch.kind];
        return f < 0 ? deff_ : f;
    }

    // A font's own character set decides how its bytes read; the document's page is for the
    // fonts that name none.
    int currentCodePage() const {
        const auto it = fonts_.constFind(currentFont());
        if (it != fonts_.constEnd() && it->codePage > 0) return it->codePage;
        return codePage_;
    }

    void textByte(char c) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (st_.dest) {
            case Dest::Text:
                bytes_.append(c);
                break;
            case Dest::Skip:
                break;
            case Dest::FontTable:
                if (c == ';') {
                    storeFont();
                } else if (fontName_.size() + fontBytes_.size() < kMaxNameLength) {
                    fontBytes_.append(c);
                }
                break;
            case Dest::ColorTable:
                if (c == ';') {
                    colors_.append(colorSet_ ? QColor(red_, green_, blue_) : QColor());
                    formatStale_ = true;
                    red_ = green_ = blue_ = 0;
                    colorSet_ = false;
                }
                break;
            case Dest::Picture:
                pictureByte(c);
                break;
        }
    }

    void textChar(QChar ch) {
        if (st_.dest != Dest::Text) return;
        flushBytes();
        text_.append(ch);
    }

    void flushBytes() {
        if (bytes_.isEmpty()) return;
        text_ += decodeBytes(bytes_, currentCodePage());
        bytes_.resize(0);  // keeps its memory for the next run
    }

    // `force` false keeps a trailing high surrogate back: its low half may come with the
    // next \uN.
    void flushText(bool force = true) {
        flushBytes();
        if (text_.isEmpty()) return;
        QString held;
        if (!force && text_.back().isHighSurrogate()) {
            held = text_.back();
            text_.chop(1);
        }
        const QString clean = sanitized(text_);
        text_ = held;
        if (!clean.isEmpty()) cursor_.insertText(clean, charFormat());
    }

    QString decodeBytes(const QByteArray& b, int codePage) {
        if (codePage == 1250) return decode1250(b);
        iconv_t cd = converter(codePage);
        if (cd == reinterpret_cast<iconv_t>(-1)) return decode1250(b);
        QString out;
        char* inp = const_cast<char*>(b.constData());  // iconv only reads it
        size_t inLeft = static_cast<size_t>(b.size());
        std::vector<char> buf(b.size() * 4 + 16);
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        while (inLeft > 0) {
            char* outp = buf.data();
            size_t outLeft = buf.size();
            const size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
            out += QString::fromUtf16(reinterpret_cast<const char16_t*>(buf.data()),
                                      static_cast<qsizetype>((buf.size() - outLeft) / 2));
            if (r == static_cast<size_t>(-1) && inLeft > 0) {
                if (errno == E2BIG) continue;
                out.append(QChar(0xFFFD));  // a byte the code page has no character for
                ++inp;
                --inLeft;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

    // Opening a converter loads its module, which costs more than reading a short text, and a
    // reader meets few code pages: each thread keeps those it opened.
    static iconv_t converter(int codePage) {
        struct Converters {
            QHash<int, iconv_t> open;
            ~Converters() {
                for (iconv_t cd : open)
                    if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
            }
        };
        thread_local Converters converters;
        auto it = converters.open.constFind(codePage);
        if (it != converters.open.constEnd()) return *it;
        iconv_t cd = iconv_open("UTF-16LE", iconvName(codePage).constData());
        converters.open.insert(codePage, cd);
        return cd;
    }

    // Most runs have the format of the run before, and making one costs more than inserting
    // the run: it is made again only when the state or the tables it comes from have changed.
    QTextCharFormat charFormat() const {
        if (!formatStale_ && formatOf_ == st_.ch) return format_;
        QTextCharFormat f;
        const auto it = fonts_.constFind(currentFont());
        QString family = it != fonts_.constEnd() ? it->name : QString();
        if (family.isEmpty()) family = doc_.defaultFont().family();
        f.setFontFamilies(QStringList{family});
        f.setFontPointSize(st_.ch.halfPoints / 2.0);
        f.setFontWeight(st_.ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(st_.ch.italic);
        f.setFontUnderline(st_.ch.underline);
        const QColor c = st_.ch.color >= 0 && st_.ch.color < colors_.size()
                             ? colors_.at(st_.ch.color)
                             : QColor();
        if (c.isValid()) f.setForeground(c);
        format_ = f;
        formatOf_ = st_.ch;
        formatStale_ = false;
        return f;
    }

    QTextBlockFormat blockFormat() const {
        QTextBlockFormat b;
        b.setAlignment(st_.align);
        return b;
    }

    // An empty paragraph keeps the character format of its mark, which sets its height.
    void endParagraph() {
        cursor_.setBlockFormat(blockFormat());
        if (cursor_.block().length() <= 1) cursor_.setBlockCharFormat(charFormat());
    }

    void paragraph() {
        if (st_.dest != Dest::Text) return;
        flushText();
        endParagraph();
        cursor_.insertBlock(blockFormat(), charFormat());
    }

    // ---- fonts ----
    // A name's bytes are decoded together: a character of a multi-byte code page may take two.
    void flushFontBytes() {
        if (fontBytes_.isEmpty()) return;
        fontName_ += decodeBytes(fontBytes_, codePage_);
        fontBytes_.clear();
    }

    void storeFont() {
        flushFontBytes();
        const QString name = fontName_.trimmed();
        if (fontNumber_ >= 0 && !name.isEmpty() && !fonts_.contains(fontNumber_)) {
            fonts_.insert(fontNumber_, FontEntry{name, fontCodePage_});
            formatStale_ = true;
        }
        fontName_.clear();
        fontCodePage_ = 0;
    }

    // ---- pictures ----
    void startPicture() {
        st_.dest = Dest::Picture;
        pictKind_ = PictKind::Other;
        pictData_.clear();
        pictOversized_ = false;
        nibble_ = -1;
        goalW_ = goalH_ = 0;
        scaleX_ = scaleY_ = 100;
    }

    void pictureByte(char c) {
        if (!isHexDigit(c)) return;
        if (nibble_ < 0) {
            nibble_ = hexValue(c);
            return;
        }
        appendPictureByte(static_cast<char>((nibble_ << 4) | hexValue(c)));
        nibble_ = -1;
    }

    void appendPictureByte(char b) {
        if (pictKind_ != PictKind::Png && pictKind_ != PictKind::Jpeg) return;
        if (pictData_.size() >= kMaxPictureBytes) {
            pictOversized_ = true;
            return;
        }
        pictData_.append(b);
    }

    void finishPicture() {
        const PictKind kind = pictKind_;
        pictKind_ = PictKind::None;
        if ((kind != PictKind::Png && kind != PictKind::Jpeg) || pictOversized_ ||
            pictData_.isEmpty())
            return;
        QBuffer buffer(&pictData_);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, kind == PictKind::Png ? "png" : "jpeg");
        const QSize size = reader.size();
        const qint64 pixels = qint64(size.width()) * size.height();
        if (!size.isValid() || pixels > kMaxPicturePixels ||
            pixels > kMaxPixelsPerByte * pictData_.size())
            return;
        QImage image;
        if (!reader.read(&image) || image.isNull()) return;
        pictData_.clear();

        // The size it is shown at: the goal size in twips, scaled, else the picture's own.
        auto shown = [](int goal, int scale, int own) {
            qint64 px = goal > 0 ? qint64(goal) * scale / 100 / 15 : own;
            if (px <= 0) px = own;
            return static_cast<int>(qBound(qint64(1), px, qint64(kMaxPictureShown)));
        };
        static QAtomicInt counter;
        const QUrl name(QStringLiteral("rtfimage:%1").arg(counter.fetchAndAddRelaxed(1)));
        doc_.addResource(QTextDocument::ImageResource, name, image);
        QTextImageFormat f;
        f.setName(name.toString());
        f.setWidth(shown(goalW_, scaleX_, image.width()));
        f.setHeight(shown(goalH_, scaleY_, image.height()));
        cursor_.insertImage(f);
    }

    // ---- control words ----
    void controlWord() {
        if (p_ >= end_) return;
        const char c = *p_;
        if (!isLetter(c)) {
            ++p_;
            controlSymbol(c);
            return;
        }
        const char* start = p_;
        while (p_ < end_ && isLetter(*p_)) ++p_;
        // A view into the input: no copy for each of the many control words.
        const std::string_view word(start, static_cast<size_t>(qMin<qptrdiff>(p_ - start, 32)));
        bool hasParam = false;
        bool negative = false;
        qint64 value = 0;
        if (p_ < end_ && *p_ == '-' && p_ + 1 < end_ && isDigit(p_[1])) {
            negative = true;
            ++p_;
        }
        while (p_ < end_ && isDigit(*p_)) {
            hasParam = true;
            if (value < 100'000'000'000LL) value = value * 10 + (*p_ - '0');
            ++p_;
        }
        if (p_ < end_ && *p_ == ' ') ++p_;
        if (negative) value = -value;
        const int param =
            static_cast<int>(qBound(qint64(-2'147'483'647LL), value, qint64(2'147'483'647LL)));

        // \bin carries raw bytes that must never be parsed, whatever the state.
        if (word == "bin") {
            const qint64 n = qBound(qint64(0), value, qint64(end_ - p_));
            if (st_.dest == Dest::Picture)
                for (qint64 i = 0; i < n; ++i) appendPictureByte(p_[i]);
            p_ += n;
            return;
        }
        if (skip_ > 0) {  // a control word counts as one fallback character of \uN
            --skip_;
            return;
        }
        flushText(false);
        const bool star = star_;
        star_ = false;
        apply(word, hasParam, param, star);
    }

    void controlSymbol(char c) {
        if (c == '\'') {
            int v = -1;
            if (p_ + 1 < end_ && isHexDigit(p_[0]) && isHexDigit(p_[1])) {
                v = (hexValue(p_[0]) << 4) | hexValue(p_[1]);
                p_ += 2;
            } else if (p_ < end_ && isHexDigit(*p_)) {
                ++p_;  // a truncated \'x
            }
            if (v < 0) return;
            if (st_.dest == Dest::Picture) {
                if (skip_ == 0) appendPictureByte(static_cast<char>(v));
                return;
            }
            textByte(static_cast<char>(v));
            return;
        }
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (c) {
            case '*':
                star_ = true;
                return;
            case '\\':
            case '{':
            case '}':
                textByte(c);
                return;
            case '~':
                textChar(QChar(0x00A0));
                return;
            case '_':
                textChar(QChar(0x2011));
                return;
            case '-':
                textChar(QChar(0x00AD));
                return;
            case '\r':
            case '\n':
                paragraph();
                return;
            case '\t':
                textChar(QChar('\t'));
                return;
            default:
                return;
        }
    }

    void apply(std::string_view w, bool hasParam, int param, bool star) {
        const bool on = !hasParam || param != 0;
        // Destinations first: they change where the following text goes.
        if (w == "fonttbl") {
            st_.dest = Dest::FontTable;
            fontNumber_ = -1;
            fontName_.clear();
            fontBytes_.clear();
            return;
        }
        if (w == "colortbl") {
            st_.dest = Dest::ColorTable;
            colors_.clear();
            formatStale_ = true;
            red_ = green_ = blue_ = 0;
            colorSet_ = false;
            return;
        }
        if (w == "pict") {
            if (st_.dest == Dest::Text) startPicture();
            return;
        }
        if (w == "shppict" || w == "result" || w == "fldrslt") return;  // their content is shown
        // An unknown destination marked \* is optional: skip it, as every reader may.
        if (isSkippedDestination(w) || star) {
            st_.dest = Dest::Skip;
            return;
        }

        switch (st_.dest) {
            case Dest::FontTable:
                applyFontTable(w, param);
                return;
            case Dest::ColorTable:
                if (w == "red") red_ = qBound(0, param, 255), colorSet_ = true;
                if (w == "green") green_ = qBound(0, param, 255), colorSet_ = true;
                if (w == "blue") blue_ = qBound(0, param, 255), colorSet_ = true;
                return;
            case Dest::Picture:
                applyPicture(w, param);
                return;
            case Dest::Skip:
                return;
            case Dest::Text:
                break;
        }

        if (w == "par" || w == "sect" || w == "page" || w == "row") {
            paragraph();
        } else if (w == "line") {
            textChar(QChar(0x2028));
        } else if (w == "tab" || w == "cell" || w == "nestcell") {
            textChar(QChar('\t'));
        } else if (w == "u") {
            int v = param < 0 ? param + 65536 : param;
            if (v < 0 || v > 0xFFFF) v = 0xFFFD;
            textChar(QChar(static_cast<char16_t>(v)));
            skip_ = st_.uc;
        } else if (w == "uc") {
            st_.uc = qBound(0, param, 16);
        } else if (w == "b") {
            st_.ch.bold = on;
        } else if (w == "i") {
            st_.ch.italic = on;
        } else if (w == "ul" || w == "uld" || w == "uldash" || w == "uldb" || w == "ulw" ||
                   w == "ulwave" || w == "ulth") {
            st_.ch.underline = on;
        } else if (w == "ulnone") {
            st_.ch.underline = false;
        } else if (w == "fs") {
            st_.ch.halfPoints = hasParam ? qBound(2, param, 3276) : 24;
        } else if (w == "f") {
            st_.ch.font = qMax(0, param);
            if (st_.ch.kind != NoKind) st_.ch.kindFont[st_.ch.kind] = st_.ch.font;
        } else if (w == "af") {
            // Without \loch, \hich or \dbch before it, it is the font of right-to-left text.
            if (st_.ch.kind != NoKind) st_.ch.kindFont[st_.ch.kind] = qMax(0, param);
        } else if (w == "loch") {
            st_.ch.kind = Loch;
        } else if (w == "hich") {
            st_.ch.kind = Hich;
        } else if (w == "dbch") {
            st_.ch.kind = Dbch;
        } else if (w == "cf") {
            st_.ch.color = qMax(0, param);
        } else if (w == "plain") {
            st_.ch = CharState{};
        } else if (w == "pard") {
            st_.align = Qt::AlignLeft;
        } else if (w == "ql") {
            st_.align = Qt::AlignLeft;
        } else if (w == "qc") {
            st_.align = Qt::AlignHCenter;
        } else if (w == "qr") {
            st_.align = Qt::AlignRight;
        } else if (w == "qj") {
            st_.align = Qt::AlignJustify;
        } else if (w == "deff") {
            deff_ = qMax(0, param);
            formatStale_ = true;
        } else if (w == "ansicpg") {
            if (param > 0 && param < 65536) codePage_ = param;
        } else if (w == "mac") {
            codePage_ = 10000;
        } else if (w == "pc") {
            codePage_ = 437;
        } else if (w == "pca") {
            codePage_ = 850;
        } else if (w == "emdash") {
            textChar(QChar(0x2014));
        } else if (w == "endash") {
            textChar(QChar(0x2013));
        } else if (w == "bullet") {
            textChar(QChar(0x2022));
        } else if (w == "lquote") {
            textChar(QChar(0x2018));
        } else if (w == "rquote") {
            textChar(QChar(0x2019));
        } else if (w == "ldblquote") {
            textChar(QChar(0x201C));
        } else if (w == "rdblquote") {
            textChar(QChar(0x201D));
        } else if (w == "emspace") {
            textChar(QChar(0x2003));
        } else if (w == "enspace") {
            textChar(QChar(0x2002));
        }
    }

    void applyFontTable(std::string_view w, int param) {
        if (w == "f") {
            storeFont();
            fontNumber_ = qMax(0, param);
        } else if (w == "fcharset") {
            fontCodePage_ = codePageOfCharset(param);
        } else if (w == "cpg") {
            if (param > 0 && param < 65536) fontCodePage_ = param;
        } else if (w == "u") {  // a Unicode character in a font name
            const int v = param < 0 ? param + 65536 : param;
            flushFontBytes();
            if (v > 0x20 && v <= 0xFFFF && fontName_.size() < kMaxNameLength)
                fontName_ += QChar(static_cast<char16_t>(v));
            skip_ = st_.uc;
        }
    }

    void applyPicture(std::string_view w, int param) {
        if (w == "pngblip") {
            pictKind_ = PictKind::Png;
        } else if (w == "jpegblip") {
            pictKind_ = PictKind::Jpeg;
        } else if (w == "emfblip" || w == "wmetafile" || w == "macpict" || w == "dibitmap" ||
                   w == "wbitmap" || w == "pmmetafile") {
            pictKind_ = PictKind::Other;
        } else if (w == "picwgoal") {
            goalW_ = param;
        } else if (w == "pichgoal") {
            goalH_ = param;
        } else if (w == "picscalex") {
            scaleX_ = qBound(1, param, 1000);
        } else if (w == "picscaley") {
            scaleY_ = qBound(1, param, 1000);
        }
    }

    static bool isSkippedDestination(std::string_view w) {
        // Sorted, so that the many control words that are none of these cost few comparisons.
        static constexpr std::string_view names[] = {
            "annotation",
            "atnauthor",
            "atnid",
            "author",
            "bkmkend",
            "bkmkstart",
            "blipuid",
            "buptim",
            "colorschememapping",
            "comment",
            "company",
            "creatim",
            "datastore",
            "doccomm",
            "fchars",
            "filetbl",
            "fldinst",
            "footer",
            "footerf",
            "footerl",
            "footerr",
            "footnote",
            "generator",
            "header",
            "headerf",
            "headerl",
            "headerr",
            "info",
            "keywords",
            "latentstyles",
            "lchars",
            "listoverridetable",
            "listtable",
            "mmathPr",
            "nonshppict",
            "objdata",
            "operator",
            "pgdsctbl",
            "picprop",
            "printim",
            "revtbl",
            "revtim",
            "rsidtbl",
            "stylesheet",
            "subject",
            "template",
            "themedata",
            "title",
            "txe",
            "userprops",
            "xmlnstbl",
        };
        static_assert(std::is_sorted(std::begin(names), std::end(names)));
        return std::binary_search(std::begin(names), std::end(names), w);
    }

    const char* p_;
    const char* end_;
    QTextDocument& doc_;
    QTextCursor cursor_;
    std::vector<GroupState> stack_;
    GroupState st_;
    int overflow_ = 0;
    bool star_ = false;
    int skip_ = 0;
    QByteArray bytes_;
    QString text_;
    int codePage_ = 1250;
    int deff_ = 0;
    QHash<int, FontEntry> fonts_;
    mutable QTextCharFormat format_;  // the last format made, for the state formatOf_
    mutable CharState formatOf_;
    mutable bool formatStale_ = true;
    int fontNumber_ = -1;
    int fontCodePage_ = 0;
    QString fontName_;
    QByteArray fontBytes_;
    QVector<QColor> colors_;
    int red_ = 0, green_ = 0, blue_ = 0;
    bool colorSet_ = false;
    PictKind pictKind_ = PictKind::None;
    QByteArray pictData_;
    bool pictOversized_ = false;
    int nibble_ = -1;
    int goalW_ = 0, goalH_ = 0, scaleX_ = 100, scaleY_ = 100;
};

}  // namespace

bool looksLikeRtf(const QByteArray& bytes) {
    int i = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) i = 3;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\r' || bytes[i] == '\n')) ++i;
    return bytes.mid(i, 5) == "{\\rtf";
}

void readRtf(const QByteArray& rtf, QTextDocument& doc) {
    // As Qt's own loaders do: loading is no edit to undo, and in one edit block the document
    // does not update the cursors' positions and the layout after every insertion.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor c(&doc);
    c.beginEditBlock();
    if (!looksLikeRtf(rtf)) {
        QString text = decode1250(rtf);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QChar('\r'), QChar('\n'));
        const QStringList lines = text.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0) c.insertBlock();
            c.insertText(sanitized(lines.at(i)));
        }
    } else {
        Parser parser(rtf, rtf.indexOf('{') + 1, doc);
        parser.run();
    }
    c.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

}  // namespace common
