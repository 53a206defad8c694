#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"

namespace Brantel {
class Sprite;
}  // namespace Brantel

namespace Brantel::Vovezur {

struct IDReferencedIcon {
    std::string Id;
    Shared<Sprite> Icon;
};

/// Icons by id, in a config asset of their own.
class IconCollection final : public ConfigAsset {
public:
    /// Warns, and gives null, for an id that it lacks.
    Shared<Sprite> GetIcon(std::string_view id) const;

private:
    DESCRIBED(IconCollection);

    std::vector<IDReferencedIcon> _icons;
};

}  // namespace Brantel::Vovezur
