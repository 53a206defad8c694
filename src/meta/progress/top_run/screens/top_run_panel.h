#pragma once

#include <optional>
#include <string>
#include <vector>

#include "meta/progress/leaderboards/screens/score_widget.h"
#include "meta/rewards/reward_item_data.h"
#include "platform/base/color.h"
#include "platform/base/ordered_map.h"
#include "platform/base/task.h"
#include "platform/render/sprite.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/tooltips/tooltip_data.h"
#include "ui/tooltips/tooltip_view.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class Image;
class RectTransform;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseRewardWidget;
class ConnectSocialProviderWidget;
class ImageLoader;
class LeaderboardsPanel;
class RichTextLocalized;
class ScrollListFrozenElement;
class ScrollListSnapping;
class SimpleButton;
class TopRunBracketWidget;
struct TopRunGroup;
struct TournamentMetaPlayer;

/// The looks of one bracket: the template of its part of the list, and the medal that last week's players of it wear.
struct TopRunBracketConfig {
    std::string BracketId;
    Ref<TopRunBracketWidget> BracketWidget;
    Shared<Sprite> MedalSprite;
    /// Stands on the result screen; none leaves the week unranked there.
    Ref<SceneObject> MedalModel;
};

/// The brackets' looks, shared by the panel and the result screen.
class TopRunBracketVisuals final : public Component {
public:
    /// Null for an unknown bracket.
    const TopRunBracketConfig* FindBracketConfig(std::string_view bracketId) const;

private:
    DESCRIBED(TopRunBracketVisuals);

    std::vector<TopRunBracketConfig> _configs;
};

/// The top of the panel: the country's flag and name, the week, and the time left, which it counts down itself.
class TopRunHeader final : public Component {
public:
    static constexpr auto WeekKey = "ui.toprun.week";
    static constexpr auto TimeLeftKey = "ui.toprun.timeLeft";
    static constexpr auto DaysKey = "ui.time.dayPlural";

    /// Without a group, only the country that the player plays for.
    void SetHeaderInfo(Shared<TopRunGroup> group);
    void HideTimeInfo();
    /// The text for the time left; nothing when it shows what was shown.
    std::optional<std::string> TimeText(TimeSpan left);

private:
    DESCRIBED(TopRunHeader);

    void OnCreated() override;
    void OnDestroyed() override;
    void OnUpdate() override;
    void UpdateTime();
    void ShowCountry(const std::string& country);

    Ref<TextLabel> _countryName;
    Ref<SceneObject> _weekBanner;
    Ref<TextLabel> _weekText;
    Ref<TextLabel> _timeLeftText;
    Color _dayColor = Color::White();
    Ref<ImageLoader> _flag;
    Shared<TopRunGroup> _group;
    TimeSpan _previous = TimeSpan::MinValue();
};

/// A medal of last week's bracket, which says what it is when tapped.
class TopRunMedalWidget final : public Component {
public:
    void SetMedalSprite(Shared<Sprite> sprite);
    void SetMedalClickedListener(std::function<void()> listener) { _onClicked = std::move(listener); }
    void RemoveMedalClickedListener() { _onClicked = nullptr; }
    /// Content binds it.
    void Click() {
        if (_onClicked) _onClicked();
    }

private:
    DESCRIBED(TopRunMedalWidget);

    Ref<Image> _medalImage;
    std::function<void()> _onClicked;
};

/// A player of the group: place colours, name, picture, the week's best, last week's medal and the multiplier.
class TopRunScoreWidget final : public ScoreWidget {
public:
    using PlayerCallback = std::function<void(const Shared<TournamentMetaPlayer>&, Ref<SceneObject> anchor)>;

    void BuildWidget(Shared<MetaPlayer> player, int position) override;
    void RefreshWidget() { RefreshImage(); }
    void SetupMedal(Shared<Sprite> sprite, PlayerCallback callback);
    void ClearMedal();
    void SetupMultiplier(PlayerCallback callback);
    void SetRefreshOnEnable(bool refresh) { _refreshOnEnable = refresh; }
    /// Told when the row leaves its slot of the list, after which it may show another player anywhere in it.
    void SetLeftSlotListener(std::function<void(const TopRunScoreWidget&)> listener) {
        _leftSlot = std::move(listener);
    }
    /// Whether a tooltip shown at this anchor points at this row's medal or multiplier.
    bool HoldsAnchor(const Ref<SceneObject>& anchor) const {
        return anchor && (anchor == _medalTooltipAnchor || anchor == _multiplierTooltipAnchor);
    }
    Shared<TournamentMetaPlayer> TournamentPlayer() const;
    /// Content binds it to the multiplier's badge.
    void MultiplierClicked();

private:
    DESCRIBED(TopRunScoreWidget);

