/*
 * Maps the character section of the game data to its records and looks characters and outfits up
 * in them. `Characters` is the shared store: the look-ups read it, the registered reference source
 * hands it out, and both `AddCharacters` change it, one by replacing records and one by merging
 * outfits into them. The order of a character's outfits carries meaning, since the first is the
 * default and look-ups by index follow it.
 */
#include "meta/inventory/characters/character_data.h"

#include <algorithm>

#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "json/field_flag_attributes.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {

namespace {

constexpr auto kPlainIconColor = "#FFFFFFFF";

const GameDataSection<CharacterDataCollection> kCharactersSection;

}  // namespace

DESCRIBE_ENUM(PhotoModeAnimationKey, None, Emote, Dance, Breathe, Surf, Run, Crew);

DESCRIBE(CharacterPhotoAnimationData) {
    FIELD(AnimationKey, "animationKey", kEnumAsString);
    FIELD(Icon, "icon");
    FIELD(RequiredOutfits, "requiredOutfits");
}

DESCRIBE(OutfitData) {
    FIELD(ID, "id", kRequired);
    FIELD(ReferenceId, "referenceId", ReferenceableAsAttribute(TypeOf<CharacterData>()));
    FIELD(UnlockProduct, "unlockProduct", TypedKeyReferenceAttribute(TypeOf<ProductData>()));
    FIELD(IconForegroundColor, "iconForeground");
    FIELD(IconBackgroundColor, "iconBackground");
    FIELD(Description, "description");
    FIELD(ThumbnailPreset, "thumbnailPreset");
}

DESCRIBE(CharacterData) {
    FIELD(ID, "id", kJsonKey);
    // At least one is demanded because the first outfit serves as the character's default.
    FIELD(Outfits, "outfits", kRequired, ArrayMinItemsAttribute(1));
    FIELD(Priority, "priority", kRequired, kForceSerialize);
    FIELD(PhotoAnimations, "photoAnimations");
    FIELD(AvailableInPhotomode, "availableInPhotomode", kForceSerialize);
}

DESCRIBE(DefaultCharactersData) {
    FIELD(StartingCharacterIDs, "startingCharacters");
    FIELD(FacebookLoginCharacterID, "facebookLoginCharacter");
    FIELD(FirstIAPCharacterID, "firstIAPCharacter");
    FIELD(TokenCharacterIds, "tokenCharacters", kRequired, ArrayMinItemsAttribute(1),
          TypedKeyReferenceAttribute(TypeOf<CharacterData>()));
    // Unlike the token list, this one has no minimum length.
    FIELD(PhotoCharacterIds, "photoCharacters", kRequired, TypedKeyReferenceAttribute(TypeOf<CharacterData>()));
}

DESCRIBE(CharacterDataCollection) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(DefaultCharacters, "defaultCharacters");
    FIELD(PhotoAnimations, "sharedPhotoAnimations", kRequired);
    FIELD(Characters, "characters", kRequired, ReferenceableDictionaryAttribute());
}

Shared<CharacterData> CharacterData::CreateCharacterDataFromID(const std::string& characterID,
                                                               std::vector<std::string>& outfitIDs, int priority) {
    const std::string defaultOutfit = CharacterOutfitIdentifier::DefaultCharacterOutfit;
    // The match is exact and takes out one entry at most, so a second "default" or a "Default"
    // stays in the list as a further outfit.
    if (const auto first = std::ranges::find(outfitIDs, defaultOutfit); first != outfitIDs.end())
        outfitIDs.erase(first);
    outfitIDs.insert(outfitIDs.begin(), defaultOutfit);

    const auto character = MakeShared<CharacterData>();
    character->ID = characterID;
    character->Priority = priority;
    for (const std::string& id : outfitIDs) {
        const auto outfit = MakeShared<OutfitData>();
        outfit->ID = id;
        outfit->IconForegroundColor = kPlainIconColor;
        outfit->IconBackgroundColor = kPlainIconColor;
        // For character "x" and the list "b", "default", the outfits become default with product
        // "x" and reference "x.default", then b with product "x_b" and reference "x.b".
        outfit->UnlockProduct = id == defaultOutfit ? characterID : characterID + StringSeparator + id;
        outfit->ReferenceId = characterID + StringSeparatorDot + id;
        character->Outfits.push_back(outfit);
    }
    return character;
}

