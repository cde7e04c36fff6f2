/*
 * Runs a plant naming game in one window: choose loads a biotope's scene and its sixteen names,
 * start deals the names at random to labels and spots, and drop settles a spot once, for good or
 * ill. Labels, spots and their arrays share the numbers 1 to 16, stored at index k - 1. The score,
 * the decided flags and the labels' back colours carry the state between events, and tick polls
 * those colours to find a finished game. choose has to run before start, which draws from the list
 * it fills.
 */
#include "games/habitat/habitat_game.h"

#include <QFileInfo>
#include <QPainter>

#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/window_ids.h"
#include "games/crossword/clue_drawing.h"
#include "games/menu/game_frame.h"
#include "games/menu/game_random.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "ui/drag.h"
#include "ui/forms.h"
#include "ui/rich_text_box.h"

namespace windows = core::windows;

namespace games {

using namespace ui;

namespace {

// clang-format off
const std::vector<Biotope> kBiotopes = {
    {"Command5", "Listnatý les - háj", 240, 6240, "\\soubory\\les.jpg", "\\soubory\\sounds\\les.wav",
     {"vraní oko čtyřlisté", "pryskyřník prudký", "sasanka hajní", "sasanka pryskyřníkovitá",
      "blatouch bahenní", "lýkovec obecný", "devětsil bílý", "devětsil lékařský", "podběl obecný",
      "bledule jarní", "prvosenka jarní", "ocún jesenní", "orsej jarní", "kapraď samec",
      "ploník ztenčený", "přeslička lesní"}},
    {"Command6", "Park", 3600, 7320, "\\soubory\\pozadi_park.jpg", "\\soubory\\sounds\\park.wav",
     {"agáve", "aksamitník rozkladitý", "pivoňka", "šácholan", "růže okrasná",
      "hortenzie velkolistá", "hyacint", "ibišek syrský", "jinan dvoulaločný", "katalpa nádherná",
      "levandule lékařská", "modřenec", "narcis bílý", "tulipán zahradní",
      "pěnišník-Rhododendron", "petúnie"}},
    {"Command7", "Zahrada", 6960, 7320, "\\soubory\\pozadi_zahrada.jpg",
     "\\soubory\\sounds\\zahrada.wav",
     {"jabloň domácí", "rajče jedlé", "hrušeň obecná", "jahodník obecný", "meruňka obecná",
      "ostružiník maliník", "kedluben", "slivoň domácí", "třešeň obecná", "paprika roční",
      "pažitka kuchyňská", "mrkev karotka", "celer vonný", "libeček lékařský", "bazalka pravá",
      "locika setá"}},
    {"Command8", "Pole", 240, 7320, "\\soubory\\pozadi_pole.jpg", "\\soubory\\sounds\\pole.wav",
     {"řepka setá", "lilek brambor", "žito seté", "pšenice setá", "ječmen setý", "oves setý",
      "kukuřice setá", "česnek kuchyňský", "cibule kuchyňská", "proso seté", "řepa",
      "slunečnice roční", "dýně obecná", "zelí hlávkové", "kapusta hlávková", "mák setý"}},
    {"Command9", "Louka a pastvina", 3600, 6240, "\\soubory\\pozadi_louka.jpg",
     "\\soubory\\sounds\\louka.wav",
     {"kopretina bílá", "čekanka obecná", "pampeliška lékařská", "sedmikráska obecná",
      "jetel luční", "bojínek luční", "mateřídouška obecná", "chrpa luční", "zvonek rozkladitý",
      "máchelka srstnatá", "pcháč šedý", "mrkev obecná", "drchnička rolní", "krvavec toten",
      "hvozdík kropenatý", "kakost luční"}},
    {"Command10", "Okolí cest, polí a okraje lesů", 6960, 6240, "\\soubory\\pozadi_okraje.jpg",
     "\\soubory\\sounds\\okraje.wav",
     {"bolševník obecný", "zemědým lékařský", "mák vlčí", "čičorka pestrá", "přeslička rolní",
      "dub letní", "hadinec obecný", "chrpa polní", "kontryhel obecný", "chrastavec rolní",
      "jeřáb ptačí", "růže šípková", "jetel plazivý", "jitrocel větší",
      "kokoška pastuší tobolka", "penízek rolní"}},
};
// clang-format on

constexpr int kSpotPlace[16][2] = {{0, 8280},    {3360, 6120},  {10920, 5760}, {4440, 8640},
                                   {2160, 8400}, {10920, 8400}, {9000, 8280},  {5280, 4320},
                                   {9000, 6120}, {11040, 3720}, {3600, 3000},  {0, 6120},
                                   {7080, 8640}, {720, 3840},   {7200, 5760},  {5280, 6600}};

const QString kChooser = QStringLiteral("\\soubory\\pozadi_hadej.jpg");
const QString kLens = QStringLiteral("\\soubory\\mini\\lupa.gif");
const QString kLensRead = QStringLiteral("\\soubory\\mini\\lupa2.gif");
const QString kCross = QStringLiteral("\\soubory\\mini\\moch.gif");
// These two colours are also state: tick counts a name as placed only when its label's back colour
// equals kPlaced, so nothing else may give a label that colour. As OLE colours they hold blue in
// the high byte and red in the low one: 0x5FEFD2 is red 210, green 239, blue 95.
const QColor kOpen = fromOle(0x5FEFD2);
const QColor kPlaced = fromOle(0xC0C0C0);

// Controls are looked up by name at run time, so the creation in setupPlay and each later access
// must build the same string from k, which counts from 1.
QString nameLabel(int k) {
    return QStringLiteral("Label%1").arg(k);
}
QString spotName(int k) {
    return QStringLiteral("Image%1").arg(k);
}
// What a screen reader hears of a spot: its number, and once decided what it shows.
QString spotTitle(int k, const QString& shows = QString()) {
    const QString title = QStringLiteral("políčko s lupou %1").arg(k);
    return shows.isEmpty() ? title : title + QStringLiteral(": ") + shows;
}

// A spot whose picture is missing shows the plant's name on a plain card.
QPixmap nameCard(const QString& name) {
    // The card has the size of a spot, 1815 by 1935 in form units, so it fills the place the
    // picture would have taken.
    QPixmap p(toPixels(1815), toPixels(1935));
    p.fill(Qt::white);
    QPainter g(&p);
    // A one-pixel outline is drawn one pixel past the rectangle's width and height; without the
    // shrink by 1 the right and bottom edges would fall outside the pixmap.
    g.drawRect(p.rect().adjusted(0, 0, -1, -1));
    g.drawText(p.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, name);
    return p;
}

// The speech bubbles the window holds itself.
QPixmap bubble(const QColor& colour, const QString& word) {
    QPixmap p(toPixels(2235), toPixels(825));
    // A new pixmap's content is undefined, and the corners outside the rounded shape are never
    // painted, so it must be cleared to transparent first.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(colour);
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(p.rect().adjusted(2, 2, -2, -12), 12, 12);
    g.setPen(Qt::white);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(16);
    f.setBold(true);
    g.setFont(f);
    // The text box ends 10 above the bottom to share the shape's centre. For height h the shape
    // runs from 2 to h - 12 and the text box from 0 to h - 10, both centred on (h - 10) / 2; a
    // change to one margin needs the other adjusted.
    g.drawText(p.rect().adjusted(0, 0, 0, -10), Qt::AlignCenter, word);
    return p;
}

}  // namespace

const std::vector<Biotope>& biotopes() {
    return kBiotopes;
}

void HabitatGame::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setCaption(QStringLiteral("FLAVINKA - .: CO TU ROSTE? :."));
    setClientSize(15615, 10695);
    // The play area is made before the chooser, so the chooser lies on top of it. choose then only
    // has to hide the chooser to reveal a board that is already built.
    setupPlay();

