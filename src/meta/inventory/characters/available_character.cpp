/*
 * Answers questions about one character by joining its game data, `Data`, with the player's
 * record, `State`, and the shop's products. `Data` must be set before these calls, while most of
 * them take a null `State` as nothing owned. Whether an outfit is locked rests on its price: those
 * that cost tokens open one after another in list order, the others with the character.
 */
#include "meta/inventory/characters/available_character.h"

#include <algorithm>

#include "app/app_managers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/shop/products/product_data.h"
#include "privacy/localization/localization_helper.h"

namespace Brantel::Vovezur {

std::string AvailableCharacter::LocalizedName() const {
    return LocalizationHelper::GetCharacterName(ID());
}

void AvailableCharacter::SetLastSelectedOutfit(std::string outfitId) {
    State->LastSelectedOutfit = std::move(outfitId);
}

// Gives an outfit id even when none was chosen, whereas `AsIdentifier` then builds its identifier
// from the character's id alone.
std::string AvailableCharacter::GetLastSelectedOutfitOrDefault() const {
    const std::string outfitId = LastSelectedOutfit();
    return outfitId.empty() ? Data->GetDefaultOutfitId() : outfitId;
}

CharacterOutfitIdentifier AvailableCharacter::AsIdentifier() const {
    const std::string outfitId = LastSelectedOutfit();
    return outfitId.empty() ? CharacterOutfitIdentifier::FromID(ID()) : CharacterOutfitIdentifier(ID(), outfitId);
}

bool AvailableCharacter::IsOutfitFree(std::string_view outfitId) const {
    const Shared<ProductData> product = GetProduct(outfitId);
    return product && product->IsFree();
}

bool AvailableCharacter::HasFreeOutfit() const {
    return std::ranges::any_of(Data->Outfits, [this](const Shared<OutfitData>& outfit) {
        return !IsOutfitOwned(outfit->ID) && IsOutfitFree(outfit->ID);
    });
}

bool AvailableCharacter::IsOutfitLocked(std::string_view outfitId) const {
    if (IsOutfitOwned(outfitId)) return false;
    // Without a token price only the character itself can stand in the way, and the default outfit
    // stays open since it comes first.
    if (!IsOutfitUnlockableByTokens(outfitId)) return !IsOwned() && outfitId != Data->GetDefaultOutfitId();

    const Shared<OutfitData> next = GetNextUnlockableOutfitData();
    // With outfits default, a, b and only default owned, next is a: b is locked, a is not. If
    // default and b are owned, next is b, already owned, so a is open.
    return next && next != Data->GetOutfit(outfitId) && !IsOutfitOwned(next->ID);
}

bool AvailableCharacter::IsOutfitUnlockableByTokens(std::string_view outfitId) const {
    const Shared<ProductData> product = outfitId.empty() ? nullptr : GetProduct(outfitId);
    return product && product->Cost && product->Cost->IsToken();
}

bool AvailableCharacter::IsUnlockableByTokens() const {
    return std::ranges::any_of(
        Data->Outfits, [this](const Shared<OutfitData>& outfit) { return IsOutfitUnlockableByTokens(outfit->ID); });
}

Shared<OutfitData> AvailableCharacter::GetNextUnlockableOutfitData() const {
    // The number owned serves as the index, so this is the next one only while outfits are gained
    // in list order.
    return Data->GetOutfit(State ? static_cast<int>(State->OwnedOutfits.size()) : 0);
}

int AvailableCharacter::LookUpCrewMultiplier() const {
    return AppManagers::ScoreMultiplier().GetCharacterCrewMultiplier(CharacterOutfitIdentifier::FromID(ID()));
}

}  // namespace Brantel::Vovezur
