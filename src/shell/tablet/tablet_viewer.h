#pragma once
// Form135: the tablet viewer, the touch front end. One frameless window over the whole screen
// with three panels: the start menu, the browser of plant groups and theory topics, and the
// detail panel of an item, a group or a topic with its pages.

#include "core/tablet_view.h"
#include "core/window_ids.h"
#include "shell/tablet/tablet_tables.h"
#include "ui/form.h"

namespace shell {

class TabletViewer : public ui::Form, public core::TabletView {
  public:
    static constexpr const char* kName = core::windows::TabletViewer;
    TabletViewer() : ui::Form(kName) {}

    void showFoundItem(const QColor& colour, const QString& item) override;
    void showFoundTerm(const core::FoundTerm& term) override;

    // The start menu's texts before the first clock tick.
    static QString designClockLine();
    // The clock line at `now`.
    static QString clockLine(const QDateTime& now);

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;
    void Form_Unload() override;
    void Form_Resize() override;

  private:
    void setupStartMenu();
    void setupBrowser();
    void setupDetail();

    void Command2_Click();   // PŘEHLED ROSTLIN
    void Command12_Click();  // TEORIE - VĚDA O ROSTLINÁCH
    void Command10_Click();  // Vyhledávání
    void Command7_Click();   // TESTY - A, B, C, D
    void Command20_Click();  // TESTY - Chytni a táhni
    void Command19_Click();  // Pexeso
    void Command11_Click();  // Konec režimu tablet
    void Command1_Click();   // << ZPĚT
    void Combo1_Click();
    void Command14_Click();  // the group characteristic
    void List1_Click();
    void List2_Click();
    void numberButton(const QString& suffix);
    void Command3_Click();  // X
    void pageButton(TabletPage page);
    void Timer1_Timer();

    void showPictureButtons(bool on);
    void showCharacteristic(const TabletGroup& group);
    void showTopic(const TabletTopic& topic);
    void loadPicture1(const QString& path);
    const TabletPages* chosenPages() const;
    void forgetSearchHit();
    void focusPanel();

    bool theoryMode_ = false;
    // The panel shows what a tablet search led to, and no group or topic was chosen since.
    bool searchHit_ = false;
    // The window's Esc button while the detail panel has taken Esc for "X".
    ui::CommandButton* cancelBehindPanel_ = nullptr;
};

}  // namespace shell
