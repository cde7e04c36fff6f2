/*
 * Describes the family chapters as rows of data and adds the behaviour of the two that need more
 * than data. familyRows() holds the texts, photos, captions and layout, fromCatalogue() completes
 * the rows, and familyChapters() keeps the result for the whole run. The rose family's class fills
 * its list according to the subfamily flags that the dicot menu raises in the shared State. The
 * minor families' class builds a gallery of 24 drawn pictures in its panel, then loads the panel's
 * background and, if that succeeds, the questions.
 */
#include "chapters/families/family_chapters.h"

#include <QPainter>
#include <stdexcept>

#include "chapters/catalogue.h"
#include "chapters/families/dicot_families.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/content_stop.h"
#include "core/messages.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

// Window, name and history code of each row come from its chapter's row in the catalogue.
std::vector<ChapterInfo> familyRows() {
    // A row states just what differs from the defaults of ChapterInfo, and its designated
    // initializers must keep the order in which the fields are declared or the code does not
    // compile. A caption that names a picture box uses a name from the same row's photos, so
    // rename a box in both places. The rows "ruzovite" and "ostatni" set .make, because those
    // chapters have classes of their own. The row "ostatni" gives no photos, since
    // MinorFamiliesChapter::buildPanel() makes its pictures, and it takes its list from
    // minorFamilies() instead of repeating the names here.
    return {
        {.key = "bobovite",
         .texts = {.caption = "FLAVINKA - čeleď: BOBOVITÉ",
                   .heading = "- BOBOVITÉ",
                   .characteristicButton = "charakteristika bobovitých"},
         .lists = {.colour = fromOle(12640511u)},
         .panel = {.heading = "Charakteristika BOBOVITÝCH rostlin:",
                   .photos = {{"Picture6", "05_kvet2.jpg"},
                              {"Picture4", "05_lusk.jpg"},
                              {"Picture9", "05_uponky.jpg"},
                              {"Picture16", "05_kvet.jpg"},
                              {"Picture11", "05_tolice_detelova_2.jpg"},
                              {"Picture10", "05_čičorka.jpg"},
                              {"Picture3", "05_štírovník.jpg"},
                              {"Picture5", "05_vlci_bob.jpg"},
                              {"Picture7", "05_vojtěška.jpg"},
                              {"Picture8", "05_jetel.jpg"}},
                   .captions = {{"Picture9", "úponky", 60, 60, 780, 150},
                                {"Picture16", "člunek", 60, 60, 750, 150},
                                {"Picture16", "pavéza", 1800, 60, 1065, 150},
                                {"Picture16", "křídla", 60, 465, 675, 555},
                                {"", "hrachová kaše - \"mňam\""},
                                {"", "lusk"},
                                {"", "Proč máme na oběd zase luštěniny..!?"},
                                {"", "plod hrachoru"}}},
         .qr = {.tooltip = true},
         .web = {.searchLatin = "Fabaceae", .searchCzech = "bobovité"}},
        {.key = "brutnakovite",
         .texts = {.caption = "FLAVINKA - čeleď: BRUTNÁKOVITÉ",
                   .heading = "- BRUTNÁKOVITÉ",
                   .characteristicButton = "charakteristika brutnákovitých"},
         .lists = {.colour = fromOle(16513245u)},
         .panel = {.heading = "Charakteristika BRUTNÁKOVITÝCH rostlin:",
                   .photos = {{"Picture16", "06_kvet.jpg"},
                              {"Picture9", "06_kvet2.jpg"},
                              {"Picture6", "06_pomnenka.jpg"},
                              {"Picture5", "06_brutnak_lekarsky.jpg"},
                              {"Picture3", "06_hadinec_obecny1.jpg"},
                              {"Picture7", "06_kostival_lekarsky1.jpg"},
                              {"Picture11", "06_kostival_lekarsky_4.jpg"},
                              {"Image6", "06_tvrdka1.jpg"},
                              {"Image7", "06_tvrdka2.jpg"}},
                   .captions = {{"Picture16", "nápadné chlupy", 60, 60, 1335, 150},
                                {"Picture16", "pestík je svrchní", 1800, 270, 465, 360},
                                {"Picture16", "tyčinky s červenofialovými prašníky", 60, 480, 900, 975},
                                {"Picture16", "5 korunních lístků", 60, 1050, 1455, 1140},
                                {"Picture16", "5 kopinatých šupinek", 1800, 1260, 135, 1350},
                                {"", "vydatný zdroj nektaru"},
                                {"",
                                 "..a píše se poměnka nebo pomněnka - já jsem ale zapoměnka nebo "
                                 "zapomněnka..!?"},
                                {"", "medonosná rostlina"},
                                {"", "plodem jsou 4 tvrdky "}}},
         .characteristic = {.top = 4440, .width = 6615, .tools = 3600},
         .qr = {.tooltip = true},
         .web = {.searchLatin = "Boraginaceae", .searchCzech = "brutnákovité"}},
        {.key = "brukvovite",
         .texts = {.caption = "FLAVINKA - čeleď: BRUKVOVITÉ",
                   .heading = "- BRUKVOVITÉ",
                   .characteristicButton = "charakteristika brukvovitých"},
         .lists = {.colour = fromOle(10547450u)},
         .panel = {.heading = "Charakteristika BRUKVOVITÝCH rostlin:",
                   .photos = {{"Picture3", "11_repka_4.jpg"},
                              {"Picture5", "11_brokolice1.jpg"},
                              {"Picture7", "11_zeli.jpg"},
                              {"Picture8", "11_cesnacek.jpg"},
                              {"Picture10", "/small/kedluben.jpg"},
                              {"Picture16", "11_kvet.jpg"},
                              {"Picture4", "11_sesule.jpg"},
                              {"Picture6", "11_kvetenstvi.jpg"},
                              {"Picture9", "11_brukvovita.jpg"},
                              {"Picture11", "11_rerisnice_lucni.jpg"}},
                   .captions =
                       {{"Picture16", "4 korunní lístky", 60, 60, 1290, 150},
                        {"Picture16", "pestík", 1800, 270, 1125, 360},
                        {"Picture16", "2 kratší a 4 delší tyčinky", 60, 480, 840, 810},
                        {"Picture16", "kališní lístky", 60, 1050, 1110, 1140},
                        {"Picture16", "hroznovité květenství:", 1800, 1260},
                        {"Picture16", "čtyřčetný květ", 60, 1470, 1215, 1560},
                        {"Picture10", "stonková hlíza u kedluben", 60, 60, 915, 390},
                        {"", "šešule"},
                        {"", "Křen je pěkně pálivý, uf..!!"},
                        {"", "plod řepky seté"},
                        {"", "Zbarvení květů - žluté, bílé, růžové..."},
                        {"",
                         "Co je šešule a šešulka? ------------ Jaké znáš  další plody rostlin?"}}},
         .characteristic = {.top = 4680, .width = 6735, .tools = 3720},
         .qr = {.box = "Picture14", .tooltip = true},
         .web = {.searchLatin = "Brassicaceae", .searchCzech = "brukvovité"}},
        {.key = "ruzovite",
         .make = screenOf<RoseFamilyChapter>,
         .texts = {.caption = "FLAVINKA - čeleď: RŮŽOVITÉ",
                   .heading = "- RŮŽOVITÉ",
                   .characteristicButton = "charakteristika růžovitých"},
         .lists = {.colour = fromOle(16438010u)},
         .panel = {.heading = "Charakteristika RŮŽOVITÝCH rostlin:",
                   .photos = {{"Picture16", "27_kvet.jpg"},
                              {"Picture4", "27_sipek.jpg"},
                              {"Picture9", "27_ostruzina.jpg"},
                              {"Picture6", "27_ruze.jpg"},
                              {"Picture12", "27_ruze2.jpg"},
                              {"Picture10", "27_ruze3.jpg"},
                              {"Picture11", "27_jahoda.jpg"},
                              {"Picture3", "27_meruňka_3.jpg"},
                              {"Picture7", "27_slivon_tresnova.jpg"},
                              {"Picture5", "27_jablko.jpg"}},
                   .captions = {{"Picture16", "jeden nebo více pestíků", 60, 60, 840, 390},
                                {"Picture16", "tyčinky", 60, 630, 765, 720},
                                {"Picture16", "pět korunních lístků", 1800, 840, 240, 930},
                                {"", "souplodí peckoviček - ostružina"},
                                {"", "SOUPLODÍ"},
                                {"", "Při sbírání ostružin jsem se náramně poškrábal...!"},
                                {"", "souplodí nažek - šípek"}}},
         .characteristic = {.top = 4200, .width = 6375},
         .layout = {.fixedEditFrame = true},
         .qr = {.box = "Picture14"},
         .web = {.searchLatin = "Rosaceae", .searchCzech = "růžovité"}},
        {.key = "hluchavkovite",
         .texts = {.caption = "FLAVINKA - čeleď: HLUCHAVKOVITÉ",
                   .heading = "- HLUCHAVKOVITÉ",
                   .characteristicButton = "charakteristika hluchavkovitých"},
         .lists = {.colour = fromOle(16436713u)},
         .panel = {.heading = "Charakteristika HLUCHAVKOVITÝCH rostlin:",
                   .photos = {{"Picture16", "29_kvet.jpg"},
                              {"Picture4", "29_hluchavka.jpg"},
                              {"Picture9", "29_tvrdka.jpg"},
                              {"Picture6", "29_lodyha.jpg"},
                              {"Picture5", "29_hluchavka_bila_2.jpg"},
                              {"Picture8", "29_vcela.jpg"},
                              {"Picture3", "29_dobromysl_obecna.jpg"},
                              {"Picture7", "29_hluchavka_zluta.jpg"},
                              {"Picture11", "29_levandule_lekarska_2.jpg"}},
                   .captions = {{"Picture16", "horní pysk koruny", 60, 60, 1470, 150},
                                {"Picture16", "opylovač - včela", 1800, 270, 465, 360},
                                {"Picture16", "srostlý kalich", 60, 480, 1170, 570},
                                {"Picture16", "dolní pysk koruny", 1800, 690, 375, 780},
                                {"Picture16", "pestík s bliznami", 60, 900, 1380, 990},
                                {"", "čtyřhranná lodyha"},
                                {"", "hluchavka nachová"},
                                {"", "Nejraději mám mentolové bombóny. Víš, z čeho se vyrábí..!?"},
                                {"", "PYSKATÝ květ"},
                                {"", "plodem jsou 4 tvrdky"}}},
         .characteristic = {.top = 4560, .width = 6735},
         .qr = {.tooltip = true},
         .web = {.searchLatin = "Lamiaceae", .searchCzech = "hluchavkovité"}},
        {.key = "hvezdnicovite",
         .texts = {.caption = "FLAVINKA - čeleď: HVĚZDNICOVITÉ",
                   .heading = "- HVĚZDNICOVITÉ",
                   .characteristicButton = "charakteristika hvězdnicovitých"},
         .lists = {.colour = fromOle(9829345u)},
         .panel = {.heading = "Charakteristika HVĚZDNICOVITÝCH rostlin:",
                   .photos = {{"Picture16", "30_ubor.jpg"},
                              {"Picture11", "30_slunecnice.jpg"},
                              {"Picture6", "30_pampeliska.jpg"},
                              {"Picture5", "30_tyčinky.jpg"},
                              {"Picture3", "30_kopretina_bila_2.jpg"},
                              {"Picture7", "30_chrpa_polni_3.jpg"},
                              {"Picture8", "30_bodlak_kaderavy_4.jpg"}},
                   .captions = {{"Picture16", "zákrov s listeny", 60, 60, 1305, 150},
                                {"Picture16", "jazykovitý květ", 1800, 270, 570, 360},
                                {"Picture16", "nažka", 60, 480, 690, 570},
                                {"Picture16", "lůžko", 1800, 480, 1185, 570},
                                {"Picture16", "trubkovité květy", 60, 885, 1335, 975},
                                {"Picture16", "úbor slunečnice", 1800, 1095, 495, 1185},
                                {"Picture16", "plod pampelišky", 60, 1305, 1365, 1395},
                                {"Picture16", "chmýr pro přenos větrem", 60, 1560, 1305, 1350},
                                {"Picture6", "ochmýřené nažky pampelišky", 60, 60, 1065, 510},
                                {"", "souplodí nažek - šípek"},
                                {"",
                                 "Slunečnicový olej používá maminka na smažení.   Je olej "
                                 "zdravější než sádlo..!?"},
                                {"", "olejnatá semena slunečnice"}}},
         .characteristic = {.top = 4560, .width = 6495, .tools = 3600},
         .qr = {.tooltip = true},
         .web = {.searchLatin = "Asteraceae", .searchCzech = "hvězdnicovité"}},
        {.key = "lilkovite",
         .texts = {.caption = "FLAVINKA - čeleď: LILKOVITÉ",
                   .heading = "- LILKOVITÉ",
                   .characteristicButton = "charakteristika lilkovitých"},
         .lists = {.colour = fromOle(9952509u)},
         .panel = {.heading = "Charakteristika LILKOVITÝCH rostlin:",
                   .photos = {{"Picture16", "31_kvet.jpg"},
                              {"Picture4", "31_mochyne.jpg"},
                              {"Picture6", "31_rulik_kvet.jpg"},
                              {"Picture9", "31_rulik.jpg"},
                              {"Picture5", "31_petunie.jpg"},
                              {"Picture3", "31_durman.jpg"},
                              {"Picture7", "31_paprika.jpg"},
                              {"Picture11", "31_rajce.jpg"}},
                   .captions = {{"Picture16", "pestík", 60, 60, 705, 150},
                                {"Picture16", "blizna", 1800, 60, 1125, 150},
                                {"Picture16", "tyčinky", 60, 465, 765, 555},
                                {"Picture16", "pět korunních lístků", 1800, 675, 240, 765},
                                {"Picture16", "- květ lilku brambor", 60, 885},
                                {"", "Jedovaté plody rozhodně ochutnávat nebudu!!"},
                                {"", "JEDY KOLEM NÁS..."},
                                {"", "Bobule v papírovém obalu"},
                                {"", "mochyně židovská třešeň"},
                                {"", "rulík zlomocný"}}},
         .characteristic = {.top = 4680, .width = 6615},
         .web = {.searchLatin = "Solanaceae", .searchCzech = "lilkovité"}},
        {.key = "makovite",
         .texts = {.caption = "FLAVINKA - čeleď: MAKOVITÉ",
                   .heading = "- MAKOVITÉ",
                   .characteristicButton = "charakteristika makovitých"},
         .lists = {.colour = fromOle(16767180u)},
         .panel = {.heading = "Charakteristika MAKOVITÝCH rostlin:",
                   .photos = {{"Picture16", "32_kvet.jpg"},
                              {"Picture9", "32_makovice.jpg"},
                              {"Picture4", "32_vlastovicnik.jpg"},
                              {"Picture6", "/image/plody/08_mak.jpg"},
                              {"Picture5", "32_sluncovka.jpg"},
                              {"Picture11", "32_makovice2.jpg"},
                              {"Picture7", "32_vlastovicnik2.jpg"},
                              {"Picture3", "32_mak_vlci_2.jpg"}},
                   .captions = {{"Picture16", "blizny pestíku", 60, 60, 1200, 150},
                                {"Picture16", "korunní lístky", 1800, 270, 645, 360},
                                {"Picture16", "pestík dozrává v tobolku", 60, 480, 855, 810},
                                {"Picture16", "- dozrávající tobolka makovice", 60, 1050},
                                {"Picture16", "tyčinky", 60, 1425, 765, 1515},
                                {"", "vlaštovičník větší"},
                                {"", "mák setý"},
                                {"", "podlouhlé tobolky "},
                                {"", "tobolka - makovice"},
                                {"", "Zralé makovice používáme v hudebce, hádej k čemu..?!"}}},
         .characteristic = {.top = 4680, .width = 6615, .tools = 3600},
         .web = {.searchLatin = "Papaveraceae", .searchCzech = "makovité"}},
        {.key = "pryskyrnikovite",
         .texts = {.caption = "FLAVINKA - čeleď: PRYSKYŘNÍKOVITÉ",
                   .heading = "- PRYSKYŘNÍKOVITÉ",
                   .characteristicButton = "charakteristika pryskyřníkovitých"},
         .lists = {.colour = fromOle(7657468u)},
         .panel = {.heading = "Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:",
                   .photos = {{"Picture16", "33_kvet.jpg"},
                              {"Picture4", "33_orlicek.jpg"},
                              {"Picture9", "33_pryskyrnik.jpg"},
                              {"Picture5", "33_blatouch_list.jpg"},
                              {"Picture11", "33_jaterník.jpg"},
                              {"Picture7", "33_sasanka.jpg"},
                              {"Picture3", "33_blatouch.jpg"}},
                   .captions = {{"Picture16", "tyčinky s prašníky", 60, 60, 1470, 150},
                                {"Picture16", "korunní lístky", 1800, 270, 645, 360},
                                {"Picture16", "pestíky dozrávající v souplodí nažek", 60, 480, 900, 975},
                                {"Picture16", "- pryskyřník prudký", 60, 1050},
                                {"",
                                 "Já myslel, že vlaštovičník je rovněž pryskyřníkovitá.   Patří "
                                 "sem nebo ne..?!"},
                                {"", "Můžeme trhat chráněné, ohrožené a vzácné rostliny..?!"},
                                {"", "Vlhkomilné a jedovaté rostliny"},
                                {"", "Ohrožený druh!"},
                                {"", "pryskyřník prudký"},
                                {"", "orlíček obecný"}}},
         .characteristic = {.top = 4680, .width = 6615, .tools = 3600},
         .layout = {.headingLarge = 12, .headingSmall = 12},
         .web = {.searchLatin = "Ranunculaceae", .searchCzech = "pryskyřníkovité"}},
        {.key = "mirikovite",
         .texts = {.caption = "FLAVINKA - čeleď: MIŘÍKOVITÉ",
                   .heading = "- MIŘÍKOVITÉ",
                   .characteristicButton = "charakteristika miříkovitých"},
         .lists = {.colour = fromOle(6879209u)},
         .panel = {.heading = "Charakteristika MIŘÍKOVITÝCH rostlin:",
                   .photos = {{"Picture16", "34_kvet.jpg"},
                              {"Picture4", "34_kovarik.jpg"},
                              {"Picture9", "34_mrkev.jpg"},
                              {"Picture5", "34_mrkev2.jpg"},
                              {"Picture11", "34_miřík.jpg"},
                              {"Picture7", "34_libecek.jpg"},
                              {"Picture3", "34_celer.jpg"},
                              {"Picture10", "34_kmin.jpg"},
                              {"Picture6", "34_karotka.jpg"},
                              {"Picture8", "34_kořen.jpg"}},
                   .captions = {{"Picture10", "NAŽKY", 60, 60},
                                {"Picture16", "složený okolík", 60, 60, 1245, 150},
                                {"Picture16", "okolíček", 1800, 270, 975, 360},
                                {"", "Není mrkev jako mrkev. V čem se liší planá od pěstované..?!"},
                                {"", "Mrkev obecná (dvouletá)"},
                                {"", "Konzumenti nektaru"},
                                {"", "kořeny mrkve"},
                                {"", "tesaříci"}}},
         .characteristic = {.tools = 3600},
         .layout = {.tabDoubleClick = true},
         .web = {.searchLatin = "Apiaceae", .searchCzech = "miříkovité"}},
        {.key = "ostatni",
         .make = screenOf<MinorFamiliesChapter>,
         .texts = {.caption = "FLAVINKA - další, méně známé čeledi rostlin",
                   .groupLabel = "- dvouděložné rostliny:",
                   .heading = "- další čeledi",
                   .characteristicButton = "přehled dalších čeledí rostlin"},
         .lists = {.colour = fromOle(3865324u),
                   .colourItemList = false,
                   .all = minorFamilies(),
                   .familyList = true,
                   .requestWindow = windows::MinorFamiliesChapter},
         .panel = {.heading = "Přehled dalších čeledí rostlin:"},
         .characteristic = {.shown = false},
         .layout = {.tabDoubleClick = true},
         .qr = {.box = "Picture28"},
         .web = {.searchLatin = "Magnoliopsida", .searchCzech = "dvouděložné"}},
    };
}

