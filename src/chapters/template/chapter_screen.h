#pragma once
// The chapter screen: a list of items (plants), the picture and texts of the chosen item, a
// panel with the family characteristic and the tabs for notes, questions, added pictures and
// added files. One class serves every chapter; what a chapter changes is its ChapterInfo row
// and, for the few chapters with extras, a subclass (the row's `make`) that overrides the
// hooks below.

#include <QColor>
#include <QString>
#include <functional>
#include <vector>

#include "chapters/chapter_paths.h"
#include "chapters/template/family_layout.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/picture_view.h"
#include "core/window_ids.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/form.h"
#include "ui/prepared_pictures.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/toolbar.h"

namespace chapters {

// A picture of the family panel: the picture box and its file (panelPictureFile).
struct PanelPhoto {
    QString box;
    QString file;
};

// A fixed caption of the family panel, lying on a photo box or (empty box) on the panel. On a
// photo it lies at its place (twips of the photo) over the part it names, and a thin leader
// line runs from it to the spot (toX, toY) of that part when the row gives one.
struct PanelCaption {
    QString box;
    QString text;
    int left = 60, top = 60;
    int toX = -1, toY = -1;
    int width = 0;  // from 0: wrapped at this width, not the photo's
};

// Lays the caption `c` on its photo `in` under the control name `name`: transparent, black on
// a white halo so that it reads on any photo, wrapped when it is wider than the photo, kept
// inside it, with its leader line.
ui::Label& addPhotoCaption(ui::Form& w, QWidget* in, const QString& name, const PanelCaption& c);

// A button or designed picture of the family panel that leads to another chapter; the chapter
// unloads before its target shows.
struct PanelLink {
    QString name;
    QString caption;  // a button's; empty: a designed picture
    int left, top, width, height;
    QString target;
    QString accessible{};  // what a screen reader says of a designed picture
};

// A tree whose wood the wood viewer shows when the item is chosen.
struct WoodRow {
    QStringList items;  // the List1 lines, compared exactly
    QString picture;    // below soubory/
    QString caption;    // the viewer's caption
    QString text;       // below soubory/texty/
};

struct ChapterInfo;
class ChapterScreen;

// What Page Up and Page Down do: move between the list selectors (or through the item list),
// send the arrow keys, or always step through the item list.
enum class PageKeys { Selectors, Arrows, ItemList };

// Makes a chapter's window; a chapter that adds something of its own names its subclass.
using ChapterFactory = ChapterScreen* (*)(const ChapterInfo&);
ChapterScreen* newChapterScreen(const ChapterInfo& info);

// The window's fixed texts.
struct ChapterTexts {
    QString caption{};                                              // the window caption
    QString groupLabel = QStringLiteral("- dvouděložné - čeleď:");  // Label1
    QString heading{};                                              // Label2
    QString characteristicButton{};                                 // Command3
};

// Where the chapter's buttons, menus and close box lead.
struct ChapterNavigation {
    QString home = QString(core::windows::DicotMenu);  // Command1 and its caption
    QString homeCaption = QStringLiteral("> Dvouděložné <");
    QString closeTo = QString(core::windows::MainMenu);  // what the close box shows
    QString ownMenuItem{};                      // the chapter's own "Výuka" item, disabled
    // When the "Výuka" items unload the chapter: a hub shows the target first.
    core::Leave teachingLeave = core::Leave::BeforeShow;
};

// The item list (List1) and what fills it: the plant selectors with their lists and prompts,
// and the family list of the group chapters.
struct ChapterLists {
    QColor colour{};              // the item list and the highlighted selector
    bool colourItemList = true;   // false: only Option3 takes the colour
    bool colourCounter = false;   // the item counter in the chapter colour
    bool selectors = true;        // Option1-6, "+", Label1; without them List1 is fixed
    bool sorted = false;          // List1 sorted without the template's selectors
    QStringList captions{};       // Option1, 2, 3; empty: the plant captions
    QStringList prompts{};        // the strip's prompt for Option1, 2, 3; empty: the plants'
    QString wild{};               // Option1's list below soubory/seznamy/; empty: "<name> plané"
    QString cultivated{};         // Option2's; empty: "<name> pěstované"
    QStringList all{};            // Option3 reads these in turn; empty: "<name> vše"
    bool allAreFamilies = true;   // a missing one of `all`: the family list message
    bool familyList = false;      // the family selectors Option4 and Option5, List2, the counter
    QString familyStem{};         // "<stem> čeledi.txt" and "… latinsky.txt"; empty: the name
    QString counter = QStringLiteral("Label48");  // the item counter of a family list
    QString preselect{};      // a family whose own request flag the load honours
    QString requestWindow{};  // the load honours the dicot family requests of this window
};

// The item display: the chosen item's picture and texts and the buttons on its photo.
struct ChapterItem {
    QString filePrefix{};     // begins the names of the items' picture and text files
    bool fruitButton = true;  // Command9 "plod >>" for an item with a fruit picture
    QString woodButton{};     // the wood viewer's button on the photo, with woods
    QString woodCaption{};
    int woodTop = 6720;
    QString woodPrompt = QStringLiteral("Vyberte položku!");  // the wood button without an item
    std::vector<WoodRow> woods{};
    QString widePicture{};  // the item whose second picture opens in a window this wide
    int widePictureWidth = 0;
};

// The family panel (Picture13), which Command3 shows in the item display's place.
struct ChapterPanel {
    QString heading{};                                  // the heading strip while the panel shows
    QString background = QStringLiteral("pozadi.jpg");  // below soubory/
    QString folder{};  // below soubory/image/ for the photos; empty: the name
    // The chapter places the panel's pictures and captions itself; otherwise the photos stand
    // in a row above the characteristic.
    bool designed = false;
    std::vector<PanelPhoto> photos{};
    std::vector<PanelCaption> captions{};
    std::vector<PanelLink> links{};
    // Further rich texts the chapter loads as required content, below the application folder.
    QStringList requiredTexts{};
};

// The characteristic on the panel (RichTextBox6) with its toolbar (Toolbar4) and its "E".
struct ChapterCharacteristic {
    bool shown = true;  // RichTextBox6, Toolbar4 and "E" are there
    int left = 120;     // its place and width in the panel, twips
    int top = 4800;
    int width = 6615;
    int tools = 3480;     // left of Toolbar4; "E" stands 2160 right of it
    int toolsTop = 9480;  // the row of Toolbar4 and "E" under the box
    int editLeft = 0;     // "E" elsewhere than 2160 right of the toolbar; 0: there
    // The box ends where the row of its toolbar and "E" begins, so that neither lies over
    // its text (twips, at the base height).
    int height() const { return toolsTop - top; }
    int editAt() const { return editLeft > 0 ? editLeft : tools + 2160; }
    QString editButton = QStringLiteral("Command26");  // the "E"
    bool adminShowsEdit = false;  // the administrator sees "E" without its marker file
    // The file stem below soubory/texty/skupiny/ and the dirty value; empty: the chapter key.
    QString key{};
};

// What the resize and the caption frame do beyond the template's layout.
struct ChapterLayout {
    double headingLarge = 16;     // Label2 in the large font set, points
    double headingSmall = 14;     // and in the small one
    bool fixedEditFrame = false;  // editing the description moves the frame by fixed values
    bool tabDoubleClick = false;  // SSTab1 widens over the item area and back
};

// The QR codes: the item's QR box, the notes' button and the names of the pictures saved.
struct ChapterQr {
    QString box = QStringLiteral("Picture12");   // shows the item's QR code; empty: none
    bool tooltip = false;                        // the box says that a click saves the code
    QString note = QStringLiteral("Command23");  // the "poznámka do QR" button
    QString stem{};  // an added photo's QR picture "_<stem>_<file>.bmp"; empty: the name
    QString key{};   // the key of the notes' QR picture; empty: the chapter key
};

// The two web buttons of the notes tab.
struct ChapterWeb {
    // What they look up while no item is chosen: the family's Latin name on the first engine,
    // its Czech name on the second.
    QString searchLatin{};
    QString searchCzech{};
    bool searchesItem = true;  // the search looks up the chosen line and makes it current
    QString page1{};           // pages the buttons open in place of a search
    QString page2{};
};

// The keyboard: the presenter's keys, Page Up and Page Down, the tab order.
struct ChapterKeys {
    bool presenter = true;  // F5, ".", Page Up and Page Down of the chapter screen
    PageKeys paging = PageKeys::Selectors;
    QStringList moreSelectors{};  // further selectors that Page Up and Page Down move between
    bool tabStops = true;         // the load limits the tab order to the selectors and buttons
};

// The user's files: the names of old the chapter reads, the dirty value and the rules of the
// saves.
struct ChapterSaving {
    QString userStem{};     // the selection and legacy notes files of old; empty: the key
    QString legacyNotes{};  // the plain notes of old, when not named by the key
    QString dirtyName{};    // the value the notes and questions dirty flags take; empty: the key
    // The save takes a caption box only to the file its display read it from, never after that
    // read failed, and leaves the files' permissions as they are.
    bool strict = false;
    bool beeps = true;            // the caption save beeps before it writes
    bool addMakesFolder = false;  // adding makes a missing folder and reports a failed copy
};

// A chapter's facts: which chapter it is and the class of its window, then its parts. A row
// names only what differs from the template's defaults.
struct ChapterInfo {
    QString key;                              // the chapter's row in the catalogue: "bobovite"
    QString window{};                         // from the catalogue: "Form5"
    QString name{};                           // from the catalogue: "bobovité"
    QString historyCode{};                    // from the catalogue: "5"
    ChapterFactory make = &newChapterScreen;  // the window's class
    ChapterTexts texts{};
    ChapterNavigation navigation{};
    ChapterLists lists{};
    ChapterItem item{};
    ChapterPanel panel{};
    ChapterCharacteristic characteristic{};
    ChapterLayout layout{};
    ChapterQr qr{};
    ChapterWeb web{};
    ChapterKeys keys{};
    ChapterSaving saving{};
};

// A chapter's window of its own class.
template <class Screen>
ChapterScreen* screenOf(const ChapterInfo& info) {
    return new Screen(info);
}

// The rows with window, name and history code from their chapters' rows in the catalogue.
std::vector<ChapterInfo> fromCatalogue(std::vector<ChapterInfo> rows);
// The row of `window` among `rows`, or nullptr.
const ChapterInfo* rowOf(const std::vector<ChapterInfo>& rows, const QString& window);

// The stem of the selection file and of the legacy notes: the key, or the row's own.
QString userStem(const ChapterInfo& info);
// The folder below soubory/image/ of the panel photos.
QString panelFolderOf(const ChapterInfo& info);
// What the notes and questions dirty flags hold for this chapter.
QString dirtyNameOf(const ChapterInfo& info);
// The characteristic's stem and dirty value.
QString characteristicKeyOf(const ChapterInfo& info);

// What the row gives the layout; the caller adds the window's size and state.
LayoutInput layoutInput(const ChapterInfo& info);

// The family panel and its photos' places as the design makes them, in twips.
constexpr int kPanelWidth = 9615;
constexpr int kPanelHeight = 9855;
constexpr int kPanelPhotoSide = 1800;

// Where a chapter's load puts its pictures, in twips: the panel, and each photo's box (an
// empty size leaves the photo out). Unset, the template's own: its panel, and its ten places
// for photos, none when the panel is designed.
struct PicturePlaces {
    QSize panel{kPanelWidth, kPanelHeight};
    std::function<QSize(const PanelPhoto& photo)> photo{};
};

// The pictures the chapter screen of `info` shows as it loads, each as its load asks for it:
// the panel's background covering the panel, then the panel photos covering their boxes.
std::vector<ui::PictureAhead> picturesAtLoad(const ChapterInfo& info,
                                             const PicturePlaces& places = {});

// Marks a stretch in which the screen itself fills boxes, so their changes are not the user's.
struct Filling {
    bool& flag;
    explicit Filling(bool& f) : flag(f) { flag = true; }
    ~Filling() { flag = false; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;
};

class ChapterScreen : public ui::Form, public core::SavesOnStop {
  public:
    explicit ChapterScreen(const ChapterInfo& info);
    const ChapterInfo& info() const { return info_; }

