#pragma once

#include <string>

#include "platform/animation/tween.h"
#include "platform/base/curve.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class CanvasGroup;
class ParticleSystem;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class ButtonBase;
class ImageLoader;
class MilestoneColorReceiver;
class MilestoneWidgetController;
class NotEnoughCurrencySystem;
struct ChallengeInstanceData;
struct ChallengeUIData;
struct Milestone;

/// At the start of a challenge run, states the next target on the HUD and then hands over to the milestone ticker.
/// The run HUD calls `Initialize` during a challenge that is not the default one, and `UpdateVisuals` when its view
/// is prepared. It stays unloaded without a locked tier or a text, and then never shows.
class ChallengeObjectiveBanner final : public Component {
public:
    static constexpr auto DefaultScoreKey = "ui.run.objective_banner_get_points";

    void Initialize(Shared<ChallengeInstanceData> challengeInstance);
    void AssignMilestoneWidget(Ref<MilestoneWidgetController> controller) { _challengeMilestoneWidget = controller; }
    void UpdateVisuals(bool showElements);
    bool Loaded() const { return _loaded; }
    /// The text for a tier of `requiredScore`, from the challenge's key and the scene's UI data provider.
    std::string BuildLabelText(int requiredScore) const;

private:
    DESCRIBED(ChallengeObjectiveBanner);

    void LoadColorSchema();
    void PlayIconSequence();

    Ref<TextLabel> _tipText;
    Ref<CanvasGroup> _canvasGroup;
    Ref<CanvasGroup> _textCanvasGroup;
    Ref<ImageLoader> _iconLoader;
    Ref<MilestoneColorReceiver> _colorReceiver;
    std::string _scoreKey = DefaultScoreKey;
    std::string _scoreKeySingleRun = DefaultScoreKey;
    float _fadeInDuration = 0.5f;
    float _fadeOutDuration = 1;
    float _fromScale = 1.3f;
    float _waitSeconds = 2;
    KeyframeCurve _iconScaleCurve = KeyframeCurve::EaseInOut(0, 0, 1, 1);
    float _waitToShowTickerSeconds = 0.2f;
    float _iconScaleDuration = 0.3f;

    Shared<ChallengeInstanceData> _challengeInstance;
    Shared<ChallengeUIData> _uiData;
    bool _loaded = false;
    Ref<MilestoneWidgetController> _challengeMilestoneWidget;
    Tween _sequence;
    Tween _iconSequence;
};

/// The tip on the city menu that says how a challenge is won.
class ChallengeSuccessBanner : public Component {
public:
    virtual void SetData(Shared<ChallengeUIData> challengeUIData);

protected:
    Ref<BaseLocalized> _tipText;
    Shared<ChallengeUIData> _challengeUIData;

private:
    DESCRIBED(ChallengeSuccessBanner);
};

/// The tip of a challenge won on a board: a player without boards is pointed at the button that sells them.
class HoverboardChallengeSuccessBanner final : public ChallengeSuccessBanner {
public:
    void SetData(Shared<ChallengeUIData> challengeUIData) override;
    void OnHoverboardButtonClicked();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(HoverboardChallengeSuccessBanner);

    Routine ShowTooltipLater();

    Ref<ButtonBase> _buyHoverboardButton;
    Ref<SceneObject> _noBoardsTooltipAnchor;
    std::string _tooltipLocalizationKey;
    float _tooltipDisplayDelay = 0.5f;
    Ref<NotEnoughCurrencySystem> _notEnoughCurrencySystem;
    int _tooltipInstanceId = 0;
    RoutineHandle _tooltipRoutine;
};

/// Bursts on the runner whenever a challenge milestone is reached. Its particles live under the character.
class ChallengeMilestoneParticleEffect final : public Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    DESCRIBED(ChallengeMilestoneParticleEffect);

    void OnMilestoneCompleted(const Shared<Milestone>& milestone);
    void AttachToRunner();

    Ref<ParticleSystem> _particleSystem;
    bool _attached = false;
};

}  // namespace Brantel::Vovezur
