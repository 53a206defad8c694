#pragma once

#include <string_view>
#include <vector>

namespace Brantel::Vovezur {

class DropdownPanel;

/// What a feature turns into notices. Declared at namespace scope in the feature's own .cpp, it subscribes the panel
/// to the feature's events the first time that notices are allowed; each listener takes the panel as its owner, so
/// that it goes with the panel:
///
///     const DropdownSource kQuestNotices("Quests", 180, [](DropdownPanel& panel) {
///         AppManagers::Quests().OnQuestCompleted.Add(&panel, [&panel](const Shared<QuestObjectiveEntry>& entry) {
///             panel.QueueDropdown(QuestDropdownData::From(entry));
///         });
///     });
///
/// The place orders the subscriptions: the panel hears the user warnings first, then the sources from the lowest
/// place up. Each source has a place of its own, since two in one place would be heard in the order in which the
/// program happened to make them; the content check refuses that. The driver's `state kinds.noticeSources` gives each
/// source's place by its name.
class DropdownSource {
public:
    using Subscriber = void (*)(DropdownPanel& panel);

    /// `name` must outlive the program, as a literal does.
    DropdownSource(std::string_view name, int place, Subscriber subscribe);

    struct Declared {
        std::string_view Name;
        int Place;
        Subscriber Subscribe;
    };

    /// By place, and by declaration within one place.
    static std::vector<Declared> All();
};

/// Holds the queued notices back while it says so, as the reward view does while it presents rewards.
class DropdownHold {
public:
    using Check = bool (*)();

    explicit DropdownHold(Check holds);

    static bool AnyHolds();
};

}  // namespace Brantel::Vovezur
