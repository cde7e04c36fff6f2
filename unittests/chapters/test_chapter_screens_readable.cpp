// Every chapter screen on the demo content, at its design size and at 1270 x 880 and
// 1920 x 1080 (both in the large fonts): in the panel view, in the item view and on each of the
// four tabs no caption is cut off, no control covers the text of another or a text box or list,
// and the feature text of every demo item fits its box, wrapped between words, without a scroll
// bar. Every window of the program, at the same sizes where it can be sized, on each page of
// its tabs: every control lies whole in its container, and none lies over another.

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include "apps/program.h"
#include "chapters/catalogue.h"
#include "chapters/system/diagram_line.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/window_ids.h"
#include "support/fixture.h"
#include "ui/choice_controls.h"
#include "ui/file_list_box.h"
#include "ui/rich_text_box.h"
#include "ui/tab_control.h"

using namespace ui;

namespace {

QString demoContent() {
    const QString build = qEnvironmentVariable("FLAVINKA_APP_BUILD");
    return build.isEmpty() ? QString() : build + "/soubory";
}

// Where a control draws its text, in its own coordinates, and whether the text fits there.
struct Text {
    QString text;
    QRect box;   // the room the control gives the text
    QRect need;  // what the text takes
};

std::optional<Text> textOf(QWidget* w) {
    auto caption = [w](const QString& text, const QRect& box, bool wraps) -> std::optional<Text> {
        if (text.trimmed().isEmpty()) return std::nullopt;
        const QFontMetrics fm(w->font());
        const int flags = Qt::TextShowMnemonic | Qt::AlignCenter | (wraps ? Qt::TextWordWrap : 0);
        QRect need = fm.boundingRect(box, flags, text);
        if (!wraps) need.setHeight(fm.height());
        return Text{text, box, need};
    };
    if (auto* b = dynamic_cast<CommandButton*>(w); b && !b->wordWrap())
        return caption(b->Caption(), b->captionRect(), false);
    if (auto* b = dynamic_cast<OptionButton*>(w))
        return caption(b->Caption(), b->captionRect(), b->wordWrap());
    if (auto* b = dynamic_cast<CheckBox*>(w))
        return caption(b->Caption(), b->captionRect(), b->wordWrap());
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->text().trimmed().isEmpty() || l->textFormat() == Qt::RichText) return std::nullopt;
    const QFontMetrics fm(l->font());
    const QRect inside =
        l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    return Text{l->text(), inside, fm.boundingRect(inside, flags, l->text())};
}

// What lies in front of `area` (in `w`'s coordinates) up to the window `top`, or is its
// container and cuts it: the first such control's name, or empty.
QString coveredBy(QWidget* w, const QRect& area, QWidget* top) {
    for (QWidget* at = w; at != top && at->parentWidget(); at = at->parentWidget()) {
        QWidget* in = at->parentWidget();
        const QRect mine(w->mapTo(in, area.topLeft()), area.size());
        if (!in->rect().contains(mine)) return "cut by " + in->objectName();
        const QObjectList& siblings = in->children();
        for (qsizetype i = siblings.indexOf(at) + 1; i < siblings.size(); ++i) {
            auto* s = qobject_cast<QWidget*>(siblings[i]);
            if (!s || !s->isVisible() || s->isWindow() || !s->geometry().intersects(mine)) continue;
            // A panel, frame or box that hides the whole text leaves it to another view (the
            // key's notes over their help).
            if ((dynamic_cast<Frame*>(s) || dynamic_cast<PictureBox*>(s) ||
                 dynamic_cast<RichTextBox*>(s)) &&
                s->geometry().contains(mine))
                continue;
            // A control laid exactly over its twin stands in its place ("+ >>" over "- >>").
            if (s->geometry() == at->geometry() && at != w) continue;
            if (s->geometry() == w->geometry() && at == w && qobject_cast<QAbstractButton*>(s))
                continue;
            return "covered by " + s->objectName();
        }
    }
    return QString();
}

