#pragma once

#include <vector>

#include "meta/progress/leaderboards/screens/score_widget.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ConnectSocialProviderWidget;
class LeaderboardsManager;
class SimpleProgressBar;
struct FriendMetaPlayer;
struct LeaderboardMetaPlayer;

/// A row of the friends' leaderboard: the place, the best score, and for a friend the runs still to play before the
/// player may collect coins from them, or the collect button once they have.
class LeaderboardsScoreWidget final : public ScoreWidget {
public:
    static constexpr auto FriendRunKey = "ui.friends.runs";

    void BuildWidget(Shared<MetaPlayer> player, int position) override;
    void SetBackgroundColor(Color color) override;
    void SetTextColor(Color color) override;
    void UpdateFriendCollect();
    /// Content binds it to the collect button.
    void CollectFriendRunReward();

private:
    DESCRIBED(LeaderboardsScoreWidget);

    Ref<TextLabel> _playerPositionText;
    Ref<Image> _positionBackground;
    Ref<SceneObject> _collectButton;
    Ref<SimpleProgressBar> _playerRunProgressBar;
    Ref<TextLabel> _playerRunProgressBarLabel;
    Shared<FriendMetaPlayer> _friendMetaPlayer;
};

/// The friends' leaderboard tab: one row a player, best first, and the prompt to sign in with the friends' provider.
class LeaderboardsPanel final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void RefreshFacebookWidget();
    void UpdateWhenEnabled();
    void UpdateLeaderboards();
    const std::vector<Shared<LeaderboardMetaPlayer>>& Players() const { return _leaderboards; }
    static LeaderboardsManager& LeaderboardsController();

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementPrefab(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index, UIRecycleScrollingSlot& slot) override;

private:
    DESCRIBED(LeaderboardsPanel);

    void OnEnabled() override;

    bool _updateDataOnEnable = true;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<LeaderboardsScoreWidget> _leaderboardsWidget;
    Ref<Transform> _leaderboardsRoot;
    Ref<ConnectSocialProviderWidget> _facebookWidget;
    Ref<ConnectSocialProviderWidget> _facebookWidgetNoReward;
    std::vector<Shared<LeaderboardMetaPlayer>> _leaderboards;
};

}  // namespace Brantel::Vovezur
