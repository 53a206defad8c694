/*
 * Gives or takes away items, drops collections, reopens levels and overwrites the running score by
 * writing to the inventories, the model and _collectionPoints. The item and level shortcuts end
 * with OnProgressUpdated so that listeners refresh; the other two raise no event.
 * ProcessCollections rebuilds the score from the points stored in the model, so a score changed
 * here lasts until that next runs in full.
 */
#include "app/app_managers.h"
#include "meta/collections/collection_model.h"
#include "meta/collections/collections_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/sources/item_source.h"
#include "meta/shop/products/product_data.h"

// Shortcuts for developers and tests: they set a collection's state directly, past the claims and their prices.

namespace Brantel::Vovezur {

// A removed collection that is still active in the game data is created again by the next full
// processing, with fresh items and locked levels.
void CollectionsManager::DebugRemoveCollection(std::string_view id) {
    if (const Shared<CollectionModel> model = Model()) model->RemoveCollection(id);
}

void CollectionsManager::DebugOwnCollectionItem(std::string_view collectionId, const CollectionItemInstance& item,
                                                bool own) {
    const Shared<CollectionModel> model = Model();
    if (!model) return;
    const bool isBoard = item.Type == ProductType::Hoverboard;
    // Other product types leave before anything is stamped or announced.
    if (!isBoard && item.Type != ProductType::Character) return;
    if (own) {
        if (isBoard) {
            AppManagers::Boards().DebugGetBoardUpgrade(BoardUpgradeIdentifier::FromID(item.Id));
        } else {
            AppManagers::Characters().DebugGetCharacterOutfit(CharacterOutfitIdentifier::FromID(item.Id));
        }
    } else {
        // Only the Owned source is taken away; an item that also carries another source, such as
        // Collections, keeps that one.
        if (isBoard) {
            AppManagers::Boards().RemoveSource(BoardUpgradeIdentifier::FromID(item.Id), ItemSource::Owned);
        } else {
            AppManagers::Characters().RemoveSource(CharacterOutfitIdentifier::FromID(item.Id), ItemSource::Owned);
        }
        // The item stays claimed; only the points that it brought are taken back.
        if (item.Claimed) _collectionPoints -= GetItemPoints(collectionId, item.Id);
    }
    model->SetLastUpdate();
    OnProgressUpdated.Invoke();
}

// The level is checked against the stored states alone, not against the game data. The earlier
// state does not matter, so a claimed level can be claimed once more.
void CollectionsManager::DebugTryClaimUpgrade(CollectionInstanceData& instance, int level) {
    if (level < 0 || level >= std::ssize(instance.UpgradesState)) return;
    instance.UpgradesState[static_cast<size_t>(level)] = CollectionUpgradeState::Unlocked;
    OnProgressUpdated.Invoke();
}

void CollectionsManager::DebugSetAsScore(int score) {
    _collectionPoints = score;
}

}  // namespace Brantel::Vovezur
