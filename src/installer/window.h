#pragma once
// The installer's windows: closing one by its close box ends the installer without a question.

#include "ui/form.h"

namespace installer {

class Window : public ui::Form {
  public:
    using ui::Form::Form;

  protected:
    bool Form_QueryUnload(ui::CloseReason reason) override;
};

}  // namespace installer
