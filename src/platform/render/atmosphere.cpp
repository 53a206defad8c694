/*
 * Trades a component's atmosphere and bend with the ones in force, and trades them back on
 * disabling. Between the two calls the component holds the previous values, so components enabled
 * together must be disabled in reverse order to restore them.
 */
#include "platform/render/atmosphere.h"

#include <utility>

#include "platform/base/describe.h"
#include "platform/scene/frame_loop.h"

namespace Brantel {

DESCRIBE(Atmosphere) {
    FIELD(fog);
    FIELD(fogColor);
    FIELD(fogStart);
    FIELD(fogEnd);
    FIELD(sky);
    FIELD(lightDirection);
    FIELD(lightColor);
    FIELD(ambientAbove);
    FIELD(ambientBelow);
}

DESCRIBE(SceneAtmosphere) {
    FIELD(_atmosphere);
    FIELD(_bend);
}

namespace {

const ResetStep kReset([] { Atmosphere::Current() = {}; });

void ExchangeGlobal(PropertyId id, float& value) {
    // The old global is read before SetFloat runs, so neither value is lost.
    Shader::Globals().SetFloat(id, std::exchange(value, Shader::Globals().GetFloat(id)));
}

}  // namespace

Atmosphere& Atmosphere::Current() {
    static Atmosphere current;
    return current;
}

void SceneAtmosphere::OnEnabled() {
    Exchange();
}

void SceneAtmosphere::OnDisabled() {
    Exchange();
}

void SceneAtmosphere::Exchange() {
    std::swap(_atmosphere, Atmosphere::Current());
    ExchangeGlobal("_BendX", _bend.x);
    ExchangeGlobal("_BendY", _bend.y);
}

}  // namespace Brantel
