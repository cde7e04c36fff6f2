#pragma once
// The administrator password file data.dat of the application folder: one line, the password
// hash record "pbkdf2-sha256$<rounds>$<salt>$<hash>" (salt and hash in Base64), or an old
// line of shifted characters from installations before the record.

#include <QByteArray>
#include <QString>

namespace admin {

QString passwordFile();  // application folder + "/data.dat"

constexpr const char* kRecordPrefix = "pbkdf2-sha256$";
constexpr int kRounds = 100000;

// A new record of `password` with a fresh random salt.
QString hashRecord(const QString& password, int rounds = kRounds);
bool isHashRecord(const QString& stored);

// True when `typed` is the password of `stored`: a record is hashed with its own salt and
// rounds, an old line is compared after shifting each typed character by the offset setting
// (no match while it is unset). Both compare in constant time.
bool passwordMatches(const QString& typed, const QByteArray& stored);

// The stored text as the login reads it: every line of the file joined without separators.
// Raises 53 when the file is missing, 75 when something is there that cannot be read.
QByteArray readStoredPassword();

// Replaces the file whole with one record of `password`; raises 75 when it cannot be written.
void savePassword(const QString& password);

// PBKDF2 with HMAC-SHA256 (RFC 8018): `bytes` bytes of key from `password` and `salt`.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int rounds, int bytes);

// True when the two byte strings are equal, taking the same time wherever they differ.
bool constantTimeEqual(const QByteArray& a, const QByteArray& b);

}  // namespace admin
