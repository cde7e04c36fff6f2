#include "chapters/register.h"

#include "chapters/catalogue.h"
#include "chapters/families/dicot_menu.h"
#include "chapters/families/family_chapters.h"
#include "core/user_tree.h"
#include "ui/forms.h"

namespace chapters {

void registerForms(ui::FormRegistry& r) {
    core::setChapterFolderKeys(chapterKeys());
    r.add<DicotMenu>();
    for (const ChapterInfo& info : familyChapters()) {
        const ChapterInfo* row = &info;
        if (info.window == QLatin1String("Form27"))
            r.add(info.window, [row] { return new RoseFamilyChapter(*row); });
        else if (info.window == QLatin1String("Form35"))
            r.add(info.window, [row] { return new MinorFamiliesChapter(*row); });
        else
            r.add(info.window, [row] { return new ChapterScreen(*row); });
    }
}

}  // namespace chapters
