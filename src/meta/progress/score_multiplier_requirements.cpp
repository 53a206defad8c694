// The requirement kind that asks about the player's score multiplier.

#include "app/app_managers.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "meta/progress/score_multiplier_manager.h"

namespace Brantel::Vovezur {
namespace {

// Tests only the permanent part of the multiplier, so crew bonuses and the live-event multipliers
// of the selected character or board never help to meet the requirement.
class RequirementBaseMultiplier final : public RequirementWithOperatorIntInstance {
public:
    using RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance;
    bool Validate() const override { return Compare(AppManagers::ScoreMultiplier().PermanentBaseMultiplier()); }
};

// Ties the class to its requirement type while statics are set up.
const RequirementKind<RequirementBaseMultiplier> kBaseMultiplier(RequirementType::BaseMultiplier);

}  // namespace
}  // namespace Brantel::Vovezur
