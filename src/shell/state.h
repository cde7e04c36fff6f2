#pragma once
// The program-wide state that outlives any one window: what the original kept in module-level
// globals. The application folder lives in common/app_folder.h.

#include <QString>
#include <cstdint>

namespace shell {

// Window geometry in twips; chapter screens apply it, the main menu reads it from the file.
struct WindowGeometry {
    int32_t width = 0;
    int32_t height = 0;
    int32_t top = 0;
    int32_t left = 0;
};

struct State {
    QString jmeno;           // current user name
    QString admin;           // "ano" while the administrator stays logged in
    QString qrSwitch;        // QR feature switch: "zobrazit", "0", or empty before the answer
    int16_t webConnected = 0;     // 1 when the splash found an internet connection
    int16_t updateCheckFlag = 0;  // 1 once the update check has started in this run
    WindowGeometry geometry;
};

State& state();
void resetState();

}  // namespace shell
