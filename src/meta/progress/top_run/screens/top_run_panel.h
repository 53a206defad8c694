#pragma once

#include <optional>
#include <string>

#include "platform/base/ordered_map.h"
#include "platform/base/task.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/tooltips/tooltip_types.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class RectTransform;
}

namespace Brantel::Vovezur {

class ConnectSocialProviderWidget;
class ScrollListFrozenElement;
class ScrollListSnapping;
class TopRunBracketVisuals;
class TopRunBracketWidget;
class TopRunHeader;
class TopRunScoreWidget;
struct TopRunGroup;
struct TournamentMetaPlayer;

/// The tab of the week's tournament group: the header, the brackets from the highest down with their players, a
/// pinned copy of the player's own row, the sign-in prompt, a finished week's claim, and the loading and offline
/// states. It reads the group through `TopRunManager`, and writes only by a refresh or the claim.
class TopRunPanel final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void RefreshFacebookWidget();
    void FitAbovePrompt(bool prompting);
    void FitAboveWeekFinished();
    void UpdateWhenEnabled();
    void UpdateTopRun();
    /// Content binds these.
    void ShowTopRunInfoTooltip();
    void HandleTopRunInternetReconnect();
    void HandleGetResultsClicked();

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

private:
    DESCRIBED(TopRunPanel);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void ShowTopRun();
    void ShowRefreshing();
    void ShowNoConnection();
    void RebuildBrackets(const TopRunGroup& group);
    void BuildFrozenRow(const TopRunGroup& group);
    void DressRow(TopRunScoreWidget& row, const Shared<TournamentMetaPlayer>& player);
    void ScrollToLocalPlayer();
    void OnStatusChanged();
    void OnViewFullyShown();
    Task<> TryRefreshTopRun(bool forceUpdate);
    Task<> CollectResult();
    Shared<TournamentMetaPlayer> PlayerAt(int index) const;
    TopRunBracketWidget* BracketOf(const TournamentMetaPlayer& player) const;
    void ShowMedalTooltip(const Shared<TournamentMetaPlayer>& player, Ref<SceneObject> anchor);
    void ShowMultiplierTooltip(const Shared<TournamentMetaPlayer>& player, Ref<SceneObject> anchor);
    void ShowTooltip(std::string title, std::string text, TooltipArrowAnchor arrow, Ref<SceneObject> anchor);
    void HideTooltipOf(const TopRunScoreWidget& row);

    Ref<TopRunHeader> _header;
    Ref<SceneObject> _listWidgets;
    Ref<SceneObject> _weekFinishedGroup;
    Ref<SceneObject> _connectionInfo;
    Ref<SceneObject> _connectingOverlay;
    Ref<SceneObject> _disconnectedOverlay;
    Ref<SceneObject> _loadingOverlay;
    Ref<UIRecycleScrolling> _list;
    Ref<RectTransform> _listContent;
    Ref<TopRunBracketVisuals> _bracketVisuals;
    Ref<SceneObject> _infoTooltipAnchor;
    Ref<SceneObject> _tooltipContainer;
    Ref<TopRunScoreWidget> _localRowTemplate;
    Ref<Transform> _frozenRoot;
    Ref<ScrollListFrozenElement> _frozenElement;
    Ref<ScrollListSnapping> _snapping;
    Ref<ConnectSocialProviderWidget> _facebookWidget;
    Ref<ConnectSocialProviderWidget> _facebookWidgetNoReward;

    bool _updateOnEnable = true;
    bool _autoScrolled = false;
    bool _pendingOpenSequence = false;
    bool _socialChange = false;
    bool _refreshing = false;
    int _localPlayerIndex = -1;
    Ref<TopRunScoreWidget> _frozenRow;
    Ref<Slice> _parentView;
    Shared<TopRunGroup> _shownGroup;
    /// The last row built for the local player, whose player is forgotten when the rows are built anew.
    Ref<TopRunScoreWidget> _localRow;
    /// Keyed without regard to case, as the brackets' ids of the game data and of the service may differ in it.
    CaseBlindMap<Ref<TopRunBracketWidget>> _bracketWidgets;
    std::optional<int> _tooltipId;
    /// The height that the list leaves free at its foot for the sign-in prompt, as authored.
    std::optional<float> _promptPlace;
    /// Where the pinned row of the local player stands at the list's foot, as authored.
    std::optional<float> _pinnedPlace;
    Ref<SceneObject> _tooltipAnchor;
};

}  // namespace Brantel::Vovezur
