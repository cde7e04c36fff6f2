// The pictures the chapters draw themselves (sketches, the pea pod, the designed pictures of the
// panels) are drawn when their box first shows: each box, found by its name, shows its drawing
// once its view is on the screen, a designed picture that leads on is still reached by Tab and
// pressed by the keyboard, and a panel photo that cannot be decoded leaves its box the drawing.

#include <QAccessible>
#include <QFile>
#include <QtTest>

#include "chapters/structure/theory_chapters.h"
#include "chapters/structure/theory_labels.h"
#include "support/chapter_tree.h"
#include "support/fixture.h"
#include "ui/forms.h"
#include "ui/prepared_pictures.h"

using namespace ui;

namespace {

struct Env {
    testing::Fixture f;
    Env() {
        testing::copyChapterTree(f.root());
        f.makeShellContent();
        for (const char* key : {"plody", "drevo", "jehlicnany", "stromy_kere"})
            testing::addUserFolders(f.root(), key);
        for (const chapters::TheoryMember& m : chapters::theoryMembers())
            testing::addUserFolders(f.root(), m.info.key);
        QDir(f.root()).mkpath("soubory_uzivatel/poznamky");
    }
};

QImage rgb(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the box shows its picture, whole, on the screen (under what lies on it).
bool showsItsPicture(PictureBox& box) {
    const QPixmap& picture = box.Picture();
    QWidget* w = box.widget();
    if (picture.isNull() || picture.size() != w->size()) return false;
    QImage shown(w->size(), QImage::Format_RGB32);
    shown.fill(Qt::white);
    w->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return shown == rgb(picture);
}

}  // namespace

class DrawnOnShow : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        forms().unloadAll();
        testing::settle();
    }

    // The buttons clicked in turn until the box shows; the sketch's seed, or -1 for a drawing
    // of another kind.
    void boxShowsItsDrawing_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("sketch");
        QTest::newRow("stems, opening view") << "Form88" << QStringList() << "Picture22" << true;
        QTest::newRow("leaves, second view")
            << "Form78" << QStringList{"Command3", "Command4"} << "Picture26" << true;
        QTest::newRow("leaves, second view, other box")
            << "Form78" << QStringList{"Command3", "Command4"} << "Picture9" << true;
        QTest::newRow("fruits, pea pod of the dry dehiscent fruits")
            << "Form8" << QStringList{"Option3"} << "Picture12" << false;
        QTest::newRow("conifers, link to the wood")
            << "Form36" << QStringList{"Command3"} << "Picture7" << false;
    }
    void boxShowsItsDrawing() {
        QFETCH(QString, window);
        QFETCH(QStringList, clicks);
        QFETCH(QString, box);
        QFETCH(bool, sketch);
        Env e;
        Form& w = forms().show(window);
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        auto& b = w.control<PictureBox>(box);
        for (const QString& c : clicks) {
            if (b.widget()->isVisible()) break;
            w.control<ControlBase>(c).click();
        }
        QVERIFY(b.widget()->isVisible());
        QVERIFY(showsItsPicture(b));
        if (sketch)
            QCOMPARE(rgb(b.Picture()),
                     rgb(chapters::boxSketch(b.widget()->size(), int(qHash(box) % 97))));
    }

    // A designed picture that leads to another chapter is a button to Tab and the keyboard,
    // drawn or not.
    void designedLinkReachedByKeyboard() {
        Env e;
        Form& w = forms().show("Form36");
        auto& link = w.control<PictureBox>("Picture7");
        QVERIFY(link.TabStop());
        QVERIFY(link.actsAsButton());
        w.control<ControlBase>("Command3").click();
        QVERIFY(link.widget()->isVisible());
        QVERIFY(showsItsPicture(link));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link.widget());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        w.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window()));
        link.SetFocus();
        QVERIFY(link.widget()->hasFocus());
        QTest::keyClick(link.widget(), Qt::Key_Space);
        testing::settle();
        QVERIFY(forms().isLoaded("Form26"));
    }

    // A wood photo that is no picture is left out of the panel; its box keeps the drawing of
    // the design, the other boxes show their photos.
    void undecodablePhotoLeavesTheDrawing() {
        Env e;
        QString broken, good;
        QSize goodSize;
        for (const PictureAhead& p : picturesAhead("Form26")) {
            if (p.path.endsWith("25_buk.jpg")) broken = p.path;
            if (p.path.endsWith("25_borovice.jpg")) good = p.path, goodSize = p.cover;
        }
        QVERIFY(!broken.isEmpty() && !good.isEmpty());
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("no picture");
        f.close();
        Form& w = forms().show("Form26");
        QVERIFY2(e.f.dialogs->messages.isEmpty(), qPrintable(e.f.dialogs->texts().join("|")));
        auto& buk = w.control<PictureBox>("Picture5");
        QVERIFY(buk.widget()->isVisible());
        QVERIFY(showsItsPicture(buk));
        auto& borovice = w.control<PictureBox>("Picture4");
        QVERIFY(showsItsPicture(borovice));
        QCOMPARE(rgb(borovice.Picture()),
                 decodeCovering(good, goodSize).convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(DrawnOnShow)
#include "test_drawn_on_show.moc"
