/*
 * Sends the menu button's Open, exposed by the description, to the word hunt's game shortcut.
 */
#include "meta/events/hunts/screens/word_hunt_menu_button.h"

#include "platform/base/describe.h"
#include "ui/navigation/game_shortcut.h"

namespace Brantel::Vovezur {

DESCRIBE(WordHuntMenuButton) {
    METHOD(Open);
}

void WordHuntMenuButton::Open() {
    GameShortcut::Open(ShortcutLocation::WordHunt);
}

}  // namespace Brantel::Vovezur