// The families of the minor families' gallery, with the hue of their picture.
const char* const kGallery[] = {
    "Hvozdíkovité",  "Jitrocelovité", "Kakostovité", "Laskavcovité",  "Konopovité",
    "Krtičníkovité", "Kopřivovité",   "Kyprejovité", "Leknínovité",   "Lichořeřišnicovité",
    "Lnovité",       "Podražcovité",  "Merlíkovité", "Netýkavkovité", "Mořenovité",
    "Pivoňkovité",   "Prvosenkovité", "Pryšcovité",  "Pupalkovité",   "Třezalkovité",
    "Rdesnovité",    "Svlačcovité",   "Slézovité",   "Štětkovité",
};

// A gallery picture of the window's own: a flower of the family's hue on a meadow.
QPixmap galleryPicture(const QSize& size, int index) {
    // A new QPixmap of a given size has undefined content, so the background fill below has to
    // cover all of it before the flower is drawn.
    QPixmap pm(size);
    // Steps of 47 degrees set neighbours well apart, and the remainder keeps the hue within 0 to
    // 359. Index 1 gives 47 and index 8 gives 376, which becomes 16. As 47 and 360 share no
    // factor, the 24 hues all differ, though index 23 (1081, so 1) comes very close to index 0.
    const QColor petal = QColor::fromHsv((index * 47) % 360, 150, 240);
    // The gradient runs straight down the full height, from pale sky at the top to meadow green at
    // the bottom edge.
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(200, 230, 250));
    sky.setColorAt(1, QColor(90, 160, 70));
    QPainter p(&pm);
    p.fillRect(pm.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    // The flower sits a little above the middle to leave room for the stem. In a picture of 100 by
    // 117 pixels the centre is at (50, 49.14).
    const QPointF c(size.width() / 2.0, size.height() * 0.42);
    // Taken from the shorter side so that the flower fits either way. The petals reach 2r from the
    // centre: at 100 by 117 pixels r is 16 and the flower spans 32 to each side, well inside the
    // picture.
    const qreal r = qMin(size.width(), size.height()) * 0.16;
    p.setPen(QPen(QColor(40, 110, 40), 3));
    // The stem starts at the flower's centre and is drawn first, so that the petals and the yellow
    // heart cover its upper end.
    p.drawLine(c, QPointF(c.x(), size.height()));
    // Without this the petals and the heart would be outlined with the stem's green pen.
    p.setPen(Qt::NoPen);
    p.setBrush(petal);
    // Gives four to seven petals, repeating after four pictures: index 0 has 4, index 3 has 7 and
    // index 4 has 4 again.
    const int petals = 4 + index % 4;
    for (int i = 0; i < petals; ++i) {
        // Moves and turns add up in the painter, so each petal starts from the saved state.
        // Without the save and restore, the second petal would be placed relative to the first
        // one's turned axes and fall away from the flower.
        p.save();
        // The move comes before the turn, so the axes turn about the flower's centre and not about
        // the picture's top left corner.
        p.translate(c);
        // The floating-point 360.0 keeps the fractions: seven petals stand 51.43 degrees apart,
        // where whole numbers would give 51 and leave a wider gap at the end. Petal 0 is not
        // turned and points straight up.
        p.rotate(360.0 * i / petals);
        // The ellipse is centred r above the origin and is r tall each way, so its inner end
        // touches the flower's centre and its tip lies 2r out. The factor 0.55 makes it about half
        // as wide as it is long.
        p.drawEllipse(QPointF(0, -r), r * 0.55, r);
        p.restore();
    }
    // Drawn last so that it hides the point where the petals meet. The restore has brought back
    // the picture's own axes, so c is once more the right place.
    p.setBrush(QColor(250, 210, 40));
    p.drawEllipse(c, r * 0.45, r * 0.45);
    return pm;
}

}  // namespace

