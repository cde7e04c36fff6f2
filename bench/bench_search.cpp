// Search and long list benchmark: opening the search window on the demo keyword lists (the
// build's application folder), on lists of 20,000 lines and on 100 times the demo's keywords
// (within 10 times its demo figure: the keywords take n log n, not the square of their
// number), one type-ahead keystroke on the larger list, and 400,000 lines filled into a sorted
// list box, alone and as the plant catalogue of the test editor and the type-ahead test, beside
// the bare window (flavinka_bare_window, in the same run). Each figure is the median of several
// runs with its goal. Build in Release without sanitizers for meaningful figures; run with
// QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <cstdio>
#include <vector>

#include "apps/program.h"
#include "bench/bench_common.h"
#include "common/app_folder.h"
#include "common/text_file.h"
#include "core/plant_catalogue.h"
#include "finder/search_routing.h"
#include "platform/fakes.h"
#include "ui/controls.h"
#include "ui/dialogs.h"
#include "ui/forms.h"

namespace {

constexpr int kRuns = 7;
constexpr int kLines = 20000;
constexpr double kLoadGoalMs = 100.0;
constexpr double kKeyGoalMs = 5.0;
constexpr int kKeywordFactor = 100;
constexpr double kKeywordGrowthGoal = 10.0;  // times the demo figure
constexpr int kLongList = 400000;
constexpr int kLongRuns = 3;
constexpr double kLongGoalMs = 1000.0;

double openMs() {
    QElapsedTimer t;
    t.start();
    ui::forms().show("Form105");
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    return ms;
}

void closeSearch() {
    ui::forms().unloadAll();
    ui::FormRegistry::flushDeletes();
}

// The keyword files spread over the table, with `lines` lines in all.
void writeLists(const QString& root, int lines) {
    const QStringList files = finder::searchKeywordFiles();
    const int each = lines / int(files.size()) + 1;
    int n = 0;
    for (const QString& f : files) {
        QStringList l;
        for (int i = 0; i < each && n < lines; ++i, ++n)
            l << QStringLiteral("klíčové slovo %1")
                     .arg(qint64(n) * 7919 % lines, 5, 10, QChar('0'));
        common::writeLines(root + "/soubory/seznamy/" + f, l);
    }
}

// Plant names of Czech letters in no order, with equal lines and lines equal but for case.
QStringList plantNames(int count) {
    static const char* const parts[] = {"bo", "Bo", "ch", "ře", "ša", "lí", "ká",  "ve",
                                        "dů", "ňo", "tě", "zu", "cí", "Ob", "čer", "hy",
                                        "ma", "ďa", "ús", "ji", "rů", "pa", "ze",  "ly"};
    constexpr int kParts = int(sizeof parts / sizeof parts[0]);
    quint32 seed = 20240611;
    const auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString name;
        for (quint32 k = 2 + next() % 3; k > 0; --k)
            name += QString::fromUtf8(parts[next() % kParts]);
        name += QLatin1Char(' ');
        for (quint32 k = 2 + next() % 4; k > 0; --k)
            name += QString::fromUtf8(parts[next() % kParts]);
        out << name;
    }
    return out;
}

double fillMs(const QStringList& lines) {
    QWidget w;
    ui::ListBox list(&w, "List1", true);
    list.Move(0, 0, 3000, 3000);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::printf("window not exposed\n");
    QElapsedTimer t;
    t.start();
    list.addItems(lines);
    QApplication::processEvents();
    const double ms = t.nsecsElapsed() / 1e6;
    if (list.ListCount() != lines.size()) std::printf("lines lost\n");
    return ms;
}

