/*
 * Checks the RTF reader and writer against small documents written inline, most of them fed to
 * readRtf through data rows. Helpers in the unnamed namespace turn a QTextDocument into something
 * comparable: raw text, a line-by-line signature of runs and paragraphs, or the list of its
 * pictures. The tests then look at decoding, formats, pictures and damaged input, and the round
 * trips feed what writeRtf returns back into readRtf and compare both documents. Apart from the
 * constant sample kCzech the tests share no state, since each builds its own documents.
 */
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QtTest>

#include "common/rtf/rtf_reader.h"
#include "common/rtf/rtf_writer.h"

namespace {

// The text with line breaks and no-break spaces kept (toPlainText turns them into plain ones).
QString rawText(const QTextDocument& doc) {
    // Blocks are joined, not terminated, so a closing \par shows up as a trailing break: "c\par"
    // gives the block "c" and an empty one, hence "c\n".
    QStringList blocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join('\n');
}

QString plain(const QByteArray& rtf) {
    QTextDocument doc;
    common::readRtf(rtf, doc);
    return rawText(doc);
}

// Text and formatting of every run and every paragraph, one line each: what a round trip
// must keep.
QString signature(const QTextDocument& doc) {
    // Two documents with equal signatures agree in alignment, run boundaries and run formats. A
    // picture enters with its display size but not its resource name or pixels, so a test that
    // cares about those must check them separately.
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // The mask drops the vertical alignment bits, which would otherwise leak into the number.
        out << QStringLiteral("P align=%1")
                   .arg(int(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask));
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            if (c.isImageFormat()) {
                const QTextImageFormat i = c.toImageFormat();
                out << QStringLiteral("  image %1x%2").arg(i.width()).arg(i.height());
                continue;
            }
            // value(0) yields an empty string when a run names no family, so such a run is still
            // listed. Weights from DemiBold up count as bold, and "auto" marks a run without a
            // foreground of its own, which keeps it distinct from an explicit black, "#000000".
            out << QStringLiteral("  [%1] %2 %3 b%4 i%5 u%6 %7")
                       .arg(f.text(), c.fontFamilies().toStringList().value(0))
                       .arg(c.fontPointSize())
                       .arg(c.fontWeight() >= QFont::DemiBold)
                       .arg(c.fontItalic())
                       .arg(c.fontUnderline())
                       .arg(c.hasProperty(QTextFormat::ForegroundBrush)
                                ? c.foreground().color().name()
                                : QStringLiteral("auto"));
        }
    }
    return out.join('\n');
}

// PNG is lossless, so a test may compare a pixel after a round trip with the colour given here.
QByteArray pngBytes(int w, int h, QColor c) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

// JPEG is lossy: rely on the size of the decoded picture, not on its exact colour.
QByteArray jpegBytes(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPEG");
    return b;
}

// Pictures come in document order, which lets callers take first() as the first one in the text.
QList<QTextImageFormat> images(const QTextDocument& doc) {
    QList<QTextImageFormat> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                out << it.fragment().charFormat().toImageFormat();
    return out;
}

// Sizes are in half points, so \fs28 is 14 pt and \fs20 is 10 pt. The colour table opens with an
// empty entry 0, which makes \cf1 red and \cf2 green. After \cf2 stand two blanks: the first ends
// the control word, the second belongs to the text, so that run starts with a blank. The formats
// rows depend on these details.
const QByteArray kCzech =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
    "{\\f1\\froman\\fcharset238 Times New Roman;}}"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}"
    "{\\*\\generator Flavinka;}\\viewkind4\\uc1\\pard\\qc\\f0\\fs28\\b Pampeli\\'9aka "
    "l\\'e9ka\\'f8sk\\'e1\\b0\\par\n"
    "\\pard\\f1\\fs20 Kv\\'ec{\\i te}{\\ul\\cf1 \\'9elut\\'ec}\\cf2  od dubna\\tab do "
    "z\\'e1\\'f8\\'ed.\\line Konec\\par\n"
    "}";

}  // namespace

