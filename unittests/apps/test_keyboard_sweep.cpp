// Every window of the main program, of the worksheet viewer and of the installer on the demo
// content, as a pupil without a mouse meets it: at opening, on each page of its tab controls and
// after START where it has one. Every visible, enabled control a user acts on (a button, option,
// check box, list, text box, tab control, or any control with a click, double click, mouse press,
// key or drop handler) is reached by Tab, does by keyboard what a click does (Space and Enter;
// arrows for options, lists and tabs), and has a name in words for a screen reader (not its
// code name, not letters spelled out) that no other such control of the window shares; every
// window with terms to drag takes one onto a field by keyboard. No caption of a button, option
// or check box is cut off. The focus shows plainly on every stop, and Tab runs in reading order.

#include <QAccessible>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <algorithm>

#include "apps/program.h"
#include "core/state.h"
#include "installer/register.h"
#include "quizzes/choice/choice_table.h"
#include "quizzes/menu/quiz_menu.h"
#include "support/fixture.h"
#include "support/focus_measure.h"
#include "ui/choice_controls.h"
#include "ui/combo_box.h"
#include "ui/drag.h"
#include "ui/file_list_box.h"
#include "ui/focus_frame.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/tab_order.h"
#include "ui/timer.h"
#include "worksheets/register.h"

namespace {

QString demoContent() {
    const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
    return build.isEmpty() ? QString() : build + "/soubory";
}

// What the failure message calls a control.
QString kindOf(QObject* o) {
    if (dynamic_cast<ui::OptionButton*>(o)) return QStringLiteral("option");
    if (dynamic_cast<ui::CheckBox*>(o)) return QStringLiteral("check box");
    if (dynamic_cast<ui::CommandButton*>(o)) return QStringLiteral("button");
    if (dynamic_cast<ui::ListBox*>(o)) return QStringLiteral("list");
    if (dynamic_cast<ui::ComboBox*>(o)) return QStringLiteral("combo");
    if (dynamic_cast<ui::TextBox*>(o)) return QStringLiteral("text box");
    if (dynamic_cast<ui::RichTextBox*>(o)) return QStringLiteral("rich text");
    if (dynamic_cast<ui::TabControl*>(o)) return QStringLiteral("tabs");
    if (dynamic_cast<ui::PictureBox*>(o)) return QStringLiteral("picture");
    if (dynamic_cast<ui::Label*>(o)) return QStringLiteral("label");
    if (dynamic_cast<ui::Frame*>(o)) return QStringLiteral("frame");
    return QStringLiteral("control");
}

bool dragged(ui::ControlBase& c) {
    return ui::dragMode(c) || ui::hasDropHandler(c);
}

bool actedOn(ui::ControlBase& c) {
    QWidget* w = c.widget();
    if (dynamic_cast<QAbstractButton*>(w) || dynamic_cast<ui::ListBox*>(w) ||
        dynamic_cast<ui::ComboBox*>(w) || dynamic_cast<ui::TabControl*>(w))
        return true;
    if (auto* t = dynamic_cast<ui::TextBox*>(w)) return !t->Locked();
    if (auto* t = dynamic_cast<ui::RichTextBox*>(w)) return !t->Locked();
    return c.Click || c.DblClick || c.MouseDown || c.MouseUp || c.KeyDown || dragged(c);
}

// The handlers of one control, set aside while the sweep presses keys: each press is counted
// instead, so that no window opens, closes or changes while it is walked.
struct Stub {
    ui::ControlBase* c;
    ui::ControlEvents saved;
    std::function<void()> change;
    int clicks = 0, doubles = 0, downs = 0;
};

// A step of Tab that goes back against reading order: up without going right, or left within
// the same row.
bool goesBack(const QRect& from, const QRect& to) {
    const int dx = to.left() - from.left(), dy = to.top() - from.top();
    const bool sameRow = to.top() <= from.bottom() && from.top() <= to.bottom();
    return (dy < -12 && dx <= 0) || (dx < -12 && sameRow);
}

// What the sweep measured over all windows.
struct Figures {
    std::vector<double> focus;  // one per stop
    int steps = 0, back = 0;
    QStringList backStates;  // window states with more than a tenth of their steps back
};

class Sweep {
  public:
    Sweep(QString program, QStringList& faults, Figures& figures)
        : program_(std::move(program)), faults_(faults), figures_(figures) {}

    int windows = 0;
    int controls = 0;
    int drops = 0;  // states where a term was dropped by keyboard

