/*
 * Keeps the world's bend in two global shader floats and reads it back from there, so there is no
 * second copy here and the header's enabled test follows whatever values the globals hold.
 */
#include "runner/track/effects/bend_shader_controller.h"

#include "platform/render/shader.h"
#include "runner/track/effects/shader_constants.h"

namespace Brantel::Vovezur {

BendShaderController& BendShaderController::Instance() {
    static BendShaderController instance;
    return instance;
}

void BendShaderController::ApplyBend(float x, float y) {
    Shader::Globals().SetFloat(ShaderConstants::_BendX, x);
    Shader::Globals().SetFloat(ShaderConstants::_BendY, y);
}

Vector2 BendShaderController::GetBend() const {
    return {Shader::Globals().GetFloat(ShaderConstants::_BendX), Shader::Globals().GetFloat(ShaderConstants::_BendY)};
}

}  // namespace Brantel::Vovezur
