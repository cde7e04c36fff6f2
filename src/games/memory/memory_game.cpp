/*
 * Deals pairs of plant names face down and lets the player find them two at a time. start shuffles
 * the names, cardClick moves a turn on through open_, first_ and the cards' tags, and two timers
 * do the rest: hidePairs takes found pairs off the board, while display refreshes the texts and
 * detects the end. The list of found pairs doubles as their counter. lay must succeed before a
 * game can start, and newGame calls it again to return to the cover.
 */
#include "games/memory/memory_game.h"

#include <QPainter>
#include <QPixmapCache>

#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/plant_catalogue.h"
#include "core/window_ids.h"
#include "games/crossword/clue_drawing.h"
#include "games/menu/game_frame.h"
#include "games/menu/game_random.h"
#include "platform/services.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

namespace windows = core::windows;

namespace games {

using namespace ui;

namespace {

constexpr int kClientWidth = 15600;
constexpr int kClientHeight = 10590;
const QColor kBoardColour = rgb(236, 250, 200);
constexpr int kColumnLeft[] = {480, 2520, 4560, 6600, 8640, 10680};
constexpr int kRowTop[] = {120, 2160, 4200, 6240, 8280};
const QString kBack = QStringLiteral("\\soubory\\mini\\pexeso.jpg");
const QString kCover = QStringLiteral("\\soubory\\mini\\pexeso_uvod.jpg");

// The faces that get happier: hiding one shows the next, at these numbers of pairs.
struct Face {
    const char* name;
    SmallPicture picture;
    int hiddenAt;  // 0: never hidden
};
// The order is both the stacking order, first on top, and the order of hiding. The thresholds must
// therefore rise along the table: at 4 pairs Image2 goes and Image1 shows, at 12 Image9, at 14
// Image7, which stays.
const Face kFaces[] = {{"Image2", SmallPicture::Error, 4},
                       {"Image1", SmallPicture::Flower, 12},
                       {"Image9", SmallPicture::Success, 14},
                       {"Image7", SmallPicture::Success, 0}};

// The place of card k: column 1 holds cards 1-5, the other columns five a row from card 6.
QPoint place(int k) {
    // Card 3 lies in the first column at row top 4200. Card 12 gives i = 6, so column index 1 + 6
    // % 5 = 2 (left 4560) and row 6 / 5 = 1 (top 2160). The tables have room for 30 cards.
    if (k <= 5) return {kColumnLeft[0], kRowTop[k - 1]};
    const int i = k - 6;
    return {kColumnLeft[1 + i % 5], kRowTop[i / 5]};
}

// A face drawn once for its kind and size, then kept with the pictures for the next game.
QPixmap keptFace(SmallPicture kind, const QSize& size) {
    // The key holds the kind and the size is passed beside it, so two faces of the same kind and
    // size, such as Image9 and Image7, share one drawing.
    return ui::keptDrawing(QStringLiteral("memory-face-%1").arg(int(kind)), size,
                           [&] { return smallPicture(kind, size); });
}

// A card whose plant has no picture shows the plant's name.
QPixmap nameCard(const QString& name, const QSize& size) {
    QPixmap p(size);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setPen(Qt::darkGreen);
    g.drawRect(p.rect().adjusted(0, 0, -1, -1));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(11);
    f.setBold(true);
    g.setFont(f);
    g.drawText(p.rect().adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, name);
    return p;
}

}  // namespace

PictureBox& MemoryGame::card(int number) const {
    return control<PictureBox>(QStringLiteral("Picture%1").arg(number));
}

QString MemoryGame::elapsedText(qint64 ms) {
    // Whole seconds only, the rest is cut off. Hours are neither padded nor wrapped: 3725000 ms is
    // 3725 s, which gives 1:02:05.
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600)
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

void MemoryGame::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setCaption(QStringLiteral("FLAVINKA - . : P E X E S O : ."));
    setClientSize(kClientWidth, kClientHeight);
    setBackColor(kBoardColour);
    for (int k = 1; k <= kCards; ++k) {
        const QPoint at = place(k);
        auto& c = add<PictureBox>(QStringLiteral("Picture%1").arg(k), at.x(), at.y(), 2000, 2000);
        c.setAccessibleName(QStringLiteral("karta %1").arg(k));
        c.Click = [this, k] { cardClick(k); };
    }
    // Made after the cards, so it lies over them, and large enough to hide them all: it reaches
    // 12735 across and 10335 down, the last card 12680 and 10280. While it is visible no card can
    // be clicked.
    auto& cover = add<PictureBox>("Picture31", 240, 120, 12495, 10215);
    auto& motto = addIn<Label>(&cover, "Label6", 240, 9480, 12135, 615);
    motto.setCaption(QStringLiteral("PEKelně SE SOustřeď aneb procvičujeme paměť..."));
    motto.setFont("Arial", 24, true, true);
    motto.setForeColor(rgb(0, 64, 0));
    motto.setBackStyle(false);
    setupSide();
    // Removal is left to a timer so that the second card of a pair can be seen for a moment before
    // both vanish.
    addTimer("Timer1", 200, true).onTimer = [this] { hidePairs(); };
    addTimer("Timer2", 100, true).onTimer = [this] { display(); };
}

