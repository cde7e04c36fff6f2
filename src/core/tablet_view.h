#pragma once
// What the tablet search does to the tablet viewer after its jump, when the viewer has loaded
// anew. The viewer is a window of the shell; the search reaches it by name through this.

#include <QString>

namespace core {

class TabletView {
  public:
    virtual ~TabletView() = default;
    // A plant found in the list of `group` (a line of the group box): the item list holds
    // only `item`, in the group's colour, and "Vyhledat..." takes the group box's place.
    virtual void showFoundItem(const QString& group, const QString& item) = 0;
    // A search term that leads to a group or topic: sets the tablet group key to `key` (a key
    // of the page table) and shows its characteristic. False for a key of no row.
    virtual bool showFoundGroup(const QString& key) = 0;
};

}  // namespace core
