#pragma once

#include <string>
#include <vector>

#include "backend/gamedata/key_reference.h"

namespace Brantel::Vovezur {

struct ProductData;

/// The products that buy the levels of one power-up.
struct UpgradesList {
    /// Entry k buys level k + 1, and is null if its id is unknown.
    std::vector<Shared<ProductData>> Levels() const { return KeyReference<ProductData>::GetArray(_cacheKey, LevelIds); }

    /// The power-up's id.
    std::string UpgradeType;
    std::vector<std::string> LevelIds;

private:
    std::string _cacheKey = NewReferenceKey();
};

}  // namespace Brantel::Vovezur
