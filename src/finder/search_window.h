#pragma once
// The keyword search: a sorted keyword list read from the catalogue list files and term files,
// a type-ahead that selects the first keyword beginning with the typed letters, and a jump to
// where the keyword is shown. KeywordSearch holds what the desktop window Form105 and its
// tablet twin share; each finds its own target.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <future>

#include "core/window_ids.h"
#include "finder/search_routing.h"
#include "ui/form.h"

namespace ui {
class CommandButton;
class Frame;
class Label;
class ListBox;
class TextBox;
}  // namespace ui

namespace finder {

class KeywordSearch : public ui::Form {
  public:
    using ui::Form::Form;

    // The line the type-ahead (or the user) selected; empty when none is.
    QString selectedKeyword() const;

    // The first line beginning with `typed`, in any letter case, or -1.
    static int prefixIndex(const QStringList& lines, const QString& typed);

  protected:
    // The design of both: the frame, the list, the text box and "Přejít  >>".
    struct Design {
        int frameWidth, frameHeight;
        int listTop, listWidth, listHeight;
        double listPoints;
        bool listBold;
        int textTop, textHeight;
        double textPoints;
        int jumpLeft, jumpTop, jumpWidth, jumpHeight;
        double jumpPoints;
        bool jumpBold;
    };
    ui::Frame& setupSearch(const Design& d);
    ui::Label& labelIn(ui::Frame& frame, const QString& name, const QString& caption, int left,
                       int top, int width, int height);

    // Starts reading the keyword files in a worker while the window's controls are made.
    void readKeywordsAhead(const QStringList& files);
    // Reads the background and the keyword files (taking what was read ahead); the count and
    // the space line follow only a complete load.
    void loadKeywords(const QStringList& files);
    void Text1_Change();

    // True when the jump may run; else a beep.
    bool jumpAllowed();
    // "rejstřík" typed: the other windows close and the term-index export shows.
    bool termIndexRequested();
    // Unloads every loaded window but this one, the background window and `keep`.
    void closeOthers(const QStringList& keep = {});

    ui::ListBox& list1() const;
    ui::TextBox& text1() const;

  private:
    QStringList aheadFiles_;
    std::future<KeywordLoad> ahead_;
    QElapsedTimer aheadSince_;
};

class SearchWindow : public KeywordSearch {
  public:
    static constexpr const char* kName = core::windows::SearchWindow;
    SearchWindow() : KeywordSearch(kName) {}

    // The web search address for `keyword`.
    static QString webSearchUrl(const QString& keyword);

  protected:
    void setup() override;
    void Form_Load() override;

  private:
    void Command1_Click();
    void Command3_Click();
    void Image1_Click();
    void Image7_Click();
};

}  // namespace finder
