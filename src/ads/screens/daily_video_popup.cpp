/*
 * Builds the day's ladder of video prizes and moves it on as ads are watched. SetupContent clones
 * one widget for each prize, and the widget works out its look from its index and the number of
 * videos already watched. When its ads button reports success, the widget calls back into
 * OnVideoWatched, which normally counts the video, gives the reward and opens the next step; the
 * widget then marks itself claimed. The timer's expiry rebuilds the ladder, but if an ad is
 * playing just then, `_requestRefresh` leaves the rebuild to OnVideoWatched.
 */
#include "ads/screens/daily_video_popup.h"

#include "ads/ad_manager.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/placements/ad_placements_model.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/gamedata/vovezur_game_data.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/loot/loot_box_data.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/loot_box_content_popup.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(DailyVideoWidget) {
    FIELD(_adsButton);
    FIELD(_adsButtonRoot);
    FIELD(_rewards);
    FIELD(_claimableSpinEffect, OptionalReference());
    FIELD(_finalGlowEffect, OptionalReference());
    FIELD(_claimedCheckmark);
    FIELD(_currentRewardFrame, OptionalReference());
    FIELD(_claimedContainer);
    FIELD(_finalMessageText, OptionalReference());
    FIELD(_stepNextUnclaimed, OptionalReference());
    FIELD(_stepNextUnclaimedNotFinal, OptionalReference());
    FIELD(_infoButton, OptionalReference());
    METHOD(HandleInfoButtonClicked);
}

DESCRIBE(DailyVideoPopup) {
    FIELD(_widgetTemplate);
    FIELD(_contentRoot);
    FIELD(_timer);
}

namespace {

Log& AdsLog() {
    static Log log(LogChannels::Engine("Ads", LogLevel::Error | LogLevel::Warning));
    return log;
}

// Does nothing for an unset reference, which is what lets a layout leave the optional fields out;
// switch them through this function and not directly.
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

DetailedRewardOrigin DailyVideoOrigin() {
    DetailedRewardOrigin origin(RewardOrigin::RewardedVideo);
    origin.TryAddCurrentView();
    origin.AddContext(std::string(DailyVideoPopup::DailyVideoContext));
    return origin;
}

}  // namespace

void DailyVideoWidget::Initialize(Shared<RewardItemData> reward, int videoIndex, int fixedCount, int totalVideosWatched,
                                  Listener<int> videoWatchedAction) {
    _index = videoIndex;
    _videoWatchedAction = std::move(videoWatchedAction);
    _rewardItemData = std::move(reward);
    _rewards->SetData(_rewardItemData);
    _adsButton->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::DailyVideo),
                           Ads::RequestType::Single);
    // Without the removal, a second Initialize on the same widget would leave two handlers, and
    // one ad would be reported twice.
    _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    _adsButton->OnWatchedAdSuccess.Add(this, &DailyVideoWidget::OnAdWatched);

    // With 5 prizes and 2 videos watched, indexes 0 and 1 are claimed, 2 is current, 3 and 4 are
    // ahead, and 4 is also final. Once 5 or more are watched, every step is claimed and no ads
    // button shows. Final does not depend on the other three, so the last prize keeps its message
    // after it is claimed.
    const bool claimed = videoIndex < totalVideosWatched;
    const bool current = videoIndex == totalVideosWatched;
    const bool final = videoIndex == fixedCount - 1;
    const bool ahead = videoIndex > totalVideosWatched;
    SetActive(_claimedContainer, claimed);
    SetActive(_claimedCheckmark, claimed);
    SetActive(_adsButtonRoot, current);
    SetActive(_claimableSpinEffect, current);
    SetActive(_currentRewardFrame, current);
    SetActive(_finalMessageText, final);
    SetActive(_finalGlowEffect, final);
    SetActive(_stepNextUnclaimed, ahead);
    SetActive(_stepNextUnclaimedNotFinal, ahead && !final);
    SetInfoButton(claimed);
}

// Offered only for a loot box that is still to be won, since the handler opens nothing for other
// reward types.
void DailyVideoWidget::SetInfoButton(bool hasClaimed) {
    SetActive(_infoButton, !hasClaimed && _rewardItemData && _rewardItemData->Type == RewardType::LootBox);
}

void DailyVideoWidget::HandleInfoButtonClicked() {
    if (!_rewardItemData || _rewardItemData->Type != RewardType::LootBox) return;
    const Shared<VovezurGameData>& data = GameDataManager::Instance().DataObject();
    // Absent game data or an absent loot box table gives a null box, just as an unknown ID does,
    // and all three end in the log entry below.
    const Shared<LootBoxData> box =
        data && data->LootBoxes ? data->LootBoxes->GetLootBoxData(_rewardItemData->ID) : nullptr;
    if (!box) {
        AdsLog().Error("No loot box data found for " + _rewardItemData->ID + ". Skipping info panel display.");
        return;
    }
    auto info = MakeShared<LootTableContentPopupStateInfo>();
    info->LootBoxData = box;
    NavigationManager::Instance().QueueNavigation("ui_loot_box_content_popup_view", info);
}

