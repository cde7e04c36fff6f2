#include "chapters/structure/theory_chapters.h"

// How a theory chapter is left and what it opens besides itself: "> Úvod - teorie <" and Esc
// to the theory menu, the notes' QR picture under the member's own key, the presenter's page
// keys, the side panel gesture and the web buttons of the notes tab.

#include "common/settings.h"

namespace chapters {

using namespace ui;

void completeTheoryRow(TheoryMember& m) {
    ChapterInfo& i = m.info;
    i.qrKey = m.qrKey;
    i.tabStops = false;  // the designed tab order stays
    i.tabDoubleClick = true;
    i.addMakesFolder = true;
    i.searchLatin = QString::fromUtf8(m.search1);
    i.searchCzech = QString::fromUtf8(m.search2);
    // Only the biotopes have a list to step through and to look up.
    i.searchesItem = m.keepsItemList();
    i.pageKeys = m.keepsItemList() ? PageKeys::ItemList : PageKeys::Arrows;
    if (m.keepsItemList()) {
        i.wildList = QStringLiteral("teorie_biotopy");
        i.prompts = {QString::fromUtf8("klikni na vybraný biotop..."), QString(), QString()};
        i.panelHeading = QString::fromUtf8("BIOTOPY - přírodní stanoviště podle výskytu organismů");
        i.colour = rgb(216, 251, 114);  // 7535320
    }
}

void TheoryChapter::setupExtras() {
    // Esc leaves for the theory menu as "> Úvod - teorie <" does.
    setCancelButton(&control<CommandButton>("Command1"));
    if (member_.variant == TheoryVariant::Protection) {
        // Two home pages in place of the searches; the captions stay the engines'.
        info_.webPage1 = settings::protectionPage1();
        info_.webPage2 = settings::protectionPage2();
    }
    setupSaving();
    setupPictures();
    if (member_.keepsItemList()) setupBiotopes();
}

}  // namespace chapters
