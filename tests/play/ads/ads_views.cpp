// How check-views and open-view open the views of ads that need a state info.

#include "ads/placements/rewarded_popup_offering.h"
#include "ads/screens/ads_info_popup.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "tests/play/view_sample.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// The builder is a lambda, so a new state info is made on each call. It asks for the NoAds variant
// and leaves the two remaining arguments null.
const ViewSample kAdsInfo(std::string(AdsInfoPopupStateInfo::ViewId), []() -> Shared<StateInfo> {
    return MakeShared<AdsInfoPopupStateInfo>(AdsInfoType::NoAds, nullptr, nullptr);
});

/// The game data's record, as the popup manager opens each rewarded popup.
template <class Record, Shared<Record> RewardedPopupDataCollection::* Member>
Shared<StateInfo> RewardedPopup() {
    // Both the game data and its rewarded popups may be absent. The record is then null, and the
    // state info is still built around it.
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    // Member picks the popup's field out of the collection, and As turns the specific record into
    // the RewardedPopupData that the state info takes.
    Shared<RewardedPopupData> record =
        data && data->RewardedPopups ? ((*data->RewardedPopups).*Member).template As<RewardedPopupData>() : nullptr;
    return MakeShared<RewardedPopupStateInfo>(std::move(record), nullptr);
}

// Each instantiation is a plain function without arguments, so it can serve as the builder. Record
// must be the type that the named member points to, or the template argument does not compile.
const ViewSample kOfflineEarnings(
    "ui_offline_earnings_popup_view",
    RewardedPopup<OfflineEarningsRewardedPopupData, &RewardedPopupDataCollection::OfflineEarningsPopup>);
const ViewSample kSurpriseGift(
    "ui_surprise_gift_popup_view",
    RewardedPopup<SurpriseGiftRewardedPopupData, &RewardedPopupDataCollection::SurpriseGiftPopup>);
const ViewSample kAdTokenMultiplier(
    "ui_popup_ad_token_multiplier_view",
    RewardedPopup<AdTokenMultiplierPopupData, &RewardedPopupDataCollection::AdTokenMultiplierPopup>);
const ViewSample kTimedRiches(
    "ui_timed_riches_popup_view",
    RewardedPopup<TimedRichesRewardedPopupData, &RewardedPopupDataCollection::TimedRichesPopup>);

}  // namespace
}  // namespace Brantel::Testing