// An application folder with the demo content, its plant catalogue of `lines` lines in all.
void writeLongCatalogue(const QString& root, const QString& demo, int lines) {
    QDir(root).mkpath("soubory/seznamy");
    QDir(root).mkpath("soubory_uzivatel/testy");  // the saved tests the windows list
    for (const QFileInfo& e :
         QDir(demo + "/soubory").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (e.fileName() != "seznamy")
            QFile::link(e.absoluteFilePath(), root + "/soubory/" + e.fileName());
    for (const QFileInfo& e :
         QDir(demo + "/soubory/seznamy").entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        QFile::link(e.absoluteFilePath(), root + "/soubory/seznamy/" + e.fileName());
    const QStringList& files = core::plantCatalogueFiles();
    const QStringList names = plantNames(lines);
    const qsizetype each = names.size() / files.size() + 1;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = root + "/soubory/seznamy/" + files[i];
        QFile::remove(path);
        common::writeLines(path, names.mid(i * each, each));
    }
}

// Opening `window` as the user waits for it: loaded, shown and painted.
double windowMs(const char* window) {
    QElapsedTimer t;
    t.start();
    ui::Form& f = ui::forms().show(QString::fromLatin1(window));
    if (f.window()) bench::waitPainted(f.window());
    return t.nsecsElapsed() / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    apps::prepareApplication(qapp);
    apps::registerChlorovka();
    common::setAppFolder(QDir::currentPath());
    auto dialogs = std::make_shared<ui::FakeDialogs>();
    ui::setDialogs(dialogs);
    bool ok = true;
    const bench::Bare bare = bench::measureBare(kRuns);
    bench::printHeading();
    const QString demoFolder = common::appFolder();

    std::vector<double> demo;
    int demoKeywords = 0;
    for (int i = 0; i < kRuns; ++i) {
        demo.push_back(openMs());
        // Without the blank line that ends the list.
        demoKeywords = ui::forms().get("Form105").control<ui::ListBox>("List1").ListCount() - 1;
        closeSearch();
    }
    ok &= bench::printRow(
        {.what = "search window, demo lists", .value = bench::median(demo), .goal = kLoadGoalMs});

    QTemporaryDir dir;
    QDir(dir.path()).mkpath("soubory/seznamy");
    QFile::copy(common::appPath("soubory/pozadi_1.jpg"), dir.path() + "/soubory/pozadi_1.jpg");
    writeLists(dir.path(), kLines);
    common::setAppFolder(dir.path());
    std::vector<double> big, keys;
    for (int i = 0; i < kRuns; ++i) {
        big.push_back(openMs());
        auto& text = ui::forms().get("Form105").control<ui::TextBox>("Text1");
        for (const char* typed : {"k", "klíčové slovo 1", "klíčové slovo 19", "x"}) {
            QElapsedTimer t;
            t.start();
            text.setText(QString::fromUtf8(typed));
            keys.push_back(t.nsecsElapsed() / 1e6);
        }
        closeSearch();
    }
    ok &= bench::printRow(
        {.what = "search window, 20,000 lines", .value = bench::median(big), .goal = kLoadGoalMs});
    ok &= bench::printRow(
        {.what = "type-ahead keystroke", .value = bench::median(keys), .goal = kKeyGoalMs});

    QTemporaryDir many;
    QDir(many.path()).mkpath("soubory/seznamy");
    QFile::copy(demoFolder + "/soubory/pozadi_1.jpg", many.path() + "/soubory/pozadi_1.jpg");
    writeLists(many.path(), demoKeywords * kKeywordFactor);
    common::setAppFolder(many.path());
    std::vector<double> hundredfold;
    for (int i = 0; i < kRuns; ++i) {
        hundredfold.push_back(openMs());
        closeSearch();
    }
    const QByteArray manyWhat = QStringLiteral("search window, %1 keywords (100 x demo)")
                                    .arg(demoKeywords * kKeywordFactor)
                                    .toUtf8();
    ok &= bench::printRow({.what = manyWhat.constData(),
                           .value = bench::median(hundredfold),
                           .bare = bench::median(demo),
                           .goal = kKeywordGrowthGoal,
                           .goalIsRatio = true,
                           .against = "demo"});

    const QStringList names = plantNames(kLongList);
    std::vector<double> fills;
    for (int i = 0; i < kLongRuns; ++i) fills.push_back(fillMs(names));
    ok &= bench::printRow({.what = "sorted list box, 400,000 lines",
                           .value = bench::median(fills),
                           .bare = bare.newWindowMs,
                           .goal = kLongGoalMs});

    QTemporaryDir catalogue;
    writeLongCatalogue(catalogue.path(), demoFolder, kLongList);
    common::setAppFolder(catalogue.path());
    for (const char* window : {"Form118", "Form119"}) {
        std::vector<double> opens;
        for (int i = 0; i < kLongRuns; ++i) {
            opens.push_back(windowMs(window));
            closeSearch();
        }
        const QByteArray what =
            QStringLiteral("%1, catalogue of 400,000 lines")
                .arg(window == QByteArray("Form118") ? QStringLiteral("test editor")
                                                     : QStringLiteral("type-ahead test"))
                .toUtf8();
        ok &= bench::printRow({.what = what.constData(),
                               .value = bench::median(opens),
                               .bare = bare.newWindowMs,
                               .goal = kLongGoalMs});
    }
    if (!dialogs->messages.isEmpty())
        std::fprintf(stderr, "message: %s\n", qPrintable(dialogs->texts().join(" | ")));
    return ok ? 0 : 1;
}