void MemoryGame::setupSide() {
    auto& head = add<Label>("Label4", 12840, 120, 2655, 255);
    head.setCaption(QStringLiteral("ODKRYTÉ DVOJICE:"));
    head.setFont("Arial", 12, true);
    head.setAlignment(vbCenter);
    head.setBackColor(rgb(236, 250, 58));
    auto& found = add<ListBox>("List3", 12840, 480, 2655, 4110);
    found.setFont("Arial", 11.25);
    found.setBackColor(rgb(210, 239, 95));
    found.setAccessibleName(QStringLiteral("odkryté dvojice"));
    struct Text {
        const char* name;
        int top;
        double size;
        bool bold;
        QColor colour;
        const char* start = "";
    };
    const Text texts[] = {{"Label5", 4680, 9.75, false, Qt::black},
                          {"Label2", 6240, 11.25, true, rgb(0, 0, 192), "-"},
                          {"Label7", 6960, 9.75, true, rgb(0, 0, 192)},
                          {"Label8", 7560, 11.25, true, rgb(255, 0, 0), "-"}};
    for (const Text& t : texts) {
        auto& l = add<Label>(t.name, 12840, t.top, 2655, 375);
        l.setFont("Arial", t.size, t.bold);
        l.setForeColor(t.colour);
        l.setAlignment(vbCenter);
        l.setCaption(QString::fromUtf8(t.start));
    }
    // Made from the bottom up, so the saddest face lies on top.
    for (int i = 3; i >= 0; --i) {
        auto& f = add<Image>(kFaces[i].name, 14040, 5160, 600, 825);
        f.setPicture(keptFace(kFaces[i].picture, f.size()));
        // The faces are drawn on a clear ground: each stands on the board's colour, so that the
        // one on top hides those under it.
        f.setBackColor(kBoardColour);
    }
    auto& again = add<CommandButton>("Command3", 12840, 8040, 2655, 495);
    again.setCaption(QStringLiteral("Nová hra"));
    again.setFont("Arial", 12);
    again.setVisible(false);
    again.Click = [this] { newGame(); };
    auto& go = add<CommandButton>("Command2", 12840, 8640, 2655, 735);
    go.setCaption(QStringLiteral("S T A R T"));
    // Spaced out for the eye; a screen reader says the word, not its letters.
    go.setAccessibleName(QStringLiteral("START"));
    go.setFont("Arial", 12);
    go.Click = [this] { start(); };
    auto& leave = add<CommandButton>("Command1", 12840, 9720, 2655, 495);
    leave.setCaption(QStringLiteral("<< Ukončit hru a zpět"));
    leave.setFont("Arial", 9.75);
    core::wire(leave, *this, windows::GamesMenu, core::Leave::AfterShow);
    // The tablet viewer shows it; it lies over "<< Ukončit hru a zpět".
    auto& end = add<CommandButton>("Command4", 12840, 9480, 2655, 855);
    end.setCaption(QStringLiteral("Konec"));
    end.setFont("Arial", 12);
    end.setVisible(false);
    end.Click = [this] { Unload(); };
    // From under the board down to the client's bottom edge.
    auto& bar = add<ProgressBar>("ProgressBar1", 0, 10440, kClientWidth, kClientHeight - 10440);
    bar.setMin(0);
    bar.setMax(100);
    bar.setValue(0);
}

