#pragma once
// Small pictures the windows draw themselves: the search icon (an open book with a pointing
// hand) and the keyboard icon.

#include <QPixmap>
#include <QSize>

namespace core {

QPixmap searchIcon(const QSize& size);
QPixmap keyboardIcon(const QSize& size);

}  // namespace core
