#include "finder/search_window.h"

#include <QHash>
#include <QUrl>
#include <mutex>
#include <utility>
#include <vector>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/settings.h"
#include "common/text_file.h"
#include "core/hand_off.h"
#include "core/icons.h"
#include "core/navigation.h"
#include "core/services.h"
#include "core/window_ids.h"
#include "finder/search_routing.h"
#include "platform/services.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"
#include "ui/tab_order.h"

namespace windows = core::windows;

namespace finder {

using namespace ui;

namespace {
const QString kBackground = QStringLiteral("soubory/pozadi_1.jpg");
const QString kBackWindow = QString(windows::BackgroundWindow);
const QString kTermIndex = QString(windows::TermIndexExport);
const QString kKeywordEditor = QString(windows::KeywordEditor);
const QString kCaption = QStringLiteral("Vyhledávání v FLAVINCE...");

// The keyword files as a window last read them, each with its time and size: the search is
// opened again and again in a lesson, and reads them anew only when one of them has changed.
struct ReadKeywords {
    common::FileStamps stamps;
    QStringList lines;
};

// By the files' paths, one line a file; read in the windows' workers, under the lock.
QHash<QString, ReadKeywords>& readKeywords() {
    static QHash<QString, ReadKeywords> read;
    return read;
}

std::mutex& readLock() {
    static std::mutex lock;
    return lock;
}

KeywordLoad keywordsOf(const QStringList& files) {
    QStringList paths;
    paths.reserve(files.size());
    for (const QString& f : files) paths << common::appPath("soubory/seznamy/" + f);
    const QString key = paths.join('\n');
    auto stamps = common::fileStamps(paths);
    const std::lock_guard lock(readLock());
    auto it = readKeywords().find(key);
    if (it != readKeywords().end() && it->stamps == stamps)
        return {.lines = it->lines, .complete = true};
    KeywordLoad load = finder::loadKeywords(files);
    // Only a complete reading is kept, with the times from before it: a file changed while it
    // was read is read again next time.
    if (load.complete)
        readKeywords().insert(key, {std::move(stamps), load.lines});
    else
        readKeywords().remove(key);
    return load;
}

}  // namespace

Label& KeywordSearch::labelIn(Frame& frame, const QString& name, const QString& caption, int left,
                              int top, int width, int height) {
    auto& l = addIn<Label>(&frame, name, left, top, width, height);
    l.setCaption(caption);
    l.setWordWrap(true);
    return l;
}

// --- shared ---

int KeywordSearch::prefixIndex(const QStringList& lines, const QString& typed) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(typed, Qt::CaseInsensitive)) return i;
    return -1;
}

ListBox& KeywordSearch::list1() const {
    return control<ListBox>("List1");
}

TextBox& KeywordSearch::text1() const {
    return control<TextBox>("Text1");
}

QString KeywordSearch::selectedKeyword() const {
    return list1().Text();
}

Frame& KeywordSearch::setupSearch(const Design& d) {
    setCaption(kCaption);
    setMaxButton(false);
    auto& frame =
        add<Frame>("Frame1", 120, 120, d.frameWidth, d.frameHeight, QStringLiteral("Vyhledávání:"));
    frame.setFont("Arial", 9.75, true);
    frame.setCaption(QStringLiteral("Vyhledávání:"));  // measured in the frame's font
    frame.setBackColor(QColor(255, 255, 255));
    auto& list = addIn<ListBox>(&frame, "List1", 120, d.listTop, d.listWidth, d.listHeight, true);
    list.setFont("Arial", d.listPoints, d.listBold);
    list.setBackColor(QColor(251, 220, 113));
    list.setVisible(false);
    list.setAccessibleName(QStringLiteral("Nalezené klíčové slovo"));
    auto& text = addIn<TextBox>(&frame, "Text1", 120, d.textTop, d.listWidth, d.textHeight);
    text.setFont("Arial", d.textPoints, true);
    text.setAccessibleName(QStringLiteral("Klíčové slovo"));
    text.Change = [this] { Text1_Change(); };
    auto& jump =
        addIn<CommandButton>(&frame, "Command1", d.jumpLeft, d.jumpTop, d.jumpWidth, d.jumpHeight);
    jump.setCaption(QStringLiteral("Přejít  >>"));
    jump.setFont("Arial", d.jumpPoints, d.jumpBold);
    jump.setHover(QColor(0, 200, 20));
    setDefaultButton(&jump);
    ui::setTabOrder({&text, &jump, &list});
    text.SetFocus();
    return frame;
}

