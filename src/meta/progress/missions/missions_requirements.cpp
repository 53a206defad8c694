// The requirement kind that asks whether a mission set waits to be claimed.

#include "app/app_managers.h"
#include "core/requirements/requirement_kind.h"
#include "meta/progress/missions/missions_manager.h"
#include "meta/progress/score_multiplier_manager.h"

namespace Brantel::Vovezur {
namespace {

/// While the sets still raise the multiplier, the active one is completed with progress that no panel has shown.
class RequirementUnclaimedMissionSet final : public AbstractRequirementInstance {
public:
    /// Made afresh for each record.
    explicit RequirementUnclaimedMissionSet(const RequirementData&) {}
    bool Validate() const override {
        const MissionsManager& missions = AppManagers::Missions();
        return missions.CurrentMissionSetIndex() <= AppManagers::ScoreMultiplier().MaxMissionMultiplier() &&
               missions.IsActiveSetClaimable();
    }
};

const RequirementKind<RequirementUnclaimedMissionSet> kUnclaimedMissionSet(RequirementType::UnclaimedMissionSet);

}  // namespace
}  // namespace Brantel::Vovezur
