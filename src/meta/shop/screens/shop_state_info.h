#pragma once

#include <string>

#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// What the shop should show when it opens: a product, a promotion or a promotion group, and whether to buy it at once.
struct ShopStateInfo : StateInfo {
    ShopStateInfo() = default;
    ShopStateInfo(std::string selectedId, bool autoOpen) : SelectedID(std::move(selectedId)), AutoOpen(autoOpen) {}

    std::string SelectedID;
    bool AutoOpen = false;
};

}  // namespace Brantel::Vovezur
