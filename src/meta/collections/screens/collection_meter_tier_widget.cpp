/*
 * Drives one tier of the meter: its rewards, its backgrounds, its two bar halves and the tooltip
 * on its button. Initialize has to run first, because it stores the tier and the claimed flag that
 * the other methods read. SetProgress is a separate call, since it needs the score and the next
 * tier's requirement. Viewport changes are passed on through OnInViewPortUpdate with the tier's
 * index. Whether the tier is unlocked is read live from the collections manager, whereas claimed
 * is a snapshot taken in Initialize.
 */
#include "meta/collections/screens/collection_meter_tier_widget.h"

#include <algorithm>
#include <cmath>

#include "app/app_managers.h"
#include "core/localization/localized_texts.h"
#include "meta/challenges/data/reward_tier.h"
#include "meta/collections/collections_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/layout/viewport_catcher.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionMeterTierWidget) {
    FIELD(_lockedBackground);
    FIELD(_claimedBackground);
    FIELD(_viewPortCatcher);
    FIELD(_unlockedScoreBackground);
    FIELD(_capBottom);
    FIELD(_capTop);
    FIELD(_progressDown);
    FIELD(_progressUp);
    FIELD(_requirementText);
    FIELD(_rewardWidgets);
    FIELD(_checkMarks);
    FIELD(_specialRewardVisuals);
    FIELD(_button);
    FIELD(_tooltipAnchorPoint);
}

namespace {

constexpr auto RewardUnlockTooltipKey = "ui.collections.reward_unlock_tooltip";

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

}  // namespace

// A tier of the popup.

void CollectionMeterTierWidget::Initialize(Shared<RewardTier> tier, MeterStateData state,
                                           Ref<SceneObject> tooltipContainer, int index, bool /*showCap*/) {
    // The tier must not be null: UpdateRewards and SetProgress dereference it without a test.
    _tierData = std::move(tier);
    _stateData = state;
    _tooltipContainer = std::move(tooltipContainer);
    _index = index;
    // Set before UpdateRewards and RefreshState below, which both choose what to show by this
    // flag.
    _claimed = _stateData.Claimed;
    _requirementText->SetText([this] { return GetRequirementText(); });
    // Dropping this widget's earlier handler first keeps a repeated Initialize from showing the
    // tooltip more than once per click.
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &CollectionMeterTierWidget::ShowClickedTooltip);
    UpdateRewards();
    RefreshState();
}

void CollectionMeterTierWidget::SetRenderElements(Ref<Camera> camera, Ref<RectTransform> viewport) {
    // Without a viewport the catcher is left as it was, so no in-view events are requested.
    if (!viewport) return;
    _viewPortCatcher->SetRenderElements(camera, Listener<bool>(this, &CollectionMeterTierWidget::HandleOnInViewPort),
                                        viewport);
}

void CollectionMeterTierWidget::HandleOnInViewPort(bool inViewport) {
    OnInViewPortUpdate.Invoke(_index, _tierData, inViewport);
}

// Hides every reward widget first, then turns on only those with a reward to show. With 2 rewards
// and 3 widgets the third stays hidden; with 4 rewards and 3 widgets the fourth reward is not
// displayed.
void CollectionMeterTierWidget::UpdateRewards() {
    for (const Ref<ModularRewardWidget>& widget : _rewardWidgets) {
        if (widget) widget->GetObject().SetActive(false);
    }
    for (int i = 0; i < std::ssize(_tierData->Rewards) && i < std::ssize(_rewardWidgets); ++i) {
        const Shared<RewardWithFallback>& entry = _tierData->Rewards[i];
        // A gap in either list skips that index without shifting the later rewards to other
        // widgets.
        if (!entry || !_rewardWidgets[i]) continue;
        // A tier that is both claimed and available shows its main reward; otherwise the rewards
        // manager picks from the entry, which also carries a fallback.
        Shared<RewardItemData> shown =
            _claimed && _stateData.IsAvailable ? entry->Reward : AppManagers::Rewards().GetAvailableReward(*entry);
        _rewardWidgets[i]->GetObject().SetActive(true);
        _rewardWidgets[i]->SetData(std::move(shown));
    }
    for (const Ref<SceneObject>& mark : _checkMarks) {
        if (mark) mark->SetActive(_claimed);
    }
    for (const Ref<SceneObject>& visual : _specialRewardVisuals) {
        if (visual) visual->SetActive(_tierData->IsUnique);
    }
}

