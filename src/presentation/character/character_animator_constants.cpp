/*
 * Describes the caught clips and the run animation settings under the names that data uses for
 * them, and swaps a set of caught clips into an animator override controller. ApplyTo pairs each
 * clip member with the name of the clip it stands in for.
 */
#include "presentation/character/character_animator_constants.h"

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(CharacterAnimatorConstants::Layer, Base, Pogostick, Jetpack, Sneakers, Hoverboard);

DESCRIBE(CharacterCaughtAnimations) {
    FIELD(Catch01A, "catch_01A");
    FIELD(Catch01B, "catch_01B");
    FIELD(Catch02A, "catch_02A");
    FIELD(Catch02B, "catch_02B");
    FIELD(Catch03, "catch_03");
}

DESCRIBE(CharacterAnimationConfig) {
    FIELD(StartTransitionDuration);
    FIELD(GuardCatchLayer);
    FIELD(CatchLayerWeightSmoothTime);
    FIELD(SuperSneakersOverride);
    FIELD(PogostickOverride);
    FIELD(JetpackOverride);
    FIELD(HoverboardOverride);
}

void CharacterCaughtAnimations::ApplyTo(AnimatorOverrideController& controller) const {
    // The table holds addresses of the members, so no shared handle is copied; Catch02A, for
    // example, goes in under "Avatar_caught_02A".
    const std::pair<const char*, const Shared<AnimationClip>*> clips[] = {{"Avatar_caught_01A", &Catch01A},
                                                                          {"Avatar_caught_01B", &Catch01B},
                                                                          {"Avatar_caught_02A", &Catch02A},
                                                                          {"Avatar_caught_02B", &Catch02B},
                                                                          {"Avatar_caught_03", &Catch03}};
    for (const auto& [name, clip] : clips) {
        // Null clips are passed on too, so an override left by an earlier set cannot outlive this
        // call.
        controller.SetOverride(name, *clip);
    }
}

}  // namespace Brantel::Vovezur
