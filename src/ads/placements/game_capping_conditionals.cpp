// The game's client-side capping rules, which the ad configuration attaches to placements and ad units.

#include "ads/conditionals/client_capping_conditional.h"
#include "ads/placements/ad_placements_manager.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/variables/variable_provider.h"
#include "platform/base/describe.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "runner/modes/game_mode_data.h"
#include "runner/modes/game_mode_info.h"

namespace Brantel::Vovezur {

/// Caps every rewarded placement that it guards in the region whose rules limit the day's ads, and brings the daily
/// counters up to date before it answers.
class RegionalComplianceConditional final : public Ads::ClientCappingConditional {
    DESCRIBED(RegionalComplianceConditional);

public:
    bool IsPlacementCapped() override {
        const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
        // Before a profile is loaded there is no model to reset; following the null handle would throw out of the
        // library's capping query.
        if (!profile) return false;
        const DateTime now = AppCore::Time().UTCTime();
        if (profile->AdPlacement->IsDailyResetDue(now)) profile->AdPlacement->Reset(now);
        return AppManagers::AdPlacements().IsAdCappedByRegion();
    }
};

/// Caps the ad revive once the run has used the game mode's ad revives.
class ReviveWithAdsConditional final : public Ads::ClientCappingConditional {
    DESCRIBED(ReviveWithAdsConditional);

public:
    bool IsPlacementCapped() override {
        const Shared<GameModeInfo> mode = GameModeInfo::Current();
        const int cap = mode && mode->Entry ? mode->Entry->ReviveData.ReviveWithAdsPerRunCap
                                            : GameModeReviveData{}.ReviveWithAdsPerRunCap;
        return _reviveWithAdsCount.Value() >= cap;
    }

private:
    GlobalInt& _reviveWithAdsCount = *VariableProvider::GetInt(IntVariableId::ReviveWithAdsCount);
};

/// Caps what it guards for a player who has ever paid.
class IsPayingUserConditional final : public Ads::ClientCappingConditional {
    DESCRIBED(IsPayingUserConditional);

public:
    bool IsPlacementCapped() override {
        const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
        // No profile yet: nobody has paid, and following the null handle would throw out of the capping query.
        return profile && profile->IsPayee();
    }
};

DESCRIBE(RegionalComplianceConditional) {}
DESCRIBE(ReviveWithAdsConditional) {}
DESCRIBE(IsPayingUserConditional) {}

}  // namespace Brantel::Vovezur
