/*
 * Keeps one run record and one replaceable random source for the whole program, and turns a count
 * of right answers into the texts a result needs. The count becomes a rounded percentage, which
 * then decides the grade, the result line's field and whether the on-line post is offered. Start
 * and end times go to session(), so markStart() and markEnd() must both have run before
 * elapsedRun() describes a finished run.
 */
#include "quizzes/common/run_state.h"

#include <QRandomGenerator>
#include <QUrl>

#include "common/settings.h"
#include "core/czech_format.h"
#include "platform/services.h"
#include "quizzes/common/quiz_session.h"
#include "ui/dialogs.h"

namespace quizzes {

TestRun& run() {
    static TestRun r;
    return r;
}

namespace {
std::function<double()>& randomSource() {
    static std::function<double()> s;
    return s;
}
}  // namespace

// Also drops an installed random source, so a replacement has to be set after the reset, not
// before it. The session's marks and times are left alone.
void resetRun() {
    run() = TestRun();
    randomSource() = {};
}

double rnd() {
    if (randomSource()) return randomSource()();
    return QRandomGenerator::global()->generateDouble();
}

void setRandomSource(std::function<double()> source) {
    randomSource() = std::move(source);
}

// Integer arithmetic throughout, so no floating-point error can tip an exact half. 1 of 8 gives 12
// remainder 4, a half on an even 12, and stays 12; 3 of 8 gives 37 remainder 4 and goes up to 38.
// An n of zero or less yields 0.
int percentValue(int right, int n) {
    if (n <= 0) return 0;
    const int num = right * 100;
    int q = num / n;
    const int twice = 2 * (num % n);
    if (twice > n || (twice == n && q % 2 == 1)) ++q;
    return q;
}

QString percentText(int right, int n) {
    return QString::number(percentValue(right, n));
}

QString percentField(const QString& p) {
    if (p == QLatin1String("100")) return QStringLiteral("STO");
    if (p.toInt() < 10) return "0" + p;
    return p;
}

// Takes the rounded percentage: 179 of 200 is 89.5, becomes 90 and earns grade 1.
int gradeNumber(int percent) {
    if (percent >= 90) return 1;
    if (percent >= 75) return 2;
    if (percent >= 45) return 3;
    if (percent >= 25) return 4;
    return 5;
}

QString gradeWord(int percent, bool padded) {
    switch (gradeNumber(percent)) {
        case 1:
            return padded ? QStringLiteral("VÝBORNĚ!  ") : QStringLiteral("VÝBORNĚ!");
        case 2:
            return QStringLiteral("Chvalitebně");
        case 3:
            return padded ? QStringLiteral("Dobře     ") : QStringLiteral("Dobře");
        case 4:
            return QStringLiteral("Dostatečně");
        default:
            return QStringLiteral("Nedostatečně");
    }
}

// A negative duration counts as zero and part seconds are cut off: 425999 ms is 425 s, shown as
// 0:07:05.
QString elapsedText(qint64 ms) {
    const qint64 s = ms < 0 ? 0 : ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void markStart() {
    session().start(platform::clock().monotonicMs());
}
void markEnd() {
    session().end(platform::clock().monotonicMs());
}
QString elapsedRun() {
    return session().elapsed();
}

QString resultLine(const QString& p, const QString& grade, const QString& name,
                   const QString& elapsed, const QDateTime& now, const QString& testName) {
    return percentField(p) + "% " + " - " + grade + " - " + name + " - " + "čas: " + elapsed +
           " - dne: " + core::czechDate(now.date()) + " v " + core::czechTime(now.time()) + " - " +
           testName;
}

QString resultLineNow(const QString& p, const QString& grade, const QString& name,
                      const QString& elapsed, const QString& testName) {
    return resultLine(p, grade, name, elapsed, platform::clock().now(), testName);
}

QString postAddress(const QString& scheme, const QString& name, const QDateTime& now,
                    const QString& p, const QString& grade, const QString& elapsed,
                    const QString& testName) {
    // Encoding leaves plain ASCII, so fromLatin1 loses nothing, and an "&" or "=" in a name cannot
    // split the query.
    auto enc = [](const QString& v) { return QString::fromLatin1(QUrl::toPercentEncoding(v)); };
    const QString datum = core::czechDate(now.date()) + " v " + core::czechTime(now.time());
    return scheme + "://" + settings::siteHost() + "/vysledky/pridavac.php?jmeno=" + enc(name) +
           "&datum=" + enc(datum) + "&procento=" + enc(p) + "&znamka=" + enc(grade) +
           "&doba=" + enc(elapsed) + "&druh=" + enc(testName);
}

void offerOnlinePost(const QString& scheme, const QString& name, const QString& p,
                     const QString& grade, const QString& elapsed, const QString& testName) {
    if (p.toInt() < 75) return;
    if (ui::MsgBox(QStringLiteral("Chceš zapsat výsledek do ON-LINE přehledu na ") +
                       settings::siteHost() + "?",
                   ui::vbYesNo, QStringLiteral("Dotaz...")) != ui::vbYes)
        return;
    // The time is read after the answer, so it can be later than the one in the saved line.
    platform::shell().open(
        postAddress(scheme, name, platform::clock().now(), p, grade, elapsed, testName));
}

}  // namespace quizzes
