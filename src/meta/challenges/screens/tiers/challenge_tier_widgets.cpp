/*
 * Draws the claimable tiers of a challenge: their tooltip, their rewards and, for the daily
 * ladder, a progress bar with player markers. Each class adds a layer over the claimable item
 * widget, and all of them read the entry and the challenge instance that were set on it. In the
 * daily tier, one mapping from score to bar position serves the fill, the animation's share of
 * time and the markers, so these agree on where a score lies. The score limits and the displayed
 * score must therefore be set before anything is placed or animated.
 */
#include "meta/challenges/screens/tiers/challenge_tier_widgets.h"

#include <algorithm>
#include <cmath>

#include "ads/placements/ad_placement_options_id.h"
#include "app/app_managers.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/model/challenge_instance_data.h"
#include "meta/challenges/model/reward_tier_data.h"
#include "meta/challenges/progress_tracker.h"
#include "meta/challenges/screens/common/challenge_player_widget.h"
#include "meta/challenges/screens/schemas/challenge_widget_color_schema.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/animation/clip_player.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "platform/render/camera.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/translate.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE(ClaimableChallengeItemWidget) {}

DESCRIBE(RewardedClaimableChallengeWidget) {
    FIELD(_rewardWidgets);
    FIELD(_uniqueRewardWidget, OptionalReference());
    FIELD(_rewardsRoot, OptionalReference());
    FIELD(_uniqueRewardRoot, OptionalReference());
    FIELD(_upperTierElementsRoot, OptionalReference());
    FIELD(_lowerTierElementsRoot, OptionalReference());
}

DESCRIBE(ScaleBounce) {
    FIELD(TargetScale);
    FIELD(Duration);
    FIELD(Easing);
}

DESCRIBE(DailyChallengeTierWidget) {
    // The three state backgrounds are required and RefreshBackground uses them without a test. The
    // references marked optional are tested before use.
    FIELD(_lockedBackground);
    FIELD(_unclaimedBackground);
    FIELD(_claimedBackground);
    FIELD(_unlockedScoreBackground, OptionalReference());
    FIELD(_progressFill, OptionalReference());
    FIELD(_playerWidgetPrefab, OptionalReference());
    FIELD(_meWidgetPrefab, OptionalReference());
    FIELD(_playerIndicatorRoot, OptionalReference());
    FIELD(_playerIndicatorAnimationReference, OptionalReference());
    FIELD(_scoreBounceTarget, OptionalReference());
    FIELD(_scoreBounce);
    FIELD(_bgBounceTarget, OptionalReference());
    FIELD(_bgBounce);
    FIELD(_rewardClaimAnimations);
    FIELD(_colorReceiver, OptionalReference());
}

// Challenge entries

std::string ClaimableChallengeItemWidget::AdPlacement() const {
    return AdPlacementOptionsId::ChallengeReward.Value;
}

// Needs _entry to be set. Claimed is tested first, so that a claimed tier keeps its own text
// whatever _claimable says.
std::string ClaimableChallengeItemWidget::GetTooltipText() const {
    if (_entry->Claimed) return Translate("ui.common.yougot");
    if (_claimable) return {};
    const std::string key = LocalizationHelper::GetChallengeRewardDescription(
        _instanceData ? _instanceData->ChallengeID : "", _entry->HasEnforcedAds());
    return AppManagers::Localization().FormatString(
        key, LocalizationExtensions::ToFormattedNumber(static_cast<int64_t>(_entry->Requirement)));
}

// Rewards

void RewardedClaimableChallengeWidget::SetupRendering(Ref<Camera> renderCamera, Ref<Transform> renderModelsRoot) {
    // Has to run before the rewards are refreshed, because Render hands these two references to
    // each reward widget just before its data.
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
}

void RewardedClaimableChallengeWidget::SetWidgetIndex(int index, int totalWidgetCount) {
    // A lone widget is both first and last: index 0 of 1 satisfies both tests, so both decorations
    // show.
    if (_upperTierElementsRoot) _upperTierElementsRoot->SetActive(index == 0);
    if (_lowerTierElementsRoot) _lowerTierElementsRoot->SetActive(index == totalWidgetCount - 1);
}