namespace {
// A load this long after its window was made (a window made ahead and loaded later) checks
// the files anew rather than take what was read then.
constexpr qint64 kAheadFreshMs = 500;
}  // namespace

void KeywordSearch::readKeywordsAhead(const QStringList& files) {
    aheadFiles_ = files;
    aheadSince_.start();
    ahead_ = std::async(std::launch::async, [files] { return keywordsOf(files); });
}

void KeywordSearch::loadKeywords(const QStringList& files) {
    int error = 0;
    KeywordLoad load;
    std::future<KeywordLoad> ahead = std::move(ahead_);
    const bool readAhead =
        ahead.valid() && aheadFiles_ == files && !aheadSince_.hasExpired(kAheadFreshMs);
    try {
        // The search windows cannot be sized: no more of the background shows than their
        // client area.
        setPicture(loadPictureCorner(common::appPath(kBackground),
                                     QSize(toPixels(ScaleWidth()), toPixels(ScaleHeight()))));
        load = readAhead ? ahead.get() : keywordsOf(files);
        error = load.error;
    } catch (const common::RuntimeError& e) {
        error = e.number();
    }
    auto& list = list1();
    if (list.Sorted())
        // Ordering thousands of lines by the Czech collation is most of the window's load.
        list.addOrderedItems(ListBox::keptListOrder(load.lines));
    else
        list.addItems(load.lines);
    if (load.complete) {
        control<Label>("Label2").setCaption(
            QStringLiteral("Klíčových slov: %1").arg(list.ListCount()));
        list.AddItem(QStringLiteral(" "));
    } else if (error == common::ErrFileNotFound) {
        MsgBox(QStringLiteral("Seznam rejstříku nebyl nalezen! Zkontrolujte instalaci seznamů v "
                              "adresáři programu."),
               vbCritical, QStringLiteral("Chyba"));
    }
}

void KeywordSearch::Text1_Change() {
    auto& list = list1();
    list.setVisible(true);
    const int index = prefixIndex(list.items(), text1().Text());
    list.setListIndex(index);
    if (index >= 0) list.scrollTo(list.item(index), QAbstractItemView::PositionAtTop);
}

bool KeywordSearch::jumpAllowed() {
    if (!text1().Text().isEmpty() && !selectedKeyword().isEmpty()) return true;
    dialogs().beep();
    return false;
}

bool KeywordSearch::termIndexRequested() {
    if (text1().Text() != QStringLiteral("rejstřík")) return false;
    closeOthers();
    core::open(kTermIndex);
    return true;
}

void KeywordSearch::closeOthers(const QStringList& keep) {
    for (const QString& name : forms().loaded())
        if (name != objectName() && name != kBackWindow && !keep.contains(name))
            forms().unload(name);
}

// --- Form105 ---

QString SearchWindow::webSearchUrl(const QString& keyword) {
    return settings::search1() + QString::fromLatin1(QUrl::toPercentEncoding(keyword));
}

