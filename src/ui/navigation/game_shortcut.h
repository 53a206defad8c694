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

/// What a shortcut carries to its view. A caller may fill a value of its own, or chain the setters on the shared one
/// and open it with `Open(location)`, which clears it whatever happens.
struct GameShortcutParams {
    /// The id of what to show there, such as an item, a challenge or a mail.
    std::string Data = {};
    /// Closes any earlier copy of the view.
    bool RemoveCurrent = false;
    bool AutomaticOpening = false;

    /// The parameters that `Open(location)` takes as they stand.
    static GameShortcutParams& Instance();

    GameShortcutParams& WithData(std::string data) {
        Data = std::move(data);
        return *this;
    }
    GameShortcutParams& AsRemoveCurrent() {
        RemoveCurrent = true;
        return *this;
    }
    GameShortcutParams& AsAutomaticOpening() {
        AutomaticOpening = true;
        return *this;
    }
    void Clean() { *this = {}; }
};

/// Marks a view as opened through a shortcut.
struct GameShortcutInfo final : FlagStateInfo<GameShortcutInfo> {};

/// Opens a screen by naming its place. A number that is no place opens nothing. The kit names the places; the main
/// menu, which knows the features' screens, holds the table of where each one leads.
namespace GameShortcut {

void Open(ShortcutLocation location, const GameShortcutParams& parameters);
/// Opens the place with the shared parameters as they stand, and clears them.
void Open(ShortcutLocation location);
/// Sets the shared parameters' data, then opens.
void Open(ShortcutLocation location, std::string data);

}  // namespace GameShortcut

}  // namespace Brantel::Vovezur
