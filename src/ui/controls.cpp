#include "ui/controls.h"

#include <QAccessibleWidget>
#include <QCollator>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <deque>
#include <future>
#include <iterator>
#include <numeric>
#include <thread>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "ui/prepared_pictures.h"

namespace ui {

QPixmap loadPicture(const QString& path) {
    if (path.isEmpty()) return QPixmap();
    if (!common::fileExists(path)) common::raiseMissing(path);
    noteShownAtLoad(path);
    if (std::optional<QImage> ready = takePreparedPicture(path))
        return QPixmap::fromImage(std::move(*ready));
    QPixmap p(path);
    if (p.isNull())
        throw common::RuntimeError(common::ErrInvalidPicture, "Invalid picture: " + path);
    return p;
}

QPixmap loadPictureCovering(const QString& path, const QSize& area) {
    if (!common::fileExists(path)) common::raiseMissing(path);
    // Windows that open again and again (menus, chapters) show the same pictures at the same
    // sizes: kept decoded as Qt keeps whole pictures, by file, time, size and area.
    noteShownAtLoad(path, area);
    const QString key = coveringCacheKey(path, area);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    std::optional<QImage> ready = takePreparedPicture(path, area);
    QImage img = ready ? std::move(*ready) : decodeCovering(path, area);
    if (img.isNull())
        throw common::RuntimeError(common::ErrInvalidPicture, "Invalid picture: " + path);
    const QPixmap p = QPixmap::fromImage(std::move(img));
    QPixmapCache::insert(key, p);
    return p;
}

QPixmap loadPictureCorner(const QString& path, const QSize& area) {
    if (!common::fileExists(path)) common::raiseMissing(path);
    const QString key = coveringCacheKey(path, area) + QStringLiteral(":corner");
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return cached;
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid() && !area.isEmpty() &&
        (size.width() > area.width() || size.height() > area.height()))
        reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(area)));
    QImage img = reader.read();
    if (img.isNull())
        throw common::RuntimeError(common::ErrInvalidPicture, "Invalid picture: " + path);
    const QPixmap p = QPixmap::fromImage(std::move(img));
    QPixmapCache::insert(key, p);
    return p;
}

namespace {
void installPressableAccessible();
}  // namespace

Label::Label(QWidget* parent, const QString& name) : Control<QLabel>(parent, name) {
    pressedByHandlers_ = true;
    installPressableAccessible();
    setAlignment(vbLeftJustify);
}

void Label::setText(const QString& c) {
    QLabel::setText(c);
    captionChanged();
}

void Label::setAlignment(int vbAlignment) {
    Qt::Alignment a = Qt::AlignTop;
    if (vbAlignment == vbRightJustify)
        a |= Qt::AlignRight;
    else if (vbAlignment == vbCenter)
        a |= Qt::AlignHCenter;
    else
        a |= Qt::AlignLeft;
    QLabel::setAlignment(a);
}

void Label::setHalo(const QColor& c) {
    halo_ = c;
    update();
}

void Label::paintEvent(QPaintEvent* e) {
    if (halo_.isValid() && !text().isEmpty() && textFormat() != Qt::RichText) {
        // The text drawn in the halo colour a pixel or two off in every direction, then the
        // label itself over it. The ring is drawn once for its text, type, colour and place and
        // kept: a window that opens again lays out its twenty copies of the text no more.
        const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment())) |
                          (wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        const qreal ratio = devicePixelRatioF();
        const QString what = QStringLiteral("halo:%1:%2:%3:%4:%5,%6,%7,%8:%9:%10")
                                 .arg(halo_.name(QColor::HexArgb), font().key())
                                 .arg(flags)
                                 .arg(ratio)
                                 .arg(r.x())
                                 .arg(r.y())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(style()->name(), text());
        const QPixmap ring = keptDrawing(what, size(), [&] {
            QPixmap pm(size() * ratio);
            pm.setDevicePixelRatio(ratio);
            pm.fill(Qt::transparent);
            QPainter q(&pm);
            q.setFont(font());
            QPalette colours = palette();
            colours.setColor(QPalette::WindowText, halo_);
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if ((dx || dy) && dx * dx + dy * dy <= 5)
                        style()->drawItemText(&q, r.translated(dx, dy), flags, colours, true,
                                              text(), QPalette::WindowText);
            return pm;
        });
        QPainter(this).drawPixmap(0, 0, ring);
    }
    Control<QLabel>::paintEvent(e);
}