// Qt Test runs the private slots in order of declaration and calls a test once for every row of
// the slot with the same name plus _data. Renaming one of such a pair without the other leaves the
// test without its rows.
class Rtf : public QObject {
    Q_OBJECT
  private slots:
    void text_data();
    void text();
    void formats_data();
    void formats();
    void alignment();
    void fontNames_data();
    void fontNames();
    void readingIsNoEdit();
    void roundTrip_data();
    void roundTrip();
    void roundTripBuiltDocument();
    void pictures_data();
    void pictures();
    void pictureRoundTrip();
    void badInput_data();
    void badInput();
    void truncatedPrefixesLoadWhatTheyCan();
};

void Rtf::text_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // Without \ansicpg the bytes are read as Windows-1250, where 9e is ž and 9d is ť.
    QTest::newRow("default code page is 1250")
        << QByteArray("{\\rtf1 \\'9elu\\'9do\\'9d\\'e1k}") << QStringLiteral("žluťoťák");
    // Byte e8 is è in Windows-1252 but č in Windows-1250, so the row fails if \ansicpg is ignored.
    QTest::newRow("ansicpg 1252") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 \\'e8\\'e9}")
                                  << QStringLiteral("èé");
    // Charset 204 reads c4 e0 as Cyrillic, 238 reads e8 as č. The blank after \'e0 is text,
    // because a hex escape takes no delimiter, while the blank after \f1 merely ends that word.
    QTest::newRow("font charset wins over ansicpg")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset204 Arial;}"
               "{\\f1\\fcharset238 Arial CE;}}\\f0 \\'c4\\'e0 \\f1 \\'e8}")
        << QStringLiteral("Да č");
    // Charset 0 is Windows-1252 even where the document names another page, as in every
    // word processor: a Western font's run keeps its accents.
    QTest::newRow("charset 0 is Windows-1252 in a Windows-1250 document")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0 \\'e8}")
        << QStringLiteral("è");
    QTest::newRow("charset 0 in a Japanese document")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl"
               "{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset128 MS Mincho;}}"
               "\\f0 Les Mis\\'e9rables \\f1 \\'82\\'a0}")
        << QStringLiteral("Les Misérables あ");
    // Byte ec occurs under both fonts: ě under \f1 and ì after the return to \f0. Of the two
    // blanks after the last \f0 the second is text.
    QTest::newRow("Czech font in a Western document")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
               "{\\f1\\fswiss\\fcharset238 Arial CE;}}\\f0 Caf\\'e9 - "
               "\\f1 \\'9elu\\'9dou\\'e8k\\'fd k\\'f9\\'f2 \\'ec\\f0  \\'ec}")
        << QStringLiteral("Café - žluťoučký kůň ě ì");
    // No \f precedes the text, so the charset has to come from the font that \deff1 names.
    QTest::newRow("Czech default font in a Western document")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\fcharset0 Arial;}"
               "{\\f1\\fcharset238 Arial CE;}}kv\\'ect\\'e1}")
        << QStringLiteral("květá");
    // Word gives low ANSI, high ANSI and double-byte characters a font each.
    QTest::newRow("high ANSI font")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 "
               "Arial CE;}}\\loch\\af0\\hich\\af1\\dbch\\af1\\loch\\f0 kv\\hich\\af1 "
               "\\'ec\\loch\\f0 t \\'e9}")
        << QStringLiteral("květ é");
    // The pair 82 a0 is one character under \dbch. Byte e9 could also open a pair in the Japanese
    // page, so é appears only if \loch, and later the end of the inner group, bring the Western
    // font back.
    QTest::newRow("double-byte font")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f13\\fcharset128 "
               "MS Mincho;}}\\f0\\hich\\af0\\dbch\\af13 \\'82\\'a0\\loch x\\'e9{\\dbch\\f13 "
               "\\'82\\'a2}\\'e9}")
        << QStringLiteral("あxéいé");
    // The same byte e8 is read three times: č inside the group, è once the group has closed, and è
    // again because \plain cancels the \hich\af1 just before it.
    QTest::newRow("the font chosen by kind ends with its group")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 "
               "Arial CE;}}\\f0{\\hich\\af1 \\'e8}\\'e8\\hich\\af1\\plain \\'e8}")
        << QStringLiteral("čèè");
    QTest::newRow("double-byte code page")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}") << QStringLiteral("あ");
    QTest::newRow("unicode with fallback")
        << QByteArray("{\\rtf1\\uc1 \\u269?a\\u-200?b}") << QStringLiteral("čaＸb");
    // A hex escape counts as one fallback character, not four, so both \'9e go and x stays.
    QTest::newRow("uc2 skips two")
        << QByteArray("{\\rtf1\\uc2 \\u382\\'9e\\'9ex}") << QStringLiteral("žx");
    QTest::newRow("uc0 skips nothing")
        << QByteArray("{\\rtf1\\uc0 \\u382 x}") << QStringLiteral("žx");
    // Three fallback characters are still owed when the group closes. The debt ends there,
    // otherwise x would be swallowed.
    QTest::newRow("fallback ends at the group end")
        << QByteArray("{\\rtf1\\uc3 {\\u382}x}") << QStringLiteral("žx");
    // -10179 is D83D and -8704 is DE00, the two halves of U+1F600. They must be joined although a
    // skipped "?" stands between them.
    QTest::newRow("surrogate pair")
        << QByteArray("{\\rtf1\\uc1 \\u-10179?\\u-8704?}") << QString::fromUtf8("\xF0\x9F\x98\x80");
    // A half without its partner is replaced by U+FFFD, and the text after it goes on.
    QTest::newRow("lone surrogate")
        << QByteArray("{\\rtf1\\uc1 \\u-10179?x}") << QString(QChar(0xFFFD)) + "x";
    // \line stays inside the block as U+2028, while \par starts a new block, even an empty one at
    // the end.
    QTest::newRow("paragraphs and line breaks")
        << QByteArray("{\\rtf1 a\\par b\\line c\\par}")
        << QStringLiteral("a\nb") + QChar(0x2028) + QStringLiteral("c\n");
    QTest::newRow("tabs") << QByteArray("{\\rtf1 a\\tab b}") << QStringLiteral("a\tb");
    QTest::newRow("escapes and symbols")
        << QByteArray("{\\rtf1 \\{x\\}\\\\\\~\\emdash\\endash}")
        << QStringLiteral("{x}\\") + QChar(0xA0) + QChar(0x2014) + QChar(0x2013);
    // Some of these groups are skipped by name, others through \*, which marks a destination a
    // reader may ignore if it does not know it.
    QTest::newRow("skipped destinations")
        << QByteArray(
               "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}"
               "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Nadpis}{\\author Já}}"
               "{\\*\\unknowndest secret}{\\*\\generator Gen;}viditeln\\'e9}")
        << QStringLiteral("viditelné");
    QTest::newRow("field result is shown, instruction is not")
        << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt odkaz}}}")
        << QStringLiteral("odkaz");
    // Raw CR and LF in the file merely wrap the source; paragraphs come from \par.
    QTest::newRow("file line breaks are no text")
        << QByteArray("{\\rtf1 ab\r\ncd}") << QStringLiteral("abcd");
    // A closing brace too many ends no document: other readers go on to the end of the file.
    QTest::newRow("text after a stray closing brace")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset238 Arial;}}\\f0 Prvn\\'ed}} "
               "druh\\'e1\\par \\'e8\\'e1st}")
        << QStringLiteral("První druhá\nčást");
    QTest::newRow("text after the outer group")
        << QByteArray("{\\rtf1 a}b") << QStringLiteral("ab");
    // Input without the RTF opening is taken as text: 8a, ed and 70 are Šíp, and CR LF makes one
    // paragraph break.
    QTest::newRow("not rtf is plain 1250 text")
        << QByteArray("\x8a\xed\x70\r\nkvet") << QStringLiteral("Šíp\nkvet");
}

