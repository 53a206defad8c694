/*
 * Holds the GLSL for text and for image effects, and wraps it in Shader records that blend by
 * alpha and use neither culling nor depth test. Both shaders read per-vertex data from `extra`:
 * text its edge and softness, effects the place in the mesh that Graphic stores there. The effect
 * shader is registered during static initialization, the text shader on the first call of
 * TextMaterial.
 */
#include "platform/canvas/graphics/canvas_shaders.h"

#include "platform/canvas/text/glyph_atlas.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"

namespace Brantel {
namespace {

// The second colour's alpha is multiplied by the first's, so fading a text fades its outline and
// shadow too. `flat` takes one vertex's value for a whole triangle, so its vertices must agree on
// the edge.
constexpr const char* kTextVertex = R"(
out vec4 vColor;
out vec2 vUv;
flat out vec2 vEdge;
void main() {
    vColor = mix(aColor, vec4(aColor2.rgb, aColor2.a * aColor.a), aExtra.z);
    vUv = aUv;
    vEdge = aExtra.xy;
    gl_Position = ToClip(ToWorld(aPosition));
})";

// Coverage is 0.5 where the field equals the edge, and the ramp is one pixel plus the softness
// wide. With 0.1 of distance per pixel and no softness, a field 0.05 above the edge gives 0.05 /
// 0.1 + 0.5 = 1.
constexpr const char* kTextFragment = R"(
uniform sampler2D _MainTex;
uniform float _MainTexRows;
uniform float _DistancePerUv;
in vec4 vColor;
in vec2 vUv;
flat in vec2 vEdge;
void main() {
    float distancePerPixel = length(dFdx(vUv)) * _DistancePerUv;
    // The card holds only the atlas's lower rows.
    float field = texture(_MainTex, vec2(vUv.x, vUv.y * _MainTexRows)).r;
    float coverage = (field - vEdge.x) / (distancePerPixel + vEdge.y) + 0.5;
    oColor = vec4(vColor.rgb, vColor.a * clamp(coverage, 0.0, 1.0));
})";

constexpr const char* kEffectVertex = R"(
out vec4 vColor;
out vec2 vUv;
out vec2 vPlace;
void main() {
    vColor = aColor;
    vUv = aUv;
    vPlace = aExtra.xy;
    gl_Position = ToClip(ToWorld(aPosition));
})";

// The sweep runs from corner (0, 0) to (1, 1), where the dot product is 1: at a progress of 1.2 a
// wipe gives (1.2 - 1) / 0.2 = 1 there, fully shown. Greyscale comes before shine and flash, so
// the effect colour keeps its hue.
constexpr const char* kEffectFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _EffectColor;
uniform float _MaskProgress;
uniform float _Multiplier;
in vec4 vColor;
in vec2 vUv;
in vec2 vPlace;
const float kBand = 0.2;  // So the edge has left the image at a progress of 1.2.
void main() {
    vec4 color = texture(_MainTex, vUv) * vColor;
    float behindEdge = (_MaskProgress - dot(vPlace, vec2(0.8, 0.2))) / kBand;
#ifdef GREYSCALE
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef WIPE
    color.a *= clamp(behindEdge, 0.0, 1.0);
#endif
#ifdef SHINE
    // A shine goes from -1 to 1, and its band has left the image at either end.
    float shineEdge = (_MaskProgress * 1.2 - dot(vPlace, vec2(0.8, 0.2))) / kBand;
    float shine = smoothstep(0.0, 0.6, 1.0 - abs(2.0 * shineEdge - 1.0));
    color.rgb = mix(color.rgb, _EffectColor.rgb, _EffectColor.a * shine);
#endif
#ifdef FLASH
    color.rgb = mix(color.rgb, _EffectColor.rgb, _EffectColor.a * clamp(_Multiplier, 0.0, 1.0));
#endif
    oColor = color;
})";

Shader CanvasShader(const char* name, const char* vertex, const char* fragment) {
    Shader shader;
    shader.name = name;
    shader.vertex = vertex;
    shader.fragment = fragment;
    shader.blend = BlendMode::Alpha;
    shader.cull = CullMode::None;
    shader.depthTest = false;
    return shader;
}

Shader TextShader() {
    Shader shader = CanvasShader("text", kTextVertex, kTextFragment);
    // Converts a UV step to texels, then to field units, taking the field's range as twice the
    // reach. The float literal keeps this from being an integer division.
    shader.defaults.SetFloat("_DistancePerUv", GlyphAtlas::kSize / (2.0f * GlyphAtlas::kReachTexels));
    return shader;
}

Shader EffectShader() {
    Shader shader = CanvasShader("image_effect", kEffectVertex, kEffectFragment);
    shader.mainTextureLevelBias = 0;
    shader.defaults.SetColor("_EffectColor", Color::White());
    return shader;
}

// Materials in content find it by name.
[[maybe_unused]] const Shader& kEffectShader = Shader::Register(EffectShader());

}  // namespace

const Material& TextMaterial() {
    // Built once, on first use, and shared by all callers.
    static const Material material(Shader::Register(TextShader()));
    return material;
}

}  // namespace Brantel
