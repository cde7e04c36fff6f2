// The demo content tree and the demo medium as the build wrote them can be copied onto a
// Windows share, which does not tell apart two names that differ by case alone.

#include <QDirIterator>
#include <QHash>
#include <QtTest>

namespace {

// Every pair of paths below `root` that differ by case alone, one pair a line.
QStringList caseTwins(const QString& root) {
    QHash<QString, QString> byFolded;
    QStringList twins;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(root).relativeFilePath(it.next());
        const QString folded = path.toCaseFolded();
        const auto seen = byFolded.constFind(folded);
        if (seen == byFolded.cend())
            byFolded.insert(folded, path);
        else
            twins << *seen + " | " + path;
    }
    twins.sort();
    return twins;
}

}  // namespace

class TreeCase : public QObject {
    Q_OBJECT
  private slots:
    void noNamesDifferByCaseAlone_data() {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("stamp");  // what the build leaves once the tree is written
        const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
        const QString medium = qEnvironmentVariable("FLAVINKA_MEDIUM");
        QTest::newRow("content tree") << build + "/soubory"
                                      << ".generated";
        QTest::newRow("demo medium") << medium << ".written";
    }
    void noNamesDifferByCaseAlone() {
        QFETCH(QString, root);
        QFETCH(QString, stamp);
        if (!QFileInfo::exists(root + "/" + stamp)) QSKIP("not written by this build");
        const QStringList twins = caseTwins(root);
        QVERIFY2(twins.isEmpty(), qPrintable(twins.join('\n')));
    }

    // The check itself: names in other case are found in any folder, and nothing else is.
    void twinsAreFound() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QDir d(dir.path());
        QVERIFY(d.mkpath(QStringLiteral("texty/hádej")));
        QVERIFY(d.mkpath(QStringLiteral("Texty/Hádej")));
        for (const QString& name :
             {QStringLiteral("texty/hádej/Šťovík.rtf"), QStringLiteral("texty/hádej/šťovík.rtf"),
              QStringLiteral("Aloe vera.jpg"), QStringLiteral("aloe.jpg")}) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QStringList twins = caseTwins(dir.path());
        QCOMPARE(twins.size(), 3);  // the folder, its subfolder and the Czech letters' file
        QCOMPARE(twins.filter(QStringLiteral("Šťovík")).size(), 1);
    }
};

QTEST_MAIN(TreeCase)
#include "test_tree_case.moc"