void Rtf::text() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(plain(rtf), expected);
}

// Rows describe runs of kCzech. A word must be the beginning of a run and should not begin another
// run with a different format, because the test compares every match within the block.
void Rtf::formats_data() {
    QTest::addColumn<QString>("word");  // the run to look at, by its text
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QString>("color");
    QTest::newRow("heading") << QStringLiteral("Pampeliška lékařská") << "Arial" << 14.0 << true
                             << false << false << "auto";
    QTest::newRow("body") << QStringLiteral("Kvě") << "Times New Roman" << 10.0 << false << false
                          << false << "auto";
    QTest::newRow("italic group") << QStringLiteral("te") << "Times New Roman" << 10.0 << false
                                  << true << false << "auto";
    QTest::newRow("underline and colour") << QStringLiteral("žlutě") << "Times New Roman" << 10.0
                                          << false << false << true << "#ff0000";
    // The underline ended with its group, and colour 2 has green 128, which is 80 in hex.
    QTest::newRow("group closed, colour 2") << QStringLiteral(" od dubna") << "Times New Roman"
                                            << 10.0 << false << false << false << "#008000";
}

void Rtf::formats() {
    QFETCH(QString, word);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QString, color);
    QTextDocument doc;
    common::readRtf(kCzech, doc);
    bool found = false;
    for (QTextBlock b = doc.begin(); b.isValid() && !found; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // A prefix is enough since a run can be longer than the word: " od dubna" continues
            // through the tab and the line break up to "Konec".
            if (!it.fragment().text().startsWith(word)) continue;
            found = true;
            const QTextCharFormat c = it.fragment().charFormat();
            QCOMPARE(c.fontFamilies().toStringList().value(0), family);
            QCOMPARE(c.fontPointSize(), points);
            QCOMPARE(c.fontWeight() >= QFont::DemiBold, bold);
            QCOMPARE(c.fontItalic(), italic);
            QCOMPARE(c.fontUnderline(), underline);
            QCOMPARE(c.hasProperty(QTextFormat::ForegroundBrush) ? c.foreground().color().name()
                                                                 : QStringLiteral("auto"),
                     color);
        }
    }
    // Without this a word that matches no run would pass with nothing compared. The signature in
    // the message shows which runs were there.
    QVERIFY2(found, qPrintable(signature(doc)));
}

