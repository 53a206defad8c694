// The kind of requirement that asks whether an app is installed.

#include "analytics/app_user_attribution.h"
#include "app/app_core.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"

namespace Brantel::Vovezur {
namespace {

/// The value is a URL scheme that an installed app handles.
class RequirementIsAppInstalled final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;

    bool Validate() const override { return AppCore::Instance().UserAttribution().CanOpenUrl(Value()); }
};

const RequirementKind<RequirementIsAppInstalled> kIsAppInstalled(RequirementType::IsAppInstalled);

}  // namespace
}  // namespace Brantel::Vovezur
