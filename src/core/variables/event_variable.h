#pragma once

#include <string_view>

#include "platform/assets/asset.h"

namespace Brantel {

/// The base of variables that are kept as named assets. Once loaded, such an asset stays loaded though nobody holds
/// it, so that every holder of its name finds the same value.
class EventVariable : public ConfigAsset {
public:
    /// Where the tools list the kinds of variable.
    static constexpr std::string_view AssetMenu = "Common/Variable/";

    bool StaysLoaded() const override { return true; }
};

}  // namespace Brantel
