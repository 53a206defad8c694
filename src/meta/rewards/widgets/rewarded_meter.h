#pragma once

#include <string>
#include <vector>

#include "meta/challenges/claimable/claimable_entries.h"
#include "meta/challenges/claimable/claimable_item_widget.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/reward_origin.h"
#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/scene/routine.h"

namespace Brantel {
class AudioSource;
class ClipPlayer;
class Sprite;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class AudioClipInfo;
class NumberLocalized;
class SimpleProgressBar;

/// One slot on a meter: a box that opens when claimed, with a checkmark and a nod.
class RewardedMeterReward : public ClaimableItemWidget {
protected:
    void OnCreated() override;
    bool ShowClaimedTooltip() const override { return true; }
    void HandleClaimed() override;
    void DecorateSelf() override;
    void OnRefreshState() override;

private:
    DESCRIBED(RewardedMeterReward);

    Ref<Image> _checkmark;
    Ref<Image> _unclaimedImage;
    Ref<Image> _claimedImage;
    Shared<Sprite> _unclaimedDefaultSprite;
    Shared<Sprite> _claimedDefaultSprite;
    Shared<Sprite> _unclaimedDoublerSprite;
    Shared<Sprite> _claimedDoublerSprite;
    float _bounceTime = 0.2f;
    float _bounceAmount = 15;  // Interface units.
    Ref<ClipPlayer> _readyToClaimAnimation;
    Tween _bounceSequence;
    float _openBoxInitialY = 0;
};

/// One bar of a meter with its slots. A meter has two, so that one tier can slide in as the other leaves.
class RewardedMeterBar final : public Component {
public:
    void Initialize(int speed);
    /// From three heights away, towards `direction` (1 up, -1 down) until it rests.
    void Enter(int direction);
    void Exit(int direction);
    /// Stops the slide, puts the bar back and destroys its slots.
    void Clean();
    void AddReward(Ref<RewardedMeterReward> slot) { _rewardWidgets.push_back(std::move(slot)); }
    Ref<RewardedMeterReward> GetRewardWidget(int index) const;
    void RefreshWidget(float value);
    int ClaimableWidgetCount() const;
    void SetCurrentValue(float value) { _lastSetValue = value; }
    float LastValue() const { return _lastSetValue; }
    const std::vector<Ref<RewardedMeterReward>>& Slots() const { return _rewardWidgets; }

    Ref<SimpleProgressBar> ProgressBar;
    Ref<RectTransform> MainTransform;
    Ref<Image> FillImage;
    Ref<Image> HighlightImage;
    Event<> OnEnterComplete;

private:
    DESCRIBED(RewardedMeterBar);

    void OnDestroyed() override { Clean(); }
    void ClearAnimation();
    Routine Slide(int direction, bool entering);

    std::vector<Ref<RewardedMeterReward>> _rewardWidgets;
    Vector2 _originalAnchorPos{};
    RoutineHandle _barAnimation;
    int _animationSpeed = 450;
    float _lastSetValue = 0;
    bool _initialized = false;
};

/// The scene's parts of a meter and its tuning.
class RewardedMeterWidgets final : public Component {
    friend class RewardedMeterBase;

    Color _normalColor{0, 1, 0, 1};
    Color _normalHighlightColor{0, 1, 1, 1};
    Color _fullColor{1, 0.9215686f, 0.0156863f, 1};
    Color _fullHighlightColor{1, 1, 1, 1};
    Ref<NumberLocalized> _currentValueText;
    Ref<RewardedMeterBar> _progressBar_A;
    Ref<RewardedMeterBar> _progressBar_B;
    Ref<TextLabel> _currentGroupText;
    Ref<ButtonBase> _upButton;
    Ref<ButtonBase> _downButton;
    Ref<ButtonBase> _tooltipButton;
    Ref<RewardedMeterReward> _rewardWidget;
    Ref<RewardedMeterReward> _finalRewardWidget;
    Ref<SceneObject> _infoTooltipAnchor;
    Ref<SceneObject> _tooltipContainer;
    Shared<AudioClipInfo> _increaseSound;
    Shared<AudioClipInfo> _increaseEndSound;
    Shared<AudioClipInfo> _rewardUnlockSound;
    /// Interface units a second.
    int _animationSpeed = 450;

