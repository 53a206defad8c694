// The requirement kind that asks whether a quest section has news the player has not opened.

#include "app/app_managers.h"
#include "core/requirements/requirement_kind.h"
#include "core/requirements/requirement_with_operator_instance.h"
#include "meta/progress/quests/quest_manager.h"

namespace Brantel::Vovezur {
namespace {

/// The value names the section.
class RequirementUnseenQuestSection final : public RequirementWithValueInstance {
public:
    using RequirementWithValueInstance::RequirementWithValueInstance;
    bool Validate() const override {
        const Shared<QuestModel>& model = AppManagers::Quests().Model();
        const Shared<QuestSectionInstanceData>* state = model ? model->QuestInstances.Find(Value()) : nullptr;
        return state && *state && !(*state)->SeenLatestChanges;
    }
};

const RequirementKind<RequirementUnseenQuestSection> kUnseenQuestSection(RequirementType::UnseenQuestSection);

}  // namespace
}  // namespace Brantel::Vovezur