    void window(const QString& name) {
        ui::Form& w = ui::forms().show(name);
        QPointer<ui::Form> form(&w);
        // Still there: not unloaded by what the sweep did.
        const auto alive = [&form] { return form && form->isLoaded(); };
        testing::settle();
        if (!alive() || !w.isVisible()) return;  // hands over to another window as it loads
        ++windows;
        name_ = name;
        walk(w, QStringLiteral("at opening"));
        for (const QString& c : w.controlNames()) {
            auto* tabs = w.find<ui::TabControl>(c);
            if (!alive() || !tabs || !tabs->isVisible()) continue;
            const int shown = tabs->Tab();
            for (int i = 0; i < tabs->Tabs() && alive(); ++i) {
                if (i == shown) continue;
                tabs->setTab(i);
                if (alive()) walk(w, QStringLiteral("on tab \"%1\"").arg(tabs->TabCaption(i)));
            }
            if (alive()) tabs->setTab(shown);
        }
        if (!alive()) return;
        if (ui::CommandButton* start = startButton(w)) {
            start->click();
            // What the window's clocks bring once the test runs: its terms, its first
            // question.
            for (const QString& c : w.controlNames())
                if (auto* t = alive() ? w.find<ui::Timer>(c) : nullptr; t && t->Enabled())
                    t->tick();
            testing::settle();
            if (alive() && w.isVisible()) walk(w, QStringLiteral("after START"));
        }
        if (dragWindow_ && drops == 0)
            fault(QString(), QStringLiteral("-"),
                  QStringLiteral("no term goes to a field by keyboard"));
    }

  private:
    // START, or the start of a random test where the tests are the teachers' own.
    static ui::CommandButton* startButton(ui::Form& w) {
        ui::CommandButton* random = nullptr;
        for (const QString& c : w.controlNames()) {
            auto* b = w.find<ui::CommandButton>(c);
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            const QString caption = b->Caption().remove(QRegularExpression("\\s")).toUpper();
            if (caption == QLatin1String("START")) return b;
            if (caption == QStringLiteral("START-NÁHODNÝTEST")) random = b;
        }
        return random;
    }

    void fault(const QString& state, const QString& control, const QString& what) {
        const QString window = program_ + name_;
        faults_ << QStringLiteral("%1%2: %3: %4")
                       .arg(window, state.isEmpty() ? QString() : ' ' + state, control, what);
    }

    void walk(ui::Form& w, const QString& state) {
        QApplication::setActiveWindow(w.window());
        std::vector<Stub> stubs;
        QMap<QString, size_t> byName;
        for (const QString& n : w.controlNames()) {
            auto* c = w.find<ui::ControlBase>(n);
            if (!c || !c->widget()->isVisible() || !c->widget()->isEnabled() || !actedOn(*c))
                continue;
            byName.insert(n, stubs.size());
            stubs.push_back(Stub{c, *c, {}});
        }
        controls += int(stubs.size());
        for (Stub& s : stubs) stub(s);
        QPointer<ui::Form> form(&w);
        const auto alive = [&form] { return form && form->isLoaded(); };
        const auto label = [](const Stub& s) {
            return QStringLiteral("%1 (%2)").arg(s.c->Name(), kindOf(s.c->widget()));
        };

        // Tab from the window's first stop round to it again; at each stop the focus is seen
        // on the control and then gone from it.
        QList<QWidget*> reached;
        QList<QRect> places;  // in the window
        QWidget* focus = nullptr;
        QTest::keyClick(w.window(), Qt::Key_Tab);
        const int widgets = int(w.window()->findChildren<QWidget*>().size());
        for (int step = 0; step <= widgets && alive(); ++step) {
            QWidget* now = QApplication::focusWidget();
            if (!now || now->window() != w.window()) break;
            if (!reached.isEmpty() && now == reached.first()) break;
            if (reached.contains(now)) break;
            reached << now;
            focus = now;
            QPointer<QWidget> framed = ui::focusFrameTarget(now);
            places << QRect(framed->mapTo(w.window(), QPoint(0, 0)), framed->size());
            const QImage withFocus = framed->grab().toImage();
            const auto seen = qScopeGuard([&] {
                QWidget* then = QApplication::focusWidget();
                if (!alive() || !framed || then == framed || framed->isAncestorOf(then)) return;
                const double m = testing::focusMeasure(withFocus, framed->grab().toImage());
                figures_.focus.push_back(m);
                if (m < 1.5) {
                    const Stub* s = owner(stubs, framed);
                    fault(state, s ? label(*s) : framed->objectName(),
                          QStringLiteral("the focus shows too little (%1)").arg(m, 0, 'f', 2));
                }
            });
            QTest::keyClick(focus, Qt::Key_Tab);
            if (alive() && QApplication::focusWidget() == focus) {
                QWidget* next = focus->nextInFocusChain();
                while (next != focus &&
                       !(next->isVisible() && next->isEnabled() &&
                         (next->focusPolicy() & Qt::TabFocus) && next->window() == focus->window()))
                    next = next->nextInFocusChain();
                if (next == focus) break;  // the window's only stop
                if (const Stub* s = owner(stubs, focus))
                    fault(state, label(*s), QStringLiteral("keeps Tab"));
                next->setFocus(Qt::TabFocusReason);  // on past it, as Tab would go
            }
        }
        // A window that any key closes (a picture shown large) is left by its first key.
        if (!alive()) return;
        readingOrder(w, state, reached, places);
        const auto isReached = [&reached](QWidget* w) {
            for (QWidget* r : reached)
                if (r == w || w->isAncestorOf(r)) return true;
            return false;
        };
        for (const Stub& s : stubs) {
            bool ok = isReached(s.c->widget());
            // An option group is one stop: the arrows choose within it.
            if (!ok && dynamic_cast<ui::OptionButton*>(s.c))
                for (const Stub& o : stubs)
                    ok |= dynamic_cast<ui::OptionButton*>(o.c) &&
                          o.c->widget()->parentWidget() == s.c->widget()->parentWidget() &&
                          isReached(o.c->widget());
            if (!ok) fault(state, label(s), QStringLiteral("not reached by Tab"));
        }

        // The keys that do what a click does.
        for (Stub& s : stubs) {
            keys(w, s, stubs, state, label(s));
            if (!alive()) {
                fault(state, label(s), QStringLiteral("its keys closed the window"));
                return;
            }
        }

        // One name each, said in words.
        QMap<QString, QString> names;
        for (const Stub& s : stubs) {
            if (auto* tabs = dynamic_cast<ui::TabControl*>(s.c)) {
                // The tabs are what a screen reader names: each by its caption.
                for (int i = 0; i < tabs->Tabs(); ++i)
                    if (!tabs->TabCaption(i).contains(QRegularExpression("\\w")))
                        fault(state, label(s), QStringLiteral("tab %1 without a name").arg(i + 1));
                continue;
            }
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.c->widget());
            const QString n = a ? a->text(QAccessible::Name).simplified() : QString();
            if (n.isEmpty()) {
                fault(state, label(s), QStringLiteral("no name"));
                continue;
            }
            if (!n.contains(QRegularExpression("\\w")))
                fault(state, label(s), QStringLiteral("name without a word: \"%1\"").arg(n));
            else if (n == s.c->Name())
                fault(state, label(s), QStringLiteral("named by its code name"));
            else if (QRegularExpression("^\\w( \\w)+$").match(n).hasMatch())
                fault(state, label(s), QStringLiteral("name read letter by letter: \"%1\"").arg(n));
            const bool pressable = (s.saved.Click || s.saved.DblClick) &&
                                   !dynamic_cast<QAbstractButton*>(s.c->widget()) &&
                                   !dynamic_cast<QAbstractItemView*>(s.c->widget()) &&
                                   !dynamic_cast<QTabWidget*>(s.c->widget());
            if (pressable &&
                (!a->actionInterface() || !a->actionInterface()->actionNames().contains(
                                              QAccessibleActionInterface::pressAction())))
                fault(state, label(s), QStringLiteral("no press for a screen reader"));
            if (names.contains(n))
                fault(state, label(s),
                      QStringLiteral("same name \"%1\" as %2").arg(n, names.value(n)));
            else
                names.insert(n, s.c->Name());
        }
        for (Stub& s : stubs) unstub(s);
        drop(stubs, state, label);
    }

