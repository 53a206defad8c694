/*
 * Runs the elite part of a challenge, from the invitation to the final claim. The header shows
 * whether the player may join and sends the join to the challenge manager, while the reminder
 * watches the list's scroll position and points to that offer. The expander opens the tier list,
 * whose widgets take their texts from elite entries. The end screen unlocks rewards, shows one of
 * three groups and passes every claim to a single callback from its owner. Most texts are given as
 * functions that look up their widget when called, so they read current data.
 */
#include "meta/challenges/screens/tiers/elite_challenge_widgets.h"

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_network.h"
#include "core/events/event_provider.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/challenge_manager.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/elite_challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/screens/common/challenge_header_score_widget.h"
#include "meta/challenges/screens/common/challenge_player_widget.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/frame_time.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/notices/user_warning.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/buttons/simple_button.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {
namespace {

std::string Grouped(int64_t value) {
    return LocalizationExtensions::ToFormattedNumber(value);
}

std::string FormatKey(std::string_view key, const std::string& argument) {
    return AppManagers::Localization().FormatString(key, argument);
}

/// The list reminds a player to join while it is scrolled part of the way down, not at its very top or bottom.
constexpr float kReminderTop = 0.8f;

}  // namespace

DESCRIBE(EliteChallengeHeaderWidget) {
    FIELD(_ineligibleGroup);
    FIELD(_eligibleGroup);
    FIELD(_joinedGroup);
    // The four network groups are optional, so a layout may leave them out; ApplyNetwork tests
    // each one. The three status groups and the button are required and are used without a test.
    FIELD(_eligibleHasNetwork, OptionalReference());
    FIELD(_eligibleNoNetwork, OptionalReference());
    FIELD(_joinedHasNetwork, OptionalReference());
    FIELD(_joinedNoNetwork, OptionalReference());
    FIELD(_enterButton);
    FIELD(_ineligibleText, OptionalReference());
    METHOD(OnEnteredClicked);
}

DESCRIBE(EliteChallengeJoinReminder) {}

DESCRIBE(EliteChallengeExpander) {
    FIELD(_layout);
    FIELD(_content);
    FIELD(_expandTime);
    FIELD(_widgetSize);
    FIELD(_descriptionSize);
    FIELD(_animation);
}

DESCRIBE(EliteChallengeTierWidget) {
    FIELD(_LabelLocalized, OptionalReference());
}

DESCRIBE(EliteChallengeTierClaimWidget) {
    FIELD(_stickerLocalized, OptionalReference());
    FIELD(_challengePlayer, OptionalReference());
}

DESCRIBE(EliteChallengeOverWidget) {
    FIELD(_groupClaimElite);
    FIELD(_groupStartNew);
    FIELD(_groupClaimOld);
    FIELD(_claimEliteTierWidgetBlue_Prefab);
    FIELD(_claimEliteTierWidgetGold_Prefab);
    FIELD(_startNewButton, OptionalReference());
    FIELD(_claimOldButton, OptionalReference());
    FIELD(_mainBodyText, OptionalReference());
    FIELD(_score, OptionalReference());
    FIELD(_scrollViewContent);
    FIELD(_scrollSnapping, OptionalReference());
}

// Header

void EliteChallengeHeaderWidget::OnCreated() {
    _enterButton->OnClick.Add(this, &EliteChallengeHeaderWidget::OnEnteredClicked);
    AppCore::Network().OnChanged.Add(this, &EliteChallengeHeaderWidget::ApplyNetwork);
}

void EliteChallengeHeaderWidget::OnDestroyed() {
    // The button can be destroyed before the header, hence the test. Both subscriptions of
    // OnCreated must be undone here, as the network service lives on after the header.
    if (_enterButton) _enterButton->OnClick.RemoveAll(this);
    AppCore::Network().OnChanged.RemoveAll(this);
}

