#pragma once
// Form112: the keyword editor. Edits the term file of one category, the extra words that lead
// the search to that category's chapter. However it closes, it goes back to the
// administration panel, or to the main menu once the teacher has logged out.

#include <QStringList>

#include "core/window_ids.h"
#include "ui/form.h"

namespace admin {

// The 30 categories in the order the editor offers them.
const QStringList& termCategories();
// soubory/seznamy/pojmy_<category>.txt, relative to the application folder.
QString termFile(const QString& category);

// Adds `text` unless a line equals it with case ignored; either way that line becomes current.
void AddItemUnique(ui::ListBox& list, const QString& text);

class KeywordEditor : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::KeywordEditor;
    KeywordEditor() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    void Command5_Click();
    void Command1_Click();
    void Command6_Click();
    void Command2_Click();

    QString category_;  // the category shown, from "Zobrazit" to the save
};

}  // namespace admin