void RewardedClaimableChallengeWidget::Render(const Ref<ModularRewardWidget>& widget,
                                              Shared<RewardItemData> reward) const {
    widget->SetRenderElements(_renderCamera, _renderModelsRoot);
    widget->SetData(std::move(reward));
}

// Chooses between the large unique reward and the regular row, and sets both roots on each path so
// that a reused widget doesn't keep the layout of its previous entry.
void RewardedClaimableChallengeWidget::RefreshRewards() {
    const auto SetActive = [](const Ref<SceneObject>& target, bool active) {
        if (target) target->SetActive(active);
    };
    Shared<RewardTierData> tier;
    if (_instanceData) {
        const std::vector<Shared<RewardTierData>> tiers = _instanceData->GetCurrentRewards();
        // The entry's index comes from elsewhere than this list, so it is checked against both
        // ends. Without a match the tier stays null and the regular row is used.
        if (_entry->Index >= 0 && _entry->Index < std::ssize(tiers)) tier = tiers[_entry->Index];
    }
    // The large view needs a tier marked unique, at least one reward and a widget to draw it. If
    // one of these is missing, the regular row takes over; the empty check also protects the
    // front() call below.
    if (!tier || !tier->IsUnique || _entry->Rewards.empty() || !_uniqueRewardWidget) {
        SetActive(_rewardsRoot, true);
        SetActive(_uniqueRewardRoot, false);
        return RefreshRegularTier();
    }
    const RewardWithFallback& first = *_entry->Rewards.front();
    bool available = false;
    // A claimed tier shows what the player got, an unclaimed one what can still be had. Both calls
    // report through the flag whether the reward itself can be shown.
    const Shared<RewardItemData> shown = _entry->Claimed ? RewardsManager::GetClaimedReward(first, &available)
                                                         : AppManagers::Rewards().GetAvailableReward(first, &available);
    if (!available) {
        // The unique reward is gone; its fallback shows in the regular row.
        SetActive(_rewardsRoot, true);
        SetActive(_uniqueRewardRoot, false);
        return RefreshRegularTier();
    }
    SetActive(_rewardsRoot, false);
    SetActive(_uniqueRewardRoot, true);
    Render(_uniqueRewardWidget, shown);
    if (_entry->Rewards.size() > 1) {
        AppLegacyLoggers::Instance().Meta.Warning(
            "Attempt to show multiple rewards in a tier marked as isUnique. Only the first will be shown! Check game "
            "data");
    }
}

// Pairs widgets and rewards by position. With three widgets and two rewards the first two are
// filled and the third is hidden; rewards past the last widget aren't drawn.
void RewardedClaimableChallengeWidget::RefreshRegularTier() {
    for (std::size_t i = 0; i < _rewardWidgets.size(); ++i) {
        const Ref<ModularRewardWidget>& widget = _rewardWidgets[i];
        if (!widget) continue;
        if (i >= _entry->Rewards.size()) {
            widget->GetObject().SetActive(false);
            continue;
        }
        // An earlier refresh with fewer rewards may have hidden this widget, so it is switched on
        // again before it is filled.
        widget->GetObject().SetActive(true);
        const RewardWithFallback& reward = *_entry->Rewards[i];
        Shared<RewardItemData> shown;
        if (_entry->Claimed) shown = RewardsManager::GetClaimedReward(reward);
        // Serves two cases: a tier not yet claimed, and a claimed one for which no claimed reward
        // was found.
        if (!shown) shown = AppManagers::Rewards().GetAvailableReward(reward);
        Render(widget, std::move(shown));
    }
}

void RewardedClaimableChallengeWidget::HandleClaimed() {
    // Once the entry counts as claimed, the row takes its rewards from GetClaimedReward, which may
    // differ from what was on offer before.
    RefreshRegularTier();
}