QString nameOf(QWidget* w, QWidget* top) {
    QStringList path;
    for (QWidget* at = w; at && at != top; at = at->parentWidget())
        if (!at->objectName().isEmpty() && !at->objectName().startsWith("qt_"))
            path.prepend(at->objectName());
    return path.join('.');
}

const QStringList kBoxes = {"RichTextBox3", "RichTextBox4", "RichTextBox5", "File1", "File2"};

// The faults of what the window `w` shows now.
QStringList faults(Form& w, const QString& view) {
    QStringList out;
    QWidget* top = w.window();
    for (QWidget* c : top->findChildren<QWidget*>()) {
        if (!c->isVisible() || c->isWindow()) continue;
        // The tab bar and the scroll bars belong to their controls.
        if (c->objectName().startsWith("qt_") || qobject_cast<QScrollBar*>(c)) continue;
        const QString where = view + " " + nameOf(c, top);
        if (const std::optional<Text> t = textOf(c)) {
            if (t->need.width() > t->box.width() + 1 || t->need.height() > t->box.height() + 1)
                out << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                           .arg(where, t->text)
                           .arg(t->need.width())
                           .arg(t->need.height())
                           .arg(t->box.width())
                           .arg(t->box.height());
            const QString cover = coveredBy(c, t->need.intersected(c->rect()), top);
            if (!cover.isEmpty()) out << QStringLiteral("%1 \"%2\" %3").arg(where, t->text, cover);
        } else if (kBoxes.contains(c->objectName())) {
            // The feature text and the tabs' boxes and lists: nothing lies over them.
            const QString cover = coveredBy(c, c->rect(), top);
            if (!cover.isEmpty()) out << where + " " + cover;
        }
    }
    return out;
}

// Whether the feature text box shows all its text, broken between words only.
QString featureFault(RichTextBox& box) {
    if (box.verticalScrollBar()->isVisible() || box.horizontalScrollBar()->isVisible())
        return QStringLiteral("scroll bar, %1x%2 in %3x%4")
            .arg(box.document()->size().width())
            .arg(box.document()->size().height())
            .arg(box.viewport()->width())
            .arg(box.viewport()->height());
    const QSizeF doc = box.document()->size();
    if (doc.height() > box.viewport()->height() || doc.width() > box.viewport()->width() + 1)
        return QStringLiteral("%1x%2 in %3x%4")
            .arg(doc.width())
            .arg(doc.height())
            .arg(box.viewport()->width())
            .arg(box.viewport()->height());
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        QTextLayout* layout = b.layout();
        for (int i = 0; i + 1 < layout->lineCount(); ++i) {
            const int end = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
            if (end > 0 && end < text.size() && text[end - 1].isLetterOrNumber() &&
                text[end].isLetterOrNumber())
                return "broken in a word: " + text.left(end) + " / " + text.mid(end);
        }
    }
    return QString();
}

const QStringList kSizes = {"base", "1270x880", "1920x1080"};

// Every chapter screen, the ten on plant structure and ecology included, and the key.
QStringList chapterWindows() {
    QStringList out;
    for (const chapters::Chapter& c : chapters::catalogue()) out << c.window;
    out << QString::fromLatin1(core::windows::IdentificationKey);
    return out;
}

// Every window of the program.
QStringList everyWindow() {
    forms().clearRegistrations();
    apps::registerChlorovka();
    const QStringList out = forms().names();
    forms().clearRegistrations();
    return out;
}

// The first line of the item list, chosen as a pupil clicks it; a list that only a selector fills
// is filled by "všechny rostliny" first.
bool chooseItem(Form& w) {
    if (auto* subject = w.find<CommandButton>("Command12");
        subject && subject->Caption() == QLatin1String("cykas")) {
        subject->click();
        return true;
    }
    auto* list = w.find<ListBox>("List1");
    if (!list || !list->isVisible()) return false;
    if (list->ListCount() == 0)
        if (auto* all = w.find<OptionButton>("Option3")) all->click();
    if (list->ListCount() == 0) return false;
    list->setListIndex(0);
    if (list->Click) list->Click();
    return true;
}

