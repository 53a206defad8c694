// The requirement kinds that ask about the weekly tournament.

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "backend/requirements/requirement_kind.h"
#include "backend/requirements/requirement_with_operator_instance.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

/// A finished week waits to be claimed while a score of the player's waits for a group. "false" asks the opposite.
class RequirementHasTopRunRewards final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    bool Validate() const override {
        const Shared<TopRunModel> model = AppManagers::TopRun().Model();
        const bool has = model && model->HasUnclaimedReward && model->Unsubmitted && model->Unsubmitted->Score > 0;
        return Strings::EqualsIgnoreCase(Value(), "false") ? !has : has;
    }
};

/// Whole hours from now until the active week ends; never true without a group.
class RequirementHoursFromTopRunEnd final : public RequirementWithOperatorIntInstance {
public:
    using RequirementWithOperatorIntInstance::RequirementWithOperatorIntInstance;
    bool Validate() const override {
        const Shared<TopRunGroup>& group = AppManagers::TopRun().ActiveTopRun();
        if (!group) return false;
        const double hours = group->GetTimeLeft(AppCore::Time().UTCTime()).TotalHours();
        return Compare(static_cast<int>(hours));
    }
};

const RequirementKind<RequirementHasTopRunRewards> kHasTopRunRewards(RequirementType::HasTopRunRewards);
const RequirementKind<RequirementHoursFromTopRunEnd> kHoursFromTopRunEnd(RequirementType::HoursFromTopRunEnd);

}  // namespace
}  // namespace Brantel::Vovezur
