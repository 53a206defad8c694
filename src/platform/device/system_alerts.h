#pragma once

#include <string>
#include <vector>

#include "platform/base/task.h"

namespace Brantel {

struct SystemAlert {
    std::string title;
    std::string message;
    /// The first is also the answer when the desktop closes the alert or cannot show it, so it should be the harmless
    /// one.
    std::vector<std::string> buttons;
};

/// Alerts of the desktop, which work before any interface is loaded. They are shown one at a time, between frames.
/// With no visible window an alert waits until a test answers it. Main thread only.
namespace SystemAlerts {

/// Gives the index of the button pressed.
Task<int> Show(SystemAlert alert);

/// The alert that waits for an answer, or null.
const SystemAlert* Current();
/// Presses a button of the current alert.
void Answer(int button);

}  // namespace SystemAlerts

}  // namespace Brantel
