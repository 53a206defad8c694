#pragma once

#include <optional>
#include <string>
#include <vector>
#include "platform/animation/tween.h"
#include "platform/scene/routine.h"

#include "app/assets/image_loaders.h"
#include "meta/events/season_hunt/season_hunt.h"
#include "meta/rewards/widgets/base_progress_widget.h"
#include "ui/notices/dropdown.h"
#include "ui/popups/composed_popup_slice.h"
#include "ui/tabs/tabbed_slice.h"
#include "ui/widgets/lists/recycle_scrolling.h"

namespace Brantel {
class TextLabel;
}

namespace Brantel::Vovezur {

class BaseLocalized;
class BaseRewardWidget;
class ISeasonHuntManager;
class PriceDisplay;
class ScrollListSnapping;
class SimpleButton;
class UITimeUpdater;

/// Loads the running season's token picture, or the default one.
class SeasonHuntTokenImageLoader final : public ImageLoader {
public:
    void LoadToken();

private:
    DESCRIBED(SeasonHuntTokenImageLoader);
};

/// How a tier looks in the ladder.
enum class SeasonHuntTierVisualState {
    Default = 0,
    Claimable = 1,
    Unlocked = 2,
    Claimed = 3,
    Locked = 4,
    TimeGated = 5,
    ClaimableBlocked = 6
};

/// The elements that show in one look.
struct SeasonHuntTierVisuals {
    SeasonHuntTierVisualState State = SeasonHuntTierVisualState::Default;
    std::vector<Ref<SceneObject>> Elements;
};

/// The season's bar: tokens within the current tier's step, and its look by the season's state.
class SeasonHuntProgressWidget final : public BaseProgressWidget {
public:
    const Ref<TextLabel>& TierLabelAnchor() const { return _nextTierLabel; }

protected:
    Shared<IRewardProgress> GetCurrentProgress() const override;
    Shared<IRewardProgress> GetLastProgressSnapshot() const override;
    bool HasAnyProgress(const IRewardProgress& progress) const override;
    void LoadAddressableItems() override;
    void UpdateProgressState(const IRewardProgress& progress) override;
    void UpdateVisibleElements(const IRewardProgress& progress) override;

private:
    DESCRIBED(SeasonHuntProgressWidget);

    Ref<TextLabel> _nextTierLabel;
    Ref<UITimeUpdater> _timeGateCountdown;
    Ref<UITimeUpdater> _seasonCountdown;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    bool _showClaimReward = true;
    bool _showExpired = true;
};

/// The top of the season's screen: the featured city, the season's countdown and the bar.
class SeasonHuntTopBanner final : public Component {
public:
    void SetData(Shared<SeasonHunt> season);
    void Refresh();
    void UpdateTimer();
    void ShowExpired();

private:
    DESCRIBED(SeasonHuntTopBanner);

    Ref<BaseLocalized> _cityText;
    Ref<SceneObject> _cityParent;
    Ref<UITimeUpdater> _countdown;
    Ref<SceneObject> _expiredTimer;
    Ref<SeasonHuntProgressWidget> _progressWidget;
    Shared<SeasonHunt> _season;
};

class SeasonHuntPanel;

/// One tier of the ladder: its number or gift mark, its look, its rewards with their claimed marks, and on the
/// current tier the skip.
class SeasonHuntTierWidget final : public UIRecycleScrollingElement {
public:
    void Populate(Shared<SeasonHuntTier> tier, SeasonHuntPanel& panel);
    void CleanupElement() override;
    void OnMainRewardClicked();
    void OnSkipTierClicked();
    const Shared<SeasonHuntTier>& Tier() const { return _tier; }
    SeasonHuntTierVisualState VisualState() const { return _visualState; }
    Ref<SceneObject> TipAnchor() const;

private:
    DESCRIBED(SeasonHuntTierWidget);

    Ref<TextLabel> _tierNumber;
    Ref<SceneObject> _giftRoot;
    Ref<SceneObject> _labelRoot;
    std::vector<SeasonHuntTierVisuals> _visuals;
    std::vector<Ref<BaseRewardWidget>> _rewardSlots;
    std::vector<Ref<SceneObject>> _claimedMarks;
    Ref<SceneObject> _specialVisuals;
    Ref<SceneObject> _tooltipAnchor;
    std::vector<Ref<SceneObject>> _currentTierElements;

