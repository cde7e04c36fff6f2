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
        // An entry with an empty key is a separator: it takes up room in the bar but is missing
        // from keys().
        bar.setButtons({{.key = "kone", .picture = p},
                        {.key = ""},
                        {.key = "ulozit", .picture = p, .accessible = "uložit"}});
        QCOMPARE(bar.keys(), (QStringList{"kone", "ulozit"}));
        QCOMPARE(bar.button("ulozit")->accessibleName(), QString::fromUtf8("uložit"));
        // A button with a picture shows neither text nor a tip, so the accessible name is what a
        // screen reader has to go by.
        QVERIFY(bar.button("kone")->text().isEmpty() && bar.button("kone")->toolTip().isEmpty());
        QStringList clicked;
        bar.ButtonClick = [&](const QString& key) { clicked << key; };
        QVERIFY(bar.clickButton("ulozit"));
        // An unknown key is answered with false, as is a known one while the bar is disabled.
        QVERIFY(!bar.clickButton("tisk"));
        bar.setEnabled(false);
        QVERIFY(!bar.clickButton("kone"));
        // The list holds the one accepted press, so the two refused ones did not reach the handler
        // either.
        QCOMPARE(clicked, QStringList{"ulozit"});
        // The separator stands between the buttons.
        QVERIFY(bar.button("ulozit")->x() > bar.button("kone")->geometry().right() + 4);
    }

    // A bar makes its buttons when it first shows or one is asked for; made then they show
    // with the bar, in their places, disabled with it, and press as the bar's own.
    void buttonsComeWhenFirstNeeded_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("shown") << "show" << true;
        QTest::newRow("shown disabled") << "show" << false;
        QTest::newRow("asked for, then shown") << "ask" << true;
        QTest::newRow("set while shown") << "set shown" << true;
        QTest::newRow("set while shown, disabled") << "set shown" << false;
    }
    void buttonsComeWhenFirstNeeded() {
        QFETCH(QString, first);
        QFETCH(bool, enabled);
        QWidget window;
        window.resize(300, 100);
        Toolbar bar(&window, "Toolbar1");
        bar.resize(200, 24);
        bar.setEnabled(enabled);
        QPixmap p(15, 15);
        p.fill(Qt::red);
        const QList<ToolbarButton> buttons = {{.key = "kone", .picture = p, .accessible = "konec"},
                                              {.key = ""},
                                              {.key = "ulozit", .picture = p}};
        if (first == "set shown") {
            window.show();
            bar.setButtons(buttons);
        } else {
            bar.setButtons(buttons);
            // The bar is hidden on its own, so showing the window does not show it and the buttons
            // are not needed yet.
            bar.setVisible(false);
            window.show();
            // Asking for the keys makes the buttons while the bar is still hidden; showing it
            // later must not make them again.
            if (first == "ask") QCOMPARE(bar.keys(), (QStringList{"kone", "ulozit"}));
            bar.setVisible(true);
        }
        QToolButton* kone = bar.button("kone");
        QToolButton* save = bar.button("ulozit");
        QVERIFY(kone && save);
        // Two, not four, even when the bar was asked first and shown afterwards. The separator is
        // no QToolButton.
        QCOMPARE(bar.findChildren<QToolButton*>().size(), 2);
        // Qt leaves a child hidden when it is added to a parent already on screen, so the "set
        // shown" rows need the bar to show its buttons itself.
        QVERIFY(kone->isVisible() && save->isVisible());
        QCOMPARE(save->isEnabled(), enabled);
        QCOMPARE(kone->accessibleName(), QStringLiteral("konec"));
        QCOMPARE(kone->geometry(), QRect(1, 1, 22, 22));
        // The first button starts at 1, the next place is 23 further on (22 wide and a gap of 1),
        // and the separator adds 6, which gives 30.
        QCOMPARE(save->x(), 1 + 23 + 6);
        QStringList clicked;
        bar.ButtonClick = [&](const QString& key) { clicked << key; };
        // Qt ignores click() on a disabled button, so the disabled rows expect an empty list.
        save->click();
        QCOMPARE(clicked, enabled ? QStringList{"ulozit"} : QStringList{});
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
        // The filter alternates names and patterns between bars. The patterns of one name go into
        // brackets with spaces for semicolons, and pairs are joined by ";;", so "A|*.a|B|*.b"
        // becomes "A (*.a);;B (*.b)".
        QCOMPARE(qtFileFilter(filter), qt);
    }
};

QTEST_MAIN(ToolbarTest)
#include "test_toolbar.moc"
