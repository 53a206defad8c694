#pragma once

#include <span>
#include <vector>

#include "platform/physics/collider.h"

namespace Brantel {

/// An active collider with its shape in the world.
struct Body {
    Collider* collider = nullptr;
    Geometry::Shape shape;
    /// Where it was at the last trigger pass.
    Geometry::Point previousCenter{0.0};
    bool isNew = true;
    bool isChanged = false;

    int Layer() const { return collider->GetObject().Layer(); }
    Geometry::Point Travel() const { return shape.center - previousCenter; }
};

/// All active colliders. A track holds a few thousand, and a query is a scan of their boxes, which lie side by side in
/// memory; only those that have changed are measured again. Private to this module.
class BodyList {
public:
    static BodyList& Instance();

    /// A collider that is merely disabled is not removed; queries skip it.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkChanged(Collider& collider);

    /// Calls `visit(body)` for each body whose box touches `region`. It must not add or remove colliders.
    template <class Visit>
    void ForEachNear(const Bounds& region, Visit visit) {
        Refresh();
        for (std::size_t i = 0; i < _boxes.size(); ++i) {
            if (_boxes[i].Intersects(region) && _bodies[i].collider->IsActiveAndEnabled()) visit(_bodies[i]);
        }
    }

    /// Up to date.
    std::span<const Body> Bodies();
    /// Makes the present places those from which the next trigger pass sweeps.
    void EndTriggerPass();

private:
    void Refresh();

    std::vector<Bounds> _boxes;
    std::vector<Body> _bodies;
    std::vector<Ref<Collider>> _changed;
};

}  // namespace Brantel
