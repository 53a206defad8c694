/*
 * Shows the leaderboard as a recycled list, with a sign-in prompt beside it. The panel takes a
 * sorted snapshot from the manager, registers itself as the list's provider and then fills rows as
 * the list asks for them by index. Updates requested while the panel is inactive are remembered in
 * one flag and carried out when it is enabled. Each row extends the basic score row with its place
 * and the progress towards a friend's coins, and sends a collect press to the manager before
 * redrawing that progress.
 */
#include "meta/progress/leaderboards/screens/leaderboards_panel.h"

#include "app/app_managers.h"
#include "core/gamedata/game_data_manager.h"
#include "core/localization/localized_texts.h"
#include "identity/social/widgets/social_connection_widgets.h"
#include "meta/progress/leaderboards/leaderboards_manager.h"
#include "meta/progress/meta_players.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "privacy/localization/localization_manager.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/widgets/progress/simple_progress_bar.h"

namespace Brantel::Vovezur {

// The two optional references are the ones that the row tests for null before use. The place text
// and the progress bar with its label are used without a test, so the content must assign them.
DESCRIBE(LeaderboardsScoreWidget) {
    FIELD(_playerPositionText);
    FIELD(_positionBackground, OptionalReference());
    FIELD(_collectButton, OptionalReference());
    FIELD(_playerRunProgressBar);
    FIELD(_playerRunProgressBarLabel);
    METHOD(CollectFriendRunReward);
}

DESCRIBE(LeaderboardsPanel) {
    FIELD(_recycleScrolling);
    FIELD(_leaderboardsWidget);
    FIELD(_leaderboardsRoot);
    FIELD(_facebookWidget);
    FIELD(_facebookWidgetNoReward);
}

// The base runs first and sets the colours through the virtual setters overridden below. The
// position counts from 0, so the first row reads 1.
void LeaderboardsScoreWidget::BuildWidget(Shared<MetaPlayer> player, int position) {
    ScoreWidget::BuildWidget(player, position);
    // A built-in entry is not a FriendMetaPlayer, so this replaces the friend left from the row's
    // previous use and such a row offers no coins.
    _friendMetaPlayer = player.As<FriendMetaPlayer>();
    _playerPositionText->SetText(std::to_string(position + 1));
    const Shared<LeaderboardMetaPlayer> entry = player.As<LeaderboardMetaPlayer>();
    if (_playerScoreText) _playerScoreText->SetValue(entry ? entry->Highscore : 0);
    if (_collectButton) UpdateFriendCollect();
}

void LeaderboardsScoreWidget::SetBackgroundColor(Color color) {
    ScoreWidget::SetBackgroundColor(color);
    if (_positionBackground) _positionBackground->SetColor(color);
}

void LeaderboardsScoreWidget::SetTextColor(Color color) {
    ScoreWidget::SetTextColor(color);
    _playerPositionText->SetColor(color);
}

// At most one of the bar and the button shows, and neither for the local player or a built-in
// entry. With 5 runs needed, 12 played and 9 already claimed, the label gets 3 and 5 and the bar
// 0.6. At 14 played the difference reaches 5 and the button replaces the bar.
void LeaderboardsScoreWidget::UpdateFriendCollect() {
    const bool isFriend = _friendMetaPlayer && !_friendMetaPlayer->IsMe;
    const Shared<LeaderboardsData>& data = GameDataManager::Instance().Leaderboards();
    // Game data without the section, or with a count below its schema's 1, would divide the bar by zero.
    const int runsNeeded = data ? std::max(data->FriendRunsNeeded, 1) : 1;
    const bool ready = isFriend && _friendMetaPlayer->IsReadyToCollect(runsNeeded);
    _playerRunProgressBar->GetObject().SetActive(isFriend && !ready);
    if (_collectButton) _collectButton->SetActive(ready);
    // Past this point the runs are fewer than needed, so the bar's value stays below 1.
    if (!isFriend || ready) return;
    const int64_t runs = _friendMetaPlayer->RunsSinceLastCollect();
    _playerRunProgressBarLabel->SetText(AppManagers::Localization().FormatString(FriendRunKey, runs, runsNeeded));
    _playerRunProgressBar->SetValue(static_cast<float>(runs) / static_cast<float>(runsNeeded));
}

void LeaderboardsScoreWidget::CollectFriendRunReward() {
    if (!_friendMetaPlayer) return;
    AppManagers::Leaderboards().CollectFriendRun(_friendMetaPlayer,
                                                 _collectButton ? &_collectButton->GetTransform() : nullptr);
    // The claimed count now equals the runs, so this hides the button and brings the bar back at
    // 0.
    if (_collectButton) UpdateFriendCollect();
}

void LeaderboardsPanel::OnEnabled() {
    TabbedPanel::OnEnabled();
    RefreshFacebookWidget();
    // The exchange clears the flag as it reads it, so one request causes one rebuild. The flag
    // starts as true, which makes the first enabling fetch the list.
    if (std::exchange(_updateDataOnEnable, false)) {
        UpdateLeaderboards();
    } else {
        _recycleScrolling->RefreshElements();
    }
}

// Picks one of two prompts by whether the profile allows social rewards; without a profile it is
// the one without a reward. The other is hidden, and the chosen one shows only while the provider
// is not connected.
void LeaderboardsPanel::RefreshFacebookWidget() {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    const bool rewarded = profile && profile->AllowsSocialRewards();
    const Ref<ConnectSocialProviderWidget>& widget = rewarded ? _facebookWidget : _facebookWidgetNoReward;
    const Ref<ConnectSocialProviderWidget>& other = rewarded ? _facebookWidgetNoReward : _facebookWidget;
    if (!widget) return;
    if (other) other->GetObject().SetActive(false);
    // Done before the status is read, so that visibility follows the refreshed state.
    widget->RefreshState();
    widget->GetObject().SetActive(widget->ConnectionStatus() == SocialConnectionStatus::NotConnected);
}

// Any number of calls while the panel is hidden lead to a single rebuild when it opens.
void LeaderboardsPanel::UpdateWhenEnabled() {
    if (IsActiveAndEnabled()) {
        UpdateLeaderboards();
    } else {
        _updateDataOnEnable = true;
    }
}

LeaderboardsManager& LeaderboardsPanel::LeaderboardsController() {
    return AppManagers::Leaderboards();
}

void LeaderboardsPanel::UpdateLeaderboards() {
    // The list is replaced before the scrolling is notified, because the provider methods below
    // answer from it.
    _leaderboards = LeaderboardsController().GetLeaderboardsPlayers(true);
    _recycleScrolling->SetProvider(Ref<IRecycleScrollingProvider>(this));
    _recycleScrolling->NotifyNewData(true);
}

int LeaderboardsPanel::GetNumberOfChildren(UIRecycleScrolling&) {
    return static_cast<int>(_leaderboards.size());
}

Ref<Transform> LeaderboardsPanel::GetElementParent(UIRecycleScrolling&, int) {
    return _leaderboardsRoot;
}

// Every index gets the same prefab, which is why BuildElement can expect this row type.
Ref<UIRecycleScrollingElement> LeaderboardsPanel::GetElementPrefab(UIRecycleScrolling&, int) {
    return _leaderboardsWidget;
}

void LeaderboardsPanel::BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot&) {
    auto* row = dynamic_cast<LeaderboardsScoreWidget*>(&element);
    // The list chooses the index, so it is checked against the current snapshot.
    if (row == nullptr || index < 0 || index >= std::ssize(_leaderboards)) return;
    if (row->Player() == _leaderboards[index]) return row->RefreshImage();
    row->BuildWidget(_leaderboards[index], index);
}

}  // namespace Brantel::Vovezur
