#pragma once

#include <string>

#include "platform/animation/tween.h"
#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The HUD's multiplier label: it counts up to the run's total multiplier and blinks in the colour of a new booster
/// tier, double score or the mystery bonus. Its animations run on unscaled time.
class ScoreMultiplierEffects final : public Component {
public:
    static constexpr char MultiplierPrefix = 'x';

    /// Called by the HUD each time it is prepared; the label text is built in the given builder.
    void Initialize(std::string& stringBuilder);
    void UpdateMultiplierValue(bool immediate);
    void TryRefreshMultiplierText();
    Color GetNonBlinkColor() const;

    int DisplayedValue() const { return _multiplierDisplayValue; }
    bool IsBlinking() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    DESCRIBED(ScoreMultiplierEffects);

    void HandleBoosterApplied(int value);
    void HandleMysteryApplied(int value);
    void HandleDoubleScoreApplied(bool active);
    void HandleBaseMultiplierUpdated();
    void StopBlinks();
    void SetBlinkColor(Color blinkColor, float frequency, float elapsed);
    void EndBlink(RoutineHandle& handle);
    Routine BoosterBlink();
    Routine DoublerBlink();
    Routine MysteryBlink();

    Ref<TextLabel> _label;
    float _countupTime = 2.5f;
    Color _idleColor{1, 0.922f, 0.016f, 1};
    Color _scoreBoosterBlinkColor{0, 0, 1, 1};
    Color _scoreDoublerPowerupBlinkColor{0, 1, 0, 1};
    Color _mysteryPowerupColor{0, 1, 1, 1};
    float _blinkFrequency = 3;
    float _mysteryBlinkFrequency = 6;
    float _boosterBlinkingDuration = 4;
    Color _eventScoreColor{0, 1, 1, 1};

    RoutineHandle _boosterBlinkingRoutine;
    RoutineHandle _doublerBlinkingRoutine;
    RoutineHandle _mysteryMultiplierBlinkingRoutine;
    float _boosterBlinkTime = 0;
    int _lastMultiplier = 0;
    int _multiplierDisplayValue = 0;
    Tween _tweener;
    std::string* _stringBuilder = nullptr;
    std::string _ownBuilder;
};

}  // namespace Brantel::Vovezur
