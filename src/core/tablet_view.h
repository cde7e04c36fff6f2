#pragma once
// What the tablet search does to the tablet viewer after its jump, when the viewer has loaded
// anew. The viewer is a window of the shell; the search reaches it by name through this.

#include <QColor>
#include <QString>

namespace core {

// A search term's detail panel, as the search's own table gives it.
struct FoundTerm {
    QString key;      // the tablet group key that the term sets
    QColor colour;    // invalid: the window background
    QString title;    // the panel's title
    QString picture;  // relative to the application folder
    QString text;     // relative to the application folder
};

class TabletView {
  public:
    virtual ~TabletView() = default;
    // A plant found: the item list holds only `item`, in `colour`, and "Vyhledat..." takes
    // the group box's place.
    virtual void showFoundItem(const QColor& colour, const QString& item) = 0;
    // A search term: sets the tablet group key and shows the term's panel. A picture that
    // cannot be read throws common::RuntimeError; a text that cannot be read ends it quietly.
    // What was set before a failure stays.
    virtual void showFoundTerm(const FoundTerm& term) = 0;
};

}  // namespace core