    Shared<SeasonHuntTier> _tier;
    Ref<SeasonHuntPanel> _panel;
    SeasonHuntTierVisualState _visualState = SeasonHuntTierVisualState::Default;
};

/// Plays the tiers unlocked since the player last looked: the ladder scrolls to them, they unlock one after another
/// and the current tier's divider shows. Until it ends it holds their old looks and blocks input.
class SeasonHuntUnlockTierSequence final : public Component {
public:
    Event<> SequenceEnded;

    void PrepareSequence(int previousTier, int targetTier, bool reachedTimeGate);
    void PrepareFirstTimeScroll(SeasonHuntPanel& panel);
    bool HasAnimationToPlay() const { return _unlockQueued || _firstTimeScrollQueued; }
    bool IsPlaying() const { return _playing; }
    void PlayAnimations(SeasonHuntPanel& panel);
    void SetUnlockText(bool repeating);
    /// The look that a tier keeps while it waits for its turn; none for a tier that the sequence leaves alone.
    std::optional<SeasonHuntTierVisualState> OverrideFor(const SeasonHuntTier& tier) const;
    std::optional<bool> DisplayedAsCurrent(int tierIndex) const;
    void End();

private:
    DESCRIBED(SeasonHuntUnlockTierSequence);

    void OnDestroyed() override { _timeline.Kill(); }
    void UnlockAllTiers(SeasonHuntPanel& panel);
    void SetBlocking(bool blocking);

    float _firstTimeScrollDelay = 0.5f;
    float _firstTimeScrollDuration = 2;
    float _initialDelay = 0.5f;
    float _tierUnlockedOverlayDelay = 0.5f;
    float _scrollToTargetDelay = 0.5f;
    float _unlockTiersDelay = 0.5f;
    float _singleTierUnlockDelay = 0.5f;
    float _showDividerDelay = 0.5f;
    float _endDelay = 0.5f;
    float _scrollToTargetDuration = 0.5f;
    Ref<SceneObject> _inputBlocker;
    Ref<SceneObject> _tierUnlockedOverlay;
    Ref<BaseLocalized> _overlayText;

    int _previousTier = 0;
    int _targetTier = 0;
    bool _reachedTimeGate = false;
    bool _unlockQueued = false;
    bool _firstTimeScrollQueued = false;
    bool _installed = false;
    bool _playing = false;
    /// Tiers below it have been let go of.
    int _releasedUpTo = 0;
    TweenSequence _timeline;
};

/// Where a shortcut or an item's source asks the ladder to open.
struct SeasonHuntPanelStateInfo : StateInfo {
    Shared<RewardItemData> AutoScrollReward;
    int AutoScrollTier = -1;
};

/// The season's screen: its banner and the ladder of tiers, from which the player claims in order, skips the current
/// tier and reads how the hunt works.
class SeasonHuntPanel final : public TabbedPanel, public IRecycleScrollingProvider {
public:
    SeasonHuntTierVisualState GetTierVisualState(int tierIndex) const;
    bool IsTierDisplayedAsCurrent(int tierIndex) const;
    void HandleTryClaimReward(SeasonHuntTierWidget& tierWidget);
    void HandleTrySkipTier();
    void OpenInfo();
    const Shared<SeasonHunt>& Season() const { return _season; }
    /// Snaps the ladder to a tier's slot over that many seconds, or at once with 0.
    void ScrollToTierOver(int tierIndex, float seconds);
    void ScrollToListPosition(float position, float seconds);
    /// Draws a built tier again, with a pop when asked; nothing for a tier whose slot is not built.
    bool RedrawTier(int tierIndex, bool pop);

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
    void ScrollToTier(int tierIndex);
    Routine ScrollAtEndOfFrame(int tierIndex, float seconds);
    void PrepareUnlockAnimation();
    void RunOpenSequence();
    int AutoScrollTarget() const;

