#include "meta/progress/top_run/screens/top_run_panel.h"

#include <algorithm>
#include <cmath>

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/assets/image_loaders.h"
#include "app/services/app_time.h"
#include "identity/auth_manager.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "meta/progress/leaderboards/screens/leaderboards_panel.h"
#include "meta/progress/top_run/screens/top_run_result.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "meta/rewards/widgets/reward_widget.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_helper.h"
#include "privacy/localization/localization_manager.h"
#include "privacy/localization/localized_texts.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/navigation_manager.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/notices/thinking_overlay.h"
#include "ui/tooltips/generic_tooltips.h"
#include "ui/tooltips/tooltip_manager.h"
#include "ui/translate.h"
#include "ui/widgets/lists/scroll_list_snapping.h"
#include "ui/widgets/timers/time_formatter.h"

namespace Brantel::Vovezur {

DESCRIBE(TopRunBracketConfig) {
    FIELD(BracketId, "bracketId");
    FIELD(BracketWidget, "bracketWidget");
    FIELD(MedalSprite, "medalSprite");
    FIELD(MedalModel, "medalModel");
}

DESCRIBE(TopRunBracketVisuals) {
    FIELD(_configs);
}

DESCRIBE(TopRunHeader) {
    FIELD(_countryName);
    FIELD(_weekBanner);
    FIELD(_weekText);
    FIELD(_timeLeftText);
    FIELD(_dayColor);
    FIELD(_flag);
}

DESCRIBE(TopRunMedalWidget) {
    FIELD(_medalImage);
    METHOD(Click);
}

DESCRIBE(TopRunScoreWidget) {
    FIELD(_medal);
    FIELD(_medalTooltipAnchor);
    FIELD(_multiplierTooltipAnchor);
    FIELD(_multiplierBadge);
    FIELD(_multiplierText);
    FIELD(_refreshOnEnable);
    METHOD(MultiplierClicked);
}

DESCRIBE(TopRunBracketRewardTooltip) {
    FIELD(_title);
    FIELD(_description);
    FIELD(_scoreColor);
    FIELD(_countColor);
    FIELD(_rewardTemplate);
    FIELD(_rewardsRoot);
}

DESCRIBE(TopRunBracketInfoButtonController) {
    METHOD(ButtonClicked);
}

DESCRIBE(TopRunBracketWidget) {
    FIELD(_nameText);
    FIELD(_rowTemplate);
    FIELD(_playerScoreRoot);
    FIELD(_infoButton);
}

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

DESCRIBE(TopRunAndLeaderboardsSlice) {
    FIELD(_topRunPanel);
    FIELD(_leaderboardsPanel);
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
constexpr auto kDaysFormat = "<color=#{0}>{1}</color> {2}";
constexpr int kShownTimeUnits = 2;

TopRunManager& Manager() {
    return AppManagers::TopRun();
}

bool HasUnclaimedReward() {
    const Shared<TopRunModel> model = Manager().Model();
    return model && model->HasUnclaimedReward;
}

std::string BracketName(const std::string& bracketId) {
    return Translate(Manager().GetBracketName(bracketId));
}

}  // namespace

const TopRunBracketConfig* TopRunBracketVisuals::FindBracketConfig(std::string_view bracketId) const {
    const auto found = std::ranges::find(_configs, bracketId, &TopRunBracketConfig::BracketId);
    return found == _configs.end() ? nullptr : &*found;
}

void TopRunHeader::OnCreated() {
    AppManagers::Localization().OnLocalizationLoaded.Add(this, [this] {
        _previous = TimeSpan::MinValue();
        UpdateTime();
    });
}

void TopRunHeader::OnDestroyed() {
    if (AppManagers::HasInstance()) AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
}

void TopRunHeader::ShowCountry(const std::string& country) {
    _countryName->SetText(LocalizationHelper::GetCountryName(country));
    _flag->Request(country, nullptr);
}

void TopRunHeader::SetHeaderInfo(Shared<TopRunGroup> group) {
    _group = std::move(group);
    if (!_group) {
        ShowCountry(Manager().CurrentCountry());
        return;
    }
    ShowCountry(_group->tournamentId.empty() ? Manager().CurrentCountry() : _group->tournamentId);
    _weekBanner->SetActive(true);
    _weekText->SetText(AppManagers::Localization().FormatString(WeekKey, _group->Week));
    _previous = TimeSpan::MinValue();
    UpdateTime();
}

void TopRunHeader::HideTimeInfo() {
    _weekBanner->SetActive(false);
}

void TopRunHeader::OnUpdate() {
    UpdateTime();
}

std::optional<std::string> TopRunHeader::TimeText(TimeSpan left) {
    if (left < TimeSpan::FromDays(1)) {
        const int64_t minute = TimeSpan::FromMinutes(1).Ticks();
        const int64_t ticks = std::max<int64_t>(left.Ticks(), 0);
        const TimeSpan rounded = TimeSpan::FromTicks((ticks + minute - 1) / minute * minute);
        std::optional<std::string> text = TimeFormatter::TryFormatTimeShowNumbers(_previous, rounded, kShownTimeUnits);
        _previous = rounded;
        return text;
    }
    const int days = static_cast<int>(left.Ticks() / TimeSpan::kTicksPerDay);
    if (_previous != TimeSpan::MinValue() && _previous == TimeSpan::FromDays(days)) return std::nullopt;
    _previous = TimeSpan::FromDays(days);
    const LocalizationManager& localization = AppManagers::Localization();
    return Format(kDaysFormat, _dayColor.ToHtmlRgb(), days, localization.GetPluralForm(DaysKey, days));
}

void TopRunHeader::UpdateTime() {
    if (!_group) return;
    const std::optional<std::string> text = TimeText(_group->GetTimeLeft(AppCore::Time().ServerUtcTime()));
    if (!text) return;
    // Once the week is over there is no time left to tell.
    _timeLeftText->GetObject().SetActive(!text->empty());
    if (!text->empty()) _timeLeftText->SetText(AppManagers::Localization().FormatString(TimeLeftKey, *text));
}

void TopRunMedalWidget::SetMedalSprite(Shared<Sprite> sprite) {
    GetObject().SetActive(static_cast<bool>(sprite));
    if (sprite) _medalImage->SetSprite(std::move(sprite));
}

Shared<TournamentMetaPlayer> TopRunScoreWidget::TournamentPlayer() const {
    return Player().As<TournamentMetaPlayer>();
}

void TopRunScoreWidget::BuildWidget(Shared<MetaPlayer> player, int position) {
    ScoreWidget::BuildWidget(player, position);
    if (const Shared<TournamentMetaPlayer> tournament = TournamentPlayer(); tournament && _playerScoreText) {
        _playerScoreText->SetValue(tournament->scores.current);
    }
}

void TopRunScoreWidget::SetupMedal(Shared<Sprite> sprite, PlayerCallback callback) {
    _medal->SetMedalSprite(std::move(sprite));
    _medal->SetMedalClickedListener([this] { MedalClicked(); });
    _medalClicked = std::move(callback);
}

void TopRunScoreWidget::ClearMedal() {
    _medal->SetMedalSprite(nullptr);
    _medal->RemoveMedalClickedListener();
    _medalClicked = nullptr;
}

void TopRunScoreWidget::SetupMultiplier(PlayerCallback callback) {
    if (!_multiplierBadge) return;
    const Shared<TournamentMetaPlayer> player = TournamentPlayer();
    const int multiplier = player ? player->GetMultiplier() : 0;
    _multiplierBadge->SetActive(multiplier > 0);
    _multiplierText->SetText(AppManagers::Localization().FormatString("ui.common.xmultiplier", multiplier));
    _multiplierClicked = std::move(callback);
}

void TopRunScoreWidget::MedalClicked() {
    if (_medalClicked) _medalClicked(TournamentPlayer(), _medalTooltipAnchor);
}

void TopRunScoreWidget::MultiplierClicked() {
    if (_multiplierClicked) _multiplierClicked(TournamentPlayer(), _multiplierTooltipAnchor);
}

void TopRunScoreWidget::CleanupElement() {
    if (_leftSlot) _leftSlot(*this);
}

void TopRunScoreWidget::OnEnabled() {
    ScoreWidget::OnEnabled();
    if (_refreshOnEnable) RefreshWidget();
}

std::string TopRunBracketRewardTooltip::Title(const TopRunRewardsTooltipData& data) {
    return AppManagers::Localization().FormatString(RewardPopoverHeaderAllCaps,
                                                    Strings::ToUpper(Translate(data.BracketNameKey)));
}

std::string TopRunBracketRewardTooltip::Description(const TopRunRewardsTooltipData& data, Color scoreColor,
                                                    Color countColor) {
    const LocalizationManager& localization = AppManagers::Localization();
    std::string score;
    if (data.ThreshHold > 0) {
        score = localization.FormatString(
            RewardPopoverScorePointsKey,
            Format("<color=#{0}>{1}</color>", scoreColor.ToHtmlRgba(), std::to_string(data.ThreshHold)));
    }
    std::string count;
    if (data.MaxUsers >= 1) {
        count = localization.FormatString(
            data.MaxUsers > 1 ? RewardPopoverMaxUsersKeyPlural : RewardPopoverMaxUsersKeySingular,
            countColor.ToHtmlRgba(), data.MaxUsers, Translate(data.BracketNameKey));
    }
    return score + " " + count;
}

void TopRunBracketRewardTooltip::OnInitialize(TopRunRewardsTooltipData& data) {
    for (const Shared<RewardItemData>& reward : data.Rewards) {
        const Ref<BaseRewardWidget> row = Instantiate(_rewardTemplate, _rewardsRoot);
        row->SetData(reward);
        row->GetObject().SetActive(true);
        _rewards.push_back(row);
    }
    const Shared<TopRunRewardsTooltipData> kept = _data;
    _title->SetText([kept] { return Title(*kept); });
    _description->SetText(
        [kept, score = _scoreColor, count = _countColor] { return Description(*kept, score, count); });
}

void TopRunBracketRewardTooltip::OnDisabled() {
    for (const Ref<BaseRewardWidget>& row : _rewards) {
        if (row) row->GetObject().Destroy();
    }
    _rewards.clear();
    SimpleTooltip::OnDisabled();
}

void TopRunBracketInfoButtonController::SetData(std::string nameKey, int64_t entryScore, int maxUsers,
                                                RewardList rewards, Ref<SceneObject> container) {
    GetObject().SetActive(!rewards.empty());
    _nameKey = std::move(nameKey);
    _entryScore = entryScore;
    _maxUsers = maxUsers;
    _rewards = std::move(rewards);
    _container = container;
}

void TopRunBracketInfoButtonController::ButtonClicked() {
    if (_rewards.empty()) return;
    auto data = MakeShared<TopRunRewardsTooltipData>();
    data->Rewards = _rewards;
    data->BracketNameKey = _nameKey;
    data->ThreshHold = _entryScore;
    data->MaxUsers = _maxUsers;
    if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    _tooltipId = AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::TopRunBracketReward, &GetObject(),
                                                          _container, data);
}

