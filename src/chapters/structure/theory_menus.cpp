#include "chapters/structure/theory_chapters.h"

// How a theory chapter is left and what it opens besides itself: "> Úvod - teorie <" and Esc
// to the theory menu, the notes' QR picture under the member's own key, the presenter's page
// keys, the side panel gesture and the web buttons of the notes tab.

#include "common/settings.h"

namespace chapters {

using namespace ui;

void completeTheoryRow(TheoryMember& m) {
    ChapterInfo& i = m.info;
    i.qr.key = m.qrKey;
    i.keys.tabStops = false;  // the designed tab order stays
    i.layout.tabDoubleClick = true;
    i.saving.addMakesFolder = true;
    i.web.searchLatin = QString::fromUtf8(m.search1);
    i.web.searchCzech = QString::fromUtf8(m.search2);
    // Only the biotopes have a list to step through and to look up.
    i.web.searchesItem = m.keepsItemList();
    i.keys.paging = m.keepsItemList() ? PageKeys::ItemList : PageKeys::Arrows;
    if (m.keepsItemList()) {
        i.lists.wild = QStringLiteral("teorie_biotopy");
        i.lists.prompts = {QString::fromUtf8("klikni na vybraný biotop..."), QString(), QString()};
        i.panel.heading =
            QString::fromUtf8("BIOTOPY - přírodní stanoviště podle výskytu organismů");
        i.lists.colour = rgb(216, 251, 114);  // 7535320
    }
}

void TheoryChapter::setupExtras() {
    // Esc leaves for the theory menu as "> Úvod - teorie <" does.
    setCancelButton(&control<CommandButton>("Command1"));
    if (member_.variant == TheoryVariant::Protection) {
        // Two home pages in place of the searches; the captions stay the engines'.
        info_.web.page1 = settings::protectionPage1();
        info_.web.page2 = settings::protectionPage2();
    }
    setupSaving();
    setupPictures();
    if (member_.keepsItemList()) setupBiotopes();
}

}  // namespace chapters
