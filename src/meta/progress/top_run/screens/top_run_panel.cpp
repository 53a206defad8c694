/*
 * Keeps the tab in step with the tournament group that the manager holds. A finished refresh, a
 * claim or a postponed redraw ends in UpdateTopRun, which shows either the list or the offline
 * state. ShowTopRun makes the bracket widgets before it feeds the recycling list, because the list
 * asks this panel for each row's parent and template and both come from those widgets. The scroll
 * to the local player waits for OnUpdate, and flags carry such postponed work from the callbacks
 * to the place that acts on it.
 */
#include "meta/progress/top_run/screens/top_run_bracket_visuals.h"
#include "meta/progress/top_run/screens/top_run_bracket_widget.h"
#include "meta/progress/top_run/screens/top_run_header.h"
#include "meta/progress/top_run/screens/top_run_score_widget.h"
#include "platform/base/ordered_map.h"
#include "platform/base/task.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/lists/recycle_scrolling.h"

#include <algorithm>
#include <vector>

#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/progress/top_run/screens/top_run_bracket_visuals.h"
#include "meta/progress/top_run/screens/top_run_bracket_widget.h"
#include "meta/progress/top_run/screens/top_run_header.h"
#include "meta/progress/top_run/screens/top_run_panel.h"
#include "meta/progress/top_run/screens/top_run_result.h"
#include "meta/progress/top_run/screens/top_run_score_widget.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/progress/top_run/tournament_meta_player.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/lists/scroll_list_snapping.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunPanel) {
    FIELD(_header);
    FIELD(_listWidgets);
    FIELD(_weekFinishedGroup);
    FIELD(_connectionInfo);
    FIELD(_connectingOverlay);
    FIELD(_disconnectedOverlay);
    FIELD(_loadingOverlay);
    FIELD(_list);
    FIELD(_listContent);
    FIELD(_bracketVisuals);
    FIELD(_infoTooltipAnchor);
    FIELD(_tooltipContainer);
    // May stay unset in the content: BuildFrozenRow and GetElementPrefab then take the row
    // template of the player's bracket.
    FIELD(_localRowTemplate, OptionalReference());
    FIELD(_frozenRoot);
    FIELD(_frozenElement);
    FIELD(_snapping);
    FIELD(_facebookWidget);
    FIELD(_facebookWidgetNoReward);
    METHOD(ShowTopRunInfoTooltip);
    METHOD(HandleTopRunInternetReconnect);
    METHOD(HandleGetResultsClicked);
}

namespace {

constexpr auto kInfoTitle = "ui.toprun.tipHeader";

constexpr auto kInfoText = "ui.toprun.tipContent";

constexpr auto kMedalTitle = "ui.toprun.lastWeeksMedal";

constexpr auto kMedalText = "ui.toprun.lastWeeksMedalDescription";

constexpr auto kMultiplierTitleMe = "ui.toprun.scoreMultiplierPopoverHeaderMe";

constexpr auto kMultiplierTitle = "ui.toprun.scoreMultiplierPopoverHeader";

constexpr auto kMultiplierText = "ui.toprun.scoreMultiplierPopoverDescription";

constexpr auto kYouKey = "ui.common.you";

TopRunManager& Manager() {
    return AppManagers::TopRun();
}

bool HasUnclaimedReward() {
    const Shared<TopRunModel> model = Manager().Model();
    return model && model->HasUnclaimedReward;
}

// The manager gives a translation key, not a finished name, so the key still has to go through
// Translate.
std::string BracketName(const std::string& bracketId) {
    return Translate(Manager().GetBracketName(bracketId));
}

}  // namespace

void TopRunPanel::OnCreated() {
    TabbedPanel::OnCreated();
    AuthManager& auth = AppManagers::Auth();
    // A sign-in change draws nothing by itself. The flag makes the next ShowTopRun drop its rows
    // and makes BuildElement build a row in full even for the player it already shows;
    // UpdateTopRun clears it at its end.
    auth.OnProviderConnected.Add(this, [this](const AuthProvider&) { _socialChange = true; });
    auth.OnProviderDisconnected.Add(this, [this](const AuthProvider&) { _socialChange = true; });
    auth.OnAllProvidersDisconnected.Add(this, [this] { _socialChange = true; });
    Manager().OnTopRunStatusChanged.Add(this, &TopRunPanel::OnStatusChanged);
}

