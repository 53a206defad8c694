#pragma once

#include "ui/tabs/tabbed_slice.h"
#include "ui/tabs/tabbed_slice_state_info.h"

namespace Brantel::Vovezur {

/// Opens the missions screen on the tab the player most likely wants: the first with something new, else quests when
/// the player has them, else missions. A negative index is a tab that the screen does not have.
class MissionsNavigationContext final : public TabbedNavigationContext {
public:
    static constexpr auto MissionsNavigationMenuItem = "MissionsNavigationContext";

    Shared<StateInfo> GetStateInfo() const override { return MakeShared<TabbedSliceStateInfo>(GetDefaultIndex()); }
    int GetDefaultIndex() const;

private:
    DESCRIBED(MissionsNavigationContext);

    int _questsIndex = 0;
    int _missionsIndex = 1;
    int _achievementsIndex = 2;
};

}  // namespace Brantel::Vovezur
