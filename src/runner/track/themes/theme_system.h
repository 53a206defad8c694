#pragma once

#include <optional>
#include <utility>

#include "platform/base/event.h"
#include "platform/base/listener.h"
#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"
#include "runner/track/cities/city_data.h"
#include "runner/track/themes/theme_loaded_info.h"

namespace Brantel::Vovezur {

class ProcessQueue;
class ThemeConfig;
class ThemeLoading;

/// Owns the theme that is loaded, and tells those who dress the world of each new one.
class ThemeSystem : public Object {
public:
    using ThemeListener = Listener<Shared<ThemeConfig>>;

    static ThemeSystem& Instance();

    /// Fails when no city of the request can be loaded; is cancelled by a newer load, or by `UnloadCity`.
    Task<bool> LoadCityAsync(ThemeLoadedInfo info);
    Task<bool> LoadCityAsync(Shared<CityEntry> city) { return LoadCityAsync(ThemeLoadedInfo::FromSimple(city)); }
    void UnloadCity();
    float GetLoadingProgress() const;
    /// Null before the first load and after an unload. During a load it is still the previous one.
    const Shared<ThemeConfig>& Theme() const { return _theme; }

    /// Calls back at once if a theme is loaded, and for every later one.
    void NotifyOnThemeLoaded(const ThemeListener& callback);
    void UnNotifyOnThemeLoaded(const ThemeListener& callback) { OnThemeConfigLoaded.Remove(callback); }
    template <class Owner, class Callable>
    void NotifyOnThemeLoaded(Owner* owner, Callable callable) {
        NotifyOnThemeLoaded(ThemeListener(owner, std::move(callable)));
    }

    /// For the loading step.
    void NotifyThemeLoaded(Shared<ThemeConfig> config);
    void NotifyThemeFailed();

    Event<Shared<ThemeConfig>> OnThemeConfigLoaded;
    /// With the city asked for.
    Event<Shared<CityEntry>> OnSequenceStarted;
    /// With the city that was really loaded, which may be null.
    Event<Shared<CityEntry>> OnThemeLoaded;

private:
    void CancelResult();
    /// Releases the art of the load that it ran.
    void DestroyQueue();
    void OnSequenceCompleted();

    Shared<ThemeConfig> _theme;
    Shared<ProcessQueue> _loadingQueue;
    Shared<ThemeLoading> _currentLoadStep;
    /// The city of the load under way; cleared once it is done, and kept by a load that failed.
    Shared<CityEntry> _targetCity;
    std::optional<TaskCompletionSource<bool>> _taskSource;
    ThemeLoadedInfo _loadInfo;
};

}  // namespace Brantel::Vovezur
