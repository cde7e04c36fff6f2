#include "shell/register.h"

#include "shell/background_window.h"
#include "shell/diagnostics.h"
#include "shell/dicot_menu.h"
#include "shell/info_windows.h"
#include "shell/main_menu.h"
#include "shell/news_windows.h"
#include "shell/picture_windows.h"
#include "shell/results_eraser.h"
#include "shell/results_store.h"
#include "shell/results_viewer.h"
#include "shell/splash.h"
#include "ui/forms.h"

namespace shell {

void registerForms(ui::FormRegistry& r) {
    r.add<Form1>("Form1");
    r.add<Form2>("Form2");
    r.add<Form114>("Form114");
    r.add<Form123>("Form123");
    r.add<Form133>("Form133");
    r.add<frmAbout>("frmAbout");
    r.add<Form113>("Form113");
    r.add<Form10>("Form10");
    r.add<Form130>("Form130");
    r.add<Form60>("Form60");
    r.add<Form4>("Form4");
    r.add<Form28>("Form28");
    r.add<Form22>("Form22");
    r.add<Form25>("Form25");
    r.add<Form18>("Form18");
}

}  // namespace shell
