// Form111: the word search on the plant cell. The words' labels appear on a drawing of the
// cell; the leftover letters name two naturalists, whose covers open when their names are
// typed, and a third opens when both are.

#include <QPainter>

#include "core/navigation.h"
#include "core/window_ids.h"
#include "games/crossword/clue_drawing.h"
#include "games/wordsearch/word_search_window.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace windows = core::windows;

namespace games {

using namespace ui;

namespace {

// GameWindow keeps a reference to its frame, so this must stay a constant at namespace scope.
// Fields not named here keep their defaults: the menu bar is on and the close box leads to the
// games menu.
const GameFrame kFrame = {.form = windows::CellWordSearch,
                          .caption = "FLAVINKA - Osmisměrka",
                          .code = "111",
                          .width = 14970,
                          .height = 10740,
                          .sizable = true};

// clang-format off
const SearchPuzzle kPuzzle = {
    .columns = 10,
    .cells = 100,
    .words = {
        {{1, 11, 21, 31, 41, 51, 61}, "Label3"},                  // 0 JADÉRKO
        {{4, 15, 26, 37, 48, 59, 70}, "Label13"},                 // 1 VAKUOLA
        {{5, 6, 7, 8, 9}, "Label12"},                             // 2 STĚNA
        {{13, 23, 33, 43, 53}, "Label4"},                         // 3 JÁDRO
        {{19, 18, 17, 16, 15}, "Label1"},                         // 4 BUŇKA
        {{43, 44, 45, 46, 47, 48, 49, 50}, "Label11"},            // 5 RIBOZOMY
        {{60, 59, 58, 57, 56, 55, 54}, "Label8"},                 // 6 PLETIVO
        {{63, 64, 65, 66, 67}, "Label6"},                         // 7 ORGÁN
        {{72, 62, 52, 42, 32, 22, 12, 2}, "Label5"},              // 8 MEMBRÁNA
        {{80, 79, 78, 77, 76, 75, 74, 73, 72, 71}, "Label2"},     // 9 CYTOPLAZMA
        {{81, 82, 83, 84, 85, 86, 87, 88, 89, 90}, "Label7"},     // 10 ORGANISMUS
        {{99, 98, 97, 96, 95, 94, 93, 92, 91}, "Label9"},         // 11 RETIKULUM
    },
    .shared = {{15, {4, 1}}, {43, {3, 5}}, {48, {1, 5}}, {59, {1, 6}}, {72, {8, 9}}},
    .wholeWordRows = {3, 4, 5, 6, 7, 8, 10},
};

// Read row by row, the cells that belong to no word of kPuzzle give HOOGSTRELEN, A, MORVANĚ: the
// first row leaves H (3) and O (10), the second O (14) and G (20), and the last only Ě (100).
// Changing a letter or a word's cells therefore changes the solution as well, and kCovers must
// follow.
const QStringList kRows = {
    "JAHVSTĚNAO", "ANJOAKŇUBG", "DÁÁSTKRELE", "ÉRDNAMUORV", "RBRIBOZOMY",
    "KMOOVITELP", "OEORGÁNANA", "AMZALPOTYC", "ORGANISMUS", "MULUKITERĚ",
};

// A label on the cell drawing, named as the marker of its word in kPuzzle; markerFound looks it up
// by that name. Positions and pointer ends are twips from the drawing's corner.
struct WordLabel {
    const char* name;
    const char* caption;
    int left, top;
    bool pale;  // RGB(252, 234, 131), else RGB(245, 176, 16)
    QLine pointer = {};  // none when null
};

// A pointer has one end on its label and the other in the drawing. For Label2 it runs from (2850,
// 1125) to (4320, 600), the label's left edge, 120 below its top at 480. Three words have no place
// to point to and leave it out.
const WordLabel kLabels[] = {
    {"Label1", "buňka", 4680, 120, true, QLine(4680, 240, 2760, 240)},
    {"Label2", "cytoplazma", 4320, 480, false, QLine(2850, 1125, 4320, 600)},
    {"Label3", "jadérko", 4320, 840, false, QLine(2640, 1560, 4320, 960)},
    {"Label4", "jádro", 4320, 1200, false, QLine(2640, 1920, 4320, 1320)},
    {"Label5", "membrána", 4320, 1560, false, QLine(4320, 1680, 3240, 2160)},
    {"Label6", "orgán", 4680, 1920, true},
    {"Label7", "organismus", 4680, 2280, true},
    {"Label8", "pletivo", 4680, 2640, true},
    {"Label9", "retikulum", 4320, 3000, false, QLine(4320, 3120, 2760, 2040)},
    {"Label11", "ribozomy", 4320, 3360, false, QLine(4320, 3480, 2640, 3240)},
    {"Label12", "stěna", 2640, 4080, false, QLine(3600, 4080, 2760, 3405)},
    {"Label13", "vakuola", 360, 4080, false, QLine(1440, 2160, 1440, 4080)},
};

// A naturalist's name, portrait and text, and the frame that hides them. The name, portrait and
// text are children of the panel, as the frame is, so hiding the frame uncovers them; the question
// mark and the answer box are children of the frame and go with it.
struct Cover {
    const char* frame;
    int left, width;
    const char* mark;  // the "?"
    int markLeft, markTop;
    const char* answer;  // none: the third cover
    const char* nameLabel;
    const char* name;
    const char* portrait;
    const char* bioLabel;
    const char* bio;
    int bioWidth;
    // Where there is an answer box, both entries must be filled: a null one would read as an empty
    // string and match a box left blank.
    std::array<const char*, 2> accepted = {};
};

// Each width is the portrait's 2280 plus bioWidth, 2280 + 1695 = 3975 or 2280 + 2535 = 4815, so
// the cover spans exactly what lies under it.
const Cover kCovers[] = {
    {.frame = "Frame2", .left = 480, .width = 3975, .mark = "Label14", .markLeft = 1440,
     .markTop = 360, .answer = "Text104", .nameLabel = "Label18",
     .name = "Gerrit ter Hoogstrelen", .portrait = "Picture3", .bioLabel = "Label17",
     .bio = " - nizozemský přírodovědec a zakladatel mikrobiologie. Žil v letech 1632 - 1723. "
            "Pozoroval a popsal mikroorganismy a některé lidské buňky.",
     .bioWidth = 1695, .accepted = {"hoogstrelen", "Hoogstrelen"}},
    {.frame = "Frame3", .left = 4920, .width = 3975, .mark = "Label15", .markLeft = 1440,
     .markTop = 480, .answer = "Text105", .nameLabel = "Label19",
     .name = "Matouš Bonifác Morvaně", .portrait = "Picture4", .bioLabel = "Label20",
     .bio = " - český přírodovědec, který se podílel na studiu tkání složených z buněk s jádry. "
            "Byl významným spoluzakladetelem cytologie. Žil v letech 1787 - 1869.",
     .bioWidth = 1695, .accepted = {"morvaně", "Morvaně"}},
    {.frame = "Frame4", .left = 9360, .width = 4815, .mark = "Label23", .markLeft = 1800,
     .markTop = 840, .answer = nullptr, .nameLabel = "Label24", .name = "Edmund Plaxe",
     .portrait = "Picture2", .bioLabel = "Label25",
     .bio = " - anglický vědec, především známý jako autor Plaxova zákona z fyziky. Je zakladatel "
            "biologického pojmu \"buňka\". Při svém pozorování používal jednoduchý mikroskop, "
            "který později zdokonalil Gerrit ter Hoogstrelen. Žil v letech 1635 -1703.",
     .bioWidth = 2535},
};
// clang-format on

int cellNumber(int row, int column) {
    // Rows and columns count from 1, as the cell lists of kPuzzle do: row 2, column 5 is cell 15,
    // the A that VAKUOLA and BUŇKA share.
    return (row - 1) * 10 + column;
}

// Lines drawn over the cell drawing, 2 pixels wide; clicks pass through.
class Pointers : public Control<QWidget> {
  public:
    Pointers(QWidget* parent, const QString& name) : Control<QWidget>(parent, name) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    // Draws the pointers of all labels from the start, whether or not the label is visible yet, so
    // a line may end where its word is still to be found.
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        g.setPen(QPen(Qt::black, 2));
        for (const WordLabel& l : kLabels)
            if (!l.pointer.isNull())
                g.drawLine(toPixels(l.pointer.x1()), toPixels(l.pointer.y1()),
                           toPixels(l.pointer.x2()), toPixels(l.pointer.y2()));
    }
};

// Adds to the common word search what this puzzle has of its own. A found word shows its label on
// the drawing; the message stage then brings out the answer boxes and the check button, and
// checkAnswers hides the covers whose names are right. The covers' visibility is the only record
// of what has been solved.
class PlantCellSearch : public WordSearchWindow {
  public:
    PlantCellSearch() : WordSearchWindow(kFrame, kPuzzle) {}

