#pragma once

#include <optional>
#include <string_view>

#include "platform/base/hold.h"
#include "platform/base/object.h"
#include "platform/base/ref.h"
#include "platform/base/task.h"

namespace Brantel {
class WorkerQueue;
}

namespace Brantel::Vovezur {

/// Starts the current scene's route, and knows when its first stretch stands.
class RouteSystem : public Object {
public:
    static constexpr std::string_view DefaultRoute = "default_route_config";

    static RouteSystem& Instance();

    /// The source gets true when the route is ready, or fails if neither it nor the default route can be started.
    void GenerateRoute(bool enableOverlay = false, std::optional<TaskCompletionSource<bool>> source = std::nullopt);
    void UnloadRoutes();
    bool RouteReady() const { return _isRouteReady; }

private:
    static bool PrepareRoute();
    void SetWorkerListener(bool listen);
    void RouteGenerated();

    bool _isRouteReady = false;
    Ref<WorkerQueue> _watchedQueue;
    Hold _overlay;
    std::optional<TaskCompletionSource<bool>> _source;
};

}  // namespace Brantel::Vovezur
