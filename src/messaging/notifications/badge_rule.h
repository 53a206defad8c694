#pragma once

#include <string_view>
#include <vector>

namespace Brantel::Vovezur {

class InGameNotificationsManager;

/// One feature's badges as its state gives them. Declared at namespace scope in the feature's own .cpp, it brings the
/// feature's notifications up to date through the manager's operations, and keeps nothing of its own:
///
///     const BadgeRule kQuestBadges("Quests", 120, &RefreshQuestBadges, &SubscribeQuestBadges);
///
/// A rule with a place runs in the manager's gather pass, from the lowest place up; one without runs only when its
/// feature's events or the manager's named operations ask for it. The subscriber, when there is one, is called once
/// as the manager initialises, in the order of the places, and adds listeners owned by the manager that run the rule:
/// two rules that hear one event are heard in that order. Each gathered rule has a place of its own, since two in one
/// place would run in the order in which the program happened to make them; the content check refuses that.
///
/// The manager runs a rule by its name (`Run`); a name that no feature declares is reported as the manager starts,
/// and then each time that it is asked for, since those badges would never show.
class BadgeRule {
public:
    using Refresh = void (*)(InGameNotificationsManager& badges);
    using Subscriber = void (*)(InGameNotificationsManager& badges);

    /// A rule of the gather pass. `name` must outlive the program, as a literal does.
    BadgeRule(std::string_view name, int place, Refresh refresh, Subscriber subscribe = nullptr);
    /// A rule that only its events and callers run.
    BadgeRule(std::string_view name, Refresh refresh, Subscriber subscribe = nullptr);

    struct Declared {
        std::string_view Name;
        /// False for a rule that the gather pass does not run, whose place is then 0.
        bool Gathered = false;
        int Place = 0;
        Refresh Run = nullptr;
        Subscriber Subscribe = nullptr;
    };

    /// The gathered rules by place (by declaration within one place), then the others in the order of declaration.
    static std::vector<Declared> All();
    /// Null when no feature declares a rule of that name.
    static const Declared* Find(std::string_view name);
    /// Runs the rule of that name, or logs an error when no feature declares it.
    static void Run(std::string_view name, InGameNotificationsManager& badges);
};

}  // namespace Brantel::Vovezur