    void OnEnabled() override;
    void CleanupElement() override;
    void MedalClicked();

    Ref<TopRunMedalWidget> _medal;
    Ref<SceneObject> _medalTooltipAnchor;
    Ref<SceneObject> _multiplierTooltipAnchor;
    Ref<SceneObject> _multiplierBadge;
    Ref<TextLabel> _multiplierText;
    bool _refreshOnEnable = false;
    PlayerCallback _medalClicked;
    PlayerCallback _multiplierClicked;
    std::function<void(const TopRunScoreWidget&)> _leftSlot;
};

/// What the bracket's tooltip lists: its rewards, its entry score and how many it takes.
struct TopRunRewardsTooltipData final : TooltipData {
    RewardList Rewards;
    std::string BracketNameKey;
    int64_t ThreshHold = 0;
    int MaxUsers = 0;
};

/// The rewards of a bracket, with what it takes to be in it.
class TopRunBracketRewardTooltip final : public SimpleTooltip<TopRunRewardsTooltipData> {
public:
    static constexpr auto RewardPopoverHeaderAllCaps = "ui.toprun.rewardPopoverHeaderAllCaps";
    static constexpr auto RewardPopoverScorePointsKey = "ui.toprun.rewardPopoverScorePoints";
    static constexpr auto RewardPopoverMaxUsersKeySingular = "ui.toprun.rewardPopoverPlayersSingular";
    static constexpr auto RewardPopoverMaxUsersKeyPlural = "ui.toprun.rewardPopoverPlayersPlural";

    static std::string Title(const TopRunRewardsTooltipData& data);
    /// The entry score's part, one blank, and the head count's part; either part may be empty.
    static std::string Description(const TopRunRewardsTooltipData& data, Color scoreColor, Color countColor);

protected:
    void OnInitialize(TopRunRewardsTooltipData& data) override;

private:
    DESCRIBED(TopRunBracketRewardTooltip);

    void OnDisabled() override;

    Ref<RichTextLocalized> _title;
    Ref<RichTextLocalized> _description;
    Color _scoreColor = Color::White();
    Color _countColor = Color::White();
    Ref<BaseRewardWidget> _rewardTemplate;
    Ref<Transform> _rewardsRoot;
    std::vector<Ref<BaseRewardWidget>> _rewards;
};

/// Opens the bracket's tooltip.
class TopRunBracketInfoButtonController final : public Component {
public:
    void SetData(std::string nameKey, int64_t entryScore, int maxUsers, RewardList rewards, Ref<SceneObject> container);
    /// Content binds it.
    void ButtonClicked();

private:
    DESCRIBED(TopRunBracketInfoButtonController);

    void OnDestroyed() override;

    std::string _nameKey;
    int64_t _entryScore = 0;
    int _maxUsers = 0;
    RewardList _rewards;
    Ref<SceneObject> _container;
    std::optional<int> _tooltipId;
};

/// One bracket of the list: its name and info button, and the rows of its players below.
class TopRunBracketWidget final : public Component {
public:
    void SetData(const std::string& bracketId, const TopRunGroup& group, Ref<SceneObject> tooltipContainer);
    const Ref<TopRunScoreWidget>& RowTemplate() const { return _rowTemplate; }
    const Ref<Transform>& PlayerScoreRoot() const { return _playerScoreRoot; }

private:
    DESCRIBED(TopRunBracketWidget);

    Ref<RichTextLocalized> _nameText;
    Ref<TopRunScoreWidget> _rowTemplate;
    Ref<Transform> _playerScoreRoot;
    Ref<TopRunBracketInfoButtonController> _infoButton;
    std::string _nameKey;
};

/// The tab of the week's tournament group: the header, the brackets from the highest down with their players, a
/// pinned copy of the player's own row, the sign-in prompt, a finished week's claim, and the loading and offline
/// states. It reads the group through `TopRunManager`, and writes only by a refresh or the claim.
class TopRunPanel final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    void RefreshFacebookWidget();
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
    OrderedMap<std::string, Ref<TopRunBracketWidget>> _bracketWidgets;
    std::optional<int> _tooltipId;
    Ref<SceneObject> _tooltipAnchor;
};

/// The screen of the tournament and the friends' leaderboard, a tab each.
class TopRunAndLeaderboardsSlice final : public TabbedSlice {
public:
    void UpdateContext() override;

private:
    DESCRIBED(TopRunAndLeaderboardsSlice);

    Ref<TopRunPanel> _topRunPanel;
    Ref<LeaderboardsPanel> _leaderboardsPanel;
};

}  // namespace Brantel::Vovezur
