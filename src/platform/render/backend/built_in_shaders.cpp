/*
 * Builds the list of built-in shaders, each a pair of GLSL sources with its draw state and default
 * properties. Several shaders share a source: "toy" is "unlit" with the keyword LIT, and sky and
 * skyline end in the same fragment stage. Defaults are matched to uniforms by name, so a rename
 * must be made in both places. The sources use aPosition, ToWorld, ToClip and oColor without
 * declaring them, so these must be supplied when they are compiled.
 */
#include "platform/render/backend/built_in_shaders.h"

// Light and fog are worked out for each vertex, and a fragment does next to nothing: on a software rasteriser the
// fragments are where the time goes.

namespace Brantel {

namespace {

// Positions are relative to the eye once through ToWorld, so their length is the fog distance.
// WorldNormal uses cross products of the model's axes, which keeps normals right under uneven
// scale; the sign undoes mirroring. With fog from 400 to 1000, a vertex at 700 gets (700 - 400) /
// 600 = 0.5. Additive and multiply blends fade their alpha instead of taking on fog colour. The
// bend comes last, so light and fog see the straight world; it grows with the square of the
// distance: 0.001 at 100 ahead shifts by 10.
constexpr const char* kSurfaceVertex = R"(
uniform vec3 uEye;
uniform float uTime;
uniform vec2 uBend;
uniform vec2 uFog;  // Start, and 1 / length.
uniform vec3 uFogColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbientAbove;
uniform vec3 uAmbientBelow;
uniform vec4 uFixedView;  // The direction to the eye of an orthographic view, whose w is 1.

uniform vec4 _Color;
uniform float _Multiplier;
uniform float _FogMultiplier;
uniform float _RimPower;
uniform float _RimAmount;
uniform vec3 _RimColor;
uniform float _Gloss;
uniform vec4 _MainTex_ST;
uniform vec2 _ScrollSpeed;
uniform float _DisplaceStrength;
uniform float _DisplaceScrollSpeed;
uniform float _FrameTime;
uniform float _SecondsPerFrame;
uniform vec3 _PlayerPos;
uniform vec2 _MeshSize;
uniform vec2 _ColorSize;
uniform float _AlternateColorValue;

out vec4 vColor;
#ifdef MAIN_TEXTURE
out vec2 vUv;
out vec3 vAdded;
#endif
#ifdef INDENT_ENABLED
uniform sampler2D _IndentTex;
#endif

float NearPlayer(vec3 world, vec2 range) {
    return 1.0 - smoothstep(range.x, range.y + 0.001, distance(world.xz, _PlayerPos.xz - uEye.xz));
}

vec3 WorldNormal() {
    vec3 x = cross(aModel1.xyz, aModel2.xyz);
    vec3 normal = vec3(dot(x, aNormal), dot(cross(aModel2.xyz, aModel0.xyz), aNormal),
                       dot(cross(aModel0.xyz, aModel1.xyz), aNormal));
    return normalize(normal) * sign(dot(aModel0.xyz, x));
}

void main() {
    vec3 local = aPosition;
    vec4 color = aColor * _Color;
#ifdef DISPLACEMENT_ENABLED
    local += aNormal * _DisplaceStrength * sin(uTime * _DisplaceScrollSpeed + dot(local, vec3(0.21, 0.17, 0.13)));
#endif
#ifdef FRAME_BLEND_ENABLED
    local += aNormal * _DisplaceStrength * _FrameTime / max(_SecondsPerFrame, 0.001);
#endif
#ifdef INDENT_ENABLED
    float indent = texture(_IndentTex, aUv).r;
    local.y -= indent * _DisplaceStrength;
    color.rgb *= 1.0 - 0.25 * indent;
#endif
#ifdef GROW_ENABLED
    local.y *= NearPlayer(ToWorld(local), _MeshSize);
#endif
    vec3 world = ToWorld(local);
#ifdef ALTERNATE_COLORS_ENABLED
    vec3 grey = vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11)));
    color.rgb = mix(grey, color.rgb, max(_AlternateColorValue, NearPlayer(world, _ColorSize)));
#endif

    float range = max(length(world), 0.0001);
    vec3 added = vec3(0.0);
#ifdef LIT
    vec3 normal = WorldNormal();
    vec3 toEye = mix(-world / range, uFixedView.xyz, uFixedView.w);
    float sunlit = clamp(dot(normal, uToLight) * 0.85 + 0.15, 0.0, 1.0);
    color.rgb *= mix(uAmbientBelow, uAmbientAbove, normal.y * 0.5 + 0.5) + uLightColor * sunlit;
    // Floors are always seen at a grazing angle, and would be all rim.
    float rim = pow(clamp(1.0 - dot(normal, toEye), 0.0001, 1.0), _RimPower) * (1.0 - normal.y * normal.y);
    added = _RimColor * (rim * _RimAmount);
    added += _Gloss * pow(max(dot(normal, normalize(uToLight + toEye)), 0.0001), 14.0);
