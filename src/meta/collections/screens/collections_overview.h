#pragma once

#include <vector>

#include "meta/collections/collection_model.h"
#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "platform/base/shared.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class CanvasGroup;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ButtonBase;
class CollectionInspectPanel;
class CollectionSeasonCrewNotAvailableWidget;
class CollectionSeasonCrewWidget;
class CollectionWidget;
class CollectionsMeterWidget;
class CollectionsNoAccessWidget;
class RichTextLocalized;
struct CollectionStateInfo;

/// The collections tab: the meter, how many collections are complete, the season crew, a card for each active
/// collection and the panel that inspects one; or, without access, what unlocks them, and each time that the player
/// chooses the tab so, the popup that says it.
class CollectionsOverview final : public TabbedPanel {
public:
    static constexpr auto CollectProgressKey = "ui.collections.collected_progress";
    static constexpr auto FormatSeparator = "{0}/{1}";
    /// The height offset of the closed inspect panel.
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
    /// Sizes the inspect panel's root, whose bottom stays put; the panel keeps its open height under the root's top, so
    /// that it rises and sinks whole.
    void SetInspectPanelDelta(Vector2 delta);
    Tween ResizeInspectPanel(Vector2 delta, float seconds);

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
    /// The inspect panel root's open and closed size offsets.
    Vector2 _rootPanelDelta{1, 1};
    Vector2 _panelDeltaIni;
    /// The panel's inset from the bottom of the open root.
    float _panelBottomInset = 0;
    TweenSequence _panelSequence;
    TweenSequence _contentSequence;
    bool _listening = false;
    bool _lockedPopupShown = false;
};

}  // namespace Brantel::Vovezur
