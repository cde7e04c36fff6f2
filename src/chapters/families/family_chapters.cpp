#include "chapters/families/family_chapters.h"

#include <QPainter>

#include "common/app_folder.h"
#include "common/text_file.h"
#include "shell/content_stop.h"
#include "shell/state.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace chapters {

using namespace ui;

namespace {

struct Pair {
    const char* a;
    const char* b;
};

struct Row {
    const char* window;
    const char* code;
    const char* key;
    const char* name;
    const char* caption;
    const char* heading;
    const char* characteristicButton;
    const char* panelHeading;
    unsigned colour;
    const char* qrBox;
    bool qrTooltip;
    bool tabDoubleClick;
    std::vector<Pair> photos;
    std::vector<Pair> captions;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        Row{"Form5",
            "5",
            "bobovite",
            u8"bobovité",
            u8"FLAVINKA - čeleď: BOBOVITÉ",
            u8"- BOBOVITÉ",
            u8"charakteristika bobovitých",
            u8"Charakteristika BOBOVITÝCH rostlin:",
            12640511u,
            "Picture12",
            true,
            false,
            {{"Picture6", u8"05_kvet2.jpg"},
             {"Picture4", u8"05_lusk.jpg"},
             {"Picture9", u8"05_uponky.jpg"},
             {"Picture16", u8"05_kvet.jpg"},
             {"Picture11", u8"05_tolice_detelova_2.jpg"},
             {"Picture10", u8"05_čičorka.jpg"},
             {"Picture3", u8"05_štírovník.jpg"},
             {"Picture5", u8"05_vlci_bob.jpg"},
             {"Picture7", u8"05_vojtěška.jpg"},
             {"Picture8", u8"05_jetel.jpg"}},
            {{"Picture9", u8"úponky"},
             {"Picture16", u8"člunek"},
             {"Picture16", u8"pavéza"},
             {"Picture16", u8"křídla"},
             {"", u8"hrachová kaše - \"mňam\""},
             {"", u8"lusk"},
             {"", u8"Proč máme na oběd zase luštěniny..!?"},
             {"", u8"plod hrachoru"}}},
        Row{"Form6",
            "6",
            "brutnakovite",
            u8"brutnákovité",
            u8"FLAVINKA - čeleď: BRUTNÁKOVITÉ",
            u8"- BRUTNÁKOVITÉ",
            u8"charakteristika brutnákovitých",
            u8"Charakteristika BRUTNÁKOVITÝCH rostlin:",
            16513245u,
            "Picture12",
            true,
            false,
            {{"Picture16", u8"06_kvet.jpg"},
             {"Picture9", u8"06_kvet2.jpg"},
             {"Picture6", u8"06_pomnenka.jpg"},
             {"Picture5", u8"06_brutnak_lekarsky.jpg"},
             {"Picture3", u8"06_hadinec_obecny1.jpg"},
             {"Picture7", u8"06_kostival_lekarsky1.jpg"},
             {"Picture11", u8"06_kostival_lekarsky_4.jpg"},
             {"Image6", u8"06_tvrdka1.jpg"},
             {"Image7", u8"06_tvrdka2.jpg"}},
            {{"Picture16", u8"nápadné chlupy"},
             {"Picture16", u8"pestík je svrchní"},
             {"Picture16", u8"tyčinky s červenofialovými prašníky"},
             {"Picture16", u8"5 korunních lístků"},
             {"Picture16", u8"5 kopinatých šupinek"},
             {"", u8"vydatný zdroj nektaru"},
             {"",
              u8"..a píše se poměnka nebo pomněnka - já jsem ale zapoměnka nebo zapomněnka..!?"},
             {"", u8"medonosná rostlina"},
             {"", u8"plodem jsou 4 tvrdky "}}},
        Row{"Form11",
            "11",
            "brukvovite",
            u8"brukvovité",
            u8"FLAVINKA - čeleď: BRUKVOVITÉ",
            u8"- BRUKVOVITÉ",
            u8"charakteristika brukvovitých",
            u8"Charakteristika BRUKVOVITÝCH rostlin:",
            10547450u,
            "Picture14",
            true,
            false,
            {{"Picture3", u8"11_repka_4.jpg"},
             {"Picture5", u8"11_brokolice1.jpg"},
             {"Picture7", u8"11_zeli.jpg"},
             {"Picture8", u8"11_cesnacek.jpg"},
             {"Picture10", u8"/small/kedluben.jpg"},
             {"Picture16", u8"11_kvet.jpg"},
             {"Picture4", u8"11_sesule.jpg"},
             {"Picture6", u8"11_kvetenstvi.jpg"},
             {"Picture9", u8"11_brukvovita.jpg"},
             {"Picture11", u8"11_rerisnice_lucni.jpg"}},
            {{"Picture16", u8"4 korunní lístky"},
             {"Picture16", u8"pestík"},
             {"Picture16", u8"2 kratší a 4 delší tyčinky"},
             {"Picture16", u8"kališní lístky"},
             {"Picture16", u8"hroznovité květenství:"},
             {"Picture16", u8"čtyřčetný květ"},
             {"Picture10", u8"stonková hlíza u kedluben"},
             {"", u8"šešule"},
             {"", u8"Křen je pěkně pálivý, uf..!!"},
             {"", u8"plod řepky seté"},
             {"", u8"Zbarvení květů - žluté, bílé, růžové..."},
             {"", u8"Co je šešule a šešulka? ------------ Jaké znáš  další plody rostlin?"}}},
        Row{"Form27",
            "27",
            "ruzovite",
            u8"růžovité",
            u8"FLAVINKA - čeleď: RŮŽOVITÉ",
            u8"- RŮŽOVITÉ",
            u8"charakteristika růžovitých",
            u8"Charakteristika RŮŽOVITÝCH rostlin:",
            16438010u,
            "Picture14",
            false,
            false,
            {{"Picture16", u8"27_kvet.jpg"},
             {"Picture4", u8"27_sipek.jpg"},
             {"Picture9", u8"27_ostruzina.jpg"},
             {"Picture6", u8"27_ruze.jpg"},
             {"Picture12", u8"27_ruze2.jpg"},
             {"Picture10", u8"27_ruze3.jpg"},
             {"Picture11", u8"27_jahoda.jpg"},
             {"Picture3", u8"27_meruňka_3.jpg"},
             {"Picture7", u8"27_slivon_tresnova.jpg"},
             {"Picture5", u8"27_jablko.jpg"}},
            {{"Picture16", u8"jeden nebo více pestíků"},
             {"Picture16", u8"tyčinky"},
             {"Picture16", u8"pět korunních lístků"},
             {"", u8"souplodí peckoviček - ostružina"},
             {"", u8"SOUPLODÍ"},
             {"", u8"Při sbírání ostružin jsem se náramně poškrábal...!"},
             {"", u8"souplodí nažek - šípek"}}},
        Row{"Form29",
            "29",
            "hluchavkovite",
            u8"hluchavkovité",
            u8"FLAVINKA - čeleď: HLUCHAVKOVITÉ",
            u8"- HLUCHAVKOVITÉ",
            u8"charakteristika hluchavkovitých",
            u8"Charakteristika HLUCHAVKOVITÝCH rostlin:",
            16436713u,
            "Picture12",
            true,
            false,
            {{"Picture16", u8"29_kvet.jpg"},
             {"Picture4", u8"29_hluchavka.jpg"},
             {"Picture9", u8"29_tvrdka.jpg"},
             {"Picture6", u8"29_lodyha.jpg"},
             {"Picture5", u8"29_hluchavka_bila_2.jpg"},
             {"Picture8", u8"29_vcela.jpg"},
             {"Picture3", u8"29_dobromysl_obecna.jpg"},
             {"Picture7", u8"29_hluchavka_zluta.jpg"},
             {"Picture11", u8"29_levandule_lekarska_2.jpg"}},
            {{"Picture16", u8"horní pysk koruny"},
             {"Picture16", u8"opylovač - včela"},
             {"Picture16", u8"srostlý kalich"},
             {"Picture16", u8"dolní pysk koruny"},
             {"Picture16", u8"pestík s bliznami"},
             {"", u8"čtyřhranná lodyha"},
             {"", u8"hluchavka nachová"},
             {"", u8"Nejraději mám mentolové bombóny. Víš, z čeho se vyrábí..!?"},
             {"", u8"PYSKATÝ květ"},
             {"", u8"plodem jsou 4 tvrdky"}}},
        Row{"Form30",
            "30",
            "hvezdnicovite",
            u8"hvězdnicovité",
            u8"FLAVINKA - čeleď: HVĚZDNICOVITÉ",
            u8"- HVĚZDNICOVITÉ",
            u8"charakteristika hvězdnicovitých",
            u8"Charakteristika HVĚZDNICOVITÝCH rostlin:",
            9829345u,
            "Picture12",
            true,
            false,
            {{"Picture16", u8"30_ubor.jpg"},
             {"Picture11", u8"30_slunecnice.jpg"},
             {"Picture6", u8"30_pampeliska.jpg"},
             {"Picture5", u8"30_tyčinky.jpg"},
             {"Picture3", u8"30_kopretina_bila_2.jpg"},
             {"Picture7", u8"30_chrpa_polni_3.jpg"},
             {"Picture8", u8"30_bodlak_kaderavy_4.jpg"}},
            {{"Picture16", u8"zákrov s listeny"},
             {"Picture16", u8"jazykovitý květ"},
             {"Picture16", u8"nažka"},
             {"Picture16", u8"lůžko"},
             {"Picture16", u8"trubkovité květy"},
             {"Picture16", u8"úbor slunečnice"},
             {"Picture16", u8"plod pampelišky"},
             {"Picture16", u8"chmýr pro přenos větrem"},
             {"Picture6", u8"ochmýřené nažky pampelišky"},
             {"", u8"souplodí nažek - šípek"},
             {"",
              u8"Slunečnicový olej používá maminka na smažení.   Je olej zdravější než sádlo..!?"},
             {"", u8"olejnatá semena slunečnice"}}},
        Row{"Form31",
            "31",
            "lilkovite",
            u8"lilkovité",
            u8"FLAVINKA - čeleď: LILKOVITÉ",
            u8"- LILKOVITÉ",
            u8"charakteristika lilkovitých",
            u8"Charakteristika LILKOVITÝCH rostlin:",
            9952509u,
            "Picture12",
            false,
            false,
            {{"Picture16", u8"31_kvet.jpg"},
             {"Picture4", u8"31_mochyne.jpg"},
             {"Picture6", u8"31_rulik_kvet.jpg"},
             {"Picture9", u8"31_rulik.jpg"},
             {"Picture5", u8"31_petunie.jpg"},
             {"Picture3", u8"31_durman.jpg"},
             {"Picture7", u8"31_paprika.jpg"},
             {"Picture11", u8"31_rajce.jpg"}},
            {{"Picture16", u8"pestík"},
             {"Picture16", u8"blizna"},
             {"Picture16", u8"tyčinky"},
             {"Picture16", u8"pět korunních lístků"},
             {"Picture16", u8"- květ lilku brambor"},
             {"", u8"Jedovaté plody rozhodně ochutnávat nebudu!!"},
             {"", u8"JEDY KOLEM NÁS..."},
             {"", u8"Bobule v papírovém obalu"},
             {"", u8"mochyně židovská třešeň"},
             {"", u8"rulík zlomocný"}}},
        Row{"Form32",
            "32",
            "makovite",
            u8"makovité",
            u8"FLAVINKA - čeleď: MAKOVITÉ",
            u8"- MAKOVITÉ",
            u8"charakteristika makovitých",
            u8"Charakteristika MAKOVITÝCH rostlin:",
            16767180u,
            "Picture12",
            false,
            false,
            {{"Picture16", u8"32_kvet.jpg"},
             {"Picture9", u8"32_makovice.jpg"},
             {"Picture4", u8"32_vlastovicnik.jpg"},
             {"Picture6", u8"/image/plody/08_mak.jpg"},
             {"Picture5", u8"32_sluncovka.jpg"},
             {"Picture11", u8"32_makovice2.jpg"},
             {"Picture7", u8"32_vlastovicnik2.jpg"},
             {"Picture3", u8"32_mak_vlci_2.jpg"}},
            {{"Picture16", u8"blizny pestíku"},
             {"Picture16", u8"korunní lístky"},
             {"Picture16", u8"pestík dozrává v tobolku"},
             {"Picture16", u8"- dozrávající tobolka makovice"},
             {"Picture16", u8"tyčinky"},
             {"", u8"vlaštovičník větší"},
             {"", u8"mák setý"},
             {"", u8"podlouhlé tobolky "},
             {"", u8"tobolka - makovice"},
             {"", u8"Zralé makovice používáme v hudebce, hádej k čemu..?!"}}},
        Row{"Form33",
            "33",
            "pryskyrnikovite",
            u8"pryskyřníkovité",
            u8"FLAVINKA - čeleď: PRYSKYŘNÍKOVITÉ",
            u8"- PRYSKYŘNÍKOVITÉ",
            u8"charakteristika pryskyřníkovitých",
            u8"Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:",
            7657468u,
            "Picture12",
            false,
            false,
            {{"Picture16", u8"33_kvet.jpg"},
             {"Picture4", u8"33_orlicek.jpg"},
             {"Picture9", u8"33_pryskyrnik.jpg"},
             {"Picture5", u8"33_blatouch_list.jpg"},
             {"Picture11", u8"33_jaterník.jpg"},
             {"Picture7", u8"33_sasanka.jpg"},
             {"Picture3", u8"33_blatouch.jpg"}},
            {{"Picture16", u8"tyčinky s prašníky"},
             {"Picture16", u8"korunní lístky"},
             {"Picture16", u8"pestíky dozrávající v souplodí nažek"},
             {"Picture16", u8"- pryskyřník prudký"},
             {"",
              u8"Já myslel, že vlaštovičník je rovněž pryskyřníkovitá.   Patří sem nebo ne..?!"},
             {"", u8"Můžeme trhat chráněné, ohrožené a vzácné rostliny..?!"},
             {"", u8"Vlhkomilné a jedovaté rostliny"},
             {"", u8"Ohrožený druh!"},
             {"", u8"pryskyřník prudký"},
             {"", u8"orlíček obecný"}}},
        Row{"Form34",
            "34",
            "mirikovite",
            u8"miříkovité",
            u8"FLAVINKA - čeleď: MIŘÍKOVITÉ",
            u8"- MIŘÍKOVITÉ",
            u8"charakteristika miříkovitých",
            u8"Charakteristika MIŘÍKOVITÝCH rostlin:",
            6879209u,
            "Picture12",
            false,
            true,
            {{"Picture16", u8"34_kvet.jpg"},
             {"Picture4", u8"34_kovarik.jpg"},
             {"Picture9", u8"34_mrkev.jpg"},
             {"Picture5", u8"34_mrkev2.jpg"},
             {"Picture11", u8"34_miřík.jpg"},
             {"Picture7", u8"34_libecek.jpg"},
             {"Picture3", u8"34_celer.jpg"},
             {"Picture10", u8"34_kmin.jpg"},
             {"Picture6", u8"34_karotka.jpg"},
             {"Picture8", u8"34_kořen.jpg"}},
            {{"Picture10", u8"NAŽKY"},
             {"Picture16", u8"složený okolík"},
             {"Picture16", u8"okolíček"},
             {"", u8"Není mrkev jako mrkev. V čem se liší planá od pěstované..?!"},
             {"", u8"Mrkev obecná (dvouletá)"},
             {"", u8"Konzumenti nektaru"},
             {"", u8"kořeny mrkve"},
             {"", u8"tesaříci"}}},
        Row{"Form35",
            "35",
            "ostatni",
            u8"ostatní",
            u8"FLAVINKA - další, méně známé čeledi rostlin",
            u8"- další čeledi",
            u8"přehled dalších čeledí rostlin",
            u8"Přehled dalších čeledí rostlin:",
            3865324u,
            "Picture28",
            false,
            true,
            {},
            {}},
    };
    return r;
}

