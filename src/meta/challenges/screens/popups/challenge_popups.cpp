/*
 * Runs the start popup of a challenge, the offer to multiply a reward by an ad, the list of
 * unclaimed rewards and the information page. Their OnPrepare methods take the input, from a state
 * info or the challenge manager, and fill the widgets. The screens with buttons also bind their
 * handlers there, dropping earlier ones first, and unbind them on hiding or destruction. Results
 * leave through navigation, through the challenge manager or, for the ad offer, through a callback
 * that the first answer uses up.
 */
#include "meta/challenges/screens/popups/challenge_popups.h"

#include <algorithm>
#include <cmath>

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/data/challenge_data.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/schemas/challenge_color_schemas.h"
#include "meta/challenges/screens/schemas/event_sunset_widget.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/render/camera.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "runner/track/cities/cities_manager.h"
#include "ui/menu/game_shortcut.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/popups/automatic/popup_data.h"
#include "ui/seen/ui_seen_model.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/text/ui_helper.h"
#include "ui/widgets/timers/ui_time_updater.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeStartedPopup) {
    FIELD(_descriptionText, OptionalReference());
    FIELD(_timeIndicator, OptionalReference());
    FIELD(_mainImageLoader, OptionalReference());
    // Not marked optional, and OnPrepare uses it without a null test, so the layout has to supply
    // it.
    FIELD(_viewButton);
    FIELD(_colorReceiver, OptionalReference());
    METHOD(HandleViewClicked);
}

DESCRIBE(ChallengeAdRewardSlice) {
    // The list may hold null entries, which OnPrepare skips, but both buttons below are used there
    // untested and must be set.
    FIELD(_rewardWidgets);
    FIELD(_adsButton);
    FIELD(_cancelButton);
    FIELD(_watchAdText, OptionalReference());
    FIELD(_multiplierText, OptionalReference());
    METHOD(ClaimBasicReward);
}

DESCRIBE(MissedEventRewardsSlice) {
    FIELD(_eventSunsetWidget);
    FIELD(_dividerWidget, OptionalReference());
    FIELD(_claimAllButton);
    FIELD(_spawnFlyingRoot, OptionalReference());
    FIELD(_contentRoot);
    FIELD(_showTimers);
    METHOD(OnClaimAllRewards);
}

DESCRIBE(ChallengeInfoSlice) {
    FIELD(_headerText, OptionalReference());
    FIELD(_defaultTopImageRoot, OptionalReference());
    FIELD(_cityTopImageRoot, OptionalReference());
    FIELD(_imageLoader, OptionalReference());
    FIELD(_currencyAccessRoot, OptionalReference());
    FIELD(_currencyAccessText, OptionalReference());
    FIELD(_coinChallengeRoot, OptionalReference());
}

// Started

void PopupOpeningChallengeStarted::Open(const PopupEntry& entry) {
    const Shared<ChallengeInstanceData> next = AppManagers::Challenges().GetNextChallengeToShow();
    if (!next) return;
    auto info = MakeShared<ChallengePopupStateInfo>();
    info->ChallengeId = next->ChallengeID;
    // Only the id travels with the navigation; the popup looks the challenge up again in its own
    // OnPrepare.
    QueueNavigation(entry.ViewConfig, {info});
}

void ChallengeStartedPopup::OnPrepare(ChallengePopupStateInfo& stateInfo) {
    _challengeInstance = AppManagers::Challenges().GetChallenge(stateInfo.ChallengeId);
    Populate(stateInfo.ChallengeId);
    // Removing first keeps a single handler when the popup is prepared again; otherwise one click
    // would run HandleViewClicked twice.
    _viewButton->OnClick.RemoveAll(this);
    _viewButton->OnClick.Add(this, &ChallengeStartedPopup::HandleViewClicked);
    // Seen as soon as it opens, so that a popup closed at once is not offered again.
    CurrentUISeen().MarkChallengePopupAsSeen(stateInfo.ChallengeId);
}

