#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "meta/collections/collection_model.h"
#include "meta/widgets/flying_sprite_listener.h"
#include "platform/animation/tween.h"
#include "platform/base/event.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/panels/feature_no_access_widget.h"

namespace Brantel {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class SceneObject;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class CollectionInspectPanel;
class CollectionSeasonCrewNotAvailableWidget;
class CollectionSeasonCrewWidget;
class CollectionWidget;
class FlyingSpriteOperation;
class ModularRewardWidget;
class NumberLocalized;
class RichTextLocalized;
class ScrollListSnapping;
class SimpleProgressBar;
class ViewportCatcher;
struct CollectionData;
struct CollectionStateInfo;
struct ProductData;
struct RewardItemData;
struct RewardTier;

/// The amount of collection points that flying points land on.
class CollectionPointsCounter final : public FlyingSpriteCounter {
public:
    int GetCurrentAmount() const override;

private:
    DESCRIBED(CollectionPointsCounter);
};

/// One tier of the meter in little: its first reward, a "+n" for the others, and its claim while it can be had.
class StackableRewardsWidget final : public Component {
public:
    void SetData(const Shared<RewardTier>& tier, const MeterStateData* state, bool claimable,
                 std::function<void()> onClick);
    void Clear();

protected:
    void OnCreated() override;

private:
    DESCRIBED(StackableRewardsWidget);

    void HandleClick();

    Ref<ButtonBase> _button;
    std::vector<Ref<Transform>> _containersRoot;
    std::vector<Ref<Transform>> _highlightsRoot;
    std::vector<Ref<ModularRewardWidget>> _visibleRewards;
    std::vector<Ref<NumberLocalized>> _stackedAmount;
    Ref<ButtonBase> _claimButton;
    Ref<SceneObject> _claimRoot;
    bool _showText = true;
    std::function<void()> _onClick;
};

/// The collection points against the next tier of the meter, with that tier's reward.
class CollectionsMeterWidget final : public Component {
public:
    void Init();
    void Clear();
    void TryShowTooltip();
    void HideTooltips();
    void HandleTryClaim();
    int GetCurrentProgress() const;
    int GetTargetProgress();
    float GetNormalizedProgress();
    float GetIncrement();
    /// How long the bar takes from the points it started with.
    float ProgressSeconds();

protected:
    void OnCreated() override;
    void OnDestroyed() override { Clear(); }

private:
    DESCRIBED(CollectionsMeterWidget);

    void UpdateDisplay(bool animate);

    int _currentPoints = 0;
    std::optional<int> _tooltipInstanceId;
    float _minProgressTime = 0.75f;
    float _maxProgressTime = 1.0f;
    float _progressThreshold = 0.5f;
    Ref<StackableRewardsWidget> _stackedRewardWidget;
    Ref<SceneObject> _tooltipAnchor;
    Ref<TextLabel> _pointsText;
    Ref<TextLabel> _targetText;
    Ref<SimpleProgressBar> _progressBar;
    Ref<FlyingSpriteListener> _listener;
    bool _subscribed = false;
};

/// What the collections show a player whose score multiplier is still below their requirement.
class CollectionsNoAccessWidget final : public FeatureNoAccessWidget {
protected:
    float GetAccessRequirement() const override;
    std::string GetLocalizedTitle() const override;

private:
    DESCRIBED(CollectionsNoAccessWidget);
};

/// Points at a special tier of the meter that lies above what the list shows.
class ReminderWidget final : public Component {
public:
    void Show();
    void Hide();
    void SetRewardItemData(Shared<RewardItemData> reward);
    void SetOnClick(std::function<void()> onClick);
    void RemoveOnClick();
    void HandleClick();
    const Ref<ModularRewardWidget>& RewardWidget() const { return _rewardWidget; }

private:
    DESCRIBED(ReminderWidget);

    Ref<ButtonBase> _button;
    Ref<ModularRewardWidget> _rewardWidget;
    Ref<SceneObject> _root;
};

/// One tier of the meter popup: its requirement, its rewards, its half of the bar below and above it.
class CollectionMeterTierWidget final : public Component {
public:
    /// Tier index, tier, whether it is in view.
    Event<int, const Shared<RewardTier>&, bool> OnInViewPortUpdate;

    void Initialize(Shared<RewardTier> tier, MeterStateData state, Ref<SceneObject> tooltipContainer, int index,
                    bool showCap);
    void SetRenderElements(Ref<Camera> camera, Ref<RectTransform> viewport);
    void SetProgress(int nextMilestone, int currentScore, bool isFirst, bool isLast);
    void RefreshState();
    void ShowClickedTooltip();
    bool IsUnlocked() const;
    std::string GetTooltipText() const;
    float LowerProgress() const;
    float UpperProgress() const;
    int Index() const { return _index; }

    /// A half of the bar: a share in 0..1, whatever the requirements (a claimed top tier, a requirement of 0).
    static float BarShare(float gain, float span);

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(CollectionMeterTierWidget);

    void UpdateRewards();
    void HandleOnInViewPort(bool inViewport);

