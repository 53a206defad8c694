#pragma once

#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class ParticleSystem;
class TextLabel;
}  // namespace Brantel

namespace Brantel::Vovezur {

class UIAnimation;
enum class ScoreMultiplierType;

/// The top bar's multiplier icon. A badge beside it says that more than the mission sets adds to the multiplier, and
/// a gain flies in as the icon of its kind with the amount on it, bursting where it lands.
class MultiplierIcon final : public Component {
public:
    /// Raised when a gain has landed.
    Event<> OnAnimationDone;

    /// The badge shows exactly while a bonus multiplier applies.
    void Refresh();
    /// Nothing for an amount below 1.
    void TriggerFlyToAnimation(int amount, ScoreMultiplierType type);
    void HandleAnimationDone();
    bool IsFlying() const;
    /// What flies: once a gain has flown, it lies on the overlay with the other flights, no longer below the icon.
    Ref<SceneObject> FlyToAnimationRoot() const { return _flyToAnimationRoot; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    DESCRIBED(MultiplierIcon);

    Routine SetStarTextAtEndOfFrame(int amount);
    void MoveFlightAboveViews();

    Ref<SceneObject> _secondaryMultiplierIcon;
    Ref<Image> _animatedIcon;
    Ref<UIAnimation> _uiAnimation;
    Ref<TextLabel> _animatedStarText;
    Ref<ParticleSystem> _particleSystem;
    Ref<SceneObject> _flyToAnimationRoot;
};

}  // namespace Brantel::Vovezur
