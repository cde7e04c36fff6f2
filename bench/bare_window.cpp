// The bare window the benchmarks compare with: a label in a window, and a click that opens a
// second one. Prints the monotonic time the first was painted (bench_common.h), the
// milliseconds from the click to the second painted, and the peak memory in MB.
//
// With --menu PHOTO AREA_W AREA_H MENU_W MENU_H BUTTONS MENUS it then does what the main
// program's click on its splash shows, the plain Qt way: the photo, decoded in a worker thread
// from the start to cover AREA at the bottom of the screen, in a frameless window over the
// whole screen, and a MENU_W x MENU_H window painting a gradient, with a menu bar of MENUS menus
// and BUTTONS buttons. The click comes half a second after the first window is painted, as
// the benchmark clicks the splash; the milliseconds from it to the menu window painted follow
// the peak memory, which is then taken with everything shown, and that memory by kind
// (bench::memorySplit: own, files, shared).

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <cstdio>
#include <future>

#include "bench/bench_common.h"

namespace {

class GradientArea : public QWidget {
  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(0, 0, 255));
        g.setColorAt(1, Qt::black);
        p.fillRect(rect(), g);
    }
};

struct Menu {
    QString photo;
    QSize area, size;
    int buttons = 0, menus = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool withMenu = args.size() == 9 && args[1] == "--menu";
    const Menu menu =
        withMenu ? Menu{args[2], QSize(args[3].toInt(), args[4].toInt()),
                        QSize(args[5].toInt(), args[6].toInt()), args[7].toInt(), args[8].toInt()}
                 : Menu{};
    std::future<QImage> photo;
    if (withMenu)
        photo = std::async(std::launch::async, bench::decodeCovering, menu.photo, menu.area);

    QLabel first(QStringLiteral("Flavinka"));
    first.resize(600, 400);
    first.show();
    bench::waitPainted(&first);
    const double start = bench::monotonicMs();
    QElapsedTimer t;
    t.start();
    QLabel second(QStringLiteral("nové okno"));
    second.resize(600, 400);
    second.show();
    bench::waitPainted(&second);
    const double click = double(t.nsecsElapsed()) / 1e6;
    if (!withMenu) {
        std::printf("%.3f %.3f %.1f\n", start, click, bench::peakRssMb());
        return 0;
    }

    bench::idle(500);
    t.restart();
    first.close();
    second.close();
    QLabel background;
    background.setWindowFlags(Qt::FramelessWindowHint);
    background.setStyleSheet(QStringLiteral("background: black"));
    background.setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    background.setPixmap(QPixmap::fromImage(photo.get()));
    background.setGeometry(app.primaryScreen()->geometry());
    background.show();
    QMainWindow window;
    for (int i = 0; i < menu.menus; ++i)
        window.menuBar()->addMenu(QStringLiteral("Nabídka %1").arg(i + 1))->addAction("Položka");
    auto* area = new GradientArea;
    window.setCentralWidget(area);
    for (int i = 0; i < menu.buttons; ++i) {
        auto* b = new QPushButton(QStringLiteral("Tlačítko %1").arg(i + 1), area);
        b->setGeometry(20 + (i % 3) * 200, 20 + (i / 3) * 40, 180, 32);
    }
    window.resize(menu.size);
    window.show();
    bench::waitPainted(&window);
    const double menuClick = double(t.nsecsElapsed()) / 1e6;
    const bench::MemorySplit memory = bench::memorySplit();
    std::printf("%.3f %.3f %.1f %.3f %.1f %.1f %.1f\n", start, click, bench::peakRssMb(), menuClick,
                memory.ownMb, memory.filesMb, memory.sharedMb);
    return 0;
}
