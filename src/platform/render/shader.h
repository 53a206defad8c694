#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/shader_property.h"

namespace Brantel {

/// How a draw combines with what is already there.
enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply, DepthOnly };
enum class CullMode { None, Front, Back };

/// Lower queues are drawn first. From `kFirstSorted` on, draws go back to front instead of being batched.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kFirstSorted = 2501;
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// A GLSL ES 3.00 program, compiled on first use for each set of keywords, which it sees as macros.
///
/// The sources leave out `#version` and `precision`. Every uniform (float, vec2, vec3, vec4 or sampler2D) is a
/// property, taken from the material, else from `Shader::Globals()`, else from `defaults`; a missing texture is white.
/// A vertex stage starts with these declarations:
///
///     in vec3 aPosition; in vec4 aColor; in vec2 aUv;
///     in vec3 aNormal;                     // meshes only
///     in vec4 aExtra; in vec4 aColor2;     // flat batches only
///     vec3 ToWorld(vec3 local);            // world axes, relative to the eye
///     vec4 ToClip(vec3 world);
///
/// and a fragment stage with `out vec4 oColor;`. Besides the keywords, a draw defines MAIN_TEXTURE when it has one,
/// PREMULTIPLIED_TEXTURE when that is premultiplied (the output must then be too), and BLEND_ADDITIVE or
/// BLEND_MULTIPLY.
struct Shader {
    std::string name;
    std::string vertex;
    std::string fragment;
    /// What a new material starts with.
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    std::vector<std::string> keywords;
    PropertySet defaults;
    /// For a shader of flat batches that samples "_MainTex" once, at the vertices' own UV, with nothing but the
    /// position moving them: the bias that its `texture()` call gives the level of detail. Such a draw's mipmapped
    /// picture can then leave the levels that it does not sample off the card (`Texture::SampleFromLevel`). Unset,
    /// every level stays on the card.
    std::optional<float> mainTextureLevelBias;

    /// The result lives as long as the process. Registering a name again returns the first shader.
    static const Shader& Register(Shader shader);
    /// Null for an unknown name. The built-in ones are "toy", "unlit", "sky", "skyline", "depth" and "flat".
    static const Shader* Find(std::string_view name);

    /// Properties shared by all materials.
    static PropertySet& Globals();
};

}  // namespace Brantel
