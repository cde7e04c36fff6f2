// Form128: the word search on the branches of plant science. Every word found lifts a card
// off the photo of a plant drawn from the catalogue; the leftover letters spell three
// sentences whose right spelling names the plant.

#include <algorithm>

#include "common/runtime_error.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/plant_catalogue.h"
#include "core/window_ids.h"
#include "games/crossword/clue_drawing.h"
#include "games/menu/game_random.h"
#include "games/wordsearch/word_search_window.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace games {

using namespace ui;

namespace {

// Sizes are in twips. setup() uses width and height again for the page and width for the panel, so
// a change here resizes both together with the window.
const GameFrame kFrame = {.form = windows::PlantScienceWordSearch,
                          .caption = "FLAVINKA - Osmisměrka",
                          .code = "128",
                          .width = 15630,
                          .height = 10275};

// Both ends are included and the direction follows the arguments, which keeps a word's cells in
// reading order: run(28, 36) gives nine rising numbers, run(129, 122) eight falling ones. Equal
// ends give a single cell. It suits horizontal words only, and not one that crosses the end of row
// 7, where 81 is out of sequence.
std::vector<int> run(int from, int to) {
    std::vector<int> out;
    for (int c = from; from <= to ? c <= to : c >= to; from <= to ? ++c : --c) out.push_back(c);
    return out;
}

// clang-format off
const SearchPuzzle kPuzzle = {
    .columns = 13,
    .cells = 169,
    .words = {
        {{37, 49, 61, 73, 86, 97, 109, 121}, "Picture3"},                          // 0 ANATOMIE
        {{39, 52, 65, 78, 91, 104, 117, 130, 143}, "Picture4"},                    // 1 BIOCHEMIE
        {run(28, 36), "Picture5"},                                                 // 2 CYTOLOGIE
        {run(133, 143), "Picture6"},                                               // 3 DENDROLOGIE
        {run(144, 151), "Picture2"},                                               // 4 EKOLOGIE
        {{38, 51, 64, 77, 81, 103, 116, 129, 142, 155}, "Picture7"},               // 5 FYZIOLOGIE
        {run(129, 122), "Picture10"},                                              // 6 GENETIKA
        {{118, 105, 92, 79, 66, 53, 40, 27, 14, 1}, "Picture13"},                  // 7 HISTOLOGIE
        {run(117, 108), "Picture14"},                                              // 8 MORFOLOGIE
        {{165, 152, 139, 126, 113, 100, 88, 74, 61, 48, 35, 22, 9}, "Picture11"},  // 9 PALEOFLAVINKA
        {{131, 119, 107, 95, 84, 71, 59, 47, 35, 23, 11}, "Picture8"},             // 10 SYSTEMATIKA
    },
    .shared = {{35, {2, 9, 10}}, {61, {0, 9}}, {109, {0, 8}}, {113, {8, 9}}, {116, {5, 8}},
               {117, {1, 8}}, {126, {6, 9}}, {129, {5, 6}}, {139, {3, 9}}, {142, {3, 5}},
               {143, {1, 3}}},
};

const QStringList kRows = {
    "EFFLOATVAIANO", "ISKYANJTKKIÉN", "GCYTOLOGIEAFB", "OÝZMANÁTINZYI", "LAVSEIAMAFMZO",
    "OYITOMLTAOGIC", "TLIEESOTLUDOH", "SUJTAMEFFLÓLE", "IRSEIGOLOFROM", "HYUEAKITENEGI",
    "SNDENDROLOGIE", "EKOLOGIEAEBEO", "LIRCOSTEPLINY",
};

// The first sentence's cells turn yellow at the message stage.
const std::vector<int> kFirstPart = {
    2, 4, 6, 8, 10, 12, 16, 18, 20, 24, 26, 41, 43, 45, 46, 50, 55, 57, 60, 62, 67, 69, 70, 72,
    75, 76, 82, 83, 85, 87, 89, 90, 93, 94, 98, 99, 101, 102, 106, 120, 132, 153, 154, 156,
    157, 158, 159, 161, 162, 163, 166, 167, 168, 169};
// Their trap message ends in a full stop.
const std::vector<int> kFullStop = {2, 3, 10, 20, 24, 25, 68, 69, 161, 162, 163, 164,
                                    166, 167, 168, 169};

// The name is what a word's marker in kPuzzle refers to, so the two tables must agree.
struct Card {
    const char* name;
    int column, row;  // from 0
    bool face;        // the cartoon face, else a big "?"
};
// Twelve cards stand against eleven words: Picture12 is no word's marker, so it stays in place
// until messageStage() removes it.
const Card kCards[] = {
    {"Picture2", 0, 0, true},  {"Picture4", 1, 0, false},  {"Picture3", 2, 0, true},
    {"Picture6", 0, 1, false}, {"Picture5", 1, 1, true},   {"Picture12", 2, 1, false},
    {"Picture7", 0, 2, true},  {"Picture10", 1, 2, false}, {"Picture13", 2, 2, true},
    {"Picture8", 0, 3, false}, {"Picture11", 1, 3, true},  {"Picture14", 2, 3, false},
};
// Neighbouring cards overlap by 15 twips, so no strip of the photo shows between them: column 0
// ends at 2535, past the 2520 where column 1 starts. The last column ends at 4920 + 2535 = 7455,
// the photo's width.
constexpr int kCardLeft[] = {0, 2520, 4920};
// How far the puzzle panel's left edge lies right of where it was drawn (360 twips left of the
// window, which cut it): its controls lie that much further left within it.
constexpr int kShift = 360;
constexpr int kCardWidth[] = {2535, 2415, 2535};

// Positions are twips within Frame2, and text is the exact UTF-8 solution that checkAnswers()
// compares with.
struct Answer {
    const char* box;
    int left, top, width;
    QColor back;
    const char* text;
};
// The box numbers go on from the grid's Text1 to Text169, so no name is used twice. The words
// cover 95 cells and leave 74: the 54 of kFirstPart spell the 54 letters of the first answer,
// yellow like its box, and the other 20 spell fotosyntéza (11) and asimilace (9). A change to the
// letters, the words or an answer has to keep these sums.
const Answer kAnswers[] = {
    {"Text170", 120, 240, 7575, QColor(255, 255, 0),
     "flavinka jiným názvem fytologie studuje flóru neboli rostliny"},
    {"Text171", 360, 960, 2415, QColor(Qt::white), "fotosyntéza"},
    {"Text172", 3000, 960, 2415, QColor(Qt::white), "asimilace"},
};
// clang-format on

int cellNumber(int row, int column) {
    // Plain counting: row 2, column 1 is (2 - 1) * 13 + 1 = 14.
    if (row != 7) return (row - 1) * 13 + column;
    // Row 7 runs 79, 80, 82 ... 90, 81, 91.
    if (column <= 2) return 78 + column;
    // Column 3 gives 82 and column 11 gives 90, leaving 81 for column 12, which is why FYZIOLOGIE
    // runs down through 77, 81 and 103. The row still fills 79 to 91 without gap or repeat, as
    // setupGrid() needs to find one place for each number.
    if (column <= 11) return 79 + column;
    return column == 12 ? 81 : 91;
}

bool contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

// The base class turns clicks into play and calls the overrides here: markerFound() lifts cards,
// markersDone() is polled, and messageStage() opens the boxes that checkAnswers() reads. These
// methods find their controls by name, so a name changed in setup() must change there too.
class PlantScienceSearch : public WordSearchWindow {
  public:
    // The play keeps a reference to the puzzle, not a copy, so the puzzle must outlive the window,
    // as this namespace-level constant does.
    PlantScienceSearch() : WordSearchWindow(kFrame, kPuzzle) {}