// The negated comparison also catches a NaN span, which a plain "span <= 0" would let through to
// the division.
float CollectionMeterTierWidget::BarShare(float gain, float span) {
    // A span of 0 (a claimed top tier, a requirement of 0, a next tier one point above) is full once anything is
    // gained, and empty otherwise; NaN and infinities never reach the bar.
    if (!(span > 0)) return gain > 0 ? 1.0f : 0.0f;
    const float share = gain / span;
    // NaN is tested before the clamp because clamp cannot order it. A gain of 150 over a span of
    // 100 gives 1.5 and is cut to 1.
    return std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
}

void CollectionMeterTierWidget::SetProgress(int nextMilestone, int currentScore, bool isFirst, bool isLast) {
    const int required = _tierData->RequiredScore;
    // Points below the requirement count as no gain, so a score of 80 against 100 gives 0 rather
    // than -20.
    const float gain = static_cast<float>(std::max(0, currentScore - required));
    _progressDown->SetValue(_claimed ? 1.0f : BarShare(gain, static_cast<float>(required)));
    // The next milestone equals the requirement when there is no higher tier to fill towards, so
    // an unclaimed tier keeps its upper half empty.
    if (nextMilestone == required && !_claimed) {
        _progressUp->SetValue(0.0f);
    } else {
        // The upper half covers only half the distance to the next tier. With a requirement of
        // 100, a next tier at 200 and a score of 125, the gain of 25 over 50 fills it to 0.5. The
        // division is on integers, so an odd distance of 25 gives a span of 12.
        _progressUp->SetValue(BarShare(gain, static_cast<float>((nextMilestone - required) / 2)));
    }
    _capBottom->SetActive(isFirst);
    _capTop->SetActive(isLast);
}

float CollectionMeterTierWidget::LowerProgress() const {
    return _progressDown->Value();
}

float CollectionMeterTierWidget::UpperProgress() const {
    return _progressUp->Value();
}

// Reaching the requirement exactly is enough: 750 points unlock a tier of 750. Before Initialize
// there is no tier, and the answer is false.
bool CollectionMeterTierWidget::IsUnlocked() const {
    return _tierData && Collections().CollectionPoints() >= _tierData->RequiredScore;
}

// Only the score background can change between calls, as it follows the current points; the other
// two follow the flag stored by Initialize.
void CollectionMeterTierWidget::RefreshState() {
    _lockedBackground->SetActive(!_claimed);
    _claimedBackground->SetActive(_claimed);
    _unlockedScoreBackground->SetActive(IsUnlocked());
}

std::string CollectionMeterTierWidget::GetRequirementText() const {
    return _tierData ? LocalizationExtensions::ToShortenNumber(_tierData->RequiredScore) : std::string();
}

std::string CollectionMeterTierWidget::GetTooltipText() const {
    return AppManagers::Localization().FormatString(RewardUnlockTooltipKey, _tierData->RequiredScore);
}

void CollectionMeterTierWidget::ShowClickedTooltip() {
    if (_claimed) return;
    auto data = MakeShared<GenericTooltipData>();
    // The text is built on request through this widget, which is one reason OnDestroyed hides the
    // tooltip by its stored id.
    data->LocalizedText = [this] { return GetTooltipText(); };
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    _tooltipId = AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, _tooltipAnchorPoint,
                                                          _tooltipContainer, data);
}

void CollectionMeterTierWidget::OnDestroyed() {
    // The managers may already be gone when the scene is torn down, so they are reached only while
    // an instance exists.
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    if (_button) _button->OnClick.RemoveAll(this);
}

}  // namespace Brantel::Vovezur
