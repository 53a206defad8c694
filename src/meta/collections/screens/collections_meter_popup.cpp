/*
 * Builds the meter as one widget per reward tier, highest tier first, and scrolls to the tier
 * asked for or else to the first unclaimed one. The widgets then report entering and leaving the
 * viewport, and those reports decide whether a reminder points at an unclaimed unique tier outside
 * the view; a click on it scrolls there. Tiers and claim states are matched by index, and both
 * lists are refilled only when the tiers are built, so the reminder works from the claims as they
 * stood then.
 */
#include "meta/collections/screens/collections_meter_popup.h"

#include <algorithm>
#include <string>

#include "app/app_managers.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_meter_tier_widget.h"
#include "meta/collections/screens/collection_state_info.h"
#include "meta/collections/screens/reminder_widget.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/rewards_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionsMeterPopup) {
    FIELD(_pointsText);
    FIELD(_tierTemplate);
    FIELD(_contentRoot);
    FIELD(_renderCamera, OptionalReference());
    FIELD(_viewportRoot);
    FIELD(_scrollListSnapping);
    FIELD(_reminderTop);
    FIELD(_tooltipContainer);
}

namespace {

constexpr float ReminderScrollSeconds = 0.2f;

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

std::string FormatNumber(int value) {
    return AppManagers::Localization().FormatNumber(value);
}

/// The reward a tier shows: what it gave once claimed, else what it would give now.
Shared<RewardItemData> ShownReward(const RewardTier& tier, const MeterStateData* state) {
    if (tier.Rewards.empty() || !tier.Rewards.front()) return nullptr;
    const RewardWithFallback& first = *tier.Rewards.front();
    // After the claim the stored flag decides without asking the rewards manager: IsAvailable
    // gives Reward, otherwise FallbackReward.
    if (state && state->Claimed) return state->IsAvailable ? first.Reward : first.FallbackReward;
    return AppManagers::Rewards().GetAvailableReward(first);
}

// Loops over its own copy of the child list, so destroying a child cannot disturb the iteration. A
// null keep spares nothing.
void DestroyChildren(Transform& root, const Ref<SceneObject>& keep = nullptr) {
    const std::vector<Ref<SceneObject>> children = root.GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child && *child != keep) (*child)->Destroy();
    }
}

}  // namespace

// The meter popup.

void CollectionsMeterPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
    // Reset before every build, because BuildTiers replaces -1 with a real index that would
    // otherwise carry over to the next opening.
    _autoScrollIndex = -1;
    if (const Shared<CollectionStateInfo> info = FindStateInfo<CollectionStateInfo>()) {
        _autoScrollIndex = info->TierIndex;
    }
    _pointsText->SetText(FormatNumber(Collections().CollectionPoints()));
    _reminderTop->Hide();
    _reminderTop->RemoveOnClick();
    _reminderTop->SetOnClick([this] { HandleReminderClick(); });
    BuildTiers();
}

void CollectionsMeterPopup::PrepareHide() {
    // The slice's own step is left out on purpose: this popup raises no prepare-hide event.
    if (_reminderTop) _reminderTop->RemoveOnClick();
    // The list holds every widget that BuildTiers made, unique or not, so this ends all the
    // viewport subscriptions.
    for (const Ref<CollectionMeterTierWidget>& widget : _uniqueRewards) {
        if (widget) widget->OnInViewPortUpdate.RemoveAll(this);
    }
}

// Null when the tier has no stored state; the claim checks read that as not claimed. The pointer
// is into _meterStates and must not be kept across a rebuild.
const MeterStateData* CollectionsMeterPopup::StateAt(int index) const {
    return index >= 0 && index < std::ssize(_meterStates) ? &_meterStates[index] : nullptr;
}

// With the first two tiers claimed the result is 2. An empty list, or one claimed throughout,
// gives 0.
int CollectionsMeterPopup::GetCurrentClaimableIndex(const std::vector<MeterStateData>& states) {
    const auto first = std::ranges::find_if(states, [](const MeterStateData& state) { return !state.Claimed; });
    return first == states.end() ? 0 : static_cast<int>(first - states.begin());
}

// The first three tiers pin the list to 0 and the last two to 1. Between them the position is
// pushed one step towards the nearer end: of 10 tiers, index 3 gives 0.2 and index 5 gives 0.6.
float CollectionsMeterPopup::GetCurrentScroll(int index, int count) {
    if (count <= 0 || index < 3) return 0.0f;
    if (index > count - 3) return 1.0f;
    const float share = static_cast<float>(index) / static_cast<float>(count);
    const float step = 1.0f / static_cast<float>(count);
    return index < count / 2 ? share - step : share + step;
}

// Unlike GetCurrentScroll this has no pinned ends: of 10 tiers, index 4 gives 0.5 and index 9
// gives 1.
float CollectionsMeterPopup::GetTierPosY(int index, int count) {
    return count <= 0 ? 0.0f : static_cast<float>(index + 1) / static_cast<float>(count);
}

