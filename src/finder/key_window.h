#pragma once
// The identification key: one criterion at a time fills the candidate list; a candidate shows
// its photo and texts, and the jump opens every chapter that lists it. The side panel holds the
// pupil's notes and the family overview, whose jump opens the chapter of a family.

#include <QString>

#include "core/content_stop.h"
#include "core/window_ids.h"
#include "ui/form.h"

namespace ui {
class ListBox;
class RichTextBox;
}  // namespace ui

namespace finder {

class KeyWindow : public ui::Form, public core::SavesOnStop {
  public:
    static constexpr const char* kName = core::windows::IdentificationKey;
    static constexpr const char* kNotesKey = "klic";
    KeyWindow();

    // Dirty notes of the key, written now; false when the write failed.
    bool saveNotes();
    void saveDirtyTexts() override { saveNotes(); }

    // The toolbar's commands on the notes.
    void tucne2();
    void kurziva2();
    void podtrzene2();
    void male2();
    void velke2();
    void barva2();

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_Unload() override;
    void Form_Resize() override;

  private:
    // key_window.cpp: the design, the load, the criteria and the candidate view.
    void setupCriteria();
    void setupCandidates();
    void setupButtons();
    void setupSidePanel();
    void clearCandidate();
    void deselectOptions();
    void Option_Click(int option);
    void Combo1_Click();
    void Combo2_Click();
    void readInto(const QStringList& files);
    void List1_Click();
    // The jump button's caption, which is also its accessible name.
    void setJumpCaption(const QString& caption);
    // The family heading on one line and the jump button's caption wrapped, each whole in the
    // largest type up to the layout's that fits its box.
    void fitCaptions();
    void Timer2_Timer();
    void kontr();
    void Command4_Click();

    // key_jump.cpp: the key jump and the family overview.
    void loadFamilyList();
    void List2_Click();
    void Command2_Click();
    void familyJump();
    void storeGeometry();

    // key_menus.cpp: the menu bar and the notes.
    void setupMenus();
    void setupNotes();
    void loadNotes();
    void toolbarClick(const QString& key);
    void konec();

    ui::ListBox& list1();
    ui::RichTextBox& notes();

    bool loading_ = true;
    bool stopped_ = false;       // the missing-content stop ended the load
    bool notesLoaded_ = false;   // the notes box holds the notes file (or it was missing)
    bool notesWritable_ = true;  // false: the file was there but could not be read
    // The points the layout last gave the family heading and the jump button.
    double headingPoints_ = 14;
    double jumpPoints_ = 10;
};

}  // namespace finder
