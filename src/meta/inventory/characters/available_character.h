#pragma once

#include <string>
#include <string_view>

#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/skinnable_item.h"

namespace Brantel::Vovezur {

/// A character that the player owns or can get. `CharactersManager` makes it and keeps it up to date.
class AvailableCharacter final : public SkinnableItem {
public:
    AvailableCharacter() : SkinnableItem(/*productIdsIgnoreCase=*/false) {}

    const SkinnableItemData& ItemData() const override { return *Data; }
    bool IsOwned() const override { return State && !State->OwnedOutfits.empty(); }
    bool IsSkinOwned(std::string_view skinId) const override { return IsOutfitOwned(skinId); }
    bool IsFavorite() const override { return State && State->IsFavorite; }
    int Priority() const override { return Data->Priority; }
    std::string LocalizedName() const override;

    /// Empty if none has been.
    std::string LastSelectedOutfit() const { return State ? State->LastSelectedOutfit : std::string(); }
    /// The caller makes sure that there is a state.
    void SetLastSelectedOutfit(std::string outfitId);
    std::string GetLastSelectedOutfitOrDefault() const;
    CharacterOutfitIdentifier AsIdentifier() const;

    bool IsOutfitOwned(std::string_view outfitId) const { return State && State->HasOutfit(outfitId); }
    bool IsOutfitAvailable(std::string_view outfitId) const { return Data->GetOutfit(outfitId) != nullptr; }
    bool IsOutfitFree(std::string_view outfitId) const;
    /// Whether one that is not owned costs nothing.
    bool HasFreeOutfit() const;
    /// Whether something else must be unlocked first: the character, or an earlier outfit that costs tokens.
    bool IsOutfitLocked(std::string_view outfitId) const;

    bool IsOutfitUnlockableByTokens(std::string_view outfitId) const;
    bool IsUnlockableByTokens() const;
    /// Null once all are owned.
    Shared<OutfitData> GetNextUnlockableOutfitData() const;

    Shared<CharacterData> Data;
    /// The profile's own record, if the character is owned.
    Shared<OwnedCharacterState> State;

private:
    int LookUpCrewMultiplier() const override;
};

}  // namespace Brantel::Vovezur