    auto& chooser = add<PictureBox>("Picture3", 0, 0, 15615, 10575);
    chooser.setBackColor(fromOle(0xE0E0E0));
    chooser.setAutoFillBackground(true);
    // The band ends where "<<- Zpět" stands at its right end.
    auto& prompt = addIn<Label>(&chooser, "Label21", 0, 5160, 12840, 735);
    prompt.setCaption(QStringLiteral(" Vyber si krajinu - biotop, kde budeš hledat rostliny:"));
    prompt.setFont("Arial", 24, true, true);
    prompt.setForeColor(fromOle(0x004000));
    prompt.setBackColor(fromOle(0xE0E0E0));
    for (const Biotope& b : kBiotopes) {
        auto& button = addIn<CommandButton>(&chooser, b.button, b.left, b.top, 3135, 735);
        button.setCaption(QString::fromUtf8(b.caption));
        button.setFont("Arial", 12);
        // Capturing b by reference works because it names an element of the constant table, not a
        // loop copy; the handler runs long after this loop has ended.
        button.Click = [this, &b] { choose(b); };
    }
    auto& back = addIn<CommandButton>(&chooser, "Command11", 12840, 5280, 1455, 495);
    back.setCaption(QStringLiteral("<<- Zpět"));
    core::wire(back, *this, windows::GamesMenu, core::Leave::AfterShow);
    setCancelButton(&back);
    auto& face = addIn<Image>(&chooser, "Image20", 720, 3720, 600, 825);
    face.setPicture(smallPicture(SmallPicture::Flower, face.size()));
    addIn<Image>(&chooser, "Image21", 13560, 3480, 600, 600);
    // The timer runs from the start, even over the chooser; until START is pressed tick does no
    // more than colour the empty score label.
    addTimer("Timer1", 100, true).onTimer = [this] { tick(); };
}