    // The closing saves: notes, questions and characteristic whose dirty flag names this
    // chapter (saveClosingTexts).
    void saveDirtyTexts() override;

    // dH: the window's outer height less the design height.
    int heightDelta() const;

    // The rich-text commands by the names the toolbars give them ("tucne", "tucne2",
    // "barvaz", "ulozit"); false for a name that is no command of this screen.
    bool runCommand(const QString& name);
    virtual void ulozit();
    virtual void kone();

    // Every dirty text of this chapter, each tried on its own; a failed write says so.
    // False when any write failed.
    bool saveClosingTexts();

    // The printouts (chapter_print.cpp): `tisk` is what the description toolbar's "tisk"
    // runs, the rest are the items of the menu "Tisk".
    void tisk();
    void t_popis();
    void t_obr();
    void t_obr_popis();
    void t_poznamky();
    void t_otazky();

    // The QR box (chapter_qr.cpp), for the item display and the photo display: the
    // placeholder, and the QR code of the heading strip's text for what is shown now, the
    // current item or the added photo `photo`. A click on the box saves only a code made here
    // for what is shown.
    void showQrPlaceholder();
    // The QR view is on: the chapter has its QR box and `Check5` is ticked.
    bool qrViewOn();
    void showQrCode(const QString& photo = QString());

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_Unload() override;
    void Form_Resize() override;
    void Form_KeyDown(int& key, int shift) override;

