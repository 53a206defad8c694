#pragma once

#include <string>

#include "ui/navigation/state_info.h"

namespace Brantel::Vovezur {

/// The places of the game that a link can lead to.
enum class ShortcutLocation {
    None,
    SeasonHunt,
    DailyEvents,
    WordHunt,
    MiniStore,
    WorldTour,
    ChallengePopup,
    ChallengePopup_NoAccess,
    Shop,
    Offers,
    MainMenu,
    Calendar,
    Missions,
    Characters,
    Boards,
    TopRun,
    MailBox,
    Quests,
    Achievements,
    PhotoMode,
    Collections,
};

struct GameShortcutParams {
    /// The id of what to show there, such as an item, a challenge or a mail.
    std::string Data = {};
    /// Closes any earlier copy of the view.
    bool RemoveCurrent = false;
    bool AutomaticOpening = false;
};

/// Marks a view as opened through a shortcut.
struct GameShortcutInfo final : FlagStateInfo<GameShortcutInfo> {};

/// Opens a screen by naming its place. A number that is no place opens nothing. The kit names the places; the main
/// menu, which knows the features' screens, holds the table of where each one leads.
namespace GameShortcut {

void Open(ShortcutLocation location, const GameShortcutParams& parameters = {});
inline void Open(ShortcutLocation location, std::string data) {
    Open(location, GameShortcutParams{.Data = std::move(data)});
}

}  // namespace GameShortcut

}  // namespace Brantel::Vovezur