void HabitatGame::setupPlay() {
    auto& play = add<PictureBox>("Picture1", 0, 0, 15615, 10695);
    auto& title = addIn<Label>(&play, "Label17", 0, 120, 3615, 420);
    title.setCaption(QStringLiteral("Hádej, co tu roste...?"));
    title.setFont("Arial", 18, false, true);
    title.setForeColor(fromOle(0x00C000));
    title.setBackColor(Qt::white);
    title.setAlignment(vbCenter);
    for (int k = 1; k <= kSpots; ++k) {
        // The labels are 480 apart: label 1 has its top at 240 and label 16 at 240 + 480 * 15 =
        // 7440, ending at 7815. The help panel below relies on this span.
        auto& name = addIn<Label>(&play, nameLabel(k), 12960, 240 + 480 * (k - 1), 2535, 375);
        name.setFont("Arial", 12);
        name.setAlignment(vbCenter);
        name.setBackColor(kOpen);
    }
    // Covers the name labels exactly, from 240 to 240 + 7575 = 7815, and lies over them because it
    // is made later. start hides it, which is what brings the names into view.
    auto& help = addIn<PictureBox>(&play, "Picture2", 12960, 240, 2535, 7575);
    help.setBackColor(Qt::white);
    help.setAutoFillBackground(true);
    auto& mascot = addIn<Image>(&help, "Image19", 1800, 0, 600, 825);
    mascot.setPicture(smallPicture(SmallPicture::Flower, mascot.size()));
    auto& text = addIn<Label>(&help, "Label20", 120, 2280, 2295, 3735);
    text.setCaption(QStringLiteral(
        "Stiskni START a začni hru výběrem políčka s lupou! Přečti si nápovědu a potom přesuň na "
        "políčko tu správnou rostlinu z nabídky.... "));
    text.setFont("Arial", 14.25);
    text.setAlignment(vbCenter);
    text.setWordWrap(true);
    text.setBackStyle(false);
    for (int k = 1; k <= kSpots; ++k) {
        auto& spot = addIn<Image>(&play, spotName(k), kSpotPlace[k - 1][0], kSpotPlace[k - 1][1],
                                  1815, 1935);
        // A spot stays hidden until start has given it a plant, so neither a click nor a drop can
        // reach one whose entry in spots_ is still empty.
        spot.setVisible(false);
        spot.setAccessibleName(spotTitle(k));
        spot.Click = [this, k] { spotClick(k); };
        // Sources other than a Label are ignored. The name travels in the label's tag property,
        // which start sets along with the caption, and drop compares it with the plant of this
        // spot.
        setDropHandler(spot, [this, k](ControlBase& source, int, int) {
            if (auto* l = dynamic_cast<Label*>(&source)) drop(k, l->property("tag").toString());
        });
    }
    // Both bubbles take the same place, so at most one may be visible: drop calls hideBubbles
    // before it shows either.
    auto& wrong = addIn<Image>(&play, "Image17", 4320, 840, 2235, 825);
    wrong.setPicture(bubble(QColor(200, 20, 20), QStringLiteral("smůla!")));
    wrong.setVisible(false);
    auto& right = addIn<Image>(&play, "Image18", 4320, 840, 2235, 825);
    right.setPicture(bubble(QColor(20, 160, 20), QStringLiteral("skvělé!")));
    right.setVisible(false);
    // The hint frame is made after the bubbles and covers their place, so drop must hide it, or
    // the verdict would appear underneath.
    auto& hint = addIn<Frame>(&play, "Frame1", 2640, 720, 8535, 2295);
    hint.setFont("Arial", 12);
    hint.setCaption(QStringLiteral("Otázka - nápověda:"));
    hint.setBackColor(Qt::white);
    hint.setAutoFillBackground(true);
    hint.setVisible(false);
    auto& box = addIn<RichTextBox>(&hint, "RichTextBox1", 120, 360, 8295, 1335);
    box.setLocked(true);
    box.setAccessibleName(QStringLiteral("nápověda"));
    auto& close = addIn<CommandButton>(&hint, "Command4", 120, 1800, 8295, 375);
    close.setCaption(QStringLiteral("zavřít"));
    close.setFont("Arial", 12, true);
    close.Click = [&hint] { hint.setVisible(false); };
    auto& score = addIn<Label>(&play, "Label18", 13200, 7920, 2175, 495);
    score.setFont("Arial", 14.25, true);
    score.setAlignment(vbCenter);
    score.setBackStyle(false);
    auto& go = addIn<CommandButton>(&play, "Command1", 13080, 8520, 2415, 735);
    go.setCaption(QStringLiteral("START"));
    go.setFont("Arial", 14.25);
    go.setHover(checkHover());
    go.Click = [this] { start(); };
    auto& note = addIn<Label>(&play, "Label19", 13200, 9360, 2175, 495);
    note.setFont("Arial", 9.75);
    note.setForeColor(fromOle(0x404040));
    note.setAlignment(vbCenter);
    note.setBackStyle(false);
    auto& back = addIn<CommandButton>(&play, "Command2", 13080, 9960, 1335, 495);
    back.setCaption(QStringLiteral("<< Zpět"));
    core::wire(back, *this, windows::GamesMenu, core::Leave::AfterShow);
    auto& quiet = addIn<CommandButton>(&play, "Command3", 14520, 9960, 975, 495);
    quiet.setCaption(QStringLiteral("ticho"));
    // The button works once: the sound is not started again in this window, so the button goes
    // away with it.
    quiet.Click = [&quiet] {
        platform::sound().stop();
        quiet.setVisible(false);
    };
}

