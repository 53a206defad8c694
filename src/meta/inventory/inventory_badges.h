#pragma once

namespace Brantel::Vovezur {

class AvailableBoard;
class AvailableCharacter;
class InGameNotificationsManager;

/// The crew's badges for one item: a gift for each free outfit or upgrade not yet owned, and the item's own badge
/// from the first of its sources (season hunt, calendar, live event, challenge) that gives one. The gather pass runs
/// them over every available character and board.
namespace InventoryBadges {

void Refresh(InGameNotificationsManager& badges, const AvailableCharacter& character);
void Refresh(InGameNotificationsManager& badges, const AvailableBoard& board);

}  // namespace InventoryBadges
}  // namespace Brantel::Vovezur
