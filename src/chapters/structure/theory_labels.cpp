/*
 * Puts the captions of the chapter windows' drawing panels on their picture boxes, finding a spot
 * for each from what already lies there. A table of rows names window, box, kind and texts;
 * placePanelLabels takes a window's rows in table order, makes a label per caption, tries
 * candidate positions against the obstacles around it, and ties terms on a drawing to it with a
 * short leader line. The places found are kept per window name with a list of the numbers they
 * depend on, so a later load with an equal list only rebuilds the widgets. Boxes without a picture
 * file can get a small sketch drawn here.
 */
#include "chapters/structure/theory_labels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmapCache>
#include <algorithm>
#include <array>
#include <optional>

#include "core/window_ids.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/prepared_pictures.h"
#include "ui/twips.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

using K = PanelLabels;

// Row order is placing order. A heading must stand before the rows it introduces, because those
// start their search at the top of the last heading put on the same box. That is why one box can
// have heading, terms, heading, terms as separate rows, as in the inflorescences: merging them
// would put both headings first and the terms after the second. The optional last field names
// another box whose left edge the row's captions start from.
std::vector<PanelLabels> rows() {
    return {
        // The cell: the levels of a plant's build under the cell drawing.
        {windows::CellChapter, "Picture13", K::Heading, {"Poznej stavbu rostlin:"}},
        {windows::CellChapter,
         "Picture13",
         K::Term,
         {"buňka", "rostlinná b.", "pletivo", "vodivé, asimilační...", "orgán",
          "list, stonek, květ, kořen ..", "organismus", "celá rostlina"}},
        {windows::CellChapter,
         "Picture13",
         K::Text,
         {"Buňka je základní, stavební a funkční jednotkou živého organismu >> rostlin!"}},
        // Roots.
        {windows::RootsChapter,
         "Picture3",
         K::Term,
         {"děložní listy", "listy", "hlavní kořen", "postranní kořeny", "kořenové vlásky",
          "hlavní a postranní kořeny (dvouděložné r.)", "svazčité kořeny (jednoděložné r.)",
          "zásobní kořen (mrkev)", "kořenové hlízy (jiřinky)", "cibule", "cibule kuchyňská",
          "hlíza - ředkvička"}},
        {windows::RootsChapter,
         "Picture13",
         K::Term,
         {"parazitické kořeny - jmelí", "příčepivé kořeny - břečťan", "vzdušné kořeny - monstera"}},
        // Leaves, first view: the two cross-sections.
        {windows::LeavesChapter, "Picture13", K::Heading, {"Příčný řez LISTEM"}, "Picture5"},
        {windows::LeavesChapter,
         "Picture13",
         K::Heading,
         {"Příčný řez listem JEHLICE"},
         "Picture3"},
        {windows::LeavesChapter,
         "Picture5",
         K::Term,
         {"kutikula", "vrchní pokožka", "asimilační pletivo", "cévní svazek", "houbovité pletivo",
          "spodní pokožka", "průduch", "javor mléčný"}},
        {windows::LeavesChapter,
         "Picture5",
         K::Text,
         {"listová žilnatina - rozvádí roztoky a vyztužuje čepel",
          "LISTY nemusí být (v době vegetace) vždy jen zelené..."}},
        {windows::LeavesChapter,
         "Picture3",
         K::Term,
         {"pokožka - epidermis", "průduch", "opěrné pletivo", "pryskyřičný kanálek",
          "houbovité pletivo", "cévní svazek"}},
        {windows::LeavesChapter,
         "Picture3",
         K::Text,
         {"- rozdílnost jehlic",
          "- většina jehličnanů má ve svých jehlicích pryskyřičné kanálky - TIS je nemá! >>"}},
        {windows::LeavesChapter, "Picture4", K::Term, {"jehlice - stálezelené listy"}},
        // Leaves, second view: simple leaves.
        {windows::LeavesChapter,
         "Picture27",
         K::Heading,
         {"Tvary jednoduchých listů", "Postavení listů na stonku"}},
        {windows::LeavesChapter, "Picture29", K::Heading, {"Tvary listové čepele"}},
        {windows::LeavesChapter,
         "Picture29",
         K::Term,
         {"vejčitý", "obvejčitý", "srdčitý", "ledvinitý", "čárkovitý", "jehlicovitý",
          "dlanitoklaný", "dlanitosečný"}},
        {windows::LeavesChapter, "Picture28", K::Heading, {"Postavení listů na stonku"}},
        {windows::LeavesChapter,
         "Picture28",
         K::Term,
         {"střídavé", "vstřícné", "přeslenité", "v přízemní růžici"}},
        {windows::LeavesChapter, "Picture26", K::Term, {"Řapíkatý"}},
        {windows::LeavesChapter, "Picture9", K::Term, {"Prorostlý"}},
        // Leaves, third view: margins and compound leaves.
        {windows::LeavesChapter, "Picture11", K::Heading, {"Tvary složených listů"}},
        {windows::LeavesChapter,
         "Picture11",
         K::Question,
         {"Co je to list a co je to ten lísteček?"}},
        {windows::LeavesChapter, "Picture14", K::Heading, {"Okraj listové čepele"}},
        {windows::LeavesChapter,
         "Picture14",
         K::Term,
         {"celokrajný", "pilovitý", "dvakrát pilovitý", "zubatý", "vroubkovaný", "kracovitý",
          "chobotnatý", "vyhlodávaný nebo    vykousaný"}},
        {windows::LeavesChapter,
         "Picture14",
         K::Question,
         {"Jaké okraje listů mají jednoděložné rostliny?"}},
        {windows::LeavesChapter,
         "Picture20",
         K::Term,
         {"lichozpeřený", "sudozpeřený", "dlanitý - dlanitě sedmičetný"}},
        // Flowers.
        {windows::FlowersChapter, "Picture11", K::Heading, {"Souměrnost a tvary květů"}},
        {windows::FlowersChapter,
         "Picture11",
         K::Question,
         {"Co je dvoudomá rostlina a jak vypadá?",
          "Co je opakem dvoudomé rostliny - uveď příklady těchto rostlin."}},
        {windows::FlowersChapter, "Picture14", K::Heading, {"Variabilita květů >>"}},
        {windows::FlowersChapter,
         "Picture14",
         K::Term,
         {"koruna", "kalich", "květní lůžko", "květní stopka", "pestík", "blizna", "čnělka",
          "semeník", "vajíčka", "tyčinka", "prašník", "nitka", "pylová zrna",
          "tyčinky - samčí pohlavní orgány"}},
        {windows::FlowersChapter, "Picture14", K::Text, {"- zvětšeno"}},
        {windows::FlowersChapter, "Picture14", K::Question, {"Co znamená ta \"variabilita\"?"}},
        {windows::FlowersChapter, "Picture20", K::Heading, {"PRAVIDELNÝ květ", "SOUMĚRNÝ květ"}},
        {windows::FlowersChapter,
         "Picture20",
         K::Text,
         {"SOUMĚRNOST je důležitým znakem pro popis květů. Souměrnost představuje pomyslné "
          "rozdělení květu -",
          "na dvě stejné části. Můžeme-li květ rozdělit na více stejných částí - je pravidelný. "
          "Pokud nelze rozdělit na žádné stejné části - je NESOUMĚRNÝ!"}},
        {windows::FlowersChapter,
         "Picture20",
         K::Term,
         {"osa souměrnosti", "pětičetný", "osmičetný", "zvonkovitý", "nálevkovitý", "trubkovitý",
          "úbor", "jazykovité k.", "pyskatý", "motýlovitý"}},
        // Inflorescences.
        {windows::InflorescencesChapter,
         "Picture11",
         K::Heading,
         {"A) - HROZNOVITÁ KVĚTENSTVÍ..."}},
        {windows::InflorescencesChapter,
         "Picture11",
         K::Term,
         {"HROZEN", "kokoška pastuší tobolka", "KLAS", "jitrocel kopinatý", "HLÁVKA", "jetel luční",
          "OKOLÍK", "prvosenka jarní"}},
        {windows::InflorescencesChapter, "Picture11", K::Heading, {"...HROZNOVITÁ KVĚTENSTVÍ"}},
        {windows::InflorescencesChapter,
         "Picture11",
         K::Term,
         {"JEHNĚDA", "olše lepkavá", "PALICE", "kukuřice setá"}},
        {windows::InflorescencesChapter, "Picture11", K::Heading, {"B) - VRCHOLIČNATÁ..."}},
        {windows::InflorescencesChapter, "Picture11", K::Term, {"VIJAN", "kostival lékařský"}},
        {windows::InflorescencesChapter, "Picture11", K::Heading, {"...VRCHOLIČNATÁ KVĚTENSTVÍ"}},
        {windows::InflorescencesChapter, "Picture11", K::Term, {"VIDLAN", "kohoutek luční"}},
        {windows::InflorescencesChapter, "Picture11", K::Heading, {"C) - SLOŽENÁ KVĚTENSTVÍ"}},
        {windows::InflorescencesChapter,
         "Picture11",
         K::Term,
         {"SLOŽENÝ OKOLÍK z okolíčků", "mrkev obecná", "LATA", "srha říznačka",
          "slunečnice roční"}},
        {windows::InflorescencesChapter,
         "Picture11",
         K::Question,
         {"Co je \"šroubel\"? Patří tento pojem mezi další typy květenství?"}},
        // Stems.
        {windows::StemsChapter,
         "Picture11",
         K::Heading,
         {"Popis a rozdělení stonků", "Větvení stonků"}},
        {windows::StemsChapter,
         "Picture11",
         K::Term,
         {"Hroznovité", "Vrcholičnaté", "Vidličnaté", "průřez kmenem"}},
        {windows::StemsChapter,
         "Picture11",
         K::Question,
         {"Znáš lipnicovitou rostlinu, která nemá dutý stonek?"}},
        {windows::StemsChapter, "Picture3", K::Term, {"hroznovité větvení u smrku"}},
        {windows::StemsChapter, "Picture8", K::Heading, {"DŘEVINA - STROM"}},
        {windows::StemsChapter, "Picture10", K::Heading, {"DŘEVINA - KEŘ"}},
        {windows::StemsChapter,
         "Picture13",
         K::Text,
         {"STVOL - neolistěný stonek pampelišky - listy vyrůstají v přízemní růžici"}},
        {windows::StemsChapter, "Picture14", K::Heading, {"LODYHA - bylinný stonek"}},
        {windows::StemsChapter,
         "Picture12",
         K::Text,
         {"STÉBLO u trav a obilnin je DUTÉ, čárkovitá čepel se odklání od pochvy"}},
        {windows::StemsChapter,
         "Picture12",
         K::Term,
         {"čepel listu", "jazýček", "ouško", "listová pochva", "kolénko"}},
        {windows::StemsChapter, "Picture22", K::Heading, {"DVOULETÁ BYLINA - mrkev"}},
        {windows::StemsChapter,
         "Picture22",
         K::Text,
         {"- v 1.roce vytvoří listy a zásobní kořen, ve 2.roce vykvetou!"}},
        {windows::StemsChapter, "Picture9", K::Term, {"Kedluben"}},
        // Pollination and fertilisation.
        {windows::PollinationChapter,
         "Picture11",
         K::Heading,
         {"Přeměna oplozeného vajíčka v semeno", "Dozrávání dužnatého plodu"}},
        {windows::PollinationChapter,
         "Picture11",
         K::Question,
         {"Co je to větrosnubnost?",
          "Jaký je rozdíl mezi pohlavním a nepohlavním rozmnožováním rostlin?"}},
        {windows::PollinationChapter, "Picture9", K::Heading, {"Hmyzosnubnost..."}},
        {windows::PollinationChapter, "Picture14", K::Heading, {"1. OPYLENÍ", "2. OPLOZENÍ"}},
        {windows::PollinationChapter, "Picture14", K::Term, {"SAMOSPRAŠNOST", "CIZOSPRAŠNOST"}},
        {windows::PollinationChapter,
         "Picture14",
         K::Text,
         {"Aby mohlo dojít k opylení, musí být pylová zrna ze stejného druhu rostlin. OPYLENÍ = "
          "uchycení pylového zrna na bliznu pestíku.",
          "SAMOSPRAŠNOST - je opylení květu vlastními pylovými zrny",
          "CIZOSPRAŠNOST- je opylení květu jinými pylovými zrny stejného druhu"}},
        {windows::PollinationChapter,
         "Picture29",
         K::Term,
         {"pylová zrna", "klíčící pylová láčka", "samčí spermatické buňky", "mnohobuněčná vajíčka",
          "klový otvor", "vaječná buňka", "buňky zárodečného vaku"}},
        {windows::PollinationChapter, "Picture20", K::Heading, {"Zárodky:"}},
        {windows::PollinationChapter,
         "Picture20",
         K::Term,
         {"vajíčko", "oplozená vaj. b.", "semeno", "obal - osemení", "zárodek", "živiny",
          "dvouděložné r.", "jednoděložné r."}},
        {windows::PollinationChapter, "Picture3", K::Heading, {"Dozrávání peckovice"}},
        {windows::PollinationChapter,
         "Picture3",
         K::Term,
         {"pokožka", "dužnina", "semeno uvnitř pecky", "zárodek"}},
        // The introduction.
        {windows::PlantScienceChapter,
         "Picture15",
         K::Question,
         {"Které další biologické obory kromě flavinky ještě znáš a ve kterém ročníku se je "
          "učíš?"}},
        // Nature protection.
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"K ochraně ekosystémů jsou zákonem stanovena chráněná území, která se klasifikují podle "
          "významu a cíle ochrany:"}},
        {windows::NatureProtectionChapter, "Picture13", K::Heading, {"NÁRODNÍ PARKY (NP)"}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"- jsou rozsáhlá území s minimálním zásahem člověka. Rostliny a živočichové zde mají "
          "velký výchovný a vědecký význam - např. NP ŠUMAVA."}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Heading,
         {"Chráněné krajinné oblasti (CHKO)"}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"- rozsáhlá území s přirozeným podílem lesů, travnatých ploch, dřevin, povodí a "
          "historickými památkami osídlení. Např. CHKO Litovelské Pomoraví, Jeseníky aj."}},
        {windows::NatureProtectionChapter, "Picture13", K::Heading, {"PŘÍRODNÍ REZERVACE"}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"- menší území s přírodními hodnotami specifickými pro danou lokalitu."}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Heading,
         {"NÁRODNÍ PŘÍRODNÍ PAMÁTKA", "PŘÍRODNÍ PAMÁTKA"}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"- např. geologické útvary, naleziště nerostů nebo vzácných a ohrožených druhů, které "
          "svým zásahem mohl ovlivňovat i člověk.",
          "- zákonem chráněná část přírody o menších rozměrech (geologický výtvor, naleziště v "
          "ekosystému)."}},
        {windows::NatureProtectionChapter, "Picture13", K::Heading, {"PAMÁTNÝ STROM"}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"- mimořádně významný strom (skupina), které vynikají vzrůstem, stářím či představují "
          "významné krajinné dominanty. Jejich dřeviny jsou historicky cenné."}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Question,
         {"Proč se v lese nesmí kouřit? A můžeme kdekoliv tábořit..?"}},
        {windows::NatureProtectionChapter,
         "Picture13",
         K::Text,
         {"Chceme-li chránit nějaký druh rostlin nebo živočichů, musíme chránit jeho přirozené "
          "prostředí!",
          "Přeměna krajiny vlivem zásahu člověka změnou obhospodařování půdy a lesů může mít za "
          "následek ústup až úplné vymizení živočišných i rostlinných druhů.",
          "Největším nebezpečím je znečišťování životního prostředí a neuvážené vysazování "
          "rostlinných monokultur, které jsou v daných lokalitách nepřirozené a nevyhovující.",
          "Nově zavlečené druhy rostlin mohou potlačit původní druhy a ohrozit tak přirozenou "
          "rovnováhu ekosystému. Znalost ekologie rostlin je velice důležitá a nepostradatelná."}},
        {windows::NatureProtectionChapter, "Picture7", K::Heading, {"Národní přírodní rezervace"}},
        {windows::NatureProtectionChapter,
         "Picture7",
         K::Text,
         {"- menší území mimořádných přírodních hodnot, vyžadující nepoškozený a zachovalý "
          "ekosystém - např. mechová jezírka - Rejvíz."}},
        {windows::NatureProtectionChapter, "Picture7", K::Term, {"NPR v CHKO Jeseníky"}},
        {windows::NatureProtectionChapter, "Picture21", K::Heading, {"Pravidla chování v lese"}},
        {windows::NatureProtectionChapter, "Picture21", K::Term, {"+"}},
        // Biotopes.
        {windows::BiotopesChapter,
         "Picture13",
         K::Text,
         {"BIOTOP neboli stanoviště (habitat) je živé i neživé prostředí, ovlivněné a pozměněné "
          "živou složkou přírody (určitým druhem organismu). Pro rostliny používáme i pojem "
          "EKOTOP.",
          "Společenstvo neboli BIOCENÓZA je soubor populací všech druhů rostlin, živočichů, hub a "
          "mikroorganismů, které žijí v určitém BIOTOPU a existují mezi nimi určité vztahy "
          "(potravní řetězec, symbióza, parazitismus apod.)",
          "LES je jednoduše řečeno porost dřevin, ve kterém je vyvinuto STROMOVÉ PATRO. Svou "
          "podstatou a významem jde o velmi složitý lesní ekosystém, tvořený rostlinami, "
          "živočichy a neživým prostředím. Za les se považuje porost stromů s minimální výškou "
          "alespoň 5 m."}},
        {windows::BiotopesChapter,
         "Picture13",
         K::Question,
         {"Proč nerostou \"všechny\" rostliny \"všude\"?"}},
        {windows::BiotopesChapter, "Picture4", K::Term, {"vodní toky"}},
        {windows::BiotopesChapter, "Picture8", K::Term, {"flóra - rostlinstvo"}},
        {windows::BiotopesChapter, "Picture6", K::Term, {"fauna - živočichové"}},
        {windows::BiotopesChapter, "Picture7", K::Term, {"biotop ovlivněný zásahem člověka"}},
        {windows::BiotopesChapter, "Picture5", K::Term, {"smíšený les"}},
    };
}