// The points of a chart line's stroke, a pixel apart, in its container's coordinates.
QList<QPointF> strokePoints(const chapters::DiagramLine* line) {
    const QLineF l = line->stroke().translated(line->pos());
    const int steps = std::max(1, int(std::ceil(l.length())));
    QList<QPointF> out;
    for (int i = 0; i <= steps; ++i) out << l.pointAt(double(i) / steps);
    return out;
}

// A label with neither text nor picture: a coloured ground the chart is drawn on.
bool isBackdrop(QWidget* w) {
    auto* l = dynamic_cast<Label*>(w);
    return l && l->text().trimmed().isEmpty() && l->pixmap().isNull();
}

// Where a label's letters stand, in its container's coordinates.
QRect lettersOf(QWidget* w) {
    const std::optional<Text> t = textOf(w);
    return t ? t->need.intersected(w->rect()).translated(w->pos()) : QRect();
}

// Whether `s`, laid in front of `c` in one container, is by design: twins in one place, a view
// that takes the place of another whole (a panel over the picture it hides, the key's notes
// over their help), a control laid on a picture within it (an icon on its button, a caption
// on a photo), or on a coloured ground clear of the ground's own letters (a chart's column
// with its heading, a transparent note reaching over its edge).
bool meantToLieOver(QWidget* s, QWidget* c) {
    const QRect a = s->geometry(), b = c->geometry();
    if (a.contains(b)) return true;
    auto picture = [](QWidget* w) {
        return dynamic_cast<PictureBox*>(w) || dynamic_cast<Frame*>(w);
    };
    if (b.contains(a) && (picture(c) || (dynamic_cast<CommandButton*>(c) && picture(s))))
        return true;
    if (!dynamic_cast<Label*>(c) || !c->autoFillBackground()) return false;
    const bool seeThrough = dynamic_cast<Label*>(s) && !s->autoFillBackground();
    if (!b.contains(a) && !seeThrough) return false;
    return !(seeThrough ? lettersOf(s) : a).intersects(lettersOf(c));
}

// How many pixels of what `c` shows the control `s` in front of it hides: the area both
// boxes share, a pixel's width of it being the rounding of twips as the design's edges meet.
// A chart line shows and hides its stroke only: lines of one chart meet and cross, a line
// crosses a label only where its letters stand and a coloured ground not at all, and a
// transparent label hides of a line only what its letters stand on.
int hidden(QWidget* s, QWidget* c) {
    auto* sLine = dynamic_cast<chapters::DiagramLine*>(s);
    auto* cLine = dynamic_cast<chapters::DiagramLine*>(c);
    // A line's end may touch the control it leads to.
    auto under = [](const QList<QPointF>& points, const QRect& r) {
        const auto n = std::count_if(points.begin(), points.end(),
                                     [&r](const QPointF& p) { return r.contains(p.toPoint()); });
        return n <= 2 ? 0 : int(n);
    };
    if (sLine && cLine) return 0;
    if (cLine) {
        const bool seeThrough = dynamic_cast<Label*>(s) && !s->autoFillBackground();
        return under(strokePoints(cLine), seeThrough ? lettersOf(s) : s->geometry());
    }
    if (sLine) {
        if (isBackdrop(c)) return 0;
        return under(strokePoints(sLine), dynamic_cast<Label*>(c)
                                              ? lettersOf(c)
                                              : c->geometry().adjusted(1, 1, -1, -1));
    }
    const QRect both = s->geometry().intersected(c->geometry());
    return both.width() <= 1 || both.height() <= 1 ? 0 : both.width() * both.height();
}

