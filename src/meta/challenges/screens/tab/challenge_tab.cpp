/*
 * Shows one challenge and switches between the areas below its header. `Initialize` only stores
 * the challenge and sets up the header; `OnEnabled` then builds the panel, connects the buttons
 * and starts fetching the challenge's group. The group arrives asynchronously, is cached in
 * `_challengeGroup` and is passed on to the card and the player's profile widget. Disabling the
 * tab cancels a fetch still under way, and claiming all rewards drops the cached group.
 */
#include "meta/challenges/screens/tab/challenge_tab.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "libs/core/crash_reports.h"
#include "messaging/notifications/breadcrumb_notification_node.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/challenge_requirements.h"
#include "meta/challenges/claimable/coin_meter_widget.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/common/challenge_header_widget.h"
#include "meta/challenges/screens/common/challenge_ui_helper.h"
#include "meta/challenges/screens/tiers/elite_challenge_widgets.h"
#include "meta/challenges/screens/widget/challenge_widget.h"
#include "meta/progress/leaderboards/screens/score_widget.h"
#include "meta/rewards/derived_reward_response.h"
#include "meta/rewards/reward_origin.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/promotions/promotions_helper.h"
#include "meta/shop/shop_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/widgets/buttons/brantel_button.h"

namespace Brantel::Vovezur {

DESCRIBE(ChallengeTab) {
    FIELD(_challengeHeaderWidget);
    FIELD(_noCurrentChallengeUI);
    FIELD(_notEnoughModifierUI);
    FIELD(_challengeUI);
    FIELD(_claimAllRewardsUI);
    FIELD(_eliteChallengeOverWidget);
    FIELD(_notEnoughModifierText);
    FIELD(_notEnoughModifierIconText);
    FIELD(_multiplierBundleButton);
    FIELD(_claimAllButton);
    FIELD(_challengeWidget);
    FIELD(_coinMeterWidget);
    FIELD(_mainUserProfileWidget, OptionalReference());
    FIELD(_flyingCurrencyOutset);
    FIELD(_alwaysShow);
    METHOD(HandleClaimAllPressed);
    METHOD(OpenMultiplierBundle);
}

namespace {

ChallengeManager& Challenges() {
    return AppManagers::Challenges();
}

DateTime Now() {
    return AppCore::Time().UTCTime();
}

// A challenge without requirements needs a multiplier of 1. Otherwise the requirements are
// populated before they are asked, and the answer depends on the group the player last saw.
int RequiredMultiplier(const ChallengeInstanceData& instance) {
    if (!instance.Requirements) return 1;
    instance.Requirements->Populate();
    return instance.Requirements->GetRequiredMultiplier(instance.LastSeenGroupId);
}

}  // namespace

void ChallengeTab::OnCreated() {
    _cancellationTokenSource.emplace();
    AppManagers::Shop().PurchaseComplete.Add(this, &ChallengeTab::OnPurchaseComplete);
}

void ChallengeTab::OnDestroyed() {
    CancelFetch();
    // The shop is reached through the managers, which may already be gone when the tab is
    // destroyed.
    if (AppManagers::HasInstance())
        AppManagers::Shop().PurchaseComplete.Remove(this, &ChallengeTab::OnPurchaseComplete);
    RemoveButtonListeners();
}

void ChallengeTab::Initialize(Shared<ChallengeInstanceData> instance, Ref<ToggleButton> /*challengeButton*/,
                              Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot, bool accessEnabled) {
    _challengeInstance = std::move(instance);
    // The id is empty exactly when there is no challenge or the challenge's own id is empty;
    // `OnEnabled` and `HasAvailableChallenge` test for both.
    _challengeId = _challengeInstance ? _challengeInstance->ChallengeID : std::string();
    _challengeHeaderWidget->Initialize(_challengeInstance);
    _accessEnabled = accessEnabled;
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
    // The listeners come back only in `OnEnabled`. Calling `Initialize` on a tab that stays
    // enabled would therefore leave its buttons dead until the next enabling.
    RemoveButtonListeners();
}

void ChallengeTab::AddButtonListeners() {
    // Removing first makes a repeated call harmless: with two listeners, one press would run the
    // claim twice.
    RemoveButtonListeners();
    _multiplierBundleButton->OnClick.Add(this, &ChallengeTab::OpenMultiplierBundle);
    _claimAllButton->OnClick.Add(this, &ChallengeTab::HandleClaimAllPressed);
}

void ChallengeTab::RemoveButtonListeners() {
    if (_multiplierBundleButton) _multiplierBundleButton->OnClick.Remove(this, &ChallengeTab::OpenMultiplierBundle);
    if (_claimAllButton) _claimAllButton->OnClick.Remove(this, &ChallengeTab::HandleClaimAllPressed);
}

void ChallengeTab::OnEnabled() {
    TabbedPanel::OnEnabled();
    AddButtonListeners();
    // A challenge that is gone shows the no-challenge area, and fetches nothing. Building nothing, as for a tab that
    // never had a challenge, would leave a reused tab showing the card of the challenge it held before.
    if (!_challengeInstance || _challengeId.empty()) {
        PickAndShowBottomUI();
        return;
    }
    if (_challengeInstance->AccessRequirementsMet() && _hasCreatedTabContent) {
        if (Challenges().NeedsToClaimPreviousChallenge(*_challengeInstance)) return;
        UpdateRelatedChallenge();
    } else {
        // The first enabling with a challenge builds the whole panel, and so does each one that
        // finds the access requirements unmet.
        _hasCreatedTabContent = true;
        UpdateVisuals();
    }
    TryToFetchGroup();
}

void ChallengeTab::OnDisabled() {
    TabbedPanel::OnDisabled();
    CancelFetch();
    RemoveButtonListeners();
}

void ChallengeTab::CancelFetch() {
    // Cancelling must come before the reset, since the field is the tab's only handle on the
    // fetch. The fetch holds a copy of the source and can still see the cancellation afterwards.
    if (_cancellationTokenSource) _cancellationTokenSource->Cancel();
    _cancellationTokenSource.reset();
}

bool ChallengeTab::HasAvailableChallenge() const {
    return !_challengeId.empty() && _challengeInstance && _challengeInstance->AccessRequirementsMet();
}

void ChallengeTab::UpdateVisuals() {
    _challengeHeaderWidget->UpdateVisuals(HasAvailableChallenge() || _alwaysShow);
    PickAndShowBottomUI();
    UpdateNotifications();
    // A cached group is handed to the card again here, because `TryToFetchGroup` starts no new
    // fetch while one is cached.
    if (_challengeGroup) _challengeWidget->HandleChallengeGroupUpdated(_challengeGroup);
}

// Clears all five areas and the record of the choice, so that the picking that follows has to
// switch on just one.
void ChallengeTab::HideBottomUI() {
    _noCurrentChallengeUI->SetActive(false);
    _notEnoughModifierUI->SetActive(false);
    _challengeUI->SetActive(false);
    _claimAllRewardsUI->SetActive(false);
    _eliteChallengeOverWidget->GetObject().SetActive(false);
    _shownArea = BottomArea::None;
}

// The tests run in order of priority and the first match wins: no challenge, access not met, elite
// race over, rewards to claim, and last the card. An ended challenge with a joined elite race and
// unclaimed rewards thus shows the elite area, not the claim-all area.
void ChallengeTab::PickAndShowBottomUI() {
    HideBottomUI();
    if (!_challengeInstance) {
        _noCurrentChallengeUI->SetActive(true);
        _shownArea = BottomArea::NoChallenge;
        return;
    }
    ChallengeManager& challenges = Challenges();
    if (!_challengeInstance->AccessRequirementsMet()) {
        _notEnoughModifierUI->SetActive(true);
        _shownArea = BottomArea::NotEnoughMultiplier;
        const int multiplier = RequiredMultiplier(*_challengeInstance);
        // The text is passed as a function, so the multiplier and the challenge's title are read
        // when it is called, not fixed now.
        _notEnoughModifierText->SetText([this] { return GetLocalizedNotEnoughMultiplierText(); });
        // A required multiplier of 5 reads "x5".
        _notEnoughModifierIconText->SetText(
            AppManagers::Localization().FormatString("x{0}", AppManagers::Localization().FormatNumber(multiplier)));
        const std::optional<std::string> bundle = AppManagers::Shop().GetActiveBundleWithMultiplier();
        // The button is offered only while the shop names an active bundle with a multiplier; an
        // empty name counts as none.
        _multiplierBundleButton->GetObject().SetActive(bundle && !bundle->empty());
        return;
    }
    const bool running = challenges.IsRunning(*_challengeInstance);
    if (!running && _challengeInstance->HasJoinedEliteChallenge()) {
        _eliteChallengeOverWidget->GetObject().SetActive(true);
        // The elite area has a claim button of its own, which leads to the same claim as this
        // tab's button. The callback tests its reference to the tab at the press and does nothing
        // if that is empty.
        _eliteChallengeOverWidget->Initialize(
            _challengeInstance,
            [self = Ref<ChallengeTab>(this)] {
                if (self) self->HandleClaimAllPressed();
            },
            _renderCamera, _renderModelsRoot);
        _shownArea = BottomArea::EliteOver;
        return;
    }
    if (!running && challenges.NeedsToClaimPreviousChallenge(*_challengeInstance)) {
        _claimAllRewardsUI->SetActive(true);
        _shownArea = BottomArea::ClaimAll;
        return;
    }
    _challengeUI->SetActive(true);
    _shownArea = BottomArea::Challenge;
    DisplayChallenge(_challengeInstance, *_challengeWidget);
    if (_challengeInstance->IsRunning(Now())) UpdateRelatedChallenge();
}

// Only a running challenge reaches the widget; for any other the widget is left as it is.
void ChallengeTab::DisplayChallenge(const Shared<ChallengeInstanceData>& instance, BaseChallengeWidget& widget) {
    if (!_challengeInstance || !instance || !instance->IsRunning(Now())) return;
    widget.DisplayChallenge(instance, _renderCamera, _renderModelsRoot, _accessEnabled);
}

Ref<Transform> ChallengeTab::GetClaimAllOutset(const RewardItemData&) const {
    return _flyingCurrencyOutset;
}

std::string ChallengeTab::GetLocalizedNotEnoughMultiplierText() const {
    if (!_challengeInstance) return {};
    const LocalizationManager& texts = AppManagers::Localization();
    return texts.FormatString(NotEnoughMultiplier, texts.FormatNumber(RequiredMultiplier(*_challengeInstance)),
                              ChallengeUIHelper::GetChallengeTitle(*_challengeInstance));
}

// The coin meter shows the related challenge, not this one, and is hidden if no related challenge
// is named or the manager doesn't find it.
void ChallengeTab::UpdateRelatedChallenge() {
    if (!_challengeInstance || _challengeInstance->RelatedChallenge.empty()) {
        _coinMeterWidget->GetObject().SetActive(false);
        return;
    }
    const Shared<ChallengeInstanceData> related = Challenges().GetChallenge(_challengeInstance->RelatedChallenge);
    _coinMeterWidget->GetObject().SetActive(related != nullptr);
    if (related) _coinMeterWidget->SetupChallenge(related);
}

void ChallengeTab::TryToFetchGroup() {
    if (_challengeGroup || !_challengeInstance) return;
    if (!Challenges().IsRunning(*_challengeInstance)) return;
    // The task is not awaited, so no caller would see an exception: `GetChallengeGroup` has to
    // deal with each failure itself.
    GetChallengeGroup();
}

// Runs one fetch at a time: an earlier one is cancelled before the new source is stored. The code
// after the `co_await` may run when the tab has been disabled or has begun another fetch, so it
// checks its own source before it changes shared state.
Task<> ChallengeTab::GetChallengeGroup() {
    CancelFetch();
    // The local copy lets this fetch recognise its source after the field has been emptied or
    // replaced.
    const CancellationTokenSource source;
    _cancellationTokenSource = source;
    Shared<ChallengeGroup> group;
    // The outcome is only noted in the handlers and acted on after them, so that the source is
    // released on success, cancellation and failure alike.
    std::exception_ptr failure;
    bool cancelled = false;
    try {
        group = co_await Challenges().FetchChallengeGroup(_challengeId, source.Token());
    } catch (const OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Only this fetch's own source is released: a fetch cancelled by a disabling still ends after its request, and
    // emptying the field then would drop the source of the fetch that the next enabling started, which a disabling
    // could no longer cancel.
    if (_cancellationTokenSource == source) _cancellationTokenSource.reset();
    // A cancellation is an expected end and is not logged, unlike a failure.
    if (cancelled) co_return;
    if (failure) {
        CrashReports::LogVovezurException(FetchFailureContext, failure);
        co_return;
    }
    // The manager answers a cancelled fetch with none; storing that would blank the group of a newer fetch.
    if (source.IsCancellationRequested()) co_return;
    // If the manager answers with no group, the cache stays empty and a later enabling can try
    // again.
    _challengeGroup = group;
    if (_challengeGroup) HandleChallengeGroupUpdated(_challengeGroup);
}

void ChallengeTab::HandleChallengeGroupUpdated(const Shared<ChallengeGroup>& group) {
    if (!group) return;
    if (group->Me && _mainUserProfileWidget) _mainUserProfileWidget->SetData(group->Me, true);
    if (_challengeWidget) _challengeWidget->HandleChallengeGroupUpdated(group);
}

// Closes the screen first, then grants the rewards, saves, and only then shows them flying. The
// flight is mere display: the rewards are already given and written when it starts.
void ChallengeTab::HandleClaimAllPressed() {
    if (!_challengeInstance) return;
    NavigationManager::Instance().GoBack();
    EventProvider::Audio_UnlockTier.DispatchEvent();
    const RewardList rewards = Challenges().GetClaimAllRewards(_challengeInstance);
    DetailedRewardOrigin origin(ChallengeManager::GetOrigin(*_challengeInstance));
    // The origin carries the challenge's id and then the claim-all mark, which tells these rewards
    // apart from those claimed in another way.
    origin.AddContext(_challengeId);
    origin.AddContext(ClaimAllContext);
    const DerivedRewardResponse response =
        AppManagers::Rewards().GiveAndCalculateDerivedRewardsFrom(rewards, origin, true, true);
    // The tiers' claims and their rewards land as one: written apart, a kill between them kept the claims and lost
    // the rewards.
    AppManagers::Profiles().WriteAllTogether();
    response.TryShowAsFlying([this](const RewardItemData& reward) { return GetClaimAllOutset(reward); },
                             {this, &ChallengeTab::OnRewardsClaimed});
}

void ChallengeTab::OnRewardsClaimed() {
    // The cached group belongs to the state before the claim; dropping it lets the next fetch go
    // ahead.
    _challengeGroup = nullptr;
    if (!_challengeInstance) return;
    ChallengeManager& challenges = Challenges();
    // The removal comes before the notice, so that listeners which read the manager's challenges
    // again, as the menu button does, find the list already updated. The tab's own reference keeps
    // the challenge alive for the notice.
    challenges.RemoveIfNeeded(*_challengeInstance);
    challenges.NotifyOnClearChallenge(_challengeInstance);
}

void ChallengeTab::UpdateNotifications() {
    const Ref<BreadcrumbNotificationNode> badge = NotificationNode().As<BreadcrumbNotificationNode>();
    if (!badge || !_challengeInstance) return;
    const bool claimable = _challengeInstance->HasClaimableRewards() || _challengeInstance->HasUnclaimedEliteReward();
    // Something to claim takes precedence over the notice of a new challenge. The path must be set
    // before the check, which would otherwise look at the former one.
    badge->SetPath(claimable ? InGameNotificationsHelper::ChallengeActionPath(_challengeId)
                             : InGameNotificationsHelper::NewChallengeAccessNotification(_challengeId));
    badge->CheckForNotifications();
}

void ChallengeTab::OnPurchaseComplete(const Shared<ProductData>& product) {
    if (!product) return;
    // Either pack can change whether the access requirements are met, so the area is picked again
    // and the lock can give way to the card without reopening the tab.
    if (product->Id == MultiplierPack || product->Id == WelcomePack) UpdateVisuals();
}

void ChallengeTab::OpenMultiplierBundle() {
    // Looked up again: the promotion may have ended while the tab stood.
    const Shared<ScheduledPromotionData> promotion = AppManagers::Shop().GetActiveMultiplierPromotion();
    if (promotion) PromotionsHelper::PerformOpenPopupAction(promotion, nullptr, false, false);
}

}  // namespace Brantel::Vovezur
