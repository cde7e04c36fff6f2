#pragma once
// Form120 and Form121: the export and the import wizard of the user data. One window class:
// step 1 chooses the data, step 2 the folder; what the two do differently is a row of the
// wizard table.

#include <QString>
#include <QStringList>
#include <vector>

#include "ui/form.h"

namespace ui {
class FormRegistry;
}

namespace admin {

// A data choice of both wizards: the stores it moves, under soubory_uzivatel. An empty store
// name stands for the whole user data tree.
struct DataChoice {
    const char* option;
    const char* caption;
    std::vector<const char*> stores;
};
const std::vector<DataChoice>& dataChoices();  // top to bottom

// The folder the chosen store goes to or comes from; empty for the whole tree.
QString storeFolderName(const char* store);

struct WizardRow {
    const char* name;
    const char* caption;
    const char* label1;
    const char* label2;
    const char* command2;
    bool import = false;
};
const std::vector<WizardRow>& wizardRows();

class TransferWizard : public ui::Form {
  public:
    explicit TransferWizard(const WizardRow& row);

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    const DataChoice& chosen() const;
    void Command2_Click();
    void runExport();
    void runImport();
    const WizardRow& row_;
};

void registerWizards(ui::FormRegistry& registry);

}  // namespace admin