// The faults of the whole controls the window `w` shows now: a control that its container cuts,
// or that a control in front of it covers; with `within`, of the controls in it only.
QStringList overlaps(Form& w, const QString& view, QWidget* within = nullptr) {
    QSet<QWidget*> ours;
    for (const QString& name : w.controlNames())
        if (auto* c = w.find<ControlBase>(name)) ours.insert(c->widget());
    QStringList out;
    QWidget* top = w.window();
    for (QWidget* c : std::as_const(ours)) {
        QWidget* in = c->parentWidget();
        if (!c->isVisible() || c->isWindow() || !in) continue;
        if (within && !within->isAncestorOf(c)) continue;
        const QRect r = c->geometry();
        const QString where = view + " " + nameOf(c, top);
        auto rect = [](const QRect& x) {
            return QStringLiteral("(%1,%2 %3x%4)")
                .arg(x.x())
                .arg(x.y())
                .arg(x.width())
                .arg(x.height());
        };
        // A pixel over is the rounding of twips to pixels, as the design's edges meet.
        if (!in->rect().adjusted(-1, -1, 1, 1).contains(r))
            out << where + " " + rect(r) + " cut by its container " + rect(in->rect());
        const QObjectList& siblings = in->children();
        for (qsizetype i = siblings.indexOf(c) + 1; i < siblings.size(); ++i) {
            auto* s = qobject_cast<QWidget*>(siblings[i]);
            if (!s || !ours.contains(s) || !s->isVisible()) continue;
            if (hidden(s, c) == 0 || meantToLieOver(s, c)) continue;
            out << where + " " + rect(r) + " covered by " + s->objectName() + " " +
                       rect(s->geometry());
        }
    }
    out.sort();
    return out;
}

// Every view of the window: as it opens, and each page of each of its tab controls.
QStringList overlapsOnEveryPage(Form& w, const QString& size) {
    QStringList found = overlaps(w, size);
    for (const QString& name : w.controlNames()) {
        auto* tabs = w.find<TabControl>(name);
        if (!tabs || !tabs->isVisible()) continue;
        const int shown = tabs->Tab();
        for (int t = 0; t < tabs->Tabs(); ++t) {
            if (t == shown) continue;
            tabs->setTab(t);
            QCoreApplication::processEvents();
            found << overlaps(w, size + " " + name + " \"" + tabs->TabCaption(t) + "\"",
                              tabs->page(t));
        }
        tabs->setTab(shown);
        QCoreApplication::processEvents();
    }
    return found;
}

void save(Form& w, const QString& name) {
    const QString shots = qEnvironmentVariable("FLAVINKA_SHOTS");
    if (!shots.isEmpty()) w.window()->grab().save(shots + "/" + name + ".png");
}


// Two controls of a chart laid as a case of the rules below lays them: `behind` first, the
// other in front of it.
class RuleProbe : public Form {
  public:
    RuleProbe(QString behind, QString front) :
        Form("RuleProbe"), behind_(std::move(behind)), front_(std::move(front)) {}

  protected:
    void setup() override {
        setClientSize(6000, 3000);
        make(behind_, "Behind");
        make(front_, "Front");
    }

  private:
    // "ground": an opaque label 3000 x 1500 at (600, 600) headed "Podříše:"; "backdrop": the
    // same without text; "note": a transparent label "cévnaté rostliny"; "button": a button
    // 735 x 495; "line": a chart line; each kind at the place after its colon, in twips.
    void make(const QString& what, const char* name) {
        const QStringList at = what.section(':', 1).split(',');
        auto n = [&at](int i) { return at.value(i).toInt(); };
        const QString kind = what.section(':', 0, 0);
        if (kind == "line") {
            addIn<chapters::DiagramLine>(client(), name, 0, 0, 0, 0)
                .setLine({"", n(0), n(1), n(2), n(3)});
        } else if (kind == "button") {
            add<CommandButton>(name, n(0), n(1), 735, 495).setCaption(">>>");
        } else {
            auto& l = add<Label>(name, n(0), n(1), n(2), n(3));
            l.setCaption(kind == "ground" ? "Podříše:" : kind == "note" ? "cévnaté rostliny" : "");
            l.setWordWrap(true);
            l.QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (kind != "note") {
                l.setBackColor(QColor(255, 255, 192));
                l.setBackStyle(true);
            }
        }
    }
    QString behind_, front_;
};
}  // namespace

