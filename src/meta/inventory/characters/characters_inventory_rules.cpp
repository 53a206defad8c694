/*
 * Declares how the saved character inventory is read from its older shapes, repaired, merged and
 * first filled. A migrator turns a file of version 1, 2 or 3 straight into the current model, with
 * the selection carried over by a shared base. Patchers and sanitizers then hold the result
 * against the game data: unknown characters and outfits go, and a selection that no longer fits is
 * replaced. The declaration at the end ties these classes to the profile's character model, and no
 * other code here calls them directly.
 */
#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/characters/character_data.h"
#include "meta/inventory/characters/characters_inventory_model.h"
#include "meta/inventory/owned_item_rules.h"
#include "platform/base/describe.h"
#include "profile/models/expirable_value_description.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {

// Serves versions 1 and 2 alike, which differ in the container around it and not in the state. It
// has no favourite mark, so a converted state keeps the default one.
struct OwnedCharacterStateV1 {
    Shared<OwnedCharacterState> ToCurrent() const {
        const auto state = MakeShared<OwnedCharacterState>();
        state->ID = ID;
        // The list is taken over as it stands, with empty and repeated ids; the sanitizer of the
        // structure cleans those later.
        state->OwnedOutfits = OwnedOutfits;
        state->LastSelectedOutfit = LastSelectedOutfit;
        return state;
    }

    std::string ID;
    std::vector<std::string> OwnedOutfits;
    std::string LastSelectedOutfit;
};

/// From the time when outfits could be lent.
struct OwnedCharacterStateV3 : BaseOwnedItem {
    Shared<OwnedCharacterState> ToCurrent() const {
        const auto state = MakeShared<OwnedCharacterState>();
        state->ID = ID;
        state->IsFavorite = IsFavorite;
        state->LastSelectedOutfit = LastSelectedOutfit;
        for (const ExpirableValue<std::string>& outfit : OwnedOutfits) {
            // Only outfits without an expiry are kept. Of a permanent "red", a lent "blue" and a
            // second permanent "red", the result holds one "red". LastSelectedOutfit may still
            // name "blue" after this; the patcher's Repair resets it when the outfit is not among
            // those owned.
            if (outfit.Value.empty() || outfit.ExpirationType != ExpirationType::None) continue;
            if (!state->HasOutfit(outfit.Value)) state->AddOutfit(outfit.Value);
        }
        return state;
    }

    std::vector<ExpirableValue<std::string>> OwnedOutfits;
    std::string LastSelectedOutfit;
};

/// What the inventories of versions 1 to 3 have in common.
class OlderCharactersInventoryModel : public ModelBase {
public:
    std::string_view Identifier() const override { return CharactersInventoryModel::StaticIdentifier; }
    std::string_view FileName() const override { return CharactersInventoryModel::FilePath; }

    // The characters are left to each migrator, because the three versions store them in different
    // containers. The selection is copied unchecked and may name something that the migration
    // drops.
    Shared<CharactersInventoryModel> ToInventoryWithoutCharacters() const {
        const auto inventory = MakeShared<CharactersInventoryModel>();
        inventory->SelectedCharacter = SelectedCharacter;
        return inventory;
    }

    CharacterOutfitIdentifier SelectedCharacter;
};