// Expects a challenge that isn't null. It may be called again for another challenge: all three
// groups are set from the new status, so nothing of the old one stays visible.
void EliteChallengeHeaderWidget::Initialize(Shared<ChallengeInstanceData> challenge, std::function<void()> onEntered) {
    _challenge = std::move(challenge);
    _enterCallback = std::move(onEntered);
    ChallengeManager& manager = AppManagers::Challenges();
    const EliteChallengeStatus status = manager.GetEliteChallengeStatus(*_challenge);
    _ineligibleGroup->SetActive(status == EliteChallengeStatus::Ineligible);
    _eligibleGroup->SetActive(status == EliteChallengeStatus::Eligible);
    _joinedGroup->SetActive(status == EliteChallengeStatus::Joined);
    if (_ineligibleText) {
        const int required = manager.GetRequiredEliteScore(*_challenge);
        // Captures the number and not the header, so the text can be built again without touching
        // this widget.
        _ineligibleText->SetText(
            [required] { return FormatKey("ui.dailyChallenge.percentiles_requirements", Grouped(required)); });
    }
    // A join disables the button; a header set up again, for a challenge the player may still join, would otherwise
    // keep a button that no tap can press.
    _enterButton->SetIsDisabled(status != EliteChallengeStatus::Eligible);
    // OnChanged reports later changes only, so the present state is applied by hand.
    ApplyNetwork(AppCore::Network().IsAvailable());
}

void EliteChallengeHeaderWidget::ApplyNetwork(bool available) {
    const auto SetActive = [](const Ref<SceneObject>& target, bool active) {
        if (target) target->SetActive(active);
    };
    // Eligible and joined variants are switched together, though just one of their parent groups
    // shows. After a join the other group is then already right for the current network state.
    SetActive(_eligibleHasNetwork, available);
    SetActive(_joinedHasNetwork, available);
    SetActive(_eligibleNoNetwork, !available);
    SetActive(_joinedNoNetwork, !available);
}

void EliteChallengeHeaderWidget::OnEnteredClicked() {
    if (!_challenge) return;
    // The network is asked again at the tap, and a player without a connection gets a warning
    // instead of a join. The button stays enabled, so the tap can be repeated later.
    if (!AppCore::Network().IsAvailable()) {
        EventProvider::Ui_UserWarning.DispatchEvent({Translate(ConnectionErrorKey), Translate(CheckSettingsKey)});
        return;
    }
    if (_challenge->EliteChallenge && _challenge->EliteChallenge->Participating) return;
    AppManagers::Challenges().JoinEliteChallenges(_challenge);
    // Disabled before the owner's callback runs, so that no second tap can start another join in
    // the meantime.
    _enterButton->SetIsDisabled(true);
    if (_enterCallback) _enterCallback();
    _eligibleGroup->SetActive(false);
    _joinedGroup->SetActive(true);
}

// Join reminder

void EliteChallengeJoinReminder::OnCreated() {
    // Keeps OnUpdate idle until Setup has supplied the list and the challenge. An id of -1 stands
    // for no tooltip; unlike the tier buttons, ids from 0 up count as shown here.
    _updateCheck = false;
    _eliteTooltipId = -1;
}

void EliteChallengeJoinReminder::Setup(Shared<ChallengeInstanceData> challengeInstance,
                                       Ref<ScrollListSnapping> scrollSnapping, Ref<SceneObject> anchorPoint,
                                       Ref<SceneObject> tooltipContainer) {
    _tooltipScrollWait = FirstWaitSeconds;
    _scrollSnapping = std::move(scrollSnapping);
    _challengeInstance = std::move(challengeInstance);
    _anchorPoint = std::move(anchorPoint);
    _tooltipContainer = std::move(tooltipContainer);
    _eliteTooltipId = -1;
    // Also starts the check again after OnUpdate has switched it off for a player who couldn't
    // join.
    _updateCheck = true;
}

