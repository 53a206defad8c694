#include "meta/challenges/claimable/claimable_item_widget.h"

#include "ads/placements/ad_placement_options_id.h"
#include "ads/placements/ad_placements_manager.h"
#include "ads/screens/ads_button_widget.h"
#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/screens/popups/challenge_ad_reward_slice.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

DESCRIBE(ClaimableItemWidget) {
    FIELD(_button);
    FIELD(_rewardRoot, OptionalReference());
    FIELD(_scoreText, OptionalReference());
    FIELD(_readyToClaimIndicator, OptionalReference());
    FIELD(_notificationIconRoot, OptionalReference());
    FIELD(_tooltipAnchorPoint, OptionalReference());
    FIELD(_adTvAnimation, OptionalReference());
    FIELD(_adsRoot, OptionalReference());
    FIELD(_adsButton, OptionalReference());
    METHOD(OnRewardClicked);
}

void ClaimableItemWidget::OnCreated() {
    _button->OnClick.Add(this, &ClaimableItemWidget::OnRewardClicked);
    // With offline ads the button serves without a network, so a change of network changes nothing here.
    if (!FeaturesToggleManager::IsFeatureOn("offlineAds")) {
        AppCore::Network().OnChanged.Add(this, [this](bool) {
            if (_entry) SetupAds();
        });
    }
}

void ClaimableItemWidget::OnDestroyed() {
    if (_button) _button->OnClick.Remove(this, &ClaimableItemWidget::OnRewardClicked);
    if (_adsButton) _adsButton->OnWatchedAdSuccess.Remove(this, &ClaimableItemWidget::OnAdDonePlaying);
    if (_tooltipId > 0) AppManagers::Tooltips().HideTooltip(_tooltipId);
    AppCore::Network().OnChanged.RemoveAll(this);
}

void ClaimableItemWidget::Initialize(Shared<ClaimableEntry> entry, float currentValue,
                                     ClaimCallback handleClaimRewardClicked, int index,
                                     Ref<SceneObject> tooltipContainer) {
    _entry = std::move(entry);
    _handleClaimRewardClicked = std::move(handleClaimRewardClicked);
    _index = index;
    _tooltipContainer = tooltipContainer;
    _claimable = _entry->Claimable(currentValue);
    RefreshState();
    SetupAds();
    DecorateSelf();
}

void ClaimableItemWidget::Refresh(float currentValue) {
    _claimable = _entry->Claimable(currentValue);
    RefreshState();
}

Ref<RectTransform> ClaimableItemWidget::GetRewardRoot(const RewardItemData* /*reward*/) const {
    return _rewardRoot ? _rewardRoot : GetObject().GetComponent<RectTransform>();
}

void ClaimableItemWidget::RefreshState() {
    if (_scoreText) _scoreText->SetText([this] { return GetRequirementText(); });
    if (_readyToClaimIndicator) _readyToClaimIndicator->GetObject().SetActive(_claimable);
    if (_notificationIconRoot) _notificationIconRoot->SetActive(_claimable && !_entry->HasEnforcedAds());
    OnRefreshState();
}

std::string ClaimableItemWidget::GetRequirementText() const {
    return FormatValue(_entry->Requirement);
}

void ClaimableItemWidget::SetupAds() {
    if (!_adsRoot) return;
    if (_entry->Claimed) return _adsRoot->SetActive(false);
    const bool enforced = _entry->HasEnforcedAds();
    _adsRoot->SetActive(enforced);
    if (_adTvAnimation) _adTvAnimation->SetEnabled(enforced && _claimable);
    if (!enforced) return;
    if (!_claimable) {
        // The icon stands still until the tier can be claimed.
        if (_adTvAnimation) _adTvAnimation->GetObject().SetActive(true);
        return;
    }
    if (!_adsButton) return;
    _adsButton->Initialize(AppManagers::AdPlacements().GetAdPlacementData(AdPlacementOptionsId(AdPlacement())),
                           Ads::RequestType::Single);
    if (!std::exchange(_listensToAds, true)) {
        _adsButton->OnWatchedAdSuccess.Add(this, &ClaimableItemWidget::OnAdDonePlaying);
    }
}

void ClaimableItemWidget::OnRewardClicked() {
    if (!_entry) return;
    if (_entry->Claimed) {
        if (ShowClaimedTooltip()) ShowTooltip();
    } else if (_claimable) {
        HandleUnclaimedClicked();
    } else {
        ShowTooltip();
    }
}

void ClaimableItemWidget::HandleUnclaimedClicked() {
    const std::string placement = AdPlacement();
    // A capped placement waives the ad. A widget with no placement cannot play one: a compulsory ad then keeps the
    // entry locked, and an optional one is passed over.
    const bool adPlays =
        _entry->HasAds &&
        (placement.empty() || !AppManagers::AdPlacements().IsAdPlacementCapped(AdPlacementOptionsId(placement)));
    if (adPlays && _entry->HasEnforcedAds()) {
        if (!placement.empty() && _adsButton) _adsButton->FakeClick();
        return;
    }
    if (adPlays && !placement.empty() && _entry->HasOptionalAds()) return ShowAdPopup();
    OnAdDonePlaying();
}

void ClaimableItemWidget::ShowAdPopup() {
    auto info = MakeShared<ChallengeAdrewardStateInfo>();
    info->Callback = [self = Ref<ClaimableItemWidget>(this)](bool watchedAd) {
        if (self) self->OnAdPopupDone(watchedAd);
    };
    info->Multiplier = _entry->AdMultiplier;
    info->Rewards = _entry->Rewards;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiChallengeAdRewardPopupView, info);
}

void ClaimableItemWidget::OnAdPopupDone(bool watchedAd) {
    // The tier is claimed either way; only the multiplier waits for the ad.
    _entry->MultiplierApplied = watchedAd;
    OnAdDonePlaying();
}

void ClaimableItemWidget::OnAdDonePlaying() {
    _entry->TryApplyOptionalMultiplier();
    _entry->Claimed = true;
    _claimable = false;
    if (_adsRoot) _adsRoot->SetActive(false);
    // The owner may keep the widget in place after the claim; left as they were, the ready mark and the badge would
    // go on inviting a tap on a tier that has nothing more to give.
    if (_readyToClaimIndicator) _readyToClaimIndicator->GetObject().SetActive(false);
    if (_notificationIconRoot) _notificationIconRoot->SetActive(false);
    if (_handleClaimRewardClicked) _handleClaimRewardClicked(_index);
    HandleClaimed();
}

void ClaimableItemWidget::ShowTooltip() {
    TooltipIdentifier identifier = TooltipIdentifier::None;
    const Shared<TooltipData> data = CreateTooltipData(identifier);
    if (!data || !_tooltipAnchorPoint) return;
    // Another tap would stack a second tooltip on the first, and only the newest id is kept, so the older one
    // could never be hidden when the widget goes.
    if (_tooltipId > 0) AppManagers::Tooltips().HideTooltip(_tooltipId);
    _tooltipId =
        AppManagers::Tooltips().ForceShowTooltip(identifier, _tooltipAnchorPoint, _tooltipContainer, data).value_or(0);
}

}  // namespace Brantel::Vovezur
