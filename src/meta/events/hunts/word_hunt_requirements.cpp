// The requirement kind that asks about the word hunt.

#include "app/app_managers.h"
#include "core/requirements/requirement_kind.h"
#include "meta/events/hunts/word_hunt_manager.h"

namespace Brantel::Vovezur {
namespace {

/// Today's word still has letters to collect.
class RequirementWordHuntNotCompleted final : public AbstractRequirementInstance {
public:
    /// Made afresh for each record.
    explicit RequirementWordHuntNotCompleted(const RequirementData&) {}
    bool Validate() const override { return !AppManagers::WordHunt().HasCompletedHunt(); }
};

const RequirementKind<RequirementWordHuntNotCompleted> kWordHuntNotCompleted(RequirementType::WordHuntNotCompleted);

}  // namespace
}  // namespace Brantel::Vovezur
