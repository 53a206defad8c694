/*
 * Loads one city's theme at a time and hands the outcome on through a task and through events.
 * `LoadCityAsync` cancels the pending task, replaces the queue with one that holds a single
 * loading step, and runs it; the step answers through `NotifyThemeLoaded` or `NotifyThemeFailed`.
 * Once the queue is done, `OnSequenceCompleted` works out which city was really loaded.
 */
#include "runner/track/themes/theme_system.h"

#include "app/app_managers.h"
#include "core/vovezur_exception.h"
#include "platform/scene/frame_loop.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/route/route_system.h"
#include "runner/track/themes/process_queue.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_loading.h"

namespace Brantel::Vovezur {
namespace {

Shared<ThemeSystem> instance;
const ResetStep kReset([] { instance.Reset(); });

}  // namespace

ThemeSystem& ThemeSystem::Instance() {
    if (!instance) instance = MakeShared<ThemeSystem>();
    return *instance;
}

Task<bool> ThemeSystem::LoadCityAsync(ThemeLoadedInfo info) {
    _loadInfo = std::move(info);
    CancelResult();
    // Held in a local, since a listener that starts another load from here on replaces
    // `_taskSource`, and this caller must still get its own task.
    const Task<bool> result = _taskSource.emplace().GetTask();

    _targetCity = _loadInfo.TargetCity;
    // The routes go before the previous load's art is released, which their chunks still wear.
    RouteSystem::Instance().UnloadRoutes();
    DestroyQueue();
    _loadingQueue = MakeShared<ProcessQueue>(false);
    _loadingQueue->OnDone.Add(this, &ThemeSystem::OnSequenceCompleted);

    _currentLoadStep = MakeShared<ThemeLoading>(_targetCity);
    // Each call must name the city that ends the chain so far, so their order matters. If the
    // featured city has the target's key, it is not added, but the second call still matches and
    // adds the built-in one.
    if (_loadInfo.FeaturedCity) {
        _currentLoadStep->RegisterThemeFallback(_targetCity, _loadInfo.FeaturedCity);
        _currentLoadStep->RegisterThemeFallback(_loadInfo.FeaturedCity, _loadInfo.BuiltInCity);
    } else {
        _currentLoadStep->RegisterThemeFallback(_targetCity, _loadInfo.BuiltInCity);
    }
    _loadingQueue->Enqueue(_currentLoadStep);
    OnSequenceStarted(_targetCity);
    _loadingQueue->Execute();
    return result;
}

void ThemeSystem::UnloadCity() {
    CancelResult();
    DestroyQueue();
    _theme.Reset();
}

void ThemeSystem::CancelResult() {
    if (_taskSource) _taskSource->TrySetCanceled();
    _taskSource.reset();
}

void ThemeSystem::DestroyQueue() {
    if (_loadingQueue) _loadingQueue->Destroy();
    _loadingQueue.Reset();
}

float ThemeSystem::GetLoadingProgress() const {
    return _currentLoadStep ? _currentLoadStep->GetLoadingProgress() : 0.0f;
}

void ThemeSystem::NotifyOnThemeLoaded(const ThemeListener& callback) {
    OnThemeConfigLoaded.Add(callback);
    if (_theme) callback(_theme);
}

void ThemeSystem::NotifyThemeLoaded(Shared<ThemeConfig> config) {
    // Stored before the task and the event are raised, so that whoever they wake already finds the
    // new theme in `Theme()`.
    _theme = config;
    if (_taskSource) _taskSource->TrySetResult(true);
    OnThemeConfigLoaded(config);
}

void ThemeSystem::NotifyThemeFailed() {
    if (_taskSource) _taskSource->TrySetException(VovezurException("Failed to Load Assets"));
}

void ThemeSystem::OnSequenceCompleted() {
    // The step sets `Current` before it finishes, so it can be followed here.
    const Shared<CityEntry> city = _loadInfo.GetCity(*_currentLoadStep->Current);
    AppManagers::Cities().SetAsLoaded(city);
    _targetCity.Reset();
    OnThemeLoaded(city);
}

}  // namespace Brantel::Vovezur
