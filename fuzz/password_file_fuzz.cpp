// The administrator password file data.dat: a hash record, or an old line of shifted
// characters. Whatever it holds, the login only says yes or no, and says yes only to the
// password it was made of. Input: the typed text on the first line, the stored line after it.

#include "admin/password.h"
#include "common/cp1250.h"
#include "support.h"

namespace {

// A record that asks for more rounds than a run may take is only parsed, not hashed.
bool cheap(const QByteArray& stored) {
    if (!stored.startsWith(admin::kRecordPrefix)) return true;
    const QByteArray rest = stored.mid(qstrlen(admin::kRecordPrefix));
    bool ok = false;
    const long rounds = rest.left(rest.indexOf('$')).toLong(&ok);
    return !ok || rounds <= 64;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray in = fuzz::bytesOf(data, size);
    const qsizetype end = in.indexOf('\n');
    const QString typed = common::decode1250(end < 0 ? in : in.left(end));
    const QByteArray stored = end < 0 ? QByteArray() : in.mid(end + 1);

    qunsetenv("FLAVINKA_LEGACY_PASSWORD_OFFSET");
    if (cheap(stored) && !stored.startsWith(admin::kRecordPrefix))
        fuzz::check(!admin::passwordMatches(typed, stored), "an old line needs the offset");
    qputenv("FLAVINKA_LEGACY_PASSWORD_OFFSET", "7");
    if (cheap(stored)) (void)admin::passwordMatches(typed, stored);

    // A record made of the typed text takes it, and only it.
    const QString record = admin::hashRecord(typed, 2);
    fuzz::check(admin::isHashRecord(record), "a record is told apart", record);
    fuzz::check(admin::passwordMatches(typed, record.toLatin1()), "a record takes its password");
    fuzz::check(!admin::passwordMatches(typed + 'x', record.toLatin1()),
                "a record takes no other password");
    return 0;
}
