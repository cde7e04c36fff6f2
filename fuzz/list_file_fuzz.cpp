// List and text files as a teacher or another computer may leave them: any bytes, CR LF or LF
// line ends or none at the end. Reading keeps every line exactly, and the lines survive being
// written and read again; a file in the form the program writes survives byte for byte.

#include "common/cp1250.h"
#include "common/text_file.h"
#include "support.h"

namespace {

// The lines with their line ends make up the text, nothing trimmed, nothing added.
void linesMakeUpText(const QStringList& lines, const QString& text) {
    qsizetype pos = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        fuzz::check(!l.contains('\n'), "a line holds no line break", l);
        fuzz::check(text.mid(pos, l.size()) == l, "a line is the text as it stands", l);
        pos += l.size();
        if (text.mid(pos, 2) == QLatin1String("\r\n"))
            pos += 2;
        else if (text.mid(pos, 1) == QLatin1String("\n"))
            pos += 1;
        else if (pos == text.size() - 1 && text.back() == '\r' && i == lines.size() - 1)
            pos += 1;  // a last line with no line feed after its carriage return
        else
            fuzz::check(pos == text.size() && i == lines.size() - 1,
                        "only the last line may lack a line end");
    }
    fuzz::check(pos == text.size(), "no text is left out of the lines");
}

bool inWrittenForm(const QByteArray& bytes) {
    if (bytes.isEmpty()) return true;
    if (!bytes.endsWith("\r\n")) return false;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApp(argc, argv, fuzz::AppKind::Gui);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString folder = fuzz::scratchFolder();
    const QString path = folder + "/seznam.txt", copy = folder + "/kopie.txt";
    const QByteArray bytes = fuzz::bytesOf(data, size);
    common::writeBytes(path, bytes);

    const QString text = common::readText(path);
    fuzz::check(text == common::decode1250(bytes), "a text file is Windows-1250");
    const QStringList lines = common::readLines(path);
    fuzz::check(lines == common::splitLines(text), "lines are split as the text is");
    linesMakeUpText(lines, text);

    common::writeLines(copy, lines);
    fuzz::check(common::readLines(copy) == fuzz::asStored(lines), "written lines read back");
    const QByteArray written = common::readBytes(copy);
    if (inWrittenForm(bytes)) {
        fuzz::check(written.size() == bytes.size(), "a file in the written form keeps its length");
        for (qsizetype i = 0; i < bytes.size(); ++i)
            fuzz::check(written[i] == bytes[i], "a file in the written form survives a rewrite");
    }

    // The same lines with LF alone read the same, unless a line ends with a carriage return of
    // its own, which an LF file cannot tell from a line end.
    bool ownCr = false;
    for (const QString& l : lines) ownCr = ownCr || l.endsWith('\r');
    if (!ownCr) {
        QByteArray lf;
        for (const QString& l : lines) lf += common::encode1250(l) + '\n';
        common::writeBytes(copy, lf);
        fuzz::check(common::readLines(copy) == fuzz::asStored(lines), "LF line ends read as CR LF");
    }
    return 0;
}
