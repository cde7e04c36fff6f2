#pragma once
// Form103: the selection editor. Puts together a personal selection of one group's items and
// writes it as the group's selection file, which the chapters show under "vybrané rostliny"
// and the key under "vlastní výběr". A chapter's "+" opens it on its group (request mode); the
// administration panel opens it with the group combo box (choice mode).

#include <QColor>
#include <QStringList>
#include <vector>

#include "core/window_ids.h"
#include "core/window_roles.h"
#include "ui/form.h"

namespace admin {

struct SelectionGroup {
    const char* name;      // the entry of Combo1
    const char* request;   // the selection request flag the caller raises (its chapter key)
    QColor colour;         // of both lists; invalid: the lists keep theirs
    QStringList contents;  // catalogue list stems under soubory/seznamy, in reading order
    const char* file;      // under soubory_uzivatel/rostliny_vyber
};

// The 15 groups in the order loading and saving test them.
const std::vector<SelectionGroup>& selectionGroups();

class SelectionEditor : public ui::Form, public core::SelectionHeading {
  public:
    static constexpr const char* kName = core::windows::SelectionEditor;
    SelectionEditor() : ui::Form(kName) {}

    static void RemoveListBoxDuplicates(ui::ListBox& list);
    // What the panel does before it shows the editor: the combo box in place of the buttons.
    static void prepareChoiceMode();
    ui::Label& groupHeading() override;
    QString groupShown() override;
    // The editor is open, and the panel opened it (a log-out closes it then, and only then).
    static bool openedByPanel();

  protected:
    void setup() override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    void loadGroup(int group);
    void Combo1_Click();
    void Command5_Click();
    void Command2_Click();
    void refreshCounts();

    int group_ = -1;              // the group in the lists, the only one a save may write
    bool selectionRead_ = false;  // its selection file was read or found absent
    bool choiceMode_ = false;     // opened by the panel with the group combo box
};

}  // namespace admin