    Ref<SceneObject> _lockedBackground;
    Ref<SceneObject> _claimedBackground;
    Ref<ViewportCatcher> _viewPortCatcher;
    Ref<SceneObject> _unlockedScoreBackground;
    Ref<SceneObject> _capBottom;
    Ref<SceneObject> _capTop;
    Ref<SimpleProgressBar> _progressDown;
    Ref<SimpleProgressBar> _progressUp;
    Ref<TextLabel> _requirementText;
    std::vector<Ref<ModularRewardWidget>> _rewardWidgets;
    std::vector<Ref<SceneObject>> _checkMarks;
    std::vector<Ref<SceneObject>> _specialRewardVisuals;
    Ref<ButtonBase> _button;
    Ref<SceneObject> _tooltipAnchorPoint;
    Shared<RewardTier> _tierData;
    MeterStateData _stateData;
    bool _claimed = false;
    int _index = 0;
    Ref<SceneObject> _tooltipContainer;
    std::optional<int> _tooltipId;
};

/// "ui_collections_meter_popup_view": every tier of the meter from the top down, opened at the tier to claim, with
/// a reminder of the next special tier above what shows.
class CollectionsMeterPopup final : public ComposedPopupSlice {
public:
    void PrepareHide() override;
    /// The list's position for a tier: 0 at the bottom, 1 at the top.
    static float GetCurrentScroll(int index, int count);
    static int GetCurrentClaimableIndex(const std::vector<MeterStateData>& states);
    int ReminderIndex() const { return _reminderIndex; }
    const Ref<ReminderWidget>& Reminder() const { return _reminderTop; }
    const std::vector<Ref<CollectionMeterTierWidget>>& TierWidgets() const { return _tierWidgets; }

protected:
    void OnPrepare() override;

private:
    DESCRIBED(CollectionsMeterPopup);

    void BuildTiers();
    void HandleViewportUpdate(int index, const Shared<RewardTier>& tier, bool inViewport);
    const MeterStateData* StateAt(int index) const;
    int FindNextSpecial(int index) const;
    void ShowReminder(int index, const Shared<RewardTier>& tier);
    void HandleReminderClick();

    Ref<TextLabel> _pointsText;
    Ref<CollectionMeterTierWidget> _tierTemplate;
    Ref<Transform> _contentRoot;
    Ref<Camera> _renderCamera;
    Ref<RectTransform> _viewportRoot;
    Ref<ScrollListSnapping> _scrollListSnapping;
    Ref<ReminderWidget> _reminderTop;
    Ref<SceneObject> _tooltipContainer;
    std::vector<Ref<CollectionMeterTierWidget>> _tierWidgets;
    std::vector<Shared<RewardTier>> _meterTiers;
    std::vector<MeterStateData> _meterStates;
    int _reminderIndex = -1;
    std::vector<Ref<CollectionMeterTierWidget>> _uniqueRewards;
    int _specialInView = -1;
    int _maxInViewport = -1;
    int _minInViewport = std::numeric_limits<int>::max();
    int _autoScrollIndex = -1;
};

/// The collections tab: the meter, how many collections are complete, the season crew, a card for each active
/// collection and the panel that inspects one; or, without access, what unlocks them, and each time that the player
/// chooses the tab so, the popup that says it.
class CollectionsOverview final : public TabbedPanel {
public:
    static constexpr auto CollectProgressKey = "ui.collections.collected_progress";
    static constexpr auto FormatSeparator = "{0}/{1}";
    static constexpr float InspectPanelInitialY = -3000;

    void UpdateContent() override;
    /// A view opened straight onto the tab is current only once shown.
    void ViewFullyShown() override;
    bool TryCustomBackButtonHandling() override;
    void AutoSelect(const CollectionStateInfo& stateInfo);
    void HandleShowInfoView();
    bool IsInspecting() const;
    const std::vector<Ref<CollectionWidget>>& CollectionWidgets() const { return _collectionWidgets; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(CollectionsOverview);

    void ShowTryReactivate(bool hasAccess);
    /// Switches to the active or the locked look when the one shown no longer fits the access.
    void MatchAccess();
    void SetUpAsActive();
    void ShowNoAccess();
    void UpdateGlobalProgress();
    void BuildCollections();
    void TryShowFTUE();
    /// Once a visit of the locked tab, when the player chose it on a screen in front.
    void TryShowLockedPopup();
    void HandleInspectCollection(const Shared<CollectionInstanceData>& instance);
    void HandleCloseInspectPanel();
    void ResetInspectPanel();

    Ref<CollectionsMeterWidget> _meterWidget;
    Ref<RichTextLocalized> _collectedProgress;
    Ref<ButtonBase> _infoButton;
    Ref<CollectionsNoAccessWidget> _noAccessOverlay;
    Ref<Transform> _collectionWidgetsRoot;
    Ref<SceneObject> _collectionsHeader;
    Ref<CollectionWidget> _collectionWidgetTemplate;
    Ref<CanvasGroup> _contentGroup;
    Ref<CanvasGroup> _contentOverlay;
    Ref<SceneObject> _contentOverlayRoot;
    Ref<CollectionSeasonCrewWidget> _seasonalCrewWidget;
    Ref<CollectionSeasonCrewNotAvailableWidget> _seasonalCrewNotAvailable;
    Ref<CollectionInspectPanel> _inspectPanel;
    Ref<RectTransform> _inspectPanelRoot;
    float _panelInDuration = 0.2f;
    float _panelOutDuration = 0.15f;
    float _bounceYOffset = 120;
    float _bounceDuration = 0.1f;
    float _contentFadeDelay = 0.2f;

    std::vector<Ref<CollectionWidget>> _collectionWidgets;
    Vector2 _rootPanelPosition;
    TweenSequence _panelSequence;
    TweenSequence _contentSequence;
    bool _listening = false;
    bool _lockedPopupShown = false;
};

}  // namespace Brantel::Vovezur
