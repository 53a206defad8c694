#pragma once

#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "core/time/vovezur_time.h"
#include "meta/progress/missions/missions_data.h"

namespace Brantel::Vovezur {

/// How a mission was completed. The numbers are stored.
enum class MissionCompletion { Incomplete = 0, Objective = 1, Purchase = 2, Video = 3, Debug = 4 };
/// Where a claim was made. The numbers are stored.
enum class SharedFeaturePlacementType { Default = 0, MissionMenu = 1, PauseMenu = 2, EndRun = 3 };

/// One mission of the active set, as the profile stores it. `ClaimedProgress` is what the player has been shown on a
/// missions panel; the panel animates from it to `Progress`.
struct MissionEntry {
    bool Claimed() const { return ClaimedProgress == Progress; }
    bool CompletedAndClaimed() const { return Claimed() && Completed; }
    float GetNormalizedProgress(int progress) const;
    /// All but the filler and the placement.
    Shared<MissionEntry> Clone() const;
    /// Takes the other's higher progress, and its completion, when both have one goal.
    void Merge(const MissionEntry& other);

    int Goal = 0;
    int ClaimedProgress = 0;
    int Progress = 0;
    bool Completed = false;
    LocalizationFiller TargetFiller = LocalizationFiller::None;
    MissionTarget Target = MissionTarget::None;
    MissionCondition Condition = MissionCondition::None;
    MissionCompletion CompletionType = MissionCompletion::Objective;
    SharedFeaturePlacementType ClaimPlacementType = SharedFeaturePlacementType::Default;
    int Index = 0;
};

/// The player's place in the sequence of mission sets, and the state of the active set's missions. Changed by the
/// `MissionsManager` alone.
class MissionsModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "missions";
    static constexpr std::string_view FilePath = "missions.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// Moves on to the next set, with no missions yet and a new ad offer due.
    void CompleteSet();
    /// True for an empty list.
    bool IsActiveSetCompleted() const;
    /// Some mission has progress that no panel has shown.
    bool IsActiveSetClaimable() const;
    bool IsActiveSetCompletedAndClaimed() const { return IsActiveSetCompleted() && !IsActiveSetClaimable(); }
    void SetHasVisitedMissionsScreen(bool visited);
    void MarkAsAvailableForAds();

    /// From 0; it only grows.
    int CurrentMissionSet = 0;
    std::vector<Shared<MissionEntry>> ActiveMissions;
    DateTime MissionSetLastAdsCheckUpdateTime = VovezurTime::MinValueUTC;
    /// An index into `ActiveMissions`; -1 for none.
    int CurrentSkipWithAdsMission = -1;
    bool HasVisitedMissionsScreen = false;
    /// 1 in a new profile; nothing reads it.
    int ScoreMultiplierLastVisit = -1;
};

/// The merge of a cloud copy into the local model, apart from the profile framework so that tests can run it.
void MergeMissions(MissionsModel& local, const MissionsModel& remote);

}  // namespace Brantel::Vovezur
