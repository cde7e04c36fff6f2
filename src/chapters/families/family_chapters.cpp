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
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace chapters {

using namespace ui;

namespace {

// Window, name and history code of each row come from its chapter's row in the catalogue.
std::vector<ChapterInfo> familyRows() {
    return {
        {.key = "bobovite",
         .caption = "FLAVINKA - čeleď: BOBOVITÉ",
         .heading = "- BOBOVITÉ",
         .characteristicButton = "charakteristika bobovitých",
         .colour = fromOle(12640511u),
         .qrTooltip = true,
         .panelHeading = "Charakteristika BOBOVITÝCH rostlin:",
         .searchLatin = "Fabaceae",
         .searchCzech = "bobovité",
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
         .captions = {{"Picture9", "úponky"},
                      {"Picture16", "člunek"},
                      {"Picture16", "pavéza"},
                      {"Picture16", "křídla"},
                      {"", "hrachová kaše - \"mňam\""},
                      {"", "lusk"},
                      {"", "Proč máme na oběd zase luštěniny..!?"},
                      {"", "plod hrachoru"}}},
        {.key = "brutnakovite",
         .caption = "FLAVINKA - čeleď: BRUTNÁKOVITÉ",
         .heading = "- BRUTNÁKOVITÉ",
         .characteristicButton = "charakteristika brutnákovitých",
         .colour = fromOle(16513245u),
         .qrTooltip = true,
         .panelHeading = "Charakteristika BRUTNÁKOVITÝCH rostlin:",
         .searchLatin = "Boraginaceae",
         .searchCzech = "brutnákovité",
         .characteristicHeight = 5325,
         .characteristicTop = 4440,
         .characteristicWidth = 6615,
         .characteristicTools = 3600,
         .photos = {{"Picture16", "06_kvet.jpg"},
                    {"Picture9", "06_kvet2.jpg"},
                    {"Picture6", "06_pomnenka.jpg"},
                    {"Picture5", "06_brutnak_lekarsky.jpg"},
                    {"Picture3", "06_hadinec_obecny1.jpg"},
                    {"Picture7", "06_kostival_lekarsky1.jpg"},
                    {"Picture11", "06_kostival_lekarsky_4.jpg"},
                    {"Image6", "06_tvrdka1.jpg"},
                    {"Image7", "06_tvrdka2.jpg"}},
         .captions =
             {{"Picture16", "nápadné chlupy"},
              {"Picture16", "pestík je svrchní"},
              {"Picture16", "tyčinky s červenofialovými prašníky"},
              {"Picture16", "5 korunních lístků"},
              {"Picture16", "5 kopinatých šupinek"},
              {"", "vydatný zdroj nektaru"},
              {"", "..a píše se poměnka nebo pomněnka - já jsem ale zapoměnka nebo zapomněnka..!?"},
              {"", "medonosná rostlina"},
              {"", "plodem jsou 4 tvrdky "}}},
        {.key = "brukvovite",
         .caption = "FLAVINKA - čeleď: BRUKVOVITÉ",
         .heading = "- BRUKVOVITÉ",
         .characteristicButton = "charakteristika brukvovitých",
         .colour = fromOle(10547450u),
         .qrBox = "Picture14",
         .qrTooltip = true,
         .panelHeading = "Charakteristika BRUKVOVITÝCH rostlin:",
         .searchLatin = "Brassicaceae",
         .searchCzech = "brukvovité",
         .characteristicTop = 4680,
         .characteristicWidth = 6735,
         .characteristicTools = 3720,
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
         .captions = {{"Picture16", "4 korunní lístky"},
                      {"Picture16", "pestík"},
                      {"Picture16", "2 kratší a 4 delší tyčinky"},
                      {"Picture16", "kališní lístky"},
                      {"Picture16", "hroznovité květenství:"},
                      {"Picture16", "čtyřčetný květ"},
                      {"Picture10", "stonková hlíza u kedluben"},
                      {"", "šešule"},
                      {"", "Křen je pěkně pálivý, uf..!!"},
                      {"", "plod řepky seté"},
                      {"", "Zbarvení květů - žluté, bílé, růžové..."},
                      {"",
                       "Co je šešule a šešulka? ------------ Jaké znáš  další plody rostlin?"}}},
        {.key = "ruzovite",
         .caption = "FLAVINKA - čeleď: RŮŽOVITÉ",
         .heading = "- RŮŽOVITÉ",
         .characteristicButton = "charakteristika růžovitých",
         .colour = fromOle(16438010u),
         .qrBox = "Picture14",
         .panelHeading = "Charakteristika RŮŽOVITÝCH rostlin:",
         .searchLatin = "Rosaceae",
         .searchCzech = "růžovité",
         .characteristicHeight = 5565,
         .characteristicTop = 4200,
         .characteristicWidth = 6375,
         .fixedEditFrame = true,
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
         .captions = {{"Picture16", "jeden nebo více pestíků"},
                      {"Picture16", "tyčinky"},
                      {"Picture16", "pět korunních lístků"},
                      {"", "souplodí peckoviček - ostružina"},
                      {"", "SOUPLODÍ"},
                      {"", "Při sbírání ostružin jsem se náramně poškrábal...!"},
                      {"", "souplodí nažek - šípek"}},
         .make = screenOf<RoseFamilyChapter>},
        {.key = "hluchavkovite",
         .caption = "FLAVINKA - čeleď: HLUCHAVKOVITÉ",
         .heading = "- HLUCHAVKOVITÉ",
         .characteristicButton = "charakteristika hluchavkovitých",
         .colour = fromOle(16436713u),
         .qrTooltip = true,
         .panelHeading = "Charakteristika HLUCHAVKOVITÝCH rostlin:",
         .searchLatin = "Lamiaceae",
         .searchCzech = "hluchavkovité",
         .characteristicTop = 4560,
         .characteristicWidth = 6735,
         .photos = {{"Picture16", "29_kvet.jpg"},
                    {"Picture4", "29_hluchavka.jpg"},
                    {"Picture9", "29_tvrdka.jpg"},
                    {"Picture6", "29_lodyha.jpg"},
                    {"Picture5", "29_hluchavka_bila_2.jpg"},
                    {"Picture8", "29_vcela.jpg"},
                    {"Picture3", "29_dobromysl_obecna.jpg"},
                    {"Picture7", "29_hluchavka_zluta.jpg"},
                    {"Picture11", "29_levandule_lekarska_2.jpg"}},
         .captions = {{"Picture16", "horní pysk koruny"},
                      {"Picture16", "opylovač - včela"},
                      {"Picture16", "srostlý kalich"},
                      {"Picture16", "dolní pysk koruny"},
                      {"Picture16", "pestík s bliznami"},
                      {"", "čtyřhranná lodyha"},
                      {"", "hluchavka nachová"},
                      {"", "Nejraději mám mentolové bombóny. Víš, z čeho se vyrábí..!?"},
                      {"", "PYSKATÝ květ"},
                      {"", "plodem jsou 4 tvrdky"}}},
        {.key = "hvezdnicovite",
         .caption = "FLAVINKA - čeleď: HVĚZDNICOVITÉ",
         .heading = "- HVĚZDNICOVITÉ",
         .characteristicButton = "charakteristika hvězdnicovitých",
         .colour = fromOle(9829345u),
         .qrTooltip = true,
         .panelHeading = "Charakteristika HVĚZDNICOVITÝCH rostlin:",
         .searchLatin = "Asteraceae",
         .searchCzech = "hvězdnicovité",
         .characteristicTop = 4560,
         .characteristicWidth = 6495,
         .characteristicTools = 3600,
         .photos = {{"Picture16", "30_ubor.jpg"},
                    {"Picture11", "30_slunecnice.jpg"},
                    {"Picture6", "30_pampeliska.jpg"},
                    {"Picture5", "30_tyčinky.jpg"},
                    {"Picture3", "30_kopretina_bila_2.jpg"},
                    {"Picture7", "30_chrpa_polni_3.jpg"},
                    {"Picture8", "30_bodlak_kaderavy_4.jpg"}},
         .captions =
             {{"Picture16", "zákrov s listeny"},
              {"Picture16", "jazykovitý květ"},
              {"Picture16", "nažka"},
              {"Picture16", "lůžko"},
              {"Picture16", "trubkovité květy"},
              {"Picture16", "úbor slunečnice"},
              {"Picture16", "plod pampelišky"},
              {"Picture16", "chmýr pro přenos větrem"},
              {"Picture6", "ochmýřené nažky pampelišky"},
              {"", "souplodí nažek - šípek"},
              {"",
               "Slunečnicový olej používá maminka na smažení.   Je olej zdravější než sádlo..!?"},
              {"", "olejnatá semena slunečnice"}}},
        {.key = "lilkovite",
         .caption = "FLAVINKA - čeleď: LILKOVITÉ",
         .heading = "- LILKOVITÉ",
         .characteristicButton = "charakteristika lilkovitých",
         .colour = fromOle(9952509u),
         .panelHeading = "Charakteristika LILKOVITÝCH rostlin:",
         .searchLatin = "Solanaceae",
         .searchCzech = "lilkovité",
         .characteristicTop = 4680,
         .characteristicWidth = 6615,
         .photos = {{"Picture16", "31_kvet.jpg"},
                    {"Picture4", "31_mochyne.jpg"},
                    {"Picture6", "31_rulik_kvet.jpg"},
                    {"Picture9", "31_rulik.jpg"},
                    {"Picture5", "31_petunie.jpg"},
                    {"Picture3", "31_durman.jpg"},
                    {"Picture7", "31_paprika.jpg"},
                    {"Picture11", "31_rajce.jpg"}},
         .captions = {{"Picture16", "pestík"},
                      {"Picture16", "blizna"},
                      {"Picture16", "tyčinky"},
                      {"Picture16", "pět korunních lístků"},
                      {"Picture16", "- květ lilku brambor"},
                      {"", "Jedovaté plody rozhodně ochutnávat nebudu!!"},
                      {"", "JEDY KOLEM NÁS..."},
                      {"", "Bobule v papírovém obalu"},
                      {"", "mochyně židovská třešeň"},
                      {"", "rulík zlomocný"}}},
        {.key = "makovite",
         .caption = "FLAVINKA - čeleď: MAKOVITÉ",
         .heading = "- MAKOVITÉ",
         .characteristicButton = "charakteristika makovitých",
         .colour = fromOle(16767180u),
         .panelHeading = "Charakteristika MAKOVITÝCH rostlin:",
         .searchLatin = "Papaveraceae",
         .searchCzech = "makovité",
         .characteristicTop = 4680,
         .characteristicWidth = 6615,
         .characteristicTools = 3600,
         .photos = {{"Picture16", "32_kvet.jpg"},
                    {"Picture9", "32_makovice.jpg"},
                    {"Picture4", "32_vlastovicnik.jpg"},
                    {"Picture6", "/image/plody/08_mak.jpg"},
                    {"Picture5", "32_sluncovka.jpg"},
                    {"Picture11", "32_makovice2.jpg"},
                    {"Picture7", "32_vlastovicnik2.jpg"},
                    {"Picture3", "32_mak_vlci_2.jpg"}},
         .captions = {{"Picture16", "blizny pestíku"},
                      {"Picture16", "korunní lístky"},
                      {"Picture16", "pestík dozrává v tobolku"},
                      {"Picture16", "- dozrávající tobolka makovice"},
                      {"Picture16", "tyčinky"},
                      {"", "vlaštovičník větší"},
                      {"", "mák setý"},
                      {"", "podlouhlé tobolky "},
                      {"", "tobolka - makovice"},
                      {"", "Zralé makovice používáme v hudebce, hádej k čemu..?!"}}},
        {.key = "pryskyrnikovite",
         .caption = "FLAVINKA - čeleď: PRYSKYŘNÍKOVITÉ",
         .heading = "- PRYSKYŘNÍKOVITÉ",
         .characteristicButton = "charakteristika pryskyřníkovitých",
         .colour = fromOle(7657468u),
         .panelHeading = "Charakteristika PRYSKYŘNÍKOVITÝCH rostlin:",
         .searchLatin = "Ranunculaceae",
         .searchCzech = "pryskyřníkovité",
         .characteristicTop = 4680,
         .characteristicWidth = 6615,
         .characteristicTools = 3600,
         .headingLarge = 12,
         .headingSmall = 12,
         .photos = {{"Picture16", "33_kvet.jpg"},
                    {"Picture4", "33_orlicek.jpg"},
                    {"Picture9", "33_pryskyrnik.jpg"},
                    {"Picture5", "33_blatouch_list.jpg"},
                    {"Picture11", "33_jaterník.jpg"},
                    {"Picture7", "33_sasanka.jpg"},
                    {"Picture3", "33_blatouch.jpg"}},
         .captions =
             {{"Picture16", "tyčinky s prašníky"},
              {"Picture16", "korunní lístky"},
              {"Picture16", "pestíky dozrávající v souplodí nažek"},
              {"Picture16", "- pryskyřník prudký"},
              {"", "Já myslel, že vlaštovičník je rovněž pryskyřníkovitá.   Patří sem nebo ne..?!"},
              {"", "Můžeme trhat chráněné, ohrožené a vzácné rostliny..?!"},
              {"", "Vlhkomilné a jedovaté rostliny"},
              {"", "Ohrožený druh!"},
              {"", "pryskyřník prudký"},
              {"", "orlíček obecný"}}},
        {.key = "mirikovite",
         .caption = "FLAVINKA - čeleď: MIŘÍKOVITÉ",
         .heading = "- MIŘÍKOVITÉ",
         .characteristicButton = "charakteristika miříkovitých",
         .colour = fromOle(6879209u),
         .panelHeading = "Charakteristika MIŘÍKOVITÝCH rostlin:",
         .searchLatin = "Apiaceae",
         .searchCzech = "miříkovité",
         .tabDoubleClick = true,
         .characteristicHeight = 4965,
         .characteristicTools = 3600,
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
         .captions = {{"Picture10", "NAŽKY"},
                      {"Picture16", "složený okolík"},
                      {"Picture16", "okolíček"},
                      {"", "Není mrkev jako mrkev. V čem se liší planá od pěstované..?!"},
                      {"", "Mrkev obecná (dvouletá)"},
                      {"", "Konzumenti nektaru"},
                      {"", "kořeny mrkve"},
                      {"", "tesaříci"}}},
        {.key = "ostatni",
         .caption = "FLAVINKA - další, méně známé čeledi rostlin",
         .groupLabel = "- dvouděložné rostliny:",
         .heading = "- další čeledi",
         .characteristicButton = "přehled dalších čeledí rostlin",
         .colour = fromOle(3865324u),
         .colourList = false,
         .qrBox = "Picture28",
         .panelHeading = "Přehled dalších čeledí rostlin:",
         .searchLatin = "Magnoliopsida",
         .searchCzech = "dvouděložné",
         .hasCharacteristic = false,
         .tabDoubleClick = true,
         .familyList = true,
         .allLists = minorFamilies(),
         .requestWindow = "Form35",
         .make = screenOf<MinorFamiliesChapter>},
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

}  // namespace

const std::vector<ChapterInfo>& familyChapters() {
    static const std::vector<ChapterInfo> infos = fromCatalogue(familyRows());
    return infos;
}

const ChapterInfo* familyChapter(const QString& window) {
    return rowOf(familyChapters(), window);
}

const QStringList& appleSubfamily() {
    static const QStringList l = {
        QString::fromUtf8("jabloň domácí"),    QString::fromUtf8("hloh jednosemenný"),
        QString::fromUtf8("hlohyně obecná"),   QString::fromUtf8("hrušeň obecná"),
        QString::fromUtf8("jeřáb břek"),       QString::fromUtf8("jeřáb černý"),
        QString::fromUtf8("jeřáb prostřední"), QString::fromUtf8("jeřáb ptačí")};
    return l;
}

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
    core::State& st = core::state();
    if (core::takeFlag(st.appleSubfamilyRequest)) {
        for (const QString& item : appleSubfamily()) list1().AddItem(item);
        strip().setText(QStringLiteral("Vybraná podčeleď: JABLOŇOVITÉ - Maloideae"));
    }
    if (core::takeFlag(st.almondSubfamilyRequest)) {
        for (const QString& item : almondSubfamily()) list1().AddItem(item);
        strip().setText(QStringLiteral("Vybraná podčeleď: MANDLOŇOVITÉ - Amygdaloideae"));
    }
}

// ------------------------------------------------------------------------------- Form35

void MinorFamiliesChapter::buildPanel() {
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
        l.setCaption(QString::fromUtf8(kGallery[i]));
        l.setFont("Arial", 8, true);
        l.setAlignment(vbCenter);
    }
    auto& question = addIn<Label>(&p, "Label47", 120, 9360, 9375, 375);
    question.setCaption(QStringLiteral("Hádej, které čeledi se zde nevešly?"));
    question.setFont("Arial", 12, true);
    question.setForeColor(rgb(0, 0, 128));
}

void MinorFamiliesChapter::loadPanel() {
    if (!loadRequired(
            [&] { panelPictures().cover(panel(), common::appPath("soubory/pozadi.jpg")); }))
        return;
    loadQuestions();
}

}  // namespace chapters
