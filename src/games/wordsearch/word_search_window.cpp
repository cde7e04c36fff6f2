#include "games/wordsearch/word_search_window.h"

#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include "games/crossword/clue_drawing.h"
#include "ui/dialogs.h"
#include "ui/prepared_pictures.h"
#include "ui/shared_style.h"
#include "ui/twips.h"

namespace games {

using namespace ui;

namespace {

// The cells' style draws the panel of a cell, its fill and its frame, from a picture kept for
// its size, state and colours: drawn by the style, each of the hundreds of rounded frames was
// most of the grid's first paint, and nearly all the cells look alike.
class CellStyle : public QProxyStyle {
  public:
    CellStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        const QRect r = option->rect;
        const QPalette& colours = option->palette;
        // Only a plain panel on a painter that draws it unscaled, as the style would draw it.
        if (element != PE_PanelLineEdit || !frame || r.isEmpty() ||
            colours.base().style() != Qt::SolidPattern ||
            painter->deviceTransform().type() > QTransform::TxTranslate ||
            painter->worldTransform().type() > QTransform::TxTranslate || painter->opacity() < 1) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const qreal ratio = painter->device()->devicePixelRatio();
        const QString key = QStringLiteral("flavinka-cell:%1x%2:%3:%4:%5:%6:%7:%8:%9")
                                .arg(r.width())
                                .arg(r.height())
                                .arg(int(option->state))
                                .arg(frame->lineWidth)
                                .arg(colours.base().color().rgba())
                                .arg(colours.window().color().rgba())
                                .arg(colours.highlight().color().rgba())
                                .arg(ratio)
                                .arg(int(option->direction));
        QPixmap face;
        if (!QPixmapCache::find(key, &face)) {
            QImage drawn(r.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            {
                QPainter p(&drawn);
                QStyleOptionFrame at(*frame);
                at.rect = QRect(QPoint(0, 0), r.size());
                QProxyStyle::drawPrimitive(element, &at, &p, widget);
            }
            face = QPixmap::fromImage(std::move(drawn));
            QPixmapCache::insert(key, face);
        }
        painter->drawPixmap(r.topLeft(), face);
    }
};

// The one the grids share; it lives as long as the application.
QStyle* cellStyle() {
    return ui::sharedStyle<CellStyle>();
}

}  // namespace

WordSearchWindow::WordSearchWindow(const GameFrame& frame, const SearchPuzzle& puzzle)
    : GameWindow(frame), play_(puzzle) {}

QColor WordSearchWindow::unmarkedColor() {
    return QApplication::palette().color(QPalette::Base);
}

QPixmap WordSearchWindow::flower(const QSize& size) {
    return ui::keptDrawing(QStringLiteral("search-flower"), size,
                           [&] { return smallPicture(SmallPicture::Flower, size); });
}

TextBox& WordSearchWindow::cell(int number) const {
    return control<TextBox>(QStringLiteral("Text%1").arg(number));
}

void WordSearchWindow::setupGrid(QWidget* panel, const QStringList& rows,
                                 int (*number)(int row, int column), int left) {
    const int columns = play_.puzzle().columns;
    // Made in number order, so Tab runs through the cells as they are numbered.
    std::vector<std::pair<int, int>> place(size_t(play_.puzzle().cells + 1));
    for (int r = 1; r <= int(rows.size()); ++r)
        for (int c = 1; c <= columns; ++c) place[size_t(number(r, c))] = {r, c};
    // The cells stand on a holder as large as the grid that gives them their font and their
    // colour: set on each of the hundreds of cells, font and colour were most of the making.
    auto* grid = new QWidget(panel);
    grid->setGeometry(toPixels(left), toPixels(480), toPixels(600 * (columns - 1) + 615),
                      toPixels(480 * (int(rows.size()) - 1) + 495));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(18);
    font.setBold(false);
    font.setItalic(false);
    grid->setFont(font);
    QPalette colours = grid->palette();
    colours.setColor(QPalette::Window, unmarkedColor());
    colours.setColor(QPalette::Base, unmarkedColor());
    grid->setPalette(colours);
    for (int n = 1; n <= play_.puzzle().cells; ++n) {
        const auto [r, c] = place[size_t(n)];
        auto& t = addIn<TextBox>(grid, QStringLiteral("Text%1").arg(n), 600 * (c - 1),
                                 480 * (r - 1), 615, 495);
        // No fill of its own: the line edit's panel paints the cell in the holder's colour,
        // and a cell filled first as well cost hundreds of fills at every open.
        t.setStyle(cellStyle());
        if (n == 90) t.setFont("MS Sans Serif", 17.25);
        t.setText(rows[r - 1].mid(c - 1, 1));
        t.setAlignment(Qt::AlignCenter);
        t.setLocked(true);
        t.setAccessibleName(QStringLiteral("řádek %1, sloupec %2").arg(r).arg(c));
        t.Click = [this, n] { cellClick(n); };
        // A locked cell types nothing: Space or Enter marks it, as a click does.
        t.KeyDown = [&t](int& key, int shift) {
            if (shift || (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter))
                return;
            key = 0;
            t.click();
        };
    }
}

void WordSearchWindow::setupHeading(QWidget& page, const SearchHeading& h) {
    auto& title = addIn<Label>(&page, "Label41", 240, 120, h.titleWidth, 495);
    title.setCaption(QString::fromUtf8(h.title));
    title.setFont("Arial", 21.75, true);
    title.setForeColor(rgb(0, 128, 0));
    title.setAlignment(vbCenter);
    title.setBackStyle(false);
    auto& face = addIn<Image>(&page, "Image7", h.faceLeft, 0, 600, 825);
    face.setPicture(flower(face.size()));
    auto& help = addIn<Label>(&page, "Label10", 4440, h.helpTop, h.helpWidth, h.helpHeight);
    help.setCaption(QString::fromUtf8(h.help));
    help.setFont("Arial", 11.25, true);
    help.setForeColor(rgb(0, 0, 192));
    help.setAlignment(vbCenter);
    help.setWordWrap(true);
    help.setBackStyle(false);
}

void WordSearchWindow::setupPoll(int intervalMs) {
    auto& poll = addTimer("Timer2", intervalMs, true);
    poll.onTimer = [this, &poll] {
        if (!markersDone()) return;
        // Off before any box opens, so no tick shows the stage twice.
        poll.setEnabled(false);
        messageStage();
    };
}

void WordSearchWindow::cellClick(int number) {
    const bool trap = !play_.isWordCell(number);
    const std::vector<int> words = play_.click(number);
    if (trap) {
        paint(number);
        MsgBox(trapText(number), vbCritical, QStringLiteral("Chyba"));
        return;
    }
    paint(number);
    for (int w : words) {
        for (int c : play_.puzzle().words[size_t(w)].cells) paint(c);
        markerFound(w);
    }
}

void WordSearchWindow::paint(int number) {
    TextBox& t = cell(number);
    switch (play_.state(number)) {
        case CellState::Unmarked:
            t.setBackColor(unmarkedColor());
            break;
        case CellState::Marked:
            t.setBackColor(markedColor());
            break;
        case CellState::Found:
            t.setBackColor(foundColor());
            break;
        case CellState::Trapped:
            t.setBackColor(Qt::black);
            t.setText(QString());
            break;
    }
}

}  // namespace games