CommandButton::CommandButton(QWidget* parent, const QString& name)
    : Control<QPushButton>(parent, name) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

QString CommandButton::Caption() const {
    return wrapLabel_ ? wrapLabel_->text() : text();
}

void CommandButton::setCaption(const QString& c) {
    if (wrapLabel_) {
        wrapLabel_->setText(c);
        // The button's own text is empty: the caption the label draws is its name.
        setAccessibleName(c);
    } else {
        setText(c);
    }
    captionChanged();
}

void CommandButton::setWordWrap(bool on) {
    if (on == (wrapLabel_ != nullptr)) return;
    if (on) {
        const QString caption = text();
        wrapLabel_ = new QLabel(caption, this);
        wrapLabel_->setWordWrap(true);
        wrapLabel_->setAlignment(Qt::AlignCenter);
        wrapLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
        wrapLabel_->setGeometry(rect().adjusted(3, 2, -3, -2));
        wrapLabel_->show();
        setText(QString());
        setAccessibleName(caption);
    } else {
        setText(wrapLabel_->text());
        delete wrapLabel_;
        wrapLabel_ = nullptr;
        setAccessibleName(QString());
    }
}

QRect CommandButton::captionRect() const {
    if (wrapLabel_) return wrapLabel_->geometry();
    QStyleOptionButton opt;
    initStyleOption(&opt);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
}

void CommandButton::resizeEvent(QResizeEvent* e) {
    Control<QPushButton>::resizeEvent(e);
    if (wrapLabel_) wrapLabel_->setGeometry(rect().adjusted(3, 2, -3, -2));
}

