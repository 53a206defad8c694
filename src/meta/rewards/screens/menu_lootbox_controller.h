#pragma once

#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/canvas/ui_component.h"

namespace Brantel {
class Animator;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A loot box that the player squeezes with a press and opens by letting go; what was inside comes out, and a
/// further tap goes on. Its time runs unscaled, and faster once the player hurries it.
/// The model of a loot box in the menus, whose animator squeezes and opens it.
class MenuLootboxController final : public Component {
public:
    static constexpr auto kSqueezeTrigger = "Squeeze";
    static constexpr auto kOpenTrigger = "Open";

    void SqueezeBox();
    void OpenBox();
    /// For the model's own set-up: a box that is hurried plays faster.
    void OverrideOnSpeedup();
    bool HasStars() const { return _hasStars; }

private:
    DESCRIBED(MenuLootboxController);

    Ref<Animator> _animator;
    float _animatorBoostSpeed = 3;
    bool _hasStars = true;
};

}  // namespace Brantel::Vovezur
