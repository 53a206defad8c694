#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "meta/inventory/available_item_list.h"
#include "meta/inventory/characters/available_character.h"
#include "meta/inventory/sources/item_sourced_manager.h"
#include "meta/rewards/reward_origin.h"
#include "meta/shop/wallet/currency_type.h"
#include "platform/base/event.h"
#include "platform/base/hold.h"

namespace Brantel::Vovezur {

class CollectiblesEvent;
class ProfileModel;

/// Which characters the player can get, owns and has selected. Reached as `AppManagers::Characters()`.
class CharactersManager : public ItemSourcedManager<CharacterItemSourceMap, CharacterOutfitIdentifier> {
public:
    static constexpr auto CharactersProductGroupId = "characters";

    void Initialize();

    // Sources.

    using ItemSourcedManager::AddSource;
    using ItemSourcedManager::RemoveSource;
    /// Any source puts all of the character's outfits on sale. A source that is new to the skin rebuilds the list at
    /// once, once the list has first been built, except while the game data is processed or the profile is read, whose
    /// ends rebuild it or leave it be.
    void AddSource(const CharacterOutfitIdentifier& identifier, ItemSource source,
                   const std::string& relatedData = {}) override;
    /// Rebuilds the list if the character is in it.
    void RemoveSource(const CharacterOutfitIdentifier& identifier, ItemSource source) override;
    CharacterOutfitIdentifier ConvertIdToIdentifier(std::string_view id) const override {
        return CharacterOutfitIdentifier::FromID(id);
    }

    // The list.

    void BuildAvailableCharacters();
    /// These three change the list without sorting it or raising an event.
    void AddCharactersFrom(ItemSource source);
    void AddAvailableCharacter(std::string_view character, std::string_view outfit, ItemSource source,
                               std::string relatedData);
    void RemoveAvailableCharacterIfEmpty(std::string_view character, std::string_view outfit);

    const std::vector<Shared<AvailableCharacter>>& GetAvailableCharacters() const { return _available.Items(); }
    /// Ignores case; null if it is not listed.
    Shared<AvailableCharacter> GetCharacter(std::string_view id) const { return _available.Find(id); }
    bool IsAvailable(std::string_view characterId, std::string_view skinId = {}) const;
    /// The first that is listed, in the outfit it last wore; else `None`, after an error.
    CharacterOutfitIdentifier GetFirstAvailableCharacterIdentifier(const std::vector<std::string>& ids) const;
    /// That character, listed or not, in the outfit it last wore. `None` for an unknown one.
    CharacterOutfitIdentifier GetHuntCharacterBundle(std::string_view characterId) const;
    std::string GetDefaultOutfit(std::string_view characterId) const;

    // The selection.

    static CharacterOutfitIdentifier GetDefaultCharacter();
    CharacterOutfitIdentifier SelectedCharacter() const;
    Shared<AvailableCharacter> GetSelectedCharacter() const { return GetCharacter(SelectedCharacter().Character); }
    bool IsSelected(std::string_view characterId, std::string_view outfitId) const;
    /// Does not ask whether it is owned. An unknown character or outfit gives the default one.
    void SelectCharacter(const CharacterOutfitIdentifier& identifier);
    void SelectCharacter(std::string character, std::string outfit);
    void SelectCharacter(const AvailableCharacter& item);
    void SelectDefaultCharacter() { SelectCharacter(GetDefaultCharacter()); }

    bool IsFavoriteCharacter(std::string_view characterId) const;
    /// Returns whether it is a favourite now.
    bool ToggleFavoriteCharacter(const CharacterOutfitIdentifier& identifier);

    // Gaining characters.

    /// What one grant put into the profile.
    struct CharacterAddedResponse {
        /// The character as it went in, when it is new.
        CharacterOutfitIdentifier Character;
        bool CharacterAdded = false;
        CharacterOutfitIdentifier Outfit;
        bool OutfitAdded = false;
    };

