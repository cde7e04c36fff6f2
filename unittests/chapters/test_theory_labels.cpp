// The fixed labels of the theory chapters' drawing panels: every caption of the table lies on
// its own box, shows in the view that shows the box, is not cut off and is covered by nothing;
// and the inflorescences' term label that leads to the Asteraceae.

#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include "apps/program.h"
#include "chapters/structure/theory_labels.h"
#include "core/history.h"
#include "core/state.h"
#include "support/theory_tree.h"
#include "ui/choice_controls.h"
#include "ui/rich_text_box.h"

using namespace ui;

namespace {

using Env = testing::TheoryTree;

// Why the label cannot be read as a whole, or empty.
QString fault(QLabel* label, QWidget* top) {
    const QFontMetrics fm(label->font());
    const QRect inside = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                        -label->margin(), -label->margin());
    const QRect need = fm.boundingRect(inside, Qt::TextWordWrap | Qt::AlignLeft, label->text());
    if (need.width() > inside.width() || need.height() > inside.height())
        return QStringLiteral("needs %1x%2 in %3x%4")
            .arg(need.width())
            .arg(need.height())
            .arg(inside.width())
            .arg(inside.height());
    // Up to the window: inside every box that holds it, and under nothing in front of it or
    // beside it.
    for (QWidget* w = label; w != top && w->parentWidget() && !w->isWindow();
         w = w->parentWidget()) {
        QWidget* in = w->parentWidget();
        const QRect mine(label->mapTo(in, QPoint(0, 0)), label->size());
        if (!in->rect().contains(mine)) return "cut by " + in->objectName();
        const QObjectList& siblings = in->children();
        for (qsizetype i = 0; i < siblings.size(); ++i) {
            auto* s = qobject_cast<QWidget*>(siblings[i]);
            if (!s || s == w || !s->isVisible() || !s->geometry().intersects(mine)) continue;
            // Behind the box that holds the label is only what the box lies on.
            if (w != label && i < siblings.indexOf(w)) continue;
            return "covered by " + s->objectName();
        }
    }
    return QString();
}

// The labels of `box` with `caption`.
QList<QLabel*> labelsOn(QWidget* box, const QString& caption) {
    QList<QLabel*> out;
    for (QObject* o : box->children())
        if (auto* l = dynamic_cast<Label*>(o); l && l->Caption() == caption) out << l;
    return out;
}

}  // namespace