void EliteChallengeJoinReminder::OnUpdate() {
    // Counts a pause down and does nothing else meanwhile. The frame that takes it below zero
    // returns too, so checking starts on the frame after.
    if (_tooltipScrollWait >= 0) {
        _tooltipScrollWait -= FrameTime::Delta();
        return;
    }
    if (!_updateCheck || !_scrollSnapping || !_challengeInstance) return;
    const float position = _scrollSnapping->GetNormalizedPos();
    // With the limit at 0.8, a position of 0.5 shows the reminder, while 0 and 0.9 don't. Once
    // shown it stays through the whole lower part, even at 0, and goes when the position reaches
    // 0.8.
    if (position > 0 && position < kReminderTop && !IsShowingTooltip()) {
        if (AppManagers::Challenges().GetEliteChallengeStatus(*_challengeInstance) == EliteChallengeStatus::Eligible) {
            AddTooltip();
        } else {
            // A player who is ineligible or has joined needs no reminder, so the status isn't
            // asked for on each frame until the next Setup.
            _updateCheck = false;
        }
    } else if (IsShowingTooltip() && position >= kReminderTop) {
        HideTooltip();
    }
}

void EliteChallengeJoinReminder::AddTooltip() {
    auto data = MakeShared<GenericCallbackTooltipData>();
    data->Callback = Listener<>(this, &EliteChallengeJoinReminder::OnClickTooltip);
    // If no tooltip could be shown, the id stays at -1 and HideTooltip has nothing to do.
    _eliteTooltipId = AppManagers::Tooltips()
                          .ForceShowTooltip(TooltipIdentifier::EliteChallenge, _anchorPoint, _tooltipContainer, data)
                          .value_or(-1);
}

void EliteChallengeJoinReminder::OnClickTooltip() {
    // The pause lasts as long as the scroll. Without it, OnUpdate would see the list still below
    // 0.8 and bring the reminder back while it travels to the top.
    _tooltipScrollWait = ScrollSeconds;
    if (_scrollSnapping) _scrollSnapping->DOScroll(1, ScrollSeconds).SetUnscaled();
    HideTooltip();
}

void EliteChallengeJoinReminder::HideTooltip() {
    if (_eliteTooltipId < 0) return;
    AppManagers::Tooltips().HideTooltip(_eliteTooltipId);
    // Cleared so that a second call, for instance after a tap has already closed the tooltip,
    // doesn't hide the same id again.
    _eliteTooltipId = -1;
}

// Expander

void EliteChallengeExpander::Setup(int tierCount, Ref<ScrollListSnapping> scrollRect) {
    // Has to come before Expand, because the tier count decides how tall the list grows.
    _tierCount = tierCount;
    _scrollRect = std::move(scrollRect);
}

void EliteChallengeExpander::Expand() {
    _value = 0;
    // Read once, before the layout grows; SetVal puts the list back to this position at each step.
    _startScrollPos = _scrollRect ? _scrollRect->GetNormalizedPos() : 0;
    // Ends an expansion that is still running, as two tweens would set the same height in turn.
    _tween.Kill();
    _tween = Tweens::Value(this, 0.0f, 1.0f, _expandTime, [this](float t) { SetVal(t); });
}

void EliteChallengeExpander::SetVal(float t) {
    _value = t;
    // The full height is the description plus one widget size per tier, scaled by the curve. With
    // a description of 200, widgets of 100 and three tiers it is 500, so a curve value of 0.5
    // gives 250.
    _layout->SetMin(kAxisY, _animation.Evaluate(t) * (_descriptionSize + _widgetSize * static_cast<float>(_tierCount)));
    // The list grows below what the player sees.
    if (_scrollRect) _scrollRect->SetScrollPos(_startScrollPos);
}

// Running elite tier

const ClaimableEliteEntry* EliteChallengeTierWidget::EliteEntry() const {
    // Gives null for an entry of another type as well as for no entry, so the callers test the
    // result and return an empty text.
    return dynamic_cast<const ClaimableEliteEntry*>(_entry.Get());
}

