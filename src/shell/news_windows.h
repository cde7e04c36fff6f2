#pragma once
// The news window (the changes of every version, shown once per version at start) and the
// author's word.

#include "ui/form.h"

namespace shell {

class Form130 : public ui::Form {
  public:
    Form130() : ui::Form("Form130") {}
    static QString newsHtml();

  protected:
    void setup() override;
    void Form_Load() override;
};

class Form60 : public ui::Form {
  public:
    Form60() : ui::Form("Form60") {}

  protected:
    void setup() override;
    void Form_Load() override;
};

// The same address with https.
QString httpsOf(const QString& address);

}  // namespace shell
