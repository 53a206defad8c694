/*
 * Runs the collections tab, which shows either its active content or the no-access overlay,
 * depending on what the collections manager says about access. `OnCreated` measures the inspect
 * panel in its open position, closes it, picks the look and subscribes to the events that can
 * change it. Going active refreshes the progress text and the meter and rebuilds the cards.
 * Inspecting a card opens the panel with two tween sequences, and closing it plays another that
 * ends in `ResetInspectPanel`. `OnDestroyed` stops the tweens, drops the subscriptions and clears
 * the child widgets.
 */
#include "meta/collections/collection_model.h"
#include "meta/collections/screens/collections_meter_widget.h"
#include "meta/collections/screens/collections_no_access_widget.h"
#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "ui/tabs/tabbed_slice.h"

#include <algorithm>
#include <array>
#include <string>

#include "analytics/analytics_manager.h"
#include "analytics/collectibles_event.h"
#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "meta/collections/collection_data.h"
#include "meta/collections/collections_manager.h"
#include "meta/collections/screens/collection_inspect_panel.h"
#include "meta/collections/screens/collection_season_crew.h"
#include "meta/collections/screens/collection_state_info.h"
#include "meta/collections/screens/collection_widget.h"
#include "meta/collections/screens/collections_locked_popup_slice.h"
#include "meta/collections/screens/collections_meter_widget.h"
#include "meta/collections/screens/collections_no_access_widget.h"
#include "meta/collections/screens/collections_overview.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/products/product_data.h"
#include "meta/shop/shop_manager.h"
#include "platform/animation/tweens.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "privacy/localization/localization_manager.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/info_popup_state_info.h"
#include "ui/widgets/buttons/button_base.h"

namespace Brantel::Vovezur {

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

/// The views whose first visit explains the collections.
constexpr std::array<std::string_view, 4> FtueViews = {ViewConfigIds::UiCharactersPopupView,
                                                       ViewConfigIds::UiBoardsPopupView, ViewConfigIds::UiBoostsView,
                                                       ViewConfigIds::UICollectionsMainView};

CollectionsManager& Collections() {
    return AppManagers::Collections();
}

// Works on its own copy of the child list, so destroying objects cannot disturb the loop. The
// object passed as `keep` survives; with the default null every child goes.
void DestroyChildren(Transform& root, const Ref<SceneObject>& keep = nullptr) {
    const std::vector<Ref<SceneObject>> children = root.GetObject().Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (*child && *child != keep) (*child)->Destroy();
    }
}

}  // namespace

// The overview.

void CollectionsOverview::OnCreated() {
    TabbedPanel::OnCreated();
    // Access is watched only if it is missing at creation. `_listening` remembers this, so that
    // `OnDestroyed` removes just the handlers that were added.
    if (!Collections().HasAccess()) {
        _listening = true;
        AppManagers::Shop().PurchaseComplete.Add(this, [this](const Shared<ProductData>& product) {
            if (!product || !product->ContainsItemOfType(RewardType::ScoreMultiplier)) return;
            // The bundle option goes away after any purchase holding a score multiplier, even if
            // the multiplier gained is still too low for access.
            _noAccessOverlay->ShowBundleOption(false);
            ShowTryReactivate(Collections().HasAccess());
        });
        AppManagers::ScoreMultiplier().OnScoreMultiplierIncreased.Add(
            this, [this](auto&&...) { ShowTryReactivate(Collections().HasAccess()); });
        // The increase is announced only by the missions' feedback, which a player can leave before it plays; the
        // recount after any change opens the tab as well.
        AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] { MatchAccess(); });
    }
    // The open size and, below, the panel's bottom inset have to be read before
    // `SetInspectPanelDelta` closes the panel: that call overwrites both, and each later opening
    // returns to these values.
    _rootPanelDelta = _inspectPanelRoot->SizeDelta();
    _panelDeltaIni = {_rootPanelDelta.x, InspectPanelInitialY};
    if (const RectTransform* panel = RectTransform::Of(_inspectPanel->GetObject())) {
        _panelBottomInset = panel->OffsetMin().y;
    }
    SetInspectPanelDelta(_panelDeltaIni);
    _inspectPanelRoot->GetObject().SetActive(false);
    ShowTryReactivate(Collections().HasAccess());
    _infoButton->OnClick.Add(this, &CollectionsOverview::HandleShowInfoView);
    Collections().OnUpgradeClaimed.Add(this, [this](const CollectionInstanceData&, int) { UpdateGlobalProgress(); });
    // The active content is set up again from the new data. While the tab is locked no cards stand
    // that would need it.
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] {
        if (Collections().HasAccess()) SetUpAsActive();
    });
}

void CollectionsOverview::OnEnabled() {
    TabbedPanel::OnEnabled();
    TryShowFTUE();
    TryShowLockedPopup();
}

