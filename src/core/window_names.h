#pragma once
// Every window name of the main program, built or still to come. Navigation accepts only these
// names, so a typo in a table or a wiring is caught by a test instead of leaving a button
// quietly disabled.

#include <QString>
#include <vector>

namespace core {

struct WindowName {
    const char* name;  // the registry key: "Form5", "frmAbout"
    const char* role;  // what the window is, for whoever reads the table
};

// In the order of their numbers; frmAbout last.
const std::vector<WindowName>& windowNames();
bool isWindowName(const QString& name);

}  // namespace core