    Ref<SeasonHuntTopBanner> _topBanner;
    Ref<SceneObject> _expiredOverlay;
    Ref<SceneObject> _noDataOverlay;
    Ref<SceneObject> _infoButton;
    Ref<UIRecycleScrolling> _list;
    Ref<ScrollListSnapping> _scrollSnapping;
    Ref<Transform> _listRoot;
    Ref<SeasonHuntTierWidget> _firstTierTemplate;
    Ref<SeasonHuntTierWidget> _tierTemplate;
    Ref<SeasonHuntTierWidget> _repeatingTierTemplate;
    Ref<SeasonHuntUnlockTierSequence> _unlockSequence;

    Shared<SeasonHunt> _season;
    RoutineHandle _pendingScroll;
    bool _dirty = false;
    std::optional<int> _tooltipId;
};

/// The run's counter of season tokens, "5/12" within the current tier's step.
class SeasonTokenDisplayWidget final : public Component {
public:
    void UpdateSeasonHuntDisplay(bool isPickup);
    const std::string& ShownText() const { return _shownText; }

private:
    DESCRIBED(SeasonTokenDisplayWidget);

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTokensGained(int tokens);
    void UpdateText(const SeasonHunt& season, bool isPickup, bool afterAnimation);
    void SetTimeGatedLook(const SeasonHunt& season);
    Routine Animate();

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<SceneObject> _group;
    Ref<TextLabel> _progressText;
    Ref<SceneObject> _progressTextGroup;
    Ref<SceneObject> _timeGatedGroup;
    float _slideOutDelay = 1.0f;
    int _lastUnlockedTierIndex = -1;
    std::string _shownText;
};

/// The main menu's tile of the season: its token, its bar, and the way into the ladder.
class HuntsMainMenuWidget final : public Component {
public:
    void Refresh();
    void Open();

private:
    DESCRIBED(HuntsMainMenuWidget);

    void OnCreated() override;
    void OnDestroyed() override;

    Ref<SceneObject> _seasonHuntRoot;
    Ref<SeasonHuntProgressWidget> _progressWidget;
    /// Shown while the word hunt has a word.
    Ref<SceneObject> _wordHuntRoot;
};

/// The price of the current tier's missing tokens, and whom to ask.
struct SkipSeasonTierPopupStateInfo : StateInfo {
    Currency SkipPrice;
    ISeasonHuntManager* SeasonHuntManager = nullptr;
};

/// Buys the current tier's missing tokens.
class SkipSeasonTierPopup final : public ComposedPopupSliceOf<SkipSeasonTierPopupStateInfo> {
public:
    void Skip();

private:
    DESCRIBED(SkipSeasonTierPopup);

    void OnPrepare(SkipSeasonTierPopupStateInfo& info) override;

    Ref<PriceDisplay> _priceDisplay;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    bool _skipping = false;
};

/// How the hunt works, and how long the season lasts.
class SeasonHuntInfoPopup final : public ComposedPopupSlice {
private:
    DESCRIBED(SeasonHuntInfoPopup);

    void OnPrepare() override;

    Ref<BaseLocalized> _headerText;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<UITimeUpdater> _countdown;
    Ref<SceneObject> _countdownRoot;
    Ref<SceneObject> _seasonEndedRoot;
};

/// The notice of a tier that was just unlocked.
struct SeasonHuntDropdownData final : DropdownData {
    static Shared<SeasonHuntDropdownData> From(Shared<SeasonHuntTier> tier);

    Shared<SeasonHuntTier> Tier;
};

class SeasonHuntDropdownVisuals final : public DropdownDataVisuals<SeasonHuntDropdownData> {
public:
    bool UsesSpecialSound() const override { return true; }

private:
    DESCRIBED(SeasonHuntDropdownVisuals);

    void OnInitialize(const SeasonHuntDropdownData& data) override;

    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
    Ref<BaseLocalized> _messageText;
};

/// Greets a new season on its first visit.
class NewSeasonHuntPopupSlice final : public ComposedPopupSlice {
public:
    void Accept() { GoBack(); }

private:
    DESCRIBED(NewSeasonHuntPopupSlice);

    void OnPrepare() override;

    Ref<BaseLocalized> _cityText;
    Ref<SeasonHuntTokenImageLoader> _tokenImageLoader;
};

}  // namespace Brantel::Vovezur