Ref<RectTransform> RewardedClaimableChallengeWidget::GetRewardRootForFlyingSprite(
    const Shared<RewardItemData>& reward) const {
    if (reward && reward->HasFlyingFeedback()) {
        for (const Ref<ModularRewardWidget>& widget : _rewardWidgets) {
            // Compares by value, because the reward passed in need not be the same object as the
            // one shown. If two widgets show equal rewards, the first one wins.
            if (widget && widget->RewardItemData() && widget->RewardItemData()->Equals(*reward)) {
                return widget->GetObject().GetComponent<RectTransform>();
            }
        }
    }
    return GetObject().GetComponent<RectTransform>();
}

// The daily ladder's tier

void DailyChallengeTierWidget::SetupScoreLimits(float displayedScore, float scoreMin, float scoreMax) {
    // All three scores are stored before the refresh, since the background and the fill are worked
    // out from them.
    _displayedScore = displayedScore;
    _scoreMin = scoreMin;
    _scoreMax = scoreMax;
    _playerIndicators.clear();
    RefreshState();
}

void DailyChallengeTierWidget::SetupColorSchema(const std::string& schemaId) {
    if (_colorReceiver) _colorReceiver->ApplySchema(schemaId);
}

void DailyChallengeTierWidget::OnRefreshState() {
    // A plain refresh sets the look without bounces; those belong to AnimateTowardsScore, when the
    // bar crosses the requirement.
    RefreshBackground(false);
    RefreshProgressFill();
}

void DailyChallengeTierWidget::DecorateSelf() {
    RefreshRewards();
}

std::string DailyChallengeTierWidget::GetRequirementText() const {
    return LocalizationExtensions::ToShortenNumber(static_cast<int>(_entry->Requirement));
}

Shared<TooltipData> DailyChallengeTierWidget::CreateTooltipData(TooltipIdentifier& identifier) const {
    // The text is passed as a function and not as a string, so it follows the entry's state when
    // it is asked for. The Ref is tested there because the tooltip may outlive the widget.
    identifier = TooltipIdentifier::GenericDismissable;
    return GenericTooltip::CreateData(
        [self = Ref<const DailyChallengeTierWidget>(this)] { return self ? self->GetTooltipText() : std::string(); },
        TooltipArrowAnchor::BottomCenter);
}

void DailyChallengeTierWidget::OnAdDonePlaying() {
    for (const Ref<ClipPlayer>& animation : _rewardClaimAnimations) {
        if (animation) animation->Play();
    }
    RewardedClaimableChallengeWidget::OnAdDonePlaying();
}

void DailyChallengeTierWidget::HandleClaimed() {
    RewardedClaimableChallengeWidget::HandleClaimed();
    // The base class redraws the rewards only, so the change from the unclaimed to the claimed
    // background has to be made here.
    RefreshBackground(false);
}

void DailyChallengeTierWidget::RefreshBackground(bool animate) {
    // All three are switched off first and then exactly one is switched on, so the previous state
    // needn't be known. Claimable is asked before claimed, and whatever is neither counts as
    // locked.
    _lockedBackground->SetActive(false);
    _unclaimedBackground->SetActive(false);
    _claimedBackground->SetActive(false);
    if (_claimable) {
        _unclaimedBackground->SetActive(true);
    } else if (_entry->Claimed) {
        _claimedBackground->SetActive(true);
    } else {
        _lockedBackground->SetActive(true);
    }
    // Depends on the displayed score alone, not on the claim state: the score's background can
    // look unlocked while the tier is still drawn as locked.
    const bool reached = _displayedScore >= _entry->Requirement;
    if (_unlockedScoreBackground) _unlockedScoreBackground->SetActive(reached);
    if (!reached || !animate) return;
    if (_scoreBounce) Bounce(_scoreBounceTarget, *_scoreBounce);
    if (_bgBounce) Bounce(_bgBounceTarget, *_bgBounce);
}

void DailyChallengeTierWidget::Bounce(const Ref<SceneObject>& target, const ScaleBounce& bounce) {
    if (!target) return;
    // Out and back once.
    Tweens::Scale(Ref<Transform>(&target->GetTransform()), bounce.TargetScale, bounce.Duration)
        .SetEase(bounce.Easing)
        .SetLoops(2, TweenLoop::Yoyo);
}