constexpr int kMargin = 4;  // pixels, from the box's edge
constexpr int kGap = 3;     // between a label and whatever lies next to it
// The labels take this as their margin, and the width and height sums below add it twice, once for
// each side. Both must use the same value, or a text measured as fitting would wrap differently in
// the real label.
constexpr int kPad = 2;     // inside a label, around its text
constexpr int kLeader = 2;  // the leader line's thickness

// The point size and weight here go both into the measures of placingState and into the labels
// themselves, so the kept places are compared with the same fonts that are drawn.
struct Look {
    double points;
    bool bold;
    QColor fore;
    QColor back;
};

Look lookOf(PanelLabels::Kind kind) {
    // There is no default case, so compilers that check enum switches can point out a kind added
    // later. Text leaves the switch and takes the plain look at the end, which is also what an
    // unlisted kind would get.
    switch (kind) {
        case K::Term:
            return {8, true, Qt::black, fromOle(9829345)};
        case K::Heading:
            return {10, true, rgb(0, 0, 128), Qt::white};
        case K::Question:
            return {9, true, rgb(128, 0, 0), rgb(255, 250, 225)};
        case K::Text:
            break;
    }
    return {8, false, Qt::black, Qt::white};
}

// An eighth of the usable width, held between 8 and 48 pixels: a width of 300 gives 37, 40 gives 8
// instead of 5, and 800 gives 48 instead of 100.
int leaderLength(const QRect& area) {
    return std::clamp(area.width() / 8, 8, 48);
}

