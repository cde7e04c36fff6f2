#include "games/crossword/crossword_window.h"

#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionTabWidgetFrame>
#include <QThreadPool>
#include <QTimer>
#include <future>
#include <memory>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/version.h"
#include "core/content_stop.h"
#include "core/icons.h"
#include "core/navigation.h"
#include "core/services.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/tab_order.h"
#include "ui/prepared_pictures.h"
#include "ui/tab_control.h"

namespace games {

using namespace ui;

namespace {

constexpr int kCellWidth = 375;
constexpr int kCellHeight = 480;
constexpr int kCellStep = 360;
constexpr int kPageWidth[] = {14775, 14535};  // one-part window, two-part window
constexpr int kPageHeight[] = {10215, 10095};

QString cellName(int number) {
    return QStringLiteral("Text%1").arg(number);
}

QString pageName(int index) {
    return index == 0 ? QStringLiteral("Picture9") : QStringLiteral("Picture10");
}

// "\soubory\image\x.jpg" under the application folder.
QString contentPath(const char* file) {
    QString relative = QString::fromUtf8(file);
    relative.replace('\\', '/');
    while (relative.startsWith('/')) relative.remove(0, 1);
    return common::appPath(relative);
}

// Threads of the window's own for its drawings: Qt's pool splits the fills of the first paint
// among its threads, which must not wait behind a drawing.
QThreadPool& drawers() {
    static QThreadPool pool;
    return pool;
}

}  // namespace

// The window's own pictures are the same at every load: drawn once and kept as Qt keeps
// pictures, by what they show and their size. Those not kept are drawn side by side in worker
// threads while the window is made, and a box takes its picture when it first shows.
class CrosswordDrawings {
  public:
    // `box` shows `what` at its size, which `draw` draws in any thread.
    static void add(const std::shared_ptr<CrosswordDrawings>& batch, PictureBox& box,
                    const QString& what, std::function<QImage(const QSize&)> draw) {
        const QSize size = box.size();
        const QString key = QStringLiteral("flavinka-drawn:crossword-%1:%2x%3")
                                .arg(what)
                                .arg(size.width())
                                .arg(size.height());
        QPixmap kept;
        if (QPixmapCache::find(key, &kept)) {
            box.setPicture(kept);
            return;
        }
        const size_t entry = batch->entries_.size();
        batch->entries_.push_back({key, [draw = std::move(draw), size] { return draw(size); }});
        box.setPictureLater([batch, entry] {
            batch->start();
            return batch->take(entry);
        });
    }

    // The drawings not begun yet begin.
    void start() {
        for (Entry& e : entries_) {
            if (e.drawing.valid()) continue;
            auto done = std::make_shared<std::promise<QImage>>();
            e.drawing = done->get_future().share();
            drawers().start([done, draw = std::move(e.draw)] {
                QImage image;
                try {
                    image = draw();
                } catch (const std::exception&) {
                    // No memory for it: the box stays empty.
                }
                done->set_value(std::move(image));
            });
        }
    }

  private:
    QPixmap take(size_t entry) {
        const QImage image = entries_[entry].drawing.get();
        QPixmap picture = QPixmap::fromImage(image);
        if (!picture.isNull()) QPixmapCache::insert(entries_[entry].key, picture);
        return picture;
    }

