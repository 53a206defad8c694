#include "meta/progress/missions/screens/missions_navigation_context.h"

#include "app/app_managers.h"
#include "meta/progress/quests/quest_manager.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MissionsNavigationContext) {
    FIELD(_questsIndex);
    FIELD(_missionsIndex);
    FIELD(_achievementsIndex);
}

int MissionsNavigationContext::GetDefaultIndex() const {
    const QuestManager& quests = AppManagers::Quests();
    const bool questsOpen = _questsIndex >= 0 && quests.Enabled() && quests.HasAccess();
    // TODO(InGameNotificationsManager): quest notifications open _questsIndex when the quests are open, then mission
    // notifications _missionsIndex, then achievement notifications _achievementsIndex.
    return questsOpen ? _questsIndex : _missionsIndex;
}

}  // namespace Brantel::Vovezur
