#pragma once

#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "runner/track/randomizers/chunk_randomizer.h"

namespace Brantel::Vovezur {

/// Shows its object's children only to players of safe age.
class NonCoppaOnlyChildRandomizer : public ChunkRandomizer {
public:
    void Initialize() override;
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    std::vector<Ref<SceneObject>> _children;
};

/// Shows one object to players of safe age, and another to the rest.
class CoppaObjectSwitcher : public ChunkRandomizer {
public:
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(CoppaObjectSwitcher);

    Ref<SceneObject> _aboveAge;
    Ref<SceneObject> _underAge;
};

}  // namespace Brantel::Vovezur
