#pragma once

#include <string>

#include "analytics/collectibles_event.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class AvailableBoard;
class IItemSkinIdentifier;
struct BoardUpgradeIdentifier;
struct CharacterOutfitIdentifier;
enum class RewardOrigin;

/// Reports what the player does with couriers and boards in the profile menu: selections, favourites, new outfits
/// and board upgrades, and changes of outfit or upgrade, each as one "collectible_action" for the mobile SDK. Only
/// while its screen is enabled. The characters manager tells of another outfit of the current courier before it tells
/// of the selection, and of another courier only by the selection, so each change is reported once.
class MeMenuAnalyticController final : public Component {
    DESCRIBED(MeMenuAnalyticController);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void OnCharacterFavoriteChanged(const CharacterOutfitIdentifier& id, bool isFavorite);
    void OnBoardFavoriteChanged(const BoardUpgradeIdentifier& id, bool isFavorite);
    void OnSelectedCharacterChanged(const CharacterOutfitIdentifier& id);
    void OnSelectedBoardChanged(const Shared<AvailableBoard>& board);
    void OnOutfitAdded(const CharacterOutfitIdentifier& id, RewardOrigin origin);
    void OnBoardUpgradeAdded(const BoardUpgradeIdentifier& id, RewardOrigin origin);
    void OnCharacterOutfitChanged(const CharacterOutfitIdentifier& id);
    void OnBoardUpgradeStateChanged(const BoardUpgradeIdentifier& id);
    void LogCollectibleAction(const IItemSkinIdentifier& id, CollectibleAnalyticType type,
                              CollectibleAnalyticAction action);

    CollectibleActionEvent _collectibleActionEvent;
    std::string _selectedCharacterId;
};

}  // namespace Brantel::Vovezur