void HabitatGame::Form_Load() {
    centreOnScreen();
    // The order matters on failure: when the first load returns false the chooser's background is
    // not tried.
    if (!loadGamePicture(control<Image>("Image21"), kLensRead)) return;
    loadGamePicture(control<PictureBox>("Picture3"), kChooser, true);
}

void HabitatGame::choose(const Biotope& b) {
    // The scene comes first because nothing has changed yet if it fails: list_ stays empty, the
    // chooser stays open and another biotope can be picked. Filling list_ earlier would leave
    // names of two biotopes mixed after a second choice.
    if (!loadGamePicture(control<PictureBox>("Picture1"), QString::fromUtf8(b.scene), true)) return;
    for (const char* p : b.plants) list_ << QString::fromUtf8(p);
    const QString sound = gameContentPath(QString::fromUtf8(b.sound));
    // Sound is optional. Without the file the game goes on, the mute button is hidden as there is
    // nothing to silence, and the note under START says that the sound file is missing.
    if (!QFileInfo::exists(sound)) {
        control<CommandButton>("Command3").setVisible(false);
        control<Label>("Label19").setCaption(QStringLiteral("chybí zvukový soubor"));
    } else {
        platform::sound().playLoop(sound);
    }
    control<PictureBox>("Picture3").setVisible(false);
    setCancelButton(nullptr);  // Esc goes back only from the chooser
}

