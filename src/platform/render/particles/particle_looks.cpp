/*
 * Draws small textures pixel by pixel from formulas and makes materials for effects. TextureOf
 * draws a look on first use and keeps it; Shade picks the shape, and Inside turns a distance from
 * its outline into a soft edge.
 */
#include "platform/render/particles/particle_looks.h"

#include <cmath>
#include <map>

#include "platform/base/describe.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace Brantel {

DESCRIBE_ENUM(ParticleLook, Glow, Puff, Star, Sparkle, Ring, Square);

namespace {

constexpr int kSide = 64;

/// 1 inside an outline and 0 outside it, softened over about a pixel.
float Inside(float signedDistance) {
    // A pixel is 2/64 wide, so this falls from 1 at -0.023 to 0 at 0.023, about one and a half
    // pixels.
    return Math::Clamp01(0.5f - signedDistance * kSide / 3);
}

float StarDistance(Vector2 point) {
    constexpr float kSector = 2 * Math::kPi / 5;
    constexpr Vector2 kTip{0, 0.93f};
    const Vector2 edgeNormal = glm::normalize(Vector2(0.86f, 0.5f));
    // Folds the five points into half of one: 100 degrees from the top becomes 28. One straight
    // edge then describes the whole star, with tips at radius 0.93 and notches at about 0.51.
    const float angle = std::abs(Math::Repeat(std::atan2(point.x, point.y) + kSector / 2, kSector) - kSector / 2);
    return glm::dot(Vector2(std::sin(angle), std::cos(angle)) * glm::length(point) - kTip, edgeNormal);
}

/// `point` runs from -1 to 1.
Color Shade(ParticleLook look, Vector2 point) {
    const float radius = glm::length(point);
    const Color white = Color::White();
    switch (look) {
        case ParticleLook::Glow:
            return white.WithAlpha(std::pow(Math::SmoothStep(1, 0, radius), 1.5f));
        case ParticleLook::Puff: {
            const float light = Math::Lerp(0.9f, 1, Inside(glm::distance(point, {-0.16f, 0.22f}) - 0.88f));
            return {light, light, light, Inside(radius - 0.93f)};
        }
        case ParticleLook::Star:
            return white.WithAlpha(Inside(StarDistance(point)));
        case ParticleLook::Sparkle:
            // A power below 1 pulls the sides in: the tips reach 1 on the axes, while the diagonal
            // ends near (0.315, 0.315).
            return white.WithAlpha(
                Inside((std::pow(std::abs(point.x), 0.6f) + std::pow(std::abs(point.y), 0.6f) - 1) / 2));
        case ParticleLook::Ring:
            // A band from radius 0.71 to 0.93.
            return white.WithAlpha(Inside(std::abs(radius - 0.82f) - 0.11f));
        case ParticleLook::Square:
            break;
    }
    return white;
}

Shared<Texture> Draw(ParticleLook look) {
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Half a pixel is added to sample at pixel centres, so x runs from -0.984 to 0.984.
            bitmap.At(x, y) = Color32(Shade(look, (Vector2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f));
        }
    }
    auto texture = MakeShared<Texture>(bitmap);
    texture->SetFilter(TextureFilter::Mipmapped);
    return texture;
}

}  // namespace

const Shared<Texture>& TextureOf(ParticleLook look) {
    static std::map<ParticleLook, Shared<Texture>> textures;
    // A map's elements stay where they are as others are added, so the returned reference stays
    // good.
    Shared<Texture>& texture = textures[look];
    if (!texture && look != ParticleLook::Square) texture = Draw(look);
    return texture;
}

Shared<Material> MakeEffectMaterial(Shared<Texture> texture, bool additive) {
    auto material = MakeShared<Material>("unlit");
    material->SetBlend(additive ? BlendMode::Additive : BlendMode::Alpha);
    material->SetCull(CullMode::None);
    material->SetMainTexture(std::move(texture));
    return material;
}

}  // namespace Brantel