void SearchWindow::setup() {
    readKeywordsAhead(searchKeywordFiles());
    setClientSize(5070, 3330);
    auto& frame = setupSearch({.frameWidth = 4815,
                               .frameHeight = 2415,
                               .listTop = 360,
                               .listWidth = 3255,
                               .listHeight = 330,
                               .listPoints = 11.25,
                               .listBold = true,
                               .textTop = 720,
                               .textHeight = 375,
                               .textPoints = 11.25,
                               .jumpLeft = 3480,
                               .jumpTop = 240,
                               .jumpWidth = 1215,
                               .jumpHeight = 495,
                               .jumpPoints = 9.75,
                               .jumpBold = false});
    control<CommandButton>("Command1").Click = [this] { Command1_Click(); };
    auto& hint = labelIn(frame, "Label36",
                         QStringLiteral("- napiš klíčové slovo, které hledáš.  Je-li slovo "
                                        "nalezeno, stistkni \"přejít  >>\"..."),
                         120, 1080, 3375, 495);
    hint.setFont("Arial", 8.25);
    hint.setForeColor(QColor(0, 0, 192));
    addIn<Frame>(&frame, "Line1", 240, 1560, 3240, 15);
    labelIn(frame, "Label1",
            QStringLiteral("Vyhledávat můžete názvy rostlin nebo biologické pojmy uvedené v "
                           "programu. Nová klíčová slova si můžete i přidávat:"),
            120, 1590, 3495, 615)
        .setFont("Arial", 8.25);
    // Below the three lines above, down to the frame's bottom edge: at the end of their last
    // line, it lay over it.
    auto& count = labelIn(frame, "Label2", QStringLiteral("x"), 2640, 2205, 2055, 210);
    count.setFont("Arial", 8.25, true);
    count.setForeColor(QColor(0, 0, 128));
    auto& web = addIn<Image>(&frame, "Image7", 3600, 840, 1050, 1020);
    web.setPicture(core::searchIcon(QSize(toPixels(1050), toPixels(1020))));
    web.Click = [this] { Image7_Click(); };
    web.setAccessibleName(QStringLiteral("Vyhledat na webu"));

    auto& add = this->add<CommandButton>("Command3", 240, 2640, 1455, 495);
    add.setCaption(QStringLiteral("Přidat nové..."));
    add.setFont("Arial", 9.75);
    add.Click = [this] { Command3_Click(); };
    auto& keyboard = this->add<Image>("Image1", 2280, 2640, 480, 480);
    keyboard.setPicture(core::keyboardIcon(QSize(toPixels(480), toPixels(480))));
    keyboard.Click = [this] { Image1_Click(); };
    keyboard.setAccessibleName(QStringLiteral("Klávesnice"));
    this->add<Frame>("Line2", 1800, 2880, 1440, 15);
    auto& close = this->add<CommandButton>("Command2", 3360, 2640, 1455, 495);
    close.setCaption(QStringLiteral("Zavřít"));
    close.setFont("Arial", 9.75);
    close.Click = [this] { Unload(); };
    setCancelButton(&close);
    ui::setTabOrder({&text1(), &close, &control<CommandButton>("Command1"), &list1(), &add});
    centreOnScreen();
}

void SearchWindow::Form_Load() {
    control<Image>("Image1").setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    control<Image>("Image7").setToolTipText(QStringLiteral("Vyhledat na ") +
                                            settings::search1Name() + QStringLiteral(" >>"));
    loadKeywords(searchKeywordFiles());
}

void SearchWindow::Command1_Click() {
    if (!jumpAllowed()) return;
    const QString keyword = selectedKeyword();
    const QStringList keep = termIndexRequested() ? QStringList{kTermIndex} : QStringList{};
    int hit = -1;
    const auto& rows = searchRoutes();
    try {
        hit = firstHit(rows, keyword);
    } catch (const common::RuntimeError& e) {
        if (e.number() == common::ErrFileNotFound || e.number() == common::ErrPathNotFound)
            MsgBox(QStringLiteral("Položka chybí v rejstříku! Zkontrolujte instalaci seznamů v "
                                  "adresáři programu."),
                   vbCritical, QStringLiteral("Chyba"));
        return;
    }
    // The other windows close only for a hit: a word that is not found, or a list file that
    // is missing, leaves the pupil in the chapter they came from, not alone with the search.
    if (hit < 0) return;
    // Every jump opens its chapter freshly loaded, so a hand-off is never there twice.
    closeOthers(keep);
    const SearchRoute& row = rows[hit];
    const QString window = QString::fromUtf8(row.window);
    core::open(window);
    // In front of the chapter, ready for the next keyword: typing goes on in the box, not on
    // the button pressed.
    if (forms().isLoaded(window))
        ShowInFrontOf(forms().get(window));
    else
        Show();
    text1().SetFocus();
    if (row.route == Route::List1) core::handOffItem(window, keyword);
    if (row.route == Route::List2) core::handOff(window, QStringLiteral("List2"), keyword);
}

void SearchWindow::Command3_Click() {
    closeOthers();
    core::adminGate(*this, kKeywordEditor);
}

void SearchWindow::Image1_Click() {
    core::onScreenKeyboard();
    text1().SetFocus();
}

void SearchWindow::Image7_Click() {
    if (text1().Text().isEmpty() || selectedKeyword().isEmpty()) {
        dialogs().beep();
        return;
    }
    platform::shell().open(webSearchUrl(selectedKeyword()));
}

}  // namespace finder