    // Hooks for the chapters that differ.
    virtual void buildPanel();               // the family panel's design
    void addCharacteristic();                // RichTextBox6 and its "E" on the panel
    virtual void loadPanel();                // its required content; raises 53/76 for the stop
    virtual void afterGeometry() {}          // the load, after the window geometry
    virtual void afterNotes() {}             // the load, after the notes
    virtual void applyLayout();              // the resize
    void applySteps(const LayoutResult& r);  // puts a layout's steps and fonts on the controls
    virtual bool plantListMode() const;
    virtual void plantSelector(int option);  // Option1, 2, 3, 6 Click
    virtual bool pictureButtonAllowed() { return true; }

    // Loads one required content file; a missing one is the missing-content stop (false), a
    // bad one is skipped so the rest still loads.
    bool loadRequired(const std::function<void()>& load);
    // The pictures of this load: decoded while the load goes on, shown when it ends (those of
    // a hidden panel when it shows). Only while Form_Load runs.
    ui::PictureLoads& panelPictures() { return *pictures_; }
    bool loadQuestions();  // the practice questions, required
    // Whether the questions box may replace its file at the closing saves.
    void setQuestionsWritable(bool writable) { questionsWritable_ = writable; }
    // Fills and shows a picture pop-up (Form22, Form25, Form28) with `picture`; a missing
    // picture says so and leaves a pop-up that was closed closed. False when not shown.
    bool popUp(const QString& window, const QString& picture,
               const std::function<void(ui::Form&, core::PictureView&)>& fill);
    void highlightSelector(int option);
    void fillFromFile(ui::ListBox& list, const QString& path, bool silent);
    QString selectorFile(int option) const;
    QString selectorPrompt(int option) const;
    // The choice of an added photo, after the lists were cleared.
    virtual void photoChosen() {}
    void List1_Click();
    virtual void Command18_Click();  // "<< editovat text"
    bool mayEditTexts() const;
    // Whether the caption box (or the feature box) holds the text of its file, or was emptied
    // for a file that is absent, since the last display; typing into it also sets it.
    bool captionWritable(bool feature) const {
        return feature ? featureWritable_ : descriptionWritable_;
    }
    // Re-reads the added pictures, which clears the chosen one.
    void refreshPhotos();
    // "+ >>" and "- >>" of the caption frame.
    void Command15_Click();
    void Command16_Click();
    // The item display of `item`'s picture and texts; `current`: it becomes the current item.
    void showItem(const QString& item, bool current);
    // The closing saves of a chapter's own further texts, after the template's; false when a
    // write failed.
    virtual bool saveOwnTexts() { return true; }
    // One closing write; a failure says so.
    bool closingWrite(ui::RichTextBox& box, const QString& path);
    // The fruit pop-up of `item`.
    void showFruit(const QString& item);
    // Extra picture `suffix` ("_2") of `item` in the picture window.
    void showExtraPicture(const QString& item, const QString& suffix);
    // The "obrázek" buttons and the photo: the chosen line's extra picture.
    virtual void openPicture(const QString& suffix);
    // The term of web search 0 or 1: the chosen line, else the row's own term.
    virtual QString searchWord(int engine);
    // A formatting toolbar (2 to 5) with its keys, hidden, in `in`.
    ui::Toolbar& makeFormatBar(QWidget* in, int n, int left, int top);
    // The caption boxes' files as the last display read them, for the strict save; empty: that
    // box goes nowhere.
    QString descriptionFile_;
    QString featureFile_;
    bool filling_ = false;  // the screen itself is filling the caption boxes