void TopRunPanel::OnDestroyed() {
    // The managers are touched only while their instance exists; the parent view below does not
    // depend on them and has its own check.
    if (AppManagers::HasInstance()) {
        AuthManager& auth = AppManagers::Auth();
        auth.OnProviderConnected.RemoveAll(this);
        auth.OnProviderDisconnected.RemoveAll(this);
        auth.OnAllProvidersDisconnected.RemoveAll(this);
        Manager().OnTopRunStatusChanged.RemoveAll(this);
        if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    }
    if (_parentView) _parentView->OnViewFullyShown.RemoveAll(this);
    TabbedPanel::OnDestroyed();
}

void TopRunPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    if (!_parentView) _parentView = GetComponentInParent<Slice>();
    // Added on each enable and removed in OnDisabled, so the handler is not registered twice when
    // the tab is switched away and back.
    if (_parentView) _parentView->OnViewFullyShown.Add(this, &TopRunPanel::OnViewFullyShown);
    RefreshFacebookWidget();
    // The order of the cases matters. A refresh already under way must set _refreshing, since
    // OnStatusChanged ignores Ready without it and the loading state would stay up. A group due
    // for an update is fetched before a postponed redraw is considered, as the refresh ends in a
    // redraw anyway.
    if (Manager().Status() == TopRunStatus::Refreshing) {
        _refreshing = true;
        ShowRefreshing();
    } else if (Manager().ShouldUpdateTopRun()) {
        TryRefreshTopRun(false);
    } else if (_updateOnEnable) {
        _updateOnEnable = false;
        UpdateTopRun();
    } else if (_listWidgets->IsActiveSelf()) {
        // The pinned row is a separate instance outside the list's elements, so it has to be
        // refreshed on its own.
        _list->RefreshElements();
        if (_frozenRow) _frozenRow->RefreshWidget();
    }
}

void TopRunPanel::OnDisabled() {
    TabbedPanel::OnDisabled();
    if (_parentView) _parentView->OnViewFullyShown.RemoveAll(this);
}

void TopRunPanel::OnUpdate() {
    // The request survives a refresh or an absent group and is served on the first update after
    // both are settled. It is spent even when no slot is found; ShowTopRun or OnViewFullyShown has
    // to raise it again.
    if (_refreshing || !Manager().ActiveTopRun() || !_pendingOpenSequence) return;
    _pendingOpenSequence = false;
    // The automatic scroll happens once for each appearance of the list. Later redraws leave the
    // player's own scroll position alone and only hand the frozen element the slot at the current
    // index.
    if (!_autoScrolled) return ScrollToLocalPlayer();
    Layout::RebuildNow(*_listContent);
    const std::vector<Ref<UIRecycleScrollingSlot>>& slots = _list->RecycleScrollingSlots();
    if (_localPlayerIndex >= 0 && _localPlayerIndex < std::ssize(slots) && slots[_localPlayerIndex]) {
        _frozenElement->Initialize(&slots[_localPlayerIndex]->GetRectTransform());
    }
}

void TopRunPanel::OnViewFullyShown() {
    if (_autoScrolled) return;
    // With a finished week on show the scroll is done at once and without animation; otherwise it
    // is left to the next OnUpdate, which also waits for a running refresh.
    if (_weekFinishedGroup->IsActiveSelf()) return ScrollToLocalPlayer();
    _pendingOpenSequence = true;
}

void TopRunPanel::RefreshFacebookWidget() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const bool rewarded = profile && profile->AllowsSocialRewards();
    const Ref<ConnectSocialProviderWidget>& widget = rewarded ? _facebookWidget : _facebookWidgetNoReward;
    const Ref<ConnectSocialProviderWidget>& other = rewarded ? _facebookWidgetNoReward : _facebookWidget;
    if (!widget) return;
    // The prompt chosen before a change of the social-rewards permission would otherwise stay up beside this one, two
    // sign-in prompts over one another in the panel's foot.
    if (other) other->GetObject().SetActive(false);
    widget->GetObject().SetActive(false);
    widget->RefreshState();
    // An unclaimed reward takes precedence over the prompt, which is why CollectResult calls this
    // method again once the claim is over.
    const bool prompting = !HasUnclaimedReward() && widget->ConnectionStatus() == SocialConnectionStatus::NotConnected;
    widget->GetObject().SetActive(prompting);
    FitAbovePrompt(prompting);
}