QString s(const char* text) {
    return QString::fromUtf8(text);
}

// The families of the minor families' gallery, with the hue of their picture.
const char* const kGallery[] = {
    u8"Hvozdíkovité",  u8"Jitrocelovité",      u8"Kakostovité", u8"Laskavcovité",
    u8"Konopovité",    u8"Krtičníkovité",      u8"Kopřivovité", u8"Kyprejovité",
    u8"Leknínovité",   u8"Lichořeřišnicovité", u8"Lnovité",     u8"Podražcovité",
    u8"Merlíkovité",   u8"Netýkavkovité",      u8"Mořenovité",  u8"Pivoňkovité",
    u8"Prvosenkovité", u8"Pryšcovité",         u8"Pupalkovité", u8"Třezalkovité",
    u8"Rdesnovité",    u8"Svlačcovité",        u8"Slézovité",   u8"Štětkovité",
};

struct Request {
    const char* family;
    const char* latin;
};

// The families whose request the minor families' load honours, in its order.
const Request kRequests[] = {
    {u8"hvozdíkovité", "Caryophyllaceae"},
    {u8"jitrocelovité", "Plantaginaceae"},
    {u8"kakostovité", "Geraniaceae"},
    {u8"konopovité", "Cannabaceae"},
    {u8"kopřivovité", "Urticaceae"},
    {u8"krtičníkovité", "Scrophulariaceae"},
    {u8"kyprejovité", "Lythraceae"},
    {u8"laskavcovité", "Amaranthaceae"},
    {u8"leknínovité", "Nymphaeaceae"},
    {u8"lichořeřišnicovité", "Trapeolaceae"},
    {u8"lnovité", "Linaceae"},
    {u8"merlíkovité", "Chenopodiaceae"},
    {u8"mořenovité", "Rubiacae"},
    {u8"netýkavkovité", "Balsaminaceae"},
    {u8"pivoňkovité", "Paeoniaceae"},
    {u8"podražcovité", "Aristolochiaceae"},
    {u8"prvosenkovité", "Primulaceae"},
    {u8"pryšcovité", "Euphorbiaceae"},
    {u8"pupalkovité", "Onagraceae"},
    {u8"rdesnovité", "Polygonaceae"},
    {u8"slézovité", "Malvaceae"},
    {u8"svlačcovité", "Convolvulaceae"},
    {u8"štětkovité", "Dipsacaceae"},
    {u8"třezalkovité", "Hypericaceae"},
    {u8"tykvovité", "Cucurbitaceae"},
    {u8"violkovité", "Violaceae"},
    {u8"zemědýmovité", "Fumariaceae"},
    {u8"zvonkovité", "Campanulaceae"},
    {u8"šťavelovité", "Oxalidaceae"},
    {u8"lomikamenovité", "Saxifragaceae"},
    {u8"tlusticovité", "Crassulaceae"},
    {u8"stružkovcovité", "Hydrophyllaceae"},
    {u8"vachtovité", "Menyanthaceae"},
    {u8"prustkovité", "Hippuridaceae"},
    {u8"rosnatkovité", "Droseraceae"},
    {u8"hořcovité", "Gentianaceae"},
};

