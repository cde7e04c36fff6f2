#pragma once
// The rich-text editing of the chapter screen as data: which box each command suffix names,
// the keys of the four toolbars and the pictures of their buttons.

#include <QPixmap>
#include <QString>
#include <QStringList>

#include "ui/toolbar_pictures.h"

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

using ui::keyStem;
using ui::toolbarButtonName;
using ui::toolbarPicture;
using ui::toolbarPictureNumber;

}  // namespace chapters

namespace ui {
class RichTextBox;
}

namespace chapters {

// The feature box as plain text, and as an input field while the caption is edited.
void readingLook(ui::RichTextBox& feature);
void editingLook(ui::RichTextBox& feature);

}  // namespace chapters