const std::vector<ChapterInfo>& familyChapters() {
    // Built at the first call and unchanged afterwards, so references and pointers into the vector
    // stay good until the program ends. Local static initialisation also makes the rows wait until
    // they are first asked for, when the catalogue is needed too.
    static const std::vector<ChapterInfo> infos = fromCatalogue(familyRows());
    return infos;
}

const ChapterInfo* familyChapter(const QString& window) {
    // The search goes by window name, not by the row's key, and runs over the vector that
    // familyChapters() keeps, not over a copy.
    return rowOf(familyChapters(), window);
}

// RoseFamilyChapter::afterGeometry() adds these eight names to its list one by one, in this order,
// when the apple subfamily was requested. The list is made once and handed out by reference, so
// callers share it and cannot change it.
const QStringList& appleSubfamily() {
    static const QStringList l = {
        QString::fromUtf8("jabloň domácí"),    QString::fromUtf8("hloh jednosemenný"),
        QString::fromUtf8("hlohyně obecná"),   QString::fromUtf8("hrušeň obecná"),
        QString::fromUtf8("jeřáb břek"),       QString::fromUtf8("jeřáb černý"),
        QString::fromUtf8("jeřáb prostřední"), QString::fromUtf8("jeřáb ptačí")};
    return l;
}