    // Each step of the walk from the window's first stop to its last goes on in reading order;
    // the step round from the last to the first is none of them.
    void readingOrder(ui::Form& w, const QString& state, QList<QWidget*> reached,
                      QList<QRect> places) {
        if (const qsizetype first = reached.indexOf(ui::tabStops(w.window()).value(0)); first > 0) {
            std::rotate(reached.begin(), reached.begin() + first, reached.end());
            std::rotate(places.begin(), places.begin() + first, places.end());
        }
        const auto where = [](const QRect& r) {
            return QStringLiteral("%1,%2 %3x%4")
                .arg(r.x())
                .arg(r.y())
                .arg(r.width())
                .arg(r.height());
        };
        QStringList back;
        // A step into or out of a window's own order follows that order, not the reading.
        const auto own = [&reached](qsizetype i) {
            return ui::placedByOwnOrder(reached.at(i - 1)) || ui::placedByOwnOrder(reached.at(i));
        };
        for (qsizetype i = 1; i < places.size(); ++i)
            if (!own(i) && goesBack(places.at(i - 1), places.at(i)))
                back << QStringLiteral("%1 (%2) -> %3 (%4)")
                            .arg(reached.at(i - 1)->objectName(), where(places.at(i - 1)),
                                 reached.at(i)->objectName(), where(places.at(i)));
        const int steps = int(places.size()) - 1;
        if (steps <= 0) return;
        figures_.steps += steps;
        figures_.back += int(back.size());
        if (back.size() * 10 > steps) {
            const QString where = program_ + name_ + ' ' + state;
            figures_.backStates << where;
            fault(state, QStringLiteral("Tab"),
                  QStringLiteral("%1 of %2 steps go back: %3")
                      .arg(back.size())
                      .arg(steps)
                      .arg(back.join(QStringLiteral(", "))));
        }
    }

