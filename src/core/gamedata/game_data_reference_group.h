#pragma once

#include <string>
#include <vector>

namespace Brantel::Vovezur {

/// The game-data versions that are published on one branch.
struct GameDataReferenceGroup {
    std::string Branch;
    std::vector<std::string> Versions;
};

}  // namespace Brantel::Vovezur