void TopRunPanel::FitAbovePrompt(bool prompting) {
    // The list and the connection's states keep the sign-in prompt's place free only while it shows; a player who is
    // signed in would otherwise see an empty band at the panel's foot, with the last row cut off above it.
    for (const Ref<SceneObject>& area : {_listWidgets, _connectionInfo}) {
        const Ref<RectTransform> rect = area ? area->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        const Vector2 low = rect->OffsetMin();
        // The authored height must be read before the first write, as the write below may replace
        // it with 0. With an authored height of 120, hiding the prompt sets 0 and showing it again
        // restores 120. The first area found supplies the value for both.
        if (!_promptPlace) _promptPlace = low.y;
        rect->SetOffsetMin({low.x, prompting ? *_promptPlace : 0.0F});
    }
}

void TopRunPanel::FitAboveWeekFinished() {
    // The finished week's banner lies over the list's foot. Unless the list and its pinned row end above it, the last
    // rows, often the player's own, lie under the banner where no scroll brings them into sight.
    const Ref<RectTransform> banner = _weekFinishedGroup->GetComponent<RectTransform>();
    // Reads whether the banner is active, so callers must set that state first. A hidden or
    // missing banner gives 0, which puts the list and the pinned row back in place.
    const float foot = banner && _weekFinishedGroup->IsActiveSelf() ? banner->Height() : 0.0F;
    if (const Ref<RectTransform> list = _list->GetObject().GetComponent<RectTransform>()) {
        list->SetOffsetMin({list->OffsetMin().x, foot});
    }
    if (const Ref<RectTransform> pinned = _frozenRoot->GetObject().GetComponent<RectTransform>()) {
        // The offset is added to the remembered position, not to the current one, or each redraw
        // would lift the row further. With a place of 40 and a banner of 200, repeated calls all
        // give 240, and a hidden banner gives 40 again.
        if (!_pinnedPlace) _pinnedPlace = pinned->AnchoredPosition().y;
        pinned->SetAnchoredPosition({pinned->AnchoredPosition().x, *_pinnedPlace + foot});
    }
}

void TopRunPanel::UpdateWhenEnabled() {
    if (IsActiveAndEnabled()) {
        UpdateTopRun();
    } else {
        // Several requests made while the tab is hidden collapse into one redraw in OnEnabled.
        _updateOnEnable = true;
    }
}

void TopRunPanel::UpdateTopRun() {
    const Shared<TopRunGroup>& group = Manager().ActiveTopRun();
    // A group without players is treated like no group at all: the header falls back to the
    // country and the offline state is shown.
    if (group && !group->players.empty()) {
        ShowTopRun();
    } else {
        _header->SetHeaderInfo(nullptr);
        ShowNoConnection();
    }
    // Cleared only after ShowTopRun, since both it and BuildElement read the flag while the rows
    // are rebuilt.
    _socialChange = false;
}

void TopRunPanel::RebuildBrackets(const TopRunGroup& group) {
    for (const auto& [id, widget] : _bracketWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _bracketWidgets.Clear();
    const std::vector<std::string>& ids = group.SortedBracketIds();
    // Widgets are created under the list's content in reverse order of the sorted ids: for a, b, c
    // the order is c, b, a.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const TopRunBracketConfig* config = _bracketVisuals->FindBracketConfig(*id);
        if (config == nullptr || !config->BracketWidget) {
            AppLegacyLoggers::Instance().UI.ErrorFormat("No bracket config defined for bracket {0}", *id);
            // A bracket without a widget is left out of the map, so BracketOf returns null for its
            // players and their rows get no parent, and no template unless it is the local one.
            continue;
        }
        const Ref<TopRunBracketWidget> widget = Instantiate(config->BracketWidget, _listContent);
        widget->GetObject().SetActive(true);
        widget->SetData(*id, group, _tooltipContainer);
        _bracketWidgets.Set(*id, widget);
    }
}