bool CommandButton::pressedByKey(int key) const {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void CommandButton::pressByKey(int) {
    click();
}

void CommandButton::setPicture(const QPixmap& p) {
    setIcon(QIcon(p));
    setIconSize(p.size());
}

TextBox::TextBox(QWidget* parent, const QString& name) : Control<QLineEdit>(parent, name) {
    QObject::connect(this, &QLineEdit::textChanged, this, [this]() {
        if (Change) Change();
    });
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (handleKey(e)) return;
    if (KeyPress && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        QChar c = e->text().at(0);
        KeyPress(c);
        if (c.isNull()) return;
        if (c != e->text().at(0)) {
            insert(QString(c));
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

bool TextBox::pressedByKey(int key) const {
    return isReadOnly() && Click &&
           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
}

void TextBox::pressByKey(int) {
    click();
}

namespace {
// Sorted lists order their lines as a Czech reader expects ("ch" after "h"), ignoring case.
QCollator makeCzechCollator() {
    QCollator col(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    col.setCaseSensitivity(Qt::CaseInsensitive);
    return col;
}

const QCollator& czechCollator() {
    static const QCollator c = makeCzechCollator();
    return c;
}

bool collatedBefore(const QCollator& col, const QString& a, const QString& b) {
    return col.compare(a, b) < 0;
}

using Keys = std::vector<QCollatorSortKey>;
using Order = std::vector<qsizetype>;

// Below this many lines one thread sorts them; above it each core takes a share.
constexpr qsizetype kLinesPerWorker = 16384;

// The lines [from, to) by their sort keys, equal keys in the order given, with those keys.
// Each share has a collator of its own: a collator is not to be shared between threads.
std::pair<Order, Keys> sortShare(const QStringList& lines, qsizetype from, qsizetype to) {
    const QCollator col = makeCzechCollator();
    Keys keys;
    keys.reserve(static_cast<std::size_t>(to - from));
    for (qsizetype i = from; i < to; ++i) keys.push_back(col.sortKey(lines[i]));
    Order order(static_cast<std::size_t>(to - from));
    std::iota(order.begin(), order.end(), from);
    std::stable_sort(order.begin(), order.end(), [&keys, from](qsizetype a, qsizetype b) {
        return keys[a - from].compare(keys[b - from]) < 0;
    });
    return {std::move(order), std::move(keys)};
}

// The order of `lines` that adding them one at a time after their equals gives: by the
// collator, equal lines in the order given. A sort key a line is much cheaper than a collation
// a comparison, and keys compare as the collator does; the collator itself decides between
// lines of equal keys and lines next to an empty one (which it puts first), and, should it
// ever disagree with the keys, sorts the lines alone.
Order collatedOrder(const QStringList& lines, const QCollator& col) {
    const qsizetype n = lines.size();
    const qsizetype workers = std::clamp<qsizetype>(
        std::min<qsizetype>(n / kLinesPerWorker, std::thread::hardware_concurrency()), 1, 16);
    std::vector<std::future<std::pair<Order, Keys>>> shares;
    for (qsizetype w = 0; w < workers; ++w)
        shares.push_back(std::async(workers > 1 ? std::launch::async : std::launch::deferred,
                                    sortShare, std::cref(lines), n * w / workers,
                                    n * (w + 1) / workers));
    std::vector<Order> runs;
    Keys keys;
    keys.reserve(static_cast<std::size_t>(n));
    for (auto& share : shares) {
        auto [order, own] = share.get();
        runs.push_back(std::move(order));
        std::move(own.begin(), own.end(), std::back_inserter(keys));
    }
    const auto byKey = [&keys](qsizetype a, qsizetype b) { return keys[a].compare(keys[b]) < 0; };
    // Neighbouring runs merged in pairs, the earlier lines first where keys are equal.
    while (runs.size() > 1) {
        std::vector<std::future<Order>> merged;
        for (std::size_t r = 0; r + 1 < runs.size(); r += 2)
            merged.push_back(std::async(std::launch::async, [&runs, r, &byKey] {
                Order out(runs[r].size() + runs[r + 1].size());
                std::merge(runs[r].begin(), runs[r].end(), runs[r + 1].begin(), runs[r + 1].end(),
                           out.begin(), byKey);
                return out;
            }));
        std::vector<Order> next;
        for (auto& m : merged) next.push_back(m.get());
        if (runs.size() % 2 != 0) next.push_back(std::move(runs.back()));
        runs = std::move(next);
    }
    Order order = runs.empty() ? Order() : std::move(runs.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        const qsizetype a = order[i - 1], b = order[i];
        if (keys[a].compare(keys[b]) < 0 && !lines[a].isEmpty() && !lines[b].isEmpty()) continue;
        const int c = col.compare(lines[a], lines[b]);
        if (c < 0 || (c == 0 && a < b)) continue;
        std::iota(order.begin(), order.end(), qsizetype(0));
        std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
            return collatedBefore(col, lines[x], lines[y]);
        });
        break;
    }
    return order;
}

// The first line of [from, end) that `line` goes before, as AddItem finds it: probed in
// doubling steps from `from`, so that lines merged in order cost a few comparisons each
// however long the list.
QStringList::const_iterator placeAfterEquals(const QCollator& col, QStringList::const_iterator from,
                                             QStringList::const_iterator end, const QString& line) {
    const auto before = [&col](const QString& a, const QString& b) {
        return collatedBefore(col, a, b);
    };
    qsizetype step = 1;
    while (end - from >= step) {
        const auto probe = from + (step - 1);
        if (before(line, *probe)) return std::upper_bound(from, probe, line, before);
        from = probe + 1;
        step *= 2;
    }
    return std::upper_bound(from, end, line, before);
}
}  // namespace

int ListLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant ListLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= lines_.size()) return {};
    const QString& line = lines_.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole) return line;
    if (role == Qt::AccessibleTextRole && readWithoutIndent_) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == ' ') ++blanks;
        return line.mid(blanks);
    }
    return {};
}

Qt::ItemFlags ListLines::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void ListLines::setLines(const QStringList& lines) {
    beginResetModel();
    lines_ = lines;
    endResetModel();
}

void ListLines::insertLines(int row, const QStringList& lines) {
    if (lines.isEmpty()) return;
    if (lines_.isEmpty()) {  // shares the list: a copy costs nothing
        beginInsertRows(QModelIndex(), 0, static_cast<int>(lines.size()) - 1);
        lines_ = lines;
        endInsertRows();
        return;
    }
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(lines.size()) - 1);
    if (row == lines_.size()) {
        lines_.append(lines);
    } else if (lines.size() == 1) {
        lines_.insert(row, lines.first());
    } else {
        QStringList joined;
        joined.reserve(lines_.size() + lines.size());
        joined << lines_.mid(0, row) << lines << lines_.mid(row);
        lines_ = std::move(joined);
    }
    endInsertRows();
}

