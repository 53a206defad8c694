#pragma once

#include "platform/scene/component.h"

namespace Brantel {
class BrantelRandom;
}

namespace Brantel::Vovezur {

/// Varies a chunk or a themed asset each time that it is used. The number and order of its draws shape the route.
class ChunkRandomizer : public Component {
public:
    /// A chunk calls it once; a themed asset before each use.
    virtual void Initialize() {}
    virtual void ApplyRandomizer(BrantelRandom& random) = 0;
};

/// For a component that has to mirror data of its own along with its object.
class IMirrorableCallback {
public:
    virtual ~IMirrorableCallback() = default;
    virtual void MirrorCallback() = 0;
};

}  // namespace Brantel::Vovezur
