#pragma once

#include <string>

#include "platform/scene/routine.h"
#include "ui/navigation/slice.h"

namespace Brantel {
class ClipPlayer;
}  // namespace Brantel

namespace Brantel::Vovezur {

class FadingText;
enum class TutorialSteps;

/// The first run's tutorial view: the double-tap prompt of the board steps, and the messages of the others.
class TutorialSlice : public Slice {
    DESCRIBED(TutorialSlice);

public:
    static constexpr const char* DoubleTapForHoverboardKey = "ui.tutorial.doubleTapForHoverboard";

    void PrepareHide() override;

private:
    void OnPrepare() override;

    void OnShowStepUI(TutorialSteps step);
    void OnHideStepUI(TutorialSteps step);
    void ShowPrompt(bool once);
    void HidePrompt();
    /// Shown for `_displayTime`, then faded out over `_fadeTime`.
    void ShowFadeText(const std::string& key);
    void ShowText(const std::string& key);
    Routine HideAfterRealSeconds(float seconds);

    Ref<FadingText> _text;
    float _displayTime = 2;
    float _fadeTime = 1;
    Ref<ClipPlayer> _hoverboardAnimation;
    bool _forceHoverboardInteraction = false;
    RoutineHandle _hideRoutine;
};

/// Shows the element of the board prompt that fits the game data's choice of a forced interaction.
class HoverboardTutorialHandler : public Component {
    DESCRIBED(HoverboardTutorialHandler);

    void OnCreated() override;

    Ref<SceneObject> _forcedTutorialElement;
    Ref<SceneObject> _regularTutorialElement;
};

}  // namespace Brantel::Vovezur
