#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/curve.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "ui/widgets/colors/color_receiver.h"

// The decorative backdrop of the reward view and the loading screen: a coloured base, a glow and two layers of light
// rays that turn slowly, with particle streams that may fly past. Its colours come from a schema of the group below.

namespace Brantel {
class RectTransform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BackgroundCylinderParticles;
class NavigationContext;

/// A schema that a feature asks for from what its view was opened with. Declared at namespace scope beside the
/// feature's state info; the first that answers for a context wins.
class ModularBackgroundSchemaChoice {
public:
    using Choose = std::optional<std::string> (*)(const NavigationContext& context);

    explicit ModularBackgroundSchemaChoice(Choose choose);

    static std::optional<std::string> Find(const NavigationContext& context);
};

struct ModularBackgroundColorSchema final : UIColorSchema {
    static constexpr std::string_view YellowSchemaId = "yellow_background";
    static constexpr std::string_view DefaultSchemaId = "blue_background";
    static constexpr std::string_view EpicSchemaId = "purple_background";

    /// The schema for a screen opened with this context: the fallback, or the default one without a fallback.
    static std::string GetSchemaByContext(const NavigationContext* context, std::string_view fallback = {});

    Color Background{0, 0, 1, 1};
    Color Glow{1, 1, 1, 1};
    Color Rays{1, 1, 1, 0.25f};
    Color Rays_02{1, 1, 1, 0.25f};
};

/// Colours the base, the glow and the ray layers. Each part is optional; a colour with no alpha hides its part.
class ModularBackgroundColorReceiver final : public UIElementColorReceiver<ModularBackgroundColorSchema> {
private:
    DESCRIBED(ModularBackgroundColorReceiver);

    void OnApplySchema(const ModularBackgroundColorSchema& schema) override;

    Ref<Image> _background;
    Ref<Image> _glow;
    Ref<SquareRepeatImageEffect> _rays;
    Ref<SquareRepeatImageEffect> _rays_02;
};

/// Turns the ray layers about the screen's normal, in real time, whatever the game's time scale.
class ModularBackgroundRayRotater final : public Component {
private:
    DESCRIBED(ModularBackgroundRayRotater);

    void OnUpdate() override;

    Ref<RectTransform> _rays1Transform;
    float _rays1Speed = -10;  // Degrees a second.
    Ref<RectTransform> _rays2Transform;
    float _rays2Speed = -10;
    float _ray1Delta = 0;
    float _ray2Delta = 0;
};

enum class LoadingScreenParticleDirection { None = 0, Forward = 1, Backward = 2, Both = 3 };

/// Switches the particle streams by direction and ramps their speed. Either stream may be absent.
class ModularBackgroundParticles final : public Component {
public:
    /// Shows the streams of the direction, then runs the speed along the curve (over 0 to 1) for that many seconds.
    /// A ramp that is running goes on beside the new one.
    void SetupParticles(LoadingScreenParticleDirection direction, float speedChangeSeconds, KeyframeCurve speedCurve);
    void HideParticles();
    void SetSimulationSpeed(float value);

private:
    DESCRIBED(ModularBackgroundParticles);

    void SetParticleState(LoadingScreenParticleDirection direction);
    Routine RampSpeed(float seconds, KeyframeCurve curve);

    Ref<BackgroundCylinderParticles> _particlesForward;
    Ref<BackgroundCylinderParticles> _particlesBackward;
};

}  // namespace Brantel::Vovezur