// The widest word: no label is made narrower.
int widestWord(const QFontMetrics& fm, const QString& text) {
    int w = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        w = std::max(w, fm.horizontalAdvance(word));
    // Padding on both sides plus two spare pixels, so a longest word of 50 pixels gives 56. The
    // natural width in placePanelLabels has the same allowance, so for a one-word caption the two
    // are equal and only one width is tried.
    return w + 2 * kPad + 2;
}

// The height the text takes at `width`, padding included.
int heightAt(const QFontMetrics& fm, const QString& text, int width) {
    // The text wraps at the width left inside the padding: a label 60 pixels wide wraps at 56. The
    // 10000 is only ample room downwards, so the wrapped height comes from the text and not from
    // the rectangle passed in.
    const QRect r = fm.boundingRect(QRect(0, 0, width - 2 * kPad, 10000),
                                    Qt::TextWordWrap | Qt::AlignLeft, text);
    return r.height() + 2 * kPad;
}

// What lies on `box` or in front of it, in the box's own coordinates: its children and every
// later sibling of the box or of a box that holds it, but for those that cover it whole.
QList<QRect> obstacles(QWidget* box, QWidget* top) {
    QList<QRect> out;
    // Hidden children are left out, so a label or picture that is not shown does not block a
    // place. Child windows are left out because their geometry is not in the box's coordinates.
    for (QObject* o : box->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isHidden() && !w->isWindow())
            out << w->geometry();
    // Climbs from the box to `top`, looking at each level for siblings that overlay the branch the
    // box is on. Stopping at `top` keeps widgets outside the client area out of the list.
    for (QWidget* a = box; a && a != top && a->parentWidget(); a = a->parentWidget()) {
        const QObjectList& siblings = a->parentWidget()->children();
        // Qt paints later children over earlier ones, so only siblings after `a` can hide part of
        // it; earlier ones lie behind and do not count.
        for (qsizetype i = siblings.indexOf(a) + 1; i < siblings.size(); ++i) {
            auto* w = qobject_cast<QWidget*>(siblings[i]);
            // What covers the whole box is the panel of another view, away while it shows.
            if (!w || w->isHidden() || w->geometry().contains(a->geometry())) continue;
            // The sibling's position is relative to the parent of `a`, which may be several levels
            // above the box. It is mapped down to the box's own coordinates so that it can be
            // compared with the children's rectangles; parts may then lie outside the box or at
            // negative positions.
            out << QRect(box->mapFrom(a->parentWidget(), w->pos()), w->size());
        }
    }
    return out;
}