void DailyChallengeTierWidget::RefreshProgressFill() {
    if (_progressFill) _progressFill->SetValue(GetRelativeYPosition(_displayedScore));
}

// Maps a score to the bar in two linear halves, _scoreMin to requirement and requirement to
// _scoreMax. With limits 100 and 400 and a requirement of 200, a score of 150 gives 0.25, 200
// gives 0.5 and 300 gives 0.75. The halves differ in scale: 50 points are a quarter of the bar
// below the requirement but an eighth above it.
float DailyChallengeTierWidget::GetRelativeYPosition(float score) const {
    const float requirement = _entry ? _entry->Requirement : 0;
    if (score < requirement) {
        // Two tiers of one score leave no band below the requirement: dividing by it would put the fill at infinity,
        // so the bar is empty there.
        const float band = requirement - _scoreMin;
        if (band <= 0) return 0;
        // Not clamped at the bottom: with the same limits a score of 50 gives -0.25.
        // GetRelativeAnimationTime raises its starting score to _scoreMin for this reason.
        return (score - _scoreMin) / band * 0.5f;
    }
    const float above = _scoreMax - requirement;
    // When the requirement is also the upper limit, there is no upper half to divide by, and
    // reaching the requirement fills the whole bar.
    if (std::abs(above) < 1e-4f) return 1;
    // The cap keeps scores beyond _scoreMax at a full bar: 500 with a limit of 400 would otherwise
    // give 1.25.
    return 0.5f + std::min(1.0f, (score - requirement) / above) * 0.5f;
}

// Clamps both scores to this tier's band and takes the distance between their bar positions. With
// limits 100 and 400 and a requirement of 200, a move from 150 to 300 covers 0.75 - 0.25 = 0.5. A
// move from below the band to its end or beyond covers the whole bar, so it returns 1 at once.
float DailyChallengeTierWidget::GetRelativeAnimationTime(float preAnimationScore, float targetScore) const {
    if (preAnimationScore < _scoreMin && targetScore >= _scoreMax) return 1;
    const float requirement = _entry ? _entry->Requirement : 0;
    const float pre = std::max(preAnimationScore, _scoreMin);
    const float target = std::min(targetScore, _scoreMax);
    // If the requirement equals _scoreMin, that score already maps to 0.5, although the bar stands
    // at 0 until it is reached. Starting from 0 counts the jump over the lower half: with both at
    // 100 and a limit of 200, a move to 150 covers 0.75 instead of 0.25.
    const bool emptyBelow = std::abs(requirement - _scoreMin) < 1e-4f && targetScore < _scoreMax;
    const float from = emptyBelow ? 0 : GetRelativeYPosition(pre);
    return GetRelativeYPosition(target) - from;
}

Tween DailyChallengeTierWidget::AnimateTowardsScore(float score, float seconds, std::function<void()> onDone) {
    _hasPendingBackgroundUpdate = true;
    // Set to the final score before the tween starts, so that RefreshBackground finds the
    // requirement reached when the bar crosses the middle.
    _displayedScore = score;
    if (!_progressFill) {
        // Without a bar there is nothing to tween, and a done step left waiting would stop the next tier's animation.
        if (onDone) onDone();
        return {};
    }
    // Starts at the bar's current value and not at the old score's position, so an animation that
    // follows an unfinished one continues without a jump.
    const float from = _progressFill->Value();
    const float to = GetRelativeYPosition(score);
    Ref<SimpleProgressBar> fill = _progressFill;
    Tween tween = Tweens::Value(this, from, to, seconds,
                                [fill](float value) {
                                    if (fill) fill->SetValue(value);
                                })
                      .SetEase(Ease::Linear)
                      .OnComplete([onDone = std::move(onDone)] {
                          if (onDone) onDone();
                      });
    // Only a move that crosses the middle needs the watcher: 0.25 to 0.75 does, while 0.5 to 0.75
    // starts on a tier that was already reached.
    if (to >= 0.5f && from < 0.5f) {
        // The unlocked look and the bounces come the moment the bar passes the requirement.
        tween.OnUpdate([this, fill] {
            // The exchange clears the flag as it reads it, so the bounces start once and not on
            // every later step above 0.5.
            if (fill && fill->Value() >= 0.5f && std::exchange(_hasPendingBackgroundUpdate, false)) {
                RefreshBackground(true);
            }
        });
    }
    return tween;
}