#endif
    color.rgb *= _Multiplier;

    float fog = clamp((range - uFog.x) * uFog.y, 0.0, 1.0) * _FogMultiplier;
#if defined(BLEND_ADDITIVE) || defined(BLEND_MULTIPLY)
    color.a *= 1.0 - fog;
#else
    color.rgb *= 1.0 - fog;
    added = mix(added, uFogColor, fog);
#endif

#ifdef MAIN_TEXTURE
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw + fract(_ScrollSpeed * uTime);
    vColor = color;
    vAdded = added;
#else
    vColor = vec4(color.rgb + added, color.a);
#endif

#ifndef NO_BEND
    float ahead = max(world.z, 0.0);
    world.xy += uBend * (ahead * ahead);
#endif
    gl_Position = ToClip(world);
}
)";

// The added light and fog colour join after the texture, so that it does not tint them, and they
// leave alpha alone. The alpha test therefore sees vertex alpha times texture alpha. For
// BLEND_MULTIPLY, scaling by alpha carries the fog's fade into the colour.
constexpr const char* kSurfaceFragment = R"(
in vec4 vColor;
#ifdef MAIN_TEXTURE
in vec2 vUv;
in vec3 vAdded;
uniform sampler2D _MainTex;
#endif
uniform float _AlphaKillValue;

void main() {
    vec4 color = vColor;
#ifdef MAIN_TEXTURE
    color = color * texture(_MainTex, vUv) + vec4(vAdded, 0.0);
#endif
#ifdef ALPHA_KILL_ENABLED
    if (color.a < _AlphaKillValue) discard;
#endif
#ifdef BLEND_MULTIPLY
    color.rgb *= color.a;
#endif
    oColor = color;
}
)";

// Both vertex stages that feed this one have already mixed in their haze.
constexpr const char* kColorFragment = R"(
in vec4 vColor;

void main() {
    oColor = vColor;
}
)";

// The mesh's x and y are used directly as clip coordinates, so it must span -1..1 to fill the
// view. `height` is the y of a unit view direction, 0 at the horizon. Haze is full at -0.09 and
// gone at 0.03; halfway, at -0.03, it is 0.5. An uFog.y of zero turns it off.
constexpr const char* kSkyVertex = R"(
uniform vec3 uViewRight;  // Both reach the edge of the view at distance 1.
uniform vec3 uViewUp;
uniform vec3 uViewForward;
uniform vec2 uFog;
uniform vec3 uFogColor;
uniform vec3 _TopColor;
uniform vec3 _BottomColor;
uniform float _GradientHeight;
out vec4 vColor;

void main() {
    float height = normalize(uViewForward + uViewRight * aPosition.x + uViewUp * aPosition.y).y;
    vec3 color = mix(_BottomColor, _TopColor, smoothstep(-0.06, _GradientHeight, height));
    float haze = uFog.y > 0.0 ? 1.0 - smoothstep(-0.09, 0.03, height) : 0.0;
    vColor = vec4(mix(color, uFogColor, haze), 1.0);
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}
)";

constexpr const char* kSkylineVertex = R"(
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec3 uToLight;
uniform vec4 _Color;
uniform vec4 _GradientA;
uniform vec4 _GradientB;
uniform vec2 _HeightRange;
uniform float _Haze;
out vec4 vColor;

void main() {
    vec3 world = ToWorld(aPosition);
    float height = smoothstep(_HeightRange.x, _HeightRange.y, world.y + uEye.y);
#if defined(COLOR_MODE_FULL)
    vec4 color = _Color;
#elif defined(COLOR_MODE_GRADIENT)
    vec4 color = mix(_GradientA, _GradientB, height);
#else
    vec4 color = aColor;
#endif
    color.rgb *= 0.95 + 0.07 * dot(aNormal, uToLight);
    vColor = vec4(mix(color.rgb, uFogColor, mix(1.0, _Haze, height)), color.a);
    gl_Position = ToClip(world);
}
)";

constexpr const char* kDepthVertex = R"(
void main() {
    gl_Position = ToClip(ToWorld(aPosition));
}
)";

constexpr const char* kDepthFragment = R"(
void main() {
    oColor = vec4(0.0);
}
)";

/// As in the flat fragment stage's `texture()` call.
constexpr float kFlatLevelBias = -0.45f;

