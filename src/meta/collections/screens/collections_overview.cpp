#include "meta/collections/screens/collections_overview.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analytics/analytics_manager.h"
#include "analytics/collectibles_event.h"
#include "app/app_managers.h"
#include "backend/gamedata/game_data_manager.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_season_crew.h"
#include "meta/collections/screens/collection_widgets.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_with_fallback.h"
#include "meta/rewards/rewards_manager.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/ease.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/buttons/button_base.h"
#include "ui/widgets/layout/viewport_catcher.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

DESCRIBE(CollectionPointsCounter) {}

DESCRIBE(StackableRewardsWidget) {
    FIELD(_button);
    FIELD(_containersRoot);
    FIELD(_highlightsRoot);
    FIELD(_visibleRewards);
    FIELD(_stackedAmount);
    FIELD(_claimButton);
    FIELD(_claimRoot);
    FIELD(_showText);
}

DESCRIBE(CollectionsMeterWidget) {
    FIELD(_minProgressTime);
    FIELD(_maxProgressTime);
    FIELD(_progressThreshold);
    FIELD(_stackedRewardWidget);
    FIELD(_tooltipAnchor);
    FIELD(_pointsText);
    FIELD(_targetText);
    FIELD(_progressBar);
    FIELD(_listener, OptionalReference());
}

DESCRIBE(CollectionsNoAccessWidget) {}

DESCRIBE(ReminderWidget) {
    FIELD(_button);
    FIELD(_rewardWidget);
    FIELD(_root);
    METHOD(HandleClick);
}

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

DESCRIBE(CollectionsOverview) {
    FIELD(_meterWidget);
    FIELD(_collectedProgress);
    FIELD(_infoButton);
    FIELD(_noAccessOverlay);
    FIELD(_collectionWidgetsRoot);
    FIELD(_collectionsHeader);
    FIELD(_collectionWidgetTemplate);
    FIELD(_contentGroup);
    FIELD(_contentOverlay);
    FIELD(_contentOverlayRoot);
    FIELD(_seasonalCrewWidget);
    FIELD(_seasonalCrewNotAvailable);
    FIELD(_inspectPanel);
    FIELD(_inspectPanelRoot);
    FIELD(_panelInDuration);
    FIELD(_panelOutDuration);
    FIELD(_bounceYOffset);
    FIELD(_bounceDuration);
    FIELD(_contentFadeDelay);
    METHOD(HandleShowInfoView);
}

namespace {

constexpr auto HeadlineKey = "ui.collections.headline";
constexpr auto MeterTooltipKey = "ui.collections.meter_tooltip";
constexpr auto RewardUnlockTooltipKey = "ui.collections.reward_unlock_tooltip";
constexpr auto StackedFormat = "+{0}";
/// The views whose first visit explains the collections.
constexpr std::array<std::string_view, 4> FtueViews = {ViewConfigIds::UiCharactersPopupView,
                                                       ViewConfigIds::UiBoardsPopupView, ViewConfigIds::UiBoostsView,
                                                       ViewConfigIds::UICollectionsMainView};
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
    if (state && state->Claimed) return state->IsAvailable ? first.Reward : first.FallbackReward;
    return AppManagers::Rewards().GetAvailableReward(first);
}

void DestroyChildren(Transform& root, const Ref<SceneObject>& keep = nullptr) {
    const std::vector<Ref<SceneObject>> children = root.GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child && *child != keep) (*child)->Destroy();
    }
}

}  // namespace

// The points counter.

int CollectionPointsCounter::GetCurrentAmount() const {
    return Collections().CollectionPoints();
}

// A stacked tier.

void StackableRewardsWidget::OnCreated() {
    _button->OnClick.Add(this, &StackableRewardsWidget::HandleClick);
    _claimButton->OnClick.Add(this, &StackableRewardsWidget::HandleClick);
}

void StackableRewardsWidget::HandleClick() {
    if (_onClick) _onClick();
}