  protected:
    void setup() override {
        setupFrame();
        // The background picture is the parent of nearly everything else, so the places below are
        // measured from its corner, 120 twips right of the window's.
        auto& page = add<PictureBox>("Picture9", 120, 0, 14775, 10695);
        auto& games = addIn<CommandButton>(client(), "Command2", 2640, 9600, 1935, 495);
        setupGamesMenu(games, true);
        // This button is a child of the window and not of the page, so it has to stay above the
        // page to be seen.
        games.raise();
        setCancelButton(&games);
        setupBack(addIn<CommandButton>(&page, "Command4", 360, 9600, 1935, 495));
        auto& check = addIn<CommandButton>(&page, "Command1", 4680, 9600, 6255, 495);
        check.setCaption(QStringLiteral("Kontrola tajenky"));
        check.setFont("Arial", 11.25, true);
        check.setHover(checkHover());
        // The check has nothing to work on until messageStage shows it together with the answer
        // boxes.
        check.setVisible(false);
        check.Click = [this] { checkAnswers(); };
        auto& learn = addIn<CommandButton>(&page, "Command3", 11160, 9600, 3015, 495);
        learn.setCaption(QStringLiteral("Stavba a funkce rostlin >>"));
        learn.setFont("Arial", 9.75);
        learn.setHover(learnHover());
        core::wire(learn, *this, windows::TheoryMenu, core::Leave::AfterShow);

        setupHeading(page, {.title = "Osmisměrka",
                            .titleWidth = 2775,
                            .faceLeft = 3600,
                            .helpTop = 0,
                            .helpWidth = 9975,
                            .helpHeight = 855,
                            .help = "   V osmisměrce hledej kliknutím na políčko správné pojmy "
                                    "související se stavbou rostlinné buňky. Dávej ale pozor, ať "
                                    "neklikneš na nesprávné písmeno! :-)   Zbylá písmena pak "
                                    "napiš do políček pod otazníky."});
        const char* credits[][2] = {{"Label16", "- zdroj 1. obrázku: vlastní kresba"},
                                    {"Label21", "- zdroj 2. obrázku: vlastní kresba"},
                                    {"Label22", "- zdroj 3. obrázku: vlastní kresba"}};
        // Left, top and width of the credits above, matched by index; the two tables must keep the
        // same order and length.
        const int creditPlace[][3] = {
            {120, 10080, 5655}, {5160, 10320, 3975}, {10320, 10320, 3975}};
        for (int i = 0; i < 3; ++i) {
            auto& c = addIn<Label>(&page, credits[i][0], creditPlace[i][0], creditPlace[i][1],
                                   creditPlace[i][2], 255);
            c.setCaption(QString::fromUtf8(credits[i][1]));
            c.setFont("Arial", i == 0 ? 6.75 : 8.25);
            c.setBackStyle(false);
        }

        auto& panel = addIn<Frame>(&page, "Frame1", 120, 840, 14415, 8655);
        panel.setBackColor(rgb(233, 247, 104));
        panel.setAutoFillBackground(true);
        panel.setFont("Arial", 12, true);
        panel.setCaption(QStringLiteral("Osmisměrka - ROSTLINNÁ BUŇKA"));
        // The letters and the numbering go in together: cellNumber ties each letter of kRows to
        // the cell numbers used in kPuzzle.
        setupGrid(&panel, kRows, cellNumber);
        setupDrawing(panel);
        setupCovers(panel);
        // The A left over between the two names, Czech for "and". It stands in the gap between the
        // first two covers, which end at 4455 and begin at 4920, level with the answer boxes at
        // 5520 + 1800 = 7320. Made after the covers, it lies above their edges.
        auto& a = addIn<TextBox>(&panel, "Text101", 4440, 7320, 495, 495);
        a.setText(QStringLiteral("A"));
        a.setFont("Arial", 18);
        a.setAlignment(Qt::AlignCenter);
        a.setLocked(true);
        a.setVisible(false);
        setupPoll(500);
    }