// A gallery picture of the window's own: a flower of the family's hue on a meadow.
QPixmap galleryPicture(const QSize& size, int index) {
    QPixmap pm(size);
    const QColor petal = QColor::fromHsv((index * 47) % 360, 150, 240);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(200, 230, 250));
    sky.setColorAt(1, QColor(90, 160, 70));
    QPainter p(&pm);
    p.fillRect(pm.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size.width() / 2.0, size.height() * 0.42);
    const qreal r = qMin(size.width(), size.height()) * 0.16;
    p.setPen(QPen(QColor(40, 110, 40), 3));
    p.drawLine(c, QPointF(c.x(), size.height()));
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    const int petals = 4 + index % 4;
    for (int i = 0; i < petals; ++i) {
        p.save();
        p.translate(c);
        p.rotate(360.0 * i / petals);
        p.drawEllipse(QPointF(0, -r), r * 0.55, r);
        p.restore();
    }
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    return pm;
}

const QString kMissingList = QStringLiteral(
    "Seznam položek nebyl nalezen! Zkontrolujte instalaci seznamů v adresáři programu.");

}  // namespace

const std::vector<ChapterInfo>& familyChapters() {
    static const std::vector<ChapterInfo> infos = [] {
        std::vector<ChapterInfo> out;
        for (const Row& r : rows()) {
            ChapterInfo i;
            i.window = s(r.window);
            i.key = s(r.key);
            i.name = s(r.name);
            i.historyCode = s(r.code);
            i.caption = s(r.caption);
            i.heading = s(r.heading);
            i.characteristicButton = s(r.characteristicButton);
            i.panelHeading = s(r.panelHeading);
            i.colour = fromOle(r.colour);
            i.qrBox = s(r.qrBox);
            i.qrTooltip = r.qrTooltip;
            i.tabDoubleClick = r.tabDoubleClick;
            const bool minor = i.window == QLatin1String("Form35");
            i.groupLabel = minor ? QStringLiteral("- dvouděložné rostliny:")
                                 : QStringLiteral("- dvouděložné - čeleď:");
            i.colourList = !minor;
            i.hasCharacteristic = !minor;
            for (const Pair& p : r.photos) i.photos.push_back({s(p.a), s(p.b)});
            for (const Pair& p : r.captions) i.captions.push_back({s(p.a), s(p.b)});
            out.push_back(i);
        }
        return out;
    }();
    return infos;
}

