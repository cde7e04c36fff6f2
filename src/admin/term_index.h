#pragma once
// Form106: the term-index export. Joins the catalogue lists and the term files into one sorted
// list, duplicates and all, and writes it as soubory/seznamy/rejstrik.txt.

#include <QStringList>

#include "core/window_ids.h"
#include "ui/form.h"

namespace admin {

// The stems of the 102 source files under soubory/seznamy, in reading order.
const QStringList& termIndexSources();

class TermIndexExport : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::TermIndexExport;
    TermIndexExport() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Command1_Click();
};

}  // namespace admin
