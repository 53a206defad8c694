#pragma once

#include <optional>
#include <string>
#include <utility>

#include "meta/events/season_hunt/screens/season_hunt_tier_widget.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "platform/scene/routine.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Camera;
class KeyframeCurve;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ScrollListSnapping;
class Slice;
class SeasonHuntTierWidget;
class SeasonHuntTopBanner;
class SeasonHuntUnlockTierSequence;

/// Where a shortcut or an item's source asks the ladder to open.
struct SeasonHuntPanelStateInfo : StateInfo {
    Shared<RewardItemData> AutoScrollReward;
    int AutoScrollTier = -1;
};

/// The season's screen: its banner and the ladder of tiers, from which the player claims in order, skips the current
/// tier and reads how the hunt works.
class SeasonHuntPanel final : public TabbedPanel, public IRecycleScrollingProvider, public ISeasonHuntPanel {
public:
    SeasonHuntTierVisualState GetTierVisualState(int tierIndex) const override;
    bool IsTierDisplayedAsCurrent(int tierIndex) const override;
    void HandleTryClaimReward(SeasonHuntTierWidget& tierWidget) override;
    void HandleTrySkipTier() override;
    void OpenInfo();
    /// Opens the game's page in the store, where a version that knows the coming seasons waits.
    void DownloadUpdate();
    const Shared<SeasonHunt>& Season() const { return _season; }
    /// Snaps the ladder to a tier's slot over that many seconds, or at once with 0; with the snapping's own easing
    /// unless given one.
    void ScrollToTierOver(int tierIndex, float seconds, const KeyframeCurve* ease = nullptr);
    void ScrollToListPosition(float position, float seconds, const KeyframeCurve* ease = nullptr);
    /// The widget that shows a tier now; null while the list has not built it.
    Ref<SeasonHuntTierWidget> FindBuiltTierWidget(int tierIndex) const;
    /// Draws every built tier again.
    void RefreshBuiltTiers();
    void OnProgressWidgetClicked();

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

private:
    DESCRIBED(SeasonHuntPanel);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void Repopulate();
    void OnSeasonRefreshed();
    void ShowTooltip(const Ref<SceneObject>& anchor, const std::string& key, bool countdown);
    void HideTooltip();
    void ScrollToTier(int tierIndex, bool immediate);
    Routine ScrollAtEndOfFrame(int tierIndex, float seconds, std::optional<KeyframeCurve> ease);
    void PrepareUnlockAnimation();
    void RunOpenSequence();
    void OnPrepareShow();
    void OnViewFullyShown();
    /// The tier to scroll to, and whether to snap there at once.
    std::pair<int, bool> AutoScrollTarget();
    /// The unlock sequence while it holds the tiers' looks, else null.
    ITierVisualOverride* VisualOverride() const;

    Ref<SeasonHuntTopBanner> _topBanner;
    Ref<SceneObject> _expiredOverlay;
    Ref<SceneObject> _noDataOverlay;
    Ref<SceneObject> _infoButton;
    Ref<UIRecycleScrolling> _list;
    Ref<ScrollListSnapping> _scrollSnapping;
    Ref<Transform> _listRoot;
    Ref<SeasonHuntTierWidget> _firstTierTemplate;
    Ref<SeasonHuntTierWidget> _tierTemplate;
    Ref<SeasonHuntTierWidget> _lastTierTemplate;
    Ref<SeasonHuntTierWidget> _repeatingTierTemplate;
    Ref<SeasonHuntUnlockTierSequence> _unlockSequence;
    /// Draw the 3D models of the tiers' rewards; without them the canvas draws the models in place.
    Ref<Camera> _renderCamera;
    Ref<Transform> _renderModelsRoot;

    Shared<SeasonHunt> _season;
    RoutineHandle _pendingScroll;
    Shared<SeasonHuntPanelStateInfo> _stateInfo;
    Ref<Slice> _view;
    bool _dirty = false;
    bool _hasBeenShown = false;
    bool _waitingForPopup = false;
    std::optional<int> _tooltipId;
};

}  // namespace Brantel::Vovezur