class CharactersInventoryModelV1 final : public OlderCharactersInventoryModel {
public:
    // A plain list without keys, so the id inside each state is the one thing that tells whose it
    // is.
    std::vector<Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

class CharactersInventoryModelV2 final : public OlderCharactersInventoryModel {
public:
    OrderedMap<std::string, Shared<OwnedCharacterStateV1>> OwnedCharacters;
};

class CharactersInventoryModelV3 final : public OlderCharactersInventoryModel {
public:
    // Expiry stands at two levels here: on the character as a whole, and on each outfit within its
    // state.
    OrderedMap<std::string, ExpirableValue<Shared<OwnedCharacterStateV3>>> OwnedCharacters;
    /// Read so that the file maps whole; the migration drops it.
    CharacterOutfitIdentifier LastPermanentSelectedCharacter;
};

DESCRIBE(OwnedCharacterStateV1) {
    FIELD(ID, "id");
    FIELD(OwnedOutfits, "ownedOutfits");
    FIELD(LastSelectedOutfit, "lastOutfit");
}

DESCRIBE(OwnedCharacterStateV3) {
    FIELD(OwnedOutfits, "ownedOutfits");
    FIELD(LastSelectedOutfit, "lastOutfit");
}

REGISTER_TYPE(ExpirableValue<Shared<OwnedCharacterStateV3>>);

DESCRIBE(OlderCharactersInventoryModel) {
    FIELD(SelectedCharacter, "selected");
}

DESCRIBE(CharactersInventoryModelV1) {
    FIELD(OwnedCharacters, "owned");
}

DESCRIBE(CharactersInventoryModelV2) {
    FIELD(OwnedCharacters, "owned");
}

DESCRIBE(CharactersInventoryModelV3) {
    FIELD(OwnedCharacters, "owned");
    FIELD(LastPermanentSelectedCharacter, "lastPermanentSelectedCharacter");
}

namespace {

using Inventory = CharactersInventoryModel;

CharacterOutfitIdentifier FallbackCharacter() {
    return CharacterOutfitIdentifier::DefaultFromCharacter(CharacterDataCollection::kFallbackCharacter);
}

void AddStartingCharacters(Inventory& inventory, const VovezurGameData& gameData) {
    for (const std::string& id : gameData.Characters->DefaultCharacters.StartingCharacterIDs) {
        inventory.AddCharacter(CharacterOutfitIdentifier::FromID(id));
    }
}

void RemoveUnknownOutfits(OwnedCharacterState& state, const CharacterData& character) {
    std::erase_if(state.OwnedOutfits, [&](const std::string& outfitId) { return !character.GetOutfit(outfitId); });
}

class CharactersInventoryModelMigratorV1 final : public ModelMigrator<CharactersInventoryModelV1, Inventory> {
    Shared<Inventory> MigrateInner(const CharactersInventoryModelV1& other) override {
        const Shared<Inventory> inventory = other.ToInventoryWithoutCharacters();
        for (const Shared<OwnedCharacterStateV1>& state : other.OwnedCharacters) {
            // The state's own id becomes the map key, so a state without one cannot be placed and
            // is left out, as is a null one.
            if (state && !state->ID.empty()) inventory->OwnedCharacters.TryAdd(state->ID, state->ToCurrent());
        }
        return inventory;
    }
};

class CharactersInventoryModelMigratorV2 final : public ModelMigrator<CharactersInventoryModelV2, Inventory> {
    Shared<Inventory> MigrateInner(const CharactersInventoryModelV2& other) override {
        const Shared<Inventory> inventory = other.ToInventoryWithoutCharacters();
        for (const auto& [id, state] : other.OwnedCharacters) {
            // The key of the old map is kept even where the id inside the state differs from it.
            // The later sanitizer writes the key back into the state.
            if (state) inventory->OwnedCharacters.Set(id, state->ToCurrent());
        }
        return inventory;
    }
};

/// Drops what was only lent.
class CharactersInventoryModelMigratorV3 final : public ModelMigrator<CharactersInventoryModelV3, Inventory> {
    Shared<Inventory> MigrateInner(const CharactersInventoryModelV3& other) override {
        const Shared<Inventory> inventory = other.ToInventoryWithoutCharacters();
        for (const auto& [id, entry] : other.OwnedCharacters) {
            // A character that was lent goes with its whole state, including outfits that were
            // marked permanent inside it.
            if (id.empty() || !entry.Value || entry.ExpirationType != ExpirationType::None) continue;
            inventory->OwnedCharacters.Set(id, entry.Value->ToCurrent());
        }
        return inventory;
    }
};

class CharactersInventoryNullRemover final : public ModelPatcher<Inventory> {
    void ApplyPatchesInner(Inventory& inventory) override {
        for (const auto& [id, state] : inventory.OwnedCharacters) {
            // Null states are passed over here, since the map itself is not cleaned by this patch.
            if (state) ModelSanitizerBase::CleanCorrupted(state->OwnedOutfits);
        }
    }
};

/// Drops what the game data lacks, and gives every character its default outfit.
class CharactersInventoryModelPatcherV1 final : public ModelPatcher<Inventory> {
    static void Repair(OwnedCharacterState& state, const CharacterData& character) {
        // The order counts. Suppose a state owns just "old", which the game data lacks, and "old"
        // was also worn last. The first step empties the list, the second adds the default outfit,
        // and the third finds "old" missing and puts the default in its place. An empty
        // LastSelectedOutfit is replaced too, since HasOutfit is never true for an empty id.
        RemoveUnknownOutfits(state, character);
        const std::string defaultOutfit = character.GetDefaultOutfitId();
        if (!state.HasOutfit(defaultOutfit)) state.AddOutfit(defaultOutfit);
        if (!state.HasOutfit(state.LastSelectedOutfit)) state.LastSelectedOutfit = defaultOutfit;
    }

