/*
 * Creates, reads and checks the one line that holds the administrator password. savePassword
 * writes what hashRecord builds; at login readStoredPassword fetches the line, and passwordMatches
 * sends it by its prefix to recordMatches or legacyMatches. Making and checking a record both go
 * through derive, so they agree on the encoding and the key length.
 */
#include "admin/password.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include "common/app_folder.h"
#include "common/cp1250.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "common/text_file.h"

namespace admin {

namespace {

constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// 1,000,000 with the present kRounds. A record made with more rounds than this would be refused at
// login.
constexpr int kMaxRounds = 10 * kRounds;

QByteArray derive(const QString& password, const QByteArray& salt, int rounds) {
    return pbkdf2Sha256(password.toUtf8(), salt, rounds, kHashBytes);
}

}  // namespace

// Here rather than Qt Network's digestor, which would tie Qt Network to the start of the program.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int bytes) {
    // The key is set once here; reset() drops the data but keeps the key, so each HMAC below
    // starts from the same password.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    QByteArray key;
    // Each block adds 32 bytes. For 32 bytes one block is enough; for 40 the size goes 0, 32, 64
    // and left() cuts the rest.
    for (quint32 block = 1; key.size() < bytes; ++block) {
        // The block number counts from 1 and goes in with the high byte first: block 1 is 0, 0, 0,
        // 1.
        const char index[4] = {char(block >> 24), char(block >> 16), char(block >> 8), char(block)};
        mac.reset();
        mac.addData(salt);
        mac.addData(index, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        // Starts at 1 because the first round is already in `u`; with rounds = 1 the loop does not
        // run.
        for (int i = 1; i < rounds; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (qsizetype j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
        }
        key += t;
    }
    return key.left(bytes);
}

namespace {

bool recordMatches(const QString& typed, const QByteArray& stored) {
    // Base64 has no '$', so a whole record always splits into three parts.
    const QList<QByteArray> parts = stored.mid(qstrlen(kRecordPrefix)).split('$');
    if (parts.size() != 3) return false;
    bool ok = false;
    const int rounds = parts[0].toInt(&ok);
    // A damaged count must not hold the login for minutes.
    if (!ok || rounds < 1 || rounds > kMaxRounds) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1]);
    const QByteArray hash = QByteArray::fromBase64(parts[2]);
    // fromBase64 skips characters it does not know instead of failing, so the lengths are checked
    // here.
    if (salt.isEmpty() || hash.size() != kHashBytes) return false;
    return constantTimeEqual(derive(typed, salt, rounds), hash);
}

bool legacyMatches(const QString& typed, const QByteArray& stored) {
    const std::optional<int> offset = settings::legacyPasswordOffset();
    if (!offset) return false;
    bool fits = true;
    const QByteArray codes = common::encode1250(typed, &fits);
    QByteArray shifted;
    shifted.reserve(codes.size());
    for (const char c : codes) {
        // Without the cast a signed char would turn code 225 into -31. With an offset of 3, code
        // 254 gives 257, which clears `fits`.
        const int v = static_cast<unsigned char>(c) + *offset;
        fits = fits && v >= 0 && v <= 255;
        shifted.append(static_cast<char>(v & 0xff));
    }
    // The comparison stands first so that it runs even when `fits` is already false.
    return constantTimeEqual(shifted, stored) && fits;
}

}  // namespace

QString passwordFile() {
    return common::appFolder() + QStringLiteral("/data.dat");
}

bool constantTimeEqual(const QByteArray& a, const QByteArray& b) {
    // The length is no secret of the hash; for an old line it is that of the typed text.
    unsigned diff = a.size() == b.size() ? 0u : 1u;
    const qsizetype n = qMax(a.size(), b.size());
    // Runs over the longer string with no early exit. Missing bytes count as 0, and the length
    // test above keeps "a" apart from "a" with a zero byte after it.
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? a[i] : 0;
        const unsigned char y = i < b.size() ? b[i] : 0;
        diff |= unsigned(x ^ y);
    }
    return diff == 0;
}

QString hashRecord(const QString& password, int rounds) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // Fills the 16 bytes as four 32-bit numbers, so kSaltBytes must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / sizeof(quint32));
    return QString::fromLatin1(kRecordPrefix) + QString::number(rounds) + '$' +
           QString::fromLatin1(salt.toBase64()) + '$' +
           QString::fromLatin1(derive(password, salt, rounds).toBase64());
}

bool isHashRecord(const QString& stored) {
    return stored.startsWith(QLatin1String(kRecordPrefix));
}

bool passwordMatches(const QString& typed, const QByteArray& stored) {
    if (stored.startsWith(kRecordPrefix)) return recordMatches(typed, stored);
    return legacyMatches(typed, stored);
}

QByteArray readStoredPassword() {
    const QString path = passwordFile();
    QFile file(path);
    // Anything in the file's place that cannot be read, a folder included, is no missing file:
    // only a missing one leads to the first login.
    if (!file.open(QIODevice::ReadOnly)) {
        if (!QFileInfo::exists(path)) common::raiseMissing(path);
        throw common::RuntimeError(common::ErrPathFileAccess, "Cannot read " + path);
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw common::RuntimeError(common::ErrPathFileAccess, "Cannot read " + path);
    // A line end left in the bytes would become part of the hash and spoil the comparison.
    bytes.replace("\r", "");
    bytes.replace("\n", "");
    return bytes;
}

void savePassword(const QString& password) {
    common::writeLines(passwordFile(), {hashRecord(password)});
}

}  // namespace admin