    struct Entry {
        QString key;
        std::function<QImage()> draw;
        std::shared_future<QImage> drawing = {};  // valid once begun
    };
    std::vector<Entry> entries_;
};

namespace {

void addClueDrawing(const std::shared_ptr<CrosswordDrawings>& batch, PictureBox& box,
                    const Clue& art) {
    CrosswordDrawings::add(
        batch, box, QStringLiteral("clue:%1:%2:%3").arg(int(art.shape)).arg(art.rgb).arg(art.count),
        [art](const QSize& size) { return drawClue(art, size); });
}

void addSmallDrawing(const std::shared_ptr<CrosswordDrawings>& batch, PictureBox& box,
                     SmallPicture kind) {
    CrosswordDrawings::add(batch, box, QStringLiteral("small:%1").arg(int(kind)),
                           [kind](const QSize& size) { return smallImage(kind, size); });
}

// Types a text a size smaller rather than cut a line off. The size depends only on the text,
// its font and its box, the same at every load: it is worked out once and remembered.
void fitText(Label& l) {
    static QHash<QString, double> fitted;
    const QFont& f = l.font();
    const QString key = QStringLiteral("%1|%2|%3|%4|%5x%6")
                            .arg(l.Caption(), f.key())
                            .arg(l.width())
                            .arg(l.height())
                            .arg(l.alignment())
                            .arg(l.wordWrap());
    const auto known = fitted.constFind(key);
    if (known != fitted.constEnd()) {
        if (*known != l.FontSize()) l.setFontSize(*known);
        return;
    }
    while (l.heightForWidth(l.width()) > l.height() && l.FontSize() > 8)
        l.setFontSize(l.FontSize() - 0.75);
    fitted.insert(key, l.FontSize());
}

// The tabs of a two-part crossword. Each page's picture covers all of the tab frame but a few
// pixels at its edges; the frame is drawn only where it shows, not filled under the whole
// picture first.
class CrosswordTabs : public TabControl {
  public:
    using TabControl::TabControl;
    void setCover(int tab, const QLabel* picture) { covers_[tab] = picture; }

  protected:
    void paintEvent(QPaintEvent* e) override {
        if (documentMode()) {
            TabControl::paintEvent(e);
            return;
        }
        QStyleOptionTabWidgetFrame frame;
        initStyleOption(&frame);
        frame.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &frame, this);
        QPainter p(this);
        // Strip by strip: drawn through a clip of several rectangles, the frame costs as much
        // as the whole of it; through one rectangle, what that rectangle shows.
        for (const QRect& strip : e->region() - covered()) {
            p.setClipRect(strip);
            style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
        }
    }

  private:
    // Where the shown page's picture paints every pixel itself: it shows and its picture has
    // the box's size and no transparency; only the part of it its page and the tab area show.
    QRect covered() const {
        const QLabel* picture = covers_.value(currentIndex());
        if (!picture || !picture->isVisible()) return {};
        const QPixmap shown = picture->pixmap();
        if (shown.isNull() || shown.hasAlphaChannel() ||
            shown.deviceIndependentSize().toSize() != picture->size())
            return {};
        QRect r(picture->mapTo(this, QPoint(0, 0)), picture->size());
        for (const QWidget* w = picture->parentWidget(); w && w != this; w = w->parentWidget())
            r &= QRect(w->mapTo(this, QPoint(0, 0)), w->size());
        return r;
    }

    QHash<int, const QLabel*> covers_;
};

// A picture box of the page, which its picture covers. The controls on it leave it a paint
// region of many rectangles; drawn through a clip of them all, the picture is blended line by
// line and the lines handed to other threads, through one rectangle it is copied: it is drawn
// one rectangle at a time.
class CoveredPicture : public PictureBox {
  public:
    using PictureBox::PictureBox;

  protected:
    void paintEvent(QPaintEvent* e) override {
        const QPixmap shown = pixmap();
        if (shown.isNull() || shown.deviceIndependentSize().toSize() != size() || !isEnabled() ||
            frameWidth() != 0 || margin() != 0 || hasScaledContents()) {
            PictureBox::paintEvent(e);
            return;
        }
        QPainter p(this);
        for (const QRect& strip : e->region()) {
            p.setClipRect(strip);
            p.drawPixmap(0, 0, shown);
        }
    }
};

}  // namespace

// A letter cell. Tab from a cell first makes the cells not made yet, so that it goes on to the
// next of them.
class CellBox : public TextBox {
  public:
    using TextBox::TextBox;
    std::function<void()> beforeTab;