void ListLines::mergeLines(const QStringList& lines, const std::vector<qsizetype>& before) {
    if (lines.isEmpty()) return;
    if (before.front() == before.back()) {  // one block, or an empty list
        insertLines(static_cast<int>(before.front()), lines);
        return;
    }
    // The rows come at the end first, then take their places in one layout change, so that
    // views and the selection follow both steps without a reset.
    const qsizetype present = lines_.size();
    beginInsertRows(QModelIndex(), static_cast<int>(present),
                    static_cast<int>(present + lines.size()) - 1);
    lines_.append(lines);
    endInsertRows();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> rowNow(static_cast<std::size_t>(lines_.size()));
    QStringList merged;
    merged.reserve(lines_.size());
    qsizetype old = 0;
    for (qsizetype j = 0; j < lines.size(); ++j) {
        for (; old < before[j]; ++old) {
            rowNow[old] = static_cast<int>(merged.size());
            merged << lines_.at(old);
        }
        rowNow[present + j] = static_cast<int>(merged.size());
        merged << lines.at(j);
    }
    for (; old < present; ++old) {
        rowNow[old] = static_cast<int>(merged.size());
        merged << lines_.at(old);
    }
    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& i : from) to << index(rowNow[i.row()]);
    lines_ = std::move(merged);
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListLines::removeLine(int row) {
    beginRemoveRows(QModelIndex(), row, row);
    lines_.removeAt(row);
    endRemoveRows();
}

void ListLines::setLine(int row, const QString& text) {
    lines_[row] = text;
    const QModelIndex i = index(row);
    emit dataChanged(i, i);
}

ListBox::ListBox(QWidget* parent, const QString& name, bool sorted)
    : Control<QListView>(parent, name), model_(new ListLines(this)), sorted_(sorted) {
    clickFromMouse_ = false;
    setModel(model_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lines of one height: tens of thousands need not be measured one by one.
    setUniformItemSizes(true);
    QObject::connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                     [this](const QModelIndex& current) {
                         // Blocking the list's signals quiets its Click, as a widget list's.
                         if (current.row() >= 0 && Click && !signalsBlocked()) Click();
                     });
    // An assistive technology selects a line without making it the current one; the line
    // chosen is the list's ListIndex all the same, and choosing it raises Click.
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
                     [this](const QItemSelection& selected) {
                         if (selectionMode() != QAbstractItemView::SingleSelection) return;
                         if (selected.isEmpty() || signalsBlocked()) return;
                         const int row = selected.indexes().first().row();
                         if (row != currentRow()) setCurrentRow(row);
                     });
}

void ListBox::AddItem(const QString& item, int index) {
    const QStringList& lines = model_->lines();
    if (sorted_) {
        const QCollator& col = czechCollator();
        // After equal lines, so equal lines keep the order of adding.
        const auto at = std::upper_bound(
            lines.cbegin(), lines.cend(), item,
            [&col](const QString& a, const QString& b) { return col.compare(a, b) < 0; });
        model_->insertLines(static_cast<int>(at - lines.cbegin()), {item});
        return;
    }
    if (index < 0 || index > count()) index = count();
    model_->insertLines(index, {item});
}

void ListBox::addItems(const QStringList& lines) {
    if (!sorted_) {
        model_->insertLines(count(), lines);
        return;
    }
    if (lines.size() == 1) {
        AddItem(lines.first());
        return;
    }
    addOrderedItems(inListOrder(lines));
}

QStringList ListBox::inListOrder(const QStringList& lines) {
    QStringList ordered;
    ordered.reserve(lines.size());
    for (const qsizetype i : collatedOrder(lines, czechCollator())) ordered << lines.at(i);
    return ordered;
}

QStringList ListBox::keptListOrder(const QStringList& lines) {
    struct Kept {
        QStringList lines, ordered;
    };
    static std::deque<Kept> kept;
    constexpr size_t kSets = 4;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->lines != lines) continue;
        QStringList ordered = it->ordered;
        std::rotate(kept.begin(), it, std::next(it));  // the latest first
        return ordered;
    }
    QStringList ordered = inListOrder(lines);
    kept.push_front({lines, ordered});
    if (kept.size() > kSets) kept.pop_back();
    return ordered;
}

void ListBox::addOrderedItems(const QStringList& ordered) {
    if (!sorted_ || count() == 0) {
        model_->insertLines(count(), ordered);
        return;
    }
    const QCollator& col = czechCollator();
    const QStringList& present = model_->lines();
    std::vector<qsizetype> before;
    before.reserve(static_cast<std::size_t>(ordered.size()));
    auto at = present.cbegin();
    for (const QString& l : ordered) {
        at = placeAfterEquals(col, at, present.cend(), l);
        before.push_back(at - present.cbegin());
    }
    model_->mergeLines(ordered, before);
}