void ChallengeStartedPopup::Populate(const std::string& challengeId) {
    ChallengeManager& manager = AppManagers::Challenges();
    const Shared<ChallengeUIData> ui = manager.GetChallengeUIData(challengeId);
    // Missing UI data and an empty key come to the same thing here: the description is hidden
    // below instead of showing an empty text.
    _popupTextKey = ui ? ui->PopupTextKey : std::string();
    // The timer needs only the id, so it is set even when the challenge instance was not found;
    // the title and the image are skipped in that case.
    if (_timeIndicator) _timeIndicator->Init(manager.GetCurrentSetEndDate(challengeId));
    if (_challengeInstance) Popup().SetTitleTextRaw(ChallengeUIHelper::GetChallengeTitlePopup(*_challengeInstance));
    if (_descriptionText) {
        _descriptionText->GetObject().SetActive(!_popupTextKey.empty());
        if (!_popupTextKey.empty()) _descriptionText->SetKey(_popupTextKey);
    }
    if (_mainImageLoader && _challengeInstance) {
        _mainImageLoader->Request(ChallengeUIHelper::GetPopupIconId(*_challengeInstance));
    }
    if (_colorReceiver && ui) _colorReceiver->ApplySchema(ui->HeaderColorSchema);
}

void ChallengeStartedPopup::HandleViewClicked() {
    // The id is copied before GoBack, so that opening the world tour does not depend on the state
    // info outliving the popup.
    const std::string id = _stateInfo ? _stateInfo->ChallengeId : std::string();
    NavigationManager::Instance().GoBack();
    GameShortcut::Open(ShortcutLocation::WorldTour, id);
}

void ChallengeStartedPopup::PrepareHide() {
    ComposedPopupSliceOf::PrepareHide();
    // Unbound as hiding begins, so that a click during the closing cannot go back a second time.
    if (_viewButton) _viewButton->OnClick.RemoveAll(this);
}

// Ad multiplier offer

void ChallengeAdRewardSlice::OnPrepare(ChallengeAdrewardStateInfo& stateInfo) {
    _adsButton->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId::ChallengeRewardDoubler),
                           Ads::RequestType::Single);
    _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    // The ad button reports only a finished ad here; the cancel button gives the other answer.
    // Both end in Answer with a different flag.
    _adsButton->OnWatchedAdSuccess.Add(this, &ChallengeAdRewardSlice::OnAdDonePlaying);
    _cancelButton->OnClick.RemoveAll(this);
    _cancelButton->OnClick.Add(this, &ChallengeAdRewardSlice::ClaimBasicReward);
    _callback = stateInfo.Callback;
    _multiplier = stateInfo.Multiplier;
    _rewardsWithFallback = stateInfo.Rewards;
    // The two text lambdas read _multiplier and _rewardsWithFallback when they run, not when they
    // are created, so both fields are assigned above. A null self gives an empty text.
    const Ref<const ChallengeAdRewardSlice> self(this);
    if (_watchAdText) _watchAdText->SetText([self] { return self ? self->WatchButtonText() : std::string(); });
    if (_multiplierText) _multiplierText->SetText([self] { return self ? self->BadgeText() : std::string(); });
    // Bounds the index for both lists: 3 rewards with 2 widgets fill indexes 0 and 1, and 1 reward
    // with 4 widgets fills index 0 only.
    const std::size_t shown = std::min(_rewardsWithFallback.size(), _rewardWidgets.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (!_rewardWidgets[i]) continue;
        _rewardWidgets[i]->GetObject().SetActive(true);
        // A reward with a fallback is resolved at this point to the item to display.
        // WatchButtonText resolves its reward the same way, so the amount on the button and the
        // widget come from the same rule.
        _rewardWidgets[i]->SetData(AppManagers::Rewards().GetAvailableReward(*_rewardsWithFallback[i]));
    }
}

// This class keeps its handlers through a hide and drops them on destruction, so an ad that
// succeeds while the slice is hidden can still be answered.
void ChallengeAdRewardSlice::OnDestroyed() {
    if (_adsButton) _adsButton->OnWatchedAdSuccess.RemoveAll(this);
    if (_cancelButton) _cancelButton->OnClick.RemoveAll(this);
    ComposedPopupSliceOf::OnDestroyed();
}