  protected:
    void setup() override {
        setupFrame();
        // Down to the window's bottom edge, so that no strip of the bare window shows below
        // the background, and as wide as the window, whose edge would cut it.
        auto& page = add<PictureBox>("Picture9", 0, 0, kFrame.width, kFrame.height);
        // Title, face and help share one strip: the title ends at 240 + 3135 = 3375, before the
        // face at 3720, and the help ends at 4440 + 11175 = 15615, inside the window's 15630.
        setupHeading(page, {.title = "Osmisměrka II",
                            .titleWidth = 3135,
                            .faceLeft = 3720,
                            .helpTop = 120,
                            .helpWidth = 11175,
                            .helpHeight = 615,
                            .help = "   V osmisměrce hledej klikáním na políčka správné pojmy "
                                    "související s vědmíni obory biologie. Dávej ale pozor, ať "
                                    "neklikneš na nesprávné písmeno! :-)   Ze zbylých písmen pak "
                                    "sestavíš tajenky..."});

        // From the window's left edge to its right one: what lay in the panel keeps its place
        // on the screen, each control kShift further left within it.
        auto& panel = addIn<Frame>(&page, "Frame1", 0, 840, kFrame.width, 8655);
        panel.setBackColor(rgb(252, 234, 131));
        panel.setAutoFillBackground(true);
        panel.setFont("Arial", 12, true);
        panel.setCaption(
            QStringLiteral("       Osmisměrka - HLEDEJ BIOLOGICKÉ A BOTANICKÉ POJMY:"));
        // The first column lands at 480 - 360 = 120. The grid is 600 * 12 + 615 = 7815 wide, so it
        // ends at 7935, short of the photo at 8040.
        setupGrid(&panel, kRows, cellNumber, 480 - kShift);
        auto& question = addIn<Label>(&panel, "Label2", 8400 - kShift, 360, 7455, 375);
        question.setCaption(QStringLiteral(
            "Co je to pod kartičkami za rostlinu? To zjistíš vyluštěním osmisměrky..."));
        question.setBackColor(Qt::white);
        question.setFont("Arial", 9.75);
        auto& photo = addIn<PictureBox>(&panel, "Picture1", 8400 - kShift, 720, 7455, 7215);
        photo.setAccessibleName(QStringLiteral("rostlina pod kartičkami"));
        // The cards are children of the photo, so hiding one uncovers the part of the plant
        // beneath it. The last row ends at 3 * 1800 + 1815 = 7215, the photo's height.
        for (const Card& c : kCards) {
            auto& card = addIn<PictureBox>(&photo, c.name, kCardLeft[c.column], 1800 * c.row,
                                           kCardWidth[c.column], 1815);
            card.setBackColor(unmarkedColor());
            card.setAutoFillBackground(true);
            if (c.face) {
                // Centred on the card: (2535 - 600) / 2 = 967 from the left by integer division,
                // and 495 + 825 + 495 = 1815 from top to bottom.
                auto& f = addIn<Image>(&card, QString::fromUtf8(c.name) + "Face",
                                       (kCardWidth[c.column] - 600) / 2, 495, 600, 825);
                f.setPicture(flower(f.size()));
            } else {
                auto& q = addIn<Label>(&card, QString::fromUtf8(c.name) + "Mark", 0, 0,
                                       kCardWidth[c.column], 1815);
                q.setCaption(QStringLiteral("?"));
                q.setFont("Arial", 48, true);
                q.setAlignment(vbCenter);
            }
        }
        auto& name = addIn<Label>(&panel, "Label1", 8640 - kShift, 8040, 7215, 375);
        name.setBackColor(Qt::white);
        name.setFont("Arial", 9.75, true);
        name.setVisible(false);

        // The grid ends at 480 + 480 * 12 + 495 = 6735, so this frame fits below it at the same
        // width.
        auto& answers = addIn<Frame>(&panel, "Frame2", 480 - kShift, 6840, 7815, 1695);
        answers.setFont("Arial", 9.75, true);
        answers.setCaption(QStringLiteral("TAJENKA"));
        answers.setVisible(false);
        int number = 0;
        for (const Answer& a : kAnswers) {
            auto& box = addIn<TextBox>(&answers, a.box, a.left, a.top, a.width, 510);
            box.setBackColor(a.back);
            box.setFont("Arial", 15.75);
            // Numbered, so that a screen reader tells the boxes apart.
            box.setAccessibleName(QStringLiteral("tajenka %1").arg(++number));
        }
        auto& check = addIn<CommandButton>(&answers, "Command2", 5760, 960, 1695, 495);
        check.setCaption(QStringLiteral("Kontrola"));
        check.setFont("Arial", 9.75);
        check.setHover(gamesHover());
        check.Click = [this] { checkAnswers(); };

        auto& learn = addIn<CommandButton>(&page, "Command3", 12120, 9600, 3255, 495);
        learn.setCaption(QStringLiteral("Vědní obory biologie a flavinky >>"));
        learn.setFont("Arial", 9.75);
        learn.setHover(learnHover());
        core::wire(learn, *this, windows::PlantScienceChapter, core::Leave::AfterShow);
        auto& back = addIn<CommandButton>(&page, "Command4", 360, 9600, 1935, 495);
        setupBack(back);
        setCancelButton(&back);
        // The timer asks markersDone() every 100 ms; the first true answer stops it and runs
        // messageStage().
        setupPoll(100);
    }