// Puts the board in its starting state: cover loaded, every card showing its back and tagged as
// face down. Returns false when the cover or the back cannot be loaded, and callers must then go
// no further.
bool MemoryGame::lay() {
    if (!loadGamePicture(control<PictureBox>("Picture31"), kCover, true)) return false;
    try {
        // Loaded once at the size of card 1, which serves for every card since all are made 2000
        // by 2000; cardClick reuses it to turn cards back.
        back_ = loadPictureCovering(gameContentPath(kBack), card(1).size());
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) core::missingContentStop();
        return false;
    }
    for (int k = 1; k <= kCards; ++k) {
        card(k).setPicture(back_);
        tags_[size_t(k - 1)] = QString::fromUtf8(kDown);
    }
    return true;
}

void MemoryGame::Form_Load() {
    centreOnScreen();
    if (!lay()) return;
    try {
        core::readPlantCatalogue(catalogue_);
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) core::missingContentStop();
    }
}

void MemoryGame::start() {
    // Only entries that can be drawn are dealt. The check comes before any change, so a refusal
    // leaves the cover and START as they were.
    const std::vector<int> drawable = core::drawableEntries(catalogue_);
    if (int(drawable.size()) < kPairs) {
        // Too few plants to deal: the cover stays and START with it.
        incompletePlantList();
        return;
    }
    // display stops this timer at the end of a game, so it must be started again for the next one.
    timer("Timer2").setEnabled(true);
    // A monotonic clock keeps the playing time right even if the system time is changed during the
    // game.
    startMs_ = platform::clock().monotonicMs();
    control<CommandButton>("Command2").setEnabled(false);
    control<PictureBox>("Picture31").setVisible(false);
    first_.clear();
    open_ = 0;
    turns_ = 0;
    QStringList deal;
    for (int i : drawDistinct(int(drawable.size()), kPairs))
        deal << catalogue_[drawable[size_t(i)]];
    // Doubling the list makes the pairs, and a permutation of all cards then shuffles them. With
    // three plants a, b, c the list is a b c a b c; if order[0] is 4, card 1 gets b. The list must
    // hold as many names as there are cards.
    deal += deal;
    const std::vector<int> order = drawDistinct(kCards, kCards);
    for (int k = 0; k < kCards; ++k) names_[size_t(k)] = deal[order[size_t(k)]];
}

// Changes only what the card shows and what a screen reader hears; the tag and open_ are left to
// cardClick. An empty file name and a failed load both end in the name card, so a plant without a
// picture can still be played.
void MemoryGame::turnUp(int k) {
    const QString& name = names_[size_t(k - 1)];
    PictureBox& c = card(k);
    const QString file =
        plantFile(QStringLiteral("\\soubory\\mini\\"), name, QStringLiteral(".jpg"));
    QPixmap picture;
    if (!file.isEmpty()) {
        try {
            picture = loadPictureCovering(gameContentPath(file), c.size());
        } catch (const common::RuntimeError&) {
            // No picture: the card shows the name.
        }
    }
    c.setPicture(picture.isNull() ? nameCard(name, c.size()) : picture);
    c.setAccessibleName(QStringLiteral("karta %1: %2").arg(k).arg(name));
}

void MemoryGame::cardClick(int k) {
    // A reference, so that assigning to tag below updates the stored state of this card. Any value
    // other than kDown means the card is face up.
    QString& tag = tags_[size_t(k - 1)];
    const bool up = tag != QString::fromUtf8(kDown);
    // open_ is 0 between turns, 1 with one card up and 2 after a failed turn. One card up with
    // first_ set is a turn in progress, and its card may not be turned back: the click only beeps.
    if (up && open_ == 1 && !first_.isEmpty()) {
        dialogs().beep();
    } else if (up && open_ != 0) {
        // A card of a failed turn goes back.
        tag = QString::fromUtf8(kDown);
        card(k).setPicture(back_);
        card(k).setAccessibleName(QStringLiteral("karta %1").arg(k));
        --open_;
        // Clearing first_ tells a half-cleared failed turn from a fresh one. After one card goes
        // back open_ is 1 with first_ empty, so face-down cards do not respond until the other is
        // clicked too and open_ reaches 0.
        first_.clear();
    } else if (!up && open_ == 0) {
        foundMark_ = QStringLiteral("--");
        first_ = names_[size_t(k - 1)];
        open_ = 1;
        tag = first_;
        turnUp(k);
    } else if (!up && open_ == 1 && names_[size_t(k - 1)] == first_) {
        control<ListBox>("List3").AddItem(first_);
        // Both cards of the pair now carry this name as their tag, which is how hidePairs finds
        // them on its next tick.
        foundMark_ = first_;
        tag = first_;
        turnUp(k);
        dialogs().beep();
        first_.clear();
        open_ = 0;
        // Keeps the second card from taking clicks while it waits to be hidden; newGame enables it
        // again.
        card(k).setEnabled(false);
        ++turns_;
    } else if (!up && open_ == 1 && !first_.isEmpty()) {
        open_ = 2;
        turnUp(k);
        // The tag takes the first card's name, not this card's own: here it only marks the card as
        // face up until a click turns it back.
        tag = first_;
        ++turns_;
    }
}

