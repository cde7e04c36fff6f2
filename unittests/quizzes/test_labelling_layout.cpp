// Where the labelling tests put their fields, terms and texts, as a pupil sees them on the
// generated content: before and after every field is filled and after the evaluation, on
// every tab, no two of them lie on each other or under a picture they do not belong to,
// none reaches out of its picture, and every text is whole in its label.

#include <QStackedWidget>
#include <algorithm>
#include <cmath>
#include <QtTest>

#include "content/game_content.h"
#include "content/labelling_content.h"
#include "content/test_content.h"
#include "quizzes/common/pictures.h"
#include "quizzes/labelling/labelling_window.h"
#include "quizzes/menu/quiz_menu.h"
#include "stand_ins.h"
#include "support/fixture.h"
#include "support/leader_ends.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/tab_control.h"
#include "ui/twips.h"

using quizzes::LabellingTest;
using quizzes::LabellingWindow;
using testing::Fixture;

namespace {

LabellingWindow& open(const LabellingTest& t) {
    auto& menu = ui::forms().show("Form46");
    menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Eva Malá"));
    menu.control<ui::CommandButton>(
            QString::fromUtf8(quizzes::testButtonFor(QString::fromUtf8(t.form))))
        .click();
    return dynamic_cast<LabellingWindow&>(*ui::forms().find(QString::fromUtf8(t.form)));
}

// Every field its answer, from a term still in its column, as the pupil drags it.
void fillAllRight(LabellingWindow& w) {
    const LabellingTest& t = w.test();
    for (const quizzes::LabellingField& fl : t.fields) {
        auto& field = w.control<ui::Label>(QString::fromUtf8(fl.name));
        const QStringList answers = quizzes::acceptedAnswers(fl);
        for (const QString& answer : answers) {
            if (answers.contains(field.Caption())) break;
            for (const quizzes::LabellingTerm& term : t.terms)
                if (quizzes::termTag(term) == answer && w.termShown(QString::fromUtf8(term.name)))
                    ui::dragDrop(w.control<ui::Label>(QString::fromUtf8(term.name)), field);
        }
        QVERIFY2(answers.contains(field.Caption()), fl.name);
    }
}

bool isBox(const QWidget* w) {
    return dynamic_cast<const ui::PictureBox*>(w) != nullptr;
}

QRect onWindow(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The child of `ancestor` on the way up from `w`.
const QWidget* branch(const QWidget* w, const QWidget* ancestor) {
    while (w && w->parentWidget() != ancestor) w = w->parentWidget();
    return w;
}

const QWidget* commonAncestor(const QWidget* a, const QWidget* b) {
    for (const QWidget* p = a->parentWidget(); p; p = p->parentWidget())
        if (p->isAncestorOf(b)) return p;
    return nullptr;
}

// Drawn later among its siblings, so in front.
bool inFront(const QWidget* a, const QWidget* b) {
    const QObjectList& children = a->parentWidget()->children();
    return children.indexOf(const_cast<QWidget*>(a)) > children.indexOf(const_cast<QWidget*>(b));
}

bool within(const QWidget* w, const char* name) {
    for (const QWidget* p = w; p && name; p = p->parentWidget())
        if (p->objectName() == QString::fromUtf8(name)) return true;
    return false;
}

// The evaluation's result panel covers the term column, as designed.
bool resultOverColumn(const QWidget* a, const QWidget* b, const LabellingTest& t) {
    if (!within(a, t.result)) return false;
    for (const char* c : {t.column, t.partColumns[0], t.partColumns[1], t.partColumns[2]})
        if (within(b, c)) return true;
    return false;
}

// Lies under its picture, as designed: the panel or term column that it belongs to lies in
// front of `box`, or `box` is the result panel over a term column.
bool designedCover(const QWidget* label, const QWidget* box, const LabellingTest& t) {
    const QWidget* top = commonAncestor(label, box);
    const QWidget* a = branch(label, top);
    const QWidget* b = branch(box, top);
    if (a != label && isBox(a) && inFront(a, b)) return true;
    return resultOverColumn(label, box, t) || resultOverColumn(box, label, t);
}

// The faults of the window as it shows now: texts (labels) that lie on each other or on a
// picture, buttons or images they do not belong to, controls that reach out of their parent,
// texts cut off.
QStringList faults(LabellingWindow& w, const QString& state) {
    QStringList found;
    QWidget* window = w.client();
    QList<QWidget*> labels, others;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window) || c->objectName().isEmpty()) continue;
        if (dynamic_cast<ui::Label*>(c))
            labels << c;
        else if (isBox(c) || dynamic_cast<ui::CommandButton*>(c) || dynamic_cast<ui::TextBox*>(c))
            others << c;
    }
    const QString where = QString::fromUtf8(w.test().form) + " " + state + ": ";
    for (QWidget* c : labels + others) {
        if (qobject_cast<QStackedWidget*>(c->parentWidget())) continue;  // a tab page
        const QRect inside(QPoint(0, 0), c->parentWidget()->size());
        if (!inside.contains(c->geometry()))
            found << where + nameOf(c) + " reaches out of " + nameOf(c->parentWidget());
    }
    for (int i = 0; i < labels.size(); ++i) {
        const QRect a = onWindow(labels[i], window);
        for (int j = i + 1; j < labels.size(); ++j)
            if (a.intersects(onWindow(labels[j], window)) &&
                !resultOverColumn(labels[i], labels[j], w.test()) &&
                !resultOverColumn(labels[j], labels[i], w.test()))
                found << where + nameOf(labels[i]) + " lies on " + nameOf(labels[j]);
        for (QWidget* o : others) {
            if (o->isAncestorOf(labels[i]) || !a.intersects(onWindow(o, window))) continue;
            if (designedCover(labels[i], o, w.test())) continue;
            found << where + nameOf(labels[i]) + " lies on " + nameOf(o);
        }
    }
    // Images (faces, signs, small pictures) and buttons on each other.
    for (int i = 0; i < others.size(); ++i)
        for (int j = i + 1; j < others.size(); ++j) {
            QWidget* a = others[i];
            QWidget* b = others[j];
            if (a->isAncestorOf(b) || b->isAncestorOf(a)) continue;
            if (!dynamic_cast<ui::Image*>(a) && !dynamic_cast<ui::Image*>(b)) continue;
            if (!onWindow(a, window).intersects(onWindow(b, window))) continue;
            if (resultOverColumn(a, b, w.test()) || resultOverColumn(b, a, w.test())) continue;
            found << where + nameOf(a) + " lies on " + nameOf(b);
        }
    for (QWidget* c : labels) {
        auto* l = static_cast<QLabel*>(c);
        if (l->text().isEmpty()) continue;
        const QFontMetrics fm(l->font());
        const QRect room = l->contentsRect();
        const bool fits =
            l->wordWrap()
                ? fm.boundingRect(room, Qt::TextWordWrap | int(l->alignment()), l->text())
                          .height() <= room.height()
                : fm.horizontalAdvance(l->text()) <= room.width() && fm.height() <= room.height();
        if (!fits) found << where + nameOf(c) + " cuts off \"" + l->text() + "\"";
    }
    return found;
}