void StackableRewardsWidget::SetData(const Shared<RewardTier>& tier, const MeterStateData* state, bool claimable,
                                     std::function<void()> onClick) {
    _onClick = std::move(onClick);
    const int n = tier ? static_cast<int>(tier->Rewards.size()) : 0;
    for (int i = 0; i < std::ssize(_stackedAmount); ++i) {
        if (!_stackedAmount[i]) continue;
        const bool shown = n > 1 && i == n - 1 && _showText;
        _stackedAmount[i]->GetObject().SetActive(shown);
        if (shown) _stackedAmount[i]->SetValue(n - 1, StackedFormat);
    }
    // The widgets are for one to as many rewards as the largest tier holds; one that needs more shows in the last.
    const int slot = std::clamp(n - 1, 0, std::max(0, static_cast<int>(_visibleRewards.size()) - 1));
    if (tier && slot < std::ssize(_visibleRewards) && _visibleRewards[slot]) {
        _visibleRewards[slot]->SetData(ShownReward(*tier, state));
    }
    for (int j = 0; j < std::ssize(_containersRoot); ++j) {
        if (_containersRoot[j]) _containersRoot[j]->GetObject().SetActive(j == slot);
    }
    for (int k = 0; k < std::ssize(_highlightsRoot); ++k) {
        if (_highlightsRoot[k]) _highlightsRoot[k]->GetObject().SetActive(k == slot && claimable);
    }
    _claimRoot->SetActive(claimable);
}

void StackableRewardsWidget::Clear() {
    _onClick = nullptr;
}

// The meter.

void CollectionsMeterWidget::OnCreated() {
    if (_listener) {
        _listener->OnOperationAdded.Add(this, [this](FlyingSpriteOperation&) { UpdateDisplay(true); });
    }
    Collections().OnMeterRewardClaimed.Add(this, [this](int, int, int) { UpdateDisplay(false); });
    _subscribed = true;
}

void CollectionsMeterWidget::Init() {
    _currentPoints = Collections().CollectionPoints();
    _pointsText->SetText(FormatNumber(_currentPoints));
    UpdateDisplay(false);
    _progressBar->SetEase(Ease::OutCubic);
}

int CollectionsMeterWidget::GetCurrentProgress() const {
    return Collections().CollectionPoints();
}

int CollectionsMeterWidget::GetTargetProgress() {
    const Shared<RewardTier> next = Collections().GetNextMeterTier();
    return next ? next->RequiredScore : GetCurrentProgress();
}

float CollectionsMeterWidget::GetNormalizedProgress() {
    const int target = GetTargetProgress();
    return target > 0 ? std::clamp(static_cast<float>(GetCurrentProgress()) / static_cast<float>(target), 0.0f, 1.0f)
                      : 1.0f;
}

float CollectionsMeterWidget::GetIncrement() {
    const int target = GetTargetProgress();
    return target > 0 ? static_cast<float>(target - _currentPoints) / static_cast<float>(target) : 0.0f;
}

float CollectionsMeterWidget::ProgressSeconds() {
    return GetIncrement() < _progressThreshold ? _minProgressTime : _maxProgressTime;
}

void CollectionsMeterWidget::UpdateDisplay(bool animate) {
    TryShowTooltip();
    const int target = GetTargetProgress();
    _targetText->SetText("/" + FormatNumber(target));
    _pointsText->SetText(FormatNumber(GetCurrentProgress()));
    if (animate) {
        _progressBar->To(GetNormalizedProgress(), ProgressSeconds());
    } else {
        _progressBar->SetValue(GetNormalizedProgress());
    }
    _stackedRewardWidget->Clear();
    _stackedRewardWidget->SetData(Collections().GetNextMeterTier(), Collections().GetNextMeterTierState(),
                                  Collections().IsMeterPendingToClaim(), [this] { HandleTryClaim(); });
}

void CollectionsMeterWidget::HandleTryClaim() {
    if (Collections().IsMeterPendingToClaim()) {
        Collections().TryClaimMeterReward();
    } else {
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup);
    }
}

