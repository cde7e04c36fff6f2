/*
 * Edits formatted text while callers work with plain-text offsets in which a break between blocks
 * counts as two characters, CR LF. The selection members translate between those offsets and the
 * document's own positions on each call. Each format setter merges a format holding a single
 * property, so the other formatting of the selection stays. Loading text or RTF replaces the
 * document and then clears its undo history.
 */
#include "ui/rich_text_box.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/rtf/rtf_reader.h"
#include "common/rtf/rtf_writer.h"
#include "common/text_file.h"
#include "ui/toolbar.h"

namespace ui {

RichTextBox::RichTextBox(QWidget* parent, const QString& name) : Control<QTextEdit>(parent, name) {
    setAcceptRichText(true);
    setUndoRedoEnabled(true);
    document()->setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // A box written in never traps the keyboard: Tab leaves it.
    setTabChangesFocus(true);
    // Change also runs when setText replaces the content, not only on typing.
    QObject::connect(this, &QTextEdit::textChanged, this, [this]() {
        if (Change) Change();
    });
}

void RichTextBox::setFormatBar(Toolbar* bar) {
    formatBar_ = bar;
}

void RichTextBox::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is ignored but the rest must be Ctrl alone, so Ctrl+Shift+B is left to the
    // base class.
    const bool ctrl = (e->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    const char* stem = nullptr;
    if (ctrl && e->key() == Qt::Key_B) stem = "tucne";
    if (ctrl && e->key() == Qt::Key_I) stem = "kurziva";
    if (ctrl && e->key() == Qt::Key_U) stem = "podtrzene";
    if (!(ctrl && e->key() == Qt::Key_Tab) && !(stem && formatBar_)) {
        Control<QTextEdit>::keyPressEvent(e);
        return;
    }
    // The window's KeyDown sees the key first, as it sees the typing.
    if (handleKey(e)) return;
    if (stem) {
        // The same as a click on the bar's button: the window's own command formats the text.
        formatBar_->clickStem(QString::fromLatin1(stem));
        return;
    }
    // Plain Tab moves the focus, so Ctrl+Tab is the key that types a tab.
    if (!isReadOnly()) insertPlainText(QStringLiteral("\t"));
}

void RichTextBox::resetHistory() {
    // Without this, an undo right after loading could bring back the previous content.
    document()->clearUndoRedoStacks();
    moveCursor(QTextCursor::Start);
}

void RichTextBox::LoadFile(const QString& path) {
    setTextRTF(common::readBytes(path));
}

void RichTextBox::SaveFile(const QString& path) const {
    common::writeBytes(path, TextRTF());
}

QString RichTextBox::Text() const {
    QStringList blocks;
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) blocks << b.text();
    return blocks.join(QStringLiteral("\r\n"));
}

void RichTextBox::setText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(t);
    resetHistory();
}

QByteArray RichTextBox::TextRTF() const {
    return common::writeRtf(*document());
}

void RichTextBox::setTextRTF(const QByteArray& rtf) {
    common::readRtf(rtf, *document());
    resetHistory();
}

// QTextCursor positions count a block separator as one character; the original counts CR LF
// as two. Map between them.
namespace {
// Adds one for each block before the position: with the lines "ab" and "cd", position 3, the start
// of "cd", becomes 4.
int toPlain(const QTextDocument* d, int pos) {
    const QTextBlock b = d->findBlock(pos);
    return pos + (b.isValid() ? b.blockNumber() : 0);
}
int fromPlain(const QTextDocument* d, int plain) {
    int extra = 0;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const int start = b.position() + extra;
        // Here extra is the number of breaks already passed. With "ab" and "cd", offset 4 gives
        // position 3; offset 3, between CR and LF, is raised to 3 as well. The last block takes
        // whatever is left, so an offset past the end stops at the end of the text.
        if (plain <= start + b.length() - 1 || !b.next().isValid())
            return qBound(b.position(), plain - extra, b.position() + b.length() - 1);
        ++extra;
    }
    return 0;
}
}  // namespace

int RichTextBox::SelStart() const {
    return toPlain(document(), textCursor().selectionStart());
}

void RichTextBox::setSelStart(int start) {
    QTextCursor c = textCursor();
    // Moves the anchor too, which drops the selection, so a caller sets the start before the
    // length.
    c.setPosition(fromPlain(document(), qMax(0, start)));
    setTextCursor(c);
}

int RichTextBox::SelLength() const {
    const QTextCursor c = textCursor();
    return toPlain(document(), c.selectionEnd()) - toPlain(document(), c.selectionStart());
}

void RichTextBox::setSelLength(int length) {
    QTextCursor c = textCursor();
    const int start = toPlain(document(), c.selectionStart());
    // Puts the anchor at the lower end, even for a selection made backwards. With "ab" and "cd"
    // and start 2, a length of 1 or 2 selects the whole break, and SelLength then returns 2.
    c.setPosition(fromPlain(document(), start));
    c.setPosition(fromPlain(document(), start + qMax(0, length)), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString RichTextBox::SelText() const {
    QString t = textCursor().selectedText();
    // Qt marks a block break in selected text with one separator character; CR LF keeps the result
    // in step with SelLength.
    t.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return t;
}

// One undo step: the selection, or the format typed next.
void RichTextBox::mergeFormat(const QTextCharFormat& f) {
    mergeCurrentCharFormat(f);
}

bool RichTextBox::SelBold() const {
    return currentCharFormat().fontWeight() >= QFont::DemiBold;
}
void RichTextBox::setSelBold(bool on) {
    QTextCharFormat f;
    // Turning bold off sets the normal weight explicitly, because a merge leaves properties
    // missing from the format as they were.
    f.setFontWeight(on ? QFont::Bold : QFont::Normal);
    mergeFormat(f);
}
bool RichTextBox::SelItalic() const {
    return currentCharFormat().fontItalic();
}
void RichTextBox::setSelItalic(bool on) {
    QTextCharFormat f;
    f.setFontItalic(on);
    mergeFormat(f);
}
bool RichTextBox::SelUnderline() const {
    return currentCharFormat().fontUnderline();
}
void RichTextBox::setSelUnderline(bool on) {
    QTextCharFormat f;
    f.setFontUnderline(on);
    mergeFormat(f);
}
double RichTextBox::SelFontSize() const {
    const double s = currentCharFormat().fontPointSize();
    // Text without a point size of its own reports zero, so the document's default size stands in.
    return s > 0 ? s : document()->defaultFont().pointSizeF();
}
void RichTextBox::setSelFontSize(double points) {
    if (points <= 0) return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    mergeFormat(f);
}
QColor RichTextBox::SelColor() const {
    const QTextCharFormat f = currentCharFormat();
    // Text with no colour of its own reads as black, whatever the palette draws it in.
    return f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
}
void RichTextBox::setSelColor(const QColor& color) {
    QTextCharFormat f;
    f.setForeground(color);
    mergeFormat(f);
}

}  // namespace ui