void EliteChallengeTierWidget::HandleUnclaimedClicked() {
    // While the challenge runs the score can still rise, so a tap explains the goal instead of
    // claiming. The claim goes through only once the challenge has stopped.
    if (_instanceData && AppManagers::Challenges().IsRunning(*_instanceData)) return ShowTooltip();
    RewardedClaimableChallengeWidget::HandleUnclaimedClicked();
}

Shared<TooltipData> EliteChallengeTierWidget::CreateTooltipData(TooltipIdentifier& identifier) const {
    identifier = TooltipIdentifier::GenericDismissable;
    return GenericTooltip::CreateData(
        [self = Ref<const EliteChallengeTierWidget>(this)] { return self ? self->GetTooltipText() : std::string(); },
        TooltipArrowAnchor::BottomCenter);
}

void EliteChallengeTierWidget::DecorateSelf() {
    RefreshRewards();
    if (_LabelLocalized) {
        _LabelLocalized->SetText(
            [self = Ref<const EliteChallengeTierWidget>(this)] { return self ? self->GetLabelText() : std::string(); });
    }
}

std::string EliteChallengeTierWidget::GetTooltipText() const {
    return Translate("ui.challenge.aimToGetAHighScore");
}

std::string EliteChallengeTierWidget::GetLabelText() const {
    const ClaimableEliteEntry* entry = EliteEntry();
    if (entry == nullptr) return {};
    // The lowest tier is the qualifier and has a fixed text; each higher tier puts its own label
    // into a shared one.
    if (entry->Index == 0) return Translate("ui.dailyChallenge.percentiles_qualifierScore");
    return FormatKey("ui.dailyChallenge.percentiles_topScore", entry->Label);
}

// Elite tier on the end screen

void EliteChallengeTierClaimWidget::DecorateSelf() {
    EliteChallengeTierWidget::DecorateSelf();
    if (_stickerLocalized) {
        _stickerLocalized->SetText([self = Ref<const EliteChallengeTierClaimWidget>(this)] {
            return self ? self->GetBadgeText() : std::string();
        });
    }
    // Kept for GetTooltipText, which compares the tier's own index with it. Without elite data it
    // is -1, and no tier then counts as lying below the unlocked one.
    _unlockedTierIndex =
        _instanceData && _instanceData->EliteChallenge ? _instanceData->EliteChallenge->GetUnlockedTierIndex() : -1;
    if (_challengePlayer && _instanceData) {
        _challengePlayer->BuildWidget(AppManagers::Challenges().GetDummyMePlayer(*_instanceData), nullptr, {});
    }
}

std::string EliteChallengeTierClaimWidget::GetBadgeText() const {
    const ClaimableEliteEntry* entry = EliteEntry();
    if (entry == nullptr) return {};
    if (entry->Index == 0) return Translate("ui.dailyChallenge.percentiles_qualifierScoreBadge");
    return FormatKey("ui.dailyChallenge.percentiles_topScoreBadge", entry->Label);
}

std::string EliteChallengeTierClaimWidget::GetTooltipText() const {
    if (EliteEntry() == nullptr) return {};
    // Tiers under the unlocked one get the low text, the unlocked one and those above it the high
    // text. With tier 2 unlocked, tier 1 is low while 2 and 3 are high.
    return Translate(_entry->Index < _unlockedTierIndex ? "ui.dailyChallenge.percentiles_resultTooltipLow"
                                                        : "ui.dailyChallenge.percentiles_resultTooltipHigh");
}

// Unlike the running tier, which shows its label, this one shows the score that was required; the
// label appears in the badge instead.
std::string EliteChallengeTierClaimWidget::GetLabelText() const {
    const ClaimableEliteEntry* entry = EliteEntry();
    if (entry == nullptr) return {};
    if (entry->Index == 0) return Translate("ui.dailyChallenge.percentiles_qualifierRequirement");
    return FormatKey("ui.dailyChallenge.percentiles_resultRequirement",
                     Grouped(static_cast<int64_t>(entry->Requirement)));
}