void CollectionsMeterWidget::TryShowTooltip() {
    const Shared<CollectionModel> model = Collections().Model();
    if (!model || !model->Viewed || model->MeterViewed || model->HasClaimedAnyMeter()) return;
    auto data = MakeShared<GenericTooltipData>();
    data->LocalizedText = TooltipLocalesRaw(MeterTooltipKey);
    data->Anchor = TooltipArrowAnchor::BottomRight;
    _tooltipInstanceId =
        AppManagers::Tooltips().ForceShowTooltipOnTop(TooltipIdentifier::GenericDismissable, _tooltipAnchor, data);
    Collections().MarkMeterAsViewed(true);
}

void CollectionsMeterWidget::HideTooltips() {
    if (_tooltipInstanceId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipInstanceId);
    _tooltipInstanceId.reset();
}

void CollectionsMeterWidget::Clear() {
    HideTooltips();
    if (_progressBar) _progressBar->Reset();
    if (!_subscribed || !AppManagers::HasInstance()) return;
    _subscribed = false;
    if (_listener) _listener->OnOperationAdded.RemoveAll(this);
    Collections().OnMeterRewardClaimed.RemoveAll(this);
}

// Without access.

float CollectionsNoAccessWidget::GetAccessRequirement() const {
    return static_cast<float>(Collections().GetAccessRequiredMultiplier());
}

std::string CollectionsNoAccessWidget::GetLocalizedTitle() const {
    return Strings::ToUpper(Translate(HeadlineKey));
}

// The reminder.

void ReminderWidget::Show() {
    _root->SetActive(true);
}

void ReminderWidget::Hide() {
    _rewardWidget->Cleanup();
    _root->SetActive(false);
}

void ReminderWidget::SetRewardItemData(Shared<RewardItemData> reward) {
    _rewardWidget->SetData(std::move(reward));
}

void ReminderWidget::SetOnClick(std::function<void()> onClick) {
    _button->OnClick.Add(this, [callback = std::move(onClick)] { callback(); });
}

void ReminderWidget::RemoveOnClick() {
    _button->OnClick.RemoveAll(this);
}

void ReminderWidget::HandleClick() {
    _rewardWidget->Cleanup();
    _root->SetActive(false);
}

// A tier of the popup.

void CollectionMeterTierWidget::Initialize(Shared<RewardTier> tier, MeterStateData state,
                                           Ref<SceneObject> tooltipContainer, int index, bool /*showCap*/) {
    _tierData = std::move(tier);
    _stateData = state;
    _tooltipContainer = std::move(tooltipContainer);
    _index = index;
    _claimed = _stateData.Claimed;
    _requirementText->SetText(LocalizationExtensions::ToShortenNumber(_tierData->RequiredScore));
    _button->OnClick.RemoveAll(this);
    _button->OnClick.Add(this, &CollectionMeterTierWidget::ShowClickedTooltip);
    UpdateRewards();
    RefreshState();
}

void CollectionMeterTierWidget::SetRenderElements(Ref<Camera> camera, Ref<RectTransform> viewport) {
    if (!viewport) return;
    _viewPortCatcher->SetRenderElements(camera, Listener<bool>(this, &CollectionMeterTierWidget::HandleOnInViewPort),
                                        viewport);
}

void CollectionMeterTierWidget::HandleOnInViewPort(bool inViewport) {
    OnInViewPortUpdate.Invoke(_index, _tierData, inViewport);
}

