#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "backend/gamedata/key_reference.h"
#include "meta/inventory/skinnable_item_data.h"
#include "meta/inventory/thumbnail_preset.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

enum class PhotoModeAnimationKey { None, Emote, Dance, Breathe, Surf, Run, Crew };

/// A pose that photo mode offers.
struct CharacterPhotoAnimationData {
    PhotoModeAnimationKey AnimationKey = PhotoModeAnimationKey::None;
    /// The key of its button's sprite.
    std::string Icon;
    std::vector<std::string> RequiredOutfits;
};

using PhotoAnimationList = std::vector<Shared<CharacterPhotoAnimationData>>;

/// One outfit of a character.
struct OutfitData final : ISkinData {
    std::string SkinId() const override { return ID; }
    std::string SkinProductId() const override { return UnlockProduct; }

    std::string ID;
    /// "character.outfit", by which other records refer to it.
    std::string ReferenceId;
    std::string UnlockProduct;
    std::string IconForegroundColor;
    std::string IconBackgroundColor;
    /// The text key of its name.
    std::string Description;
    Vovezur::ThumbnailPreset ThumbnailPreset;
};

/// A playable character.
struct CharacterData final : SkinnableItemData {
    static constexpr auto StringSeparatorDot = ".";
    static constexpr auto StringSeparator = "_";

    /// Makes up a record for art that the game data lacks. Its first outfit is "default": the list given loses its
    /// first "default" and gains one at its front.
    static Shared<CharacterData> CreateCharacterDataFromID(const std::string& characterID,
                                                           std::vector<std::string>& outfitIDs, int priority);
    static Shared<CharacterData> CreateCharacterDataFromID(const std::string& characterID,
                                                           std::vector<std::string>&& outfitIDs, int priority) {
        return CreateCharacterDataFromID(characterID, outfitIDs, priority);
    }

    const std::string& JsonKey() const { return ID; }
    const std::string& ItemId() const override { return ID; }
    RewardType ItemType() const override { return RewardType::Character; }
    int SkinCount() const override { return static_cast<int>(Outfits.size()); }
    const ISkinData* GetSkinData(int index) const override { return GetOutfit(index).Get(); }

    /// These two give null if there is none. The id ignores case.
    Shared<OutfitData> GetOutfit(int index) const;
    Shared<OutfitData> GetOutfit(std::string_view id) const;
    /// That of the first outfit.
    std::string GetDefaultOutfitId() const { return Outfits.empty() ? std::string() : Outfits.front()->ID; }

    std::string ID;
    /// Those that cost tokens unlock in this order.
    std::vector<Shared<OutfitData>> Outfits;
    /// The highest is listed first.
    int Priority = 0;
    PhotoAnimationList PhotoAnimations;
    bool AvailableInPhotomode = true;
};

using CharacterList = std::vector<Shared<CharacterData>>;

/// The characters that come to the player in special ways.
struct DefaultCharactersData {
    /// These two hold null in place of an unknown id.
    CharacterList TokenCharacters() const;
    CharacterList PhotoCharacters() const;

    std::vector<std::string> StartingCharacterIDs;
    std::string FacebookLoginCharacterID;
    std::string FirstIAPCharacterID;
    std::vector<std::string> TokenCharacterIds;
    std::vector<std::string> PhotoCharacterIds;

private:
    std::string _tokenCharacterIdsKey = NewReferenceKey();
    std::string _photoCharacterIdsKey = NewReferenceKey();
};

/// The section "characters". Its look-ups give null for an unknown id.
struct CharacterDataCollection {
    using CharacterMap = OrderedMap<std::string, Shared<CharacterData>>;

    /// Who is played when the selected character is gone. The game data must hold it.
    static constexpr auto kFallbackCharacter = "tavrin";

    void RegisterReferences();

    const CharacterMap& GetCharacters() const { return Characters; }
    Shared<CharacterData> GetCharacter(std::string_view characterId) const;
    Shared<CharacterData> GetCharacterIgnoreCase(std::string_view characterId) const;
    Shared<OutfitData> GetOutfit(std::string_view characterId, std::string_view outfitId) const;

    bool HasPhotoAnimations(std::string_view characterId) const;
    /// The character's own, and then the shared ones.
    PhotoAnimationList GetAnimationsFor(std::string_view characterId) const;

    /// Replaces the records of the same ids.
    static void AddCharacters(const CharacterList& records, CharacterDataCollection& collection);
    /// A record whose id is taken adds its outfits to that character.
    void AddCharacters(const CharacterList& records);

    DefaultCharactersData DefaultCharacters;
    PhotoAnimationList PhotoAnimations;
    CharacterMap Characters;
};

}  // namespace Brantel::Vovezur
