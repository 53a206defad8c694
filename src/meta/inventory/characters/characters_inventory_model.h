#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/models/model_base.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/inventory/owned_item.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

/// One owned character.
struct OwnedCharacterState final : BaseOwnedItem {
    /// Exact. Searches from the end and takes away every empty id that it passes on the way, so a caller must not be
    /// walking this state's list while it asks.
    bool HasOutfit(std::string_view outfitId);
    /// Does not check whether it is owned already.
    void AddOutfit(std::string outfitId) { OwnedOutfits.push_back(std::move(outfitId)); }
    /// Takes the last entry of that id away, and every empty id after it.
    void RemoveOutfit(std::string_view outfitId);
    /// Takes the other's outfits, and its being a favourite.
    void Merge(const OwnedCharacterState& other);

    /// In the order gained.
    std::vector<std::string> OwnedOutfits;
    std::string LastSelectedOutfit;
};

/// The characters and outfits that the player owns, and the selected one. In play, `CharactersManager` writes it.
class CharactersInventoryModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "characters";
    static constexpr std::string_view FilePath = "characters_inventory.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    /// These two give null if there is none.
    Shared<OwnedCharacterState> GetCharacter(std::string_view characterId) const;
    Shared<OwnedCharacterState> GetFirstAvailable() const;
    /// An owned character always has its default outfit.
    bool HasOutfit(const CharacterOutfitIdentifier& identifier) const;
    bool OwnsSelectedOutfit() const { return HasOutfit(SelectedCharacter); }
    int NumberOfOwnedCharacter() const { return OwnedCharacters.Count(); }
    int NumberOfOwnedOutfits() const;

    /// Adds the character, the outfit or both.
    Shared<OwnedCharacterState> AddCharacter(const CharacterOutfitIdentifier& identifier);
    void SelectCharacterOutfit(CharacterOutfitIdentifier identifier);
    /// Returns whether it is a favourite now; never so for one that is not owned.
    bool ToggleCharacterFavorite(std::string_view characterId);

    CharacterOutfitIdentifier SelectedCharacter;
    OrderedMap<std::string, Shared<OwnedCharacterState>> OwnedCharacters;
    /// Not saved.
    Vovezur::SortingType SortingType = Vovezur::SortingType::Default;
};

}  // namespace Brantel::Vovezur