// End screen

void EliteChallengeOverWidget::Clean() {
    for (const Ref<EliteChallengeTierClaimWidget>& widget : _claimEliteTierWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _claimEliteTierWidgets.clear();
    // Initialize adds these listeners again. If the old ones stayed, one tap after a second
    // Initialize would run the claim callback twice.
    if (_startNewButton) _startNewButton->OnClick.RemoveAll(this);
    if (_claimOldButton) _claimOldButton->OnClick.RemoveAll(this);
}

// Can be called repeatedly, as it cleans up first. It needs instance data that isn't null and
// decides everything else from the tier states, in the order unlock, count, choose a group, build.
void EliteChallengeOverWidget::Initialize(Shared<ChallengeInstanceData> instanceData,
                                          std::function<void()> handleClaimAllPressed, Ref<Camera> renderCamera,
                                          Ref<Transform> renderModelsRoot) {
    Clean();
    _handleClaimAllPressed = std::move(handleClaimAllPressed);
    _instanceData = std::move(instanceData);
    ChallengeManager& manager = AppManagers::Challenges();
    if (_score) {
        _score->Initialize(_instanceData);
        _score->ShowPlayerScore(true);
    }
    // Has to come before the tier states are read, so that a reward unlocked by this call counts
    // as unclaimed below.
    manager.TryUnlockEliteReward(*_instanceData);

    const Shared<EliteChallengeInstanceData>& elite = _instanceData->EliteChallenge;
    _hasUnclaimedEliteChallenges = false;
    if (elite) {
        for (const Shared<EliteRewardTierData>& tier : elite->RewardTiers) {
            if (tier->State == RewardState::Unclaimed) _hasUnclaimedEliteChallenges = true;
        }
    }
    _hasUnclaimedNormalChallenges = _instanceData->HasNonAdsUnclaimedReward();
    if (!_instanceData->RelatedChallenge.empty()) {
        // Rewards left in the related challenge count as well. Its id may lead to no challenge, in
        // which case this challenge's own rewards decide.
        if (const auto related = manager.GetChallenge(_instanceData->RelatedChallenge)) {
            _hasUnclaimedNormalChallenges = _hasUnclaimedNormalChallenges || related->HasNonAdsUnclaimedReward();
        }
    }
    // Exactly one group shows. Elite rewards come first, then normal ones, and a new start is
    // offered only when neither is left: with both kinds unclaimed, the elite group is the one on
    // screen.
    _groupClaimElite->SetActive(_hasUnclaimedEliteChallenges);
    _groupClaimOld->SetActive(!_hasUnclaimedEliteChallenges && _hasUnclaimedNormalChallenges);
    _groupStartNew->SetActive(!_hasUnclaimedEliteChallenges && !_hasUnclaimedNormalChallenges);

    if (_hasUnclaimedEliteChallenges) {
        _controller = MakeShared<ClaimableEntriesController<ClaimableEliteEntry>>();
        // Every tier gets an entry, not just the unclaimed ones, so the player sees the whole
        // ladder.
        for (const Shared<EliteRewardTierData>& tier : elite->RewardTiers) {
            _controller->AddEntry(MakeShared<ClaimableEliteEntry>(tier));
        }
        const std::vector<Shared<ClaimableEliteEntry>> entries = _controller->GetEntries();
        const int unlocked = elite->GetUnlockedTierIndex();
        // Sized in advance because the loop fills it from the back. A widget's place in this list
        // equals its tier index, whatever its order on screen.
        _claimEliteTierWidgets.assign(entries.size(), {});
        Ref<EliteChallengeTierClaimWidget> gold;
        const auto container = Ref<SceneObject>(&GetObject());
        // From the highest tier down to the qualifier, so that the list reads top down.
        for (int index = static_cast<int>(entries.size()) - 1; index >= 0; --index) {
            // Only the unlocked tier takes the gold look. With four tiers and tier 2 unlocked, the
            // list reads blue 3, gold 2, blue 1, blue 0.
            const bool isGold = index == unlocked;
            const Ref<EliteChallengeTierClaimWidget> widget = Instantiate(
                isGold ? _claimEliteTierWidgetGold_Prefab : _claimEliteTierWidgetBlue_Prefab, _scrollViewContent);
            widget->GetObject().SetActive(true);
            // The challenge and the rendering references go in before Initialize, since decorating
            // the widget reads both.
            widget->SetupChallenge(_instanceData);
            widget->SetupRendering(renderCamera, renderModelsRoot);
            widget->Initialize(
                entries[index], static_cast<float>(_instanceData->CurrentScore),
                [self = Ref<EliteChallengeOverWidget>(this)](int tier) {
                    if (self) self->OnClaimEliteTier(tier);
                },
                index, container);
            _claimEliteTierWidgets[index] = widget;
            if (isGold) gold = widget;
        }
        // Done after the loop, when the tiers below the gold one are in the list too. If no tier
        // was gold, the list stays where it is.
        if (gold && _scrollSnapping) {
            if (const auto rect = gold->GetObject().GetComponent<RectTransform>()) {
                _scrollSnapping->ScrollToElement(*rect, 0);
            }
        }
    } else {
        // Both buttons share one handler, as the owner's callback covers claiming what is left as
        // well as starting anew. The elite group needs neither, since its tiers carry their own
        // claim callback.
        if (_startNewButton) _startNewButton->OnClick.Add(this, &EliteChallengeOverWidget::OnNewClicked);
        if (_claimOldButton) _claimOldButton->OnClick.Add(this, &EliteChallengeOverWidget::OnNewClicked);
    }
    if (_mainBodyText) {
        _mainBodyText->SetText([self = Ref<const EliteChallengeOverWidget>(this)] {
            return self ? self->GetMainBodyText() : std::string();
        });
    }
}

void EliteChallengeOverWidget::OnNewClicked() {
    if (_handleClaimAllPressed) _handleClaimAllPressed();
}

void EliteChallengeOverWidget::OnClaimEliteTier(int /*index*/) {
    // Any elite tier on this screen claims everything, through the tab's claim-all.
    if (_handleClaimAllPressed) _handleClaimAllPressed();
}

std::string EliteChallengeOverWidget::BodyForTier(int index) const {
    const auto& tiers = _instanceData->EliteChallenge->RewardTiers;
    // An index outside the ladder gives an empty label instead of reading past the list. Callers
    // must have checked that elite data exists.
    const std::string label = index >= 0 && index < std::ssize(tiers) ? tiers[index]->Label : std::string();
    return AppManagers::Localization().FormatString(
        index > 0 ? "ui.dailyChallenge.percentiles_win" : "ui.dailyChallenge.percentiles_qualify",
        Grouped(_instanceData->CurrentScore), label);
}

std::string EliteChallengeOverWidget::GetMainBodyText() const {
    if (!_instanceData || !_instanceData->EliteChallenge) return {};
    const EliteChallengeInstanceData& elite = *_instanceData->EliteChallenge;
    // The first case that fits decides: an unclaimed reward names the unlocked tier, then a
    // claimed one names the tier already taken, and otherwise the text says how many points were
    // missing.
    if (_hasUnclaimedEliteChallenges) return BodyForTier(elite.GetUnlockedTierIndex());
    if (elite.Participating && elite.GetClaimedTierIndex() >= 0) return BodyForTier(elite.GetClaimedTierIndex());
    const int64_t first = elite.RewardTiers.empty() ? 0 : elite.RewardTiers.front()->RequiredScore;
    // The gap is measured to the lowest tier: with 5000 required and a score of 4200, the text
    // names 800.
    return FormatKey("ui.dailyChallenge.percentiles_notEnough", Grouped(first - _instanceData->CurrentScore));
}

}  // namespace Brantel::Vovezur
