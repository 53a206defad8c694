#pragma once

#include <string>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/base/maths.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class CanvasGroup;
class RectTransform;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SeasonTokenDisplayWidget;

class BoosterPanel;
class ChallengeObjectiveBanner;
class MultiplierDisplayWidget;
class GameModeInfo;
class MilestoneWidgetController;
class PowerupIndicator;
class RunSessionData;
class ScoreMultiplierEffects;
class TextAutoSizeHelper;

/// The HUD of a run: coins, score, the multiplier, the pause button. It follows the run session data's change events,
/// and each showing refreshes it from them, so nothing is lost while it is hidden.
class GameScreen final : public Slice {
public:
    /// The pause button's action.
    void PauseButtonClicked();
    void UpdateContext() override;
    void PrepareHide() override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPrepare() override;

private:
    DESCRIBED(GameScreen);

    void SetCountersVisibility();
    void SetScoreMultiplierVisibility();
    void ShowCoins();
    void ShowPoints();
    void UpdatePauseButtonState();
    void HandleCharacterDied();
    void HandleSeasonTokenPickup();
    void OnIndicatorShown(const Ref<PowerupIndicator>& indicator);
    void OnIndicatorHidden(const Ref<PowerupIndicator>& indicator);
    void SortIndicators();

    Ref<BoosterPanel> _boosterPanel;
    Ref<TextLabel> _coinsText;
    Ref<SceneObject> _coinsRoot;
    Ref<SceneObject> _pauseButton;
    Ref<CanvasGroup> _pauseButtonCanvas;
    float _fadeDuration = 0.5f;
    float _fadeDelay = 0.3f;
    Ref<TextAutoSizeHelper> _autoSizedScoreText;
    Ref<ScoreMultiplierEffects> _scoreMultiplierEffects;
    Ref<SceneObject> _defaultMultiplierIcon;
    Ref<MultiplierDisplayWidget> _multiplierDisplayWidget;
    /// Those shown are sorted by the time that they have left, into two columns from `_powerupBasePos`.
    std::vector<Ref<PowerupIndicator>> _powerupIndicators;
    float _powerupsOffsetX = 646;
    float _powerupsOffsetY = 220;
    Ref<RectTransform> _powerupBasePos;
    std::vector<Ref<PowerupIndicator>> _activeIndicators;
    /// Counts itself up on each token gained.
    Ref<SeasonTokenDisplayWidget> _seasonTokenDisplay;
    /// States the challenge's next target at the start of a challenge run, then hands over to the goal ticker. It
    /// shows only while the run was neither revived nor paused.
    Ref<ChallengeObjectiveBanner> _challengeObjectiveBanner;
    Ref<MilestoneWidgetController> _challengeMilestoneWidget;
    /// Where a developer build may put its overlays; the screen itself does nothing with it.
    Ref<SceneObject> _debugGroup;

    RunSessionData* _runSessionData = nullptr;
    Shared<GameModeInfo> _gameModeInfo;
    int _lastCoinPickup = -1;
    int _lastPointsEarned = -1;
    Tween _pauseButtonTween;
    std::string _stringBuilder;
};

}  // namespace Brantel::Vovezur
