// The folder list: its lines, opening, one level up, and a folder that is not there.

#include <QTemporaryDir>
#include <QtTest>

#include "common/runtime_error.h"
#include "ui/dir_list_box.h"

// Moves a folder list with setPath, up and openHighlighted, then reads back its path, its lines
// and its change callback. Each test builds its own list under a bare parent widget. Expected
// values come from a temporary directory or from the root, so no test relies on a fixed folder on
// the machine.
class DirList : public QObject {
    Q_OBJECT
  private slots:
    void linesFromTheRootDownThenTheSubfolders() {
        QTemporaryDir dir;
        for (const char* d : {"a/Zeta", "a/alfa", "a/beta", "a/.skryta"})
            QVERIFY(QDir(dir.path()).mkpath(d));
        QWidget parent;
        ui::DirListBox list(&parent, "Dir1");
        int changes = 0;
        list.Change = [&] { ++changes; };
        list.setPath(dir.path() + "/a/");
        QCOMPARE(changes, 1);
        QCOMPARE(list.Path(), dir.path() + "/a");
        // For "/tmp/x" there are 2 slashes, so depth is 4: "/", "tmp", "x" and "a" take indexes 0
        // to 3 and the subfolders start at 4. ListCount is then 7, because ".skryta" gets no line.
        const int depth = dir.path().count('/') + 2;  // "/", each part of the path, "a"
        QCOMPARE(list.ListCount(), depth + 3);
        QCOMPARE(list.folderAt(0), QStringLiteral("/"));
        QCOMPARE(list.folderAt(depth - 1), dir.path() + "/a");
        // Order ignores case: by character code "Zeta" would come before "alfa".
        QCOMPARE(list.List(depth).trimmed(), QStringLiteral("alfa"));
        QCOMPARE(list.List(depth + 2).trimmed(), QStringLiteral("Zeta"));
        QCOMPARE(list.item(depth)->data(Qt::AccessibleTextRole).toString(), QStringLiteral("alfa"));
        QCOMPARE(list.ListIndex(), -1);

        list.setPath(dir.path() + "/a");  // the same folder: no change
        QCOMPARE(changes, 1);
        list.up();
        QCOMPARE(list.Path(), dir.path());
        QCOMPARE(changes, 2);
    }

    void theRootHasNoParent() {
        QWidget parent;
        ui::DirListBox list(&parent, "Dir1");
        list.setPath("/");
        list.up();
        QCOMPARE(list.Path(), QStringLiteral("/"));
        QCOMPARE(list.folderAt(0), QStringLiteral("/"));
    }

    void aMissingFolderRaises76AndKeepsTheList() {
        QTemporaryDir dir;
        QWidget parent;
        ui::DirListBox list(&parent, "Dir1");
        list.setPath(dir.path());
        try {
            list.setPath(dir.path() + "/neni");
            QFAIL("no error");
        } catch (const common::RuntimeError& e) {
            QCOMPARE(e.number(), int(common::ErrPathNotFound));
        }
        QCOMPARE(list.Path(), dir.path());
    }

    void aFolderGoneMeanwhileIsNotOpened() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("pryc"));
        QWidget parent;
        ui::DirListBox list(&parent, "Dir1");
        list.setPath(dir.path());
        // "pryc" is the sole subfolder, so it is the last line.
        list.setListIndex(list.ListCount() - 1);
        QVERIFY(QDir(dir.path() + "/pryc").removeRecursively());
        list.openHighlighted();
        QCOMPARE(list.Path(), dir.path());
        // The stale line is gone too: the last one is now the open folder itself.
        QCOMPARE(list.folderAt(list.ListCount() - 1), dir.path());
    }
};

QTEST_MAIN(DirList)
#include "test_dir_list_box.moc"
