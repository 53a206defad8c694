#pragma once

#include "platform/base/ref.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

class AppLifeCycle;

/// Unloads the unused assets when the system runs low on memory.
class AppMemory : public Object {
public:
    /// The life cycle may be null.
    void Initialize(Ref<AppLifeCycle> lifeCycle);

private:
    Task<> OnLowMemory();
    void OnApplicationQuit();

    Ref<AppLifeCycle> _lifeCycle;
    bool _memoryCleanUpInProgress = false;
};

}  // namespace Brantel::Vovezur
