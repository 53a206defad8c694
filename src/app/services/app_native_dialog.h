#pragma once

#include <string>
#include "platform/base/listener.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// An alert of the system with one button, which works before any interface is loaded.
class AppNativeDialog : public Object {
public:
    /// Shows the alert at once, and calls `callback` when the button is pressed.
    void ShowAlert(std::string title, std::string body, std::string confirmLabel, Listener<> callback);
    /// Shows the alert in the next frame, and finishes once the button is pressed.
    Task<> ShowAlert(std::string title, std::string body, std::string confirmLabel);

private:
    Task<> CallWhenAnswered(Task<int> alert, Listener<> callback);
};

class AppNativeSettingsMenu {
public:
    /// Opens the page on which the player can grant what they refused earlier.
    void OpenSettings() const;
};

}  // namespace Brantel::Vovezur
