#pragma once

#include <string>
#include "platform/base/listener.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// An alert of the system with one button, which works before any interface is loaded.
class AppNativeDialog : public Object {
public:
    /// Finishes once the button is pressed.
    Task<> ShowAlert(std::string title, std::string body, std::string confirmLabel, Listener<> callback = nullptr);
};

class AppNativeSettingsMenu {
public:
    /// Opens the page on which the player can grant what they refused earlier.
    void OpenSettings() const;
};

}  // namespace Brantel::Vovezur
