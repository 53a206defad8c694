// The requirement kinds that ask about the running promotions.

#include "app/app_managers.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "meta/shop/shop_manager.h"

namespace Brantel::Vovezur {
namespace {

/// Holds once the player owns what every running promotion of the group that the value names offers, and so while none
/// of them runs.
class RequirementNoPromotionsInGroup final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;

    bool Validate() const override { return AppManagers::Shop().AllPromotionsInGroupOwned(Value()); }
};

const RequirementKind<RequirementNoPromotionsInGroup> kNoPromotionsInGroup(RequirementType::NoPromotionsInGroup);

}  // namespace
}  // namespace Brantel::Vovezur
