/*
 * Draws a black-out circle whose size follows one material value. `SetMaskProgress` writes the
 * uniform that the fragment stage turns into a radius in pixels, and the static reference
 * registers the shader during start-up, before content asks for it.
 */
#include "ui/navigation/transitions/cover_shader.h"

#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace Brantel::Vovezur {
namespace {

constexpr const char* kVertex = R"(
out vec4 vColor;
out vec2 vUv;
out vec2 vScreen;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = ToClip(ToWorld(aPosition));
    vScreen = gl_Position.xy / gl_Position.w;
})";

// The derivatives give half the screen in pixels: at 1920 by 1080 `vScreen.x` grows by 2/1920 per
// pixel, so `halfScreen` is (960, 540). A corner then lies about 1101.5 pixels from the middle,
// and the 2 added to the radius keep it opaque at full cover in spite of the one-pixel soft edge.
// With a `_MaskRange` of (1.2, 0), progress 0.6 gives half the full radius. The two ends must
// differ, as their difference is a divisor.
constexpr const char* kFragment = R"(
uniform sampler2D _MainTex;
uniform float _MaskProgress;
uniform vec4 _MaskRange;
in vec4 vColor;
in vec2 vUv;
in vec2 vScreen;
void main() {
    vec2 halfScreen = 1.0 / abs(vec2(dFdx(vScreen.x), dFdy(vScreen.y)));
    float covered = (_MaskProgress - _MaskRange.x) / (_MaskRange.y - _MaskRange.x);
    float radius = covered * (length(halfScreen) + 2.0);
    oColor = texture(_MainTex, vUv) * vColor;
    oColor.a *= clamp(radius - length(vScreen * halfScreen), 0.0, 1.0);
})";

Shader CoverShader() {
    Shader shader;
    shader.name = "cover";
    shader.vertex = kVertex;
    shader.fragment = kFragment;
    shader.blend = BlendMode::Alpha;
    shader.cull = CullMode::None;
    shader.depthTest = false;
    return shader;
}

// Materials in content find it by name.
[[maybe_unused]] const Shader& kCoverShader = Shader::Register(CoverShader());

}  // namespace

void SetMaskProgress(Material& material, float progress) {
    material.SetFloat("_MaskProgress", progress);
}

}  // namespace Brantel::Vovezur
