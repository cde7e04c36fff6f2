/*
 * Adds a family list above the plant list of a chapter screen and switches between two
 * arrangements. The family selectors fill List2 from a file and leave List1 below it for the
 * plants of the family clicked; the plant selectors empty List2 and stretch List1 over its place.
 * Both arrangements use the same pair of controls, so each switch must restore position, height
 * and stacking order. The list contents come from text files, and a timer keeps the item counter
 * current whichever path filled List1.
 */
#include "chapters/template/family_list.h"

#include "chapters/families/dicot_families.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/content_stop.h"
#include "core/messages.h"
#include "core/state.h"
#include "ui/dialogs.h"

namespace chapters {

using namespace ui;

namespace {

const QString kFamilyPrompt = QStringLiteral("klikni na název čeledi...");

}  // namespace

// The base setup must run first, as it supplies the List1 moved below. List2 ends at 3360 + 1380 =
// 4740, List1 runs from 4800 to 6990, and the counter starts at 7200.
void FamilyListChapter::setup() {
    ChapterScreen::setup();
    auto& lat = add<OptionButton>("Option4", 1560, 3000, 1095, 255, QStringLiteral("čeledi lat."));
    auto& cz = add<OptionButton>("Option5", 240, 3000, 1215, 255, QStringLiteral("čeledi čes."));
    for (OptionButton* o : {&lat, &cz}) o->setFont("Arial", 9, true);
    lat.Click = [this] { familySelector(true); };
    cz.Click = [this] { familySelector(false); };
    lat.GotFocus = [] { core::state().focusedSelector = QStringLiteral("Option4"); };
    cz.GotFocus = [] { core::state().focusedSelector = QStringLiteral("Option5"); };
    auto& families = add<ListBox>("List2", 120, 3360, 2535, 1380, true);
    families.setFont("Arial", 10);
    families.setBackColor(info_.lists.colour);
    families.setAccessibleName(QStringLiteral("čeledi"));
    families.Click = [this] { List2_Click(); };
    list1().Move(120, 4800, 2535, 2190);
    auto& count = add<Label>(info_.lists.counter, 120, 7200, 2535, 300);
    count.setFont("Arial", 10, true);
    if (info_.lists.colourCounter) count.setBackColor(info_.lists.colour);
    count.setCaption(QStringLiteral("Počet položek: 0"));
    // Polling spares the methods that fill or clear List1 from updating the counter themselves.
    addTimer("Timer2", 100, true).onTimer = [this] { Timer2_Timer(); };
}

void FamilyListChapter::afterNotes() {
    core::State& st = core::state();
    // A flag above 0 is one request, whatever its count.
    if (!info_.lists.preselect.isEmpty() && core::takeFlag(st.familyRequest[info_.lists.preselect]))
        list2().AddItem(info_.lists.preselect);
    if (info_.lists.requestWindow.isEmpty()) return;
    // Several requests may be pending: each adds its family to List2, and the strip ends up naming
    // the last one.
    for (const DicotFamily& r : familyRequests(info_.lists.requestWindow)) {
        auto it = st.familyRequest.find(r.czech);
        if (it == st.familyRequest.end() || !core::takeFlag(it.value())) continue;
        list2().AddItem(r.czech);
        strip().setText(QStringLiteral("Vybraná čeleď: ") + r.czech.toUpper() + " - " + r.latin);
    }
}

bool FamilyListChapter::plantListMode() const {
    for (int n : kPlantOptions)
        if (control<OptionButton>(QStringLiteral("Option%1").arg(n)).Value()) return true;
    return false;
}

void FamilyListChapter::plantListLayout() {
    list2().Clear();
    list1().setTop(3360);
    // The constants hold for the base window height, so the current difference is added;
    // familySelector does the same. They must match the List1 heights in the layout table, or the
    // list would jump at the next resize.
    list1().setHeight(3810 + heightDelta());
    // Over the family list's place: the plant list in front, or List2, made later, covers its
    // first lines.
    list1().raise();
}

void FamilyListChapter::plantSelector(int n) {
    // Only option 3 has a chapter-specific source, and only when the chapter names lists for it;
    // other choices go on to the base class once List1 has been enlarged.
    if (n == 3 && !info_.lists.all.isEmpty()) {
        allPlants();
        return;
    }
    plantListLayout();
    ChapterScreen::plantSelector(n);
}

void FamilyListChapter::allPlants() {
    list1().Clear();
    plantListLayout();
    control<Frame>("Frame3").setVisible(false);
    control<PictureBox>("Picture1").setVisible(false);
    highlightSelector(3);
    strip().setText(selectorPrompt(3));
    // The files are joined in the order given, without sorting or removing duplicates.
    for (const QString& stem : info_.lists.all) {
        try {
            for (const QString& line :
                 common::readLines(itemPath("soubory/seznamy", "", stem, ".txt")))
                list1().AddItem(line);
        } catch (const common::RuntimeError& e) {
            // The lines read so far stay; the lists after the missing one are not read.
            if (!info_.lists.allAreFamilies) {
                // An error other than a missing file shows no box, but the return below still ends
                // the loading.
                if (e.number() == common::ErrFileNotFound) core::listNotFoundBox();
            } else if (core::isMissing(e)) {
                MsgBox(
                    QStringLiteral("Seznam čeledí nebyl nalezen! Zkontrolujte instalaci adresáři "
                                   "programu."),
                    vbCritical | vbOKOnly, QStringLiteral("Chyba seznamu čeledí"));
            }
            return;
        }
    }
}

void FamilyListChapter::familySelector(bool latin) {
    // Undoes plantListLayout: List1 goes back below List2, and List2 is raised because the plant
    // list may have been put in front of it.
    list1().setTop(4800);
    list1().setHeight(2190 + heightDelta());
    list2().raise();
    control<Frame>("Frame3").setVisible(false);
    highlightSelector(0);
    control<PictureBox>("Picture1").setVisible(false);
    strip().setText(kFamilyPrompt);
    list1().Clear();
    list2().Clear();
    // The file name is built from the stem: "X" gives "X čeledi latinsky.txt" for Latin names and
    // "X čeledi.txt" for Czech ones. The chapter's own name serves when no stem is set.
    const QString stem = info_.lists.familyStem.isEmpty() ? info_.name : info_.lists.familyStem;
    fillFromFile(list2(),
                 common::appPath(QStringLiteral("soubory/seznamy/") + stem +
                                 (latin ? QStringLiteral(" čeledi latinsky.txt")
                                        : QStringLiteral(" čeledi.txt"))),
                 false);
}

void FamilyListChapter::List2_Click() {
    const QString family = list2().Text();
    // With no family chosen, List1 keeps its content; clearing comes only after this check.
    if (family.isEmpty()) {
        strip().setText(kFamilyPrompt);
        dialogs().beep();
        return;
    }
    list1().Clear();
    try {
        // A family line is a file stem: the path helper refuses one that would leave the folder.
        for (const QString& line :
             common::readLines(itemPath("soubory/seznamy", "", family, ".txt")))
            list1().AddItem(line);
        // Reached only when the whole file was read, so after a failure the strip keeps its former
        // text.
        strip().setText(QStringLiteral("vybraná čeleď: ") + family);
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound) core::listNotFoundBox();
    }
}

// Only a choice in List1 counts; a family chosen in List2 is not enough.
bool FamilyListChapter::pictureButtonAllowed() {
    if (!list1().Text().isEmpty()) return true;
    MsgBox(QStringLiteral("Vyberte položku!"), vbExclamation | vbOKOnly, QStringLiteral("Výběr"));
    return false;
}

void FamilyListChapter::Timer2_Timer() {
    // The text "Výběr nevytvořen!" is a message shown as a list row, so while it is the current
    // text the count is given as 0.
    const int n = list1().Text() == QLatin1String("Výběr nevytvořen!") ? 0 : list1().ListCount();
    control<Label>(info_.lists.counter).setCaption(QStringLiteral("Počet položek: %1").arg(n));
}

}  // namespace chapters