// The faults on every tab of a tabbed test.
QStringList everyTab(LabellingWindow& w, const QString& state) {
    auto* tabs = w.find<ui::TabControl>("SSTab1");
    if (!tabs || !tabs->isVisible()) return faults(w, state);
    QStringList found;
    const int shown = tabs->Tab();
    for (int i = 0; i < tabs->Tabs(); ++i) {
        tabs->setTab(i);
        found << faults(w, state + " tab " + QString::number(i + 1));
    }
    tabs->setTab(shown);
    return found;
}

// The tabbed tests evaluate only with their check terms placed: those fields filled.
void passChecks(LabellingWindow& w) {
    for (const auto& check : w.test().checks)
        for (const char* name : check) {
            if (!name) continue;
            for (const quizzes::LabellingTerm& term : w.test().terms) {
                if (qstrcmp(term.name, name) != 0) continue;
                for (const quizzes::LabellingField& fl : w.test().fields)
                    if (quizzes::acceptedAnswers(fl).contains(quizzes::termTag(term)))
                        ui::dragDrop(w.control<ui::Label>(QString::fromUtf8(term.name)),
                                     w.control<ui::Label>(QString::fromUtf8(fl.name)));
            }
        }
}

// With FLAVINKA_SHOTS set, a picture of every tab is saved there.
void shoot(LabellingWindow& w, const char* state) {
    const QString dir = qEnvironmentVariable("FLAVINKA_SHOTS");
    if (dir.isEmpty()) return;
    auto* tabs = w.find<ui::TabControl>("SSTab1");
    const int count = tabs ? tabs->Tabs() : 1;
    for (int i = 0; i < count; ++i) {
        if (tabs) tabs->setTab(i);
        w.window()->grab().save(
            QStringLiteral("%1/%2_%3_%4.png")
                .arg(dir, QString::fromUtf8(w.test().form), QString::fromUtf8(state))
                .arg(i + 1));
    }
    if (tabs) tabs->setTab(0);
}

}  // namespace