bool isFree(const QRect& r, const QList<QRect>& taken, const QRect& area) {
    if (!area.contains(r)) return false;
    // Only the candidate is widened, by the gap on each side, so two neighbours end up at least 3
    // pixels apart and not 6. With a label ending at pixel 19, the next may start at 23. The area
    // test above uses the unwidened rectangle, since the area already has its own margin.
    const QRect wide = r.adjusted(-kGap, -kGap, kGap, kGap);
    return std::none_of(taken.begin(), taken.end(),
                        [&wide](const QRect& t) { return t.intersects(wide); });
}

// The first free place, top to bottom and left to right, among the edges of what is there;
// a term on a drawing keeps to the drawing's left and right edges.
std::optional<QRect> firstFree(QSize size, const QList<QRect>& taken, const QRect& area, bool edges,
                               QPoint from) {
    const int fromLeft = std::max(area.left(), from.x());
    // Two starting columns: flush left, and flush right. QRect::right() is the last pixel inside,
    // hence the +1: in an area from 4 to 195 a label 60 wide gets x = 136 and ends exactly at 195.
    QList<int> xs = {fromLeft, area.right() + 1 - size.width()};
    QList<int> ys = {std::max(area.top(), from.y())};
    for (const QRect& t : taken) {
        // Useful rows are those just below an obstacle or level with its top. With a 60 by 16 term
        // already at (4, 4), a second one of that size fits at the right edge on y = 4, and a
        // third goes left again at y = 4 + 16 + 3 = 23.
        ys << t.bottom() + 1 + kGap << t.top();
        // Labels not bound to the edges may also stand right of an obstacle, or line up with its
        // left or right side. For terms on a drawing these columns are left out, which keeps them
        // off the middle of the picture.
        if (!edges) xs << t.right() + 1 + kGap << t.left() << t.right() + 1 - size.width();
    }
    std::sort(ys.begin(), ys.end());
    std::sort(xs.begin(), xs.end());
    // Rows are the outer loop, so a higher place wins over one further left. Sorting is what makes
    // the first hit the topmost; repeated values only cost a second test.
    for (int y : ys)
        for (int x : xs) {
            // Candidates taken from obstacles can lie above or left of the requested start, for
            // example beside a picture above the heading. They must be dropped here, because
            // isFree knows only the area and not the start.
            if (x < fromLeft || y < from.y()) continue;
            const QRect r(QPoint(x, y), size);
            if (isFree(r, taken, area)) return r;
        }
    return std::nullopt;
}

