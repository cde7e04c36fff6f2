// The drop-down list: a sorted one keeps the Czech order as lines come, and Click comes for a
// line picked by the user or set by code, never for a line that only arrived.

#include <QtTest>

#include "ui/combo_box.h"

class ComboBoxes : public QObject {
    Q_OBJECT
  private slots:
    void sortedAsCzech_data() {
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("ch after h")
            << QStringList{"chřest", "hrách", "cibule"} << QStringList{"cibule", "hrách", "chřest"};
        QTest::newRow("marked lines first")
            << QStringList{"dvouděložné", "*květy bílé", "jednoděložné"}
            << QStringList{"*květy bílé", "dvouděložné", "jednoděložné"};
        QTest::newRow("case ignored, equal lines keep their order")
            << QStringList{"Řepa", "rajče", "řepa"} << QStringList{"rajče", "Řepa", "řepa"};
    }
    void sortedAsCzech() {
        QFETCH(QStringList, added);
        QFETCH(QStringList, shown);
        ui::ComboBox box(nullptr, "Combo1", true);
        for (const QString& a : added) box.AddItem(a);
        QCOMPARE(box.items(), shown);
        ui::ComboBox plain(nullptr, "Combo2");
        for (const QString& a : added) plain.AddItem(a);
        QCOMPARE(plain.items(), added);
    }

    void clickWhenPicked() {
        ui::ComboBox box(nullptr, "Combo1", true);
        int clicks = 0;
        box.Click = [&clicks] { ++clicks; };
        box.AddItem("b");
        box.AddItem("a");
        QCOMPARE(clicks, 0);
        box.setListIndex(1);
        QCOMPARE(clicks, 1);
        QCOMPARE(box.Text(), QString("b"));
        box.setListIndex(1);  // the same line again still clicks
        QCOMPARE(clicks, 2);
        box.setListIndex(7);
        QCOMPARE(box.ListIndex(), -1);
        QCOMPARE(clicks, 2);
        emit box.activated(0);
        QCOMPARE(clicks, 3);
    }
};

QTEST_MAIN(ComboBoxes)
#include "test_combo_box.moc"