Shared<OutfitData> CharacterData::GetOutfit(int index) const {
    // With three outfits, 0 to 2 are valid and 3 gives null. `AvailableCharacter` counts on this
    // when it passes the number of owned outfits as the index.
    return index >= 0 && index < SkinCount() ? Outfits[index] : nullptr;
}

Shared<OutfitData> CharacterData::GetOutfit(std::string_view id) const {
    if (id.empty()) return nullptr;
    // The first match wins, so a later outfit whose id differs only in case can be reached by
    // index alone.
    for (const Shared<OutfitData>& outfit : Outfits) {
        if (Strings::EqualsIgnoreCase(outfit->ID, id)) return outfit;
    }
    return nullptr;
}

CharacterList DefaultCharactersData::TokenCharacters() const {
    return KeyReference<CharacterData>::GetArray(_tokenCharacterIdsKey, TokenCharacterIds);
}

CharacterList DefaultCharactersData::PhotoCharacters() const {
    return KeyReference<CharacterData>::GetArray(_photoCharacterIdsKey, PhotoCharacterIds);
}

void CharacterDataCollection::RegisterReferences() {
    // The lambda reads `Characters` when it is called, so characters added after registration are
    // found too. It holds `this`, so the collection must stay alive and at the same address for as
    // long as the entry may be used.
    TypedKeyReferences::CreateEntry<CharacterData>().Register([this] { return Characters; });
}

Shared<CharacterData> CharacterDataCollection::GetCharacter(std::string_view characterId) const {
    return characterId.empty() ? nullptr : Characters.GetOrDefault(characterId);
}

Shared<CharacterData> CharacterDataCollection::GetCharacterIgnoreCase(std::string_view characterId) const {
    // Walks the whole map, so it costs more as characters are added; among ids that differ only in
    // case, the first in map order is returned.
    for (const auto& [id, character] : Characters) {
        if (Strings::EqualsIgnoreCase(id, characterId)) return character;
    }
    return nullptr;
}

Shared<OutfitData> CharacterDataCollection::GetOutfit(std::string_view characterId, std::string_view outfitId) const {
    const Shared<CharacterData> character = GetCharacter(characterId);
    return character ? character->GetOutfit(outfitId) : nullptr;
}

bool CharacterDataCollection::HasPhotoAnimations(std::string_view characterId) const {
    const Shared<CharacterData> character = GetCharacter(characterId);
    // The flag alone decides, not the character's own list: one with no poses of its own still has
    // the shared ones.
    return character && character->AvailableInPhotomode;
}

PhotoAnimationList CharacterDataCollection::GetAnimationsFor(std::string_view characterId) const {
    const Shared<CharacterData> character = GetCharacter(characterId);
    // Works on a copy, so that appending the shared poses leaves the character's record as it was.
    // An unknown id still gets the shared poses. Neither the photo mode flag nor `RequiredOutfits`
    // is checked here; that is left to the caller.
    PhotoAnimationList animations = character ? character->PhotoAnimations : PhotoAnimationList();
    animations.insert(animations.end(), PhotoAnimations.begin(), PhotoAnimations.end());
    return animations;
}

void CharacterDataCollection::AddCharacters(const CharacterList& records, CharacterDataCollection& collection) {
    for (const Shared<CharacterData>& record : records) {
        collection.Characters.Set(record->ID, record);
    }
    // Comes after the loop, so that references are looked up again with all the new records in
    // place.
    KeyReference<CharacterData>::ClearReferences();
}

void CharacterDataCollection::AddCharacters(const CharacterList& records) {
    for (const Shared<CharacterData>& record : records) {
        // Looked up anew for each record, so two records with one new id in the same call also
        // merge: the first is stored, and the second adds its outfits to that very object. A merge
        // takes nothing but outfits; the priority and poses of the stored character stay. New
        // outfits go to the end, which keeps the default and the existing indexes: two outfits
        // plus one puts the new one at index 2.
        const Shared<CharacterData> existing = GetCharacter(record->ID);
        if (!existing) {
            Characters.Set(record->ID, record);
            Diagnostics::Info(fmt::format(" [Add new content] Added new Character {0}", record->ID));
        } else if (existing != record && !record->Outfits.empty()) {
            // The record that is already there would be appended to itself: a list that grows while it is copied.
            existing->Outfits.insert(existing->Outfits.end(), record->Outfits.begin(), record->Outfits.end());
            Diagnostics::Info(fmt::format(" [Add new content] Added new upgrade to Character {0}", record->ID));
        }
    }
}

}  // namespace Brantel::Vovezur
