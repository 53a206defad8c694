// The requirement kinds that ask about the weekly tournament.

#include "app/app_core.h"
#include "app/app_managers.h"
#include "app/services/app_time.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "meta/progress/top_run/top_run_group.h"
#include "meta/progress/top_run/top_run_manager.h"
#include "meta/progress/top_run/top_run_model.h"

namespace Brantel::Vovezur {
namespace {

/// A finished week waits to be claimed while a score of the player's waits for a group.
class RequirementHasTopRunRewards final : public AbstractRequirementInstance {
public:
    bool Validate() const override {
        const Shared<TopRunModel> model = AppManagers::TopRun().Model();
        return model && model->HasUnclaimedReward && model->Unsubmitted && model->Unsubmitted->Score > 0;
    }
};

/// Hours, with their fraction, from now until the active week ends; never true without a group.
class RequirementHoursFromTopRunEnd final : public RequirementWithOperatorDoubleInstance {
public:
    using RequirementWithOperatorDoubleInstance::RequirementWithOperatorDoubleInstance;
    bool Validate() const override {
        const Shared<TopRunGroup>& group = AppManagers::TopRun().ActiveTopRun();
        return group && Compare(group->GetTimeLeft(AppCore::Time().UTCTime()).TotalHours());
    }
};

const RequirementKind<RequirementHasTopRunRewards> kHasTopRunRewards(RequirementType::HasTopRunRewards);
const RequirementKind<RequirementHoursFromTopRunEnd> kHoursFromTopRunEnd(RequirementType::HoursFromTopRunEnd);

}  // namespace
}  // namespace Brantel::Vovezur