const ChapterInfo* familyChapter(const QString& window) {
    for (const ChapterInfo& i : familyChapters())
        if (i.window == window) return &i;
    return nullptr;
}

const QStringList& minorFamilies() {
    static const QStringList families = {
        s(u8"hvozdíkovité"),       s(u8"jitrocelovité"),  s(u8"kakostovité"),
        s(u8"konopovité"),         s(u8"kopřivovité"),    s(u8"krtičníkovité"),
        s(u8"kyprejovité"),        s(u8"laskavcovité"),   s(u8"leknínovité"),
        s(u8"lichořeřišnicovité"), s(u8"lnovité"),        s(u8"merlíkovité"),
        s(u8"mořenovité"),         s(u8"netýkavkovité"),  s(u8"pivoňkovité"),
        s(u8"podražcovité"),       s(u8"prvosenkovité"),  s(u8"pryšcovité"),
        s(u8"pupalkovité"),        s(u8"rdesnovité"),     s(u8"slézovité"),
        s(u8"svlačcovité"),        s(u8"štětkovité"),     s(u8"toješťovité"),
        s(u8"třezalkovité"),       s(u8"tykvovité"),      s(u8"violkovité"),
        s(u8"zemědýmovité"),       s(u8"zvonkovité"),     s(u8"šťavelovité"),
        s(u8"lomikamenovité"),     s(u8"stružkovcovité"), s(u8"tlusticovité"),
        s(u8"routovité"),          s(u8"vachtovité"),     s(u8"prustkovité"),
        s(u8"rosnatkovité"),       s(u8"hořcovité"),
    };
    return families;
}

