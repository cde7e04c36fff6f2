// The toolbar control and the filters of the open dialog.

#include <QToolButton>
#include <QtTest>

#include "ui/dialogs.h"
#include "ui/toolbar.h"

using namespace ui;

class ToolbarTest : public QObject {
    Q_OBJECT
  private slots:
    void buttonsPassTheirKeys() {
        QWidget window;
        Toolbar bar(&window, "Toolbar1");
        QPixmap p(15, 15);
        p.fill(Qt::red);
        bar.setButtons({{.key = "kone", .picture = p},
                        {.key = ""},
                        {.key = "ulozit", .picture = p, .accessible = "uložit"}});
        QCOMPARE(bar.keys(), (QStringList{"kone", "ulozit"}));
        QCOMPARE(bar.button("ulozit")->accessibleName(), QString::fromUtf8("uložit"));
        QVERIFY(bar.button("kone")->text().isEmpty() && bar.button("kone")->toolTip().isEmpty());
        QStringList clicked;
        bar.ButtonClick = [&](const QString& key) { clicked << key; };
        QVERIFY(bar.clickButton("ulozit"));
        QVERIFY(!bar.clickButton("tisk"));
        bar.setEnabled(false);
        QVERIFY(!bar.clickButton("kone"));
        QCOMPARE(clicked, QStringList{"ulozit"});
        // The separator stands between the buttons.
        QVERIFY(bar.button("ulozit")->x() > bar.button("kone")->geometry().right() + 4);
    }

    void fileFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("qt");
        QTest::newRow("pictures") << "Obrázky|*.jpg;*.bmp;*.gif"
                                  << QString::fromUtf8("Obrázky (*.jpg *.bmp *.gif)");
        QTest::newRow("all") << QString::fromUtf8("Všechny soubory|*.*")
                             << QString::fromUtf8("Všechny soubory (*.*)");
        QTest::newRow("two") << "A|*.a|B|*.b"
                             << "A (*.a);;B (*.b)";
    }
    void fileFilters() {
        QFETCH(QString, filter);
        QFETCH(QString, qt);
        QCOMPARE(qtFileFilter(filter), qt);
    }
};

QTEST_MAIN(ToolbarTest)
#include "test_toolbar.moc"