void TopRunPanel::ShowTopRun() {
    const Shared<TopRunGroup> group = Manager().ActiveTopRun();
    // Compared by identity, not by content: the same group object keeps its bracket widgets, while
    // a newly made one rebuilds them. _shownGroup is therefore updated only at the end.
    const bool rebuilt = group != _shownGroup;
    if (rebuilt) RebuildBrackets(*group);
    // Must be read before the list is activated below; a list that was hidden is allowed a new
    // automatic scroll.
    const bool wereVisible = _listWidgets->IsActiveSelf();
    _connectionInfo->SetActive(false);
    _loadingOverlay->SetActive(false);
    _listWidgets->SetActive(true);
    _header->SetHeaderInfo(group);
    _weekFinishedGroup->SetActive(HasUnclaimedReward());
    // Has to follow the line that shows or hides the banner, because it measures the banner only
    // while that is active.
    FitAboveWeekFinished();
    if (rebuilt || _socialChange) {
        _list->CleanupElements(true);
        if (_localRow) _localRow->CleanupPlayerData();
        _localRow = nullptr;
    }
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    _list->NotifyNewData(true);
    if (!wereVisible) _autoScrolled = false;
    const auto me = std::ranges::find_if(group->players, [](const auto& player) { return player && player->IsMe; });
    // The position among the group's players is also the list's item index, so it can be used
    // directly on the slots. Null entries are skipped by the search but still counted: for null,
    // A, me the index is 2. Without a local player it is -1, which switches off the pinned row and
    // the scroll.
    _localPlayerIndex = me == group->players.end() ? -1 : static_cast<int>(me - group->players.begin());
    BuildFrozenRow(*group);
    _pendingOpenSequence = true;
    _shownGroup = group;
}

void TopRunPanel::DressRow(TopRunScoreWidget& row, const Shared<TournamentMetaPlayer>& player) {
    const TopRunBracketConfig* config = player ? _bracketVisuals->FindBracketConfig(player->PastBracket) : nullptr;
    if (config != nullptr && config->MedalSprite) {
        // The callbacks receive the player from the row when they are called instead of capturing
        // one here, so a reused row does not open a tooltip about its former player.
        row.SetupMedal(config->MedalSprite, [this](const Shared<TournamentMetaPlayer>& shown, Ref<SceneObject> anchor) {
            ShowMedalTooltip(shown, anchor);
        });
    } else {
        // Rows are reused, so the medal of the previous player has to be removed explicitly.
        row.ClearMedal();
    }
    row.SetupMultiplier([this](const Shared<TournamentMetaPlayer>& shown, Ref<SceneObject> anchor) {
        ShowMultiplierTooltip(shown, anchor);
    });
    row.SetLeftSlotListener([this](const TopRunScoreWidget& left) { HideTooltipOf(left); });
}

void TopRunPanel::BuildFrozenRow(const TopRunGroup& group) {
    if (_localPlayerIndex < 0 || !group.Me) return;
    // The instance is made once and kept across groups; only its data is built again. The fallback
    // template comes from the local player's bracket widget, so RebuildBrackets must have run
    // before.
    if (!_frozenRow) {
        Ref<TopRunScoreWidget> rowTemplate = _localRowTemplate;
        if (!rowTemplate) {
            if (TopRunBracketWidget* bracket = BracketOf(*group.Me)) rowTemplate = bracket->RowTemplate();
        }
        if (!rowTemplate) return;
        _frozenRow = Instantiate(rowTemplate, _frozenRoot);
        _frozenRow->GetObject().SetActive(true);
    }
    _frozenRow->BuildWidget(group.Me, _localPlayerIndex);
    DressRow(*_frozenRow, group.Me);
    _frozenRow->SetRefreshOnEnable(true);
    _frozenRoot->GetObject().SetActive(false);
}

void TopRunPanel::ScrollToLocalPlayer() {
    if (_localPlayerIndex < 0) return;
    Layout::RebuildNow(*_listContent);
    const std::vector<Ref<UIRecycleScrollingSlot>>& slots = _list->RecycleScrollingSlots();
    // The slot may not exist yet. Returning here leaves _autoScrolled false, so a later request
    // can still make the first scroll.
    if (_localPlayerIndex >= std::ssize(slots) || !slots[_localPlayerIndex]) return;
    RectTransform& slot = slots[_localPlayerIndex]->GetRectTransform();
    _snapping->ScrollToElement(slot,
                               _weekFinishedGroup->IsActiveSelf() ? 0.0f : ScrollListSnapping::kAutomaticDuration);
    _frozenElement->Initialize(&slot);
    _autoScrolled = true;
}

