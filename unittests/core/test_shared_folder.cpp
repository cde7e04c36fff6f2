#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QtTest>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/results_store.h"
#include "core/state.h"
#include "core/user_tree.h"
#include "support/fixture.h"

// An installation in a group folder, shared by several accounts: what the first account makes
// in the user data tree the others can write too. In a folder of one account nothing changes.
class SharedFolder : public QObject {
    Q_OBJECT
  private slots:
    void groupWriteFollowsFolder_data() {
        QTest::addColumn<bool>("group");
        QTest::addColumn<bool>("start");  // the start-up makes the tree; else the first save
        QTest::newRow("group folder, start-up") << true << true;
        QTest::newRow("group folder, first save") << true << false;
        QTest::newRow("folder of one account") << false << true;
    }
    void groupWriteFollowsFolder() {
        QFETCH(bool, group);
        QFETCH(bool, start);
        testing::Fixture f;
        const mode_t mask = ::umask(022);
        QCOMPARE(::chmod(QFile::encodeName(f.root()).constData(), group ? 02775 : 0755), 0);
        if (start) {
            core::createUserFolders();
            QVERIFY(core::createChapterFolders(QStringLiteral("soubory_uzivatel/pridane_foto")));
            core::createAllResultsFile();
            common::writeText(common::appPath("soubory_uzivatel/poznamky/a.rtf"), "{\\rtf1 x}");
        }
        core::state().jmeno = QStringLiteral("Eva");
        const bool saved = core::storeResult(QStringLiteral("90% Eva"));
        ::umask(mask);
        QVERIFY(saved);

        QStringList made{f.path("soubory_uzivatel")};
        QDirIterator it(f.path("soubory_uzivatel"),
                        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) made << it.next();
        QVERIFY(made.contains(f.path("soubory_uzivatel/vysledky/uzivatele/Eva.txt")));
        QVERIFY(made.size() > (start ? 40 : 4));
        for (const QString& p : made) {
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(p).constData(), &st), 0);
            QVERIFY2(bool(st.st_mode & S_IWGRP) == group, qPrintable(p));
            // The group of a set-group-ID folder goes on to what is made in it.
            if (group && S_ISDIR(st.st_mode)) QVERIFY2(st.st_mode & S_ISGID, qPrintable(p));
        }
    }
};

QTEST_MAIN(SharedFolder)
#include "test_shared_folder.moc"