const QStringList& appleSubfamily() {
    static const QStringList l = {s(u8"jabloň domácí"),    s(u8"hloh jednosemenný"),
                                  s(u8"hlohyně obecná"),   s(u8"hrušeň obecná"),
                                  s(u8"jeřáb břek"),       s(u8"jeřáb černý"),
                                  s(u8"jeřáb prostřední"), s(u8"jeřáb ptačí")};
    return l;
}

const QStringList& almondSubfamily() {
    static const QStringList l = {
        s(u8"broskvoň obecná"), s(u8"meruňka obecná"), s(u8"slivoň domácí"), s(u8"slivoň třešňová"),
        s(u8"střemcha pozdní"), s(u8"třešeň obecná"),  s(u8"trnka obecná")};
    return l;
}

// ------------------------------------------------------------------------------- Form27

void Form27::afterGeometry() {
    shell::State& st = shell::state();
    if (shell::takeFlag(st.appleSubfamilyRequest)) {
        for (const QString& item : appleSubfamily()) list1().AddItem(item);
        strip().setText(QStringLiteral("Vybraná podčeleď: JABLOŇOVITÉ - Maloideae"));
    }
    if (shell::takeFlag(st.almondSubfamilyRequest)) {
        for (const QString& item : almondSubfamily()) list1().AddItem(item);
        strip().setText(QStringLiteral("Vybraná podčeleď: MANDLOŇOVITÉ - Amygdaloideae"));
    }
}

