/*
 * Gives the form registry a factory for each chapter window and hands the ui the picture functions
 * of the table chapters. The folder keys are set first, then the four row tables are walked, then
 * the spore, cycad, fruit and wood chapters set their picture function a second time. That order
 * has to stay, so that the special function comes after the general one for the same window.
 */
#include "chapters/register.h"

#include "chapters/catalogue.h"
#include "chapters/families/dicot_menu.h"
#include "chapters/families/family_chapters.h"
#include "chapters/structure/theory_chapters.h"
#include "chapters/structure/theory_panels.h"
#include "chapters/system/cycad_chapter.h"
#include "chapters/system/fruit_chapter.h"
#include "chapters/system/group_chapters.h"
#include "chapters/system/spore_chapters.h"
#include "chapters/system/system_overview.h"
#include "chapters/system/wood_chapter.h"
#include "core/user_tree.h"
#include "core/window_ids.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace chapters {

void registerForms(ui::FormRegistry& r) {
    core::setChapterFolderKeys(chapterKeys());
    r.add<DicotMenu>();
    ui::setPicturesAhead(DicotMenu::kName, &DicotMenu::picturesAtLoad);
    for (const auto* rows :
         {&familyChapters(), &groupChapters(), &sporeChapters(), &systemChapters()})
        for (const ChapterInfo& info : *rows) {
            // The lambdas keep the row's address, not a copy, so the tables must outlive the
            // registry and must not be resized.
            const ChapterInfo* row = &info;
            r.add(info.window, [row] { return row->make(*row); });
            ui::setPicturesAhead(info.window, [row] { return picturesAtLoad(*row); });
        }
    ui::setPicturesAhead(SystemOverview::kName, &overviewPicturesAtLoad);
    for (const ChapterInfo& info : sporeChapters()) {
        const ChapterInfo* row = &info;
        ui::setPicturesAhead(info.window, [row] { return sporePicturesAtLoad(*row); });
    }
    // A null row means the group table has no such window, and then nothing is set for it.
    if (const ChapterInfo* cycads = rowOf(groupChapters(), QString(windows::CycadsChapter)))
        ui::setPicturesAhead(cycads->window, [cycads] { return cycadPicturesAtLoad(*cycads); });
    if (const ChapterInfo* fruits = rowOf(groupChapters(), QString(windows::FruitsChapter)))
        ui::setPicturesAhead(fruits->window, [fruits] { return fruitPicturesAtLoad(*fruits); });
    if (const ChapterInfo* wood = rowOf(groupChapters(), QString(windows::WoodChapter)))
        ui::setPicturesAhead(wood->window, [wood] { return woodPicturesAtLoad(*wood); });
    // The pointer goes to the info inside the member; its make() finds the whole member again by
    // window.
    for (const TheoryMember& m : theoryMembers()) {
        const ChapterInfo* row = &m.info;
        r.add(row->window, [row] { return row->make(*row); });
    }
    for (const CrossSection& c : crossSections()) {
        const CrossSection* row = &c;
        r.add(QString::fromUtf8(c.window), [row] { return new CrossSectionWindow(*row); });
    }
}

}  // namespace chapters