    void ApplyPatchesInner(Inventory& inventory) override {
        const CharacterDataCollection& data = *GameDataManager::Instance().Characters();
        // Has to come before the loop, which dereferences the game data's character for each id
        // that is left.
        RemoveUnknownItems(inventory.OwnedCharacters, data.Characters);
        for (const auto& [id, state] : inventory.OwnedCharacters) {
            // A stored null entry is passed over: it would throw here and stop the patch with the rest of the
            // inventory unrepaired, while the repairs of the structure that follow take it away.
            if (state) Repair(*state, *data.GetCharacter(id));
        }

        CharacterOutfitIdentifier& selected = inventory.SelectedCharacter;
        // Asks only whether the game data knows the selected outfit, not whether the player owns
        // it. An empty selection is left alone here; the sanitizer settles both.
        if (!selected.Character.empty() && !data.GetOutfit(selected.Character, selected.Outfit)) {
            selected = FallbackCharacter();
        }
        // A player is never left without a character: if the removal above took them all, the
        // fallback one is given.
        if (inventory.OwnedCharacters.empty()) inventory.AddCharacter(FallbackCharacter());
    }
};

/// The selection stays.
class CharactersInventoryModelMerger final : public ModelMerger<Inventory> {
    void MergeInner(Inventory& source, const Inventory& other, const MergeGameSnapshot&) override {
        // Only the owned characters are joined. The other copy's SelectedCharacter is not read, so
        // the source keeps its own.
        MergeOwnedItems(source.OwnedCharacters, other.OwnedCharacters);
    }
};

class CharactersInventoryInitializer final : public ModelInitializer<Inventory> {
    void Initialize(Inventory& inventory, const VovezurGameData& gameData) override {
        AddStartingCharacters(inventory, gameData);
        const Shared<OwnedCharacterState> first = inventory.GetFirstAvailable();
        // The selection is taken from what was just added, so a new player starts with a character
        // that is owned. The fallback is used when the game data names no starting characters.
        inventory.SelectedCharacter = first ? CharacterOutfitIdentifier::FromID(first->ID) : FallbackCharacter();
    }
};

class CharacterInventoryEnsureDataStructureSanitizer final : public ModelSanitizer<Inventory> {
    void Sanitize(Inventory& inventory) override {
        // Null states must be gone before the loop, which dereferences each one without a check.
        CleanCorrupted(inventory.OwnedCharacters);
        for (const auto& [id, state] : inventory.OwnedCharacters) {
            CleanCorrupted(state->OwnedOutfits);
            CleanDuplicatedKeys(state->OwnedOutfits);
        }
    }
};

class CharacterInventoryEnsureValidDataSanitizer final : public ModelSanitizer<Inventory> {
    // Chooses a replacement for a selection that cannot stay. If the first character owns {"red",
    // "blue"}, the result is that character in "red"; with an empty list it is the character's
    // default, and with no characters at all the fallback one.
    static CharacterOutfitIdentifier FirstOwnedOutfit(const Inventory& inventory) {
        const Shared<OwnedCharacterState> first = inventory.GetFirstAvailable();
        if (!first) return FallbackCharacter();
        if (first->OwnedOutfits.empty()) return CharacterOutfitIdentifier::DefaultFromCharacter(first->ID);
        return CharacterOutfitIdentifier(first->ID, first->OwnedOutfits.front());
    }

    void Sanitize(Inventory& inventory, const VovezurGameData& gameData) override {
        const CharacterDataCollection& data = *gameData.Characters;
        RemoveUnknownItems(inventory.OwnedCharacters, data.Characters);
        for (const auto& [id, state] : inventory.OwnedCharacters) {
            // The map key decides. The manager builds its identifiers from the state's ID, so a
            // state with a different one would be listed under another character than the one it
            // is stored for.
            state->ID = id;
            RemoveUnknownOutfits(*state, *data.GetCharacter(id));
        }
        const CharacterOutfitIdentifier& selected = inventory.SelectedCharacter;
        const Shared<CharacterData> character = data.GetCharacter(selected.Character);
        // Checked after the removals above, so a selection whose character or outfit has just been
        // dropped fails here. Ownership alone is not enough, because HasOutfit accepts a default
        // identifier for an owned character without looking into its list; the game data has to
        // know the skin as well.
        const bool keeps = !selected.Character.empty() && inventory.OwnsSelectedOutfit() && character &&
                           character->ContainsSkinWithItemIdAndSkinId(selected.Character, selected.Outfit);
        if (!keeps) inventory.SelectedCharacter = FirstOwnedOutfit(inventory);
    }
};

class CharacterInventoryEnsureInitialDataSanitizer final : public ModelSanitizer<Inventory> {
    void Sanitize(Inventory& inventory, const VovezurGameData& gameData) override {
        // Fills an inventory that has no characters left, and does not touch the selection.
        if (inventory.OwnedCharacters.empty()) AddStartingCharacters(inventory, gameData);
    }
};

// The current shape is version 4. Each migrator leads directly to the current model and not to the
// next version, so a change to CharactersInventoryModel concerns all three of them.
const ModelDeclaration kCharacters(&ProfileModel::Characters, 4, [](ModelRules& rules) {
    rules.Migrator<CharactersInventoryModelMigratorV1>(1);
    rules.Migrator<CharactersInventoryModelMigratorV2>(2);
    rules.Migrator<CharactersInventoryModelMigratorV3>(3);
    rules.Patch<CharactersInventoryNullRemover>();
    rules.Patch<CharactersInventoryModelPatcherV1>();
    rules.Patch<DummyModelPatcher<Inventory>>();
    rules.Merger<CharactersInventoryModelMerger>();
    // The sanitizers build on one another: the second dereferences each state and so needs the
    // null ones gone, and the third looks at what the second has left.
    rules.Sanitizer<CharacterInventoryEnsureDataStructureSanitizer>();
    rules.Sanitizer<CharacterInventoryEnsureValidDataSanitizer>();
    rules.Sanitizer<CharacterInventoryEnsureInitialDataSanitizer>();
    rules.Initializer<CharactersInventoryInitializer>();
});

}  // namespace

}  // namespace Brantel::Vovezur