// The seven names for the almond subfamily, used in the same way as appleSubfamily(): a name added
// here appears in the chapter's list with no other change in this class.
const QStringList& almondSubfamily() {
    static const QStringList l = {
        QString::fromUtf8("broskvoň obecná"), QString::fromUtf8("meruňka obecná"),
        QString::fromUtf8("slivoň domácí"),   QString::fromUtf8("slivoň třešňová"),
        QString::fromUtf8("střemcha pozdní"), QString::fromUtf8("třešeň obecná"),
        QString::fromUtf8("trnka obecná")};
    return l;
}

// ------------------------------------------------------------------------------- Form27

void RoseFamilyChapter::afterGeometry() {
    // The flags live in the State shared by the windows. The dicot menu raises one of them when
    // the button of a subfamily is used; its plain button for the rose family raises none, and
    // then this method leaves the list and the strip as they are.
    core::State& st = core::state();
    if (core::takeFlag(st.appleSubfamilyRequest)) {
        // The names are added to what the list already holds, as nothing is cleared here.
        for (const QString& item : appleSubfamily()) list1().AddItem(item);
        strip().setText(QStringLiteral("Vybraná podčeleď: JABLOŇOVITÉ - Maloideae"));
    }
    // Tested on its own and not as an else branch, so this request is taken even when the apple
    // one was. With both flags up the list gets the eight names and then the seven, and the strip
    // keeps the text set last, that of the almond subfamily.
    if (core::takeFlag(st.almondSubfamilyRequest)) {
        for (const QString& item : almondSubfamily()) list1().AddItem(item);
        strip().setText(QStringLiteral("Vybraná podčeleď: MANDLOŇOVITÉ - Amygdaloideae"));
    }
}

