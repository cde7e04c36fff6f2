/*
 * Puts the key window together and runs its main path: a criterion fills the candidate list, a
 * candidate brings up its photo and texts, and the jump button then leads on to the chapters. An
 * option button, the month box and the threat class box each refill the same list, after clearing
 * the last candidate's view. The controls are made in setup and looked up by name afterwards, so
 * setup has to run before the load and the handlers. A resize asks the layout for new places and
 * type sizes, and the captions are then fitted into them.
 */
#include "finder/key_window.h"

// The key's design and load, its criteria, the candidate list and the candidate view.

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>

#include "common/app_folder.h"
#include "common/runtime_error.h"
#include "common/safe_name.h"
#include "common/text_file.h"
#include "common/version.h"
#include "core/history.h"
#include "core/icons.h"
#include "core/messages.h"
#include "core/navigation.h"
#include "core/search_button.h"
#include "core/services.h"
#include "core/state.h"
#include "core/window_ids.h"
#include "core/window_roles.h"
#include "finder/key_layout.h"
#include "finder/key_tables.h"
#include "platform/services.h"
#include "ui/choice_controls.h"
#include "ui/combo_box.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/fit_text.h"
#include "ui/forms.h"
#include "ui/layout_steps.h"
#include "ui/prepared_pictures.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"
#include "ui/timer.h"
#include "ui/toolbar.h"

namespace windows = core::windows;

