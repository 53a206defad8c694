#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/shared.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class ClipPlayer;
class Image;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class ActiveReviveBonus;
class AdsButtonWidget;
class BaseReviveHintDisplay;
class ChallengeHeaderWidget;
class PriceDisplay;
class ReviveSystem;
class RunReviveStateInfo;
struct ReviveChoiceInfo;
enum class ReviveChoiceType;

/// The popup after a death when a revive is offered: a countdown, the key price and the player's keys, and a hint of
/// the goal that going on would reach. It books the revive and tells the runner through bus events; all its waits are
/// in real time. A game mode may derive its own screen through the virtual operations.
class RunReviveScreen : public Slice {
public:
    void ReviveWithKeys();
    void StartWatchAd();
    void DisableCountdown();
    void ForceHeadlineNoHint(std::string text);
    void UserClickOutside();
    bool TryCustomBackButtonHandling() override;
    void PrepareHide() override;
    void UpdateSlice() override;

    bool IsDismissed() const { return _dismissed; }
    bool IsCountdownPaused() const { return _countdownPaused; }
    float TimeToAutoDismiss() const { return _timeToAutoDismiss; }

protected:
    void OnPrepare() override;

    virtual std::string AdPlacementOptionsId() const { return "ReviveWithAd"; }
    virtual void SetNoKeyRevive() {}
    virtual void SetNoActiveAds() {}
    virtual void SetNoActiveBonus() {}
    /// The bonus's icons and its line on the ads button.
    struct BonusInfo {
        std::vector<std::string> IconIds;
        std::string Text;
    };
    virtual BonusInfo GetBonusInfo() const;
    /// Null while the offer has no bonus.
    const Shared<ActiveReviveBonus>& ActiveBonus() const { return _activeBonus; }
    virtual void DismissEvent();
    /// Whether the start of an ad is told to the runner, which has a state for it only after a death.
    virtual bool ShouldRaiseAdEvents() const { return true; }

private:
    DESCRIBED(RunReviveScreen);

    void Dismiss();
    void ReportChoice(ReviveChoiceType choice, bool revived);
    void UpdateHint();
    void UpdateChallengeHeader();
    void UpdateKeyCount();
    void PostReviveRequestAnalytics();
    void OnNotEnoughKeysDone(bool success);
    void InitializeAdButton();
    void OnAdClicked();
    void OnAdStarted();
    void BeginRevive();
    void OnAdInfoShown();
    void OnAdInfoSeen();
    void OnPopupClosed();
    void UnsubscribeAdButton();
    void SetUpBonus();
    void ShowBonus();

    std::vector<Ref<SceneObject>> _timerObjects;
    Ref<Image> _timerFill;
    Ref<SceneObject> _keyButton;
    Ref<PriceDisplay> _keyPrice;
    Ref<TextLabel> _keyCountText;
    Ref<SceneObject> _defaultHeadline;
    Ref<TextLabel> _defaultHeadlineText;
    Ref<BaseReviveHintDisplay> _reviveHintDisplay;
    Ref<SceneObject> _reviveHintRoot;
    Ref<AdsButtonWidget> _adsButton;
    /// Shown, and its clips played, a moment after the screen opens with a bonus.
    Ref<SceneObject> _bonusRoot;
    std::vector<Ref<ClipPlayer>> _bonusAnimations;
    /// Shown during a challenge that is not the default one.
    Ref<ChallengeHeaderWidget> _challengeHeader;
    float _bonusAnimationDelay = 0.65f;
    Tween _waitToPlayBonusRoutine;

    Shared<RunReviveStateInfo> _stateInfo;
    Shared<ActiveReviveBonus> _activeBonus;
    Shared<ReviveChoiceInfo> _choiceInfo;
    ReviveSystem* _reviveSystem = nullptr;
    float _autoDismissTime = 0;
    float _timeToAutoDismiss = 0;
    float _outsideClickTime = 0;
    float _delayForUserDismiss = 0;
    bool _countdownPaused = false;
    bool _revived = false;
    bool _waitingForAdReward = false;
    bool _dismissed = false;
    /// Time left for the requested ad to start before the screen says that none came.
    float _fallbackTimer = 0;
    bool _adStarted = false;
};

}  // namespace Brantel::Vovezur
