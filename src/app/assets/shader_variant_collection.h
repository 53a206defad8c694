#pragma once

#include <vector>
#include "platform/assets/asset.h"

namespace Brantel {
class Material;
}

namespace Brantel::Vovezur {

/// The materials that nearly every scene draws with. Loading it reads them ahead of need; their programs are compiled
/// when they are first drawn.
class ShaderVariantCollection final : public ConfigAsset {
public:
    std::vector<Shared<Material>> Materials;
};

}  // namespace Brantel::Vovezur
