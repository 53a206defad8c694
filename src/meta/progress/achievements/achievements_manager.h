#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libs/core/logging/log.h"
#include "meta/progress/achievements/achievement.h"
#include "platform/base/event.h"
#include "platform/base/object.h"

namespace Brantel::Vovezur {

struct RewardDisplayContent;
struct TrophyData;

/// The player's achievements: built from the game data's tiers and the profile's saved states, claimed tier by tier
/// for their rewards, and written back to the profile. Progress is counted by the shared achievement system, which
/// changes the same `Achievement` objects and asks for `SaveState`. Reached as `AppManagers::Achievements()`; main
/// thread only.
class AchievementsManager final : public Object {
public:
    /// After a claim, once the achievement shows its next tier.
    Event<const Shared<Achievement>&> OnAchievementsClaimed;
    /// After every rebuild of the list, whose objects replace the earlier ones.
    Event<> AchievementsUpdated;
    /// After a save that changed the model.
    Event<> AchievementsStateSaved;

    void Initialize();
    /// In game-data order.
    const std::vector<Shared<Achievement>>& AllAchievements() const { return _achievements; }
    void PrepareAchievements();
    /// Claims the current tier; null when there is nothing to claim.
    Shared<RewardDisplayContent> CollectAchievement(const Shared<Achievement>& achievement);
    void SaveState();
    Shared<Achievement> GetAchievement(std::string_view type) const;
    static float GetProgressRatio(const Achievement& achievement);
    void RefreshProgressRatios();

    std::vector<Shared<TrophyData>> GetTrophySets() const;
    /// Ignores the letter case.
    Shared<TrophyData> GetTrophySet(std::string_view setId) const;
    std::vector<std::string> GetAllTrophyTargets() const;
    int GetTrophyAchievementProgress(std::string_view setId) const;

private:
    std::vector<Shared<Achievement>> _achievements;
    Log _logger{LogChannels::Engine("AchievementsManager", LogLevel::Error | LogLevel::Warning)};
};

}  // namespace Brantel::Vovezur
