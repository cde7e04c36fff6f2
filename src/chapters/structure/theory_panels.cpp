#include "chapters/structure/theory_panels.h"

#include <QFontMetrics>

#include "common/app_folder.h"
#include "core/content_stop.h"
#include "core/navigation.h"
#include "core/window_ids.h"

namespace windows = core::windows;

namespace chapters {

using namespace ui;

namespace {

using T = CrossSectionTerm;

constexpr unsigned kEpidermisBack = 10417144;  // the leaf's outer layers, pale yellow
constexpr int kMargin = 120;
constexpr int kTermHeight = 270;
constexpr int kLeaderLength = 1200;
constexpr int kTitleHeight = 375;

std::vector<CrossSection> rows() {
    return {
        {.window = windows::LeafSection,
         .caption = "FLAVINKA - Příčný řez listem",
         .clientWidth = 10380,
         .clientHeight = 7965,
         .picture = "78_list_3.jpg",
         .title = "Příčný řez LISTEM",
         .cancelLeft = 10200,
         .terms = {{"kutikula", 900, T::Right, kEpidermisBack},
                   {"vrchní pokožka (epidermis)", 1320, T::Left, kEpidermisBack},
                   {"asimilační pletivo", 2700},
                   {"cévní svazek", 3240, T::Right},
                   {"houbovité pletivo", 4200},
                   {"spodní pokožka (epidermis)", 5700},
                   {"průduch", 6120, T::Right}},
         .opener = windows::LeavesChapter,
         .openerBox = "Picture5"},
        {.window = windows::NeedleSection,
         .caption = "FLAVINKA - Příčný řez jehlicí",
         .clientWidth = 9705,
         .clientHeight = 6810,
         .picture = "78_jehlice_3.jpg",
         .title = "Příčný řez listem JEHLICE",
         .cancelLeft = 9480,
         .terms = {{"pokožka - epidermis", 1080},
                   {"průduch", 1200, T::Right},
                   {"opěrné pletivo", 2520},
                   {"pryskyřičný kanálek", 2880, T::Right},
                   {"houbovité pletivo", 4080},
                   {"cévní svazek", 4500, T::Right}},
         .opener = windows::LeavesChapter,
         .openerBox = "Picture3"},
    };
}

QString text(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

const std::vector<CrossSection>& crossSections() {
    static const std::vector<CrossSection> r = rows();
    return r;
}

const CrossSection* crossSection(const QString& window) {
    for (const CrossSection& c : crossSections())
        if (window == QLatin1String(c.window)) return &c;
    return nullptr;
}

QStringList crossSectionFiles() {
    QStringList out;
    for (const CrossSection& c : crossSections()) out << "soubory/" + text(c.picture);
    return out;
}

void wireCrossSections(Form& chapter) {
    for (const CrossSection& c : crossSections()) {
        if (chapter.name() != QLatin1String(c.opener)) continue;
        auto* box = chapter.find<PictureBox>(text(c.openerBox));
        if (!box) continue;
        core::wire(*box, chapter, text(c.window), core::Leave::Stay);
        box->setToolTipText(QString::fromUtf8("Kliknutím zvětšit obrázek..."));
        // Both halves share the tooltip; a screen reader tells them apart by what they show.
        box->setAccessibleName(text(c.title));
        // A pupil without a mouse reaches the drawing by Tab and opens it as a button.
        box->setTabStop(true);
        box->KeyDown = [box](int& key, int) {
            if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return;
            key = 0;
            box->click();
        };
    }
}

void CrossSectionWindow::setup() {
    setBorderStyle(BorderStyle::Fixed);
    setMaxButton(false);
    setMinButton(false);
    setClientSize(row_.clientWidth, row_.clientHeight);
    setCaption(text(row_.caption));
    setBackColor(Qt::white);
    // Only the background closes the window: the labels keep their clicks.
    Click = [this] { Unload(); };

    // The title strip ends where the tiny cancel button begins, so the button hides none of it.
    auto& title = add<Label>("Label1", 0, 0, row_.cancelLeft, kTitleHeight);
    title.setCaption(text(row_.title));
    title.setFont("Arial", 12, true);
    title.setAlignment(vbCenter);
    title.setBackColor(Qt::white);
    title.setForeColor(rgb(0, 0, 192));
    title.setAttribute(Qt::WA_NoMousePropagation);

    int n = 1;
    for (const CrossSectionTerm& t : row_.terms) {
        ++n;
        auto& label = add<Label>(QStringLiteral("Label%1").arg(n), 0, t.top, 0, kTermHeight);
        label.setFont("Arial", 9);
        label.setCaption(text(t.caption));
        label.setAlignment(vbCenter);
        label.setBackColor(fromOle(t.backColor));
        label.setAttribute(Qt::WA_NoMousePropagation);
        const int width =
            toTwips(QFontMetrics(label.font()).horizontalAdvance(label.Caption()) + 8);
        const bool left = t.side == CrossSectionTerm::Left;
        const int labelLeft = left ? kMargin : row_.clientWidth - kMargin - width;
        label.Move(labelLeft, t.top, width, kTermHeight);
        // The leader runs from the label in towards the drawing.
        const int lineLeft = left ? labelLeft + width : labelLeft - kLeaderLength;
        auto& line = add<Frame>(QStringLiteral("Line%1").arg(n - 1), lineLeft,
                                t.top + kTermHeight / 2 - 15, kLeaderLength, 30);
        line.setBackColor(Qt::black);
    }

    // At the right end of the title strip, made last so that it lies in front of the picture.
    auto& cancel = add<CommandButton>("Command1", row_.cancelLeft, 120, 105, 255);
    cancel.setAccessibleName(QStringLiteral("zavřít"));
    cancel.Click = [this] { Unload(); };
    setCancelButton(&cancel);
}

void CrossSectionWindow::Form_Load() {
    centreOnScreen();
    const QString path = common::appPath("soubory/" + text(row_.picture));
    try {
        setPicture(
            loadPictureCovering(path, QSize(toPixels(ScaleWidth()), toPixels(ScaleHeight()))));
    } catch (const common::RuntimeError& e) {
        // A picture that is there but cannot be read leaves the window without it.
        if (core::isMissing(e)) core::missingContentStop();
    }
}

}  // namespace chapters
