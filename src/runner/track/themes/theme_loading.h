#pragma once

#include <string>
#include <vector>

#include "core/assets/asset_loaders.h"
#include "platform/base/shared.h"
#include "runner/track/themes/process_queue.h"

namespace Brantel::Vovezur {

class ThemeConfig;

struct CityEntry;

/// Loads a city's theme, or else that of the cities registered as its fallbacks, and reports it to the `ThemeSystem`.
///
/// The keys are tried in turn, one request at a time, rather than through one loader group with fallbacks: a group
/// reports an error while a failed request stays in its list, so once the featured city's configuration was missing
/// too, the load failed although the built-in city's was there, and the run scene never started.
class ThemeLoading final : public BaseProcessQueueProcess {
public:
    explicit ThemeLoading(const Shared<CityEntry>& city);

    /// `other`'s theme is tried when `entry`'s cannot be had: nothing unless both are set and differ, and `entry` is
    /// the last city of the chain so far.
    void RegisterThemeFallback(const Shared<CityEntry>& entry, const Shared<CityEntry>& other);

    /// 0 or 1.
    float GetLoadingProgress() const { return Current && _loader.HasRequest() ? 1.0f : 0.0f; }

    Shared<ThemeConfig> Current;

private:
    void OnExecute() override { TryNext(); }
    void OnDestroy() override { _loader.ClearRequest(); }
    void TryNext();
    void OnLoaded(Shared<ThemeConfig> config);

    /// The target city's asset key, and then its fallbacks'.
    std::string _themeId;
    std::vector<std::string> _themeIds;
    std::size_t _next = 0;
    AbstractAssetLoader<ThemeConfig> _loader{this};
};

}  // namespace Brantel::Vovezur