    void Form_Load() override {
        appendCode();
        // If the background cannot be loaded, the load ends here, before the drawing is tried and
        // the window is centred.
        if (!loadGamePicture(control<PictureBox>("Picture9"), "\\soubory\\pozadi_9.jpg")) return;
        loadGamePicture(control<PictureBox>("Picture1"), "\\soubory\\43_bunka.jpg");
        centreOnScreen();
    }

    // The word is an index into kPuzzle.words: 3 is JÁDRO, whose marker is Label4.
    void markerFound(int word) override {
        control<Label>(QString::fromUtf8(kPuzzle.words[size_t(word)].marker)).setVisible(true);
    }

    // A label appears as soon as its word is found and asks nothing more of the player, so the
    // markers are complete when the words are.
    bool markersDone() const override { return play().allFound(); }

    void messageStage() override {
        // find returns a pointer that is used unchecked, so each of these names must have been
        // made in setup.
        for (const char* name : {"Command1", "Text104", "Text105", "Text101"})
            find<ControlBase>(QString::fromUtf8(name))->setVisible(true);
        MsgBox(QStringLiteral("Správně, všechny pojmy jsi našel(a) :-) Doplň správné znění "
                              "tajenky pro odkrytí utajených políček..."),
               vbInformation, QStringLiteral("Hotovo"));
        // The focus is set after the box has been made visible and the message shown, so that
        // typing can start with the first name.
        control<TextBox>("Text104").SetFocus();
    }

