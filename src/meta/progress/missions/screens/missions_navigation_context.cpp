#include "meta/progress/missions/screens/missions_navigation_context.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(MissionsNavigationContext) {
    FIELD(_questsIndex);
    FIELD(_missionsIndex);
    FIELD(_achievementsIndex);
}

int MissionsNavigationContext::GetDefaultIndex() const {
    // TODO(QuestManager): quests accessible with quest notifications (InGameNotificationsManager) open _questsIndex.
    // TODO(InGameNotificationsManager): mission notifications open _missionsIndex, then achievement notifications
    // _achievementsIndex.
    // TODO(QuestManager): else, with quests accessible, _questsIndex.
    return _missionsIndex;
}

}  // namespace Brantel::Vovezur