void ListBox::insertItems(int row, const QStringList& lines) {
    if (sorted_) {
        addItems(lines);
        return;
    }
    model_->insertLines(std::clamp(row, 0, count()), lines);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    model_->removeLine(index);
}

void ListBox::Clear() {
    clear();
}

QString ListBox::List(int index) const {
    if (index < 0 || index >= count()) return QString();
    return model_->lines().at(index);
}

void ListBox::setList(int index, const QString& text) {
    if (index >= 0 && index < count()) model_->setLine(index, text);
}

void ListBox::setCurrentRow(int row) {
    // As a widget list does it: a single-line list selects the current line, others keep
    // their selection as it is.
    const QModelIndex i = model_->index(row);
    const auto mode = selectionMode();
    selectionModel()->setCurrentIndex(i,
                                      mode == SingleSelection ? QItemSelectionModel::ClearAndSelect
                                      : mode == NoSelection   ? QItemSelectionModel::NoUpdate
                                                              : QItemSelectionModel::SelectCurrent);
}

void ListBox::setListIndex(int index) {
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    if (currentRow() == index) {
        if (Click) Click();  // choosing the same line again still raises Click
        return;
    }
    setCurrentRow(index);
}

QString ListBox::Text() const {
    return List(currentRow());
}

int ListBox::findPrefix(const QString& text) const {
    if (text.isEmpty()) return -1;
    const QStringList& lines = model_->lines();
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(text, Qt::CaseInsensitive)) return i;
    return -1;
}

void ListBox::setMultiSelect(int mode) {
    setSelectionMode(mode == 2   ? QAbstractItemView::ExtendedSelection
                     : mode == 1 ? QAbstractItemView::MultiSelection
                                 : QAbstractItemView::SingleSelection);
}

bool ListBox::Selected(int index) const {
    return index >= 0 && index < count() && selectionModel()->isSelected(model_->index(index));
}

void ListBox::setSelected(int index, bool on) {
    if (index >= 0 && index < count())
        selectionModel()->select(model_->index(index),
                                 on ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void ListBox::focusInEvent(QFocusEvent* e) {
    const bool hadLine = currentRow() >= 0;
    {
        QSignalBlocker quiet(this);
        Control<QListView>::focusInEvent(e);
        if (!hadLine && currentRow() >= 0 && e->reason() != Qt::MouseFocusReason) {
            setCurrentRow(-1);
            clearSelection();
        }
    }
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    const QModelIndex at = indexAt(e->position().toPoint());
    pressedChosenLine_ = e->button() == Qt::LeftButton && at.isValid() && at.row() == currentRow();
    Control<QListView>::mousePressEvent(e);
}

void ListBox::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex at = indexAt(e->position().toPoint());
    const bool again = pressedChosenLine_ && e->button() == Qt::LeftButton && at.isValid() &&
                       at.row() == currentRow();
    pressedChosenLine_ = false;
    Control<QListView>::mouseReleaseEvent(e);
    // Choosing a line raised Click on the press; choosing it again raises it on the release.
    if (again && isEnabled() && Click && !signalsBlocked()) Click();
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    pressedChosenLine_ = false;  // the first click of the two raised Click
    Control<QListView>::mouseDoubleClickEvent(e);
}

bool ListBox::pressedByKey(int key) const {
    return (key == Qt::Key_Return || key == Qt::Key_Enter) && DblClick && currentRow() >= 0;
}

bool ListBox::viewportEvent(QEvent* e) {
    if (e->type() != QEvent::ToolTip) return Control<QListView>::viewportEvent(e);
    auto* help = static_cast<QHelpEvent*>(e);
    const QModelIndex at = indexAt(help->pos());
    if (!at.isValid()) return Control<QListView>::viewportEvent(e);
    const QString line = at.data(Qt::DisplayRole).toString();
    // The room the line is drawn in: its row as far as the list shows it, less the margins the
    // line is drawn with.
    const QRect shown = visualRect(at).intersected(viewport()->rect());
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (fontMetrics().horizontalAdvance(line) <= shown.width() - margin)
        return Control<QListView>::viewportEvent(e);  // the list's own tip, if it has one
    QToolTip::showText(help->globalPos(), line, viewport(), shown);
    return true;
}

void ListBox::pressByKey(int) {
    if (DblClick) DblClick();
}

int ListBox::SelCount() const {
    return static_cast<int>(selectionModel()->selectedIndexes().size());
}

namespace {
// A picture or label a user acts on, as a screen reader sees it: a button that can be pressed.
class PressableAccessible : public QAccessibleWidget {
  public:
    PressableAccessible(QWidget* w, ControlBase* c, bool picture)
        : QAccessibleWidget(w, picture ? QAccessible::Graphic : QAccessible::StaticText),
          control_(c),
          picture_(picture) {}
    QAccessible::Role role() const override {
        if (control_->actsAsButton()) return QAccessible::Button;
        return picture_ ? QAccessible::Graphic : QAccessible::StaticText;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            if (!name.isEmpty()) return name;
            if (!picture_) {
                const QString caption = static_cast<const QLabel*>(widget())->text();
                if (!caption.isEmpty()) return plainCaption(caption);
            }
            return widget()->toolTip();
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (control_->actsAsButton()) names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!control_->actsAsButton()) return;
        // As a button's press, it runs once the request is answered (the handler may open a
        // modal window); a disabled control does nothing. What has no handler of its own to
        // press (a field things are dropped on) takes it as the Space key.
        QPointer<QWidget> w = widget();
        ControlBase* c = control_;
        QMetaObject::invokeMethod(
            w,
            [w, c] {
                if (!w || !w->isEnabled() || c->pressLikeAClick()) return;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier,
                                QStringLiteral(" "));
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier,
                                  QStringLiteral(" "));
                QCoreApplication::sendEvent(w, &press);
                if (w) QCoreApplication::sendEvent(w, &release);
            },
            Qt::QueuedConnection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    static QString plainCaption(const QString& caption) {
        if (!Qt::mightBeRichText(caption)) return caption;
        QTextDocument doc;
        doc.setHtml(caption);
        return doc.toPlainText();
    }

    ControlBase* control_;
    bool picture_;
};

QAccessibleInterface* pressableAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QLabel")) return nullptr;
    if (auto* p = dynamic_cast<PictureBox*>(object)) return new PressableAccessible(p, p, true);
    // Made once and kept, often before the window gives the label its handlers: a label no
    // one acts on is read as plain text all the same.
    if (auto* l = dynamic_cast<Label*>(object)) return new PressableAccessible(l, l, false);
    return nullptr;
}