std::string ChallengeAdRewardSlice::BadgeText() const {
    return AppManagers::Localization().FormatString("ui.common.xmultiplier", _multiplier);
}

std::string ChallengeAdRewardSlice::WatchButtonText() const {
    const LocalizationManager& localization = AppManagers::Localization();
    // Several rewards have no single amount to name, so the text gives the factor. A multiplier of
    // 2 has a wording of its own, and 3 goes through the general text with the number filled in.
    if (_rewardsWithFallback.size() >= 2) {
        if (_multiplier == 2) return Translate("ui.rewardDetails.getDoubleMultiplier");
        return localization.FormatString("ui.common.getVariableX", _multiplier);
    }
    // Has to come before front(), which needs at least one element.
    if (_rewardsWithFallback.empty()) return {};
    const Shared<RewardItemData> reward = AppManagers::Rewards().GetAvailableReward(*_rewardsWithFallback.front());
    // The value is widened before the multiplication, so the product is computed in 64 bits:
    // 1,500,000,000 times 2 gives 3,000,000,000, which a 32-bit int cannot hold. A reward that
    // resolves to null counts as 0.
    const int64_t value = reward ? static_cast<int64_t>(reward->Value) * _multiplier : 0;
    return localization.FormatString("ui.rewardDetails.getHighMultiplier", localization.FormatNumber(value));
}

void ChallengeAdRewardSlice::OnAdDonePlaying() {
    Answer(true);
}

void ChallengeAdRewardSlice::ClaimBasicReward() {
    Answer(false);
}

void ChallengeAdRewardSlice::Answer(bool watchedAd) {
    // One answer at most: the popup closes first, then the tier is claimed.
    std::function<void(bool)> callback = std::exchange(_callback, nullptr);
    // The callback has been moved to a local by now, so it can still run if going back destroys
    // this slice.
    NavigationManager::Instance().GoBack();
    // Null when no callback was given or when an earlier answer has already taken it; a second
    // call then only goes back.
    if (callback) callback(watchedAd);
}

// Missed rewards

void MissedEventRewardsSlice::OnPrepare() {
    Slice::OnPrepare();
    _claimAllButton->OnClick.RemoveAll(this);
    _claimAllButton->OnClick.Add(this, &MissedEventRewardsSlice::OnClaimAllRewards);
    BuildContent();
}

bool MissedEventRewardsSlice::SameGroup(DateTime first, DateTime second) {
    const TimeSpan left = first - AppCore::Time().UTCTime();
    const TimeSpan right = second - AppCore::Time().UTCTime();
    return left.TotalDays() == right.TotalDays() && left.TotalHours() == right.TotalHours();
}

std::string MissedEventRewardsSlice::DividerText(DateTime endTime) {
    // The time left is measured at the call, so the same end time gives a shorter text later on.
    const TimeSpan left = endTime - AppCore::Time().UTCTime();
    return AppManagers::Localization().FormatString(
        "ui.challenge.sunset_started",
        UIHelper::FormatTime(std::ceil(left.TotalSeconds()), SimpleTimeFormat::DaysHoursMinutes));
}

void MissedEventRewardsSlice::BuildContent() {
    DateTime lastDivider = VovezurTime::MinValueUTC;
    // Forces a divider above the first row whatever its end time. The test below stops at this
    // flag, so the starting value of lastDivider is never compared.
    bool first = true;
    for (const Shared<SunsetChallengeInfo>& sunset : AppManagers::Challenges().GetSunsetsByEndDate()) {
        // The divider is optional in this layout: without it, or with timers off, the rows are
        // built as one plain list.
        if (_showTimers && _dividerWidget) {
            // Each row is compared with the end time that opened the current divider. Only the
            // latest divider is remembered, so the list has to come in order of end time; out of
            // order, a group would get a second divider.
            if (first || !SameGroup(sunset->EndTime, lastDivider)) {
                const Ref<BaseLocalized> divider = Instantiate(_dividerWidget, _contentRoot);
                const DateTime end = sunset->EndTime;
                // The lambda keeps the end time and not the finished text, so every evaluation
                // measures the time left anew.
                divider->SetText([end] { return DividerText(end); });
                divider->GetObject().SetActive(true);
                lastDivider = end;
            }
            first = false;
        }
        const Ref<EventSunsetWidget> row = Instantiate(_eventSunsetWidget, _contentRoot);
        // Activated explicitly, so that the copy shows even when its template is kept inactive.
        row->GetObject().SetActive(true);
        row->Initialize(*sunset);
    }
}

