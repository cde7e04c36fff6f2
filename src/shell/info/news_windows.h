#pragma once
// The news window (the changes of every version, shown once per version at start) and the
// author's word.

#include "core/window_ids.h"
#include "ui/form.h"

namespace shell {

class NewsWindow : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::NewsWindow;
    NewsWindow() : ui::Form(kName) {}
    static QString newsHtml();

  protected:
    void setup() override;
    void Form_Load() override;
};

class AuthorsWord : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::AuthorsWord;
    AuthorsWord() : ui::Form(kName) {}

  protected:
    void setup() override;
    void Form_Load() override;
};

// The same address with https.
QString httpsOf(const QString& address);

}  // namespace shell
