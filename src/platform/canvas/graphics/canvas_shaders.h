#pragma once

namespace Brantel {

class Material;

/// The material of all text. Its vertices hold a layer's edge and softness in `extra.xy`; where `extra.z` is 1 (outline
/// and shadow), `color2` stands in for their colour.
const Material& TextMaterial();

}  // namespace Brantel
