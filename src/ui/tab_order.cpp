#include "ui/tab_order.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

namespace {

// A window's own order: each stop after the one it was set to follow.
QHash<const QWidget*, QPointer<QWidget>>& placedAfter() {
    static QHash<const QWidget*, QPointer<QWidget>> after;
    return after;
}

// A control, or a container holding stops, with its box in its parent.
struct Block {
    QRect box;
    QWidget* w = nullptr;
    bool stop = false;
    std::vector<Block> kids;  // boxes in w
};

bool isStop(QWidget* w, QWidget* window, QWidget* also) {
    if (w == also) return true;
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isEnabled() &&
           w->isVisibleTo(window);
}

std::optional<Block> blockOf(QWidget* w, QWidget* window, QWidget* also) {
    if (w != window && (w->isWindow() || !w->isVisibleTo(window))) return std::nullopt;
    Block b{w->geometry(), w, w != window && isStop(w, window, also), {}};
    for (QObject* o : w->children())
        if (o->isWidgetType())
            if (std::optional<Block> k = blockOf(static_cast<QWidget*>(o), window, also))
                b.kids.push_back(std::move(*k));
    if (!b.stop && b.kids.empty()) return std::nullopt;
    return b;
}

struct Split {
    std::vector<std::vector<Block>> groups;
    int gap = -1;  // the widest space between two groups
};

// Groups of blocks whose spans overlap down the window (rows) or across it (columns).
Split split(const std::vector<Block>& blocks, bool rows) {
    const auto from = [rows](const Block& b) { return rows ? b.box.top() : b.box.left(); };
    const auto to = [rows](const Block& b) {
        return rows ? b.box.top() + b.box.height() : b.box.left() + b.box.width();
    };
    std::vector<Block> sorted = blocks;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const Block& a, const Block& b) { return from(a) < from(b); });
    Split s;
    int end = 0;
    for (Block& b : sorted) {
        if (s.groups.empty() || from(b) >= end) {
            if (!s.groups.empty()) s.gap = std::max(s.gap, from(b) - end);
            s.groups.emplace_back();
            end = to(b);
        } else {
            end = std::max(end, to(b));
        }
        s.groups.back().push_back(std::move(b));
    }
    return s;
}

void order(std::vector<Block> blocks, QList<QWidget*>& out);

void expand(const Block& b, QList<QWidget*>& out) {
    if (b.stop) out << b.w;
    if (!b.kids.empty()) order(b.kids, out);
}

// Cut the blocks along the widest free space, rows before columns when they are as wide, and
// read each part in turn: a part above comes before the one below, a column before the one on
// its right.
void order(std::vector<Block> blocks, QList<QWidget*>& out) {
    if (blocks.size() == 1) {
        expand(blocks.front(), out);
        return;
    }
    Split rows = split(blocks, true);
    Split columns = split(blocks, false);
    if (rows.groups.size() > 1 || columns.groups.size() > 1) {
        const bool byColumns =
            columns.groups.size() > 1 && (rows.groups.size() < 2 || columns.gap > rows.gap);
        for (std::vector<Block>& g : byColumns ? columns.groups : rows.groups)
            order(std::move(g), out);
        return;
    }
    // No free space between them: a container lying over the rest gives up its box, its
    // controls standing at their own places among the others.
    auto container =
        std::max_element(blocks.begin(), blocks.end(), [](const Block& a, const Block& b) {
            const auto area = [](const Block& x) {
                return x.kids.empty() ? -1LL : qint64(x.box.width()) * x.box.height();
            };
            return area(a) < area(b);
        });
    if (!container->kids.empty()) {
        Block c = std::move(*container);
        blocks.erase(container);
        for (Block& k : c.kids) {
            k.box.translate(c.box.topLeft());
            blocks.push_back(std::move(k));
        }
        if (c.stop) blocks.push_back(Block{c.box, c.w, true, {}});
        order(std::move(blocks), out);
        return;
    }
    // Controls lying over each other: one goes before another when it stands wholly above it,
    // or beside it further left; the first left that none goes before is taken each time.
    const auto before = [](const Block& a, const Block& b) {
        const QRect& p = a.box;
        const QRect& q = b.box;
        if (p.top() + p.height() <= q.top()) return true;
        if (q.top() + q.height() <= p.top()) return false;
        return std::pair(p.left(), p.top()) < std::pair(q.left(), q.top());
    };
    while (!blocks.empty()) {
        auto first = blocks.begin();
        for (auto it = blocks.begin(); it != blocks.end(); ++it) {
            bool preceded = false;
            for (const Block& o : blocks)
                if (&o != &*it && before(o, *it)) {
                    preceded = true;
                    break;
                }
            if (!preceded) {
                first = it;
                break;
            }
            // Where the rule goes round in a circle: the highest, then the leftmost.
            if (std::pair(it->box.top(), it->box.left()) <
                std::pair(first->box.top(), first->box.left()))
                first = it;
        }
        expand(*first, out);
        blocks.erase(first);
    }
}

