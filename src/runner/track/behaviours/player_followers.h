#pragma once

#include <optional>
#include <vector>

#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

struct EntityAxisEntry {
    Ref<Transform> Target;
    bool FollowX = false;
    bool FollowY = false;
    bool FollowZ = false;
    bool LockRotations = false;
    Quaternion InitialRotations = Math::kNoRotation;
};

/// Keeps objects level with the runner, on the chosen axes.
class FollowPlayerInAxis : public Component {
private:
    DESCRIBED(FollowPlayerInAxis);

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;

    std::vector<EntityAxisEntry> _entries;
    Vector3 _startLocalPos = Math::kZero;
};

/// Places its object, once each time that it is enabled, by how far the runner's speed has risen.
class MoveDependingOnPlayerSpeed : public Component {
private:
    DESCRIBED(MoveDependingOnPlayerSpeed);

    void OnCreated() override;
    void OnEnabled() override;
    /// From the runner's motor configuration; false while there is no runner yet.
    bool ReadSpeeds();

    /// At the final speed.
    Vector3 _offset = Math::kZero;
    Vector3 _startLocalPos = Math::kZero;
    std::optional<float> _startSpeed;
    float _endSpeed = 0;
};

}  // namespace Brantel::Vovezur