void TopRunBracketInfoButtonController::OnDestroyed() {
    if (_tooltipId && AppManagers::HasInstance()) AppManagers::Tooltips().HideTooltip(*_tooltipId);
}

void TopRunBracketWidget::SetData(const std::string& bracketId, const TopRunGroup& group,
                                  Ref<SceneObject> tooltipContainer) {
    _nameKey = Manager().GetBracketName(bracketId);
    _nameText->SetKey(_nameKey);
    const RewardList* rewards = group.TryGetBracketRewards(bracketId);
    if (rewards == nullptr) {
        AppLegacyLoggers::Instance().UI.Error("Bracket " + bracketId + " does not exist on this tournament");
        _infoButton->GetObject().SetActive(false);
        return;
    }
    _infoButton->SetData(_nameKey, group.GetCurrentBracketEntryCondition(bracketId),
                         group.GetCurrentBracketMaxUsers(bracketId), *rewards, tooltipContainer);
}

void TopRunPanel::OnCreated() {
    TabbedPanel::OnCreated();
    AuthManager& auth = AppManagers::Auth();
    auth.OnProviderConnected.Add(this, [this](const AuthProvider&) { _socialChange = true; });
    auth.OnProviderDisconnected.Add(this, [this](const AuthProvider&) { _socialChange = true; });
    auth.OnAllProvidersDisconnected.Add(this, [this] { _socialChange = true; });
    Manager().OnTopRunStatusChanged.Add(this, &TopRunPanel::OnStatusChanged);
}