void TopRunPanel::ShowRefreshing() {
    // The list and the connection group exclude each other. Hiding the list here also makes the
    // next ShowTopRun scroll to the local player afresh, as it finds the list inactive.
    _listWidgets->SetActive(false);
    _connectionInfo->SetActive(true);
    _connectingOverlay->SetActive(true);
    _disconnectedOverlay->SetActive(false);
    _loadingOverlay->SetActive(true);
}

void TopRunPanel::ShowNoConnection() {
    _listWidgets->SetActive(false);
    _loadingOverlay->SetActive(false);
    _connectionInfo->SetActive(true);
    _connectingOverlay->SetActive(false);
    _disconnectedOverlay->SetActive(true);
    _header->HideTimeInfo();
}

void TopRunPanel::OnStatusChanged() {
    const TopRunStatus status = Manager().Status();
    // Only the two transitions count: into Refreshing, and from there to Ready. Repeated
    // notifications of the same status do nothing, and Ready without a refresh seen before does
    // not redraw.
    if (status == TopRunStatus::Refreshing && !_refreshing) {
        _refreshing = true;
        ShowRefreshing();
    } else if (status == TopRunStatus::Ready && _refreshing) {
        _refreshing = false;
        UpdateTopRun();
        RefreshFacebookWidget();
        _loadingOverlay->SetActive(false);
    }
}

Task<> TopRunPanel::TryRefreshTopRun(bool forceUpdate) {
    co_await Yield();
    // Checked after the yield, because a refresh may have started in the meantime and a second
    // fetch would then overlap it.
    if (!_refreshing) co_await Manager().FetchAndSetTournamentAsync(forceUpdate);
}

void TopRunPanel::HandleTopRunInternetReconnect() {
    _disconnectedOverlay->SetActive(false);
    TryRefreshTopRun(false);
}

void TopRunPanel::HandleGetResultsClicked() {
    CollectResult();
}

Task<> TopRunPanel::CollectResult() {
    Shared<TopRunResult> result;
    {
        // Released on every way out, so that a failed claim cannot lock the screen.
        const Hold busy = ThinkingOverlay::ShowWhileHeld();
        // A failure is logged and leaves the result empty: the panel is still redrawn below, but
        // no result view is opened.
        try {
            result = co_await Manager().CollectTopRunReward();
        } catch (const std::exception& failure) {
            AppLegacyLoggers::Instance().Meta.ErrorFormat("Claiming the top run's week failed: {0}", failure.what());
        }
    }
    // The claim moves the player to the new week's group without a change of status, which is what the panel follows:
    // not redrawn here, it would go on showing the finished week and its get-result button under the result view.
    UpdateTopRun();
    RefreshFacebookWidget();
    if (!result) co_return;
    // The result travels to the next view as state info, where GetResultSlice looks it up by this
    // type.
    auto stateInfo = MakeShared<GetResultStateInfo>();
    stateInfo->Result = result;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiGetResultView, stateInfo);
}

void TopRunPanel::ShowTooltip(std::string title, std::string text, TooltipArrowAnchor arrow, Ref<SceneObject> anchor) {
    if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    // The strings are captured by value, since the tooltip asks for them through callbacks that
    // may run after this method has returned.
    const Shared<GenericDoubleTooltipData> data =
        GenericDoubleTooltip::CreateData([title] { return title; }, [text] { return text; }, arrow);
    _tooltipId =
        AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDouble, anchor, _tooltipContainer, data);
    _tooltipAnchor = anchor;
}