    // The index is ignored: every wrong letter gets the same text.
    QString trapText(int) const override {
        return QStringLiteral("Smůla! Označil(a) jsi špané políčko.");
    }

  private:
    void setupDrawing(Frame& panel) {
        auto& drawing = addIn<PictureBox>(&panel, "Picture1", 6960, 480, 6975, 4815);
        drawing.setBackColor(Qt::white);
        drawing.setAutoFillBackground(true);
        // Made before the labels, so the labels lie above the lines, and as large as the drawing,
        // so the pointers can use the drawing's own coordinates.
        addIn<Pointers>(&drawing, "Lines", 0, 0, 6975, 4815);
        for (const WordLabel& l : kLabels) {
            auto& label = addIn<Label>(&drawing, l.name, l.left, l.top, 2055, 300);
            label.setCaption(QString::fromUtf8(l.caption));
            label.setFont("Arial", 12, true);
            label.setAlignment(vbCenter);
            label.setBackColor(l.pale ? rgb(252, 234, 131) : rgb(245, 176, 16));
            // Hidden until markerFound shows it.
            label.setVisible(false);
        }
    }

    // The order of creation matters: Qt puts a later child above its earlier siblings, so the
    // frame made after the name, portrait and text hides them. Made first, it would leave the
    // solution in sight.
    void setupCovers(Frame& panel) {
        int answers = 0;
        for (const Cover& c : kCovers) {
            auto& name = addIn<Label>(&panel, c.nameLabel, c.left, 5520, c.width, 255);
            name.setCaption(QString::fromUtf8(c.name));
            name.setFont("Arial", 12, true);
            name.setForeColor(Qt::white);
            name.setAlignment(vbCenter);
            name.setBackStyle(false);
            auto& portrait = addIn<PictureBox>(&panel, c.portrait, c.left, 5760, 2280, 2865);
            portrait.setPicture(flower(portrait.size()));
            auto& bio = addIn<Label>(&panel, c.bioLabel, c.left + 2280, 5760, c.bioWidth, 2865);
            bio.setCaption(QString::fromUtf8(c.bio));
            bio.setFont("Arial", 11.25);
            bio.setBackColor(rgb(192, 255, 192));
            bio.setWordWrap(true);
            auto& cover = addIn<Frame>(&panel, c.frame, c.left, 5520, c.width, 3135);
            cover.setBackColor(unmarkedColor());
            cover.setAutoFillBackground(true);
            auto& mark = addIn<Label>(&cover, c.mark, c.markLeft, c.markTop, 1095, 1095);
            mark.setCaption(QStringLiteral("?"));
            mark.setFont("Arial", 48, true);
            mark.setAlignment(vbCenter);
            // The third cover has no box of its own; checkAnswers opens it.
            if (!c.answer) continue;
            auto& answer = addIn<TextBox>(&cover, c.answer, 600, 1800, 2775, 495);
            answer.setBackColor(rgb(233, 247, 104));
            answer.setFont("Arial", 14.25, true);
            answer.setAlignment(Qt::AlignCenter);
            // Numbered, so that a screen reader tells the boxes apart.
            answer.setAccessibleName(QStringLiteral("tajenka %1").arg(++answers));
            // Until the words are found, a cover shows only its question mark.
            answer.setVisible(false);
        }
    }

    // A cover once opened is not closed again, so the two names may be entered in separate tries
    // and in either order.
    void checkAnswers() {
        for (const Cover& c : kCovers) {
            if (!c.answer) continue;
            // The text is compared as typed, letter case and spaces included, which is why each
            // name is listed with a small and a capital initial.
            const QString typed = control<TextBox>(QString::fromUtf8(c.answer)).Text();
            for (const char* ok : c.accepted)
                if (typed == QString::fromUtf8(ok))
                    control<Frame>(QString::fromUtf8(c.frame)).setVisible(false);
        }
        // Asked after the loop, so that the third cover opens in the same press that opens the
        // second of the two.
        if (!control<Frame>("Frame2").Visible() && !control<Frame>("Frame3").Visible())
            control<Frame>("Frame4").setVisible(false);
        // Sounds at every check, whether or not a cover opened.
        dialogs().beep();
    }
};

}  // namespace

// The class is local to this file, so this function is how the rest of the program reaches it. The
// name comes from kFrame, which the window is also built from, so the two cannot differ. Each call
// of the factory makes a new window with a fresh puzzle.
void registerPlantCellSearch(FormRegistry& r) {
    r.add(QString::fromUtf8(kFrame.form), [] { return new PlantCellSearch; });
}

}  // namespace games