    // The steps depend on each other: the catalogue gives the plant, and the plant gives both the
    // photo's file name and the caption. Any step that fails ends the load there.
    void Form_Load() override {
        appendCode();
        centreOnScreen();
        if (!loadGamePictureWhenSeen(control<PictureBox>("Picture9"), "\\soubory\\pozadi.jpg",
                                     true))
            return;
        QStringList catalogue;
        try {
            core::readPlantCatalogue(catalogue);
        } catch (const common::RuntimeError& e) {
            if (core::isMissing(e)) core::missingContentStop();
            return;
        }
        const std::vector<int> drawable = core::drawableEntries(catalogue);
        // Must come before the draw, since an empty list has no element to index.
        if (drawable.empty()) {
            incompletePlantList();
            return;
        }
        // The draw picks a position in drawable, whose value is in turn an index into the
        // catalogue: with drawable {2, 5, 9}, a draw of 1 gives catalogue[5].
        plant_ = catalogue[drawable[size_t(drawIndex(int(drawable.size())))]];
        // Under the cards until a word is found.
        if (!loadGamePictureWhenSeen(
                control<PictureBox>("Picture1"),
                plantFile(QStringLiteral("\\soubory\\"), plant_, QStringLiteral(".jpg"))))
            return;
        control<Label>("Label1").setCaption(QStringLiteral("Na obrázku je: ") + plant_);
    }

