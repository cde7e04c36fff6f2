#include "shell/tablet/wide_buttons.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/shared_style.h"

namespace shell {

namespace {
// The width of each end drawn as it is: well beyond the rounded corners and the frame.
constexpr int kEnd = 16;
}  // namespace

WideButtonStyle::WideButtonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void WideButtonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    const QRect r = option->rect;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // Only a plain button face, on a painter that draws it unscaled, as the style would draw
    // its kept picture.
    const bool wide = element == PE_PanelButtonCommand && button && r.width() > 4 * kEnd &&
                      !r.isEmpty() &&
                      painter->deviceTransform().type() <= QTransform::TxTranslate &&
                      painter->worldTransform().type() <= QTransform::TxTranslate;
    if (!wide) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QStyleOptionButton narrow(*button);
    narrow.rect = QRect(0, 0, 2 * kEnd + 1, r.height());
    QImage face(narrow.rect.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        QProxyStyle::drawPrimitive(element, &narrow, &p, widget);
    }
    const int h = r.height();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(QRect(r.left(), r.top(), kEnd, h), face, QRect(0, 0, kEnd, h));
    painter->drawImage(QRect(r.left() + kEnd, r.top(), r.width() - 2 * kEnd, h), face,
                       QRect(kEnd, 0, 1, h));
    painter->drawImage(QRect(r.right() + 1 - kEnd, r.top(), kEnd, h), face,
                       QRect(kEnd + 1, 0, kEnd, h));
    painter->restore();
}

QStyle* wideButtonStyle() {
    return ui::sharedStyle<WideButtonStyle>();
}

}  // namespace shell