// Leaves `n` one past the name it returns, so the next call goes on from there. If Label200 is
// taken, the result is Label201 and `n` becomes 202.
QString nextName(Form& w, const QString& stem, int& n) {
    while (w.hasControl(stem + QString::number(n))) ++n;
    return stem + QString::number(n++);
}

}  // namespace

const std::vector<PanelLabels>& panelLabels() {
    static const std::vector<PanelLabels> r = rows();
    return r;
}

namespace {

// Where one caption went: its label, and its leader line when it has one.
struct Placed {
    // Both rectangles are in the coordinates of the box that holds the label. A null leader means
    // that none was drawn, and the replay in placePanelLabels tests for exactly that.
    QRect label;
    QRect leader;
};

// The places of a window's labels, kept for the next load of the window: they follow from
// the table and `state`, and finding them (measuring texts, trying free spots) is the slow part.
struct Places {
    // The list from placingState at the time the places were found. One entry is held per window
    // name, so a changed list replaces the older places and does not stand beside them.
    QList<int> state;
    std::vector<Placed> placed;
};

QHash<QString, Places>& placesKept() {
    static QHash<QString, Places> kept;
    return kept;
}

void addRect(QList<int>& to, const QRect& r) {
    to << r.x() << r.y() << r.width() << r.height();
}

// Everything the places depend on but the table: the fonts' measures, where each box lies and
// its size, what lies on it or in front of it, whether it shows a drawing and where the inner
// box of a heading stands, before any label is put down.
QList<int> placingState(Form& window, const std::function<bool(const QString&)>& showsDrawing) {
    QList<int> state;
    // Measuring real text catches a changed screen scale or a substituted font, which a comparison
    // of point sizes would miss. The sample mixes capitals, small letters and accents.
    for (const PanelLabels::Kind kind : {K::Term, K::Heading, K::Question, K::Text}) {
        const Look look = lookOf(kind);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(look.points);
        font.setBold(look.bold);
        const QFontMetrics fm(font);
        state << fm.height() << fm.horizontalAdvance(QStringLiteral("Příčný řez LISTEM"));
    }
    for (const PanelLabels& row : panelLabels()) {
        if (window.name() != QLatin1String(row.window)) continue;
        auto* box = window.find<PictureBox>(QString::fromUtf8(row.box));
        if (!box) {
            // A missing box leaves a mark in the list, so its appearing later makes the lists
            // differ. Without the mark the kept places could be replayed against a different set
            // of boxes and go to the wrong captions.
            state << -1;
            continue;
        }
        QWidget* in = box->widget();
        addRect(state, QRect(in->mapTo(window.client(), QPoint(0, 0)), in->size()));
        // Only terms are asked about, since the answer changes nothing for the other kinds. For a
        // term it decides the allowed width, the columns tried and whether there is a leader, so a
        // picture that loads or goes missing must lead to a new search.
        state << (row.kind == K::Term && showsDrawing(QString::fromUtf8(row.box)));
        if (*row.above)
            if (auto* head = window.find<PictureBox>(QString::fromUtf8(row.above)))
                state << head->widget()->x();
        const QList<QRect> taken = obstacles(in, window.client());
        // The count goes before the rectangles so that the flat list stays unambiguous: the
        // numbers of one row's obstacles cannot be read as the start of the next row.
        state << int(taken.size());
        for (const QRect& t : taken) addRect(state, t);
    }
    return state;
}

// The ink and the ground of a kind of label, made once: what the label does not set it takes
// from the box, as with its own colours set one by one.
QPalette colours(const QColor& fore, const QColor& back) {
    QPalette p;
    for (const QPalette::ColorRole ink :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(ink, fore);
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::Base, back);
    return p;
}

// The palettes are indexed by the numeric value of the kind, so the values must run from 0 to 3. A
// new kind needs a larger array and a place in the list of the loop, as well as in the one in
// placingState.
const QPalette& paletteOf(PanelLabels::Kind kind) {
    static const std::array<QPalette, 4> palettes = [] {
        std::array<QPalette, 4> p;
        for (const PanelLabels::Kind k : {K::Term, K::Heading, K::Question, K::Text}) {
            const Look look = lookOf(k);
            p[size_t(k)] = colours(look.fore, look.back);
        }
        return p;
    }();
    return palettes[size_t(kind)];
}

// The label comes back with zero size, as its place depends on the font set here; the caller gives
// it a geometry and shows it. The counter is the caller's, so names keep rising across the rows of
// a window.
Label& makeLabel(Form& window, QWidget* in, const char* caption, PanelLabels::Kind kind,
                 int& labelNo) {
    const Look look = lookOf(kind);
    auto& label = window.addIn<Label>(in, nextName(window, "Label", labelNo), 0, 0, 0, 0);
    label.setCaption(QString::fromUtf8(caption));
    // Plain text keeps signs such as ">>" as they are written. Left to guess, Qt could take a
    // caption for markup.
    label.setTextFormat(Qt::PlainText);
    label.setWordWrap(true);
    label.setMargin(kPad);
    label.setFont("Arial", look.points, look.bold);
    label.widget()->setPalette(paletteOf(kind));
    // A child widget in Qt does not paint its own background unless told to; without this the
    // picture would show through behind the letters.
    label.widget()->setAutoFillBackground(true);
    if (kind == K::Term) label.setAlignment(vbCenter);
    label.setAccessibleName(label.Caption());
    return label;
}

// The line is a thin filled widget, not something painted on the picture. As a child of the box it
// therefore counts as an obstacle for the captions placed after it.
void makeLeader(Form& window, QWidget* in, const QRect& line, int& lineNo) {
    auto& leader = window.addIn<Frame>(in, nextName(window, "Line", lineNo), 0, 0, 0, 0);
    leader.setFrameShape(QFrame::NoFrame);
    // Its ground black, as setBackColor gives it, from one palette made once.
    static const QPalette black = [] {
        QPalette p;
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::Base, Qt::black);
        return p;
    }();
    leader.widget()->setPalette(black);
    leader.widget()->setAutoFillBackground(true);
    leader.widget()->setGeometry(line);
    leader.widget()->show();
}

}  // namespace

