#pragma once

#include <string>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// An item of an event that a challenge's rewards may give.
struct EventItemData {
    std::string ID;
    std::string Icon;
    std::string Name;
    std::string Description;
    bool IsMultiplier = false;
};

/// The live state of an event item's multiplier in a challenge.
struct EventItemContext {
    bool operator==(const EventItemContext&) const = default;

    int MultiplierValue = 1;
    bool IsActive = false;
};

}  // namespace Brantel::Vovezur
