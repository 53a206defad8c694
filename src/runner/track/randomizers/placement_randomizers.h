#pragma once

#include <optional>
#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/described.h"
#include "platform/base/maths.h"
#include "runner/track/randomizers/chunk_randomizer.h"

namespace Brantel::Vovezur {

/// Moves its object's direct children to the other side of the track, or back.
class MirrorRandomizer : public ChunkRandomizer {
public:
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(MirrorRandomizer);

    bool IsParentMirrored() const;
    void Mirror();
    void RaiseMirrorCallbacks(const SceneObject& object);

    float _mirrorProbability = 0.5f;
    /// Follows the nearest of its kind above it instead of drawing.
    bool _inheritParentMirroring = false;
    bool _mirrored = false;
    /// Reused for each object's callbacks.
    std::vector<Ref<IMirrorableCallback>> _mirrorableCache;
};

/// Puts its object in one of the allowed lanes.
class RandomLane : public ChunkRandomizer {
public:
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(RandomLane);

    bool _left = true;
    bool _middle = true;
    bool _right = true;
};

/// Shifts and turns its object a little, whatever the route's seed.
class TransformRandomizer : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(TransformRandomizer);

    Vector3 _offsetJitter = Math::kZero;
    /// In degrees.
    Vector3 _rotationJitter = Math::kZero;
    std::optional<Vector3> _initialLocalPosition;
    Quaternion _initialLocalRotation = Math::kNoRotation;
};

}  // namespace Brantel::Vovezur