class ChapterScreensReadable : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        if (demoContent().isEmpty() || !QFileInfo::exists(demoContent())) QSKIP("no demo content");
        apps::prepareApplication(*qApp);  // the program's style and fonts
    }

    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    void noTextCutOrCovered_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("size");
        for (const QString& window : chapterWindows())
            for (const QString& size : kSizes)
                QTest::newRow(qPrintable(window + " " + size)) << window << size;
    }

    void noTextCutOrCovered() {
        QFETCH(QString, window);
        QFETCH(QString, size);
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        // Every button of the tabs is shown.
        for (const char* marker : {"edi_obr.dat", "edi_soub.dat", "edi_ot.dat", "edi_ch.dat"})
            f.writeFile(marker, "x");
        Form& w = forms().show(window);
        QVERIFY2(!f.app->ended(), qPrintable(f.dialogs->texts().join(" | ")));
        if (size != QLatin1String("base"))
            w.window()->resize(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());
        QCoreApplication::processEvents();
        const QString shot = window + "-" + size;
        QStringList found = faults(w, "panel");
        save(w, shot + "-panel");
        auto& tabs = w.control<TabControl>("SSTab1");
        for (int t = 1; t < tabs.Tabs(); ++t) {
            tabs.setTab(t);
            QCoreApplication::processEvents();
            found << faults(w, "tab " + tabs.TabCaption(t));
            save(w, shot + "-tab" + QString::number(t));
        }
        tabs.setTab(0);
        if (chooseItem(w)) {
            QCoreApplication::processEvents();
            found << faults(w, "item");
            save(w, shot + "-item");
        }
        for (const QString& fault : std::as_const(found))
            qInfo().noquote() << QString(fault).replace(QStringLiteral("\r\n"),
                                                        QStringLiteral(" / "));
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " faults"));
    }

    // The rules judge what a user would miss: letters, a button, a line's run; not a colour.
    void rulesSeeWhatIsHidden_data() {
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QString>("front");
        QTest::addColumn<bool>("fault");
        QTest::newRow("button on a ground's letters")
            << "ground:600,600,3000,1500" << "button:600,600" << true;
        QTest::newRow("button on a ground below its letters")
            << "ground:600,600,3000,1500" << "button:1200,1500" << false;
        QTest::newRow("button reaching out of its ground")
            << "ground:600,600,3000,1500" << "button:3300,1500" << true;
        QTest::newRow("note reaching over a coloured ground's edge")
            << "backdrop:600,600,3000,1500" << "note:3000,1500,1335,600" << false;
        QTest::newRow("ground over a note's letters")
            << "note:3000,1500,1335,600" << "ground:3300,1200,2400,1500" << true;
        QTest::newRow("line across a coloured ground")
            << "backdrop:600,600,3000,1500" << "line:360,1200,5000,1200" << false;
        QTest::newRow("line through a ground's letters")
            << "ground:600,600,3000,1500" << "line:360,700,5000,700" << true;
        QTest::newRow("line below a ground's letters")
            << "ground:600,600,3000,1500" << "line:360,1800,5000,1800" << false;
        QTest::newRow("line touching its button")
            << "line:3000,2000,4320,2000" << "button:4320,1800" << false;
        QTest::newRow("line running under its button")
            << "line:3000,2000,4560,2000" << "button:4320,1800" << true;
        QTest::newRow("line under a note away from its letters")
            << "line:360,2400,5000,2400" << "note:3000,1500,1335,1200" << false;
        QTest::newRow("line under a ground")
            << "line:360,1800,5000,1800" << "ground:600,600,3000,1500" << true;
        QTest::newRow("lines of one chart crossing")
            << "line:360,1800,5000,1800" << "line:2000,600,2000,2800" << false;
    }

    void rulesSeeWhatIsHidden() {
        QFETCH(QString, behind);
        QFETCH(QString, front);
        QFETCH(bool, fault);
        testing::Fixture f;
        forms().add("RuleProbe", [behind, front] { return new RuleProbe(behind, front); });
        Form& w = forms().show("RuleProbe");
        QCoreApplication::processEvents();
        const QStringList found = overlaps(w, "case");
        QVERIFY2(found.isEmpty() != fault, qPrintable(found.join(" | ")));
    }

    void noControlCutOrCovered_data() {
        QTest::addColumn<QString>("window");
        for (const QString& window : everyWindow()) QTest::newRow(qPrintable(window)) << window;
    }

    // Every window of the program, each page of its tabs, at its base size and, when it can be
    // sized, at 1270 x 880 and 1920 x 1080 after its layout: every control lies whole within
    // its container and no other lies over it.
    void noControlCutOrCovered() {
        QFETCH(QString, window);
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        for (const char* folder : {"soubory_uzivatel/poznamky", "soubory_uzivatel/pridane_foto",
                                   "soubory_uzivatel/testy"})
            QDir(f.root()).mkpath(folder);
        f.writeFile("soubory_uzivatel/vysledky/vysledky.txt", QByteArray());
        // Every button of the tabs is shown.
        for (const char* marker : {"edi_obr.dat", "edi_soub.dat", "edi_ot.dat", "edi_ch.dat"})
            f.writeFile(marker, "x");
        Form& w = forms().show(window);
        if (f.app->ended() || !w.isLoaded()) QSKIP("the window closes at once");
        QCoreApplication::processEvents();
        // A window that opens maximised covers the screen it is on; the headless screen is
        // smaller than any in a classroom, so it is judged on the two screens only.
        const bool maximised = w.window()->isMaximized();
        QStringList found = maximised ? QStringList() : overlapsOnEveryPage(w, "base");
        if (!maximised) save(w, window + "-whole-base");
        if (w.borderStyle() == BorderStyle::Sizable || maximised)
            for (const QSize& size : {QSize(1270, 880), QSize(1920, 1080)}) {
                if (maximised) w.window()->showNormal();
                w.window()->resize(size);
                QCoreApplication::processEvents();
                const QString name = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
                found << overlapsOnEveryPage(w, name);
                save(w, window + "-whole-" + name);
            }
        for (const QString& fault : std::as_const(found)) qInfo().noquote() << fault;
        QVERIFY2(found.isEmpty(), qPrintable(QString::number(found.size()) + " faults"));
    }

    // The feature texts of the demo content in the box the chapter screen shows them in.
    void everyFeatureTextFitsItsBox() {
        testing::Fixture f;
        QVERIFY(QFile::link(demoContent(), f.path("soubory")));
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
        Form& w = forms().show("Form5");
        QVERIFY(chooseItem(w));
        auto& box = w.control<RichTextBox>("RichTextBox3");
        QVERIFY(box.isVisible());
        QStringList bad;
        const QDir features(demoContent() + "/znak");
        const QStringList files = features.entryList({"*.rtf"}, QDir::Files, QDir::Name);
        QVERIFY(files.size() > 50);
        for (const QString& file : files) {
            box.setTextRTF(common::readBytes(features.filePath(file)));
            QCoreApplication::processEvents();
            const QString fault = featureFault(box);
            if (!fault.isEmpty()) bad << file + ": " + fault;
        }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.mid(0, 30).join("\n")));
    }
};

QTEST_MAIN(ChapterScreensReadable)
#include "test_chapter_screens_readable.moc"