// Takes on the claimed look that Initialize would give, without a rebuild. The final message and
// glow stay as they were.
void DailyVideoWidget::OnAdWatched() {
    if (_videoWatchedAction) _videoWatchedAction(_index);
    SetActive(_claimedContainer, true);
    SetActive(_claimedCheckmark, true);
    for (const Ref<SceneObject>& object : {_adsButtonRoot, _claimableSpinEffect, _currentRewardFrame,
                                           _stepNextUnclaimed, _stepNextUnclaimedNotFinal, _infoButton}) {
        SetActive(object, false);
    }
}

// Turns a step from ahead into current by setting the parts that differ; the claimed parts are
// already off for a step ahead.
void DailyVideoWidget::ShowWatchButton() {
    SetActive(_adsButtonRoot, true);
    SetActive(_claimableSpinEffect, true);
    SetActive(_currentRewardFrame, true);
    SetActive(_stepNextUnclaimed, false);
    SetActive(_stepNextUnclaimedNotFinal, false);
}

// Takes the handler off so that the button cannot call into a destroyed widget.
void DailyVideoWidget::OnDestroyed() {
    if (_adsButton) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
}

void DailyVideoPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    // The template only serves as the source of clones, so it stays hidden and SetupContent
    // switches each clone on.
    _widgetTemplate->GetObject().SetActive(false);
    SetupContent();
    _timer->OnTimeExpired.Add(this, &DailyVideoPopup::OnTimeExpired);
}

void DailyVideoPopup::PrepareHide() {
    ComposedPopupSlice::PrepareHide();
    _timer->OnTimeExpired.RemoveAll(this);
}

void DailyVideoPopup::SetupContent() {
    AdPlacementsManager& ads = AppManagers::AdPlacements();
    const AdPlacementsModel& model = *AppManagers::Profiles().Current()->AdPlacement;
    _widgets.clear();
    const int watched = model.TotalDailyCount;
    _videoRewards = ads.GetPreloadedDailyVideoRewards();
    // Limited by both counts so that the index into `_videoRewards` stays in range: 7 fixed prizes
    // with 5 rewards loaded give 5 widgets, and index 4 becomes the final one.
    const int count = std::min(ads.DailyVideoFixedPrizesCount(), static_cast<int>(_videoRewards.size()));
    for (int index = 0; index < count; ++index) {
        const Ref<DailyVideoWidget> widget = Instantiate(_widgetTemplate, _contentRoot);
        widget->GetObject().SetActive(true);
        widget->Initialize(_videoRewards[static_cast<size_t>(index)], index, count, watched,
                           {this, &DailyVideoPopup::OnVideoWatched});
        _widgets.push_back(widget);
    }
    // Counted in UTC, as the day's reset is: read as local time the countdown was off by the zone.
    const DateTime end = model.AdPlacementsDailyViews.LastCapReset.Date().AddDays(1).AddSeconds(5);
    // The end is the midnight after the last reset plus 5 seconds: a reset at 14:30 counts down to
    // 00:00:05 of the next day.
    _timer->ClearLast();
    _timer->Init(end);
}

void DailyVideoPopup::OnTimeExpired() {
    // A rebuild now would destroy the widget whose ad may be playing, and with it the handler that
    // leads to the reward, so only the flag is set.
    if (Ads::AdManager::Instance().IsAdPlaying()) {
        _requestRefresh = true;
        return;
    }
    _requestRefresh = false;
    // SetupContent merely empties the list, so the old clones have to be destroyed here or they
    // would stand beside the new ones.
    for (auto widget = _widgets.rbegin(); widget != _widgets.rend(); ++widget) {
        if (*widget) (*widget)->GetObject().Destroy();
    }
    _widgets.clear();
    // The new day's counters first; else the rebuilt ladder showed the old day with the same past end.
    AppManagers::AdPlacements().ResetAdPlacementsCap();
    SetupContent();
}

void DailyVideoPopup::OnVideoWatched(int index) {
    if (index < 0 || index >= static_cast<int>(_videoRewards.size())) return;
    const Shared<RewardItemData> reward = _videoRewards[static_cast<size_t>(index)];
    // The day ran out during the ad. The player still gets the prize picked from the old ladder,
    // but the video is not counted, and the postponed rebuild is tried again.
    if (_requestRefresh) {
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(reward, DailyVideoOrigin()).ShowAsRewardView();
        OnTimeExpired();
        return;
    }
    AppManagers::AdPlacements().HandleDailyVideoWatchedSuccessfully();
    AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(reward, DailyVideoOrigin()).ShowAsRewardView();
    // The last prize has no next step: with 5 widgets, index 4 tests 5 < 5 and stops.
    if (index + 1 < static_cast<int>(_widgets.size()) && _widgets[static_cast<size_t>(index) + 1]) {
        _widgets[static_cast<size_t>(index) + 1]->ShowWatchButton();
    }
}

}  // namespace Brantel::Vovezur
