#include "common/cp1250.h"

#include <iconv.h>

#include <array>
#include <mutex>

namespace common {

namespace {

// The upper half of the code page, built once through iconv. The five bytes the code page
// leaves undefined (81, 83, 88, 90, 98) map to the C1 controls of the same number and back, as
// Windows does, so every byte of a line the program did not write survives a rewrite.
struct Table {
    std::array<char16_t, 128> high{};
    // Byte of every UTF-16 unit from 0x80 up; 0 where the code page has none.
    std::array<unsigned char, 0x10000> back{};

    Table() {
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
        for (int b = 0x80; b < 0x100; ++b) {
            char in = static_cast<char>(b);
            char out[4] = {0, 0, 0, 0};
            char* inp = &in;
            char* outp = out;
            size_t inLeft = 1, outLeft = sizeof out;
            auto u = static_cast<char16_t>(b);
            if (cd != reinterpret_cast<iconv_t>(-1)) {
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) &&
                    outLeft == 2) {
                    u = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                              (static_cast<unsigned char>(out[1]) << 8));
                }
            }
            high[b - 0x80] = u;
            if (back[u] == 0) back[u] = static_cast<unsigned char>(b);
        }
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
};

const Table& table() {
    static const Table t;
    return t;
}

}  // namespace

QString decode1250(const QByteArray& bytes) {
    const Table& t = table();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *d++ = b < 0x80 ? QChar(b) : QChar(t.high[b - 0x80]);
    }
    return out;
}

QByteArray encode1250(const QString& text, bool* ok) {
    const Table& t = table();
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    bool good = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            *d++ = static_cast<char>(u);
            continue;
        }
        const unsigned char b = t.back[u];
        if (b == 0) {
            *d++ = '?';
            good = false;
        } else {
            *d++ = static_cast<char>(b);
        }
    }
    if (ok) *ok = good;
    return out;
}

bool representableIn1250(const QString& text) {
    bool ok = true;
    encode1250(text, &ok);
    return ok;
}

}  // namespace common
