// The control layer's own drag and drop: mouse press, move and release, an outline that
// follows the pointer, and the target's DragDrop with the dragged control as its source.

#include <QtTest>

#include "support/fixture.h"
#include "ui/drag.h"
#include "ui/form.h"
#include "ui/forms.h"

namespace {

class DragForm : public ui::Form {
  public:
    DragForm() : ui::Form("DragForm") {}
    QStringList drops;  // "target<-source"
    int pictureClicks = 0;
    int spotClicks = 0;

  protected:
    void setup() override {
        setClientSize(6000, 3000);
        auto& term = add<ui::Label>("Label1", 120, 120, 1500, 255);
        term.setCaption("kůra");
        ui::setDragMode(term, true);
        auto& frozen = add<ui::Label>("Label2", 120, 600, 1500, 255);
        frozen.setCaption("lýko");
        auto& plain = add<ui::Label>("Label3", 120, 1200, 1500, 255);
        plain.setCaption("bez příjmu");
        auto& picture = add<ui::PictureBox>("Picture1", 3000, 120, 2700, 2400);
        picture.Click = [this] { ++pictureClicks; };
        auto& field = addIn<ui::Label>(&picture, "Label10", 0, 0, 2700, 285);
        field.setCaption("?");
        ui::setDragMode(field, true);
        ui::setDropHandler(field, [this, &field](ui::ControlBase& source, int, int) {
            drops << field.Name() + "<-" + source.Name();
        });
        // A field that takes drops and has a Click of its own, as a game's spot.
        auto& spot = addIn<ui::Label>(&picture, "Label11", 0, 1200, 2700, 285);
        spot.setCaption("?");
        spot.Click = [this] { ++spotClicks; };
        ui::setDropHandler(spot, [this, &spot](ui::ControlBase& source, int, int) {
            drops << spot.Name() + "<-" + source.Name();
        });
    }
};

}  // namespace

class DragTests : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        f_ = std::make_unique<testing::Fixture>();
        ui::forms().add("DragForm", [] { return new DragForm(); });
        form_ = &dynamic_cast<DragForm&>(ui::forms().show("DragForm"));
    }
    void cleanup() {
        form_ = nullptr;
        f_.reset();
    }

    // Press on the term, move over the field, release there: one DragDrop, the term its
    // source; the outline shows during the drag, follows the pointer and is gone after it.
    void mouseDragDropsOnTheField() {
        auto& term = form_->control<ui::Label>("Label1");
        auto& field = form_->control<ui::Label>("Label10");
        QTest::mousePress(&term, Qt::LeftButton, {}, QPoint(10, 8));
        QVERIFY(ui::dragSource() == &term);
        QWidget* outline = ui::dragOutline();
        QVERIFY(outline && outline->isVisible());
        const QPoint before = outline->pos();
        QTest::mouseMove(&field, QPoint(10, 8));
        QVERIFY(ui::dragOutline());
        QCOMPARE(outline->pos(), field.mapTo(field.window(), QPoint(0, 0)));
        QVERIFY(outline->pos() != before);
        QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(form_->drops, QStringList{"Label10<-Label1"});
        QVERIFY(!ui::dragSource());
        QVERIFY(!ui::dragOutline());
    }

    // Released where no control takes drops, or over the dragged control itself: nothing.
    void releaseElsewhereDropsNothing() {
        auto& term = form_->control<ui::Label>("Label1");
        auto& plain = form_->control<ui::Label>("Label3");
        QTest::mousePress(&term, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(&plain, QPoint(5, 5));
        QTest::mouseRelease(&plain, Qt::LeftButton, {}, QPoint(5, 5));
        auto& field = form_->control<ui::Label>("Label10");
        QTest::mousePress(&field, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&field, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(form_->drops.isEmpty());
        QVERIFY(!ui::dragSource());
    }

    // A control in manual mode cannot be dragged; a click on a field never reaches the
    // picture it lies on, whatever its mode.
    void manualModeAndClicksOnFields() {
        auto& frozen = form_->control<ui::Label>("Label2");
        QTest::mousePress(&frozen, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!ui::dragSource());
        auto& field = form_->control<ui::Label>("Label10");
        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(5, 5));
        ui::setDragMode(field, false);
        QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(form_->pictureClicks, 0);
        auto& picture = form_->control<ui::PictureBox>("Picture1");
        QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(100, 100));
        QCOMPARE(form_->pictureClicks, 1);
    }

    // A field with a Click of its own gets it from a press and a release on it, and still
    // takes a drop; neither reaches the picture it lies on, and a drop is no click.
    void aFieldWithAClickGetsItFromTheMouse() {
        auto& spot = form_->control<ui::Label>("Label11");
        QTest::mousePress(&spot, Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(form_->spotClicks, 0);
        QTest::mouseRelease(&spot, Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(form_->spotClicks, 1);
        QTest::mouseClick(&spot, Qt::RightButton, {}, QPoint(20, 8));
        QCOMPARE(form_->spotClicks, 1);
        auto& term = form_->control<ui::Label>("Label1");
        QTest::mousePress(&term, Qt::LeftButton, {}, QPoint(10, 8));
        QTest::mouseMove(&spot, QPoint(10, 8));
        QTest::mouseRelease(&spot, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(form_->drops, QStringList{"Label11<-Label1"});
        QCOMPARE(form_->spotClicks, 1);
        QCOMPARE(form_->pictureClicks, 0);
    }

    void layerCall() {
        auto& term = form_->control<ui::Label>("Label1");
        auto& frozen = form_->control<ui::Label>("Label2");
        auto& plain = form_->control<ui::Label>("Label3");
        auto& field = form_->control<ui::Label>("Label10");
        QVERIFY(ui::dragDrop(term, field));
        QVERIFY(!ui::dragDrop(frozen, field));  // manual mode
        QVERIFY(!ui::dragDrop(term, plain));    // no handler
        term.setVisible(false);
        QVERIFY(!ui::dragDrop(term, field));  // a hidden control cannot be grabbed
        QVERIFY(ui::hasDropHandler(field) && !ui::hasDropHandler(term));
        QCOMPARE(form_->drops, QStringList{"Label10<-Label1"});
    }

  private:
    std::unique_ptr<testing::Fixture> f_;
    DragForm* form_ = nullptr;
};

QTEST_MAIN(DragTests)
#include "test_drag.moc"
