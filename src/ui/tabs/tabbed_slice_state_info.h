#pragma once

#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// The tab to open on. A tabbed slice keeps it up to date.
struct TabbedSliceStateInfo : StateInfo {
    explicit TabbedSliceStateInfo(int selectedIndex = 0) : SelectedIndex(selectedIndex) {}

    int SelectedIndex;
};

}  // namespace Brantel::Vovezur