// The window's own orders laid over the reading order: each stop set to follow another comes
// right after it.
QList<QWidget*> withOwnOrder(const QList<QWidget*>& reading) {
    const auto& after = placedAfter();
    if (after.isEmpty()) return reading;
    const QSet<QWidget*> present(reading.begin(), reading.end());
    QHash<QWidget*, QList<QWidget*>> followers;
    QSet<QWidget*> following;
    for (QWidget* w : reading) {
        QWidget* before = after.value(w);
        if (before && before != w && present.contains(before)) {
            followers[before] << w;
            following << w;
        }
    }
    if (following.isEmpty()) return reading;
    QList<QWidget*> out;
    QSet<QWidget*> placed;
    std::function<void(QWidget*)> place = [&](QWidget* w) {
        if (placed.contains(w)) return;
        placed << w;
        out << w;
        for (QWidget* f : followers.value(w)) place(f);
    };
    for (QWidget* w : reading)
        if (!following.contains(w)) place(w);
    for (QWidget* w : reading) place(w);  // a circle of orders
    return out;
}

// An option group is one stop: the option with the focus, else the chosen one, else the first;
// the arrows choose within the group.
QList<QWidget*> oneStopPerGroup(const QList<QWidget*>& list, QWidget* also) {
    const auto option = [](QWidget* w) {
        auto* r = qobject_cast<QRadioButton*>(w);
        return r && r->autoExclusive() ? r : nullptr;
    };
    const auto rank = [also](QRadioButton* r) {
        return r == also || r->hasFocus() ? 2 : r->isChecked() ? 1 : 0;
    };
    QHash<QWidget*, QRadioButton*> chosen;  // by the group's container
    for (QWidget* w : list)
        if (QRadioButton* r = option(w)) {
            QRadioButton*& c = chosen[r->parentWidget()];
            if (!c || rank(r) > rank(c)) c = r;
        }
    if (chosen.isEmpty()) return list;
    QList<QWidget*> out;
    for (QWidget* w : list) {
        QRadioButton* r = option(w);
        if (!r || chosen.value(r->parentWidget()) == r) out << w;
    }
    return out;
}

QList<QWidget*> stops(QWidget* window, QWidget* also) {
    QList<QWidget*> out;
    if (!window) return out;
    if (std::optional<Block> root = blockOf(window, window, also)) order(root->kids, out);
    return oneStopPerGroup(withOwnOrder(out), also);
}

}  // namespace

QList<QWidget*> tabStops(QWidget* window) {
    return stops(window, nullptr);
}

QWidget* nextTabStop(QWidget* from, bool forward) {
    if (!from) return nullptr;
    // A control Tab does not stop at (one given the focus by a click) still has its place.
    const QList<QWidget*> list = stops(from->window(), from);
    const qsizetype at = list.indexOf(from);
    const qsizetype n = list.size();
    if (at < 0 || n < 2) return nullptr;
    for (qsizetype i = 1; i < n; ++i) {
        QWidget* w = list.at(((at + (forward ? i : -i)) % n + n) % n);
        if (isStop(w, from->window(), nullptr)) return w;
    }
    return nullptr;
}

void setTabOrder(QWidget* first, QWidget* second) {
    if (!first || !second || first == second) return;
    QWidget::setTabOrder(first, second);
    auto& after = placedAfter();
    if (!after.contains(second))
        QObject::connect(second, &QObject::destroyed, qApp,
                         [second] { placedAfter().remove(second); });
    after.insert(second, first);
}

bool placedByOwnOrder(QWidget* widget) {
    return placedAfter().contains(widget);
}

void setTabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace ui
