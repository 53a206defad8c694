/*
 * Gives the base panel the quests' own requirement and title, both worked out anew on each call
 * from the quest manager and the translation.
 */
#include "meta/progress/quests/screens/quests_no_access_widget.h"

#include "app/app_managers.h"
#include "meta/progress/quests/quest_manager.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(QuestsNoAccessWidget) {}

namespace {

constexpr auto FeatureTitleKey = "ui.quests.title";

QuestManager& Quests() {
    return AppManagers::Quests();
}

}  // namespace

// No access.

float QuestsNoAccessWidget::GetAccessRequirement() const {
    return static_cast<float>(Quests().GetAccessRequiredMultiplier());
}

std::string QuestsNoAccessWidget::GetLocalizedTitle() const {
    // Upper-cased only after the lookup: the key has to reach the translation unchanged.
    return Strings::ToUpper(Translate(FeatureTitleKey));
}

}  // namespace Brantel::Vovezur