// "b" has \qr without a \pard and so replaces the centring, "c" is back at the left through \pard,
// and "d" gets its alignment although no \par closes it.
void Rtf::alignment() {
    QTextDocument doc;
    common::readRtf("{\\rtf1\\pard\\qc a\\par\\qr b\\par\\pard c\\par\\qj d}", doc);
    QList<Qt::Alignment> got;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        got << (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    const QList<Qt::Alignment> expected{Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft,
                                        Qt::AlignJustify};
    QCOMPARE(got, expected);
}

void Rtf::fontNames_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("family");
    QTest::newRow("plain") << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}\\f0 x}")
                           << "Arial";
    // The font entry names no charset, so its bytes fall back to the default page, where c8 is Č
    // and e1 is á.
    QTest::newRow("windows-1250") << QByteArray("{\\rtf1{\\fonttbl{\\f0 \\'c8esk\\'e1;}}\\f0 x}")
                                  << QStringLiteral("Česká");
    // A character of a double-byte code page takes two bytes: they are decoded together.
    QTest::newRow("double-byte code page")
        << QByteArray(
               "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0 \\'82\\'6c\\'82\\'72 Gothic;}}\\f0 x}")
        << QStringLiteral("ＭＳ Gothic");
    QTest::newRow("unicode between bytes")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Ab\\u268?c\\'e1;}}\\f0 x}")
        << QStringLiteral("AbČcá");
}

void Rtf::fontNames() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, family);
    QTextDocument doc;
    common::readRtf(rtf, doc);
    // Takes the first run of the first block, so every row needs some text after its font table.
    const QTextCharFormat c = doc.begin().begin().fragment().charFormat();
    QCOMPARE(c.fontFamilies().toStringList().value(0), family);
}