    // A term picked up by Space is dropped on a field by Space, through the field's handler.
    void drop(std::vector<Stub>& stubs, const QString& state,
              const std::function<QString(const Stub&)>& label) {
        Stub* term = nullptr;
        Stub* field = nullptr;
        // A term of the pool rather than a field, which can be dragged on too.
        for (Stub& s : stubs)
            if (ui::dragMode(*s.c) &&
                (!term || (ui::hasDropHandler(*term->c) && !ui::hasDropHandler(*s.c))))
                term = &s;
        for (Stub& s : stubs)
            if (!field && &s != term && ui::hasDropHandler(*s.c)) field = &s;
        if (term || field) dragWindow_ = true;
        if (!term || !field) return;
        press(*term, stubs, Qt::Key_Space, nullptr);
        if (ui::pickedUp() != term->c) return;  // told as the term's own fault
        press(*field, stubs, Qt::Key_Space, nullptr);
        if (ui::pickedUp()) {
            fault(state, label(*field), QStringLiteral("Space drops nothing"));
            press(*field, stubs, Qt::Key_Escape, nullptr);
        }
        ++drops;
    }

    // The control that `focus` belongs to: the innermost one that is it or holds it.
    static const Stub* owner(const std::vector<Stub>& stubs, QWidget* focus) {
        const Stub* found = nullptr;
        for (const Stub& s : stubs)
            if (s.c->widget() == focus || s.c->widget()->isAncestorOf(focus))
                if (!found || found->c->widget()->isAncestorOf(s.c->widget())) found = &s;
        return found;
    }

    static void stub(Stub& s) {
        ui::ControlBase& c = *s.c;
        if (c.Click) c.Click = [&s] { ++s.clicks; };
        if (c.DblClick) c.DblClick = [&s] { ++s.doubles; };
        if (c.MouseDown) c.MouseDown = [&s](int, int, int, int) { ++s.downs; };
        if (c.MouseUp) c.MouseUp = [](int, int, int, int) {};
        if (c.GotFocus) c.GotFocus = [] {};
        if (c.LostFocus) c.LostFocus = [] {};
        if (auto* t = dynamic_cast<ui::TextBox*>(s.c)) std::swap(t->Change, s.change);
        if (auto* t = dynamic_cast<ui::RichTextBox*>(s.c)) std::swap(t->Change, s.change);
    }
    static void unstub(Stub& s) {
        ui::ControlBase& c = *s.c;
        static_cast<ui::ControlEvents&>(c) = s.saved;
        if (auto* t = dynamic_cast<ui::TextBox*>(s.c)) std::swap(t->Change, s.change);
        if (auto* t = dynamic_cast<ui::RichTextBox*>(s.c)) std::swap(t->Change, s.change);
    }

    static int presses(const std::vector<Stub>& stubs) {
        int n = 0;
        for (const Stub& s : stubs) n += s.clicks + s.doubles + s.downs;
        return n;
    }

    // Presses `key` on the focused control `s`; how many of its own handlers ran, and who else
    // answered.
    static int press(Stub& s, std::vector<Stub>& stubs, Qt::Key key, QString* other) {
        for (Stub& o : stubs) o.clicks = o.doubles = o.downs = 0;
        QWidget* w = s.c->widget();
        w->setFocus(Qt::TabFocusReason);
        // Sent to the control itself when it cannot take the focus: what it does with a key.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && (focus == w || w->isAncestorOf(focus)) ? focus : w, key);
        for (const Stub& o : stubs)
            if (&o != &s && o.clicks + o.doubles + o.downs > 0 && other) *other = o.c->Name();
        return s.clicks + s.doubles + s.downs;
    }

