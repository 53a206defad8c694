#pragma once

#include <string>

#include "platform/base/shared.h"
#include "ui/navigation/state_info.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {

/// Opens the collections on a collection (inspected at once) or on a meter tier (the meter popup scrolls to it).
struct CollectionStateInfo final : TabbedSliceStateInfo {
    CollectionStateInfo() : TabbedSliceStateInfo(3) {}

    /// -1: none asked for.
    int TierIndex = -1;
    std::string CollectionId;
};

}  // namespace Brantel::Vovezur