// A text box's Ctrl+Z must not take back the loading of its text.
void Rtf::readingIsNoEdit() {
    QTextDocument doc;
    // Typing first gives the document an undo step; otherwise the check after the read would hold
    // without the reader doing anything.
    QTextCursor(&doc).insertText(QStringLiteral("typed"));
    QVERIFY(doc.isUndoAvailable());
    common::readRtf(kCzech, doc);
    QVERIFY(!doc.isUndoAvailable());
    // The history is emptied but stays switched on, so later typing can be undone.
    QVERIFY(doc.isUndoRedoEnabled());
    // The same must hold for input that is not RTF. The comparison below also shows that a read
    // replaces the earlier content instead of adding to it.
    common::readRtf("plain text", doc);
    QVERIFY(!doc.isUndoAvailable());
    QCOMPARE(doc.toPlainText(), QStringLiteral("plain text"));
}

void Rtf::roundTrip_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::newRow("czech sample") << kCzech;
    // Covers a Cyrillic letter, a surrogate pair and the euro sign, followed by a blank that must
    // not be lost after the last of them.
    QTest::newRow("unicode outside 1250")
        << QByteArray("{\\rtf1\\uc1 \\u1044?\\u-10179?\\u-8704? \\u8364? end}");
    QTest::newRow("escapes, tabs, lines")
        << QByteArray("{\\rtf1 \\{ \\} \\\\ a\\tab b\\line c\\par\\par d}");
    QTest::newRow("empty") << QByteArray("{\\rtf1 }");
    QTest::newRow("empty paragraphs") << QByteArray("{\\rtf1 \\par\\par\\par}");
    // One blank after a control word is its delimiter, so of the three after \b two are text. The
    // writer has to put out blanks at the start of a run so that none is taken for a delimiter.
    QTest::newRow("leading blanks") << QByteArray("{\\rtf1 {\\b   tři}  mezery\\par  x}");
}

// Reads, writes, reads and writes again. Equal signatures show that nothing the signature covers
// got lost, and equal bytes from both writes show that the output settles at once.
void Rtf::roundTrip() {
    QFETCH(QByteArray, rtf);
    QTextDocument first;
    common::readRtf(rtf, first);
    const QByteArray written = common::writeRtf(first);
    // The cast matters where char is signed: a byte such as 9e would be negative there and slip
    // under 0x80.
    for (char c : written) QVERIFY2(static_cast<unsigned char>(c) < 0x80, written.constData());
    QTextDocument second;
    common::readRtf(written, second);
    QCOMPARE(signature(second), signature(first));
    QCOMPARE(rawText(second), rawText(first));
    QCOMPARE(common::writeRtf(second), written);
}

void Rtf::roundTripBuiltDocument() {
    // A document made in the editor, not read from RTF: no property set explicitly.
    QTextDocument doc;
    // The first run carries neither family nor size, so the writer must take Arial 11 from the
    // default font for the check below to find it.
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Obyčejný text "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // 10, 20, 30 is 0a, 14, 1e in hex, hence #0a141e in the signature.
    bold.setForeground(QColor(10, 20, 30));
    c.insertText(QStringLiteral("tučně"), bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centred);
    c.insertText(QStringLiteral("střed"));
    QTextDocument back;
    common::readRtf(common::writeRtf(doc), back);
    QCOMPARE(back.toPlainText(), doc.toPlainText());
    const QString sig = signature(back);
    QVERIFY2(sig.contains(QStringLiteral("[tučně] Arial 11 b1 i0 u0 #0a141e")), qPrintable(sig));
    QVERIFY2(sig.contains(QStringLiteral("[Obyčejný text ] Arial 11 b0")), qPrintable(sig));
    QCOMPARE(back.lastBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignHCenter);
}