void CollectionMeterTierWidget::UpdateRewards() {
    for (const Ref<ModularRewardWidget>& widget : _rewardWidgets) {
        if (widget) widget->GetObject().SetActive(false);
    }
    for (int i = 0; i < std::ssize(_tierData->Rewards) && i < std::ssize(_rewardWidgets); ++i) {
        const Shared<RewardWithFallback>& entry = _tierData->Rewards[i];
        if (!entry || !_rewardWidgets[i]) continue;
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

float CollectionMeterTierWidget::BarShare(float gain, float span) {
    // A span of 0 (a claimed top tier, a requirement of 0, a next tier one point above) is full once anything is
    // gained, and empty otherwise; NaN and infinities never reach the bar.
    if (!(span > 0)) return gain > 0 ? 1.0f : 0.0f;
    const float share = gain / span;
    return std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
}

void CollectionMeterTierWidget::SetProgress(int nextMilestone, int currentScore, bool isFirst, bool isLast) {
    const int required = _tierData->RequiredScore;
    const float gain = static_cast<float>(std::max(0, currentScore - required));
    _progressDown->SetValue(_claimed ? 1.0f : BarShare(gain, static_cast<float>(required)));
    if (nextMilestone == required && !_claimed) {
        _progressUp->SetValue(0.0f);
    } else {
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

bool CollectionMeterTierWidget::IsUnlocked() const {
    return _tierData && Collections().CollectionPoints() >= _tierData->RequiredScore;
}

void CollectionMeterTierWidget::RefreshState() {
    _lockedBackground->SetActive(!_claimed);
    _claimedBackground->SetActive(_claimed);
    _unlockedScoreBackground->SetActive(IsUnlocked());
}

std::string CollectionMeterTierWidget::GetTooltipText() const {
    return AppManagers::Localization().FormatString(RewardUnlockTooltipKey, FormatNumber(_tierData->RequiredScore));
}

void CollectionMeterTierWidget::ShowClickedTooltip() {
    if (_claimed) return;
    auto data = MakeShared<GenericTooltipData>();
    data->LocalizedText = [this] { return GetTooltipText(); };
    data->Anchor = TooltipArrowAnchor::BottomCenter;
    _tooltipId = AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDismissable, _tooltipAnchorPoint,
                                                          _tooltipContainer, data);
}

void CollectionMeterTierWidget::OnDestroyed() {
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    if (_button) _button->OnClick.RemoveAll(this);
}

// The meter popup.

void CollectionsMeterPopup::OnPrepare() {
    ComposedPopupSlice::OnPrepare();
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
    for (const Ref<CollectionMeterTierWidget>& widget : _uniqueRewards) {
        if (widget) widget->OnInViewPortUpdate.RemoveAll(this);
    }
}

const MeterStateData* CollectionsMeterPopup::StateAt(int index) const {
    return index >= 0 && index < std::ssize(_meterStates) ? &_meterStates[index] : nullptr;
}

int CollectionsMeterPopup::GetCurrentClaimableIndex(const std::vector<MeterStateData>& states) {
    const auto first = std::ranges::find_if(states, [](const MeterStateData& state) { return !state.Claimed; });
    return first == states.end() ? 0 : static_cast<int>(first - states.begin());
}

float CollectionsMeterPopup::GetCurrentScroll(int index, int count) {
    if (count <= 0 || index < 3) return 0.0f;
    if (index > count - 3) return 1.0f;
    const float share = static_cast<float>(index) / static_cast<float>(count);
    const float step = 1.0f / static_cast<float>(count);
    return index < count / 2 ? share - step : share + step;
}

void CollectionsMeterPopup::BuildTiers() {
    DestroyChildren(*_contentRoot);
    _tierWidgets.clear();
    _uniqueRewards.clear();
    _reminderIndex = -1;
    _specialInView = -1;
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
        const int next =
            index < top && _meterTiers[index + 1] ? _meterTiers[index + 1]->RequiredScore : tier->RequiredScore;
        widget->SetProgress(next, score, index == 0, index == top);
        _tierWidgets.push_back(widget);
    }
    if (_autoScrollIndex == -1) _autoScrollIndex = GetCurrentClaimableIndex(_meterStates);
    _scrollListSnapping->SetScrollPos(GetCurrentScroll(_autoScrollIndex, static_cast<int>(_meterTiers.size())));
}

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
        if (index == _maxInViewport) _maxInViewport = index - 1;
        if (index == _minInViewport) _minInViewport = index + 1;
    }
    const MeterStateData* state = StateAt(index);
    if (!tier || !tier->IsUnique || (state && state->Claimed)) return;
    if (inViewport) {
        _reminderIndex = -1;
        _specialInView = index;
        _reminderTop->Hide();
        return;
    }
    if (index == _specialInView) _specialInView = -1;
    int target = index;
    if (_maxInViewport >= index) {
        // It left below what shows: point at the next special tier above instead.
        target = FindNextSpecial(index);
        if (target < 0) return;
    }
    ShowReminder(target, _meterTiers[target]);
}

