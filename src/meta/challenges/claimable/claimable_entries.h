#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct EliteRewardTierData;
struct RewardTierData;

/// One reward tier on a meter, as its screen sees it: what the meter's value must reach, what it gives, whether it
/// was claimed, and whether an ad stands before it or may multiply it.
struct ClaimableEntry {
    virtual ~ClaimableEntry() = default;

    /// Not claimed, and the value has reached the requirement.
    virtual bool Claimable(float currentValue) const { return !Claimed && currentValue >= Requirement; }
    bool HasEnforcedAds() const { return HasAds && AdMultiplier == 0; }
    bool HasOptionalAds() const { return HasAds && AdMultiplier > 0; }
    /// After a watched optional ad, multiplies every reward and fallback once.
    void TryApplyOptionalMultiplier();

    /// Its place in its controller.
    int Index = 0;
    int GroupId = 0;
    RewardWithFallbackList Rewards;
    float Requirement = 0;
    bool Claimed = false;
    bool HasAds = false;
    /// What an optional ad multiplies the rewards by; 0 makes the ad compulsory.
    int AdMultiplier = 0;
    bool MultiplierApplied = false;
};

/// A challenge tier on a meter. It shares the tier's own list of rewards, so an optional ad's multiplier reaches the
/// tier; it is claimable while the tier is unclaimed, whatever the meter's value.
struct ClaimableChallengeEntry : ClaimableEntry {
    explicit ClaimableChallengeEntry(Shared<RewardTierData> tier);

    bool Claimable(float currentValue) const override;

private:
    Shared<RewardTierData> _data;
};

/// An elite tier on a meter, with its label.
struct ClaimableEliteEntry final : ClaimableChallengeEntry {
    explicit ClaimableEliteEntry(const Shared<EliteRewardTierData>& tier);

    std::string Label;
};

/// The entries of one meter, in order, and what the meter asks of their groups.
template <class T>
class ClaimableEntriesController {
public:
    /// Numbers it by its place.
    void AddEntry(Shared<T> entry) {
        entry->Index = static_cast<int>(_entries.size());
        _entries.push_back(std::move(entry));
    }
    std::vector<Shared<T>> GetEntries() const { return _entries; }
    std::vector<Shared<T>> GetEntriesByGroup(int groupId) const {
        std::vector<Shared<T>> group;
        for (const Shared<T>& entry : _entries) {
            if (entry->GroupId == groupId) group.push_back(entry);
        }
        return group;
    }
    /// That of the group's last entry, which need not be its largest; 0 for an empty group.
    float GetGroupHighestRequirement(int groupId) const {
        const std::vector<Shared<T>> group = GetEntriesByGroup(groupId);
        return group.empty() ? 0.0f : group.back()->Requirement;
    }
    float GetPrevGroupHighestRequirement(int groupId) const { return GetGroupHighestRequirement(groupId - 1); }
    /// Never below 0.
    float GetHighestRequirement() const {
        float highest = 0;
        for (const Shared<T>& entry : _entries)
            highest = std::max(highest, entry->Requirement);
        return highest;
    }
    /// True of an empty group.
    bool IsAllRewardsClaimedInGroup(int groupId) const {
        return std::ranges::all_of(
            _entries, [groupId](const Shared<T>& entry) { return entry->GroupId != groupId || entry->Claimed; });
    }
    void Clean() { _entries.clear(); }

private:
    std::vector<Shared<T>> _entries;
};

}  // namespace Brantel::Vovezur
