#pragma once

#include <string>
#include <vector>

#include "core/assets/asset_loaders.h"
#include "platform/base/shared.h"
#include "runner/track/themes/process_queue.h"

namespace Brantel::Vovezur {

class ThemeConfig;

/// Loads the first usable theme of a list of asset keys and reports it to the `ThemeSystem`.
class ThemeLoading final : public BaseProcessQueueProcess {
public:
    explicit ThemeLoading(std::vector<std::string> themeIds);

    /// 0 or 1.
    float GetLoadingProgress() const { return Current && _loader.HasRequest() ? 1.0f : 0.0f; }

    Shared<ThemeConfig> Current;

private:
    void OnExecute() override { TryNext(); }
    void OnDestroy() override { _loader.ClearRequest(); }
    void TryNext();
    void OnFailed();
    void OnLoaded(Shared<ThemeConfig> config);

    std::vector<std::string> _themeIds;
    std::size_t _next = 0;
    AbstractAssetLoader<ThemeConfig> _loader{this};
};

}  // namespace Brantel::Vovezur