    ui::OptionButton& option(int n) {
        return control<ui::OptionButton>(QStringLiteral("Option%1").arg(n));
    }
    ui::ListBox& list1() { return control<ui::ListBox>("List1"); }
    ui::RichTextBox& strip() { return control<ui::RichTextBox>("RichTextBox2"); }
    ui::PictureBox& panel() { return control<ui::PictureBox>("Picture13"); }

    // The plant selectors; Option6 is the fourth.
    static constexpr int kPlantOptions[] = {1, 2, 3, 6};

    ChapterInfo info_;
    bool stopped_ = false;  // the missing-content stop ended the load

  private:
    ui::PictureLoads* pictures_ = nullptr;

  private:
    void setupMenus();
    void setupLeftColumn();
    void setupSelectors();
    void setupColumnButtons();
    void setupPicture();
    void setupCaptionFrame();
    void setupTabs();
    void setupHover();
    void applyMarkers();
    void limitTabStops();
    void loadNotes();
    void setFolders();
    void openWood();
    void Command9_Click();
    void Command3_Click();
    void SSTab1_DblClick();

    // Editing (chapter_edit.cpp).
    void setupEditing();
    void toolbarClick(int toolbar, const QString& key);
    void format(const QString& stem, ui::RichTextBox& box);
    void vyjmout();
    void kopirovat();
    void vlozit();
    void zpet();
    void klavesnice();
    void Command7_Click();
    void Command26_Click();
    // `makeWritable`: a read-only file is made writable first (the texts of the content tree).
    bool writeBox(ui::RichTextBox& box, const QString& path, bool makeWritable = false);

