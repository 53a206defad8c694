#pragma once

#include "platform/base/shared.h"
#include "ui/tabs/tabbed_slice.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ChallengeGroupIconWidget;
class ChallengeHeaderWidget;
class ConnectSocialProviderWidget;
class EndRunBanner;

class InterstitialsControl;
class LeaderboardsPanel;
class TopRunPanel;

class EndRunSequence;
class MenuCharacter;
class MysteryHurdleDodgeCountWidget;
class MysteryHurdleScoreWidget;
class PopupCollection;
class SimpleButton;
class UIFeedbackQueue;

/// The result screen of a run. Before the player can act it runs its feedback queue: a new high score, the reward
/// views and the count-up; then the first end-of-run popup may open. From here the player plays again or goes home.
/// Its tabs are the run's own result, the week's tournament and the friends' board; a challenge shows its result alone.
class EndRunSlice final : public TabbedSlice {
public:
    enum class QuitBehavior { None = 0, Quit = 1, Travel = 2 };

    void PlayButton_OnClicked();
    void QuitButton_OnClicked();
    void BoosterButton_OnClicked();
    void HandleTryToTravel();
    bool TryCustomBackButtonHandling() override;
    void UpdateContext() override;
    void PrepareHide() override;

    bool IsShowingFeedback() const;
    bool CanLeave() const { return !IsShowingFeedback(); }
    const Ref<EndRunSequence>& Sequence() const { return _endRunSequence; }
    /// 0 for the run's own result, 1 for the tournament, 2 for the friends' board.
    int SelectedTab() const { return _activeIndex; }

protected:
    void OnPrepare() override;

private:
    DESCRIBED(EndRunSlice);

    void SetupButtons();
    void SetupChallengeButtons();
    void SetupChallengeHeader();
    void SetupGameModeParts();
    void ShowCharacter();
    void BuildFeedbackQueue();
    void OnFeedbackDone();
    void StartRun();
    void BeginRun();
    /// Shown only while its provider can be connected and is not.
    void RefreshSocialWidget();

    Ref<EndRunSequence> _endRunSequence;
    Ref<SceneObject> _scoreGroup;
    Ref<SceneObject> _coinGroup;
    Ref<SceneObject> _homeButton;
    Ref<SceneObject> _playButton;
    Ref<SceneObject> _boostsButton;
    Ref<SceneObject> _inputBlocker;
    /// Asks for the interstitial of the end of a run, as a step of the feedback queue.
    Ref<InterstitialsControl> _endRunInterstitial;
    Ref<MenuCharacter> _menuCharacter;
    bool _characterEventActive = false;
    /// Shown in place of the score after a hurdle run: the hurdle points, counted without and then with the run's
    /// multiplier, and the hurdles dodged.
    Ref<SceneObject> _hurdleScoreGroup;
    Ref<MysteryHurdleScoreWidget> _hurdleScore;
    Ref<MysteryHurdleDodgeCountWidget> _hurdleDodgeCount;
    Ref<TextLabel> _defaultScoreText;
    /// Invites the player to connect, so that friends' scores show; it hides itself once connected.
    Ref<ConnectSocialProviderWidget> _facebookWidget;
    /// During a challenge of its own: its header and info icons, and in place of home the way back to the world tour,
    /// with the time that the player's access to the challenge has left.
    Ref<ChallengeHeaderWidget> _challengeHeader;
    /// The screen's own title, which the challenge's header replaces.
    Ref<SceneObject> _defaultTitle;
    Ref<ChallengeGroupIconWidget> _challengeGroupIcons;
    Ref<SceneObject> _visitCityHomeButton;
    Ref<SceneObject> _visitCityPlayButton;
    Ref<SceneObject> _visitCityExpiredButton;
    Ref<BaseLocalized> _travelTimeLeftText;
    Ref<BaseLocalized> _travelTimeExpiredText;
    /// The daily video, else the promotion of the end of a run, else the shop link or the coin doubler offer. It
    /// refreshes itself when the screen shows.
    Ref<EndRunBanner> _lowerBanner;
    Ref<TopRunPanel> _topRunTab;
    Ref<LeaderboardsPanel> _leaderboardsTab;
    /// The tabs to the tournament and the friends' board, which a challenge's run does without.
    Ref<SceneObject> _groupLeaderboardRoot;

    /// The active missions' state when the screen opened.
    int _missionsSnapshotSet = 0;
    bool _missionsSnapshotClaimable = false;
    Shared<PopupCollection> _eligiblePopups;
    Shared<UIFeedbackQueue> _feedbackQueue;
    QuitBehavior _quitBehavior = QuitBehavior::None;
    std::string _challengeName;
    bool _waitingForGraphics = false;
};

}  // namespace Brantel::Vovezur
