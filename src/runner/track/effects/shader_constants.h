/*
 * Names the shader properties and keywords that the effects and materials of the track use. One
 * macro list yields both the declarations here and the definitions in the source file, so a
 * property whose member and shader names agree needs a single entry. Those declared after the list
 * have members that differ from their strings, and are written out in both places. Keywords are
 * held as plain text in compile-time constants and become property ids only on request.
 */
#pragma once

#include <array>

#include <string_view>

#include "platform/render/shader_property.h"

namespace Brantel::Vovezur {

// clang-format off
#define VOVEZUR_SHADER_PROPERTIES(X)                                                                                  \
    X(_Displacement) X(_BGDistanceFromPlayer) X(_MainTex) X(_Color) X(_RefColor) X(_RefCube) X(_RefDir)               \
    X(_ScrollSpeed) X(_FogMultiplier) X(_RimPower) X(_RimAmount) X(_RimColor) X(_GradientA) X(_GradientB)             \
    X(_TextScale) X(_TopColor) X(_BottomColor) X(_Multiplier) X(_Power) X(_TextureScrollSpeed)                        \
    X(_DisplaceScrollSpeed) X(_DisplaceStrength) X(_ReflectionDistortion) X(_MainColor) X(_FoamColor)                 \
    X(_AlphaKillValue) X(_ScrollSpeedA) X(_ScrollSpeedB) X(_UvScaleA) X(_UvScaleB) X(_BendX) X(_BendY)                \
    X(_MaskProgress) X(_IconMap) X(_SrcMode) X(_DstMode) X(_CullMode) X(_ZWrite) X(_ZTest) X(_AlternateRefColor)      \
    X(_FrameTime) X(_SecondsPerFrame) X(_OutlineWidth) X(_OutlineColor)
// clang-format on

/// The shaders' properties, resolved once. Not for use during static initialisation.
struct ShaderConstants {
// A listed name serves unquoted as the member and, in the definitions, quoted as the shader's
// name: X(_Color) gives ShaderConstants::_Color, built from "_Color". An entry must therefore have
// the shader's exact spelling, underscore included.
#define VOVEZUR_DECLARE_PROPERTY(name) static const PropertyId name;
    VOVEZUR_SHADER_PROPERTIES(VOVEZUR_DECLARE_PROPERTY)
#undef VOVEZUR_DECLARE_PROPERTY

    static const PropertyId PlayerPos;
    static const PropertyId MeshSize;
    static const PropertyId ColorSize;
    static const PropertyId IndentTex;
    static const PropertyId _AlternateColorRatio;
};

/// A shader keyword, and the name of the property that records it in a material.
struct ShaderKeyword {
    // Builds the id from the name at each call, so the constants below hold only text and need no
    // initialisation at run time.
    PropertyId KeyNumber() const { return property; }

    // Neither view owns its text, which must outlive the keyword, as the string literals below do.
    std::string_view keyword;
    std::string_view property;
};

namespace ShaderKeywords {

// A constant added here does not enter All by itself: that array is listed by hand, and only its
// size is deduced.
constexpr ShaderKeyword VERTEX_COLORS{"VERTEX_COLORS_ENABLED", "_HasVertexColors"};
constexpr ShaderKeyword DISPLACEMENT{"DISPLACEMENT_ENABLED", "_HasDisplacement"};
constexpr ShaderKeyword REFLECTIONS{"REFLECTIONS_ENABLED", "_HasReflections"};
constexpr ShaderKeyword TINT{"TINT_ENABLED", "_HasTint"};
constexpr ShaderKeyword SCROLL{"SCROLL_ENABLED", "_HasScroll"};
constexpr ShaderKeyword RIM{"RIM_ENABLED", "_HasRim"};
constexpr ShaderKeyword OFFSET{"OFFSET_ENABLED", "_HasOffset"};
constexpr ShaderKeyword TEXTURE{"TEXTURE_ENABLED", "_HasTexture"};
constexpr ShaderKeyword SCREENSPACE{"SCREENSPACE_ENABLED", "_HasScreenSpace"};
constexpr ShaderKeyword FOG_MULTIPLIER{"FOG_MULTIPLIER_ENABLED", "_HasFogMultiplier"};
constexpr ShaderKeyword MULTIPLIER_ENABLED{"MULTIPLIER_ENABLED", "_HasMultiplier"};
constexpr ShaderKeyword ALTERNATE_COLORS_ENABLED{"ALTERNATE_COLORS_ENABLED", "_HasAlternateColors"};
constexpr ShaderKeyword NORMAL_OUTLINE_ENABLED{"NORMAL_OUTLINE_ENABLED", "_HasNormalOutline"};
constexpr ShaderKeyword UV_SCALE_ENABLED{"UV_SCALE_ENABLED", "_HasUvScale"};
// The three colour modes share one property, as do the three fade modes below, so the property
// alone does not tell which keyword is meant.
constexpr ShaderKeyword COLOR_MODE_FULL{"COLOR_MODE_FULL", "COLOR_MODE"};
constexpr ShaderKeyword COLOR_MODE_GRADIENT{"COLOR_MODE_GRADIENT", "COLOR_MODE"};
constexpr ShaderKeyword COLOR_MODE_VERTEX_COLOR{"COLOR_MODE_VERTEX_COLOR", "COLOR_MODE"};
constexpr ShaderKeyword FADE_MODE_ALPHA{"FADE_MODE_ALPHA", "FADE_MODE"};
// The keyword's text ends in SCREEN, which the constant's name leaves out.
constexpr ShaderKeyword FADE_MODE_ADDITIVE{"FADE_MODE_ADDITIVE_SCREEN", "FADE_MODE"};
constexpr ShaderKeyword FADE_MODE_MULTIPLY{"FADE_MODE_MULTIPLY", "FADE_MODE"};

/// Every keyword a material of the track may switch, in the order above. The scale of the texture coordinates is
/// not among them: no material switches it.
constexpr std::array All{VERTEX_COLORS,
                         DISPLACEMENT,
                         REFLECTIONS,
                         TINT,
                         SCROLL,
                         RIM,
                         OFFSET,
                         TEXTURE,
                         SCREENSPACE,
                         FOG_MULTIPLIER,
                         MULTIPLIER_ENABLED,
                         ALTERNATE_COLORS_ENABLED,
                         NORMAL_OUTLINE_ENABLED,
                         COLOR_MODE_FULL,
                         COLOR_MODE_GRADIENT,
                         COLOR_MODE_VERTEX_COLOR,
                         FADE_MODE_ALPHA,
                         FADE_MODE_ADDITIVE,
                         FADE_MODE_MULTIPLY};

}  // namespace ShaderKeywords
}  // namespace Brantel::Vovezur