void installPressableAccessible() {
    static const bool installed = (QAccessible::installFactory(pressableAccessible), true);
    (void)installed;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent, const QString& name) : Control<QLabel>(parent, name) {
    pressedByHandlers_ = true;
    installPressableAccessible();
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::setPicture(const QPixmap& p) {
    later_ = nullptr;
    laterAtPaint_ = false;
    picture_ = p;
    setPixmap(p);
}

void PictureBox::setPictureLater(std::function<QPixmap()> make) {
    later_ = std::move(make);
    laterAtPaint_ = false;
    if (isVisible()) (void)Picture();
}

void PictureBox::setPictureWhenPainted(std::function<QPixmap()> make) {
    later_ = std::move(make);
    laterAtPaint_ = true;
}

const QPixmap& PictureBox::Picture() const {
    if (later_) {
        auto* self = const_cast<PictureBox*>(this);
        const std::function<QPixmap()> make = std::move(self->later_);
        self->later_ = nullptr;
        self->setPicture(make());
    }
    return picture_;
}

void PictureBox::showEvent(QShowEvent* e) {
    if (!laterAtPaint_) (void)Picture();
    Control<QLabel>::showEvent(e);
}

void PictureBox::paintEvent(QPaintEvent* e) {
    if (later_) {
        (void)Picture();
        // The whole box is painted now with its new picture: the repaint it asked for would
        // paint it again.
        if (e->region().contains(rect()))
            QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
    }
    Control<QLabel>::paintEvent(e);
}

Image::Image(QWidget* parent, const QString& name) : PictureBox(parent, name) {}

ProgressBar::ProgressBar(QWidget* parent, const QString& name)
    : Control<QProgressBar>(parent, name) {
    setRange(0, 100);
    setTextVisible(false);
}

Frame::Frame(QWidget* parent, const QString& name, const QString& caption)
    : Control<QFrame>(parent, name) {
    setFrameShape(QFrame::NoFrame);
    setCaption(caption);
}

void Frame::setCaption(const QString& c) {
    caption_ = c;
    captionChanged();
    if (c.isEmpty()) {
        if (captionLabel_) captionLabel_->hide();
        return;
    }
    if (!captionLabel_) captionLabel_ = new QLabel(this);
    captionLabel_->setText(c);
    captionLabel_->adjustSize();
    captionLabel_->show();
}

}  // namespace ui
