/*
 * Opens places through one shared set of parameters, so both overloads here end in the one that
 * takes parameters explicitly.
 */
#include "ui/navigation/game_shortcut.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {

// Repeats the enumerators of ShortcutLocation in order; a new place belongs in both lists.
DESCRIBE_ENUM(ShortcutLocation, None, SeasonHunt, DailyEvents, WordHunt, MiniStore, WorldTour, ChallengePopup,
              ChallengePopup_NoAccess, Shop, Offers, MainMenu, Calendar, Missions, Characters, Boards, TopRun, MailBox,
              Quests, Achievements, PhotoMode, Collections);

GameShortcutParams& GameShortcutParams::Instance() {
    static GameShortcutParams shared;
    return shared;
}

void GameShortcut::Open(ShortcutLocation location) {
    Open(location, GameShortcutParams::Instance());
}

void GameShortcut::Open(ShortcutLocation location, std::string data) {
    // Replaces only Data, so flags chained on the shared parameters beforehand still apply.
    GameShortcutParams::Instance().WithData(std::move(data));
    Open(location);
}

}  // namespace Brantel::Vovezur