    void keys(ui::Form& w, Stub& s, std::vector<Stub>& stubs, const QString& state,
              const QString& label) {
        (void)w;
        QWidget* widget = s.c->widget();
        QString other;
        const auto check = [&](Qt::Key key, const QString& what) {
            other.clear();
            if (press(s, stubs, key, &other) > 0) return;
            fault(state, label,
                  other.isEmpty() ? what + QStringLiteral(" does nothing")
                                  : what + QStringLiteral(" presses ") + other);
        };
        if (ui::dragMode(*s.c)) {
            // Space picks a term up, Esc puts it back.
            press(s, stubs, Qt::Key_Space, nullptr);
            if (ui::pickedUp() != s.c) {
                fault(state, label, QStringLiteral("Space picks nothing up"));
                return;
            }
            press(s, stubs, Qt::Key_Escape, nullptr);
            if (ui::pickedUp()) fault(state, label, QStringLiteral("Esc does not put it back"));
        } else if (auto* option = dynamic_cast<ui::OptionButton*>(widget)) {
            // Chosen by Space, whether or not it has a Click of its own.
            const bool was = option->Value();
            if (press(s, stubs, Qt::Key_Space, nullptr) == 0 && !option->Value())
                fault(state, label, QStringLiteral("Space does not choose it"));
            // The arrows choose another option of the group.
            std::vector<ui::OptionButton*> group;
            for (const Stub& o : stubs)
                if (auto* b = dynamic_cast<ui::OptionButton*>(o.c);
                    b && b->parentWidget() == widget->parentWidget())
                    group.push_back(b);
            if (group.size() > 1) {
                bool moved = false;
                for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left}) {
                    option->setValue(true);
                    press(s, stubs, key, nullptr);
                    moved = presses(stubs) > 0 || !option->Value();
                    if (moved) break;
                }
                if (!moved) fault(state, label, QStringLiteral("arrows choose no other option"));
            }
            option->setValue(was);
        } else if (auto* box = dynamic_cast<ui::CheckBox*>(widget)) {
            const int was = box->Value();
            if (press(s, stubs, Qt::Key_Space, nullptr) == 0 && box->Value() == was)
                fault(state, label, QStringLiteral("Space does not tick it"));
            box->setValue(was);
        } else if (dynamic_cast<ui::CommandButton*>(widget)) {
            check(Qt::Key_Space, QStringLiteral("Space"));
            check(Qt::Key_Return, QStringLiteral("Enter"));
        } else if (auto* list = dynamic_cast<ui::ListBox*>(widget)) {
            if (list->ListCount() == 0) return;
            const int row = list->ListIndex();
            if (s.saved.Click && list->ListCount() > 1) {
                press(s, stubs, Qt::Key_Down, nullptr);
                if (s.clicks == 0) fault(state, label, QStringLiteral("Down chooses no line"));
            }
            if (s.saved.DblClick) {
                if (list->ListIndex() < 0) list->setListIndex(0);
                press(s, stubs, Qt::Key_Return, nullptr);
                if (s.doubles == 0)
                    fault(state, label, QStringLiteral("Enter does not open the line"));
            }
            list->setListIndex(row);
        } else if (auto* combo = dynamic_cast<ui::ComboBox*>(widget)) {
            if (!s.saved.Click || combo->ListCount() < 2) return;
            const int row = combo->ListIndex();
            const QString shown = combo->currentText();  // an editable box's prompt
            press(s, stubs, row + 1 < combo->ListCount() ? Qt::Key_Down : Qt::Key_Up, nullptr);
            if (s.clicks == 0) fault(state, label, QStringLiteral("arrows choose no line"));
            combo->setListIndex(row);
            if (combo->isEditable()) combo->setEditText(shown);
        } else if (auto* tabs = dynamic_cast<ui::TabControl*>(widget)) {
            if (!s.saved.Click || tabs->Tabs() < 2) return;
            const int tab = tabs->Tab();
            press(s, stubs, tab + 1 < tabs->Tabs() ? Qt::Key_Right : Qt::Key_Left, nullptr);
            if (s.clicks == 0) fault(state, label, QStringLiteral("arrows show no other tab"));
            tabs->setTab(tab);
        } else if (dynamic_cast<ui::TextBox*>(widget) || dynamic_cast<ui::RichTextBox*>(widget)) {
            return;  // typing is what it is for
        } else if (s.saved.Click || s.saved.DblClick || s.saved.MouseDown) {
            check(Qt::Key_Space, QStringLiteral("Space"));
            check(Qt::Key_Return, QStringLiteral("Enter"));
        }
    }

    QString program_;
    QString name_;
    bool dragWindow_ = false;  // it has controls to drag or to drop on
    QStringList& faults_;
    Figures& figures_;
};

// Shows every window of the three programs in turn and runs `each` on it.
template <class F>
void everyWindow(F each) {
    testing::Fixture f;
    QVERIFY(QFile::link(demoContent(), f.path("soubory")));
    QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
    QDir(f.root()).mkpath("soubory_uzivatel/pridane_foto");
    QDir(f.root()).mkpath("soubory_uzivatel/testy");
    f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
    const auto program = [&](const QString& prefix) {
        for (const QString& name : ui::forms().names()) {
            core::state().jmeno = QStringLiteral("Žák");
            each(prefix, name);
            ui::forms().unloadAll();
            testing::settle();
            f.dialogs->messages.clear();
        }
    };
    program(QString());
    ui::forms().clearRegistrations();
    worksheets::registerForms(ui::forms());
    program(QStringLiteral("Flavinka_pracovni_listy: "));
    ui::forms().clearRegistrations();
    installer::registerForms(ui::forms());
    program(QStringLiteral("start: "));
}

struct Caption {
    QString text;
    QRect box;  // where the control draws it
    bool wraps = false;
};

std::optional<Caption> captionOf(QObject* o) {
    if (auto* b = dynamic_cast<ui::CommandButton*>(o))
        return Caption{b->Caption(), b->captionRect(), b->wordWrap()};
    if (auto* b = dynamic_cast<ui::OptionButton*>(o))
        return Caption{b->Caption(), b->captionRect(), b->wordWrap()};
    if (auto* b = dynamic_cast<ui::CheckBox*>(o))
        return Caption{b->Caption(), b->captionRect(), b->wordWrap()};
    return std::nullopt;
}

}  // namespace

