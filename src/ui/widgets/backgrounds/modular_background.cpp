/*
 * Colours and moves the layers of a menu background. Registered choosers pick a schema id for a
 * navigation context, and the receiver paints a schema's colours onto whichever layers are set.
 * Apart from that, one component turns the ray layers each frame, and another shows particle rings
 * by direction and ramps their speed along a curve.
 */
#include "ui/widgets/backgrounds/modular_background.h"

#include <algorithm>
#include <vector>

#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/shared.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "ui/widgets/backgrounds/background_cylinder_particles.h"
#include "ui/widgets/effects/shape_effects.h"

namespace Brantel::Vovezur {

DESCRIBE(ModularBackgroundColorSchema) {
    FIELD(Background);
    FIELD(Glow);
    FIELD(Rays);
    FIELD(Rays_02);
}

DESCRIBE(ModularBackgroundColorReceiver) {
    FIELD(_background, OptionalReference());
    FIELD(_glow, OptionalReference());
    FIELD(_rays, OptionalReference());
    FIELD(_rays_02, OptionalReference());
}

DESCRIBE(ModularBackgroundRayRotater) {
    FIELD(_rays1Transform, RequiredInContent());
    FIELD(_rays1Speed);
    FIELD(_rays2Transform, OptionalReference());
    FIELD(_rays2Speed);
}

DESCRIBE_ENUM(LoadingScreenParticleDirection, None, Forward, Backward, Both);

DESCRIBE(ModularBackgroundParticles) {
    FIELD(_particlesForward, OptionalReference());
    FIELD(_particlesBackward, OptionalReference());
}

namespace {

// Filled while the program's statics are made, before anything reads it.
std::vector<ModularBackgroundSchemaChoice::Choose>& SchemaChoices() {
    // Made on the first call, so registering works whatever order the statics of different source
    // files are made in.
    static std::vector<ModularBackgroundSchemaChoice::Choose> choices;
    return choices;
}

}  // namespace

ModularBackgroundSchemaChoice::ModularBackgroundSchemaChoice(Choose choose) {
    // Choosers are asked in the order they were registered. Across source files that order is not
    // fixed by the language, so two choosers should not both answer for one context.
    SchemaChoices().push_back(choose);
}

std::optional<std::string> ModularBackgroundSchemaChoice::Find(const NavigationContext& context) {
    for (const Choose choose : SchemaChoices()) {
        if (std::optional<std::string> schema = choose(context)) return schema;
    }
    return std::nullopt;
}

std::string ModularBackgroundColorSchema::GetSchemaByContext(const NavigationContext* context,
                                                             std::string_view fallback) {
    // A chooser's answer comes first, then the caller's fallback, and the default id only when
    // that fallback is empty. A null context skips the choosers.
    if (std::optional<std::string> schema = context ? ModularBackgroundSchemaChoice::Find(*context) : std::nullopt) {
        return *std::move(schema);
    }
    return std::string(fallback.empty() ? DefaultSchemaId : fallback);
}

void ModularBackgroundColorReceiver::OnApplySchema(const ModularBackgroundColorSchema& schema) {
    ApplyColor(Ref<Graphic>(_background), schema.Background);
    ApplyColor(Ref<Graphic>(_glow), schema.Glow);
    for (const auto& [rays, color] : {std::pair{_rays, schema.Rays}, {_rays_02, schema.Rays_02}}) {
        ApplyColor(rays, color);
        // A layer with alpha 0 shows nothing, so it needs no redraw.
        if (!rays || color.a == 0) continue;
        // Off and on again, so that the layer is drawn anew in its new colour.
        SceneObject& layer = rays->GetObject();
        // The former setting is put back, so a layer that was switched off stays off.
        const bool active = layer.IsActiveSelf();
        layer.SetActive(false);
        layer.SetActive(active);
    }
}

void ModularBackgroundRayRotater::OnUpdate() {
    // The angle is summed in a field and set whole, not added to the transform's present rotation.
    // At speed 30, a frame of 0.02 seconds adds 0.6. The x and y angles are held at 0.
    _ray1Delta += _rays1Speed * VovezurTime::unscaledDeltaTime;
    _rays1Transform->SetEulerAngles({0, 0, _ray1Delta});
    if (!_rays2Transform) return;
    _ray2Delta += _rays2Speed * VovezurTime::unscaledDeltaTime;
    _rays2Transform->SetEulerAngles({0, 0, _ray2Delta});
}

void ModularBackgroundParticles::SetupParticles(LoadingScreenParticleDirection direction, float speedChangeSeconds,
                                                KeyframeCurve speedCurve) {
    // Must come before the ramp, because a speed reaches only the copies that exist when it is
    // set.
    SetParticleState(direction);
    StartRoutine(RampSpeed(speedChangeSeconds, std::move(speedCurve)));
}

void ModularBackgroundParticles::SetParticleState(LoadingScreenParticleDirection direction) {
    // Clears the former copies first, since showing only adds more. With `None` this is all that
    // happens.
    HideParticles();
    const bool forward =
        direction == LoadingScreenParticleDirection::Forward || direction == LoadingScreenParticleDirection::Both;
    const bool backward =
        direction == LoadingScreenParticleDirection::Backward || direction == LoadingScreenParticleDirection::Both;
    if (forward && _particlesForward) _particlesForward->ShowParticles();
    if (backward && _particlesBackward) _particlesBackward->ShowParticles();
}

// The curve is taken by value because the routine goes on after its caller has returned. With 1
// second and frames of 0.4, the curve is read at 0.4, 0.8 and 1.2, so it may be asked a little
// past its end. With 0 seconds the loop never runs, and the speed is left as it was.
Routine ModularBackgroundParticles::RampSpeed(float seconds, KeyframeCurve curve) {
    for (float time = 0; time < seconds;) {
        co_await Wait::Frame();
        time += VovezurTime::unscaledDeltaTime;
        SetSimulationSpeed(curve.Evaluate(time / seconds));
    }
}

void ModularBackgroundParticles::HideParticles() {
    if (_particlesForward) _particlesForward->HideParticles();
    if (_particlesBackward) _particlesBackward->HideParticles();
}

void ModularBackgroundParticles::SetSimulationSpeed(float value) {
    if (_particlesForward) _particlesForward->SetSimulationSpeed(value);
    if (_particlesBackward) _particlesBackward->SetSimulationSpeed(value);
}

}  // namespace Brantel::Vovezur
