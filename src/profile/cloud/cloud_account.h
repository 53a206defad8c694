#pragma once

#include <functional>
#include <string>

namespace Brantel::Vovezur {

/// What the cloud save must know of the player's sign-in. The default allows nothing.
struct CloudAccount {
    std::function<bool()> IsAllowToSyncToCloud = [] { return false; };
    std::function<std::string()> GetUserId = [] { return std::string(); };
};

}  // namespace Brantel::Vovezur