Ref<ChallengePlayerWidget> DailyChallengeTierWidget::CreatePlayerIndicator(Shared<ChallengeMetaPlayer> player,
                                                                           TooltipAction showTooltip,
                                                                           const std::string& decorationImage) {
    const Ref<ChallengePlayerWidget>& prefab = player->IsMe ? _meWidgetPrefab : _playerWidgetPrefab;
    if (!prefab || !_playerIndicatorRoot) return {};
    const Ref<ChallengePlayerWidget> marker = Instantiate(prefab, _playerIndicatorRoot);
    // The player's own marker follows the displayed score, which may lag behind the real one while
    // an animation is due, so that marker and bar stand level.
    const float score = player->IsMe ? _displayedScore : static_cast<float>(player->Score);
    marker->BuildWidget(player, std::move(showTooltip), decorationImage);
    const auto rect = GetObject().GetComponent<RectTransform>();
    const float height = rect ? rect->Height() : 0;
    // Local y is the widget's height times the bar position: at a height of 200, a position of
    // 0.25 puts the marker at 50. Without a rect the height is 0 and markers stay at the origin.
    marker->GetTransform().SetLocalPosition(Vector3(0, height * GetRelativeYPosition(score), 0));
    marker->GetTransform().SetLocalScale(Vector3(1));
    return marker;
}

void DailyChallengeTierWidget::CreatePlayerIndicators(const std::vector<Shared<ChallengeMetaPlayer>>& players,
                                                      TooltipAction showTooltip) {
    ClearPlayers();
    for (const Shared<ChallengeMetaPlayer>& player : players) {
        // The action is copied for each player, since moving it would leave the second marker
        // without one. A player for whom no marker could be made is left out of the list.
        if (const auto marker = CreatePlayerIndicator(player, showTooltip, {})) _playerIndicators.push_back(marker);
    }
}

void DailyChallengeTierWidget::ClearPlayers() {
    for (const Ref<ChallengePlayerWidget>& marker : _playerIndicators) {
        // A marker may have been destroyed along with its parent, hence the test before it is
        // destroyed here.
        if (marker) marker->GetObject().Destroy();
    }
    _playerIndicators.clear();
}

Tween DailyChallengeTierWidget::AddPlayerIndicator(Ref<ChallengePlayerWidget> marker, float score,
                                                   float movementDuration) {
    if (!marker || !_playerIndicatorAnimationReference) return {};
    const auto rect = GetObject().GetComponent<RectTransform>();
    const float height = rect ? rect->Height() : 0;
    // The reference is an invisible yardstick: it is placed at the score's height in this tier,
    // and its world position is then read as the marker's goal.
    _playerIndicatorAnimationReference->SetLocalPosition(Vector3(0, height * GetRelativeYPosition(score), 0));
    const Ref<Transform> markerTransform(&marker->GetTransform());
    const Ref<Transform> parent = markerTransform->Parent();
    const Vector3 world = _playerIndicatorAnimationReference->Position();
    // The marker still hangs under its old parent, and MoveLocal works in that parent's space, so
    // the world position is converted first. Without a parent, local and world space are the same.
    const Vector3 target = parent ? parent->InverseTransformPoint(world) : world;
    return Tweens::MoveLocal(markerTransform, target, movementDuration).OnComplete([this, marker] {
        // Changes parent only after the move, because the target was worked out in the old
        // parent's space. Keeping the world pose prevents a visible jump.
        if (marker && _playerIndicatorRoot) marker->GetTransform().SetParent(_playerIndicatorRoot, Keep::WorldPose);
    });
}

}  // namespace Brantel::Vovezur