void Rtf::pictures_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    const QByteArray png = pngBytes(20, 10, Qt::red).toHex();
    const QByteArray jpg = jpegBytes(8, 6).toHex();
    // Without a goal size the picture is shown at one unit per pixel. U+FFFC is the character that
    // stands for an object in the document's text.
    QTest::newRow("png, own size") << "{\\rtf1 a{\\pict\\pngblip " + png + "}b}" << 1 << 20 << 10
                                   << "a" + QString(QChar(0xFFFC)) + "b";
    // 1440 twips make an inch of 96 pixels, so 600 gives 40 and 300 gives 20, twice the size of
    // the stored image.
    QTest::newRow("png, goal size in twips")
        << "{\\rtf1 {\\pict\\pngblip\\picwgoal600\\pichgoal300 " + png + "}}" << 1 << 40 << 20
        << QString(QChar(0xFFFC));
    // The group inside \pict must be skipped without ending the picture data, and the metafile
    // copy in \nonshppict must add neither a second picture nor its digits to the text.
    QTest::newRow("jpeg with properties group")
        << "{\\rtf1 {\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\jpegblip " + jpg +
               "}}{\\nonshppict{\\pict\\wmetafile8 0102}}x}"
        << 1 << 8 << 6 << QString(QChar(0xFFFC)) + "x";
    // A picture that is not read leaves no U+FFFC and no hex digits behind.
    QTest::newRow("metafile skipped")
        << QByteArray("{\\rtf1 a{\\pict\\wmetafile8 0102ff}b}") << 0 << 0 << 0 << "ab";
    QTest::newRow("broken png skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47}b}") << 0 << 0 << 0 << "ab";
    // A few hundred bytes of a picture that claims 2000 x 2000 pixels, six times over, the kind
    // of input with which a fuzz run of the reader grew to 2.3 GB: each would be decoded into
    // a whole image.
    const QByteArray cut = jpegBytes(2000, 2000).left(620);
    // \bin is followed by a length, one blank and that many raw bytes. They may contain braces or
    // backslashes, so the reader has to count them rather than parse them; the "x" at the end
    // shows that it found its way out.
    QByteArray damaged = "{\\rtf1 ";
    for (int i = 0; i < 6; ++i)
        damaged += "{\\pict\\jpegblip\\bin" + QByteArray::number(cut.size()) + " " + cut + "}";
    QTest::newRow("damaged pictures skipped") << damaged + "x}" << 0 << 0 << 0 << "x";
    // A blank picture compresses as well as any: it is still read.
    QTest::newRow("large blank png")
        << "{\\rtf1 {\\pict\\pngblip " + pngBytes(2000, 1500, Qt::white).toHex() + "}}" << 1 << 2000
        << 1500 << QString(QChar(0xFFFC));
    QTest::newRow("binary data") << "{\\rtf1 {\\pict\\pngblip\\bin" +
                                        QByteArray::number(pngBytes(3, 4, Qt::blue).size()) + " " +
                                        pngBytes(3, 4, Qt::blue) + "}}"
                                 << 1 << 3 << 4 << QString(QChar(0xFFFC));
}

void Rtf::pictures() {
    QFETCH(QByteArray, rtf);
    QFETCH(int, count);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    QTextDocument doc;
    common::readRtf(rtf, doc);
    QCOMPARE(rawText(doc), text);
    const auto list = images(doc);
    QCOMPARE(list.size(), count);
    // first() needs a list that is not empty, so rows with a count of 0 stop here.
    if (count > 0) {
        QCOMPARE(qRound(list.first().width()), width);
        QCOMPARE(qRound(list.first().height()), height);
        // The format holds just a name. The pixels must be stored in the document under that name,
        // or the picture could not be drawn.
        const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(list.first().name()));
        QVERIFY(!v.value<QImage>().isNull());
    }
}

void Rtf::pictureRoundTrip() {
    QTextDocument doc;
    // 450 by 150 twips is shown as 30 by 10, unlike the 5 by 5 pixels stored. The signature
    // compares the first size, the checks on the image the second, so the writer must keep both.
    common::readRtf("{\\rtf1 x{\\pict\\pngblip\\picwgoal450\\pichgoal150 " +
                        pngBytes(5, 5, QColor(1, 200, 3)).toHex() + "}y}",
                    doc);
    QTextDocument back;
    common::readRtf(common::writeRtf(doc), back);
    QCOMPARE(signature(back), signature(doc));
    const auto list = images(back);
    QCOMPARE(list.size(), 1);
    const QImage img =
        back.resource(QTextDocument::ImageResource, QUrl(list.first().name())).value<QImage>();
    QCOMPARE(img.size(), QSize(5, 5));
    QCOMPARE(QColor(img.pixel(2, 2)), QColor(1, 200, 3));
}