void CollectionsMeterPopup::ShowReminder(int index, const Shared<RewardTier>& tier) {
    _reminderIndex = index;
    _reminderTop->Hide();
    if (!tier || tier->Rewards.empty() || !tier->Rewards.front()) return;
    const MeterStateData* state = StateAt(index);
    // Every case shows the tier's own reward: one left from an earlier tier would point at the wrong prize.
    _reminderTop->SetRewardItemData(ShownReward(*tier, state));
    _reminderTop->Show();
}

void CollectionsMeterPopup::HandleReminderClick() {
    _reminderTop->HandleClick();
    if (_meterTiers.empty()) return;
    _scrollListSnapping->DOScroll(static_cast<float>(_reminderIndex + 1) / static_cast<float>(_meterTiers.size()),
                                  ReminderScrollSeconds);
}

// The overview.

void CollectionsOverview::OnCreated() {
    TabbedPanel::OnCreated();
    if (!Collections().HasAccess()) {
        _listening = true;
        AppManagers::Shop().PurchaseComplete.Add(this, [this](const Shared<ProductData>& product) {
            if (!product || !product->ContainsItemOfType(RewardType::ScoreMultiplier)) return;
            _noAccessOverlay->ShowBundleOption(false);
            ShowTryReactivate(Collections().HasAccess());
        });
        AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Add(
            this, [this](auto&&...) { ShowTryReactivate(Collections().HasAccess()); });
        // The increase is announced only by the missions' feedback, which a player can leave before it plays; the
        // recount after any change opens the tab as well.
        AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] { MatchAccess(); });
    }
    _rootPanelPosition = _inspectPanelRoot->AnchoredPosition();
    _inspectPanelRoot->SetAnchoredPosition(_rootPanelPosition + Vector2{0, InspectPanelInitialY});
    _inspectPanelRoot->GetObject().SetActive(false);
    ShowTryReactivate(Collections().HasAccess());
    _infoButton->OnClick.Add(this, &CollectionsOverview::HandleShowInfoView);
    Collections().OnUpgradeClaimed.Add(this, [this](const CollectionInstanceData&, int) { UpdateGlobalProgress(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] {
        if (Collections().HasAccess()) SetUpAsActive();
    });
}

void CollectionsOverview::OnEnabled() {
    TabbedPanel::OnEnabled();
    MatchAccess();
    TryShowFTUE();
    TryShowLockedPopup();
}

void CollectionsOverview::OnDisabled() {
    TabbedPanel::OnDisabled();
    _lockedPopupShown = false;
}

void CollectionsOverview::MatchAccess() {
    const bool hasAccess = Collections().HasAccess();
    if (_noAccessOverlay->GetObject().IsActiveSelf() == hasAccess) ShowTryReactivate(hasAccess);
}

void CollectionsOverview::UpdateContent() {
    TabbedPanel::UpdateContent();
    TryShowFTUE();
}

void CollectionsOverview::ViewFullyShown() {
    TabbedPanel::ViewFullyShown();
    TryShowFTUE();
}

void CollectionsOverview::OnDestroyed() {
    _panelSequence.Kill();
    _contentSequence.Kill();
    if (!AppManagers::HasInstance()) return;
    if (_listening) {
        AppManagers::Shop().PurchaseComplete.RemoveAll(this);
        AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.RemoveAll(this);
        AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.RemoveAll(this);
    }
    if (_infoButton) _infoButton->OnClick.RemoveAll(this);
    Collections().OnUpgradeClaimed.RemoveAll(this);
    GameDataManager::Instance().OnGameDataProcessed.RemoveAll(this);
    if (_seasonalCrewWidget) _seasonalCrewWidget->Clear();
    if (_seasonalCrewNotAvailable) _seasonalCrewNotAvailable->Clear();
    if (_meterWidget) _meterWidget->Clear();
    for (const Ref<CollectionWidget>& widget : _collectionWidgets) {
        if (widget) widget->Clear();
    }
    if (_inspectPanel) _inspectPanel->Clear();
}