void MissedEventRewardsSlice::OnClaimAllRewards() {
    // With nothing left to claim, as after a claim elsewhere, the button just closes the list.
    if (AppManagers::Challenges().GetSunsetsByEndDate().empty()) return NavigationManager::Instance().GoBack();
    // The root is optional, and an unset one is passed on as a null Transform.
    AppManagers::Challenges().ClaimAllMissedRewards(_spawnFlyingRoot ? _spawnFlyingRoot : Ref<Transform>());
}

void MissedEventRewardsSlice::Hide() {
    Slice::Hide();
    // The counterpart of the binding in OnPrepare, tested for null because the button may be gone
    // by the time the slice hides.
    if (_claimAllButton) _claimAllButton->OnClick.RemoveAll(this);
}

// Information page

void ChallengeInfoSlice::OnPrepare() {
    Slice::OnPrepare();
    std::string city;
    std::string challengeId;
    bool freeAccess = true;
    ChallengeKind kind = ChallengeKind::Daily;
    ChallengeKind relatedKind = ChallengeKind::None;
    if (const Shared<ChallengeStateInfo> info = FindStateInfo<ChallengeStateInfo>()) {
        city = info->TargetCity;
        challengeId = info->ChallengeID;
        kind = info->ChallengeKind;
        relatedKind = info->RelatedChallengeKind;
        freeAccess = !info->ParticipationData || info->ParticipationData->IsFreeAccess();
    }
    // Tolerates a null target, since the roots it switches are all optional in the layout.
    const auto SetActive = [](const Ref<SceneObject>& target, bool active) {
        if (target) target->SetActive(active);
    };
    const Shared<CityEntry> cityEntry = city.empty() ? nullptr : AppManagers::Cities().GetCity(city);
    const std::string cityName = cityEntry ? LocalizationHelper::GetCityName(*cityEntry) : std::string();
    // The two roots get opposite values, so exactly one top image is active when both exist.
    SetActive(_defaultTopImageRoot, !cityEntry);
    SetActive(_cityTopImageRoot, cityEntry != nullptr);
    if (cityEntry) {
        if (_imageLoader) _imageLoader->Request(AppManagers::Cities().GetCityIcon(cityEntry));
        if (_headerText) {
            _headerText->SetText([cityName] { return Format(Translate("ui.challenge.header"), cityName); });
        }
    } else if (_headerText) {
        _headerText->SetText([challengeId] {
            // Opened without a challenge it names the daily challenge, which every player has.
            const std::string id = challengeId.empty() ? std::string("dailyChallenge") : challengeId;
            // An id without UI data gives an empty header rather than a lookup for a text that may
            // not exist. The check runs whenever the text is built, not once in OnPrepare.
            return AppManagers::Challenges().GetChallengeUIData(id) ? LocalizationHelper::GetChallengeHeaderInfo(id)
                                                                    : std::string();
        });
    }
    SetActive(_currencyAccessRoot, !freeAccess);
    if (!freeAccess && _currencyAccessText) {
        _currencyAccessText->SetText(
            [cityName] { return AppManagers::Localization().FormatString("ui.challengeCity.about02", cityName); });
    }
    // One Meter among the two kinds is enough, so a challenge of another kind still explains coins
    // when its related challenge is a Meter.
    SetActive(_coinChallengeRoot, kind == ChallengeKind::Meter || relatedKind == ChallengeKind::Meter);
}

}  // namespace Brantel::Vovezur
