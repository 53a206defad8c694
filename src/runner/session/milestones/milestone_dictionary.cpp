/*
 * Holds the run's milestone providers in two ways: by group, to answer which goal comes next, and
 * in one flat list, to stop them all at the end. Asking for the next goal shrinks the groups as
 * goals are reached, while the flat list keeps its entries until CleanupMilestones.
 */
#include "runner/session/milestones/milestone_dictionary.h"

#include "meta/challenges/milestone_display_data.h"
#include "runner/session/milestones/milestone.h"
#include "runner/session/milestones/milestone_provider.h"

namespace Brantel::Vovezur {

void MilestoneDictionary::AddMilestone(Shared<MilestoneProvider> provider) {
    provider->StartListening();
    _listening.push_back(provider);
    // The group id is not empty here, since the provider's constructor fills in the default one.
    _milestoneProviders[provider->Data()->DisplayData->GroupId].push_back(std::move(provider));
}

Shared<MilestoneProvider> MilestoneDictionary::GetNextProvider(std::string_view groupId) {
    if (groupId.empty()) groupId = MilestoneDisplayData::DefaultMilestoneGroupId;
    auto* providers = _milestoneProviders.Find(groupId);
    if (providers == nullptr) return nullptr;
    // Only the front is examined, so a reached goal behind an unreached one stays. With targets
    // 100, 500 and 1000 and a count of 600, the first two go and the third is returned. An emptied
    // group keeps its key, so IsEmpty stays false until the cleanup.
    while (!providers->empty() && providers->front()->GetDifference() <= 0) {
        providers->erase(providers->begin());
    }
    return providers->empty() ? nullptr : providers->front();
}

Shared<MilestoneProvider> MilestoneDictionary::GetNextProvider() {
    Shared<MilestoneProvider> nearest;
    for (const std::string& group : _milestoneProviders.Keys()) {
        Shared<MilestoneProvider> next = GetNextProvider(group);
        // Compares whole targets, not what is left of them: a goal of 3000 with 2000 to go comes
        // before one of 5000 with 100 to go.
        if (next && (!nearest || next->Data()->ConvertedTarget() < nearest->Data()->ConvertedTarget())) {
            nearest = std::move(next);
        }
    }
    return nearest;
}

void MilestoneDictionary::CleanupMilestones() {
    // Those dropped from their group too: left listening, one would announce this run's goal in the next run, which
    // counts on the same session data.
    for (const Shared<MilestoneProvider>& provider : _listening) {
        provider->StopListening();
    }
    _listening.clear();
    for (auto& [group, providers] : _milestoneProviders) {
        providers.clear();
    }
    _milestoneProviders.Clear();
}

}  // namespace Brantel::Vovezur