void CollectionsOverview::OnDisabled() {
    TabbedPanel::OnDisabled();
    // Ends the visit, so that the next time the locked tab is enabled its popup may show again.
    _lockedPopupShown = false;
}

void CollectionsOverview::MatchAccess() {
    const bool hasAccess = Collections().HasAccess();
    // The overlay's active state doubles as the record of the look shown. Overlay up with access
    // granted compares true with true and switches; overlay up without access differs and is left
    // alone. A recount that changes nothing therefore rebuilds no cards.
    if (_noAccessOverlay->GetObject().IsActiveSelf() == hasAccess) ShowTryReactivate(hasAccess);
}

void CollectionsOverview::UpdateContent() {
    TabbedPanel::UpdateContent();
    TryShowFTUE();
}

void CollectionsOverview::ViewFullyShown() {
    TabbedPanel::ViewFullyShown();
    // A view opened straight onto this tab enables it before navigation names the view as current, so the check at
    // enabling finds no view of the list and the first-visit help would never show.
    TryShowFTUE();
}

void CollectionsOverview::OnDestroyed() {
    // The sequences call back into this object, so they are stopped first, even when the managers
    // are already gone and the rest is skipped.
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
    // False leaves the back button to the caller. With the panel open, back closes only the panel
    // and counts as handled.
    if (!IsInspecting()) return false;
    _inspectPanel->HandleClosePanel();
    return true;
}

// A collection takes precedence over a tier. An id that matches no card, as when the tab is locked
// and has none, falls through to the tier, and a negative tier index opens nothing.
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

// Also runs when the tab is already active, after new game data for one, so each step here must
// bear being repeated.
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
    // Missing data counts the same as a season switched off: both crew widgets are hidden.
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
    // The text is handed over as a function, which reads the counts whenever it is called. Three
    // complete collections out of twelve become "3/12", which is then set into the localized
    // sentence.
    _collectedProgress->SetText([] {
        CollectionsManager& collections = Collections();
        const std::string count =
            Format(FormatSeparator, collections.GetCompletedCollections(), collections.GetActiveCollectionsCount());
        return AppManagers::Localization().FormatString(CollectProgressKey, count);
    });
}

void CollectionsOverview::BuildCollections() {
    // The header sits under the same root as the cards and has to outlive each rebuild.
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
    // The tab can be enabled while another view is still current, so the current view must be one
    // of the listed ones before help is shown. `OnEnabled`, `UpdateContent` and `ViewFullyShown`
    // all try; whichever comes first with the conditions met does the work.
    if (std::ranges::find(FtueViews, view) == FtueViews.end() || !Collections().HasAccess()) return;
    if (Collections().IsViewed()) {
        _meterWidget->TryShowTooltip();
        return;
    }
    HandleShowInfoView();
    // Marked straight after queueing, so that the next of those calls does not queue the
    // explanation again.
    Collections().MarkAsViewed(true);
}

void CollectionsOverview::TryShowLockedPopup() {
    if (_lockedPopupShown || Collections().HasAccess()) return;
    // Only for a tab chosen on a screen that stands open: a view opened straight onto the tab shows its overlay.
    const NavigationManager& navigation = NavigationManager::Instance();
    if (!navigation.IsReadyForNavigation() || navigation.HasNavigationQueued()) return;
    if (std::ranges::find(FtueViews, navigation.CurrentViewId()) == FtueViews.end()) return;
    // Stays set until `OnDisabled`, which limits the popup to one for each visit.
    _lockedPopupShown = true;
    NavigationManager::Instance().QueueNavigation(CollectionsLockedPopupSlice::ViewId);
}

void CollectionsOverview::HandleShowInfoView() {
    const Shared<CollectionData> data = Collections().Data();
    const Shared<CollectionInfoPopupData> popup = data && data->Common ? data->Common->InfoPopup : nullptr;
    if (!popup) return;
    const Shared<InfoPopupStateInfo> info =
        InfoPopupStateInfo::Build(popup->TitleTextKey, popup->TitleImageId, std::string(), popup->Items);
    // The callback keeps its own reference to the meter and tests it, so it does not depend on
    // this tab still existing when the popup closes.
    const Ref<CollectionsMeterWidget> meter = _meterWidget;
    info->OnClose.Add(&*_meterWidget, [meter] {
        if (meter) meter->TryShowTooltip();
    });
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiInfoBigFlavourImagePopupView, info);
}