namespace finder {

using namespace ui;

namespace {

// These texts are shown in the controls but stand in no list; the first also ends up in the jump
// caption until a plant is described.
const QString kPrompt = QStringLiteral("klikni na název rostliny...");
const QString kMonthPrompt = QStringLiteral("vyber měsíc...");
const QString kClassPrompt = QStringLiteral("ohrožené druhy - vyber...");

// The program's colour values: blue × 65536 + green × 256 + red.
// A colour given as the decimal number of the original (red in the low byte).
QColor vbColour(unsigned c) {
    // For example 15335395 is 233 × 65536 + 255 × 256 + 227, which gives red 227, green 255 and
    // blue 233. The criteria table holds its colours the other way round, as 0xRRGGBB, and must
    // not pass through here.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The two boxes show a text of their own, yet only a line picked from the list counts: typing
// changes nothing and Enter picks nothing.
class PickOnly : public QObject {
  public:
    using QObject::QObject;
    // Returning true swallows the event, which happens for the two Enter keys alone. Other keys go
    // on to the line edit, whose read-only state keeps typing out.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
};

ComboBox& addPickBox(Form& form, const QString& name, int left, int top, int width) {
    auto& box = form.add<ComboBox>(name, left, top, width, 315);
    // Editable only so that setEditText can show a text that is no line of the list; the next
    // settings take the editing away again.
    box.setEditable(true);
    box.setInsertPolicy(QComboBox::NoInsert);
    box.lineEdit()->setReadOnly(true);
    // The box is the filter's parent, so Qt deletes the filter together with it.
    box.lineEdit()->installEventFilter(new PickOnly(&box));
    box.setFont("Arial", 9);
    return box;
}

}  // namespace

KeyWindow::KeyWindow() : Form(kName) {}

// Looked up by name at each call, so it can be used once setupCandidates has added the list;
// notes() likewise needs setupNotes.
ListBox& KeyWindow::list1() {
    return control<ListBox>("List1");
}

RichTextBox& KeyWindow::notes() {
    return control<RichTextBox>("RichTextBox4");
}

void KeyWindow::setup() {
    setBorderStyle(BorderStyle::Sizable);
    setFrameAllowance(kDesignAllowanceWidth, kDesignAllowanceHeight);
    setupMenus();
    setClientSize(kDesignClientWidth, kDesignClientHeight);
    // Below its design size the layout would push controls out of the window.
    setMinimumClientSize(kDesignClientWidth, kDesignClientHeight);
    setCaption(QStringLiteral("Jednoduchý klíč k určování rostlin..."));

    auto& heading = add<Label>("Label4", 480, 0, 9135, 375);
    heading.setCaption(
        QStringLiteral("Jednoduchý klíč k určování rostlin - přehled dostupných položek:"));
    heading.setFont("Arial", 12, true);
    heading.setForeColor(vbColour(32768));
    // A transparent ground lets the window's background picture show through.
    heading.setBackStyle(false);

    setupCriteria();
    setupCandidates();
    setupButtons();
    // The side panel makes the tab control that setupNotes fills, so these two calls cannot change
    // places.
    setupSidePanel();
    setupNotes();

    auto& version = add<Label>("Label3", 6840, 10200, 8055, 255);
    version.setAlignment(vbRightJustify);
    version.setFont("Arial", 8);
    version.setBackStyle(false);
    // The timer polls both lists for their counts, so code that fills or clears a list need not
    // touch the counters.
    addTimer("Timer2", 100, true).onTimer = [this] { Timer2_Timer(); };
}

void KeyWindow::setupCriteria() {
    for (const Criterion& c : criteria()) {
        auto& o = add<OptionButton>(QStringLiteral("Option%1").arg(c.option), c.left, c.top,
                                    c.width, c.height, QString::fromUtf8(c.caption));
        o.setFont("Arial", 9, true);
        o.setBackColor(QColor(QRgb(c.backColour)));
        o.setAutoFillBackground(true);
        const int n = c.option;
        // Acts only while its button is set, so a button that is being cleared, as in
        // deselectOptions, does not read its list.
        o.Click = [this, n] {
            if (control<OptionButton>(QStringLiteral("Option%1").arg(n)).Value()) Option_Click(n);
        };
    }
    auto& months = add<Label>("Label9", 10320, 840, 1815, 255);
    months.setCaption(QStringLiteral("vyber měsíc květu:"));
    months.setFont("Arial", 8);
    months.setBackStyle(false);
    auto& monthBox = addPickBox(*this, "Combo1", 10320, 1080, 2055);
    monthBox.setBuddy(months);
    monthBox.Click = [this] { Combo1_Click(); };
    auto& classes = addPickBox(*this, "Combo2", 9600, 1680, 2775);
    // No caption: its prompt, shown in the box, says what it offers.
    classes.setAccessibleName(QStringLiteral("ohrožené druhy"));
    classes.setForeColor(vbColour(255));
    // Like the month box, this one reports a pick through its handler, which then resets the other
    // criteria.
    classes.Click = [this] { Combo2_Click(); };
}

void KeyWindow::setupCandidates() {
    auto& title = add<RichTextBox>("RichTextBox2", 120, 1680, 9375, 375);
    // One line high and without a scroll bar, as it holds the prompt, a plant's description or an
    // error text; List1_Click reads the description back from here for the jump button.
    title.setLocked(true);
    title.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    title.document()->setDefaultFont(QFont("Arial", 11, QFont::Bold));
    title.setAccessibleName(QStringLiteral("název rostliny"));

    auto& list = add<ListBox>("List1", 120, 2550, 2535, 6240, true);
    list.setBackColor(vbColour(15335395));
    list.setFont("Arial", 10);
    list.setAccessibleName(QStringLiteral("rostliny"));
    list.Click = [this] { List1_Click(); };
    auto& counter = add<Label>("Label51", 120, 8880, 2535, 255);
    counter.setBackColor(vbColour(15335395));
    counter.setAutoFillBackground(true);
    counter.setFont("Arial", 8, true);

    auto& leaf = add<Image>("Image7", 3480, 2400, 600, 825);
    leaf.setPicture(core::searchIcon(QSize(toPixels(600), toPixels(825))));
    auto& hint = add<Label>("Label28", 4320, 2760, 1935, 975);
    hint.setCaption(QStringLiteral("- vyber si rostlinu podle barvy a dalších kritérií..."));
    hint.setWordWrap(true);
    hint.setFont("Arial", 10, true);
    hint.setForeColor(vbColour(16711680));
    hint.setBackStyle(false);

    // Added after Image7 and Label28, whose places lie within its area, so it covers them once a
    // plant is chosen. It starts hidden to leave them in view.
    auto& photo = add<PictureBox>("Picture1", 2760, 2160, 9615, 7215);
    photo.setAutoFillBackground(true);
    photo.setVisible(false);
    photo.setAccessibleName(QStringLiteral("fotografie rostliny"));
    // Both smaller pictures end at the photo's right edge: 6360 + 3255 and 7680 + 1935 are 9615,
    // its width. They stay hidden until the menu's picture check shows them.
    addIn<PictureBox>(&photo, "Picture3", 6360, 0, 3255, 2295).setVisible(false);
    addIn<PictureBox>(&photo, "Picture4", 7680, 2400, 1935, 1935).setVisible(false);
    // Sits in the photo's lower right corner: 8280 + 1335 = 9615 across and 6480 + 735 = 7215
    // down.
    auto& feature = addIn<RichTextBox>(&photo, "RichTextBox1", 8280, 6480, 1335, 735);
    feature.setLocked(true);
    feature.setAccessibleName(QStringLiteral("znak rostliny"));
    // A plant's name breaks between its words only; a word wider than the box scrolls.
    feature.setWordWrapMode(QTextOption::WordWrap);

    auto& jump = add<CommandButton>("Command2", 2760, 9480, 9615, 615);
    jump.setFont("Arial", 10, true);
    jump.setWordWrap(true);
    // List1_Click shows it and clearCandidate hides it, so it is there only while a plant is
    // chosen.
    jump.setVisible(false);
    jump.setHover(rgb(0, 200, 20));
    jump.setAccessibleName(QStringLiteral("přejít na vybranou položku"));
    jump.Click = [this] { Command2_Click(); };
}

void KeyWindow::setupButtons() {
    auto& plus = add<CommandButton>("Command4", 2280, 2100, 375, 375);
    plus.setCaption(QStringLiteral("+"));
    plus.setFont("Arial", 10, true);
    plus.setAccessibleName(QStringLiteral("vytvořit vlastní výběr"));
    plus.setHover(rgb(250, 200, 10));
    // The key stays open beside the selection editor, while the home button below closes it once
    // the main menu shows.
    core::wire(plus, *this, windows::SelectionEditor, core::Leave::Stay,
               [this] { Command4_Click(); });

    auto& home = add<CommandButton>("Command1", 120, 9240, 1215, 375);
    home.setCaption(QStringLiteral("> Úvod <"));
    home.setFont("Arial", 10, true);
    home.setHover(rgb(200, 0, 120));
    core::wire(home, *this, windows::MainMenu, core::Leave::AfterShow);

    auto& search = add<CommandButton>("Command14", 1440, 9240, 1215, 855);
    search.setFont("Arial", 10, true);
    search.setAccessibleName(QStringLiteral("vyhledat"));
    core::addSearchButton(*this, search,
                          {.picture = "Picture2",
                           .left = 1800,
                           .top = 9480,
                           .width = 495,
                           .height = 440,
                           .caption = "vyhledat",
                           .hover = rgb(250, 200, 10)});

    auto& back = add<CommandButton>("Command5", 120, 9720, 1215, 375);
    back.setCaption(QStringLiteral("<<- Zpět"));
    back.setFont("Arial", 10, true);
    back.setHover(rgb(220, 250, 230));
    // The code "7" is the one Form_Load adds to the history, so the two must agree. The captured
    // reference leads to the button itself, which belongs to the form, and not to this local name.
    back.Click = [this, &back] { core::history::back(*this, QStringLiteral("7"), back); };
}

void KeyWindow::Form_Load() {
    // Reset at the very end only, so a load that stops early leaves it set.
    loading_ = true;
    core::State& st = core::state();
    // The QR button, the history, the version, the notes and settings by the markers.
    if (st.qrSwitch != QLatin1String("zobrazit"))
        control<CommandButton>("Command28").setVisible(false);
    core::history::append(QStringLiteral("7"));
    control<Label>("Label3").setCaption(common::versionText());
    control<Image>("Image9").setToolTipText(QStringLiteral("Zobrazit klávesnici na obrazovce"));
    const bool admin = st.admin == QLatin1String("ano");
    // The two marker files work in opposite ways: needi_pozn.dat locks the notes by being there,
    // edi_nastav.dat opens the settings by being there. The value "ano" for admin overrides both.
    // Box and toolbar are released together, as the toolbar's commands do nothing on a locked box.
    if (!common::fileExists(common::appPath("needi_pozn.dat")) || admin) {
        notes().setLocked(false);
        control<Toolbar>("Toolbar2").setEnabled(true);
    }
    control<MenuItem>("nastav").setEnabled(common::fileExists(common::appPath("edi_nastav.dat")) ||
                                           admin);
    // The size the chapter screens saved.
    const core::WindowGeometry& g = st.geometry;
    // A width or height of 1 or less counts as nothing saved, and the design size from setup
    // stands.
    if (g.width > 1 && g.height > 1) setSavedGeometry(g.width, g.height, g.top, g.left);
    // Only a pick from the list reads a month's plants; the text just shows the month.
    auto& months = control<ComboBox>("Combo1");
    for (const QString& m : monthNames()) months.AddItem(m);
    auto& classes = control<ComboBox>("Combo2");
    for (const ThreatClass& t : threatClasses()) classes.AddItem(QString::fromUtf8(t.item));
    // Qt makes the first line added to an empty box the current one, so the choice is taken back
    // here. The text has to follow, because changing the index replaces it.
    months.setCurrentIndex(-1);
    months.setEditText(monthNames().value(platform::clock().now().date().month() - 1));
    classes.setCurrentIndex(-1);
    classes.setEditText(kClassPrompt);
    // The background, the photo and the family list: without them the key cannot be shown. The
    // photo box is hidden until a plant is chosen: its ground is decoded when it first shows.
    PictureLoads pictures;
    // A missing file stops the key altogether. Another read error is passed over, and the load
    // goes on with what was set before it; the steps after it in this block are then left out.
    try {
        const QString background = common::appPath("soubory/pozadi.jpg");
        setPicture(loadPicture(background));
        pictures.cover(control<PictureBox>("Picture1"), background);
        loadFamilyList();
    } catch (const common::RuntimeError& e) {
        if (core::isMissing(e)) {
            // The return comes before loadNotes, so the notes box is still empty and must not be
            // taken for the pupil's notes when the window closes.
            stopped_ = true;
            core::missingContentStop();
            return;
        }
    }
    loadNotes();
    // Called by hand once the saved size is set, so the places and type sizes fit that size before
    // the key is used.
    Form_Resize();
    loading_ = false;
}

// ------------------------------------------------------------------------------ criteria

void KeyWindow::clearCandidate() {
    // Empties the feature text but only hides the photo and the jump button. The title and the old
    // picture are left to the callers, which set them next.
    control<RichTextBox>("RichTextBox1").setText(QString());
    control<PictureBox>("Picture1").setVisible(false);
    control<CommandButton>("Command2").setVisible(false);
}

void KeyWindow::deselectOptions() {
    for (const Criterion& c : criteria()) {
        auto& o = control<OptionButton>(QStringLiteral("Option%1").arg(c.option));
        // Qt does not let the checked button of an exclusive group be unchecked, so the rule is
        // lifted for the change and then put back. Without this the last chosen option would stay
        // marked beside a picked month or class.
        o.setAutoExclusive(false);
        o.setChecked(false);
        o.setAutoExclusive(true);
    }
}

// Appends every line of the files, in order. A missing file says so and ends the reading; the
// lines read so far stay. Another read error ends it without a message. Either rethrows.
void KeyWindow::readInto(const QStringList& files) {
    auto& list = list1();
    for (const QString& f : files) {
        try {
            // Each file joins the list before the next one is opened; that is why the earlier
            // lines stay when a later file fails.
            list.addItems(common::readLines(common::appPath(f)));
        } catch (const common::RuntimeError& e) {
            if (core::isMissing(e))
                MsgBox(QStringLiteral("Seznam rostlin nebyl nalezen!"), vbCritical | vbOKOnly,
                       QStringLiteral("Chyba instalace"));
            throw;
        }
    }
}

// Clears the old candidate and the list before reading, so a failed read leaves no plants of the
// last criterion behind. The prompt set in the title also goes into the jump caption at the end.
void KeyWindow::Option_Click(int option) {
    const Criterion* c = criterion(option);
    if (!c) return;
    clearCandidate();
    list1().Clear();
    auto& title = control<RichTextBox>("RichTextBox2");
    title.setText(kPrompt);
    control<PictureBox>("Picture1").setPicture(QPixmap());
    // Today's month is passed for every option, but criterionFiles uses it for a Month row only;
    // then the month box shows it as well.
    const int month = platform::clock().now().date().month();
    if (c->source == Source::Month)
        control<ComboBox>("Combo1").setEditText(monthNames().value(month - 1));
    const QStringList files = criterionFiles(*c, month);
    // Decides about the beep alone; the caption is set after a failed read too.
    bool read = true;
    // Checked before the reading, so a pupil without a selection is told to make one. Otherwise
    // readInto would report a fault of the installation. criterionFiles gives exactly one path for
    // this source, so first() has an entry.
    if (c->source == Source::Selection && !common::fileExists(common::appPath(files.first()))) {
        MsgBox(
            QStringLiteral("Výběr rostlin není vytvořen! Použijte tlačítka + pro výběr rostlin."),
            vbExclamation | vbOKOnly, QStringLiteral("Výběr"));
        read = false;
    } else {
        try {
            readInto(files);
        } catch (const common::RuntimeError&) {
            // readInto has already told the user about a missing file, so nothing more is shown
            // here.
            read = false;
        }
    }
    if (read && c->source == Source::Month) dialogs().beep();
    setJumpCaption(QStringLiteral("Přejít na vybranou položku: ") + title.Text());
}

void KeyWindow::Combo1_Click() {
    // The index counts from 0 and the months from 1: the line "květen" has index 4 and gives 5.
    // With no line chosen, -1 gives 0 and the handler returns.
    const int month = control<ComboBox>("Combo1").ListIndex() + 1;
    if (month < 1) return;
    control<RichTextBox>("RichTextBox1").setText(QString());
    // One criterion counts at a time, so a picked month clears the options and puts the class box
    // back to its prompt.
    deselectOptions();
    clearCandidate();
    list1().Clear();
    auto& classes = control<ComboBox>("Combo2");
    // Should this fire Combo2_Click, its range check returns at -1, so the two boxes cannot go on
    // resetting each other.
    classes.setCurrentIndex(-1);
    classes.setEditText(kClassPrompt);
    auto& title = control<RichTextBox>("RichTextBox2");
    title.setText(kPrompt);
    control<PictureBox>("Picture1").setPicture(QPixmap());
    // The message for a missing file comes from readInto. The exception ends here so that the
    // caption is still set, and the lines read before it stay.
    try {
        readInto({monthFile(month)});
    } catch (const common::RuntimeError&) {
    }
    setJumpCaption(QStringLiteral("Přejít na vybranou položku: ") + title.Text());
}

void KeyWindow::Combo2_Click() {
    const int index = control<ComboBox>("Combo2").ListIndex();
    // Guards the table access below against -1 and against a line without a row.
    if (index < 0 || index >= int(threatClasses().size())) return;
    control<RichTextBox>("RichTextBox1").setText(QString());
    deselectOptions();
    auto& months = control<ComboBox>("Combo1");
    months.setCurrentIndex(-1);
    months.setEditText(kMonthPrompt);
    clearCandidate();
    list1().Clear();
    auto& title = control<RichTextBox>("RichTextBox2");
    title.setText(kPrompt);
    control<PictureBox>("Picture1").setPicture(QPixmap());
    try {
        // The first line, index 0, has the stem "c1" and so reads "soubory/seznamy/klíč/c1.txt".
        readInto({QStringLiteral("soubory/seznamy/klíč/") +
                  QString::fromUtf8(threatClasses()[size_t(index)].stem) + ".txt"});
    } catch (const common::RuntimeError&) {
    }
    setJumpCaption(QStringLiteral("Přejít na vybranou položku: ") + title.Text());
}

// ------------------------------------------------------------------------ candidate view

void KeyWindow::List1_Click() {
    // Loads in three stages: the pictures, the description and the optional feature text. A
    // failure ends the handler where it happens, so the caption at the end is set only after the
    // first two have loaded.
    const QString name = list1().Text();
    if (name.isEmpty()) return;
    auto& photo = control<PictureBox>("Picture1");
    auto& jump = control<CommandButton>("Command2");
    auto& title = control<RichTextBox>("RichTextBox2");
    photo.setVisible(true);
    // Shown before the files are tried, because the jump needs only the name in the list and works
    // for a plant without a picture.
    jump.setVisible(true);
    // A line that cannot be a file stem has no files: it counts as a missing picture.
    const bool safe = common::isSafeName(name + ".jpg");
    try {
        // The name becomes part of a path, so it is checked first. The exception takes a refused
        // name the same way as a file that is not there, with the same message.
        if (!safe)
            throw common::RuntimeError(common::ErrFileNotFound, "Refused file name: " + name);
        photo.setPicture(
            loadPictureCovering(common::appPath("soubory/" + name + ".jpg"), photo.size()));
        // Loaded at each click although the boxes are usually hidden, since kontr merely makes
        // them visible. A plant that lacks one of the two is therefore reported as well.
        for (const auto& [box, folder] : {std::pair{"Picture3", "small/"}, {"Picture4", "mini/"}}) {
            auto& p = control<PictureBox>(QString::fromLatin1(box));
            p.setPicture(loadPictureCovering(
                common::appPath("soubory/" + QString::fromLatin1(folder) + name + ".jpg"),
                p.size()));
        }
    } catch (const common::RuntimeError&) {
        // The title takes the error text in place of the description, and the return keeps that
        // text out of the jump caption.
        core::fileNotFoundBox();
        title.setText(QStringLiteral(
            "Obrázek nebyl nalezen! Zkontrolujte instalaci obrázků v adresáři programu."));
        return;
    }
    try {
        // The description goes into the title box, from which its plain text is taken for the jump
        // caption below.
        title.LoadFile(common::appPath("soubory/texty/" + name + ".rtf"));
    } catch (const common::RuntimeError&) {
        const QString text = QStringLiteral(
            "Popisek k obrázku nebyl nalezen! Zkontrolujte instalaci textů v adresáři programu.");
        MsgBox(text, vbCritical | vbOKOnly, QStringLiteral("Chyba"));
        title.setText(text);
        return;
    }
    auto& feature = control<RichTextBox>("RichTextBox1");
    const QString featureFile = common::appPath("soubory/znak/" + name + ".rtf");
    try {
        // Many a plant can do without this text, so a missing file empties the box, which would
        // otherwise keep the feature of the plant before.
        if (common::fileExists(featureFile))
            feature.LoadFile(featureFile);
        else
            feature.setText(QString());
    } catch (const common::RuntimeError&) {
        return;
    }
    // The description's lines run on as one text, which the button breaks where it needs.
    const QString text =
        title.Text()
            .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)
            .join(' ');
    // Runs of line ends count as one break, so "A\r\n\r\nB" is shown as "A B". Command2_Click
    // searches for the list's name and not for this text, so the wording here does not affect the
    // jump.
    setJumpCaption(QStringLiteral("Přejít na:  ") + text);
}

void KeyWindow::setJumpCaption(const QString& caption) {
    auto& jump = control<CommandButton>("Command2");
    // The plain caption is painted, while the accessible name is made from a copy, as replace
    // changes the string it is called on.
    jump.setCaption(caption);
    // Read out as it is painted, where it leads included; its lines as one.
    jump.setAccessibleName(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    // A new text may need another type size in the same button, so the fit is done again without
    // waiting for a resize.
    fitCaptions();
}

void KeyWindow::fitCaptions() {
    auto& heading = control<Label>("Label2");
    // QLabel keeps its margin free on both sides, so twice the margin comes off the width before
    // the heading is fitted.
    ui::fitText(heading, heading.Caption(), headingPoints_,
                heading.contentsRect().size() - QSize(2 * heading.margin(), 0));
    // A taller button, as a taller window gives it, takes a larger type, up to twice the
    // layout's.
    auto& jump = control<CommandButton>("Command2");
    // At the design height of 615 the factor is 1; at 1230 it is 2 and a type of 10 may grow to
    // 20; at 1845 the quotient 3 is cut back to 2. A lower button stays at 1, and fitText has the
    // last word on the size.
    const double taller = std::clamp(jump.Height() / 615.0, 1.0, 2.0);
    ui::fitText(jump, jump.Caption(), jumpPoints_ * taller, jump.captionRect().size(), true);
}

void KeyWindow::Timer2_Timer() {
    control<Label>("Label51").setCaption(
        QStringLiteral("Počet položek: %1").arg(list1().ListCount()));
    control<Label>("Label1").setCaption(
        QStringLiteral("Počet položek: %1").arg(control<ListBox>("List2").ListCount()));
}

// Both are children of Picture1, so they can be seen only while the photo itself is shown.
void KeyWindow::kontr() {
    control<PictureBox>("Picture3").setVisible(true);
    control<PictureBox>("Picture4").setVisible(true);
}

void KeyWindow::Command4_Click() {
    // The open editor holds its own group; a second "+" only brings it to the front.
    if (forms().isLoaded(windows::SelectionEditor)) {
        // The answer is not needed here, as the "+" goes no further either way; the call is made
        // for the message it shows when the editor holds another group.
        core::selectionEditorTakes(QStringLiteral("vsechny"));
        return;
    }
    // The list and the mark of Option14 are cleared because the pupil's selection is about to be
    // edited. With the mark gone, choosing the option again reads the file as it then stands.
    list1().Clear();
    auto& own = control<OptionButton>("Option14");
    own.setAutoExclusive(false);
    own.setChecked(false);
    own.setAutoExclusive(true);
    // Raised before the next line, which loads the closed editor, so the request is already there
    // when the editor's load runs.
    core::state().selectionRequest[QStringLiteral("vsechny")] = 1;
    core::selectionHeading().groupHeading().setCaption(control<Label>("Label2").Caption());
}

// ---------------------------------------------------------------------------- the window

void KeyWindow::Form_Resize() {
    const ui::LayoutResult r = keyLayout(
        {.outerWidth = double(Width()), .outerHeight = double(Height()), .osName = core::osName()});
    // Has to come before fitCaptions, which measures the heading and the button at their new size.
    applyLayout(*this, r);
    for (const ui::LayoutFont& f : r.fonts) {
        // These two sizes are kept because setJumpCaption fits the captions again between resizes;
        // they are the starting size for the fit, not always the size shown.
        if (f.control == QLatin1String("Label2")) headingPoints_ = f.points;
        if (f.control == QLatin1String("Command2")) jumpPoints_ = f.points;
    }
    fitCaptions();
}

bool KeyWindow::Form_QueryUnload(CloseReason reason) {
    // Only a close by the user leads back to the main menu. When Command2_Click or familyJump
    // unloads the key, a chapter is already open and must not be followed by the menu.
    if (reason == CloseReason::User) core::open(QString(windows::MainMenu));
    return true;
}

void KeyWindow::Form_Unload() {
    // Kept in the shared state, from which Form_Load takes size and place the next time the key
    // opens.
    core::state().geometry = {Width(), Height(), Top(), Left()};
    saveNotes();
}

}  // namespace finder