// ------------------------------------------------------------------------------- Form35

void Form35::setup() {
    ChapterScreen::setup();
    auto& lat = add<OptionButton>("Option4", 1560, 3000, 1095, 255, QStringLiteral("čeledi lat."));
    auto& cz = add<OptionButton>("Option5", 240, 3000, 1215, 255, QStringLiteral("čeledi čes."));
    for (OptionButton* o : {&lat, &cz}) o->setFont("Arial", 9, true);
    lat.Click = [this] { familySelector(true); };
    cz.Click = [this] { familySelector(false); };
    lat.GotFocus = [] { shell::state().focusedSelector = QStringLiteral("Option4"); };
    cz.GotFocus = [] { shell::state().focusedSelector = QStringLiteral("Option5"); };
    auto& families = add<ListBox>("List2", 120, 3360, 2535, 1380, true);
    families.setFont("Arial", 10);
    families.setBackColor(info_.colour);
    families.Click = [this] { List2_Click(); };
    list1().Move(120, 4800, 2535, 2190);
    auto& count = add<Label>("Label48", 120, 7200, 2535, 300);
    count.setFont("Arial", 10, true);
    count.setCaption(QStringLiteral("Počet položek: 0"));
    addTimer("Timer2", 100, true).onTimer = [this] { Timer2_Timer(); };
}

