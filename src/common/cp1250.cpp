#include "common/cp1250.h"

#include <iconv.h>

#include <array>
#include <mutex>
#include <unordered_map>

namespace common {

namespace {

// The upper half of the code page, built once through iconv. Undefined bytes map to U+FFFD
// on reading, so nothing is lost silently on a round trip of a valid file.
struct Table {
    std::array<char16_t, 128> high{};
    std::unordered_map<char16_t, unsigned char> back;

    Table() {
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1250");
        for (int b = 0x80; b < 0x100; ++b) {
            char in = static_cast<char>(b);
            char out[4] = {0, 0, 0, 0};
            char* inp = &in;
            char* outp = out;
            size_t inLeft = 1, outLeft = sizeof out;
            char16_t u = 0xFFFD;
            if (cd != reinterpret_cast<iconv_t>(-1)) {
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<size_t>(-1) &&
                    outLeft == 2) {
                    u = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                              (static_cast<unsigned char>(out[1]) << 8));
                }
            }
            high[b - 0x80] = u;
            if (u != 0xFFFD) back.emplace(u, static_cast<unsigned char>(b));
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
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out.append(b < 0x80 ? QChar(b) : QChar(t.high[b - 0x80]));
    }
    return out;
}

QByteArray encode1250(const QString& text, bool* ok) {
    const Table& t = table();
    QByteArray out;
    out.reserve(text.size());
    bool good = true;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            out.append(static_cast<char>(u));
            continue;
        }
        auto it = t.back.find(u);
        if (it == t.back.end()) {
            out.append('?');
            good = false;
        } else {
            out.append(static_cast<char>(it->second));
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
