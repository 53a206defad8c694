#pragma once

#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/described.h"
#include "platform/base/ref.h"
#include "platform/scene/scene_object.h"
#include "runner/track/randomizers/chunk_randomizer.h"

namespace Brantel::Vovezur {

struct WeightedChild {
    Ref<SceneObject> Child;
    int Weight = 0;
};

/// Shows one of its listed objects, by weight. When the probability fails, all stay as they are.
class WeightedChildRandomizer : public ChunkRandomizer {
public:
    void Initialize() override { ShowOnly(nullptr); }
    void ApplyRandomizer(BrantelRandom& random) override;

private:
    DESCRIBED(WeightedChildRandomizer);

    void ShowOnly(Ref<SceneObject> chosen) const;

    float _activationProbability = 1;
    std::vector<WeightedChild> _children;
};

}  // namespace Brantel::Vovezur
