/*
 * Keeps the badge rules that features declare and finds, sorts and runs them by name. Each
 * constructor adds one entry to a shared list, which `All` copies and `Find` searches; `Run` goes
 * through `Find`.
 */
#include "messaging/notifications/badge_rule.h"

#include <algorithm>

#include "libs/core/logging/log.h"

namespace Brantel::Vovezur {

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<BadgeRule::Declared>& Rules() {
    // Made on first use, so a rule in another source file can register whichever file's statics
    // are initialised first.
    static std::vector<BadgeRule::Declared> rules;
    return rules;
}

}  // namespace

BadgeRule::BadgeRule(std::string_view name, int place, Refresh refresh, Subscriber subscribe) {
    Rules().push_back({name, true, place, refresh, subscribe});
}

BadgeRule::BadgeRule(std::string_view name, Refresh refresh, Subscriber subscribe) {
    Rules().push_back({name, false, 0, refresh, subscribe});
}

std::vector<BadgeRule::Declared> BadgeRule::All() {
    std::vector<Declared> sorted = Rules();
    // Rules without a place compare equal, so the stable sort keeps their declaration order:
    // places 120, none, 40 become 40, 120, none.
    std::ranges::stable_sort(sorted, [](const Declared& x, const Declared& y) {
        if (x.Gathered != y.Gathered) return x.Gathered;
        return x.Gathered && x.Place < y.Place;
    });
    return sorted;
}

const BadgeRule::Declared* BadgeRule::Find(std::string_view name) {
    // With duplicate names the first declared wins.
    const auto found = std::ranges::find(Rules(), name, &Declared::Name);
    return found == Rules().end() ? nullptr : &*found;
}

void BadgeRule::Run(std::string_view name, InGameNotificationsManager& badges) {
    if (const Declared* rule = Find(name)) {
        rule->Run(badges);
        return;
    }
    static const Log log{LogChannels::Engine("Badges", LogLevel::Error)};
    log.ErrorFormat("No feature declares the badge rule {0}; its badges are never made.", name);
}

}  // namespace Brantel::Vovezur
