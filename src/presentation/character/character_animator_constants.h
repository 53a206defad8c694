/*
 * Gathers the names through which code talks to the character animators, together with the clip
 * set and settings that content supplies for them. The ids are compile-time constants built from
 * the parameter names, so code that drives an animator shares one spelling. The clip set is
 * applied to an override controller, while the config is plain data that other code reads.
 */
#pragma once

#include <string_view>

#include "platform/animation/animator_types.h"
#include "platform/assets/asset.h"
#include "platform/base/shared.h"
#include "presentation/character/animator_behaviours.h"

namespace Brantel {
class AnimationClip;
class AnimatorOverrideController;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// The parameters that every character animator declares, by these names and types.
struct CharacterAnimatorConstants {
    /// The layers of the run animator.
    enum class Layer { Base = 0, Pogostick = 1, Jetpack = 2, Sneakers = 3, Hoverboard = 4 };

    // The prefix of a constant gives the kind of parameter: trigger, bool, float or int. It has to
    // agree with the setter used, because the id itself is built from the name alone.
    static constexpr AnimatorId ParamTrigger_RunStart{"RunStart"};
    static constexpr AnimatorId ParamTrigger_Reset{"Reset"};
    static constexpr AnimatorId ParamTrigger_Roll{"Roll"};
    static constexpr AnimatorId ParamTrigger_Jump{"Jump"};
    static constexpr AnimatorId ParamBool_Jumping{"Jumping"};
    static constexpr AnimatorId ParamBool_Falling{"Falling"};
    static constexpr AnimatorId ParamBool_SkipFall{"SkipFall"};
    static constexpr AnimatorId ParamFloat_LandSpeed{"LandSpeed"};
    static constexpr AnimatorId ParamTrigger_DoubleJump{"DoubleJump"};
    static constexpr AnimatorId ParamTrigger_DangerousSurface{"DangerousSurface"};
    static constexpr AnimatorId ParamTrigger_LaneChangeLeft{"LaneChangeLeft"};
    static constexpr AnimatorId ParamTrigger_LaneChangeRight{"LaneChangeRight"};
    static constexpr AnimatorId ParamBool_HasHoverboard{"HasHoverboard"};
    static constexpr AnimatorId ParamTrigger_GetOnBoard{"GetOnBoard"};
    static constexpr AnimatorId ParamBool_Grinding{"Grinding"};
    // The text in the braces is what counts for the animator, and it can differ from the constant:
    // this one is "RunSpeedMultiplier". Search for the text, not the constant, when matching it to
    // an animator.
    static constexpr AnimatorId ParamFloat_SpeedMultiplier{"RunSpeedMultiplier"};
    static constexpr AnimatorId ParamBool_HasMagnet{"HasMagnet"};
    static constexpr AnimatorId ParamTrigger_ForceRun{"ForceRun"};
    static constexpr AnimatorId ParamTrigger_Stumble{"Stumble"};
    static constexpr AnimatorId ParamInt_StumbleType{"StumbleType"};
    // The two hit parameters carry a "Stumble" prefix in the animator that their constants leave
    // out.
    static constexpr AnimatorId ParamInt_HorizontalHit{"StumbleHorizontalHit"};
    static constexpr AnimatorId ParamInt_VerticalHit{"StumbleVerticalHit"};
    static constexpr AnimatorId ParamTrigger_Die{"Die"};
    // The animator's name has an extra "By" compared with the constant.
    static constexpr AnimatorId ParamTrigger_HitMovingTrain{"HitByMovingTrain"};
    static constexpr AnimatorId ParamTrigger_StumbleDeath{"StumbleDeath"};
    // Where the plain text is needed as well as the id, the text is declared first and the id is
    // built from it. A rename is then made in one place, and the two cannot drift apart.
    static constexpr std::string_view ParamTrigger_ScrollPose_Name = "ScrollPose";
    static constexpr AnimatorId ParamTrigger_ScrollPose{ParamTrigger_ScrollPose_Name};
    static constexpr std::string_view ParamTrigger_EventScreenPose_Name = "EventScreenPose";
    static constexpr AnimatorId ParamTrigger_EventScreenPose{ParamTrigger_EventScreenPose_Name};
    static constexpr std::string_view ParamTrigger_OutfitChanged_Name = "OutfitChanged";
    static constexpr AnimatorId ParamTrigger_OutfitChanged{ParamTrigger_OutfitChanged_Name};
    static constexpr std::string_view ParamInt_OutfitIndex_Name = "OutfitIndex";
    static constexpr AnimatorId ParamInt_OutfitIndex{ParamInt_OutfitIndex_Name};
    static constexpr std::string_view ParamTrigger_EventBreath_Name = "EventBreath";
    static constexpr AnimatorId ParamTrigger_EventBreath{ParamTrigger_EventBreath_Name};
    static constexpr AnimatorId ParamTrigger_PlayHoverboardPreview{"PlayHoverboardPreview"};
    static constexpr AnimatorId ParamTrigger_PlayHoverboardUnlock{"PlayHoverboardUnlock"};
    static constexpr std::string_view ParamTrigger_UnlockOutfit_Name = "UnlockOutfit";
    static constexpr AnimatorId ParamTrigger_UnlockOutfit{ParamTrigger_UnlockOutfit_Name};
    static constexpr AnimatorId ParamTrigger_HighscoreRunMain{"HighscoreRun_main"};

    // Layers and states are kept as text, unlike the parameters above. This text matches the
    // enumerator Layer::Hoverboard, so a renamed layer has to change in both.
    static constexpr std::string_view Layer_Hoverboard = "Hoverboard";
    static constexpr std::string_view State_HoverboardPreviewIntro = "HoverboardPreviewIntro";
    static constexpr std::string_view State_HoverboardPreviewIdle = "HoverboardPreviewIdle";
    static constexpr std::string_view State_HoverboardUnlockIntro = "HoverboardUnlockIntro";
};

/// The clips of the runner being caught, as a theme's chaser plays them.
struct CharacterCaughtAnimations {
    // A member may be null; ApplyTo still passes it on, so a theme can supply only some of the
    // clips.
    Shared<AnimationClip> Catch01A;
    Shared<AnimationClip> Catch01B;
    Shared<AnimationClip> Catch02A;
    Shared<AnimationClip> Catch02B;
    Shared<AnimationClip> Catch03;

    /// Replaces the clips named "Avatar_caught_*" with these; a missing one puts the original back.
    void ApplyTo(AnimatorOverrideController& controller) const;
};

/// The run character's animation settings.
class CharacterAnimationConfig : public ConfigAsset {
public:
    // The initial values here hold for a config whose data does not set the field.
    float StartTransitionDuration = 0.0f;
    /// The layer that the catch fades in on, above the power layers.
    int GuardCatchLayer = 1;
    float CatchLayerWeightSmoothTime = 0.2f;
    // One override set for each power, in separate members, so a power's clips can change without
    // touching the others.
    AnimationOverrideSet SuperSneakersOverride;
    AnimationOverrideSet PogostickOverride;
    AnimationOverrideSet JetpackOverride;
    AnimationOverrideSet HoverboardOverride;
};

}  // namespace Brantel::Vovezur
