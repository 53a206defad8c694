/*
 * Answers questions about a board by joining its game data record in Data with the player's record
 * in State, which is null while the board is not owned.
 */
#include "meta/inventory/boards/available_board.h"

#include "app/app_managers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

bool AvailableBoard::IsSkinOwned(std::string_view skinId) const {
    return skinId == HoverboardConstants::NoUpgrades ? IsOwned() : IsUpgradeOwned(skinId);
}

std::string AvailableBoard::LocalizedName() const {
    return LocalizationHelper::GetBoardName(ID());
}

std::vector<std::string> AvailableBoard::GetActiveUpgrades() const {
    return State ? State->GetActiveUpgrades() : HoverboardConstants::NoUpgradesList;
}

Shared<BoardVariationData> AvailableBoard::GetVariationData(std::string_view variationId) const {
    const Shared<BoardVariationData> variation = Data->GetVariation(variationId);
    // The text is written into the shared variation record itself, so later calls, and others that
    // hold the record, find it filled in.
    if (variation && variation->Description.empty() && Data->DefaultVariation) {
        variation->Description = Data->DefaultVariation->Description;
    }
    return variation;
}

int AvailableBoard::LookUpCrewMultiplier() const {
    return AppManagers::ScoreMultiplier().GetBoardCrewMultiplier(AsIdentifier());
}

}  // namespace Brantel::Vovezur