void Form35::buildPanel() {
    auto& p = panel();
    constexpr int kCellWidth = 1560, kCellHeight = 2300, kPicture = 1440;
    for (int i = 0; i < 24; ++i) {
        const int left = 120 + (i % 6) * kCellWidth;
        const int top = 120 + (i / 6) * kCellHeight;
        // Picture13 is the panel itself.
        const int number = i + 3 < 13 ? i + 3 : i + 4;
        auto& pic = addIn<PictureBox>(&p, QStringLiteral("Picture%1").arg(number), left, top,
                                      kPicture, kPicture + 240);
        pic.setPicture(galleryPicture(pic.size(), i));
        const QString label =
            i == 0 ? QStringLiteral("Label15") : QStringLiteral("Label%1").arg(19 + i);
        auto& l = addIn<Label>(&p, label, left, top + kPicture + 300, kPicture, 300);
        l.setCaption(s(kGallery[i]));
        l.setFont("Arial", 8, true);
        l.setAlignment(vbCenter);
    }
    auto& question = addIn<Label>(&p, "Label47", 120, 9360, 9375, 375);
    question.setCaption(QStringLiteral("Hádej, které čeledi se zde nevešly?"));
    question.setFont("Arial", 12, true);
    question.setForeColor(rgb(0, 0, 128));
}

