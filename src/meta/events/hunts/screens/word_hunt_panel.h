#pragma once

#include <vector>

#include "platform/base/shared.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel::Vovezur {

class WordHuntDayRewardWidget;
class WordHuntStateWidget;

/// The word hunt's tab: today's word and the rewards of the streak's days.
class WordHuntPanel final : public TabbedPanel {
public:
    /// Which day is current and which are collected: the current one is the streak's day, or the one just paid, and
    /// the last day stands for every later one.
    static void GetRewardStates(int streak, int rewardCount, bool done, int index, bool& isCurrent, bool& collected);
    /// The word hunt's tab keeps no badges of its own to clear.
    void ClearInGameNotifications() {}

private:
    DESCRIBED(WordHuntPanel);

    void OnEnabled() override;

    Ref<WordHuntStateWidget> _stateWidget;
    std::vector<Ref<WordHuntDayRewardWidget>> _dayRewardWidgets;
};

}  // namespace Brantel::Vovezur
