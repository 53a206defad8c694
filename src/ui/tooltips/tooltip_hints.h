#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "ui/navigation/game_shortcut.h"
#include "ui/tooltips/tooltip_types.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;

/// One hint that may appear beside a button.
struct TooltipEntry {
    std::string Id;
    /// Hours before it comes back, once its button has been used.
    int Cooldown = 0;
    TooltipIdentifier Identifier = TooltipIdentifier::None;
    TooltipLocation Location = TooltipLocation::Other;
    TooltipArrowAnchor Anchor = TooltipArrowAnchor::TopLeft;
    /// The key of its text.
    std::string Locale;
    Shared<RequirementsCollection> Requirements;
    std::string Icon;
    ShortcutLocation Shortcut = ShortcutLocation::None;
    std::string ShortcutData;
    bool Tracked = false;
};

/// The hints of one slice, in the order of priority.
struct TooltipContext {
    std::string Id;
    /// For each showing of the slice. Below 1 it counts as 1.
    int MaxTooltipsPerSession = 0;
    std::vector<Shared<TooltipEntry>> Entries;
};

/// The game data section "userIngameCommunication".
struct UserIngameCommunicationData {
    /// By slice name.
    OrderedMap<std::string, Shared<TooltipContext>> Tooltips;
};

}  // namespace Brantel::Vovezur
