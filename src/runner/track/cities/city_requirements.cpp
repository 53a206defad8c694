#include <algorithm>
#include <string>

#include "app/app_managers.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_type.h"
#include "core/requirements/requirements_collection.h"
#include "platform/base/text.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {
namespace {

class RequirementIsCity final : public RequirementStringArrayInstance {
public:
    using RequirementStringArrayInstance::RequirementStringArrayInstance;
    bool Validate() const override {
        // Ignores case where the list's own test is exact: a challenge writes its target city in lower case, so that
        // for a city whose id has a capital (newYork) it would never hold, and the challenge's goals would never show
        // in its runs.
        const std::string loaded = AppManagers::Cities().GetLoadedCityId();
        if (loaded.empty() || Target().empty()) return false;
        const bool isListed = std::ranges::any_of(
            Target(), [&](const std::string& city) { return Strings::EqualsIgnoreCase(city, loaded); });
        return isListed == (Operation() == RequirementOperation::Equal);
    }
};

class RequirementHasNotTravelled final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return !AppManagers::Cities().IsFeatureOrBuiltInLoaded(); }
};

const RequirementKind<RequirementIsCity> kIsCity(RequirementType::City);
const RequirementKind<RequirementHasNotTravelled> kHasNotTravelled(RequirementType::HasNotTravelled);

}  // namespace

}  // namespace Brantel::Vovezur
