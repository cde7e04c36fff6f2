#include <QtTest>

#include "common/text_file.h"
#include "support/fixture.h"

class TextFiles : public QObject {
    Q_OBJECT
private slots:
    void dummy() { testing::Fixture f; QVERIFY(true); }
};

QTEST_MAIN(TextFiles)
#include "test_text_files.moc"