// The instance must not be null, as its id is read at once. `AutoSelect` checks this before it
// calls.
void CollectionsOverview::HandleInspectCollection(const Shared<CollectionInstanceData>& instance) {
    CollectionDataEvent event;
    event.Configure(instance->Id);
    AppManagers::Analytics().LogEvent(event);
    _inspectPanel->Init(instance);
    // A card can be opened before the last close has finished and removed its handler; without
    // this removal one close would be handled twice.
    _inspectPanel->OnClose.RemoveAll(this);
    _inspectPanel->OnClose.Add(this, &CollectionsOverview::HandleCloseInspectPanel);
    _contentOverlayRoot->SetActive(true);
    _inspectPanelRoot->GetObject().SetActive(true);
    // A closing sequence still under way would end in `ResetInspectPanel` and clear the panel just
    // filled.
    _panelSequence.Kill();
    _contentSequence.Kill();
    _contentSequence = TweenSequence::Start(this);
    // Unscaled time keeps the panel moving even if the game's time scale is slowed or stopped.
    _contentSequence.SetUnscaled();
    _contentSequence.Append(Tweens::Fade(_contentGroup, 1.0f, _panelInDuration + _bounceDuration));
    // The delay lengthens the overlay's fade and does not postpone it: by default 0.2 + 0.1 + 0.2
    // makes 0.5 seconds, against 0.3 for the content group. The content is switched off only after
    // the fades, once the overlay covers it.
    _contentSequence.Join(Tweens::Fade(_contentOverlay, 1.0f, _panelInDuration + _bounceDuration + _contentFadeDelay));
    _contentSequence.AppendCallback([this] { _contentGroup->GetObject().SetActive(false); });
    _panelSequence = TweenSequence::Start(this);
    _panelSequence.SetUnscaled();
    // The panel overshoots its open height by `_bounceYOffset` and then settles back: by default
    // 120 too high after 0.2 seconds, at rest after 0.3.
    _panelSequence.Append(ResizeInspectPanel(_rootPanelDelta + Vector2{0, _bounceYOffset}, _panelInDuration));
    _panelSequence.Append(ResizeInspectPanel(_rootPanelDelta, _bounceDuration));
}

void CollectionsOverview::HandleCloseInspectPanel() {
    // Opening switched the content off, so it has to be back before the overlay fades, or the fade
    // would uncover an empty tab.
    _contentGroup->GetObject().SetActive(true);
    _panelSequence.Kill();
    _contentSequence.Kill();
    _panelSequence = TweenSequence::Start(this);
    _panelSequence.SetUnscaled();
    _panelSequence.Append(ResizeInspectPanel(_panelDeltaIni, _panelOutDuration));
    _panelSequence.Join(Tweens::Fade(_contentOverlay, 0.0f, _panelOutDuration));
    // The cleanup waits for the end of the slide, so the panel keeps its content while it is still
    // in sight.
    _panelSequence.AppendCallback([this] { ResetInspectPanel(); });
}

void CollectionsOverview::ResetInspectPanel() {
    _panelSequence.Kill();
    _contentSequence.Kill();
    // Removed before `Clear`, so that a close raised by the clearing could not start the closing
    // animation again.
    _inspectPanel->OnClose.RemoveAll(this);
    _inspectPanel->Clear();
    // What was done in the panel may have changed a collection's state, so the cards behind it are
    // brought up to date.
    for (const Ref<CollectionWidget>& widget : _collectionWidgets) {
        if (widget) widget->UpdateVisualState();
    }
    _inspectPanelRoot->GetObject().SetActive(false);
    // Faded out but left up, the overlay would still take the taps meant for the cards beneath it.
    _contentOverlayRoot->SetActive(false);
}

void CollectionsOverview::SetInspectPanelDelta(Vector2 delta) {
    _inspectPanelRoot->SetSizeDelta(delta);
    RectTransform* panel = RectTransform::Of(_inspectPanel->GetObject());
    // Without a rect transform only the root is resized, and the panel's own inset stays as it
    // was.
    if (panel == nullptr) return;
    Vector2 bottom = panel->OffsetMin();
    // The bottom edge moves by as much as the root's height differs from its open height. With an
    // open offset of 0 and an inset of 40, the closed offset of -3000 puts the bottom at -2960,
    // and the overshoot of 120 puts it at 160. At the open size the inset is exactly the measured
    // one.
    bottom.y = _panelBottomInset + delta.y - _rootPanelDelta.y;
    panel->SetOffsetMin(bottom);
}

// Each step goes through `SetInspectPanelDelta` instead of setting the root's size directly, so
// the panel's bottom edge follows throughout the movement. The setter holds a bare `this`, which
// is why the sequence that runs this tween must be killed before the tab is destroyed.
Tween CollectionsOverview::ResizeInspectPanel(Vector2 delta, float seconds) {
    const Ref<RectTransform> root = _inspectPanelRoot;
    return Tweens::To(
        root, [root] { return root->SizeDelta(); }, [this](Vector2 size) { SetInspectPanelDelta(size); }, delta,
        seconds);
}

}  // namespace Brantel::Vovezur
