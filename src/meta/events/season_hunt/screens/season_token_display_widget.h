#pragma once

#include <string>

#include "meta/events/season_hunt/season_hunt.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace Brantel {
class CanvasGroup;
class ClipPlayer;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class SeasonHuntTokenImageLoader;

/// The run's counter of season tokens, "5/12" within the current tier's step. Shown only in a mode that spawns
/// season tokens, once tokens spawn for the player. A pickup that unlocks a tier shows the step just completed as full,
/// glows, and slides the next step in.
class SeasonTokenDisplayWidget final : public Component {
public:
    static constexpr auto SlideOutClip = "TokenSlideOut";
    static constexpr auto SlideInClip = "TokenSlideIn";

    /// The tokens shown against the step shown: after a pickup that unlocked a tier (the last unlocked tier moved
    /// on), the step just completed as full; after a pickup within a tier, the step the pickup reached; else, and
    /// after the slide, the current step.
    struct Step {
        int Value = 0;
        int Target = 0;
    };
    static Step DisplayedStep(const SeasonHunt& season, bool isPickup, bool afterAnimation, bool unlockedTier);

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
    Ref<CanvasGroup> _progressTextGroup;
    Ref<CanvasGroup> _timeGatedGroup;
    Ref<ClipPlayer> _animation;
    Ref<ClipPlayer> _glowAnimation;
    /// Seconds that the full step stays before it slides out.
    float _slideOutDelay = 1.0f;
    bool _debug = false;
    int _lastUnlockedTierIndex = -1;
    std::string _shownText;
    RoutineHandle _animating;
};

}  // namespace Brantel::Vovezur
