#pragma once

#include <string>
#include <string_view>

#include "platform/base/listener.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

class ViewConfig;

/// Gets success, the view id and the configuration, which is null after a failure.
using ViewConfigLoaded = Listener<bool, std::string, Shared<ViewConfig>>;

/// Loads view configurations and holds them until told otherwise. Ids ignore case.
class ViewConfigLoader {
public:
    /// Does nothing, and drops the callback, for a view that is already loaded or loading.
    void RequestView(const std::string& viewConfigId, ViewConfigLoaded callback);
    /// Null until the load has completed.
    Shared<ViewConfig> TryGetConfig(const std::string& viewConfigId) const;
    void Unload(const std::string& viewConfigId);
    void UnloadAll();

private:
    class LoaderEntry;

    CaseBlindMap<Shared<LoaderEntry>> _entries;
};

}  // namespace Brantel::Vovezur