bool CollectionsOverview::IsInspecting() const {
    return _inspectPanel && _inspectPanel->IsActive();
}

bool CollectionsOverview::TryCustomBackButtonHandling() {
    if (!IsInspecting()) return false;
    _inspectPanel->HandleClosePanel();
    return true;
}

void CollectionsOverview::AutoSelect(const CollectionStateInfo& stateInfo) {
    if (!stateInfo.CollectionId.empty()) {
        for (const Ref<CollectionWidget>& widget : _collectionWidgets) {
            if (widget && widget->InstanceData() && widget->InstanceData()->Id == stateInfo.CollectionId) {
                HandleInspectCollection(widget->InstanceData());
                return;
            }
        }
    }
    if (stateInfo.TierIndex >= 0) {
        auto info = MakeShared<CollectionStateInfo>(stateInfo);
        NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsMeterPopup, info);
    }
}

void CollectionsOverview::ShowTryReactivate(bool hasAccess) {
    hasAccess ? SetUpAsActive() : ShowNoAccess();
}

void CollectionsOverview::SetUpAsActive() {
    _noAccessOverlay->GetObject().SetActive(false);
    _contentGroup->GetObject().SetActive(true);
    _meterWidget->GetObject().SetActive(true);
    _collectedProgress->GetObject().SetActive(true);
    _contentOverlayRoot->SetActive(false);
    UpdateGlobalProgress();
    _meterWidget->Init();
    const Shared<CollectionData> data = Collections().Data();
    const Shared<CollectionCommonData> common = data ? data->Common : nullptr;
    if (common && common->ShowSeasonal) {
        const Shared<CollectionInstanceData> seasonal = Collections().GetSeasonalCrewActive();
        _seasonalCrewWidget->Init(seasonal, common->InfoBonusCrewPopup, common->ColorSchemaId);
        _seasonalCrewNotAvailable->Init(seasonal, common->InfoBonusCrewPopup);
    } else {
        _seasonalCrewWidget->GetObject().SetActive(false);
        _seasonalCrewNotAvailable->GetObject().SetActive(false);
    }
    BuildCollections();
}

void CollectionsOverview::ShowNoAccess() {
    _noAccessOverlay->GetObject().SetActive(true);
    _meterWidget->GetObject().SetActive(false);
    _collectedProgress->GetObject().SetActive(false);
    // The cards and the season's crew are built only with access; under the overlay they would stand empty.
    _contentGroup->GetObject().SetActive(false);
}

void CollectionsOverview::UpdateGlobalProgress() {
    _collectedProgress->SetText([] {
        CollectionsManager& collections = Collections();
        const std::string count =
            Format(FormatSeparator, collections.GetCompletedCollections(), collections.GetActiveCollectionsCount());
        return AppManagers::Localization().FormatString(CollectProgressKey, count);
    });
}

void CollectionsOverview::BuildCollections() {
    DestroyChildren(*_collectionWidgetsRoot, _collectionsHeader);
    for (const Ref<CollectionWidget>& widget : _collectionWidgets) {
        if (!widget) continue;
        widget->OnInspectClicked.RemoveAll(this);
        widget->Clear();
    }
    _collectionWidgets.clear();
    for (const Shared<CollectionInstanceData>& instance : Collections().GetActiveCollections()) {
        if (!instance) continue;
        const Ref<CollectionWidget> widget =
            Instantiate(_collectionWidgetTemplate, &_collectionWidgetsRoot->GetObject());
        widget->GetObject().SetName(instance->Id);
        widget->GetObject().SetActive(true);
        widget->OnInspectClicked.Add(
            this, [this](const Shared<CollectionInstanceData>& inspected) { HandleInspectCollection(inspected); });
        widget->Init(instance);
        _collectionWidgets.push_back(widget);
    }
}

void CollectionsOverview::TryShowFTUE() {
    const std::string view = NavigationManager::Instance().CurrentViewId();
    if (std::ranges::find(FtueViews, view) == FtueViews.end() || !Collections().HasAccess()) return;
    if (Collections().IsViewed()) {
        _meterWidget->TryShowTooltip();
        return;
    }
    HandleShowInfoView();
    Collections().MarkAsViewed(true);
}