class KeyboardSweep : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (demoContent().isEmpty() || !QFileInfo::exists(demoContent())) QSKIP("no demo content");
        apps::prepareApplication(*qApp);  // the program's style and fonts
    }

    void everyControlWorksByKeyboardAndHasItsName() {
        QStringList faults;
        QStringList dropped;  // the windows where a term went to a field by keyboard
        int windows = 0, controls = 0;
        Figures figures;
        everyWindow([&](const QString& program, const QString& name) {
            Sweep s(program, faults, figures);
            s.window(name);
            windows += s.windows;
            controls += s.controls;
            if (s.drops) dropped << program + name;
        });
        qInfo("%d windows, %d controls a user acts on; dropped by keyboard in %d: %s", windows,
              controls, int(dropped.size()), qPrintable(dropped.join(' ')));
        std::vector<double> focus = figures.focus;
        std::sort(focus.begin(), focus.end());
        const double median = focus.empty() ? 0 : focus[focus.size() / 2];
        const auto below =
            std::count_if(focus.begin(), focus.end(), [](double m) { return m < 1.5; });
        qInfo(
            "focus on %d stops: median %.2f, %d below 1.5; Tab: %d of %d steps back, %d window "
            "states over a tenth",
            int(focus.size()), median, int(below), figures.back, figures.steps,
            int(figures.backStates.size()));
        // Each on a line of its own: a failure message of thousands of lines is cut short.
        for (const QString& f : faults) qInfo().noquote() << f;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults, listed above").arg(faults.size())));
        QVERIFY2(median >= 1.9, qPrintable(QStringLiteral("median focus %1").arg(median)));
        QVERIFY2(figures.back * 100 <= figures.steps,
                 qPrintable(QStringLiteral("%1 of %2 steps of Tab go back")
                                .arg(figures.back)
                                .arg(figures.steps)));
    }

    void noCaptionIsCutOff() {
        QStringList cut;
        everyWindow([&cut](const QString& program, const QString& name) {
            ui::Form& w = ui::forms().show(name);
            for (const QString& control : w.controlNames()) {
                QObject* o = w.find<QObject>(control);
                const std::optional<Caption> c = captionOf(o);
                if (!c || c->text.isEmpty()) continue;
                const QWidget* widget = dynamic_cast<ui::ControlBase*>(o)->widget();
                const QFontMetrics fm(widget->font());
                const int flags = Qt::TextShowMnemonic | (c->wraps ? Qt::TextWordWrap : 0);
                const QRect need = fm.boundingRect(c->box, flags, c->text);
                const bool fits = need.width() <= c->box.width() &&
                                  need.height() <= (c->wraps ? c->box.height() : widget->height());
                if (!fits)
                    cut << QStringLiteral("%1%2.%3 \"%4\" needs %5x%6 in %7x%8")
                               .arg(program, name, control, c->text)
                               .arg(need.width())
                               .arg(need.height())
                               .arg(c->box.width())
                               .arg(c->box.height());
            }
        });
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join("\n")));
    }

    void namesSayWhatTheControlDoes_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const QString search = QStringLiteral("vyhledat");
        const QString keyboard = QStringLiteral("Zobrazit klávesnici na obrazovce");
        QTest::newRow("main menu search") << "Form2"
                                          << "Command14" << search;
        QTest::newRow("dicot menu search") << "Form4"
                                           << "Command18" << search;
        QTest::newRow("test menu search") << "Form46"
                                          << "Command48" << search;
        QTest::newRow("chapter search") << "Form5"
                                        << "Command13" << search;
        QTest::newRow("chapter keyboard") << "Form5"
                                          << "Image9" << keyboard;
        QTest::newRow("test menu keyboard") << "Form46"
                                            << "Image1" << keyboard;
        QTest::newRow("fill-in keyboard") << "Form47"
                                          << "Image13" << keyboard;
        QTest::newRow("grade 1 face") << "Form47"
                                      << "Image1" << QStringLiteral("známka 1 - výborně");
        QTest::newRow("grade 5 face") << "Form47"
                                      << "Image5" << QStringLiteral("známka 5 - nedostatečně");
        QTest::newRow("characteristic button")
            << "Form5"
            << "Command3" << QStringLiteral("charakteristika bobovitých");
        QTest::newRow("edit text button") << "Form5"
                                          << "Command18" << QStringLiteral("<< editovat text");
        // Spaced-out captions are read as their word.
        QTest::newRow("fill-in START") << "Form47"
                                       << "Command1" << QStringLiteral("START");
        QTest::newRow("choice START") << "Form52"
                                      << "Command1" << QStringLiteral("START");
        QTest::newRow("memory START") << "Form129"
                                      << "Command2" << QStringLiteral("START");
        QTest::newRow("games menu memory") << "Form24"
                                           << "Command11" << QStringLiteral("PEXESO");
        // The test menu's family buttons say which kind of test they open.
        QTest::newRow("test menu fill-in")
            << "Form46"
            << "Command2" << QStringLiteral("Bobovité - 20? (Psaní názvů)");
        QTest::newRow("test menu choice")
            << "Form46"
            << "Command11" << QStringLiteral("Bobovité - 20? (Výběr správné odpovědi A-B-C-D)");
        QTest::newRow("test menu spore choice")
            << "Form46"
            << "Command40" << QStringLiteral("Mechorosty - 10? (Výběr správné odpovědi A-B-C-D)");
        QTest::newRow("test menu custom type-ahead")
            << "Form46"
            << "Command56" << QStringLiteral("EDITOVANÉ a NÁHODNÉ (Psaní pomocí našeptávače)");
        QTest::newRow("test menu custom drag and drop")
            << "Form46"
            << "Command58" << QStringLiteral("EDITOVANÉ a NÁHODNÉ (Přiřazování odpovědí)");
        // Buttons of a sign only.
        QTest::newRow("test menu help") << "Form46"
                                        << "Command35" << QStringLiteral("Nápověda");
        QTest::newRow("dicot menu help") << "Form4"
                                         << "Command16" << QStringLiteral("Nápověda");
        QTest::newRow("chapter selection editor")
            << "Form5"
            << "Command12" << QStringLiteral("vytvořit vlastní výběr");
        QTest::newRow("chapter larger caption") << "Form5"
                                                << "Command15" << QStringLiteral("zvětšit popisek");
        QTest::newRow("chapter smaller caption")
            << "Form5"
            << "Command16" << QStringLiteral("zmenšit popisek");
        QTest::newRow("chapter second picture") << "Form5"
                                                << "Command4" << QStringLiteral("obrázek 2");
        QTest::newRow("chapter third picture") << "Form5"
                                               << "Command5" << QStringLiteral("obrázek 3");
        QTest::newRow("horsetail detail")
            << "Form40"
            << "Command12" << QStringLiteral("zvětšit: nezelená lodyha");
        QTest::newRow("horsetail fossil")
            << "Form40"
            << "Command23" << QStringLiteral("zvětšit: FOSILIE - otisk pravěké PŘESLIČKY");
        QTest::newRow("moss plant picture")
            << "Form39"
            << "Picture6" << QStringLiteral("zvětšit obrázek: Popis rostlinky mechu - SPOROFYT");
        QTest::newRow("moss cycle picture")
            << "Form39"
            << "Picture7" << QStringLiteral("zvětšit obrázek: Rozmnožování mechorostů");
        QTest::newRow("conifers wood icon")
            << "Form36"
            << "Picture20" << QStringLiteral("dřevo a kůra stromů - ikona");
        // The answer boxes of the word searches, numbered.
        QTest::newRow("plant science answer 1") << "Form128"
                                                << "Text170" << QStringLiteral("tajenka 1");
        QTest::newRow("plant science answer 3") << "Form128"
                                                << "Text172" << QStringLiteral("tajenka 3");
        QTest::newRow("plant cell answer 1") << "Form111"
                                             << "Text104" << QStringLiteral("tajenka 1");
        QTest::newRow("plant cell answer 2") << "Form111"
                                             << "Text105" << QStringLiteral("tajenka 2");
    }
    void namesSayWhatTheControlDoes() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        ui::Form& w = ui::forms().show(window);
        auto& c = w.control<ui::ControlBase>(control);
        QCOMPARE(QAccessible::queryAccessibleInterface(c.widget())->text(QAccessible::Name), name);
    }

    // A text box or list is named by the caption the window shows for it.
    void fieldsAreNamedByTheirCaption_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("caption");  // the control whose caption names it
        QTest::newRow("fill-in answer box") << "Form47"
                                            << "Text1"
                                            << "Frame1";
        QTest::newRow("fill-in pupil's name") << "Form47"
                                              << "Text21"
                                              << "Label10";
        QTest::newRow("first login password") << "Form14"
                                              << "Text1"
                                              << "Label2";
        QTest::newRow("login password") << "Form15"
                                        << "Text1"
                                        << "Label1";
        QTest::newRow("new password") << "Form17"
                                      << "Text1"
                                      << "Label1";
        QTest::newRow("password again") << "Form17"
                                        << "Text2"
                                        << "Label2";
        QTest::newRow("test menu pupil's name") << "Form46"
                                                << "Text1"
                                                << "Label29";
        QTest::newRow("chapter item list") << "Form5"
                                           << "List1"
                                           << "Label2";
        QTest::newRow("chapter notes") << "Form5"
                                       << "RichTextBox4"
                                       << "Label5";
        QTest::newRow("chapter added files") << "Form5"
                                             << "File2"
                                             << "Label9";
        QTest::newRow("results users") << "Form10"
                                       << "File1"
                                       << "Label4";
        QTest::newRow("eraser users") << "Form18"
                                      << "File1"
                                      << "Label4";
        QTest::newRow("key months") << "Form7"
                                    << "Combo1"
                                    << "Label9";
        QTest::newRow("key families") << "Form7"
                                      << "List2"
                                      << "Label2";
        QTest::newRow("selection editor items") << "Form103"
                                                << "List1"
                                                << "Label1";
        QTest::newRow("selection editor own") << "Form103"
                                              << "List2"
                                              << "Label2";
        QTest::newRow("test editor tests") << "Form118"
                                           << "File1"
                                           << "Frame1";
    }
    void fieldsAreNamedByTheirCaption() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, caption);
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/testy");
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        ui::Form& w = ui::forms().show(window);
        auto& c = w.control<ui::ControlBase>(caption);
        QString expected = c.captionText().simplified();
        while (expected.endsWith(':')) expected.chop(1);
        QVERIFY(!expected.trimmed().isEmpty());
        auto& box = w.control<ui::ControlBase>(field);
        // Qt reads a combo box's text as its name on Linux, and its label through the
        // accessible name elsewhere.
        const QString name =
            dynamic_cast<ui::ComboBox*>(&box)
                ? box.widget()->accessibleName()
                : QAccessible::queryAccessibleInterface(box.widget())->text(QAccessible::Name);
        QCOMPARE(name, expected.trimmed());
    }

    // The results lists fill their tabs and are named by them.
    void resultsListsAreNamedByTheirTabs() {
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        for (const char* window : {"Form10", "Form18"}) {
            ui::Form& w = ui::forms().show(window);
            auto& tabs = w.control<ui::TabControl>("SSTab1");
            for (int t = 0; t < tabs.Tabs(); ++t)
                for (ui::ListBox* l : tabs.page(t)->findChildren<ui::ListBox*>()) {
                    if (dynamic_cast<ui::FileListBox*>(l)) continue;
                    QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name),
                             tabs.TabCaption(t));
                }
            ui::forms().unloadAll();
            testing::settle();
        }
    }

    // An option of a multiple-choice test is read with the letter painted beside its place, or
    // with the letter its caption carries; the letters follow the options wherever a question
    // puts them.
    void choiceOptionsSayTheirLetter_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<bool>("lettered");  // the caption carries the letter
        const quizzes::ChoiceTest* standard = nullptr;
        const quizzes::ChoiceTest* letters = nullptr;
        for (const quizzes::ChoiceTest& t : quizzes::choiceTests()) {
            if (!quizzes::testButtonFor(QString::fromUtf8(t.form))) continue;
            if (t.kind == quizzes::ChoiceKind::FixedLetter)
                letters = letters ? letters : &t;
            else if (t.kind == quizzes::ChoiceKind::Standard)
                standard = standard ? standard : &t;
        }
        QVERIFY(standard && letters);
        QTest::newRow("letters beside the places")
            << QString::fromUtf8(standard->form)
            << QString::fromUtf8(quizzes::testButtonFor(QString::fromUtf8(standard->form)))
            << false;
        QTest::newRow("letters in the captions")
            << QString::fromUtf8(letters->form)
            << QString::fromUtf8(quizzes::testButtonFor(QString::fromUtf8(letters->form))) << true;
    }
    void choiceOptionsSayTheirLetter() {
        QFETCH(QString, form);
        QFETCH(QString, menuButton);
        QFETCH(bool, lettered);
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        auto& menu = ui::forms().show("Form46");
        menu.control<ui::TextBox>("Text1").setText(QStringLiteral("Žák"));
        menu.control<ui::CommandButton>(menuButton).click();
        testing::settle();
        ui::Form& w = ui::forms().get(form);
        w.control<ui::CommandButton>("Command1").click();
        for (int question = 1; question <= 2; ++question) {
            QStringList letters;
            for (int o = 1; o <= 4; ++o) {
                auto& b = w.control<ui::OptionButton>(QStringLiteral("Option%1").arg(o));
                const QString name =
                    QAccessible::queryAccessibleInterface(&b)->text(QAccessible::Name);
                if (lettered) {
                    QCOMPARE(name, b.Caption());
                    letters << name.left(2);
                    continue;
                }
                // The letter label standing left of the option, on its line.
                QString letter;
                for (int p = 39; p <= 42; ++p) {
                    auto& l = w.control<ui::Label>(QStringLiteral("Label%1").arg(p));
                    if (l.y() == b.y() && l.geometry().right() < b.x() + 5 &&
                        b.x() - l.geometry().right() < 30)
                        letter = l.Caption().trimmed();
                }
                QCOMPARE(name, letter + ' ' + b.Caption());
                letters << letter;
            }
            letters.sort();
            QCOMPARE(letters, (QStringList{"A)", "B)", "C)", "D)"}));
            // On to the next question, where a standard test draws the places anew.
            w.control<ui::OptionButton>("Option1").setValue(true);
            w.control<ui::CommandButton>(QStringLiteral("Command%1").arg(question + 1)).click();
        }
    }

    // The main menu's search picture is the face of its button: a click on it reaches the
    // button, and the keyboard and a screen reader meet one search control.
    void mainMenuSearchPictureIsTheButtonsFace() {
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        ui::Form& w = ui::forms().show("Form2");
        auto& button = w.control<ui::CommandButton>("Command14");
        auto& picture = w.control<ui::PictureBox>("Picture1");
        QVERIFY(picture.isVisible());
        QVERIFY(!picture.Click);
        QWidget* at = picture.parentWidget()->childAt(picture.geometry().center());
        QCOMPARE(at, static_cast<QWidget*>(&button));
        QCOMPARE(button.ToolTipText(), QStringLiteral("VYHLEDAT..."));
        button.setEnabled(true);
        QTest::mouseClick(at, Qt::LeftButton, {},
                          at->mapFrom(picture.parentWidget(), picture.geometry().center()));
        QVERIFY(ui::forms().isLoaded("Form105"));
    }
};

QTEST_MAIN(KeyboardSweep)
#include "test_keyboard_sweep.moc"