    /// An outfit brings its character along: that further unlock is returned, or else `None`. What the game data lacks
    /// is reported and refused.
    CharacterOutfitIdentifier AddCharacter(const CharacterOutfitIdentifier& identifier, RewardOrigin origin);
    /// The profile's and the list's part of `AddCharacter`, which raises no added event; `derivedUnlock` is the
    /// character that an outfit brought along, or `None`.
    CharacterAddedResponse AddInnerCharacter(const CharacterOutfitIdentifier& identifier, RewardOrigin origin,
                                             CharacterOutfitIdentifier& derivedUnlock);
    /// `OnCharacterAdded`, then `OnOutfitAdded`, for what the response says was added.
    void DispatchAddedResponse(const CharacterAddedResponse& response, RewardOrigin origin);
    /// Gives, and returns, whatever that source offers and the player lacks.
    std::vector<CharacterOutfitIdentifier> TryGetSpecialCharacter(ItemSource source, RewardOrigin origin);
    bool ShouldAutoSelectWhenAdded(std::string_view characterId, RewardOrigin origin) const;

    // Characters that cost tokens.

    /// The price of all outfits still to be unlocked with that token, whatever the wallet holds.
    int GetRemainingRequiredTokens(CurrencyType tokenType) const;
    bool AreAllRequiredTokensOwned() const;
    /// The outfit is empty while the character itself is not owned. With nothing left, `None` and the index -1.
    CharacterOutfitIdentifier GetNextTokenUnlockableOutfit(CurrencyType tokenType, int& targetTokens, int& index) const;
    /// `level` is the index of an outfit of that token's character. Without one these give 0 and `None`.
    int GetTargetTokensFor(CurrencyType tokenType, int level) const;
    CharacterOutfitIdentifier GetOutfitIdentifierForLevel(CurrencyType tokenType, int level) const;
    /// Buys the next outfit if the wallet has the tokens for it, and returns it; else `None`.
    CharacterOutfitIdentifier TryUnlockTokenCharacter(CurrencyType tokenType);

    /// Reports what the player owns of each collectibles group of the game data: "inventory" the first time a data set
    /// is seen, "update" after an unlock. Nothing without collectibles.
    void ConfigureAndLogCollectiblesEvent(bool firstTimeDatasetSeen);

    // Grants that raise no event of their own, for developers.

    void DebugGetAllCharacters();
    void DebugGetCharacter(const CharacterData& character, bool doBuild);
    void DebugGetCharacterOutfit(const CharacterOutfitIdentifier& identifier);

    Event<CharacterOutfitIdentifier> OnSelectedCharacterChanged;
    /// Comes first when only the outfit has changed.
    Event<CharacterOutfitIdentifier> OnCharacterOutfitChanged;
    Event<CharacterOutfitIdentifier, RewardOrigin> OnCharacterAdded;
    Event<CharacterOutfitIdentifier, RewardOrigin> OnOutfitAdded;
    Event<CharacterOutfitIdentifier, bool> OnFavoriteCharacterChanged;
    Event<> OnAvailableCharactersRefreshed;

    /// The key of each group of the collectibles report, from 1, and what joins its items' marks.
    static constexpr auto CollectionKeyFormat = "coll{0}";
    static constexpr auto Separator = ",";

private:
    /// Reused for every report.
    Shared<CollectiblesEvent> _collectiblesEvent;
    static CharactersInventoryModel& Inventory();
    static const CharacterDataCollection& Data();

    /// Until it is released, a new source waits for the next rebuild.
    Hold DeferRebuild();
    void AddOwnAndDefaultSources();
    void HandleOnProfileLoaded(const Shared<ProfileModel>& profile);
    void HandleOnGameDataProcessed();
    void HandleOnProfileMerged();
    void AddOwnedCharacters();
    void AddDefaultCharactersSources();

    /// The object cached under the id, made the first time; it is not listed by this.
    Shared<AvailableCharacter> GetOrCreateAvailableCharacterInstance(std::string_view id) {
        return _available.GetOrCreate(id);
    }
    /// Lists it ahead of the first listed character of no higher priority.
    void InsertCharacterByPriority(const Shared<AvailableCharacter>& item) { _available.InsertByPriority(item); }
    /// The character's one object, brought up to date with the game data and the profile.
    Shared<AvailableCharacter> Refresh(const Shared<CharacterData>& character);
    /// Puts the outfit into the profile and marks it as owned. Returns false if the profile had it.
    bool Grant(AvailableCharacter& item, const std::string& outfitId);
    /// The first listed character with an outfit that costs that token, or null.
    Shared<AvailableCharacter> FindTokenCharacter(CurrencyType tokenType) const;

    AvailableItemList<AvailableCharacter> _available;
    /// Set from the start of a processing of the game data to its rebuild, and while the profile's sources are added.
    bool _deferRebuild = false;
    /// The features add their sources during the boot, before its step that builds the list.
    bool _isBuilt = false;
};

}  // namespace Brantel::Vovezur
