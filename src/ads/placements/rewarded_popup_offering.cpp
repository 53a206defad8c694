/*
 * Decides whether a rewarded popup may be offered and opens its view. Each `PopupKind` at the end
 * ties a popup type to its requirement and to the shared opening. A requirement takes its record
 * from the current game data, asks the ad manager about the cap and then runs its own test; for
 * offline earnings that test reads, and may start, the clock in the profile's model.
 */
#include "ads/placements/rewarded_popup_offering.h"

#include <cmath>

#include "ads/ad_manager.h"
#include "ads/placements/rewarded_popup_model.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/popups/automatic/popup_kind.h"

namespace Brantel::Vovezur {
namespace {

// Null until there is a game data object with a rewarded popups section; callers must test for it.
RewardedPopupDataCollection* Popups() {
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    return data && data->RewardedPopups ? data->RewardedPopups.Get() : nullptr;
}

RewardedPopupModel& Model() {
    return *AppManagers::Profiles().GetCurrentOrDebugDummy()->RewardedPopups;
}

}  // namespace

int HoursSinceOfflineEarningsGiven() {
    const double hours = (AppCore::Time().UTCTime() - Model().LastTimeOfflineEarningsGiven).TotalHours();
    // Truncation goes toward zero, so 5.9 hours give 5 and -0.5 gives 0. The clamp comes before
    // the cast because converting a double outside the range of int is undefined.
    return static_cast<int>(std::clamp(std::trunc(hours), -1e6, 1e6));
}

bool CustomPopupRequirementRewardedPopup::Validate(PopupPlacement /*placement*/) const {
    const Shared<RewardedPopupData> data = GetPopup();
    if (!data) return false;
    // The cap is tested before `OnValidate`, which for offline earnings can write to the profile:
    // while the placement is capped, the clock is not started.
    if (!data->AdPlacementID.empty() && Ads::AdManager::Instance().IsRewardedAdCapped(data->AdPlacementID)) {
        return false;
    }
    return OnValidate(*data);
}

int CustomPopupRequirementOfflineEarnings::GetOfflineEarnings(const OfflineEarningsRewardedPopupData& data) {
    RewardedPopupModel& model = Model();
    // The minimum date means that no count has begun. Without this branch the first check would
    // pay for all the hours since that date, up to the maximum. A first check at 10:00 stores
    // 10:00 and returns 0; one at 15:00 counts 5 hours.
    if (VovezurTime::IsMinValueUTC(model.LastTimeOfflineEarningsGiven)) {
        model.ResetOfflineEarningsDate(AppCore::Time().UTCTime());
        return 0;
    }
    return data.GetCoinsEarned(HoursSinceOfflineEarningsGiven());
}

Shared<RewardedPopupData> CustomPopupRequirementOfflineEarnings::GetPopup() const {
    return Popups() ? Popups()->OfflineEarningsPopup.As<RewardedPopupData>() : nullptr;
}

bool CustomPopupRequirementOfflineEarnings::OnValidate(const RewardedPopupData& data) const {
    // The cast holds because `Validate` passes on the record from `GetPopup`, which in this class
    // is the offline earnings popup.
    return GetOfflineEarnings(static_cast<const OfflineEarningsRewardedPopupData&>(data)) > 0;
}

Shared<RewardedPopupData> CustomPopupRequirementTimedRiches::GetPopup() const {
    return Popups() ? Popups()->TimedRichesPopup.As<RewardedPopupData>() : nullptr;
}

Shared<RewardedPopupData> CustomPopupRequirementSurpriseGift::GetPopup() const {
    return Popups() ? Popups()->SurpriseGiftPopup.As<RewardedPopupData>() : nullptr;
}

void PopupOpeningRewarded::Open(const PopupEntry& entry) {
    RewardedPopupDataCollection* popups = Popups();
    if (popups == nullptr) return;
    Shared<RewardedPopupData> data;
    switch (entry.Type) {
        case PopupType::Rewarded_OfflineEarnings:
            data = popups->OfflineEarningsPopup.As<RewardedPopupData>();
            break;
        case PopupType::Rewarded_TimedRiches:
            data = popups->TimedRichesPopup.As<RewardedPopupData>();
            break;
        case PopupType::Rewarded_SurpriseGift:
            data = popups->SurpriseGiftPopup.As<RewardedPopupData>();
            break;
        default:
            return;
    }
    // The cap and the earnings are not tested again here; only a missing record or view stops the
    // opening.
    if (!data || data->ViewId.empty()) return;
    QueueNavigation(data->ViewId, {MakeShared<RewardedPopupStateInfo>(data, nullptr)});
}

namespace {

// A type registered with this opening also needs a case in the switch of `Open`, or its default
// opens nothing.
const PopupKind<PopupOpeningRewarded, CustomPopupRequirementOfflineEarnings> kOfflineEarningsPopup(
    PopupType::Rewarded_OfflineEarnings);
const PopupKind<PopupOpeningRewarded, CustomPopupRequirementTimedRiches> kTimedRichesPopup(
    PopupType::Rewarded_TimedRiches);
const PopupKind<PopupOpeningRewarded, CustomPopupRequirementSurpriseGift> kSurpriseGiftPopup(
    PopupType::Rewarded_SurpriseGift);

}  // namespace

}  // namespace Brantel::Vovezur