  protected:
    bool focusNextPrevChild(bool next) override {
        if (beforeTab) beforeTab();
        return TextBox::focusNextPrevChild(next);
    }
};

namespace {

// How a cell looks: its letter centred in its colour, a preset cell with its letter.
void dressCell(TextBox& box, const QPalette& look, const CrosswordRow& row) {
    box.setAlignment(Qt::AlignCenter);
    box.setPalette(look);
    box.setAutoFillBackground(true);
    if (row.preset) {
        box.setText(QString::fromUtf8(row.hidden.letter));
        box.setLocked(true);
    }
}

// The panel of a part's letter cells. Until the cells made after the window first shows are
// there, the panel draws them, each as a cell of its look draws itself.
class CellPanel : public Frame {
  public:
    using Frame::Frame;
    // A cell to come at `rect` (pixels), looking as `dress` makes a cell look; `look` names it.
    void addStandIn(const QRect& rect, const QString& look,
                    const std::function<void(TextBox&)>& dress) {
        auto known = looks_.constFind(look);
        if (known == looks_.constEnd()) {
            CellBox model(this, QString());
            model.hide();
            model.resize(rect.size());
            dress(model);
            const qreal ratio = devicePixelRatioF();
            QPixmap picture(rect.size() * ratio);
            picture.setDevicePixelRatio(ratio);
            picture.fill(model.palette().color(model.backgroundRole()));
            model.render(&picture);
            known = looks_.insert(look, picture);
        }
        standIns_.push_back({rect, *known});
    }
    void dropStandIns() {
        standIns_.clear();
        looks_.clear();
    }
    // Makes the cells drawn so far: once the panel has painted, or at a click on it.
    std::function<void()> makeCells;
    // The first control made after the cells: those made later stand before it.
    QWidget* afterCells = nullptr;