void MemoryGame::hidePairs() {
    for (int k = 1; k <= kCards; ++k)
        if (tags_[size_t(k - 1)] == foundMark_) card(k).setVisible(false);
}

void MemoryGame::display() {
    control<Label>("Label8").setCaption(QStringLiteral("Počet kol: %1").arg(turns_));
    control<Label>("Label2").setCaption(first_);
    // No separate count is kept, so an item added to or removed from this list changes the
    // progress, the faces and the end of the game.
    const int found = control<ListBox>("List3").ListCount();
    control<Label>("Label5").setCaption(QStringLiteral("Počet odkrytých dvojic: %1").arg(found));
    if (found == 0) return;
    auto& bar = control<ProgressBar>("ProgressBar1");
    // Each pair adds 6.5 points, rounded down: 3 pairs give 39 / 2 = 19, 14 give 91. The last step
    // is set to 100 outright because the formula does not land on it.
    bar.setValue(found >= kPairs ? 100 : found * 13 / 2);
    for (const Face& f : kFaces)
        if (f.hiddenAt && found >= f.hiddenAt) control<Image>(f.name).setVisible(false);
    if (found < kPairs) return;
    const qint64 elapsed = platform::clock().monotonicMs() - startMs_;
    control<Label>("Label7").setCaption(QStringLiteral("Tvůj čas: ") + elapsedText(elapsed));
    // Stopped before the message opens; otherwise further ticks would find the game finished
    // again, open more messages and keep moving the time.
    timer("Timer2").setEnabled(false);
    control<CommandButton>("Command3").setVisible(true);
    MsgBox(QStringLiteral("Výborně! Odkryl(a) jsi všechny dvojice rostlin :-) Můžeš pokračovat v "
                          "nové hře!"),
           vbInformation, QStringLiteral("P E X E S O"));
}

void MemoryGame::newGame() {
    control<CommandButton>("Command3").setVisible(false);
    // The bar spans the window as it is now, maximised from the tablet viewer too.
    auto& bar = control<ProgressBar>("ProgressBar1");
    bar.setWidth(ScaleWidth());
    bar.setValue(0);
    control<Label>("Label7").setCaption(QString());
    control<Label>("Label5").setCaption(QString());
    control<ListBox>("List3").Clear();
    first_.clear();
    open_ = 0;
    turns_ = 0;
    startMs_ = 0;
    // lay resets the tags before the cards are shown again. The last pair still carries the name
    // in foundMark_, and hidePairs, whose timer never stops, would hide those two cards again.
    if (!lay()) return;
    control<PictureBox>("Picture31").setVisible(true);
    for (int k = 1; k <= kCards; ++k) {
        card(k).setVisible(true);
        card(k).setEnabled(true);
        card(k).setAccessibleName(QStringLiteral("karta %1").arg(k));
    }
    control<CommandButton>("Command2").setEnabled(true);
}

bool MemoryGame::Form_QueryUnload(CloseReason reason) {
    // Opened from the tablet viewer ("Konec" shown), the close box only closes the game.
    if (reason == CloseReason::User && !control<CommandButton>("Command4").Visible())
        core::open(windows::GamesMenu);
    return true;
}

// Lists only the two pictures lay cannot do without; the plants' own pictures are left out, as
// turnUp has the name card for them.
QStringList memoryGameFiles() {
    return {kBack, kCover};
}

void registerMemoryGame(FormRegistry& r) {
    r.add<MemoryGame>();
}

}  // namespace games