    DESCRIBED(RewardedMeterWidgets);
};

/// A bar of claimable rewards placed at their requirements, filled by the player's value, one tier (group) at a time.
/// A tapped slot that is reached gives its rewards, which fly from it; a tier whose rewards are all claimed slides on
/// to the next. A feature's meter derives from `RewardedMeter<T>`, supplies the values, keeps what was seen and
/// claimed, and calls `Initialize` once its data is known.
class RewardedMeterBase : public Component {
public:
    void Initialize();
    /// Fills the bar towards the current value; with `setPreValueInstantly` from the value last seen.
    void AnimateBarToValue(bool setPreValueInstantly);
    /// Looks at the slots again, with a sound if more can be claimed.
    void RefreshCurrentWidgets();
    int CurrentGroupId() const { return _currentGroupId; }
    /// Moves by one tier, up with 1; during a slide the last one asked for waits for its end.
    void MoveTier(int change);
    bool IsAnimating() const { return _isAnimating; }
    const Ref<RewardedMeterBar>& ShownBar() const { return _currentShownProgressBar; }

protected:
    using Controller = ClaimableEntriesController<ClaimableEntry>;

    virtual DetailedRewardOrigin GetDetailedRewardOrigin(int globalIndex) const = 0;
    /// The controller that `Initialize` starts from, before `AddEntries` fills it; an empty one unless a meter needs
    /// its own.
    virtual Controller CreateEntriesController() { return {}; }
    virtual void AddEntries() = 0;
    virtual float CurrentValue() const = 0;
    virtual float LastSeenValue() const = 0;
    /// The global index of the first entry of the current group.
    virtual int IndexOffset() const = 0;
    virtual int LastSeenGroupId() const = 0;
    virtual int HighestGroupId() const = 0;
    /// Whether the label stops at the highest requirement.
    virtual bool ClampShownAmount() const = 0;
    virtual void OnWidgetCreated(RewardedMeterReward& /*slot*/) {}
    virtual void TryUpdateLastSeenValue(float value) = 0;
    virtual std::string MainTooltipText() const = 0;
    virtual void OnPreclaimingRewards(ClaimableEntry& /*entry*/, int /*globalIndex*/) {}
    virtual RewardList GetClaimedRewardsFrom(int globalIndex) = 0;
    virtual void ClaimRewardsFrom(int globalIndex) = 0;
    virtual void UpdateLastSeenGroupId(int groupId) = 0;

    void AddEntry(Shared<ClaimableEntry> entry) { _entriesController.AddEntry(std::move(entry)); }
    const Controller& Entries() const { return _entriesController; }

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    DESCRIBED(RewardedMeterBase);

    void RefreshUI();
    void RefreshTierControl();
    /// Writes the value label, held at the highest requirement where the meter says so.
    void ShowCurrentValue(float current);
    void SetShownBar(Ref<RewardedMeterBar> shown, Ref<RewardedMeterBar> hidden);
    void OnClaim(int index);
    void OnSlideInComplete();
    void ShowInfoTooltip();
    void OnFillBegins();
    void OnFillEnds();
    void StopFillSound();
    /// The requirements where the shown group starts and ends.
    std::pair<float, float> GroupSpan() const;

    Ref<RewardedMeterWidgets> _widgets;
    Ref<RewardedMeterBar> _currentShownProgressBar;
    Ref<RewardedMeterBar> _currentHiddenProgressBar;
    bool _isAnimating = false;
    int _changeWhileAnimating = 0;
    int _indexOffset = 0;
    int _currentGroupId = 0;
    int _highestGroupId = 0;
    int _tooltipInstanceId = 0;
    Controller _entriesController;
    Ref<AudioSource> _increaseAudio;
};

/// A meter of entries of class `T`.
template <class T>
class RewardedMeter : public RewardedMeterBase {
protected:
    void AddEntry(Shared<T> entry) { RewardedMeterBase::AddEntry(std::move(entry)); }
};

}  // namespace Brantel::Vovezur
