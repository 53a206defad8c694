/*
 * Types the economy events so that a caller can set only the keys that belong to the event at
 * hand. The filled object goes to the post that takes its class, which adds the name and sends it.
 * Item amounts travel in maps under keys shared by several classes, so a changed key has to change
 * in each class that uses it.
 */
#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

/// The economy: items bought, got free and used, store purchases and what is unlocked for good. A parameter that is not
/// set is absent from the event.
namespace Brantel::Analytics::Generated {

namespace AnalyticsGeneratedConstants {

inline constexpr auto EcnInventory = "ecn_inventory";
inline constexpr auto EcnItemBuy = "ecn_item_buy";
inline constexpr auto EcnItemFree = "ecn_item_free";
inline constexpr auto EcnItemUse = "ecn_item_use";
inline constexpr auto EcnStoreBuy = "ecn_store_buy";
inline constexpr auto PermanentlyUnlocked = "permanently_unlocked";

}  // namespace AnalyticsGeneratedConstants

// Carries the balance map alone, with no level, location or game number to place it in a game.
class EcnInventoryParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
};

// Holds both sides of a purchase: itm_use for the items spent, itm_acquired for those received,
// and itm_balance beside them.
class EcnItemBuyParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_MAP_PARAMETER(ItmUse, "itm_use")
    BRANTEL_MAP_PARAMETER(ItmAcquired, "itm_acquired")
    BRANTEL_TEXT_PARAMETER(Source, "source")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// Has the keys of EcnItemBuyParameters without itm_use, since nothing is spent on a free item.
class EcnItemFreeParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_MAP_PARAMETER(ItmAcquired, "itm_acquired")
    BRANTEL_TEXT_PARAMETER(Source, "source")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// The spending side alone: it has neither itm_acquired nor source, unlike the buy event.
class EcnItemUseParameters final : public EventParameters {
public:
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_MAP_PARAMETER(ItmUse, "itm_use")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// Identifies the purchase by transaction_id and product_id, and has no itm_use or source key.
class EcnStoreBuyParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(TransactionId, "transaction_id")
    BRANTEL_TEXT_PARAMETER(ProductId, "product_id")
    BRANTEL_MAP_PARAMETER(ItmAcquired, "itm_acquired")
    BRANTEL_MAP_PARAMETER(ItmBalance, "itm_balance")
    BRANTEL_INT_PARAMETER(Level, "level")
    BRANTEL_TEXT_PARAMETER(Location, "location")
    BRANTEL_INT_PARAMETER(GameNo, "game_no")
    BRANTEL_INT_PARAMETER(RunNo, "run_no")
};

// The four plural keys are integers, not lists of names; the unlocked item itself is told by
// item_id and item_type.
class PermanentlyUnlockedParameters final : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ItemId, "item_id")
    BRANTEL_TEXT_PARAMETER(ItemType, "item_type")
    BRANTEL_TEXT_PARAMETER(Source, "source")
    BRANTEL_INT_PARAMETER(Characters, "characters")
    BRANTEL_INT_PARAMETER(Outfits, "outfits")
    BRANTEL_INT_PARAMETER(Boards, "boards")
    BRANTEL_INT_PARAMETER(BoardAbilities, "board_abilities")
};

namespace AnalyticsPostEventHelper {

void PostEcnInventoryEvent(const EcnInventoryParameters& parameters);
void PostEcnItemBuyEvent(const EcnItemBuyParameters& parameters);
void PostEcnItemFreeEvent(const EcnItemFreeParameters& parameters);
void PostEcnItemUseEvent(const EcnItemUseParameters& parameters);
void PostEcnStoreBuyEvent(const EcnStoreBuyParameters& parameters);
void PostPermanentlyUnlockedEvent(const PermanentlyUnlockedParameters& parameters);

}  // namespace AnalyticsPostEventHelper

}  // namespace Brantel::Analytics::Generated
