/*
 * Forwards two button actions, which content binds by name, to the game shortcuts for the shop and
 * for its offers.
 */
#include "meta/shop/screens/shop_entry_button.h"

#include "platform/base/describe.h"
#include "ui/navigation/game_shortcut.h"

namespace Brantel::Vovezur {

DESCRIBE(ShopEntryButton) {
    METHOD(OpenStore);
    METHOD(OpenOffers);
}

void ShopEntryButton::OpenStore() {
    GameShortcut::Open(ShortcutLocation::Shop);
}

void ShopEntryButton::OpenOffers() {
    GameShortcut::Open(ShortcutLocation::Offers);
}

}  // namespace Brantel::Vovezur