class TheoryLabels : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        apps::prepareApplication(*qApp);  // the program's fonts, as the pupils see them
    }

    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    // The views of a screen, one after the other: its opening view, then each view button.
    void everyCaptionOnItsBox_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("views");
        for (const char* w : {"Form44", "Form70", "Form82", "Form84", "Form88", "Form90", "Form104",
                              "Form109", "Form122"})
            QTest::newRow(w) << w << QStringList();
        QTest::newRow("Form78") << "Form78" << QStringList{"Command3", "Command4"};
    }

    void everyCaptionOnItsBox() {
        QFETCH(QString, window);
        QFETCH(QStringList, views);
        Env e;
        Form& w = testing::openTheory(window);
        QVERIFY(!e.f.app->ended());
        w.window()->show();
        // Each caption must be whole and uncovered in one of the views; a box behind the
        // panel of the view on screen shows in another.
        QMap<QString, QString> faults;  // box and caption: why it could not be read
        const auto look = [&] {
            for (const chapters::PanelLabels& row : chapters::panelLabels()) {
                if (window != QLatin1String(row.window)) continue;
                auto& box = w.control<PictureBox>(QString::fromUtf8(row.box));
                for (const char* c : row.captions) {
                    const QString where = QStringLiteral("%1: \"%2\"").arg(row.box, c);
                    if (faults.contains(where) && faults[where].isEmpty()) continue;
                    const QList<QLabel*> on = labelsOn(box.widget(), QString::fromUtf8(c));
                    faults[where] = on.isEmpty()          ? QStringLiteral("missing")
                                    : !on[0]->isVisible() ? QStringLiteral("hidden")
                                                          : fault(on[0], w.client());
                }
            }
        };
        look();
        for (const QString& view : views) {
            w.control<CommandButton>(view).click();
            look();
        }
        QStringList failed;
        for (auto it = faults.cbegin(); it != faults.cend(); ++it)
            if (!it.value().isEmpty()) failed << it.key() + " " + it.value();
        QVERIFY2(failed.isEmpty(), qPrintable(failed.join("\n")));
    }

    // The places found at a window's first load are the places of its later loads, and the
    // places found anew once forgotten.
    void placesKeptAreThePlacesFound_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"Form44", "Form78", "Form84", "Form122"}) QTest::newRow(w) << w;
    }

    void placesKeptAreThePlacesFound() {
        QFETCH(QString, window);
        Env e;
        const QRegularExpression placedName(QStringLiteral("^(Label|Line)(\\d+)$"));
        const auto places = [&] {
            Form& w = testing::openTheory(window);
            QStringList out;
            for (const QString& name : w.controlNames()) {
                const QRegularExpressionMatch m = placedName.match(name);
                if (!m.hasMatch() || m.captured(2).toInt() < 200) continue;
                QWidget* c = w.control<ControlBase>(name).widget();
                const QRect r(c->mapTo(w.client(), QPoint(0, 0)), c->size());
                auto* label = dynamic_cast<Label*>(c);
                out << QStringLiteral("%1 on %2 at %3,%4 %5x%6 \"%7\"")
                           .arg(name, c->parentWidget()->objectName())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height())
                           .arg(label ? label->Caption() : QString());
            }
            out.sort();
            forms().unloadAll();
            testing::settle();
            return out;
        };
        chapters::forgetPanelLabelPlaces();
        const QStringList found = places();
        QVERIFY(found.size() > 3);
        QCOMPARE(places(), found);
        QCOMPARE(places(), found);
        chapters::forgetPanelLabelPlaces();
        QCOMPARE(places(), found);
    }

    // The captions that the drawings spell with double quotes keep them.
    void quotedWords_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::newRow("flowers") << "Form82" << QString::fromUtf8("Co znamená ta \"variabilita\"?");
        QTest::newRow("inflorescences")
            << "Form84"
            << QString::fromUtf8(
                   "Co je \"šroubel\"? Patří tento pojem mezi další typy květenství?");
        QTest::newRow("biotopes") << "Form122"
                                  << QString::fromUtf8(
                                         "Proč nerostou \"všechny\" rostliny \"všude\"?");
    }

    void quotedWords() {
        QFETCH(QString, window);
        QFETCH(QString, caption);
        Env e;
        Form& w = testing::openTheory(window);
        bool found = false;
        for (const QString& name : w.controlNames())
            if (auto* l = w.find<Label>(name); l && l->Caption() == caption) found = true;
        QVERIFY(found);
    }

    // The term that leads on to the Asteraceae: that chapter opens as from its menu, with
    // nothing handed to it, the inflorescences close with their size stored, and the back
    // button brings them again.
    void asteraceaeLink_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("Enter") << true;
    }

    void asteraceaeLink() {
        QFETCH(bool, byKey);
        Env e;
        Form& fresh = forms().show("Form30");
        const QStringList items = fresh.control<ListBox>("List1").items();
        forms().unloadAll();
        testing::settle();
        core::state().familyRequest.clear();

        forms().show("Form43");
        forms().get("Form43").control<CommandButton>("Command7").click();
        testing::settle();
        Form& chapter = forms().get("Form84");
        chapter.setSavedGeometry(13995, 10500, 300, 450);
        const int width = chapter.Width();
        core::state().geometry = {};
        auto& link = chapter.control<Label>("Label44");
        QCOMPARE(link.Caption(), QString::fromUtf8("ÚBOR - viz. hvězdnicovité"));
        QVERIFY(link.TabStop());
        QCOMPARE(QAccessible::queryAccessibleInterface(link.widget())->text(QAccessible::Name),
                 link.Caption());
        if (byKey)
            QTest::keyClick(link.widget(), Qt::Key_Return);
        else
            QTest::mouseClick(link.widget(), Qt::LeftButton);
        testing::settle();
        QVERIFY(forms().isLoaded("Form30"));
        QVERIFY(!forms().isLoaded("Form84"));
        Form& family = forms().get("Form30");
        QCOMPARE(family.control<ListBox>("List1").items(), items);
        QCOMPARE(core::state().familyRequest.value("hvezdnicovite"), int16_t(0));
        QVERIFY(!family.control<RichTextBox>("RichTextBox2").Text().contains("Vybraná"));
        QCOMPARE(core::state().geometry.width, width);
        QCOMPARE(core::history::entries().mid(core::history::entries().size() - 2),
                 (QStringList{"84", "30"}));

        family.control<CommandButton>("Command14").click();
        testing::settle();
        QVERIFY(forms().isLoaded("Form84"));
        QVERIFY(!forms().isLoaded("Form30"));
    }
};

QTEST_MAIN(TheoryLabels)
#include "test_theory_labels.moc"
