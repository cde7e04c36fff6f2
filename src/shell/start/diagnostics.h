#pragma once
// Form123: the start-up diagnostics. It checks that the Qt plug-ins the windows need are
// present and offers to copy missing ones from soubory/podpora/ into the program's own
// plug-in folder; on a complete installation it hands over to the splash unseen.

#include <QStringList>
#include <vector>

#include "core/window_ids.h"
#include "ui/form.h"

namespace shell {

struct PluginCheck {
    const char* label;       // the label that names the file while it is missing
    QStringList candidates;  // relative to a plug-in folder; any one of them will do
};

// The plug-ins tested, in screen order.
const std::vector<PluginCheck>& pluginChecks();
// The folders searched for plug-ins: Qt's own and the program's, beside its binary.
QStringList pluginFolders();
// Replaces the folders searched (tests); an empty list restores the real ones.
void setPluginFolders(const QStringList& folders);
// Where the copies go: the plug-in folder beside the binary.
QString ownPluginFolder();
// Replaces it (tests); an empty text restores it.
void setOwnPluginFolder(const QString& folder);

class Diagnostics : public ui::Form {
  public:
    static constexpr const char* kName = core::windows::StartUpDiagnostics;
    Diagnostics() : ui::Form(kName) {}
    static QString markerLine();

  protected:
    void setup() override;
    void Form_Load() override;
    bool Form_QueryUnload(ui::CloseReason reason) override;

  private:
    void addControls();
    void toSplash();
    void Label20_Click();
    // Copies one missing plug-in from the support folder into `target`: the copy's path, or
    // empty once the failure has been shown.
    QString copyPlugin(const PluginCheck& c, const QString& target);
    void Label16_Click();
    void Label36_Click();
    std::vector<int> missing_;  // indexes into pluginChecks()
};

}  // namespace shell
