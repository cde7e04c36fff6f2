#pragma once
// What the results viewer and the results eraser both show: a window on the gradient with the
// views of the results files on tabs, the users tab (the per-user files, their count, the sort
// order, every user's lines at once) and the footer under the tabs (the count of the view
// shown, the refreshes by hand and every 30 seconds, the version, "Zavřít").

#include <QColor>
#include <QString>
#include <QStringList>
#include <vector>

#include "ui/form.h"

namespace ui {
class TabControl;
class FileListBox;
}  // namespace ui

namespace shell {

enum class ResultsRead { Read, Missing, Failed };

// Reads the all-results file whole into `lines`.
ResultsRead readAllResults(QStringList& lines);

// The all-results file is missing: says so, then makes it anew, empty, or holding only the line
// that `remadeLine` gives when it is made. The file is never emptied if it came back meanwhile.
void reportNoResults(QString (*remadeLine)() = nullptr);

class ResultsWindow : public ui::Form {
  public:
    struct Tab {
        const char* caption;
        const char* list;  // the list the tab shows, counted under "Celkem záznamů:"
    };
    // What the windows do differently.
    struct Traits {
        std::vector<Tab> tabs;  // the users tab, showing List3, comes last
        // Command6, the results on-line at the maker's site, between the two footer buttons.
        bool siteButton = false;
        QColor closeHover = QColor();  // of Command2; none when invalid
        // Label5 counts the users again at every reading of their folder, not only where the
        // window asks for it.
        bool countOnEveryRead = false;
        // A user's lines end with a separator line in the per-user view.
        bool separatorAfterUser = false;
        // Only a plain file of the users folder counts as the chosen user's file: a window that
        // writes back what it shows must not follow a link or a strange name out of it.
        bool plainFilesOnly = false;
    };

    ResultsWindow(const char* name, Traits traits);

  protected:
    // The caption, the size, the gradient and SSTab1 with a page for each tab.
    ui::TabControl& setupWindow(const QString& caption);
    // Label4, File1 (its Click is File1_Click) and Label5 at the top of the users tab.
    void addUserPicker(QWidget* tab);
    // Option1 and Option2: the order a user's lines are shown in.
    void addSortOptions(QWidget* tab);
    // Command4, "Zobrazit výsledky všech uživatelů" (its Click is Command4_Click).
    void addAllUsersButton(QWidget* tab, int left, int top, int width, int height);
    // Label1, Label2, Check1, Command1, Command2 (the cancel button), Label3 and Timer1; the
    // tabs' lists, made by then, are named by their tabs.
    void addFooter();

    // Reads the all-results file into the window's lists of it; false after an error.
    virtual bool readAll() = 0;
    virtual void File1_Click() = 0;
    // Every user's lines, each user's followed by a separator line; not sorted.
    virtual void Command4_Click();
    // "Obnovit přehledy": the lists of the all-results file read again, and the chosen user's.
    void Command1_Click();
    virtual void Timer1_Timer() { Command1_Click(); }

    // Makes the users folder when missing and lists it in File1; false when it cannot be listed.
    bool openUsersFolder();
    // Reads the users folder again; the choice of a user is cleared.
    void readUsersFolder();
    void showUserCount();
    // The users tab as at its refresh button: the folder read again, no user chosen.
    void reloadUsers();
    void setSortEnabled(bool on);

    bool userChosen() const;
    // The chosen user's file, or empty when none is chosen or it is refused.
    QString chosenUserPath() const;
    // The chosen user's lines in the order the option buttons choose.
    QStringList chosenUserLines() const;
    // Shows them in List3, counted in Label2.
    void showChosenUser();

    void showTotal(int count);
    void clearTotal();

  private:
    void endUserLines();
    void showViewCount();

    const Traits traits_;
};

}  // namespace shell
