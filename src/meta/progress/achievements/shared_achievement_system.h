#pragma once

#include <string>
#include <string_view>

#include "core/systems/scene_systems.h"
#include "meta/progress/achievements/achievement.h"
#include "meta/progress/missions/mission_target.h"
#include "platform/base/ordered_map.h"

namespace Brantel::Vovezur {

class ProfileModel;
class TrophiesModel;

/// What the shared scene offers of the achievements' progress, found with `GetSystem<AchievementSystem>()`.
class AchievementSystem {
public:
    virtual ~AchievementSystem() = default;

    /// Adds to, or with `setProgress` sets, the progress of one listed achievement.
    virtual void UpdateAchievementProgress(std::string_view type, int amount, bool setProgress,
                                           AchievementSaveOption saveOption) = 0;
    virtual void ResetAchievementProgress(std::string_view type) = 0;
};

/// Counts the achievements' progress from what happens in the game (the run's target reports, boxes, inventory,
/// missions, trophies), detects the tiers newly reached, announces each once on the bus and asks the
/// `AchievementsManager` to save. Claims are the manager's. Lives as long as the shared scene.
class SharedAchievementSystem final : public BaseThemeSystem<AchievementSystem>, public AchievementSystem {
public:
    static constexpr std::string_view TopRunChampionAchievementBracket = "champion";
    static constexpr std::string_view TopRunRank0AchievementBracket = "diamond";
    static constexpr std::string_view TopRunRank1AchievementBracket = "gold";
    static constexpr std::string_view TopRunRankNoMedalAchievementBracket = "none";

    void Setup() override;
    void Destroy() override;
    void UpdateAchievementProgress(std::string_view type, int amount, bool setProgress,
                                   AchievementSaveOption saveOption) override;
    void ResetAchievementProgress(std::string_view type) override;
    void NotifyAchievementComplete(Achievement& achievement, AchievementSaveOption saveOption);
    void HandleCollectTopRunReward(const std::string& bracketId);

private:
    void HandleAchievementsUpdated();
    void HandleTrophiesUpdated();
    void HandleMissionComplete();
    void HandleWordHuntCompleted();
    void HandleCharacterHuntComplete();
    void HandleDailyVideoWatched();
    void HandleBoardAquired();
    void HandleCharacterAquired();
    void HandleOutfitAquired();
    void HandleCollectedCoinsFromFriends(int coins);
    void HandleMysteryBoxOpened();
    void HandleSuperMysteryBoxOpened();
    void HandleJackpotAquired();
    void HandleRunStarted();
    void HandleOnRunEnded();
    void OnPowerupChanged(bool sneakers, bool enabled);
    void HandleMissionTargetUpdate(MissionTarget target, int amount);
    void HandleMissionTargetReset(MissionTarget target);
    /// Sets one of "OwnBoards", "OwnCharacters" and "OwnOutfits" to what the profile owns.
    void SetOwnedCount(std::string_view type, AchievementSaveOption saveOption);
    void SetOwnedCounts();
    void FollowTrophies(const Shared<ProfileModel>& profile);

    CaseBlindMap<Shared<Achievement>> _achievements;
    float _sneakerTimer = -1;
    Shared<TrophiesModel> _trophies;
};

}  // namespace Brantel::Vovezur
