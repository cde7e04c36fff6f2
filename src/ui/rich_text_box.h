#pragma once
// RichTextBox: a rich-text editor whose files and clipboard form are RTF (common/rtf).

#include <QByteArray>
#include <QColor>
#include <QPointer>
#include <QTextEdit>

#include "ui/control.h"

namespace ui {

class Toolbar;

class RichTextBox : public Control<QTextEdit> {
  public:
    RichTextBox(QWidget* parent, const QString& name);

    // Raise 53/76 when the file is missing, 75 when it cannot be read or written.
    void LoadFile(const QString& path);
    void SaveFile(const QString& path) const;

    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on) { setReadOnly(on); }

    // Plain text; paragraphs end with CR LF as in the original control.
    QString Text() const;
    void setText(const QString& text);

    // The whole content as RTF: copying it from one box to another keeps the formatting.
    QByteArray TextRTF() const;
    void setTextRTF(const QByteArray& rtf);

    // The selection, in characters of the plain text.
    int SelStart() const;
    void setSelStart(int start);
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;

    // Formatting of the selection (or of what is typed next when nothing is selected).
    bool SelBold() const;
    void setSelBold(bool on);
    bool SelItalic() const;
    void setSelItalic(bool on);
    bool SelUnderline() const;
    void setSelUnderline(bool on);
    double SelFontSize() const;
    void setSelFontSize(double points);
    QColor SelColor() const;
    void setSelColor(const QColor& color);

    bool CanUndo() const { return document()->isUndoAvailable(); }
    void Undo() { undo(); }

    std::function<void()> Change;

    // The toolbar whose bold, italic and underline Ctrl+B, Ctrl+I and Ctrl+U press here (set by
    // the toolbar).
    void setFormatBar(Toolbar* bar);

  protected:
    // Tab and Shift+Tab move on to the next control; Ctrl+Tab types a tab character.
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QPointer<Toolbar> formatBar_;
    void mergeFormat(const QTextCharFormat& f);
    void resetHistory();
};

}  // namespace ui
