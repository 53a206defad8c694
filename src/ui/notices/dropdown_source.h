#pragma once

#include <vector>

namespace Brantel::Vovezur {

class DropdownPanel;

/// What a feature turns into notices. Declared at namespace scope in the feature's own .cpp, it subscribes the panel
/// to the feature's events the first time that notices are allowed; each listener takes the panel as its owner, so
/// that it goes with the panel:
///
///     const DropdownSource kQuestNotices(180, [](DropdownPanel& panel) {
///         AppManagers::Quests().OnQuestCompleted.Add(&panel, [&panel](const Shared<QuestObjectiveEntry>& entry) {
///             panel.QueueDropdown(QuestDropdownData::From(entry));
///         });
///     });
///
/// The place orders the subscriptions. The panel hears the user warnings first, then the game's own sources: the
/// achievements 20, the missions 30, the word hunt 50, the character hunt 70, the season hunt 90, the challenges 100,
/// the first purchase's characters 110, the texts raised on the bus 120, a failed language 130, the deferred purchases
/// 140, the social accounts 150, the ad meters 170 and the quests 180.
class DropdownSource {
public:
    using Subscriber = void (*)(DropdownPanel& panel);

    DropdownSource(int place, Subscriber subscribe);

    /// By place, and by declaration within one place.
    static std::vector<Subscriber> All();
};

/// Holds the queued notices back while it says so, as the reward view does while it presents rewards.
class DropdownHold {
public:
    using Check = bool (*)();

    explicit DropdownHold(Check holds);

    static bool AnyHolds();
};

}  // namespace Brantel::Vovezur
