#pragma once
// The controls of the windows. Each keeps the properties and events the windows use by their
// original names; geometry is in twips relative to the container.

#include <QAbstractListModel>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <vector>

#include "ui/control.h"

namespace ui {

// Loads a picture file; raises 53/76 when it is missing and 481 when it is no picture.
QPixmap loadPicture(const QString& path);
// The same, scaled while decoding to cover `area` with the picture's proportions kept, the
// overflow cut off equally on both sides.
QPixmap loadPictureCovering(const QString& path, const QSize& area);
// The same, unscaled and cut to its top left `area`: what a window that cannot be sized shows
// of a picture larger than itself, the rest never decoded.
QPixmap loadPictureCorner(const QString& path, const QSize& area);

enum Alignment { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

class Label : public Control<QLabel> {
  public:
    Label(QWidget* parent, const QString& name);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) { setText(c); }
    // The fields this label names take the new caption as their name.
    void setText(const QString& c);
    void setAlignment(int vbAlignment);
    void setWordWrap(bool on) { QLabel::setWordWrap(on); }
    // A ring of this colour round every letter, so that a transparent label reads on any
    // picture under it; an invalid colour: none.
    void setHalo(const QColor& c);
    QColor halo() const { return halo_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QColor halo_;
};
// A label with a Click, DblClick or MouseDown is pressed by Space and Enter and reached by
// Tab; to assistive technology it is a button named by its caption.

class CommandButton : public Control<QPushButton> {
  public:
    CommandButton(QWidget* parent, const QString& name);
    QString Caption() const;
    void setCaption(const QString& c);
    QString captionText() const override { return Caption(); }
    void setPicture(const QPixmap& p);
    // A caption too long for one line breaks between words, as the original buttons do.
    void setWordWrap(bool on);
    bool wordWrap() const { return wrapLabel_ != nullptr; }
    // Where the caption is drawn.
    QRect captionRect() const;

  protected:
    void resizeEvent(QResizeEvent* e) override;
    // Enter presses the button that has the focus, not the window's default one.
    bool pressedByKey(int key) const override;
    void pressByKey(int key) override;

  private:
    QLabel* wrapLabel_ = nullptr;
};

class TextBox : public Control<QLineEdit> {
  public:
    TextBox(QWidget* parent, const QString& name);
    QString Text() const { return text(); }
    void setText(const QString& t) { QLineEdit::setText(t); }
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool l) { setReadOnly(l); }
    std::function<void()> Change;
    // Typed character; setting it to a null QChar drops it.
    std::function<void(QChar&)> KeyPress;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    // A locked box with a Click (a cell of a word search) is pressed by Space and Enter.
    bool pressedByKey(int key) const override;
    void pressByKey(int key) override;
};

// The lines of a list box: one list of strings, so that a list of tens of thousands of lines
// is filled by a copy of the list instead of an item a line.
class ListLines : public QAbstractListModel {
  public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);
    void insertLines(int row, const QStringList& lines);
    // Puts `lines` among the present ones in one step: line j goes after the first `before[j]`
    // present lines (`before` never decreases), after the earlier of `lines` at the same place.
    // The chosen and selected lines stay chosen and selected.
    void mergeLines(const QStringList& lines, const std::vector<qsizetype>& before);
    void removeLine(int row);
    void setLine(int row, const QString& text);
    // Lines indented on the screen are read out without their leading blanks.
    void setReadWithoutIndent(bool on) { readWithoutIndent_ = on; }

  private:
    QStringList lines_;
    bool readWithoutIndent_ = false;
};