void TopRunPanel::OnDestroyed() {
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
    if (_parentView) _parentView->OnViewFullyShown.Add(this, &TopRunPanel::OnViewFullyShown);
    RefreshFacebookWidget();
    if (Manager().Status() == TopRunStatus::Refreshing) {
        _refreshing = true;
        ShowRefreshing();
    } else if (Manager().ShouldUpdateTopRun()) {
        TryRefreshTopRun(false);
    } else if (_updateOnEnable) {
        _updateOnEnable = false;
        UpdateTopRun();
    } else if (_listWidgets->IsActiveSelf()) {
        _list->RefreshElements();
        if (_frozenRow) _frozenRow->RefreshWidget();
    }
}

void TopRunPanel::OnUpdate() {
    if (_refreshing || !Manager().ActiveTopRun() || !_pendingOpenSequence) return;
    _pendingOpenSequence = false;
    if (!_autoScrolled) return ScrollToLocalPlayer();
    Layout::RebuildNow(*_listContent);
    const std::vector<Ref<UIRecycleScrollingSlot>>& slots = _list->RecycleScrollingSlots();
    if (_localPlayerIndex >= 0 && _localPlayerIndex < std::ssize(slots) && slots[_localPlayerIndex]) {
        _frozenElement->Initialize(&slots[_localPlayerIndex]->GetRectTransform());
    }
}

