#pragma once

#include <memory>

#include "libs/core/build_info/environments.h"
#include "libs/core/logging/log.h"
#include "libs/core/packaged_file_reader.h"
#include "platform/base/event.h"
#include "platform/base/task.h"

namespace Brantel::Build {

class IEnvironmentHandler {
public:
    virtual ~IEnvironmentHandler() = default;

    virtual void LoadEnvironments() = 0;
    virtual void UnloadBuildEnvironment() = 0;
};

/// Loads the build and client environments from the packaged files, in the background. A failed load is logged and
/// may be tried again.
class EnvironmentHandler final : public Object, public IEnvironmentHandler {
public:
    EnvironmentHandler(Log logger, std::shared_ptr<IPackagedFileReader> reader);

    void LoadEnvironments() override;
    void UnloadBuildEnvironment() override;

    static const Shared<BuildEnvironment>& CachedBuildEnvironment() { return _cached; }
    static bool IsEnvironmentsLoaded() { return static_cast<bool>(_cached); }

    /// These call back at once if the environments are loaded, and otherwise after every later load.
    static void RequestBuildEnvironment(const Listener<Shared<BuildEnvironment>>& callback);
    static void RequestClientEnvironment(const Listener<Shared<ClientEnvironment>>& callback);

    static inline Event<Shared<BuildEnvironment>> OnBuildEnvironmentLoaded;

private:
    Task<> Load(CancellationToken token);

    static inline Shared<BuildEnvironment> _cached;

    Log _logger;
    std::shared_ptr<IPackagedFileReader> _reader;
    CancellationTokenSource _cancellation;
    Task<> _load;
};

}  // namespace Brantel::Build