// A premultiplied texel already holds its own alpha, so the vertex colour must bring its alpha as
// well. White at alpha 0.5 over a texel of 0.5 in all channels gives 0.25 throughout; without the
// step the colour would stay at 0.5 against an alpha of 0.25.
constexpr const char* kFlatVertex = R"(
uniform vec4 _Color;
out vec4 vColor;
#ifdef MAIN_TEXTURE
out vec2 vUv;
#endif

void main() {
    vColor = aColor * _Color;
#ifdef PREMULTIPLIED_TEXTURE
    vColor.rgb *= vColor.a;
#endif
#ifdef MAIN_TEXTURE
    vUv = aUv;
#endif
    gl_Position = ToClip(ToWorld(aPosition));
}
)";

// The negative bias picks a sharper mip level, as if the texture were drawn about 1.37 times
// larger. The number is a literal in the text, so it must be changed together with kFlatLevelBias.
constexpr const char* kFlatFragment = R"(
in vec4 vColor;
#ifdef MAIN_TEXTURE
in vec2 vUv;
uniform sampler2D _MainTex;
#endif

void main() {
    oColor = vColor;
#ifdef MAIN_TEXTURE
    oColor *= texture(_MainTex, vUv, -0.45);
#endif
}
)";

Shader Unlit() {
    Shader shader{.name = "unlit", .vertex = kSurfaceVertex, .fragment = kSurfaceFragment};
    shader.defaults.SetColor("_Color", Color::White());
    shader.defaults.SetFloat("_Multiplier", 1);
    shader.defaults.SetFloat("_FogMultiplier", 1);
    // Scale in the first two, offset in the last two: these values leave the texture coordinates
    // as they are.
    shader.defaults.SetVector("_MainTex_ST", {1, 1, 0, 0});
    shader.defaults.SetFloat("_DisplaceStrength", 1);
    shader.defaults.SetFloat("_DisplaceScrollSpeed", 2);
    // Has an effect only where ALPHA_KILL_ENABLED is defined.
    shader.defaults.SetFloat("_AlphaKillValue", 0.5f);
    return shader;
}

Shader Toy() {
    Shader shader = Unlit();
    shader.name = "toy";
    shader.keywords = {"LIT"};
    // A higher power narrows the rim. On an upright face whose normal has a dot product of 0.5
    // with the direction to the eye, the rim is 0.5 cubed, 0.125, and 0.16 of that is 0.02 of the
    // rim colour.
    shader.defaults.SetFloat("_RimPower", 3);
    shader.defaults.SetFloat("_RimAmount", 0.16f);
    shader.defaults.SetColor("_RimColor", {1, 0.95f, 0.85f});
    return shader;
}

Shader Sky() {
    Shader shader{
        .name = "sky", .vertex = kSkyVertex, .fragment = kColorFragment, .cull = CullMode::None, .depthTest = false};
    shader.defaults.SetColor("_TopColor", {0.2f, 0.58f, 0.98f});
    shader.defaults.SetColor("_BottomColor", {0.75f, 0.9f, 1});
    // The sine of an elevation: the top colour is reached about 19 degrees above the horizon.
    shader.defaults.SetFloat("_GradientHeight", 0.32f);
    return shader;
}

Shader Skyline() {
    Shader shader{.name = "skyline", .vertex = kSkylineVertex, .fragment = kColorFragment};
    for (const char* color : {"_Color", "_GradientA", "_GradientB"}) {
        shader.defaults.SetColor(color, Color::White());
    }
    // The shader reads a vec2, so the last two numbers go unused.
    shader.defaults.SetVector("_HeightRange", {-70, 110, 0, 0});
    shader.defaults.SetFloat("_Haze", 0.25f);
    return shader;
}

// Neither stage declares a uniform, so there are no defaults to set.
Shader Depth() {
    return {.name = "depth", .vertex = kDepthVertex, .fragment = kDepthFragment, .blend = BlendMode::DepthOnly};
}

// With culling off, a mirrored quad still shows; with no depth test, draw order alone decides what
// covers what.
Shader Flat() {
    Shader shader{.name = "flat",
                  .vertex = kFlatVertex,
                  .fragment = kFlatFragment,
                  .blend = BlendMode::Alpha,
                  .cull = CullMode::None,
                  .depthTest = false,
                  .mainTextureLevelBias = kFlatLevelBias};
    shader.defaults.SetColor("_Color", Color::White());
    return shader;
}

}  // namespace

// Each call builds the shaders anew, so changing a returned one does not affect later calls.
std::vector<Shader> BuiltInShaders() {
    return {Toy(), Unlit(), Sky(), Skyline(), Depth(), Flat()};
}

}  // namespace Brantel