// ------------------------------------------------------------------------------- Form35

void MinorFamiliesChapter::buildPanel() {
    // Lays out 24 pictures with their names in six columns and four rows, and a question beneath
    // them. The pictures are drawn by galleryPicture(), so this step needs no picture files.
    auto& p = panel();
    // A cell is 120 wider than its picture, which gives a gap equal to the left margin. The sixth
    // column starts at 7920 and its picture ends at 9360.
    constexpr int kCellWidth = 1560, kCellHeight = 2300, kPicture = 1440;
    // The bound must match the number of names in kGallery, which is indexed by i below: a larger
    // bound would read past its end, and a smaller one would drop the last families.
    for (int i = 0; i < 24; ++i) {
        // The remainder picks the column and the quotient the row. Picture 8 falls in column 2 of
        // row 1, so its left is 120 + 2 * 1560 = 3240 and its top is 120 + 2300 = 2420.
        const int left = 120 + (i % 6) * kCellWidth;
        const int top = 120 + (i / 6) * kCellHeight;
        // Picture13 is the panel itself.
        const int number = i + 3 < 13 ? i + 3 : i + 4;
        // The numbers run from Picture3 to Picture12 for i up to 9, then from Picture14 to
        // Picture27, passing over the panel's own name. The next one, Picture28, is the box that
        // the "ostatni" row names for its QR code, so a 25th picture would need another name.
        auto& pic = addIn<PictureBox>(&p, QStringLiteral("Picture%1").arg(number), left, top,
                                      kPicture, kPicture + 240);
        // Drawn at the size the box has once it exists, so the picture fills it without scaling.
        // The index alone decides the hue and the number of petals, so a family keeps its flower
        // as long as it keeps its place in kGallery.
        pic.setPicture(galleryPicture(pic.size(), i));
        // The first name label stands outside the run: i = 0 gives Label15, i = 1 gives Label20
        // and i = 23 gives Label42. Label19 is not made here.
        const QString label =
            i == 0 ? QStringLiteral("Label15") : QStringLiteral("Label%1").arg(19 + i);
        // The picture is kPicture + 240 tall, so the name starts 60 below it. It ends 2040 below
        // the top of the cell, which leaves 260 free before the next row.
        auto& l = addIn<Label>(&p, label, left, top + kPicture + 300, kPicture, 300);
        // kGallery is read by the same index as the picture, which keeps name and flower together.
        // Its entries are plain char strings and are converted from UTF-8 for the sake of the
        // Czech letters.
        l.setCaption(QString::fromUtf8(kGallery[i]));
        l.setFont("Arial", 8, true);
        // The label has the left edge and the width of the picture, so centring the text puts the
        // name under the middle of the flower.
        l.setAlignment(vbCenter);
    }
    // The last row starts at 120 + 3 * 2300 = 7020 and its names end at 9060, so the question at
    // 9360 stays clear of them. A fifth row would start at 9320 and run into it.
    auto& question = addIn<Label>(&p, "Label47", 120, 9360, 9375, 375);
    // Asks the pupil which families did not fit: the gallery shows 24, while the chapter's list
    // comes from the longer minorFamilies().
    question.setCaption(QStringLiteral("Hádej, které čeledi se zde nevešly?"));
    question.setFont("Arial", 12, true);
    question.setForeColor(rgb(0, 0, 128));
}

// Loads just the panel's background and the questions, because the gallery pictures were already
// made in buildPanel().
void MinorFamiliesChapter::loadPanel() {
    // The background counts as required content. When loadRequired() answers false, the method
    // ends here and the questions are not loaded.
    if (!loadRequired(
            [&] { panelPictures().cover(panel(), common::appPath("soubory/pozadi.jpg")); }))
        return;
    loadQuestions();
}

}  // namespace chapters
