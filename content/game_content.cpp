/*
 * Writes the pictures and sounds that the game tables name into the application folder. Crossword
 * files come first: backgrounds are plain cards, made when absent, and the rest are clue drawings.
 * The memory and habitat pictures follow as cards without a title, with GIF and WAV files encoded
 * by hand in writeGif and writeWav. A file that cannot be written there throws and ends the run.
 */
#include "content/game_content.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <stdexcept>

#include "content/card.h"
#include "games/crossword/clue_drawing.h"
#include "games/crossword/crossword_table.h"
#include "games/habitat/habitat_game.h"
#include "games/memory/memory_game.h"

namespace content {

namespace {

// With the folder "/app", the table name "\a\b.jpg" becomes "/app/a/b.jpg".
QString path(const QString& appFolder, QString file) {
    file.replace('\\', '/');
    while (file.startsWith('/')) file.remove(0, 1);
    return appFolder + "/" + file;
}

// A GIF (Qt writes none): 256 greys, each pixel one 9-bit code, a clear code before the
// table would grow, so no compression is needed.
void writeGif(const QString& file, const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QByteArray out("GIF89a");
    auto word = [&](int v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    word(grey.width());
    word(grey.height());
    // 0xF7 announces a global colour table of 256 entries, which the loop below fills so that
    // entry i is grey level i. A pixel's value is then its own index.
    out.append(char(0xF7)).append(char(0)).append(char(0));
    for (int i = 0; i < 256; ++i) out.append(char(i)).append(char(i)).append(char(i));
    out.append(',');
    word(0);
    word(0);
    word(grey.width());
    word(grey.height());
    out.append(char(0)).append(char(8));
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Codes go in from the lowest bit up, as GIF wants, and whole bytes are moved out as soon as
    // eight bits are ready.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int run = 0;
    put(256);
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            // At most 253 pixels follow a clear code. The first adds no entry to the decoder's
            // table, so 252 entries fill 258 to 509 and stay under 512, where codes would widen to
            // 10 bits.
            if (++run == 254) {
                put(256);
                run = 1;
            }
            put(grey.constScanLine(y)[x]);
        }
    put(257);
    if (count) codes.append(char(bits & 0xFF));
    // GIF data comes in blocks of at most 255 bytes, each led by its length; the zero byte after
    // the loop ends them.
    for (int i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        out.append(char(block.size())).append(block);
    }
    out.append(char(0)).append(';');
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
        throw std::runtime_error(("cannot write picture " + file).toStdString());
}

// A short tone of our own for every biotope: 8-bit mono WAV.
void writeWav(const QString& file, int hertz) {
    constexpr int rate = 8000;
    QByteArray samples;
    // Half a second, 4000 samples. 8-bit WAV is unsigned, so the wave swings around 128, between
    // 68 and 188.
    for (int i = 0; i < rate / 2; ++i)
        samples.append(char(128 + 60 * std::sin(2 * M_PI * hertz * i / rate)));
    QByteArray out("RIFF");
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); };
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the
    // samples.
    u32(36 + quint32(samples.size()));
    out.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    out.append("data");
    u32(quint32(samples.size()));
    out.append(samples);
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(out) != out.size())
        throw std::runtime_error(("cannot write sound " + file).toStdString());
}

}  // namespace

void writeGameContent(const QString& appFolder, bool small) {
    const QSize size = small ? QSize(80, 60) : QSize(400, 300);
    for (const QString& file : games::crosswordFiles()) {
        QString relative = file;
        relative.replace('\\', '/');
        while (relative.startsWith('/')) relative.remove(0, 1);
        const QString path = appFolder + "/" + relative;
        const QString stem = QFileInfo(relative).completeBaseName();
        if (stem.startsWith(QLatin1String("pozadi"))) {
            // A background another part of the content wrote stays as it is.
            if (QFileInfo::exists(path)) continue;
            writePicture(path, drawCard(small ? QSize(100, 70) : QSize(1000, 700),
                                        colourFor(stem).lighter(175), QString()));
            continue;
        }
        // Drawn over a chapter's card of the same name: a card would write the answer.
        writePicture(path, games::drawClue(games::crosswordClue(file), size));
    }
    QStringList own = games::memoryGameFiles() + games::habitatGameFiles();
    for (const QString& file : own) {
        const QImage card = drawCard(size, colourFor(file), QString());
        if (file.endsWith(QLatin1String(".gif")))
            writeGif(path(appFolder, file), card.scaled(32, 32));
        else
            writePicture(path(appFolder, file), card);
    }
    // The step is added before use, so the first sound is 385 Hz, the second 440 Hz.
    int hertz = 330;
    for (const QString& file : games::habitatGameSounds())
        writeWav(path(appFolder, file), hertz += 55);
}

}  // namespace content
