#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class MilestoneProvider;

/// The run's milestones by display group, each group in the order added. The main runner scene owns one; the run
/// controller fills it at every run's start and empties it at the end. Main thread only.
class MilestoneDictionary {
public:
    /// Starts the provider listening.
    void AddMilestone(Shared<MilestoneProvider> provider);
    /// The first unreached milestone of the group ("default" for an empty id); reached ones met on the way are
    /// dropped. Null when none is left.
    Shared<MilestoneProvider> GetNextProvider(std::string_view groupId);
    /// The next milestone of all groups with the smallest converted target; the earlier group on a tie.
    Shared<MilestoneProvider> GetNextProvider();
    /// Stops every provider listening and forgets them all.
    void CleanupMilestones();
    bool IsEmpty() const { return _milestoneProviders.empty(); }

private:
    OrderedMap<std::string, std::vector<Shared<MilestoneProvider>>> _milestoneProviders;
    /// Every provider of the run, also those dropped from their group: one that was reached before it was added still
    /// announces itself at the next change of its value.
    std::vector<Shared<MilestoneProvider>> _listening;
};

}  // namespace Brantel::Vovezur