// Empties the store for all windows, so the next load of each searches again even if its measured
// state is unchanged.
void forgetPanelLabelPlaces() {
    placesKept().clear();
}

// Adds widgets and removes none, so it is meant to run once on a freshly built window. A second
// run would find the first set of labels as obstacles and put another set beside them. The boxes
// should already have their final places, sizes and visibility, since those decide the result.
void placePanelLabels(Form& window, const std::function<bool(const QString&)>& showsDrawing) {
    int labelNo = 200, lineNo = 200;  // above the names of the design's own labels and lines
    // This must come before the first label is made. The labels are obstacles themselves, and a
    // list taken later would not match the one taken at the start of the next load.
    const QList<int> state = placingState(window, showsDrawing);
    Places& kept = placesKept()[window.name()];
    // An entry created just now has no places and goes on to the search, even for a window whose
    // state list is empty.
    if (kept.state == state && !kept.placed.empty()) {
        // Walks the rows, boxes and captions in the same order and with the same skips as the
        // search below, because the kept places carry no captions, only their position in the
        // list. A change to the filter in one loop has to be made in the other too.
        size_t k = 0;
        for (const PanelLabels& row : panelLabels()) {
            if (window.name() != QLatin1String(row.window)) continue;
            auto* box = window.find<PictureBox>(QString::fromUtf8(row.box));
            if (!box) continue;
            for (const char* caption : row.captions) {
                const Placed& p = kept.placed[k++];
                Label& label = makeLabel(window, box->widget(), caption, row.kind, labelNo);
                label.widget()->setGeometry(p.label);
                label.widget()->show();
                if (!p.leader.isNull()) makeLeader(window, box->widget(), p.leader, lineNo);
            }
        }
        return;
    }
    kept = {state, {}};
    // Keyed by widget and not by row, so that what one row puts on a box guides the later rows for
    // the same box.
    QHash<QWidget*, int> lastHeading;   // per box, the top of its last heading
    QHash<QWidget*, int> placedBottom;  // and where its labels so far end
    for (const PanelLabels& row : panelLabels()) {
        if (window.name() != QLatin1String(row.window)) continue;
        auto* box = window.find<PictureBox>(QString::fromUtf8(row.box));
        if (!box) continue;
        QWidget* in = box->widget();
        const bool drawing = row.kind == K::Term && showsDrawing(QString::fromUtf8(row.box));
        // The usable area leaves 4 pixels free on all sides: a box of 200 by 100 gives an area of
        // 192 by 92 that starts at (4, 4).
        const QRect area = in->rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
        int fromLeft = area.left();
        // A heading opens a new line below what its box already carries.
        int below = row.kind == K::Heading ? placedBottom.value(in, area.top()) : area.top();
        // What follows a heading keeps below it.
        if (row.kind != K::Heading) below = lastHeading.value(in, area.top());
        // Starts the row at the left edge of the named box, so a heading stands over its own
        // drawing and not at the panel's edge. If that box is not found, the row starts at the
        // area's left edge.
        if (*row.above)
            if (auto* head = window.find<PictureBox>(QString::fromUtf8(row.above)))
                fromLeft = head->widget()->x();
        for (const char* caption : row.captions) {
            // The label is made before its place is known because the measures below come from its
            // actual font. While it has zero size it blocks no place.
            Label& label = makeLabel(window, in, caption, row.kind, labelNo);
            const QFontMetrics fm(label.font());
            const int natural = fm.horizontalAdvance(label.Caption()) + 2 * kPad + 2;
            // Headings may run the whole width, texts half of it; terms leave room for the
            // drawing between them.
            const int shortest = std::min(widestWord(fm, label.Caption()), area.width());
            // On a drawing 400 pixels wide a term may take the larger of 160 and 240 - 96 = 144,
            // so 160. On one 200 wide it is the larger of 80 and 200 - 50 = 150, so 150, which
            // leaves room for a leader. Other captions get about half the area, but at least 240
            // pixels where the area has them: 300 wide gives 240 and not 147.
            const int widest = std::max(
                shortest, row.kind == K::Heading ? area.width()
                          : row.kind == K::Term && drawing
                              // On a small drawing the term may take all but its leader.
                              ? std::max(area.width() * 2 / 5,
                                         std::min(area.width(), 240) - 2 * leaderLength(area))
                              : std::max(area.width() / 2 - kGap, std::min(area.width(), 240)));
            // Read again for every caption, so that the labels and leaders just shown count as
            // taken.
            const QList<QRect> taken = obstacles(in, window.client());
            std::optional<QRect> at;
            // A new line for a heading if there is one, else wherever it fits; narrower and
            // taller when it does not fit at its width.
            for (const QPoint from : {QPoint(fromLeft, below), QPoint(fromLeft, area.top())}) {
                // Each step takes a quarter off the width, and the height is measured again. With
                // a natural width of 200, a limit of 160 and a longest word needing 70, the tries
                // are 160, 120, 90 and 70; 68 would cut the word and is raised to 70.
                for (int width = std::min(natural, widest); !at; width -= width / 4) {
                    width = std::max(width, shortest);
                    at = firstFree(QSize(width, heightAt(fm, label.Caption(), width)), taken, area,
                                   drawing, from);
                    if (width == shortest) break;
                }
                // A hit in the first round ends the search. The second round, from the area's top,
                // therefore runs only if no width fitted at or below the wanted line, and it keeps
                // the same left start.
                if (at) break;
            }
            if (!at) {
                qWarning("no room on %s.%s for \"%s\"", row.window, row.box, caption);
                // With no free place the caption still goes in the area's top left corner, one
                // line high, whatever lies there. It is recorded like the others, which keeps one
                // kept place per caption for the replay.
                at = QRect(area.topLeft(), QSize(std::min(natural, widest), fm.height()));
            }
            label.widget()->setGeometry(*at);
            // The top is kept, not the bottom, so what follows may stand beside a short heading as
            // well as under it.
            if (row.kind == K::Heading) lastHeading[in] = at->top();
            // The next heading starts below the lowest label so far: a label at y = 4 that is 16
            // high sets this to 23. The maximum is needed because a later label may stand higher
            // than an earlier one, for instance at the other edge.
            placedBottom[in] = std::max(placedBottom.value(in), at->bottom() + 1 + kGap);
            label.widget()->show();
            kept.placed.push_back({*at, QRect()});
            if (!drawing) continue;
            // The leader runs from the label's inner side in towards the drawing.
            const bool leftSide = at->center().x() < area.center().x();
            // Centres the line on the label: for one from 4 to 19 the centre is 11, so the 2 pixel
            // line covers 10 and 11.
            const int y = at->center().y() - kLeader / 2;
            // It stops short of whatever lies in its way.
            int length = leaderLength(area);
            for (const QRect& t : taken) {
                // Obstacles clear of the line's height are passed over, with one pixel to spare on
                // each side. For a line on 50 and 51, something ending at 48 or starting at 53
                // does not matter, while 49 or 52 does.
                if (t.bottom() < y - 1 || t.top() > y + kLeader) continue;
                // Leaves the usual gap before the obstacle. With the label ending at 63 and
                // something starting at 90, the length is 90 - 63 - 1 - 3 = 23: the line covers 64
                // to 86 and three pixels stay free. The right side mirrors this.
                if (leftSide && t.left() > at->right())
                    length = std::min(length, t.left() - at->right() - 1 - kGap);
                if (!leftSide && t.right() < at->left())
                    length = std::min(length, at->left() - t.right() - 1 - kGap);
            }
            // A stub under 4 pixels is not worth drawing, and a close obstacle can even make the
            // length negative. The null leader recorded above then stands, so the replay draws
            // none either.
            if (length < 4) continue;
            const QRect line = leftSide ? QRect(at->right() + 1, y, length, kLeader)
                                        : QRect(at->left() - length, y, length, kLeader);
            makeLeader(window, in, line, lineNo);
            kept.placed.back().leader = line;
        }
    }
}

