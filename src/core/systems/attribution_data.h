#pragma once

#include <optional>
#include <string>

#include "platform/base/listener.h"

namespace Brantel::Vovezur {

/// The attribution and deep-link data that reaches the game, as the layers below the game read it. Found as
/// `Provided<AttributionData>::Current()`; the game's attribution derives from it. Main thread only.
class AttributionData {
public:
    virtual ~AttributionData() = default;

    /// Called at once as well when data has come before.
    virtual void RegisterToAttributionReceived(Listener<> callback) = 0;
    virtual std::optional<std::string> GetAttribution(const std::string& key) const = 0;
    virtual void ClearAttribution(const std::string& key) = 0;
};

}  // namespace Brantel::Vovezur