void HabitatGame::start() {
    // Checked before any state changes, because the draws below need kSpots different indexes into
    // list_.
    if (list_.size() < kSpots) {
        incompletePlantList();
        return;
    }
    control<PictureBox>("Picture2").setVisible(false);
    score_ = 0;
    started_ = true;
    control<Label>("Label18").setCaption(QString());
    hideBubbles();
    // Two separate draws decide which name stands on label k and which plant hides under spot k.
    // If names[0] is 5 and spots[0] is 2, label 1 reads list_[5] while spot 1 stands for list_[2].
    // With sixteen plants in the list both draws use every one, so each spot has its name among
    // the labels.
    const std::vector<int> names = drawDistinct(int(list_.size()), kSpots);
    const std::vector<int> spots = drawDistinct(int(list_.size()), kSpots);
    for (int k = 1; k <= kSpots; ++k) {
        auto& label = control<Label>(nameLabel(k));
        // Resets the placed mark of the previous game as well as the look; a label left in kPlaced
        // would count as already solved in tick.
        label.setBackColor(kOpen);
        label.setCaption(list_[names[size_t(k - 1)]]);
        label.setProperty("tag", label.Caption());
        // A blank card before the first game is nothing to act on.
        label.MouseDown = [this](int, int, int, int) { hideBubbles(); };
        setDragMode(label, true);
        // The spot's plant is stored before its picture is set, since spotPicture needs the name
        // for the card it shows when the file cannot be loaded.
        spots_[size_t(k - 1)] = list_[spots[size_t(k - 1)]];
        decided_[size_t(k - 1)] = false;
        spotPicture(k, kLens, spots_[size_t(k - 1)]);
        control<Image>(spotName(k)).setAccessibleName(spotTitle(k));
        control<Image>(spotName(k)).setVisible(true);
    }
    // tick switches the timer off when a game is completed, so each new game has to switch it on
    // again.
    timer("Timer1").setEnabled(true);
}

// Sets the picture of spot k, or the name card when loading throws a RuntimeError, so that the
// spot never keeps the picture of its earlier state. The result is true only when the file itself
// was shown.
bool HabitatGame::spotPicture(int k, const QString& file, const QString& plant) {
    auto& spot = control<Image>(spotName(k));
    try {
        spot.setPicture(loadPicture(gameContentPath(file)));
        return true;
    } catch (const common::RuntimeError&) {
        spot.setPicture(nameCard(plant));
        return false;
    }
}

void HabitatGame::spotClick(int k) {
    // A decided spot keeps its verdict: a click must not put the magnifier back over the cross or
    // the plant, nor reopen its hint.
    if (decided(k)) return;
    hideBubbles();
    const QString plant = spots_[size_t(k - 1)];
    spotPicture(k, kLensRead, plant);
    auto& hint = control<Frame>("Frame1");
    // Hidden before loading, so that a failed load does not leave the previous spot's hint on view
    // as if it belonged to this one.
    hint.setVisible(false);
    try {
        control<RichTextBox>("RichTextBox1")
            .LoadFile(gameContentPath(QStringLiteral("\\soubory\\texty\\hádej\\") + plant +
                                      QStringLiteral(".rtf")));
        hint.setVisible(true);
    } catch (const common::RuntimeError& e) {
        // A missing file and error number 75 bring up the message; other load errors end the click
        // silently, with the hint closed. In each case the spot stays undecided and can still take
        // a name.
        if (!core::isMissing(e) && e.number() != 75) return;
        MsgBox(QStringLiteral("Soubor nápovědy nebyl nalezen! Zkontrolujte instalaci souborů v "
                              "adresáři programu."),
               vbExclamation, QStringLiteral("Méně závažná chyba"));
    }
}