  protected:
    void paintEvent(QPaintEvent* e) override {
        Frame::paintEvent(e);
        if (standIns_.empty()) return;
        {
            QPainter p(this);
            for (const auto& [rect, look] : standIns_)
                if (e->rect().intersects(rect)) p.drawPixmap(rect.topLeft(), look);
        }
        if (!asked_) {
            asked_ = true;
            QTimer::singleShot(0, this, [this] {
                if (makeCells) makeCells();
            });
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (!standIns_.empty() && makeCells) {
            makeCells();
            if (auto* cell = qobject_cast<QLineEdit*>(childAt(e->position().toPoint()))) {
                cell->setFocus(Qt::MouseFocusReason);
                e->accept();
                return;
            }
        }
        Frame::mousePressEvent(e);
    }

  private:
    std::vector<std::pair<QRect, QPixmap>> standIns_;
    QHash<QString, QPixmap> looks_;
    bool asked_ = false;
};

void placeButton(CommandButton& b, const char* caption, bool bold = false) {
    b.setCaption(QString::fromUtf8(caption));
    b.setFont("Arial", 9.75, bold);
}

}  // namespace

LineControl::LineControl(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setLine(const QColor& color, bool rising) {
    color_ = color;
    rising_ = rising;
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(color_, 1));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (rising_)
        g.drawLine(r.bottomLeft(), r.topRight());
    else
        g.drawLine(r.topLeft(), r.bottomRight());
}

std::vector<int> CrosswordWindow::typingChain(const CrosswordPart& part) {
    std::vector<int> chain;
    for (const CrosswordRow& row : part.rows)
        if (!row.preset)
            for (int c : rowCells(row)) chain.push_back(c);
    return chain;
}

std::vector<CellLetter> CrosswordWindow::checkSet(const CrosswordPart& part) {
    std::vector<CellLetter> set;
    for (const CrosswordRow& row : part.rows) {
        if (row.preset) continue;
        set.push_back(row.hidden);
        if (row.neighbour.cell) set.push_back(row.neighbour);
    }
    for (const CrosswordRow& row : part.rows)
        for (const CellLetter& l : row.late)
            if (l.cell) set.push_back(l);
    return set;
}

std::vector<CellLetter> CrosswordWindow::hiddenWord(const CrosswordPart& part) {
    std::vector<CellLetter> word;
    for (const CrosswordRow& row : part.rows) word.push_back(row.hidden);
    for (const CrosswordRow& row : part.rows)
        for (const CellLetter& l : row.late)
            if (l.cell) word.push_back(l);
    return word;
}

CrosswordWindow::CrosswordWindow(const Crossword& table) : GameWindow(table.frame), table_(table) {}

CrosswordWindow::~CrosswordWindow() = default;

QWidget* CrosswordWindow::pageOf(int index) const {
    return &control<PictureBox>(pageName(index));
}

QWidget* CrosswordWindow::containerOf(int index, const Place& place) const {
    if (place.inPanel)
        return &control<Frame>(QString::fromUtf8(table_.parts[size_t(index)].panel.name));
    return pageOf(index);
}

TextBox& CrosswordWindow::cell(int number) const {
    return control<TextBox>(cellName(number));
}

// The file a picture box of the load order shows, and the part it is in.
std::pair<const char*, int> CrosswordWindow::fileOf(const QString& box) const {
    for (size_t i = 0; i < table_.parts.size(); ++i) {
        if (box == pageName(int(i))) return {table_.parts[i].background, int(i)};
        for (const CluePicture& p : table_.parts[i].pictures)
            if (box == QString::fromUtf8(p.name) && p.file) return {p.file, int(i)};
    }
    return {nullptr, -1};
}

// The first page's pictures start decoding before its controls are made, and the load takes
// them when it comes to them; the other tab's decode when it first shows. A picture the
// cache still holds is not decoded again.
void CrosswordWindow::prepareFirstPage() const {
    const int kind = table_.parts.size() > 1 ? 1 : 0;
    for (const char* name : table_.loadOrder) {
        const QString box = QString::fromUtf8(name);
        const auto [file, part] = fileOf(box);
        if (part != 0) continue;
        QSize area(toPixels(kPageWidth[kind]), toPixels(kPageHeight[kind]));
        for (const CluePicture& p : table_.parts[0].pictures)
            if (box == QString::fromUtf8(p.name))
                area = QSize(toPixels(p.width), toPixels(p.height));
        const QString path = contentPath(file);
        QPixmap cached;
        if (!QPixmapCache::find(coveringCacheKey(path, area), &cached)) preparePicture(path, area);
    }
}

void CrosswordWindow::setup() {
    prepareFirstPage();
    setupFrame();
    const bool tabs = table_.parts.size() > 1;
    const int kind = tabs ? 1 : 0;
    if (tabs) {
        auto& t = add<CrosswordTabs>(
            "SSTab1", 0, 0, frame().width, frame().height,
            QStringList{QString::fromUtf8(table_.tabs[0]), QString::fromUtf8(table_.tabs[1])});
        t.setFont("Arial", 9.75, true);
        for (int i = 0; i < 2; ++i)
            t.setCover(i, &addIn<CoveredPicture>(t.page(i), pageName(i), 60, 0, kPageWidth[kind],
                                                 kPageHeight[kind]));
    } else {
        add<CoveredPicture>("Picture9", 120, 0, kPageWidth[kind], kPageHeight[kind]);
    }
    // The clue pictures of both pages, which the load gives their pictures. The first page's
    // own drawings begin while the rest is made, its small pictures once they are made; the
    // second page's when its tab first shows.
    for (size_t i = 0; i < table_.parts.size(); ++i) {
        drawings_[i] = std::make_shared<CrosswordDrawings>();
        setupPictures(int(i), pageOf(int(i)));
    }
    drawings_[0]->start();
    makePart(0);
    drawings_[0]->start();
    // The cells made after the first paint, and the second tab's cells and texts, which are
    // made when it first shows: all of them when one of them is asked for before.
    deferControls([this, tabs] {
        makeLateCells();
        if (tabs) makeSecondPart();
    });
    if (tabs) {
        control<TabControl>("SSTab1").Click = [this] {
            makeDeferredControls();
            cell(typingChain(table_.parts[1]).front()).SetFocus();
        };
    }
    if (table_.version) {
        // Below the page down to the client's bottom edge, which its one line of text fills.
        auto& v = add<Label>("Label37", 6840, 10320, 8055, frame().height - 10320);
        v.setFont("Arial", 8.25);
        v.setForeColor(tableColour(0x000080));
        v.setAlignment(vbRightJustify);
        v.setBackStyle(false);
    }
}

// The cell panel under the page's other controls, then its cells in number order (Tab goes
// through them that way), then the rest of the part.
void CrosswordWindow::makePart(int index) {
    const CrosswordPart& part = table_.parts[size_t(index)];
    const Place& p = part.panel;
    auto& panel = addIn<CellPanel>(pageOf(index), p.name, p.left, p.top, p.width, p.height);
    panel.setBackColor(tableColour(part.panelColor));
    panel.lower();
    setupCells(index);
    setupPart(index, pageOf(index));
}

void CrosswordWindow::makeSecondPart() {
    QWidget* page = pageOf(1);
    makePart(1);
    drawings_[1]->start();
    // Made on a page that shows already: what is not hidden on purpose shows with it.
    for (QWidget* w : page->findChildren<QWidget*>())
        if (!w->isVisible() && w->parentWidget()->isVisible() &&
            !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

void CrosswordWindow::setupCells(int index) {
    const CrosswordPart& part = table_.parts[size_t(index)];
    auto* panel = &control<Frame>(QString::fromUtf8(part.panel.name));
    std::vector<std::pair<int, const CrosswordRow*>> cells;
    for (const CrosswordRow& row : part.rows)
        for (int c : rowCells(row)) cells.emplace_back(c, &row);
    std::sort(cells.begin(), cells.end());
    QSet<int> hidden;
    for (const CellLetter& l : hiddenWord(part)) hidden.insert(l.cell);
    // The cells take their letters' font from the panel, and one of two looks made once for
    // them all: a font and a colour resolved for each of a hundred cells cost more than the
    // cells themselves. The panel's other texts have fonts of their own.
    panel->setFont("Arial", 15.75, true);
    const auto look = [panel](unsigned rgb) {
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, tableColour(rgb));
        p.setColor(QPalette::Base, tableColour(rgb));
        return p;
    };
    const QPalette rowLook = look(table_.rowColor);
    const QPalette hiddenLook = look(part.hiddenColor);
    // The first part's cells but the one its load focuses are made once the window has
    // painted; until then the panel draws them.
    auto* cellPanel = static_cast<CellPanel*>(panel);
    const int focused = typingChain(part).front();
    for (const auto& [number, row] : cells) {
        const std::vector<int> order = rowCells(*row);
        const PlacedCell c{number, row,
                           int(std::find(order.begin(), order.end(), number) - order.begin()),
                           hidden.contains(number), hidden.contains(number) ? hiddenLook : rowLook};
        if (index > 0 || number == focused) {
            auto& box = makeCell(index, *panel, c);
            if (index == 0) box.beforeTab = [this] { makeLateCells(); };
            continue;
        }
        const QRect at(toPixels(row->left + c.k * kCellStep), toPixels(row->top),
                       toPixels(kCellWidth), toPixels(kCellHeight));
        cellPanel->addStandIn(
            at, QStringLiteral("%1:%2").arg(c.hidden).arg(row->preset ? row->hidden.letter : ""),
            [&c](TextBox& box) { dressCell(box, c.look, *c.row); });
        lateCells_.push_back(c);
    }
    if (!lateCells_.empty())
        cellPanel->makeCells = [this] {
            if (isLoaded()) makeLateCells();
        };
    int n = 0;
    for (const CrosswordRow& row : part.rows) {
        if (!row.number) continue;
        auto& l = addIn<Label>(panel, QStringLiteral("Label%1").arg(100 + index * 50 + ++n),
                               row.numberLeft, row.top + 120, 375, 255);
        l.setCaption(QString::fromUtf8(row.number));
        l.setFont("Arial", 12, true);
        l.setAlignment(vbRightJustify);
        l.setBackStyle(false);
        if (!cellPanel->afterCells) cellPanel->afterCells = &l;
    }
}

CellBox& CrosswordWindow::makeCell(int index, QWidget& panel, const PlacedCell& c) {
    auto& box = addIn<CellBox>(&panel, cellName(c.number), c.row->left + c.k * kCellStep,
                               c.row->top, kCellWidth, kCellHeight);
    dressCell(box, c.look, *c.row);
    if (c.row->preset) {
        box.setAccessibleName(QStringLiteral("dané písmeno tajenky"));
    } else {
        // "2. řádek, 5. písmeno, tajenka": where the cell is, as the page numbers it.
        QString name = QStringLiteral("%1 řádek, %2. písmeno")
                           .arg(QString::fromUtf8(c.row->number))
                           .arg(c.k + 1);
        if (c.hidden) name += QStringLiteral(", tajenka");
        box.setAccessibleName(name);
        box.Change = [this, index, number = c.number] { advance(index, number); };
    }
    return box;
}

// The first part's cells not made at the load, in number order after the one made then (the
// first): each takes its place among the panel's controls, on the way of Tab and in the order a
// screen reader goes, as if made with the others.
void CrosswordWindow::makeLateCells() {
    if (lateCells_.empty()) return;
    const std::vector<PlacedCell> cells = std::move(lateCells_);
    lateCells_.clear();
    auto& panel =
        static_cast<CellPanel&>(control<Frame>(QString::fromUtf8(table_.parts[0].panel.name)));
    QWidget* previous = &cell(typingChain(table_.parts[0]).front());
    for (const PlacedCell& c : cells) {
        auto& box = makeCell(0, panel, c);
        if (panel.afterCells) box.stackUnder(panel.afterCells);
        ui::setTabOrder(previous, &box);
        previous = &box;
        if (panel.isVisible()) box.show();
    }
    panel.dropStandIns();
}

void CrosswordWindow::setupPictures(int index, QWidget* page) {
    for (const CluePicture& p : table_.parts[size_t(index)].pictures) {
        auto& box = addIn<CoveredPicture>(page, p.name, p.left, p.top, p.width, p.height);
        box.setBackColor(tableColour(0xFFFFFF));
        if (!p.file) addClueDrawing(drawings_[size_t(index)], box, p.art);
    }
}

void CrosswordWindow::setupPart(int index, QWidget* page) {
    const CrosswordPart& part = table_.parts[size_t(index)];
    setupTexts(index, page);

    auto& check =
        addIn<CommandButton>(containerOf(index, part.check), part.check.name, part.check.left,
                             part.check.top, part.check.width, part.check.height);
    placeButton(check, "Kontrola", true);
    check.setHover(checkHover());
    check.Click = [this, index] { this->check(index); };
    auto& clear =
        addIn<CommandButton>(containerOf(index, part.clear), part.clear.name, part.clear.left,
                             part.clear.top, part.clear.width, part.clear.height);
    placeButton(clear, "Vymazat");
    clear.Click = [this, index] { this->clear(index); };

    const Place& g = part.games;
    auto& games = addIn<CommandButton>(page, g.name, g.left, g.top, g.width, g.height);
    setupGamesMenu(games, part.hoverLeave);
    if (index == 0) setCancelButton(&games);
    const Place& l = part.learn;
    auto& learn = addIn<CommandButton>(page, l.name, l.left, l.top, l.width, l.height);
    placeButton(learn, table_.learnCaption);
    if (part.hoverLeave) learn.setHover(learnHover());
    core::wire(learn, *this, table_.learnTarget, core::Leave::AfterShow);
    const Place& b = part.back;
    setupBack(addIn<CommandButton>(page, b.name, b.left, b.top, b.width, b.height));

    const Place& r = part.result;
    auto& result = addIn<Label>(containerOf(index, r), r.name, r.left, r.top, r.width, r.height);
    result.setFont("Arial", part.resultSize, true);
    result.setForeColor(tableColour(0xC000C0));
    result.setAlignment(vbCenter);
    result.setWordWrap(true);
    result.setBackStyle(false);

    const Place& k = part.keyboard;
    auto& keyboard = addIn<Image>(containerOf(index, k), k.name, k.left, k.top, k.width, k.height);
    keyboard.setPicture(core::keyboardIcon(keyboard.size()));
    keyboard.setAccessibleName(QStringLiteral("Klávesnice na obrazovce"));
    keyboard.setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    keyboard.Click = [this, index] {
        core::onScreenKeyboard();
        if (table_.keyboardFocus) cell(typingChain(table_.parts[size_t(index)]).front()).SetFocus();
    };

    const auto small = [this, index](const Place& p, SmallPicture kind, bool visible) {
        auto& img = addIn<Image>(containerOf(index, p), p.name, p.left, p.top, 600, 825);
        addSmallDrawing(drawings_[size_t(index)], img, kind);
        img.setVisible(visible);
    };
    small(part.error, SmallPicture::Error, false);
    if (part.success.name) small(part.success, SmallPicture::Success, false);
    for (const Place& d : part.decorations) {
        small(d, index == 0 ? SmallPicture::Success : SmallPicture::Flower, true);
        control<Image>(QString::fromUtf8(d.name)).lower();  // under any clue it touches
    }
}

void CrosswordWindow::setupTexts(int index, QWidget* page) {
    const CrosswordPart& part = table_.parts[size_t(index)];
    for (const PageLabel& t : part.labels) {
        QWidget* in = t.picture ? &control<PictureBox>(QString::fromUtf8(t.picture)) : page;
        auto& l = addIn<Label>(in, t.name, t.left, t.top, t.width, t.height);
        l.setCaption(QString::fromUtf8(t.caption));
        l.setFont("Arial", t.size, t.bold);
        if (t.underline) {
            QFont f = l.font();
            f.setUnderline(true);
            l.QWidget::setFont(f);
        }
        l.setForeColor(tableColour(t.color));
        l.setAlignment(t.align);
        l.setWordWrap(true);
        fitText(l);
        if (t.opaque)
            l.setBackColor(tableColour(t.back));
        else
            l.setBackStyle(false);
        l.setVisible(!t.hidden);
    }
    for (const PageLine& ln : part.lines) {
        QWidget* in = ln.picture ? &control<PictureBox>(QString::fromUtf8(ln.picture)) : page;
        // One pixel more each way, so that a line across has a height to be drawn in.
        auto& line = addIn<LineControl>(in, QStringLiteral("Line%1").arg(++lines_),
                                        qMin(ln.x1, ln.x2), qMin(ln.y1, ln.y2),
                                        qAbs(ln.x2 - ln.x1) + 15, qAbs(ln.y2 - ln.y1) + 15);
        line.setLine(tableColour(ln.color), (ln.x2 < ln.x1) != (ln.y2 < ln.y1));
    }
}

void CrosswordWindow::Form_Load() {
    appendCode();
    if (table_.version) control<Label>("Label37").setCaption(common::versionText());
    // Decoded side by side; the second tab's when it first shows.
    PictureLoads pictures;
    for (const char* name : table_.loadOrder) {
        const QString box = QString::fromUtf8(name);
        if (!loadPicture(pictures, control<PictureBox>(box), fileOf(box).first)) return;
    }
    pictures.finish();
    if (table_.parts.size() > 1) {
        auto& tabs = control<TabControl>("SSTab1");
        const QSignalBlocker quiet(&tabs);
        tabs.setTab(0);
    }
    cell(1).SetFocus();
    centreOnScreen();
}

bool CrosswordWindow::loadPicture(PictureLoads& pictures, PictureBox& box, const char* file) {
    try {
        pictures.cover(box, contentPath(file));
        return true;
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) core::missingContentStop();
        return false;
    }
}

void CrosswordWindow::advance(int index, int number) {
    if (cell(number).Text().isEmpty()) return;
    const CrosswordPart& part = table_.parts[size_t(index)];
    const std::vector<int> chain = typingChain(part);
    const auto at = std::find(chain.begin(), chain.end(), number);
    ControlBase* next = nullptr;
    if (at + 1 != chain.end())
        next = &cell(*(at + 1));
    else
        next = &control<CommandButton>(QString::fromUtf8(part.check.name));
    // A check that writes into the last cell has hidden "Kontrola" already.
    if (next->Visible() && next->Enabled()) next->SetFocus();
}

void CrosswordWindow::check(int index) {
    const CrosswordPart& part = table_.parts[size_t(index)];
    control<CommandButton>(QString::fromUtf8(part.check.name)).setVisible(false);
    bool right = true;
    for (const CellLetter& l : checkSet(part))
        if (cell(l.cell).Text() != QString::fromUtf8(l.letter)) right = false;
    auto& result = control<Label>(QString::fromUtf8(part.result.name));
    if (!right) {
        result.setCaption(QString::fromUtf8(part.errorText));
        control<Image>(QString::fromUtf8(part.error.name)).setVisible(true);
        dialogs().beep();
        for (const char* hint : part.hints)
            control<Label>(QString::fromUtf8(hint)).setVisible(true);
    } else {
        result.setCaption(QStringLiteral("Správně!"));
        for (const CellLetter& l : hiddenWord(part))
            cell(l.cell).setBackColor(tableColour(table_.successColor));
        if (table_.capitals)
            for (const CellLetter& l : hiddenWord(part))
                cell(l.cell).setText(QString::fromUtf8(l.letter).toUpper());
        if (part.followUp) control<Label>(QString::fromUtf8(part.followUp)).setVisible(true);
        if (part.success.name)
            control<Image>(QString::fromUtf8(part.success.name)).setVisible(true);
        if (part.praise)
            MsgBox(QString::fromUtf8(part.praise), vbInformation | vbOKOnly,
                   QStringLiteral("Správně!"));
    }
    for (const CrosswordRow& row : part.rows)
        for (int c : rowCells(row)) cell(c).setLocked(true);
    if (table_.focusClearAfterCheck)
        control<CommandButton>(QString::fromUtf8(part.clear.name)).SetFocus();
}

void CrosswordWindow::clear(int index) {
    const CrosswordPart& part = table_.parts[size_t(index)];
    control<CommandButton>(QString::fromUtf8(part.check.name)).setVisible(true);
    for (const CrosswordRow& row : part.rows)
        if (!row.preset)
            for (int c : rowCells(row)) cell(c).setText(QString());
    cell(typingChain(part).front()).SetFocus();
    for (const CellLetter& l : hiddenWord(part))
        cell(l.cell).setBackColor(tableColour(part.hiddenColor));
    control<Label>(QString::fromUtf8(part.result.name)).setCaption(QString());
    control<Image>(QString::fromUtf8(part.error.name)).setVisible(false);
    if (part.followUp) control<Label>(QString::fromUtf8(part.followUp)).setVisible(false);
    if (part.success.name) control<Image>(QString::fromUtf8(part.success.name)).setVisible(false);
    for (const CrosswordRow& row : part.rows)
        if (!row.preset || table_.clearUnlocksPresets)
            for (int c : rowCells(row)) cell(c).setLocked(false);
}

void registerCrosswords(FormRegistry& r) {
    for (const Crossword& c : crosswords()) {
        const Crossword* row = &c;
        r.add(QString::fromUtf8(c.frame.form), [row] { return new CrosswordWindow(*row); });
    }
}

}  // namespace games
