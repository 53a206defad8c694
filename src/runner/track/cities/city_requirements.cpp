#include "app/app_managers.h"
#include "core/requirements/requirement_array_instance.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_type.h"
#include "core/requirements/requirements_collection.h"
#include "runner/track/cities/cities_manager.h"

namespace Brantel::Vovezur {
namespace {

class RequirementIsCity final : public RequirementStringArrayInstance {
public:
    using RequirementStringArrayInstance::RequirementStringArrayInstance;
    bool Validate() const override { return Compare(AppManagers::Cities().GetLoadedCityId()); }
};

class RequirementHasNotTravelled final : public AbstractRequirementInstance {
public:
    bool Validate() const override { return !AppManagers::Cities().IsFeatureOrBuiltInLoaded(); }
};

const RequirementKind<RequirementIsCity> kIsCity(RequirementType::City);
const RequirementKind<RequirementHasNotTravelled> kHasNotTravelled(RequirementType::HasNotTravelled);

}  // namespace

}  // namespace Brantel::Vovezur
