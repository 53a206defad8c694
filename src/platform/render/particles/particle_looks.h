#pragma once

#include "platform/base/shared.h"

namespace Brantel {

class Material;
class Texture;

/// White shapes that are drawn in code, so that most effects need no art. `Square` has no texture at all.
enum class ParticleLook { Glow, Puff, Star, Sparkle, Ring, Square };

/// Null for `Square`.
const Shared<Texture>& TextureOf(ParticleLook look);

/// A two-sided, unlit material that blends by alpha, or adds light.
Shared<Material> MakeEffectMaterial(Shared<Texture> texture, bool additive);

}  // namespace Brantel