void CollectionsOverview::TryShowLockedPopup() {
    if (_lockedPopupShown || Collections().HasAccess()) return;
    // Only for a tab chosen on a screen that stands open: a view opened straight onto the tab shows its overlay.
    const NavigationManager& navigation = NavigationManager::Instance();
    if (!navigation.IsReadyForNavigation() || navigation.HasNavigationQueued()) return;
    if (std::ranges::find(FtueViews, navigation.CurrentViewId()) == FtueViews.end()) return;
    _lockedPopupShown = true;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UICollectionsLockedPopup);
}

void CollectionsOverview::HandleShowInfoView() {
    const Shared<CollectionData> data = Collections().Data();
    const Shared<CollectionInfoPopupData> popup = data && data->Common ? data->Common->InfoPopup : nullptr;
    if (!popup) return;
    const Shared<InfoPopupStateInfo> info =
        InfoPopupStateInfo::Build(popup->TitleTextKey, popup->TitleImageId, std::string(), popup->Items);
    const Ref<CollectionsMeterWidget> meter = _meterWidget;
    info->OnClose.Add(&*_meterWidget, [meter] {
        if (meter) meter->TryShowTooltip();
    });
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiInfoBigFlavourImagePopupView, info);
}

void CollectionsOverview::HandleInspectCollection(const Shared<CollectionInstanceData>& instance) {
    CollectionDataEvent event;
    event.Configure(instance->Id);
    AppManagers::Analytics().LogEvent(event);
    _inspectPanel->Init(instance);
    _inspectPanel->OnClose.RemoveAll(this);
    _inspectPanel->OnClose.Add(this, &CollectionsOverview::HandleCloseInspectPanel);
    _contentOverlayRoot->SetActive(true);
    _inspectPanelRoot->GetObject().SetActive(true);
    _panelSequence.Kill();
    _contentSequence.Kill();
    _contentSequence = TweenSequence::Start(this);
    _contentSequence.SetUnscaled();
    _contentSequence.Append(Tweens::Fade(_contentGroup, 1.0f, _panelInDuration + _bounceDuration));
    _contentSequence.Join(Tweens::Fade(_contentOverlay, 1.0f, _panelInDuration + _bounceDuration + _contentFadeDelay));
    _contentSequence.AppendCallback([this] { _contentGroup->GetObject().SetActive(false); });
    _panelSequence = TweenSequence::Start(this);
    _panelSequence.SetUnscaled();
    _panelSequence.Append(
        Tweens::MoveAnchored(_inspectPanelRoot, _rootPanelPosition + Vector2{0, _bounceYOffset}, _panelInDuration));
    _panelSequence.Append(Tweens::MoveAnchored(_inspectPanelRoot, _rootPanelPosition, _bounceDuration));
}

void CollectionsOverview::HandleCloseInspectPanel() {
    _contentGroup->GetObject().SetActive(true);
    _panelSequence.Kill();
    _contentSequence.Kill();
    _panelSequence = TweenSequence::Start(this);
    _panelSequence.SetUnscaled();
    _panelSequence.Append(Tweens::MoveAnchored(_inspectPanelRoot, _rootPanelPosition + Vector2{0, InspectPanelInitialY},
                                               _panelOutDuration));
    _panelSequence.Join(Tweens::Fade(_contentOverlay, 0.0f, _panelOutDuration));
    _panelSequence.AppendCallback([this] { ResetInspectPanel(); });
}

void CollectionsOverview::ResetInspectPanel() {
    _panelSequence.Kill();
    _contentSequence.Kill();
    _inspectPanel->OnClose.RemoveAll(this);
    _inspectPanel->Clear();
    for (const Ref<CollectionWidget>& widget : _collectionWidgets) {
        if (widget) widget->UpdateVisualState();
    }
    _inspectPanelRoot->GetObject().SetActive(false);
    _contentOverlayRoot->SetActive(false);
}

}  // namespace Brantel::Vovezur