void CollectionsMeterPopup::BuildTiers() {
    DestroyChildren(*_contentRoot);
    _tierWidgets.clear();
    _uniqueRewards.clear();
    _reminderIndex = -1;
    _specialInView = -1;
    // The bounds start crossed, so the first tier reported in view becomes both of them.
    _maxInViewport = -1;
    _minInViewport = std::numeric_limits<int>::max();
    const Shared<CollectionData> data = Collections().Data();
    const Shared<CollectionModel> model = Collections().Model();
    _meterTiers = data && data->Common ? data->GetSortedMeterLevels() : std::vector<Shared<RewardTier>>{};
    _meterStates = model ? model->MeterLevelClaimed : std::vector<MeterStateData>{};
    const int score = Collections().CollectionPoints();
    const int top = static_cast<int>(_meterTiers.size()) - 1;
    for (int index = top; index >= 0; --index) {
        const Shared<RewardTier>& tier = _meterTiers[index];
        // A null tier gets no widget but keeps its index, so later tiers still match their states.
        if (!tier) continue;
        const Ref<CollectionMeterTierWidget> widget = Instantiate(_tierTemplate, &_contentRoot->GetObject());
        widget->GetObject().SetName(Format("tier{0}", index));
        widget->GetObject().SetActive(true);
        const MeterStateData* state = StateAt(index);
        widget->Initialize(tier, state ? *state : MeterStateData{}, _tooltipContainer, index, false);
        widget->SetRenderElements(_renderCamera, _viewportRoot);
        widget->OnInViewPortUpdate.Add(this, [this](int at, const Shared<RewardTier>& shown, bool inViewport) {
            HandleViewportUpdate(at, shown, inViewport);
        });
        _uniqueRewards.push_back(widget);
        // The widget gets the score of the tier above; the top tier, or one below a null tier,
        // gets its own. With tiers at 100, 250 and 400, index 0 gets 250 and index 2 gets 400.
        const int next =
            index < top && _meterTiers[index + 1] ? _meterTiers[index + 1]->RequiredScore : tier->RequiredScore;
        widget->SetProgress(next, score, index == 0, index == top);
        _tierWidgets.push_back(widget);
    }
    if (_autoScrollIndex == -1) _autoScrollIndex = GetCurrentClaimableIndex(_meterStates);
    _scrollListSnapping->SetScrollPos(GetCurrentScroll(_autoScrollIndex, static_cast<int>(_meterTiers.size())));
}

// The search starts strictly above index. With unique tiers at 3, 7 and 12 and 7 claimed, starting
// from 3 gives 12.
int CollectionsMeterPopup::FindNextSpecial(int index) const {
    for (int i = index + 1; i < std::ssize(_meterTiers); ++i) {
        const MeterStateData* state = StateAt(i);
        if (_meterTiers[i] && _meterTiers[i]->IsUnique && !(state && state->Claimed)) return i;
    }
    return -1;
}

void CollectionsMeterPopup::HandleViewportUpdate(int index, const Shared<RewardTier>& tier, bool inViewport) {
    if (inViewport) {
        _maxInViewport = std::max(_maxInViewport, index);
        _minInViewport = std::min(_minInViewport, index);
    } else {
        // Only a tier leaving at an edge moves a bound: with 4 to 8 in view, 8 leaving makes the
        // maximum 7, and 4 leaving makes the minimum 5.
        if (index == _maxInViewport) _maxInViewport = index - 1;
        if (index == _minInViewport) _minInViewport = index + 1;
    }
    const MeterStateData* state = StateAt(index);
    // Ordinary and claimed tiers stop here, after the bounds are updated, since the decision below
    // depends on their movements too.
    if (!tier || !tier->IsUnique || (state && state->Claimed)) return;
    if (inViewport) {
        _reminderIndex = -1;
        _specialInView = index;
        _reminderTop->Hide();
        return;
    }
    if (index == _specialInView) _specialInView = -1;
    int target = index;
    // A tier that left at the top has already lowered the maximum below its own index, so it stays
    // the target itself.
    if (_maxInViewport >= index) {
        // It left below what shows: point at the next special tier above instead.
        target = FindNextSpecial(index);
        if (target < 0) return;
    }
    ShowReminder(target, _meterTiers[target]);
}

void CollectionsMeterPopup::ShowReminder(int index, const Shared<RewardTier>& tier) {
    _reminderIndex = index;
    // Hidden before the checks, so a tier without a first reward leaves no old reminder standing.
    _reminderTop->Hide();
    if (!tier || tier->Rewards.empty() || !tier->Rewards.front()) return;
    const MeterStateData* state = StateAt(index);
    // Every case shows the tier's own reward: one left from an earlier tier would point at the wrong prize.
    _reminderTop->SetRewardItemData(ShownReward(*tier, state));
    _reminderTop->Show();
}

void CollectionsMeterPopup::HandleReminderClick() {
    _reminderTop->HandleClick();
    // Without tiers there is no position to scroll to, though the reminder has still handled its
    // click.
    if (_meterTiers.empty()) return;
    _scrollListSnapping->DOScroll(GetTierPosY(_reminderIndex, static_cast<int>(_meterTiers.size())),
                                  ReminderScrollSeconds);
}

}  // namespace Brantel::Vovezur