namespace {

QPixmap drawSketch(const QSize& size, int seed) {
    // A box not yet laid out can have a zero size, and painting needs a pixmap with at least one
    // pixel.
    QPixmap pm(size.expandedTo(QSize(1, 1)));
    // Seeds from 0 up give hues from 60 to 179: seed 3 gives 141 % 120 + 60 = 81. The low
    // saturation and high value keep the ground pale, so the stem and dark label text stand out on
    // it.
    const QColor hue = QColor::fromHsv((seed * 47) % 120 + 60, 60, 245);
    pm.fill(hue);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = pm.width(), h = pm.height();
    // A stem with a pair of leaves and a bloom, drawn small in the middle.
    p.setPen(QPen(QColor(60, 120, 40), std::max(2.0, w / 60)));
    p.drawLine(QPointF(w / 2, h * 0.9), QPointF(w / 2, h * 0.3));
    p.setBrush(QColor(90, 170, 70));
    p.drawEllipse(QPointF(w / 2 - w / 8, h * 0.6), w / 8, h / 14);
    p.drawEllipse(QPointF(w / 2 + w / 8, h * 0.5), w / 8, h / 14);
    p.setBrush(hue.darker(130));
    p.drawEllipse(QPointF(w / 2, h * 0.28), w / 12, w / 12);
    return pm;
}

}  // namespace

// The seed is both part of the name the drawing is kept under and the source of its hue, so boxes
// that should look different need different seeds.
QPixmap boxSketch(const QSize& size, int seed) {
    // The same box gets the same sketch at every load: drawn once and kept with the pictures.
    return ui::keptDrawing(QStringLiteral("theory-sketch-%1").arg(seed), size,
                           [&] { return drawSketch(size, seed); });
}

}  // namespace chapters