// The second column is a prefix the text must start with, as what follows the damage is left open.
// An empty prefix accepts any text.
void Rtf::badInput_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("starts");
    // The text goes on at a depth of a hundred thousand groups, so handling a brace must not use
    // up the call stack.
    QTest::newRow("deep nesting") << "{\\rtf1 a" + QByteArray(100000, '{') + "b"
                                  << "ab";
    QTest::newRow("deep closing") << "{\\rtf1 a" + QByteArray(5000, '{') + QByteArray(5000, '}') +
                                         "b}"
                                  << "ab";
    // These numbers do not fit in 32 bits, or are absurd for a size, a font or a colour index. The
    // "a" before the last of them must still arrive.
    QTest::newRow("huge numbers") << QByteArray(
                                         "{\\rtf1\\fs99999999999999999999\\f-99999999999"
                                         "\\cf123456789\\uc999999999 a\\u99999999 b}")
                                  << "a";
    // The announced length runs far past the end of the input, so it has to be cut to what is
    // there.
    QTest::newRow("huge bin") << QByteArray("{\\rtf1 a\\bin999999999999 xyz") << "a";
    QTest::newRow("truncated escape") << QByteArray("{\\rtf1 a\\'") << "a";
    QTest::newRow("truncated escape 2") << QByteArray("{\\rtf1 a\\'4") << "a";
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb}") << "a";
    QTest::newRow("lone backslash") << QByteArray("{\\rtf1 a\\") << "a";
    // The explicit length is needed because the constructor would otherwise stop at the NUL and
    // drop the "b".
    QTest::newRow("nul bytes") << QByteArray("{\\rtf1 a\0b}", 10) << "ab";
    QTest::newRow("unclosed font table") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial") << "";
    QTest::newRow("picture never closed") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e") << "a";
    // An unknown page number falls back to Windows-1250, where e8 is č.
    QTest::newRow("unknown code page") << QByteArray("{\\rtf1\\ansicpg61234 \\'e8}") << "č";
    // Byte ff cannot occur in UTF-8 and becomes U+FFFD.
    QTest::newRow("bad utf8 code page")
        << QByteArray("{\\rtf1\\ansicpg65001 \\'ff\\'c3x}") << QString(QChar(0xFFFD));
    // U+2029 and U+FFFC have a meaning of their own in a QTextDocument, a paragraph break and an
    // object. The rewrite in the test shows whether letting them in would change the text.
    QTest::newRow("control characters")
        << QByteArray("{\\rtf1 a\\u1?\\u10?\\u8233?\\u65532?b}") << "a";
    QTest::newRow("extra closing") << QByteArray("{\\rtf1 a}}}}") << "a";
    QTest::newRow("long control word") << "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}"
                                       << "a";
}

void Rtf::badInput() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, starts);
    QTextDocument doc;
    common::readRtf(rtf, doc);
    const QString text = rawText(doc);
    QVERIFY2(starts.isEmpty() || text.startsWith(starts), qPrintable(text));
    // What was read can be written and read again.
    QTextDocument back;
    common::readRtf(common::writeRtf(doc), back);
    // Whatever the damaged input left in the document must come through a write and a read with
    // the same text.
    QCOMPARE(rawText(back), text);
}

void Rtf::truncatedPrefixesLoadWhatTheyCan() {
    QTextDocument whole;
    common::readRtf(kCzech, whole);
    const QString full = whole.toPlainText();
    for (int n = 0; n <= kCzech.size(); ++n) {
        // A prefix too short to be known as RTF would be loaded as plain text and show its own
        // markup, so it is passed over.
        if (!common::looksLikeRtf(kCzech.left(n))) continue;
        QTextDocument doc;
        common::readRtf(kCzech.left(n), doc);
        const QString got = doc.toPlainText();
        // A prefix never invents text: what it shows is the start of the whole text.
        // A cut "\\pard" reads as "\\par", so paragraph breaks may differ.
        QVERIFY2(QString(full).remove('\n').startsWith(QString(got).remove('\n')), qPrintable(got));
    }
}

// Supplies main, which sets up the application object and runs the slots. The moc output is
// included after it because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(Rtf)
#include "test_rtf.moc"