void TopRunPanel::OnViewFullyShown() {
    if (_autoScrolled) return;
    if (_weekFinishedGroup->IsActiveSelf()) return ScrollToLocalPlayer();
    _pendingOpenSequence = true;
}

void TopRunPanel::RefreshFacebookWidget() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const bool rewarded = profile && profile->AllowsSocialRewards();
    const Ref<ConnectSocialProviderWidget>& widget = rewarded ? _facebookWidget : _facebookWidgetNoReward;
    const Ref<ConnectSocialProviderWidget>& other = rewarded ? _facebookWidgetNoReward : _facebookWidget;
    if (!widget) return;
    if (other) other->GetObject().SetActive(false);
    widget->GetObject().SetActive(false);
    widget->RefreshState();
    widget->GetObject().SetActive(!HasUnclaimedReward() &&
                                  widget->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

void TopRunPanel::UpdateWhenEnabled() {
    if (IsActiveAndEnabled()) {
        UpdateTopRun();
    } else {
        _updateOnEnable = true;
    }
}

void TopRunPanel::UpdateTopRun() {
    const Shared<TopRunGroup>& group = Manager().ActiveTopRun();
    if (group && !group->players.empty()) {
        ShowTopRun();
    } else {
        _header->SetHeaderInfo(nullptr);
        ShowNoConnection();
    }
    _socialChange = false;
}

void TopRunPanel::RebuildBrackets(const TopRunGroup& group) {
    for (const auto& [id, widget] : _bracketWidgets) {
        if (widget) widget->GetObject().Destroy();
    }
    _bracketWidgets.Clear();
    const std::vector<std::string>& ids = group.SortedBracketIds();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const TopRunBracketConfig* config = _bracketVisuals->FindBracketConfig(*id);
        if (config == nullptr || !config->BracketWidget) {
            AppLegacyLoggers::Instance().UI.ErrorFormat("No bracket config defined for bracket {0}", *id);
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
    const bool rebuilt = group != _shownGroup;
    if (rebuilt) RebuildBrackets(*group);
    const bool wereVisible = _listWidgets->IsActiveSelf();
    _connectionInfo->SetActive(false);
    _loadingOverlay->SetActive(false);
    _listWidgets->SetActive(true);
    _header->SetHeaderInfo(group);
    _weekFinishedGroup->SetActive(HasUnclaimedReward());
    if (rebuilt || _socialChange) _list->CleanupElements(true);
    _list->SetProvider(Ref<IRecycleScrollingProvider>(this));
    _list->NotifyNewData(true);
    if (!wereVisible) _autoScrolled = false;
    const auto me = std::ranges::find_if(group->players, [](const auto& player) { return player && player->IsMe; });
    _localPlayerIndex = me == group->players.end() ? -1 : static_cast<int>(me - group->players.begin());
    BuildFrozenRow(*group);
    _pendingOpenSequence = true;
    _shownGroup = group;
}

void TopRunPanel::DressRow(TopRunScoreWidget& row, const Shared<TournamentMetaPlayer>& player) {
    const TopRunBracketConfig* config = player ? _bracketVisuals->FindBracketConfig(player->PastBracket) : nullptr;
    if (config != nullptr && config->MedalSprite) {
        row.SetupMedal(config->MedalSprite, [this](const Shared<TournamentMetaPlayer>& shown, Ref<SceneObject> anchor) {
            ShowMedalTooltip(shown, anchor);
        });
    } else {
        row.ClearMedal();
    }
    row.SetupMultiplier([this](const Shared<TournamentMetaPlayer>& shown, Ref<SceneObject> anchor) {
        ShowMultiplierTooltip(shown, anchor);
    });
    row.SetLeftSlotListener([this](const TopRunScoreWidget& left) { HideTooltipOf(left); });
}

void TopRunPanel::BuildFrozenRow(const TopRunGroup& group) {
    if (_localPlayerIndex < 0 || !group.Me) return;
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
    if (_localPlayerIndex >= std::ssize(slots) || !slots[_localPlayerIndex]) return;
    RectTransform& slot = slots[_localPlayerIndex]->GetRectTransform();
    _snapping->ScrollToElement(slot,
                               _weekFinishedGroup->IsActiveSelf() ? 0.0f : ScrollListSnapping::kAutomaticDuration);
    _frozenElement->Initialize(&slot);
    _autoScrolled = true;
}

void TopRunPanel::ShowRefreshing() {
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
        try {
            result = co_await Manager().CollectTopRunReward();
        } catch (const std::exception& failure) {
            AppLegacyLoggers::Instance().Meta.ErrorFormat("Claiming the top run's week failed: {0}", failure.what());
        }
    }
    UpdateTopRun();
    RefreshFacebookWidget();
    if (!result) co_return;
    auto stateInfo = MakeShared<GetResultStateInfo>();
    stateInfo->Result = result;
    NavigationManager::Instance().QueueNavigation(ViewConfigIds::UiGetResultView, stateInfo);
}

void TopRunPanel::ShowTooltip(std::string title, std::string text, TooltipArrowAnchor arrow, Ref<SceneObject> anchor) {
    if (_tooltipId) AppManagers::Tooltips().HideTooltip(*_tooltipId);
    const Shared<GenericDoubleTooltipData> data =
        GenericDoubleTooltip::CreateData([title] { return title; }, [text] { return text; }, arrow);
    _tooltipId =
        AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDouble, anchor, _tooltipContainer, data);
    _tooltipAnchor = anchor;
}

// A row's tooltip follows its anchor, so it closes once the row stops showing the player that it tells of: when the
// row scrolls out of the list, whose pool then gives it to another player, or when it is built for another one.
void TopRunPanel::HideTooltipOf(const TopRunScoreWidget& row) {
    if (!_tooltipId || !row.HoldsAnchor(_tooltipAnchor)) return;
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
    if (!group || index < 0 || index >= std::ssize(group->players)) return nullptr;
    return group->players[index];
}

TopRunBracketWidget* TopRunPanel::BracketOf(const TournamentMetaPlayer& player) const {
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
    if (row->Player() == player && !_socialChange) return row->RefreshWidget();
    HideTooltipOf(*row);
    row->BuildWidget(player, index);
    DressRow(*row, player);
}

void TopRunAndLeaderboardsSlice::UpdateContext() {
    TabbedSlice::UpdateContext();
    _topRunPanel->RefreshFacebookWidget();
    _topRunPanel->UpdateWhenEnabled();
    if (_leaderboardsPanel) {
        _leaderboardsPanel->RefreshFacebookWidget();
        _leaderboardsPanel->UpdateWhenEnabled();
    }
}

}  // namespace Brantel::Vovezur
