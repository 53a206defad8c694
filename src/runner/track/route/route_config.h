#pragma once

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"
#include "runner/track/chunks/boundary_slots.h"

namespace Brantel::Vovezur {

class BaseScheduler;

/// What a route is made of.
class RouteConfig : public ConfigAsset {
public:
    const Shared<BaseScheduler>& Scheduler() const { return _scheduler; }
    /// A side that is set here replaces the scenery that the sections choose.
    const ConstraintPair& Constraints() const { return _forceConstraints; }

private:
    DESCRIBED(RouteConfig);

    Shared<BaseScheduler> _scheduler;
    ConstraintPair _forceConstraints;
};

}  // namespace Brantel::Vovezur
