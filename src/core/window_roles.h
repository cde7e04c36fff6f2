#pragma once
// The controls that code of another subsystem reads or sets in a window it does not own. The
// windows are of subsystems above core, so they implement these roles and the readers reach
// them by window name through this header, never by a control's name.

#include <QString>

namespace ui {
class Label;
class ListBox;
class PictureBox;
}  // namespace ui

namespace core {

// Form114, the background window: it keeps the navigation history for the whole run.
class HistoryHolder {
  public:
    virtual ~HistoryHolder() = default;
    // The hidden list of history codes, oldest first.
    virtual ui::ListBox& historyList() = 0;
};

// Form103, the selection editor: a chapter's or the key's "+" names the group it opens on.
class SelectionHeading {
  public:
    virtual ~SelectionHeading() = default;
    // The heading over the editor's lists that names the group.
    virtual ui::Label& groupHeading() = 0;
    // The request flag name (chapter key) of the group in the editor's lists; empty for none.
    virtual QString groupShown() = 0;
};

// Form134, the QR note window: the notes' QR code is drawn into its picture before it shows.
class QrNoteView {
  public:
    virtual ~QrNoteView() = default;
    virtual ui::PictureBox& qrPicture() = 0;
};

// Every graded test window. One is loaded at a time: it owns the run from its START to its
// evaluation (core::open keeps it so).
class TestWindowRole {
  public:
    virtual ~TestWindowRole() = default;
};

// Each role of its window, loading the window when it is not.
HistoryHolder& historyHolder();        // Form114
SelectionHeading& selectionHeading();  // Form103
QrNoteView& qrNoteView();              // Form134

// Whether a "+" that asks for the group `request` may give the selection editor its heading: yes
// while the editor is closed or shows that group. An editor open on another group keeps it, so
// its lists are never saved under another heading; the user is told why.
bool selectionEditorTakes(const QString& request);

}  // namespace core