class ListBox : public Control<QListView> {
  public:
    ListBox(QWidget* parent, const QString& name, bool sorted = false);
    bool Sorted() const { return sorted_; }
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int index) const;
    void setList(int index, const QString& text);
    QStringList items() const { return model_->lines(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int index);
    QString Text() const;  // the selected line, or empty
    // The first line, in list order, that begins with `text`, letter case ignored; -1 when none
    // does or `text` is empty. Case folding is Unicode's, so "č" finds "Čekanka".
    int findPrefix(const QString& text) const;

    // Many lines at once, in the order given; a sorted list puts them where adding them one
    // at a time would, sorting them once and merging them into its own.
    void addItems(const QStringList& lines);
    // `lines` in the order a sorted list shows them (as inListOrder gives it): a sorted list
    // takes them as addItems would, without ordering them again.
    void addOrderedItems(const QStringList& ordered);
    static QStringList inListOrder(const QStringList& lines);
    // inListOrder worked out once for lines that fill lists again and again (a window opened
    // anew in a lesson): the orders of the last few sets of lines are kept. The UI thread's.
    static QStringList keptListOrder(const QStringList& lines);
    void insertItems(int row, const QStringList& lines);
    void insertItem(int row, const QString& line) { insertItems(row, {line}); }

    // 0 one line, 1 simple multiple selection, 2 extended (Shift and Ctrl with the click).
    void setMultiSelect(int mode);
    bool Selected(int index) const;
    void setSelected(int index, bool on);
    int SelCount() const;

    // As a widget list has them, for code and tests that point at a line.
    int count() const { return static_cast<int>(model_->lines().size()); }
    int currentRow() const { return currentIndex().row(); }
    void setCurrentRow(int row);
    void clear() { model_->setLines({}); }
    QModelIndex item(int row) const { return model_->index(row); }
    QRect visualItemRect(const QModelIndex& line) const { return visualRect(line); }

  protected:
    // Getting the focus from the keyboard or the window must not choose a line.
    void focusInEvent(QFocusEvent* e) override;
    // A click or touch on the chosen line raises Click again.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Enter on a chosen line does what a double click does.
    bool pressedByKey(int key) const override;
    void pressByKey(int key) override;
    // A line too long for the list shows whole in a tip under the pointer.
    bool viewportEvent(QEvent* e) override;

    ListLines& lines() { return *model_; }

  private:
    ListLines* model_;
    bool sorted_;
    bool pressedChosenLine_ = false;
};

// A picture box: a container with a picture drawn at its top left corner. A picture with a
// Click, DblClick, MouseDown or drop handler is reached by Tab and pressed by Space and Enter;
// to assistive technology it is a button that can be pressed. Its name is its accessible
// name, or else its tool tip.
class PictureBox : public Control<QLabel> {
  public:
    PictureBox(QWidget* parent, const QString& name);
    void setPicture(const QPixmap& p);
    void LoadPicture(const QString& path) { setPicture(loadPicture(path)); }
    // A picture made only when the box first shows or its picture is asked for, whichever
    // comes first; a picture set before then takes its place.
    void setPictureLater(std::function<QPixmap()> make);
    // The same for a picture that lies out of sight when it is set (under the controls in
    // front of it): made only when the box is first painted or its picture is asked for.
    void setPictureWhenPainted(std::function<QPixmap()> make);
    bool hasPicture() const { return !Picture().isNull(); }
    const QPixmap& Picture() const;

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    QPixmap picture_;

  private:
    std::function<QPixmap()> later_;
    bool laterAtPaint_ = false;
};

// An image: a picture, stretched to the control when Stretch is on.
class Image : public PictureBox {
  public:
    Image(QWidget* parent, const QString& name);
    void setStretch(bool on) { setScaledContents(on); }
};

class ProgressBar : public Control<QProgressBar> {
  public:
    ProgressBar(QWidget* parent, const QString& name);
    int Value() const { return value(); }
    void setValue(int v) { QProgressBar::setValue(v); }
    void setMin(int m) { setMinimum(m); }
    void setMax(int m) { setMaximum(m); }
};

class Frame : public Control<QFrame> {
  public:
    Frame(QWidget* parent, const QString& name, const QString& caption = QString());
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    QString captionText() const override { return caption_; }
    // The label that shows the caption at the frame's top left; none until a caption is set.
    QLabel* captionLabel() const { return captionLabel_; }

  private:
    QString caption_;
    QLabel* captionLabel_ = nullptr;
};

}  // namespace ui
