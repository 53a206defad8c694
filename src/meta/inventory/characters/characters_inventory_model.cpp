/*
 * Holds the player's characters as a map from character id to a shared state that lists the owned
 * outfits, and describes the fields that go to and from JSON. Lookups by id go through
 * GetCharacter, and the question about an outfit is then put to the state it gives. AddCharacter,
 * SelectCharacterOutfit and a successful ToggleCharacterFavorite call NotifyChanges, while the
 * state's own methods change its list without telling the model.
 */
#include "meta/inventory/characters/characters_inventory_model.h"

#include <algorithm>

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"

namespace Brantel::Vovezur {

DESCRIBE(OwnedCharacterState) {
    FIELD(OwnedOutfits, "ownedOutfits");
    FIELD(LastSelectedOutfit, "lastOutfit");
}

DESCRIBE(CharactersInventoryModel) {
    FIELD(SelectedCharacter, "selected", kForceSerialize);
    FIELD(OwnedCharacters, "owned");
}

bool OwnedCharacterState::HasOutfit(std::string_view outfitId) {
    // Erasing gives the position after the removed id, and the decrement at the top of the loop
    // then reaches the one before it. With {"a", "", "b"} and "a" asked for, "b" is passed, the
    // empty id goes, and "a" is found next. An empty id is removed before it is compared, so
    // asking for "" gives false.
    for (auto entry = OwnedOutfits.end(); entry != OwnedOutfits.begin();) {
        --entry;
        if (entry->empty()) {
            entry = OwnedOutfits.erase(entry);
        } else if (*entry == outfitId) {
            return true;
        }
    }
    return false;
}

void OwnedCharacterState::RemoveOutfit(std::string_view outfitId) {
    for (auto entry = OwnedOutfits.end(); entry != OwnedOutfits.begin();) {
        --entry;
        if (entry->empty()) {
            entry = OwnedOutfits.erase(entry);
        } else if (*entry == outfitId) {
            OwnedOutfits.erase(entry);
            return;
        }
    }
}

void OwnedCharacterState::Merge(const OwnedCharacterState& other) {
    for (const std::string& outfitId : other.OwnedOutfits) {
        // An empty id from the other copy is not taken: it names no outfit, and would be counted as one until the
        // next start strips it.
        if (!outfitId.empty() && !HasOutfit(outfitId)) AddOutfit(outfitId);
    }
    IsFavorite = IsFavorite || other.IsFavorite;
}

Shared<OwnedCharacterState> CharactersInventoryModel::GetCharacter(std::string_view characterId) const {
    return characterId.empty() ? nullptr : OwnedCharacters.GetOrDefault(characterId);
}

Shared<OwnedCharacterState> CharactersInventoryModel::GetFirstAvailable() const {
    // Null can also mean that the first entry holds a null state, not just that the map is empty.
    return OwnedCharacters.empty() ? nullptr : OwnedCharacters.begin()->second;
}

bool CharactersInventoryModel::HasOutfit(const CharacterOutfitIdentifier& identifier) const {
    const Shared<OwnedCharacterState> state = GetCharacter(identifier.Character);
    return state && (identifier.IsDefault() || state->HasOutfit(identifier.Outfit));
}

int CharactersInventoryModel::NumberOfOwnedOutfits() const {
    int count = 0;
    for (const auto& [id, state] : OwnedCharacters) {
        if (state) count += static_cast<int>(state->OwnedOutfits.size());
    }
    return count;
}

Shared<OwnedCharacterState> CharactersInventoryModel::AddCharacter(const CharacterOutfitIdentifier& identifier) {
    // The lookup inserts a null entry for a new id; it is a reference, so the state made below
    // lands in the map itself.
    Shared<OwnedCharacterState>& state = OwnedCharacters[identifier.Character];
    if (!state) {
        state = MakeShared<OwnedCharacterState>();
        state->ID = identifier.Character;
    }
    // An empty outfit is not stored: the next start's repairs strip empty ids, so a character owned by one alone would
    // be owned now and gone after a restart.
    if (!identifier.Outfit.empty() && !state->HasOutfit(identifier.Outfit)) state->AddOutfit(identifier.Outfit);
    NotifyChanges();
    return state;
}

void CharactersInventoryModel::SelectCharacterOutfit(CharacterOutfitIdentifier identifier) {
    SelectedCharacter = std::move(identifier);
    NotifyChanges();
}

bool CharactersInventoryModel::ToggleCharacterFavorite(std::string_view characterId) {
    const Shared<OwnedCharacterState> state = GetCharacter(characterId);
    if (!state) return false;
    state->TriggerFavoriteChanged();
    NotifyChanges();
    return state->IsFavorite;
}

}  // namespace Brantel::Vovezur
