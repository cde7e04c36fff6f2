/*
 * Starts a custom test by reading its lines into the window's item list, checking that there are
 * enough, and drawing 20 positions at random. Both start functions end in fillSlots, which copies
 * the drawn lines into the answer slots of the shared run state. They return true only once those
 * slots are filled.
 */
#include "quizzes/custom/quiz_set.h"

#include <numeric>

#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/plant_catalogue.h"
#include "core/state.h"
#include "quizzes/common/run_state.h"
#include "quizzes/custom/start_screen.h"
#include "quizzes/custom/quiz_files.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/file_list_box.h"
#include "ui/form.h"

namespace quizzes::custom {

using namespace ui;

std::vector<int> drawPositions(const std::vector<int>& candidates, int count) {
    std::vector<int> free = candidates;
    std::vector<int> out;
    while (int(out.size()) < count && !free.empty()) {
        const int n = int(free.size());
        // The product is cut to a whole index: with 5 entries left, 0.5 gives 2. A source value of
        // 1.0 would give 5, so the clamp brings it back to 4.
        const int i = qBound(0, int(rnd() * n), n - 1);
        out.push_back(free[size_t(i)]);
        free.erase(free.begin() + i);
    }
    return out;
}

void setNotFoundBox() {
    MsgBox(QStringLiteral("Obrázek nebo seznam testu nebyl nalezen! Zkontrolujte instalaci "
                          "obrázků nebo seznam zvoleného testu."),
           vbCritical | vbOKOnly, QStringLiteral("Chyba"));
}

namespace {

// Answer slot k takes the entry at the k-th drawn position.
void fillSlots(const QStringList& items, const std::vector<int>& drawable) {
    // The candidates must number at least 20, or the loop would read past the end of p; both
    // callers check this first. Slots count from 1, so slot 1 takes p[0] and element 0 is left
    // alone.
    const std::vector<int> p = drawPositions(drawable, kTestItems);
    TestRun& r = run();
    for (int k = 1; k <= kTestItems; ++k) r.odpoved[size_t(k)] = items[p[size_t(k - 1)]];
}

}  // namespace

bool startSelected(Form& w, const char* tooShort, bool warnLonger,
                   const std::function<void()>& named) {
    const QString file = savedTests(w).FileName();
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("Musíte vybrat uložený test!"), vbCritical | vbOKOnly,
               QStringLiteral("Výběr testu"));
        return false;
    }
    auto& list = testItems(w);
    list.Clear();
    try {
        list.addItems(readTestFile(file));
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) setNotFoundBox();
        return false;
    }
    // Set only after the file was read, but before the count check, so a test refused as too short
    // is still the named one.
    core::state().customTest = file;
    if (named) named();
    const QStringList items = list.items();
    if (items.size() < kTestItems) {
        MsgBox(tooShort ? QString::fromUtf8(tooShort)
                        : QStringLiteral("Vybraný test neobsahuje minimálně 20 položek! Zkuste "
                                         "zopakovat načtení."),
               vbCritical | vbOKOnly, QStringLiteral("Špatný test"));
        return false;
    }
    if (warnLonger && items.size() > kTestItems)
        MsgBox(QStringLiteral("Vybraný test obsahuje více položek. Bude načteno jen prvních 20!"),
               vbExclamation | vbOKOnly, QStringLiteral("Test"));
    // The candidates are positions 0 to 19, so lines beyond the twentieth are never drawn.
    std::vector<int> first(kTestItems);
    std::iota(first.begin(), first.end(), 0);
    fillSlots(items, first);
    return true;
}

bool startRandom(Form& w, const QString& name) {
    core::state().customTest = name;
    auto& list = testItems(w);
    list.Clear();
    QStringList items;
    bool complete = true;
    try {
        core::readPlantCatalogue(items);
    } catch (const common::RuntimeError& e) {
        // A missing file does not return at once: what was read still goes into the list, and the
        // check below refuses the start with the message. Other errors return false without it.
        complete = false;
        if (!core::isMissing(e)) {
            list.addItems(items);
            return false;
        }
    }
    list.addItems(items);
    // Empty lines stay in the list but name no plant: a set short of 20 plants could never
    // be drawn, so it is refused like a missing list.
    const std::vector<int> drawable = core::drawableEntries(items);
    // drawable holds positions in items, not names. A catalogue of 25 lines with 6 empty ones
    // leaves 19 and is refused.
    if (!complete || int(drawable.size()) < kTestItems) {
        setNotFoundBox();
        return false;
    }
    fillSlots(items, drawable);
    return true;
}

}  // namespace quizzes::custom
