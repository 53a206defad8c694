#include <string>

#include "core/gamedata/feature_toggles.h"
#include "platform/base/describe.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

/// Switches its object off, as it is created, when a feature is toggled off.
class FeatureOn final : public Component {
    DESCRIBED(FeatureOn);

    void OnCreated() override {
        if (!_featureId.empty()) GetObject().SetActive(FeatureToggles::IsFeatureOn(_featureId));
    }

    std::string _featureId;
};

DESCRIBE(FeatureOn) {
    FIELD(_featureId);
}

}  // namespace Brantel::Vovezur
