#pragma once
// The button pictures of the rich-text toolbars, by the stem of the public method a button
// calls ("tucne2" and "tucne" both show the bold picture), and what a screen reader says.

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "ui/toolbar.h"

namespace ui {

// The name stem of a key: "tucne2" and "tucne" give "tucne", "barvaz" gives "barva".
QString keyStem(const QString& key);

// The picture of a stem, numbered 1 to 14 as the picture list holds them (0: none).
int toolbarPictureNumber(const QString& stem);
// The picture itself, 15 × 15 pixels on a transparent ground.
QPixmap toolbarPicture(int number);
// What a screen reader says of a button.
QString toolbarButtonName(const QString& key);

// The buttons of the keys, left to right, each with its picture and spoken name.
QList<ToolbarButton> toolbarButtons(const QStringList& keys);

}  // namespace ui
