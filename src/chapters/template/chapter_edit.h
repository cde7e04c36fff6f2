#pragma once
// The rich-text editing of the chapter screen as data: which box each command suffix names,
// the keys of the four toolbars and the pictures of their buttons.

#include <QPixmap>
#include <QString>
#include <QStringList>

namespace chapters {

// The box a formatting command works on, by the suffix of its name ("tucne2": the notes).
struct EditTarget {
    const char* suffix;
    const char* box;
    const char* stems;  // the formatting stems that exist with this suffix, blank-separated
};
inline constexpr EditTarget kEditTargets[] = {
    {.suffix = "", .box = "RichTextBox1", .stems = "tucne kurziva podtrzene male velke barva"},
    {.suffix = "z", .box = "RichTextBox3", .stems = "barva"},
    {.suffix = "2", .box = "RichTextBox4", .stems = "tucne kurziva podtrzene male velke barva"},
    {.suffix = "3", .box = "RichTextBox5", .stems = "tucne kurziva podtrzene male velke barva"},
    {.suffix = "4", .box = "RichTextBox6", .stems = "tucne kurziva podtrzene male velke barva"},
    {.suffix = "5", .box = "RichTextBox7", .stems = "tucne kurziva podtrzene male velke barva"},
};

// The keys of Toolbar1 to Toolbar5, left to right; an empty key is a separator.
QStringList toolbarKeys(int toolbar);

// The name stem of a key: "tucne2" and "tucne" give "tucne", "barvaz" gives "barva".
QString keyStem(const QString& key);

// The picture of a stem, numbered 1 to 14 as the picture list holds them (0: none).
int toolbarPictureNumber(const QString& stem);
// The picture itself, 15 × 15 pixels on a transparent ground.
QPixmap toolbarPicture(int number);
// What a screen reader says of a button.
QString toolbarButtonName(const QString& key);

}  // namespace chapters
