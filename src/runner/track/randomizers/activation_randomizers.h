#pragma once

#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "runner/track/randomizers/chunk_randomizer.h"

namespace Brantel::Vovezur {

/// Shows its own object, or not.
class ActivationRandomizer : public ChunkRandomizer {
public:
    void Initialize() override { GetObject().SetActive(false); }
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(ActivationRandomizer);

    float _activationProbability = 0.5f;
};

/// Shows one of several groups of objects.
class GroupActivationRandomizer : public ChunkRandomizer {
public:
    struct Group {
        int Weight = 1;
        std::vector<Ref<SceneObject>> Objects;
    };

    void Initialize() override;
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(GroupActivationRandomizer);

    std::vector<Group> _groups;
};

/// Shows the child of one index in every group. A group that is not as large as the first is left alone.
class GroupChildRandomizer : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(GroupChildRandomizer);

    float _activationProbability = 1;
    std::vector<Ref<SceneObject>> _groups;
    /// The groups as large as the first, each with its children.
    std::vector<std::vector<Ref<SceneObject>>> _childrenGroups;
    int _groupCount = 0;
    int _childCount = 0;
};

/// Shows one of its object's children.
class RandomChildRandomizer : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(RandomChildRandomizer);

    float _activationProbability = 1;
    std::vector<Ref<SceneObject>> _children;
};

/// Shows a rare decoration only when the last one of its name is far enough behind, and otherwise a plain one.
class DistanceRequiredChildRandomizer : public ChunkRandomizer {
public:
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(DistanceRequiredChildRandomizer);

    bool ClaimPosition() const;

    Ref<SceneObject> _uniqueFiller;
    Ref<SceneObject> _fallbackFiller;
    float _minimumDistance = 0;
    float _initialRandomizedDistance = 0;
};

}  // namespace Brantel::Vovezur