void HabitatGame::drop(int k, const QString& name) {
    // As the press on the name does for the mouse: a keyboard pick-up presses nothing, and
    // the last drop's bubble must not stay beside this one's.
    hideBubbles();
    // Comes after hideBubbles on purpose: a drop on a decided spot changes no score or picture,
    // but still clears the last verdict.
    if (decided(k)) return;
    const QString plant = spots_[size_t(k - 1)];
    control<Frame>("Frame1").setVisible(false);
    // Set for a right and a wrong name alike, so a spot has one try per game and moves the score
    // by 10 once. Sixteen spots keep the score between -160 and 160.
    decided_[size_t(k - 1)] = true;
    auto& spot = control<Image>(spotName(k));
    // On a wrong name the label keeps its open colour and can be dragged again. The name of the
    // plant that belonged here has lost its spot, so it stays open too, and tick cannot report a
    // complete game before the next START.
    if (name != plant) {
        spot.setAccessibleName(spotTitle(k, QStringLiteral("smůla!")));
        spotPicture(k, kCross, plant);
        dialogs().beep();
        score_ -= 10;
        showScore();
        control<Image>("Image17").setVisible(true);
        return;
    }
    spot.setAccessibleName(spotTitle(k, plant));
    spotPicture(k, QStringLiteral("\\soubory\\mini\\") + plant + QStringLiteral(".jpg"), plant);
    score_ += 10;
    showScore();
    control<Image>("Image18").setVisible(true);
    // The label is found by its tag, not by k, because names and spots were drawn separately: the
    // right name for spot 1 may stand on label 9.
    for (int j = 1; j <= kSpots; ++j) {
        auto& label = control<Label>(nameLabel(j));
        if (label.property("tag").toString() == plant) label.setBackColor(kPlaced);
    }
}

void HabitatGame::showScore() {
    control<Label>("Label18").setCaption(QStringLiteral("Bodů: %1").arg(score_));
}

void HabitatGame::hideBubbles() {
    control<Image>("Image17").setVisible(false);
    control<Image>("Image18").setVisible(false);
}

void HabitatGame::tick() {
    // Zero counts with the negative scores: 10 gives green, 0 and -10 give red.
    control<Label>("Label18").setForeColor(score_ > 0 ? fromOle(0x8000) : fromOle(0xFF));
    if (!started_) return;
    // One name not yet placed ends the check, so the message needs sixteen right drops in a single
    // game, which means a score of 160.
    for (int k = 1; k <= kSpots; ++k)
        if (control<Label>(nameLabel(k)).BackColor() != kPlaced) return;
    // Off before the box opens, so it shows once a game.
    timer("Timer1").setEnabled(false);
    MsgBox(QStringLiteral("Výborně, všechny rostliny jsi poznal(a)!"), vbInformation,
           QStringLiteral("Hotovo"));
}

bool HabitatGame::Form_QueryUnload(CloseReason reason) {
    // Only a close by the user opens the menu here; the back buttons get theirs through
    // core::wire, so opening it for every reason could ask for it twice.
    if (reason == CloseReason::User) core::open(windows::GamesMenu);
    return true;
}

void HabitatGame::Form_Unload() {
    // The scene's sound plays in a loop and would not end by itself, so it is stopped however the
    // window was closed.
    platform::sound().stop();
}

void registerHabitatGame(FormRegistry& r) {
    r.add<HabitatGame>();
}

QStringList habitatGameFiles() {
    // The paths are given as the table holds them, before gameContentPath. Hint texts and plant
    // pictures, whose names are built from the plant, are not in the list, and sounds have their
    // own function below.
    QStringList files = {kChooser, kLens, kLensRead, kCross};
    for (const Biotope& b : kBiotopes) files << QString::fromUtf8(b.scene);
    return files;
}

QStringList habitatGameSounds() {
    QStringList files;
    for (const Biotope& b : kBiotopes) files << QString::fromUtf8(b.sound);
    return files;
}

}  // namespace games