    // Added pictures and files (chapter_added.cpp).
    void setupAdded();
    void File1_Click();
    void Command19_Click();
    void Command20_Click();
    void File2_DblClick();
    void Command21_Click();
    void Command22_Click();

    // chapter_web.cpp
    void setupWebSearch();
    void webSearch(int engine);
    // chapter_keys.cpp
    bool editToolbarShown() const;
    void stepItemList(int by);
    // chapter_print.cpp
    void setupPrinting();
    void printCommand(const QString& name);
    // chapter_qr.cpp
    void setupQrCodes();
    ui::PictureBox& qrBox() { return control<ui::PictureBox>(info_.qr.box); }
    QString shownQrSubject();
    void Check5_Click();
    void Command23_Click();
    void QrBox_Click();
    QString qrMadeFor_;  // what the QR box's code was made for on this screen, or empty

    bool loading_ = true;
    // A box may be written back: its file was read into it (or found missing, so the box was
    // emptied) by the last display or the load, or the user has typed into it since.
    bool descriptionWritable_ = false;
    bool featureWritable_ = false;
    bool questionsWritable_ = false;
    bool notesWritable_ = true;  // false once the notes file was there but could not be read
    bool characteristicWritable_ = false;
    QColor colour_ = Qt::black;  // the colour dialog's colour, kept for the next one
};

}  // namespace chapters