class LabellingLayout : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<Fixture>();
        testing::registerStandIns();
        content::writeTestContent(f_->root(), true);
        content::writeLabellingContent(f_->root(), true);
    }
    void cleanup() { f_.reset(); }

    void nothingOverlapsNothingIsCut_data() {
        QTest::addColumn<QString>("form");
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form);
    }
    // The intro, the test as started, every field filled, and evaluated with every field
    // right and with none: the grade word of each band whole where it stands.
    void nothingOverlapsNothingIsCut() {
        QFETCH(QString, form);
        const LabellingTest& t = *quizzes::labellingTest(form);
        auto& w = open(t);
        QStringList found = faults(w, "intro");
        w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
        w.timer("Timer1").tick();
        found << everyTab(w, "started");
        fillAllRight(w);
        found << everyTab(w, "filled");
        f_->dialogs->answers << ui::vbOK << ui::vbNo;
        w.control<ui::CommandButton>("Command1").click();
        auto& word = w.control<ui::Label>(QString::fromUtf8(t.names.grade));
        QCOMPARE(word.Caption(), QStringLiteral("VÝBORNĚ!"));
        shoot(w, "all");
        for (const char* g : {"VÝBORNĚ!", "Chvalitebně", "Dobře", "Dostatečně", "Nedostatečně"}) {
            word.setCaption(QString::fromUtf8(g));
            found << everyTab(w, QStringLiteral("evaluated, ") + QString::fromUtf8(g));
        }
        // Again with nothing dropped (the tabbed tests: only their check terms): the fields red
        // and the lowest grade.
        w.control<ui::CommandButton>("Command2").click();
        w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
        w.timer("Timer1").tick();
        f_->dialogs->answers << ui::vbOK;
        if (t.panels == quizzes::Panels::Tabbed) passChecks(w);
        w.control<ui::CommandButton>("Command1").click();
        QCOMPARE(word.Caption(), QStringLiteral("Nedostatečně"));
        found << everyTab(w, "evaluated with none right");
        shoot(w, "none");
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable("\n" + found.join("\n")));
    }

    // No picture stacks its fields one under another, whatever part each names: of three or
    // more fields on one picture, not all stand in one column. The log's layers are read from
    // a column along its right side, and the definitions of the sciences each have their
    // field beside them at the right.
    void fieldsSpreadOverTheirPicture() {
        const QStringList columns = {"Form89 Picture16", "Form132 Picture3"};
        QStringList stacked;
        for (const LabellingTest& t : quizzes::labellingTests()) {
            // The moss plant's parts are read top to bottom beside its photo; the drawing test
            // checks the life cycle's fields at their stages.
            if (qstrcmp(t.form, "Form102") == 0) continue;
            auto& w = open(t);
            QHash<QString, QSet<int>> lefts;
            QHash<QString, int> count;
            for (const quizzes::LabellingField& fl : t.fields) {
                auto& field = w.control<ui::Label>(QString::fromUtf8(fl.name));
                if (!fl.on || field.parentWidget()->objectName() != QString::fromUtf8(fl.on))
                    continue;
                const QString box = QString::fromUtf8(t.form) + " " + QString::fromUtf8(fl.on);
                lefts[box].insert(field.x());
                ++count[box];
            }
            for (auto it = count.begin(); it != count.end(); ++it)
                if (it.value() >= 3 && lefts[it.key()].size() == 1 && !columns.contains(it.key()))
                    stacked << it.key();
            ui::forms().unloadAll();
            testing::settle();
        }
        QVERIFY2(stacked.isEmpty(), qPrintable(stacked.join(", ")));
    }

    // Texts that belong to fields stand by them: each is nearer to one of its own fields
    // than to any other field.
    void textsByTheirFields_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");
        auto row = [](const char* tag, const char* form, const char* text, QStringList fields) {
            QTest::newRow(tag) << QString(form) << QString(text) << fields;
        };
        row("fern 1.", "Form127", "Label29", {"Label19"});
        row("fern 2.", "Form127", "Label32", {"Label20"});
        row("fern 3.", "Form127", "Label33", {"Label21"});
        row("fern 4.", "Form127", "Label35", {"Label24"});
        row("fern 5.", "Form127", "Label36", {"Label28"});
        row("enlarged stamen", "Form83", "Label82", {"Label23", "Label79", "Label80", "Label81"});
        row("pollination question", "Form91", "Label62", {"Label57"});
    }
    void textsByTheirFields() {
        QFETCH(QString, form);
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        const LabellingTest& t = *quizzes::labellingTest(form);
        auto& w = open(t);
        w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
        QWidget* window = w.client();
        const QRect label = onWindow(&w.control<ui::Label>(text), window);
        auto distance = [&](const QRect& r) {
            const int dx = qMax(0, qMax(r.left() - label.right(), label.left() - r.right()));
            const int dy = qMax(0, qMax(r.top() - label.bottom(), label.top() - r.bottom()));
            return dx * dx + dy * dy;
        };
        QString nearest;
        int best = INT_MAX;
        for (const quizzes::LabellingField& fl : t.fields) {
            const int d =
                distance(onWindow(&w.control<ui::Label>(QString::fromUtf8(fl.name)), window));
            if (d < best) {
                best = d;
                nearest = QString::fromUtf8(fl.name);
            }
        }
        QVERIFY2(fields.contains(nearest), qPrintable(text + " stands by " + nearest));
        // And close by: at most 40 pixels away.
        QVERIFY2(best <= 40 * 40, qPrintable(text + " stands off " + nearest));
    }

    // The root drawing's fields stand under the heading of the half they belong to.
    void rootFieldsUnderTheirHeadings() {
        auto& w = open(*quizzes::labellingTest(QStringLiteral("Form76")));
        const QList<QPair<const char*, QStringList>> halves = {
            {"Label26",
             {"Label18", "Label19", "Label20", "Label21", "Label23", "Label24", "Label28",
              "Label32"}},
            {"Label51", {"Label22", "Label27", "Label29"}}};
        for (const auto& [heading, fields] : halves) {
            const QRect h = w.control<ui::Label>(heading).geometry();
            for (const QString& f : fields) {
                const QRect r = w.control<ui::Label>(f).geometry();
                QVERIFY2(r.left() >= h.left() && r.right() <= h.right() && r.top() > h.bottom(),
                         qPrintable(f));
            }
        }
    }

    // The fern's step numbers: each centred on its own field, on the other row.
    void fernNumbersUnderTheirFields() {
        auto& w = open(*quizzes::labellingTest(QStringLiteral("Form127")));
        const char* numbers[] = {"Label29", "Label32", "Label33", "Label35", "Label36"};
        const char* fields[] = {"Label19", "Label20", "Label21", "Label24", "Label28"};
        for (int i = 0; i < 5; ++i) {
            const QRect n = w.control<ui::Label>(numbers[i]).geometry();
            const QRect f = w.control<ui::Label>(fields[i]).geometry();
            QVERIFY2(qAbs(n.center().x() - f.center().x()) <= 2, numbers[i]);
            QVERIFY2(!n.intersects(f) && (i % 2 == 0) == (n.top() > f.top()), numbers[i]);
            // No other field of the strip in that column, on either row.
            for (int j = 0; j < 5; ++j)
                if (j != i) {
                    const QRect o = w.control<ui::Label>(fields[j]).geometry();
                    QVERIFY2(o.right() < f.left() || o.left() > f.right(), fields[j]);
                }
        }
    }

    // The cell test's stored face stands beside the order instruction.
    void cellFaceBesideTheOrderInstruction() {
        auto& w = open(*quizzes::labellingTest(QStringLiteral("Form45")));
        const QRect face = w.control<ui::Image>("Image8").geometry();
        const QRect text = w.control<ui::Label>("Label47").geometry();
        QVERIFY(face.top() <= text.bottom() && face.bottom() >= text.top());
        QVERIFY(text.left() - face.right() > 0 && text.left() - face.right() < 30);
    }

    // The decoration pictures: the grade-1 face where the test shows one, else no face at
    // all, so that none tells a grade beside the grade the pupil has.
    void decorationFaces_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("faces");
        const QStringList faced = {"Form45", "Form83", "Form91", "Form89"};
        for (const LabellingTest& t : quizzes::labellingTests())
            QTest::newRow(t.form) << QString::fromUtf8(t.form)
                                  << faced.contains(QString::fromUtf8(t.form));
    }
    void decorationFaces() {
        QFETCH(QString, form);
        QFETCH(bool, faces);
        const LabellingTest& t = *quizzes::labellingTest(form);
        auto& w = open(t);
        QStringList names = {QString::fromUtf8(t.introFace)};
        for (const char* n : t.areaFaces) names << QString::fromUtf8(n);
        for (const QString& n : names) {
            auto& image = w.control<ui::Image>(n);
            const QImage shown = image.Picture().toImage();
            int same = 0;
            for (int g = 1; g <= 5; ++g)
                if (quizzes::gradeFace(g, image.size()).toImage() == shown) same = g;
            QCOMPARE(same, faces ? 1 : 0);
        }
    }

    // The leader lines of the clubmoss and horsetail drawings run from each field to the
    // spot it names, drawn over the picture.
    void leaderLines_data() {
        QTest::addColumn<QString>("form");
        QTest::newRow("clubmoss") << "Form125";
        QTest::newRow("horsetail") << "Form126";
    }
    void leaderLines() {
        QFETCH(QString, form);
        // The drawn photos of the content, over the cards of the test tree, as the program's
        // own tree has them.
        content::writeGameContent(f_->root(), false);
        const LabellingTest& t = *quizzes::labellingTest(form);
        auto& w = open(t);
        w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
        auto& box = w.control<ui::PictureBox>("Picture3");
        const QImage shot = box.grab().toImage();
        int lines = 0;
        for (const quizzes::LabellingField& fl : t.fields) {
            if (qstrcmp(fl.on, "Picture3") != 0) continue;
            QVERIFY2(fl.toX >= 0, fl.name);
            const QPoint to(ui::toPixels(fl.toX), ui::toPixels(fl.toY));
            const QRect field = w.control<ui::Label>(QString::fromUtf8(fl.name)).geometry();
            QVERIFY2(!field.adjusted(-4, -4, 4, 4).contains(to), fl.name);
            // Dark at the spot and half way there.
            const QPoint from(qBound(field.left(), to.x(), field.right()),
                              qBound(field.top(), to.y(), field.bottom()));
            const QImage picture = box.Picture().toImage();
            for (const QPoint p : {to, (from + to) / 2})
                QVERIFY2(qAbs(qGray(shot.pixel(p)) - qGray(picture.pixel(p))) > 30,
                         qPrintable(QString::fromUtf8(fl.name)));
            ++lines;
        }
        QVERIFY(lines >= 3);
    }

    // Each sign of the flower diagram stands beside its own fields: of all the fields the
    // nearest to the female sign are the pistil's, to the male sign the stamen's.
    void signsBesideTheirFields_data() {
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("female") << "Image11"
                                << QStringList{"blizna", "čnělka", "semeník", "vajíčka"};
        QTest::newRow("male") << "Image10"
                              << QStringList{"samčí tyčinka", "prašník", "pylová zrna", "nitka"};
    }
    void signsBesideTheirFields() {
        QFETCH(QString, sign);
        QFETCH(QStringList, fields);
        const LabellingTest& t = *quizzes::labellingTest("Form83");
        auto& w = open(t);
        w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
        const QRect s = w.control<ui::Image>(sign).geometry();
        const auto gap = [&](const QRect& r) {
            const int dx = std::max({0, r.left() - s.right(), s.left() - r.right()});
            const int dy = std::max({0, r.top() - s.bottom(), s.top() - r.bottom()});
            return std::hypot(dx, dy);
        };
        double own = 1e9, other = 1e9;
        QString nearestOther;
        for (const quizzes::LabellingField& fl : t.fields) {
            if (qstrcmp(fl.on, "Picture14") != 0) continue;
            const double d = gap(w.control<ui::Label>(QString::fromUtf8(fl.name)).geometry());
            if (fields.contains(QString::fromUtf8(fl.answer)))
                own = std::min(own, d);
            else if (d < other) {
                other = d;
                nearestOther = QString::fromUtf8(fl.answer);
            }
        }
        QVERIFY2(own < other, qPrintable(QStringLiteral("%1 lies nearer to \"%2\"")
                                             .arg(sign, nearestOther)));
        QVERIFY(own < ui::toPixels(600));
    }

    // The horsetail's leaders, found in the window's pictures alone, end on the parts their
    // fields name in the drawings the content shows: the stem just below its cone, an
    // internode, a sheath at a node; an elater and the spore itself.
    void horsetailLeadersEndOnTheirParts_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<QColor>>("colours");
        const QColor stem(70, 120, 40), sheath(192, 160, 128);
        // The spore is shaded from its light side to its dark one.
        const QColor light = QColor(90, 138, 58).lighter(150), dark = QColor(90, 138, 58).darker(130);
        QList<QColor> spore;
        for (int k = 0; k <= 8; ++k)
            spore << QColor(light.red() + (dark.red() - light.red()) * k / 8,
                            light.green() + (dark.green() - light.green()) * k / 8,
                            light.blue() + (dark.blue() - light.blue()) * k / 8);
        QTest::newRow("jarní lodyha") << "Picture3" << "Label21" << QList<QColor>{stem};
        QTest::newRow("lodyžní článek") << "Picture3" << "Label29" << QList<QColor>{stem};
        QTest::newRow("pochva") << "Picture3" << "Label19" << QList<QColor>{sheath};
        QTest::newRow("mrštníky") << "Picture12" << "Label18"
                                  << QList<QColor>{QColor(90, 138, 58).darker(170)};
        QTest::newRow("výtrus") << "Picture12" << "Label31" << spore;
    }
    void horsetailLeadersEndOnTheirParts() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QFETCH(QList<QColor>, colours);
        // The drawn photos of the content, over the cards of the test tree.
        content::writeGameContent(f_->root(), false);
        const LabellingTest& t = *quizzes::labellingTest("Form126");
        auto& w = open(t);
        w.control<ui::CommandButton>(QString::fromUtf8(t.start)).click();
        auto& b = w.control<ui::PictureBox>(box);
        const QImage plain = b.Picture().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage lined = b.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(plain.size(), lined.size());
        const QList<QPointF> dots = testing::leaderDots(plain, lined, QColor(40, 40, 40));
        const QRect at = w.control<ui::Label>(field).geometry();
        const std::optional<QPointF> end = testing::leaderEnd(plain, lined, at, dots);
        QVERIFY2(end, "no line leaves the field");
        QVERIFY2(testing::showsColour(plain, *end, colours, 40),
                 qPrintable(QStringLiteral("its line ends at %1,%2 on %3")
                                .arg(end->x())
                                .arg(end->y())
                                .arg(plain.pixelColor(end->toPoint()).name())));
    }

  private:
    std::unique_ptr<Fixture> f_;
};

QTEST_MAIN(LabellingLayout)
#include "test_labelling_layout.moc"
