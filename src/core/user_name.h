#pragma once
// The rule for a pupil's name: it names the per-user results file and stands in every result
// line, so the test menu and the tablet viewer check it the same way.

#include <QString>

namespace core {

// The suffix of the per-user results file the name becomes.
QString resultsFileSuffix();

// Characters a name refuses: the eleven that a file name or a result line cannot hold,
// control characters and what Windows-1250 cannot hold.
bool nameCharRefused(QChar c);
bool nameTextRefused(const QString& text);
// A name that may become the per-user results file.
bool nameAcceptable(const QString& name);

// The system's log-on name as a pupil's name: empty when it holds a refused character, cut
// to the longest name that fits when it is too long.
QString logOnNameAsUserName(const QString& logOn);

}  // namespace core