    // May be called again for a word already found, because a click on one of its cells can
    // complete it anew; hiding a hidden card changes nothing.
    void markerFound(int word) override {
        control<PictureBox>(QString::fromUtf8(kPuzzle.words[size_t(word)].marker))
            .setVisible(false);
    }

    bool markersDone() const override { return play().allFound(); }

    void messageStage() override {
        control<PictureBox>("Picture12").setVisible(false);
        // A trapped cell stays black and empty, so the player has to work out its letter from the
        // rest of the sentence.
        for (int n : kFirstPart)
            if (play().state(n) != CellState::Trapped) cell(n).setBackColor(rgb(255, 255, 0));
        // Goes by the puzzle, not by the cell's state, and leaves just the 74 leftover cells on
        // view.
        for (int n = 1; n <= kPuzzle.cells; ++n)
            if (play().isWordCell(n)) cell(n).setVisible(false);
        MsgBox(QStringLiteral("Výborně! V osmisměrce jsi našel(a) všechny pojmy! Ze zbylých "
                              "písmen slož zprávu a zapiš ji do prázdných políček (podle barvy, "
                              "samozřejmě). Piš správně, dodržuj mezery a diakritiku!"),
               vbInformation, QStringLiteral("Tajenka"));
        control<Frame>("Frame2").setVisible(true);
        control<TextBox>("Text170").SetFocus();
    }

    QString trapText(int cell) const override {
        return contains(kFullStop, cell) ? QStringLiteral("Smůla! Označil(a) jsi špané políčko.")
                                         : QStringLiteral("Smůla! Označil(a) jsi špané políčko!");
    }

  private:
    // One wrong box fails the whole check without saying which; the typed text stays for another
    // try.
    void checkAnswers() {
        // The comparison is exact, so capitals, extra spaces and missing diacritics count as
        // errors. fromUtf8 keeps letters such as the é of fotosyntéza intact.
        const bool right = std::all_of(std::begin(kAnswers), std::end(kAnswers), [&](auto& a) {
            return control<TextBox>(QString::fromUtf8(a.box)).Text() == QString::fromUtf8(a.text);
        });
        if (!right) {
            MsgBox(QStringLiteral("Pozor, tajenka obsahuje chybu! Možná jsi jen špatně sestavil "
                                  "text nebo udělal mezeru navíc, můžeš se opravit! Piš správně, "
                                  "dodržuj mezery a diakritiku!"),
                   vbExclamation, QStringLiteral("Tajenka"));
            return;
        }
        MsgBox(QStringLiteral("Správně! Tajenku jsi napsal bez chyby! :-) Nyní se pod obrazkem "
                              "zobrazí název rostliny..."),
               vbInformation, QStringLiteral("Tajenka"));
        // Form_Load() has already put the plant's name in this caption.
        control<Label>("Label1").setVisible(true);
    }

    // The catalogue entry drawn in Form_Load().
    QString plant_;
};

}  // namespace

// The registry receives a factory, so no window is built until that is called.
void registerPlantScienceSearch(FormRegistry& r) {
    r.add(QString::fromUtf8(kFrame.form), [] { return new PlantScienceSearch; });
}

void registerWordSearches(FormRegistry& r) {
    registerPlantCellSearch(r);
    registerPlantScienceSearch(r);
}

}  // namespace games
