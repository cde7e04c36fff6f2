#include "chapters/template/chapter_screen.h"

// The two web search buttons of the notes tab: the chosen plant, or the family when none is
// chosen, on one of two search engines in the desktop's browser.

#include <QUrl>

#include "common/settings.h"
#include "core/state.h"
#include "platform/services.h"

namespace chapters {

using namespace ui;

namespace {

struct Engine {
    const char* button;
    QString (*address)();  // ends in the engine's query path
    QString (*siteName)();
};
const Engine kEngines[] = {
    {.button = "Command10", .address = &settings::search1, .siteName = &settings::search1Name},
    {.button = "Command11", .address = &settings::search2, .siteName = &settings::search2Name},
};

}  // namespace

void ChapterScreen::setupWebSearch() {
    for (int e = 0; e < int(std::size(kEngines)); ++e) {
        auto& b = control<CommandButton>(QString::fromUtf8(kEngines[e].button));
        b.setCaption(QStringLiteral(">> na ") + kEngines[e].siteName());
        b.setEnabled(true);
        b.Click = [this, e] { webSearch(e); };
    }
}

QString ChapterScreen::searchWord(int engine) {
    const QString& fallback = engine == 0 ? info_.web.searchLatin : info_.web.searchCzech;
    if (info_.lists.familyList) {
        // The minor families look up the chosen plant, else the chosen family; the current
        // item stays as it was.
        if (list1().ListIndex() >= 0) return list1().Text();
        const auto& families = control<ListBox>("List2");
        if (families.ListIndex() >= 0) return families.Text();
        return fallback;
    }
    if (!info_.web.searchesItem) return fallback;
    const QString item = list1().Text();
    core::state().currentItem = item;
    return item.isEmpty() ? fallback : item;
}

void ChapterScreen::webSearch(int engine) {
    if (const QString& page = engine == 0 ? info_.web.page1 : info_.web.page2; !page.isEmpty()) {
        platform::shell().open(page);
        return;
    }
    const QString word = searchWord(engine);
    // The word is percent-encoded (UTF-8) rather than put on the address as typed: a name with
    // blanks, diacritics or "&" stays one search word and never adds a parameter of its own.
    platform::shell().open(kEngines[engine].address() +
                           QString::fromLatin1(QUrl::toPercentEncoding(word)));
}

}  // namespace chapters
