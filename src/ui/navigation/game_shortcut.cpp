#include "ui/navigation/game_shortcut.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(ShortcutLocation, None, SeasonHunt, DailyEvents, WordHunt, MiniStore, WorldTour, ChallengePopup,
              ChallengePopup_NoAccess, Shop, Offers, MainMenu, Calendar, Missions, Characters, Boards, TopRun, MailBox,
              Quests, Achievements, PhotoMode, Collections);

}  // namespace Brantel::Vovezur