// A row's tooltip follows its anchor, so it closes once the row stops showing the player that it tells of: when the
// row scrolls out of the list, whose pool then gives it to another player, or when it is built for another one.
void TopRunPanel::HideTooltipOf(const TopRunScoreWidget& row) {
    // Only the row that holds the open tooltip's anchor may close it; other rows leaving the list
    // do not disturb it.
    if (!_tooltipId || !row.HoldsAnchor(_tooltipAnchor)) return;
    // The id is emptied in the same step, so a later ShowTooltip or OnDestroyed does not hide this
    // tooltip a second time.
    AppManagers::Tooltips().HideTooltip(*std::exchange(_tooltipId, std::nullopt));
    _tooltipAnchor = nullptr;
}

void TopRunPanel::ShowTopRunInfoTooltip() {
    ShowTooltip(Translate(kInfoTitle), Translate(kInfoText), TooltipArrowAnchor::TopRight, _infoTooltipAnchor);
}

void TopRunPanel::ShowMedalTooltip(const Shared<TournamentMetaPlayer>& player, Ref<SceneObject> anchor) {
    if (!player) return;
    const std::string name = player->IsMe ? Translate(kYouKey) : LocalizationHelper::GetMetaPlayerName(*player);
    ShowTooltip(Translate(kMedalTitle),
                AppManagers::Localization().FormatString(kMedalText, name, BracketName(player->PastBracket)),
                TooltipArrowAnchor::TopLeft, anchor);
}

void TopRunPanel::ShowMultiplierTooltip(const Shared<TournamentMetaPlayer>& player, Ref<SceneObject> anchor) {
    if (!player) return;
    ShowTooltip(Translate(player->IsMe ? kMultiplierTitleMe : kMultiplierTitle), Translate(kMultiplierText),
                TooltipArrowAnchor::TopCenter, anchor);
}

Shared<TournamentMetaPlayer> TopRunPanel::PlayerAt(int index) const {
    const Shared<TopRunGroup>& group = Manager().ActiveTopRun();
    // The manager's group is read anew on each call and may have fewer players than the list last
    // counted, so the index is checked here. With 3 players, 0 to 2 are valid, and -1 and 3 give
    // null, which the callers must handle.
    if (!group || index < 0 || index >= std::ssize(group->players)) return nullptr;
    return group->players[index];
}

TopRunBracketWidget* TopRunPanel::BracketOf(const TournamentMetaPlayer& player) const {
    // The returned pointer is not owned and must not be kept: RebuildBrackets destroys the
    // widgets.
    const Ref<TopRunBracketWidget>* widget = _bracketWidgets.Find(player.CurrentBracket);
    return widget != nullptr && *widget ? widget->Get() : nullptr;
}

int TopRunPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    const Shared<TopRunGroup>& group = Manager().ActiveTopRun();
    return group ? static_cast<int>(group->players.size()) : 0;
}

Ref<Transform> TopRunPanel::GetElementParent(UIRecycleScrolling&, int index) {
    const Shared<TournamentMetaPlayer> player = PlayerAt(index);
    TopRunBracketWidget* bracket = player ? BracketOf(*player) : nullptr;
    // The list counts players in one flat sequence, but each row hangs under the score root of its
    // own bracket.
    return bracket != nullptr ? bracket->PlayerScoreRoot() : nullptr;
}

Ref<UIRecycleScrollingElement> TopRunPanel::GetElementPrefab(UIRecycleScrolling&, int index) {
    const Shared<TournamentMetaPlayer> player = PlayerAt(index);
    if (!player) return nullptr;
    if (player->IsMe && _localRowTemplate) return _localRowTemplate;
    TopRunBracketWidget* bracket = BracketOf(*player);
    return bracket != nullptr ? bracket->RowTemplate() : nullptr;
}

void TopRunPanel::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    auto* row = dynamic_cast<TopRunScoreWidget*>(&element);
    const Shared<TournamentMetaPlayer> player = PlayerAt(index);
    if (row == nullptr || !player) return;
    // Noted before the early return, so the local row is known even when it only needs a refresh.
    if (player->IsMe) _localRow = row;
    // A row that already shows this very player object keeps its setup and is merely refreshed,
    // unless a sign-in change calls for a full build.
    if (row->Player() == player && !_socialChange) return row->RefreshWidget();
    // Must come before BuildWidget, which gives the row another player while the tooltip would
    // still tell of the former one.
    HideTooltipOf(*row);
    row->BuildWidget(player, index);
    DressRow(*row, player);
}

}  // namespace Brantel::Vovezur