void Form35::loadPanel() {
    auto& p = panel();
    if (!loadRequired([&] {
            p.setPicture(loadPictureCovering(common::appPath("soubory/pozadi.jpg"), p.size()));
        }))
        return;
    loadRequired([&] {
        control<RichTextBox>("RichTextBox5")
            .LoadFile(common::appPath("soubory/otázky/" + info_.name + ".rtf"));
    });
}

void Form35::afterNotes() {
    shell::State& st = shell::state();
    for (const Request& r : kRequests) {
        const QString family = s(r.family);
        auto it = st.familyRequest.find(family);
        if (it == st.familyRequest.end() || !shell::takeFlag(it.value())) continue;
        control<ListBox>("List2").AddItem(family);
        strip().setText(QStringLiteral("Vybraná čeleď: ") + family.toUpper() + " - " + s(r.latin));
    }
}

bool Form35::plantListMode() const {
    for (const char* o : {"Option1", "Option2", "Option3", "Option6"})
        if (control<OptionButton>(o).Value()) return true;
    return false;
}

void Form35::plantSelector(int n) {
    if (n == 3) {
        allPlants();
        return;
    }
    control<ListBox>("List2").Clear();
    list1().setTop(3360);
    list1().setHeight(3810 + heightDelta());
    ChapterScreen::plantSelector(n);
}

void Form35::allPlants() {
    list1().Clear();
    control<ListBox>("List2").Clear();
    list1().setTop(3360);
    list1().setHeight(3810 + heightDelta());
    control<Frame>("Frame3").setVisible(false);
    control<PictureBox>("Picture1").setVisible(false);
    highlightSelector(3);
    strip().setText(QStringLiteral("klikni na název rostliny..."));
    for (const QString& family : minorFamilies()) {
        try {
            for (const QString& line :
                 common::readLines(itemPath("soubory/seznamy", "", family, ".txt")))
                list1().AddItem(line);
        } catch (const common::RuntimeError& e) {
            if (shell::isMissing(e))
                MsgBox(
                    QStringLiteral("Seznam čeledí nebyl nalezen! Zkontrolujte instalaci adresáři "
                                   "programu."),
                    vbCritical | vbOKOnly, QStringLiteral("Chyba seznamu čeledí"));
            return;
        }
    }
}

void Form35::familySelector(bool latin) {
    list1().setTop(4800);
    list1().setHeight(2190 + heightDelta());
    control<Frame>("Frame3").setVisible(false);
    highlightSelector(0);
    control<PictureBox>("Picture1").setVisible(false);
    strip().setText(QStringLiteral("klikni na název čeledi..."));
    list1().Clear();
    auto& families = control<ListBox>("List2");
    families.Clear();
    fillFromFile(
        families,
        common::appPath(latin ? QStringLiteral("soubory/seznamy/ostatní čeledi latinsky.txt")
                              : QStringLiteral("soubory/seznamy/ostatní čeledi.txt")),
        false);
}

void Form35::List2_Click() {
    const QString family = control<ListBox>("List2").Text();
    if (family.isEmpty()) {
        strip().setText(QStringLiteral("klikni na název čeledi..."));
        dialogs().beep();
        return;
    }
    list1().Clear();
    try {
        for (const QString& line :
             common::readLines(itemPath("soubory/seznamy", "", family, ".txt")))
            list1().AddItem(line);
        strip().setText(QStringLiteral("vybraná čeleď: ") + family);
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound)
            MsgBox(kMissingList, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
    }
}

bool Form35::pictureButtonAllowed() {
    if (!list1().Text().isEmpty()) return true;
    MsgBox(QStringLiteral("Vyberte položku!"), vbExclamation | vbOKOnly, QStringLiteral("Výběr"));
    return false;
}

void Form35::Timer2_Timer() {
    const int n = list1().Text() == QLatin1String("Výběr nevytvořen!") ? 0 : list1().ListCount();
    control<Label>("Label48").setCaption(QStringLiteral("Počet položek: %1").arg(n));
}

}  // namespace chapters
