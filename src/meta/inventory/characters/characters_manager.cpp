/*
 * Keeps the list of characters that the player can see, own or obtain, and carries out selecting
 * and granting them. Ownership lives in the current profile's inventory; where a character can
 * come from lives in the source records of the base class, and BuildAvailableCharacters makes the
 * list from those records. Loading a profile or processing game data records sources, and the
 * rebuild follows once the processing is over. Grants write to the inventory, the records and the
 * list item together, then raise events. While _deferRebuild is set, AddSource records without
 * rebuilding.
 */
#include "meta/inventory/characters/characters_manager.h"

#include "analytics/analytics_manager.h"
#include "analytics/collectibles_event.h"
#include "analytics/run/analytics_helper.h"
#include "app/app_managers.h"
#include "app/services/crash_reporter.h"
#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "identity/auth/auth_provider.h"
#include "identity/auth_manager.h"
#include "identity/social/auth_social_integration.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "messaging/notifications/in_game_notifications_helper.h"
#include "messaging/notifications/in_game_notifications_manager.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/shop/iap/iap_purchases_manager.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/diagnostics.h"
#include "platform/base/format.h"
#include "platform/base/hold.h"
#include "platform/base/text.h"
#include "platform/base/type.h"
#include "privacy/localization/localization_helper.h"
#include "profile/profile_manager.h"
#include "runner/session/core_runner_manager.h"
#include "ui/notices/dropdown_panel.h"
#include "ui/notices/dropdown_source.h"
#include "ui/notices/text_dropdowns.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

namespace {

bool IsSocialCharacterOffered() {
    return AppManagers::Profiles().Current()->AllowsSocialRewards() &&
           AppManagers::Auth().SocialIntegration().IsProviderAllowed(AuthProvider::Facebook);
}

}  // namespace

// Looked up through the current profile on each call. Do not hold the reference across a change of
// profile, since it belongs to the profile that was current when it was taken.
CharactersInventoryModel& CharactersManager::Inventory() {
    return *AppManagers::Profiles().Current()->Characters;
}

const CharacterDataCollection& CharactersManager::Data() {
    return *GameDataManager::Instance().Characters();
}

void CharactersManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    profiles.OnProfileLoaded.Add(this, &CharactersManager::HandleOnProfileLoaded);
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { HandleOnProfileMerged(); });
    AppManagers::IAP().OnProductsRestored.Add(this, [this](const RestoreProductsEventData& restored) {
        // A restore that brought characters back only lists the purchase records again; it grants
        // nothing by itself.
        if (restored.RestoredCharacterCount > 0) AddCharactersFrom(ItemSource::Purchase);
    });

    GameDataManager& gameData = GameDataManager::Instance();
    // The three game data events work as one sequence. Before processing, rebuilds are put off and
    // the old records cleared; during it, the owned and default sources are recorded anew; after
    // it, BuildAvailableCharacters lifts the deferral and builds once. Without the flag, each new
    // source could set off a rebuild from half-filled records.
    gameData.OnPreGameDataProcessed.Add(this, [this] {
        _deferRebuild = true;
        CleanSources();
    });
    gameData.OnGameDataProcessed.Add(this, &CharactersManager::HandleOnGameDataProcessed);
    gameData.OnPostGameDataProcessed.Add(this, &CharactersManager::BuildAvailableCharacters);
}

void CharactersManager::HandleOnProfileLoaded(const Shared<ProfileModel>&) {
    AddOwnAndDefaultSources();
}

void CharactersManager::HandleOnGameDataProcessed() {
    AddOwnAndDefaultSources();
}

void CharactersManager::AddOwnAndDefaultSources() {
    // Owned and default sources can be dozens of records; held together, they cause no rebuild for
    // each one.
    const Hold batch = DeferRebuild();
    AddOwnedCharacters();
    AddDefaultCharactersSources();
}

Hold CharactersManager::DeferRebuild() {
    // The earlier value is put back, not plain false, so that holds can nest. An outer hold saves
    // false and an inner one saves true; when the inner ends the flag stays true, and only the end
    // of the outer one clears it. Ending a hold does not rebuild the list, so a caller that needs
    // a new one has to ask for it.
    const bool deferred = std::exchange(_deferRebuild, true);
    return Hold(this, [this, deferred] { _deferRebuild = deferred; });
}

void CharactersManager::HandleOnProfileMerged() {
    // Adds to the list that is already there: it is neither cleared nor sorted, and only the
    // records for owned and purchase are gone through again.
    const Hold batch = DeferRebuild();
    AddOwnedCharacters();
    AddCharactersFrom(ItemSource::Owned);
    AddCharactersFrom(ItemSource::Purchase);
}

void CharactersManager::AddOwnedCharacters() {
    const Hold batch = DeferRebuild();
    // Goes by the outfits, so a character whose list is empty gets no owned source from here. Each
    // state has to be non-null, which the repairs of the inventory see to.
    for (const auto& [id, state] : Inventory().OwnedCharacters) {
        for (const std::string& outfitId : state->OwnedOutfits) {
            AddSource(CharacterOutfitIdentifier(state->ID, outfitId), ItemSource::Owned);
        }
    }
}

void CharactersManager::AddDefaultCharactersSources() {
    const DefaultCharactersData& defaults = Data().DefaultCharacters;
    for (const std::string& id : defaults.StartingCharacterIDs) {
        AddSource(id, ItemSource::Default);
    }
    for (const std::string& id : defaults.TokenCharacterIds) {
        AddSource(id, ItemSource::Tokens);
    }
    // A game data without these characters leaves the ids empty; recorded as they are, each rebuild would log
    // "Wrong character id in list " for a courier that nobody named.
    if (!defaults.FirstIAPCharacterID.empty()) AddSource(defaults.FirstIAPCharacterID, ItemSource::FirstIAP);
    // This character is listed only if the profile allows social rewards and the login provider is
    // allowed too.
    if (!defaults.FacebookLoginCharacterID.empty() && IsSocialCharacterOffered()) {
        AddSource(defaults.FacebookLoginCharacterID, ItemSource::FacebookLogin);
    }
}

void CharactersManager::AddSource(const CharacterOutfitIdentifier& identifier, ItemSource source,
                                  const std::string& relatedData) {
    // A source for one skin makes its siblings obtainable as well. With skins "a" and "b" and the
    // source Tokens, both are recorded under Purchase and under Tokens; with Owned, both get
    // Purchase, and only the named skin gets Owned. The base class's method is called by its full
    // name, because a plain call would come back into this one.
    if (const Shared<CharacterData> character = Data().GetCharacter(identifier.Character)) {
        for (const Shared<OutfitData>& outfit : character->Outfits) {
            const CharacterOutfitIdentifier sibling(identifier.Character, outfit->ID);
            ItemSourcedManager::AddSource(sibling, ItemSource::Purchase);
            if (source == ItemSource::Tokens) ItemSourcedManager::AddSource(sibling, ItemSource::Tokens);
        }
    }
    // Has to be read before the next line records the source, after which HasSource would say yes
    // for a new one too. A source that is already known then causes no rebuild.
    const bool isNew = !HasSource(identifier, source) && source != ItemSource::None;
    ItemSourcedManager::AddSource(identifier, source, relatedData);
    // Without this a source that an event gives while the game runs (a challenge that starts, a hunt's new courier)
    // stayed off the crew screens until the next processing of the game data, though taking one away showed at once.
    if (isNew && _isBuilt && !_deferRebuild && Data().GetCharacter(identifier.Character)) BuildAvailableCharacters();
}

void CharactersManager::RemoveSource(const CharacterOutfitIdentifier& identifier, ItemSource source) {
    ItemSourcedManager::RemoveSource(identifier, source);
    const Shared<AvailableCharacter> item = GetCharacter(identifier.Character);
    if (!item) return;
    // A source is held twice, in the records and on the list item, so both have to lose it.
    // Cleared from the records alone, the item would go on claiming it.
    item->ClearSourceFrom(source, identifier.Outfit);
    if (!item->HasSourceOnAnySkin()) _available.Remove(item);
    BuildAvailableCharacters();
}

void CharactersManager::BuildAvailableCharacters() {
    // Lifts the deferral that began before the game data was processed. It does so even inside a
    // hold, which puts its own saved value back when it ends.
    _deferRebuild = false;
    // From here on AddSource may rebuild by itself; before the first build there is no list to
    // bring up to date.
    _isBuilt = true;
    _available.Clear();
    // The list comes from the source records alone, so a character without a record under any
    // source does not appear, whatever the game data says of it.
    for (const ItemSource source : kAllItemSources) {
        AddCharactersFrom(source);
    }
    // Sorted after all sources are in, since they are gone through one source at a time and not by
    // priority. Listeners are told last, when the list is complete.
    _available.SortByPriority();
    OnAvailableCharactersRefreshed();
}

void CharactersManager::AddCharactersFrom(ItemSource source) {
    for (const auto& record : GetFromSource(source)) {
        AddAvailableCharacter(record.Identifier.Character, record.Identifier.Outfit, source, record.RelatedData);
    }
}

void CharactersManager::AddAvailableCharacter(std::string_view character, std::string_view outfit, ItemSource source,
                                              std::string relatedData) {
    const Shared<CharacterData> data = Data().GetCharacter(character);
    // An id that the game data lacks is reported and passed over, so one bad record does not cost
    // the rest of the list.
    if (!data) {
        Diagnostics::Error(fmt::format("Wrong character id in list {}", character));
        return;
    }
    // Runs once for each record: a character with two skins under Purchase passes through here
    // twice, and each pass adds one skin's source and related data.
    const Shared<AvailableCharacter> item = Refresh(data);
    item->AddSource(source, outfit);
    item->AddRelatedSourceData(source, outfit, std::move(relatedData));
    _available.Append(item);
}

void CharactersManager::RemoveAvailableCharacterIfEmpty(std::string_view character, std::string_view outfit) {
    const Shared<AvailableCharacter> item = GetCharacter(character);
    if (item && !item->HasAnySource(outfit)) _available.Remove(item);
}

Shared<AvailableCharacter> CharactersManager::Refresh(const Shared<CharacterData>& character) {
    const Shared<AvailableCharacter> item = GetOrCreateAvailableCharacterInstance(character->ID);
    item->Data = character;
    item->State = Inventory().GetCharacter(character->ID);
    item->Initialize(*GameDataManager::Instance().Products());
    return item;
}

bool CharactersManager::IsAvailable(std::string_view characterId, std::string_view skinId) const {
    const Shared<AvailableCharacter> item = GetCharacter(characterId);
    // An empty skin id asks about the character alone.
    return item && (skinId.empty() || item->IsOutfitAvailable(skinId));
}

CharacterOutfitIdentifier CharactersManager::GetFirstAvailableCharacterIdentifier(
    const std::vector<std::string>& ids) const {
    // The order of the ids is the order of preference. With {"x", "y"} and only "y" listed, the
    // result is "y" in its last worn outfit.
    for (const std::string& id : ids) {
        if (GetCharacter(id)) return GetHuntCharacterBundle(id);
    }
    AppLegacyLoggers::Instance().Meta.Error("GetFirstAvailableCharacterIdentifier: No characters available!");
    return CharacterOutfitIdentifier::None();
}

CharacterOutfitIdentifier CharactersManager::GetHuntCharacterBundle(std::string_view characterId) const {
    // The last worn outfit is known only for a listed character. One that just the game data knows
    // comes with its default outfit, and an unknown id gives None.
    if (const Shared<AvailableCharacter> item = GetCharacter(characterId)) {
        return CharacterOutfitIdentifier(item->ID(), item->GetLastSelectedOutfitOrDefault());
    }
    const Shared<CharacterData> data = Data().GetCharacter(characterId);
    return data ? CharacterOutfitIdentifier(data->ID, data->GetDefaultOutfitId()) : CharacterOutfitIdentifier::None();
}

std::string CharactersManager::GetDefaultOutfit(std::string_view characterId) const {
    const Shared<AvailableCharacter> item = GetCharacter(characterId);
    return item ? item->Data->GetDefaultOutfitId() : CharacterOutfitIdentifier::DefaultCharacterOutfit;
}

CharacterOutfitIdentifier CharactersManager::GetDefaultCharacter() {
    return CharacterOutfitIdentifier::DefaultFromCharacter(CharacterDataCollection::kFallbackCharacter);
}

CharacterOutfitIdentifier CharactersManager::SelectedCharacter() const {
    return Inventory().SelectedCharacter;
}

bool CharactersManager::IsSelected(std::string_view characterId, std::string_view outfitId) const {
    const CharacterOutfitIdentifier& selected = Inventory().SelectedCharacter;
    return selected.Character == characterId && selected.Outfit == outfitId;
}

void CharactersManager::SelectCharacter(const CharacterOutfitIdentifier& identifier) {
    // Taken as a copy, since the inventory's own value is overwritten below and the old character
    // is still needed to choose the events.
    const CharacterOutfitIdentifier previous = SelectedCharacter();
    if (identifier == previous) return;

    // A request is corrected in two steps: an unknown character becomes the fallback one, then an
    // outfit that the character lacks becomes that character's default. The fallback itself has to
    // be in the game data, because the result is dereferenced without a check.
    const CharacterOutfitIdentifier wanted =
        Data().GetCharacter(identifier.Character) ? identifier : GetDefaultCharacter();
    const Shared<CharacterData> character = Data().GetCharacter(wanted.Character);
    const Shared<OutfitData> outfit = character->GetOutfit(wanted.Outfit);
    const CharacterOutfitIdentifier selected(character->ID, outfit ? outfit->ID : character->GetDefaultOutfitId());

    Inventory().SelectCharacterOutfit(selected);
    const Shared<AvailableCharacter> item = Refresh(character);
    // A character that is not owned gets an empty state, which is not the profile's, to remember the outfit.
    if (!item->State) item->State = MakeShared<OwnedCharacterState>();
    item->SetLastSelectedOutfit(selected.Outfit);
    // Going from one outfit to another of the same character raises both events, the outfit's
    // first. Going to a different character raises only the second.
    if (identifier.Character == previous.Character) OnCharacterOutfitChanged(selected);
    OnSelectedCharacterChanged(selected);
}

void CharactersManager::SelectCharacter(std::string character, std::string outfit) {
    SelectCharacter(CharacterOutfitIdentifier(std::move(character), std::move(outfit)));
}

void CharactersManager::SelectCharacter(const AvailableCharacter& item) {
    SelectCharacter(item.ID(), item.GetLastSelectedOutfitOrDefault());
}

bool CharactersManager::IsFavoriteCharacter(std::string_view characterId) const {
    const Shared<OwnedCharacterState> state = Inventory().GetCharacter(characterId);
    return state && state->IsFavorite;
}

bool CharactersManager::ToggleFavoriteCharacter(const CharacterOutfitIdentifier& identifier) {
    const bool isFavorite = Inventory().ToggleCharacterFavorite(identifier.Character);
    // Listeners are told even if the character is not owned; the value is then false.
    OnFavoriteCharacterChanged(identifier, isFavorite);
    return isFavorite;
}

CharacterOutfitIdentifier CharactersManager::AddCharacter(const CharacterOutfitIdentifier& identifier,
                                                          RewardOrigin origin) {
    CharacterOutfitIdentifier derivedUnlock;
    // The sources are recorded inside, under the game data's spelling of the skin: recorded as the reward wrote it
    // ("ORLO.gala", or a bare "orlo"), each rebuild would log the courier as a wrong id or list a skin that has none.
    const CharacterAddedResponse response = AddInnerCharacter(identifier, origin, derivedUnlock);
    // The events go out after the grant has returned, so listeners find the inventory and the
    // records complete and the hold on rebuilding ended. A selection made by the grant has been
    // announced by then.
    DispatchAddedResponse(response, origin);
    return derivedUnlock;
}

CharactersManager::CharacterAddedResponse CharactersManager::AddInnerCharacter(
    const CharacterOutfitIdentifier& identifier, RewardOrigin origin, CharacterOutfitIdentifier& derivedUnlock) {
    CharacterAddedResponse response;
    derivedUnlock = CharacterOutfitIdentifier::None();
    const Shared<CharacterData> character = Data().GetCharacterIgnoreCase(identifier.Character);
    Shared<OutfitData> outfit;
    // A reward that names no outfit gets the first one in the game data's list.
    if (character)
        outfit = identifier.Outfit.empty() ? character->GetOutfit(0) : character->GetOutfit(identifier.Outfit);
    // Checked before anything is granted: marking the item owned first, as a later failure would leave it, shows the
    // player a courier in the crew that the profile never holds and the next start takes away again. Reported rather
    // than thrown: thrown, it would abandon the rest of the reward list being granted, so that a box's other rewards
    // were lost with it.
    if (!outfit) {
        CrashReporter::LogVovezurException(fmt::format("No outfit found for {0}", identifier.ToString()));
        return response;
    }
    // Only a report: the grant goes on, so the player still receives the character.
    if (!GetCharacter(character->ID) && !IsExternalRewardOrigin(origin)) {
        CrashReporter::LogVovezurException(
            fmt::format("Trying to add non-available character: {0} via {1}", character->ID, EnumName(origin)));
    }
    // The character goes in by its priority, and the list is not built anew, while it is granted.
    const Hold batch = DeferRebuild();
    // Gives the item the profile's present state before the grants below ask it what is owned.
    const Shared<AvailableCharacter> item = Refresh(character);
    InsertCharacterByPriority(item);

    // The game data's spelling is stored, since any other would be dropped at the next start.
    const CharacterOutfitIdentifier added(character->ID, outfit->ID);
    const auto plain = CharacterOutfitIdentifier::DefaultFromCharacter(character->ID);
    // Read before the first grant, which puts the character into the inventory and would make it
    // look like an old one.
    const bool isNewCharacter = !Inventory().GetCharacter(character->ID);
    // A new character gets its plain outfit first. For a new "orlo" in "gala", both grants
    // succeed: the plain one is announced as the character and returned as the derived unlock, and
    // "gala" is announced as the outfit. For a new "orlo" in the plain outfit the second grant
    // finds it owned, so just the character is announced and nothing is derived. For an owned
    // "orlo" only "gala" is announced.
    if (isNewCharacter) Grant(*item, plain.Outfit);
    const bool isNewOutfit = Grant(*item, added.Outfit);
    if (isNewCharacter) {
        response.CharacterAdded = true;
        response.Character = isNewOutfit ? plain : added;
        if (isNewOutfit) derivedUnlock = plain;
    }
    if (isNewOutfit) {
        response.OutfitAdded = true;
        response.Outfit = added;
    }

    // Takes away the notices that pointed to this outfit's product. The conditions are separate,
    // so a free product from an event loses the gift, the offer and the event notice.
    if (const Shared<ProductData> product = item->GetProduct(added.Outfit)) {
        InGameNotificationsManager& notifications = AppManagers::InGameNotifications();
        if (product->IsFree()) {
            notifications.RemoveNotification(InGameNotificationsHelper::OutfitNotification(added),
                                             UINotificationType::Gift);
            notifications.RemoveNotification(InGameNotificationsHelper::OffersFreeNonConsumable(product->Id),
                                             UINotificationType::Generic);
        }
        if (product->Origin == ProductOrigin::Event) {
            notifications.RemoveNotification(InGameNotificationsHelper::CharacterNotification(character->ID),
                                             UINotificationType::Event);
        }
    }
    // The outfit asked for is selected, not the plain one that may have come with it.
    if (ShouldAutoSelectWhenAdded(character->ID, origin)) SelectCharacter(added);
    return response;
}

void CharactersManager::DispatchAddedResponse(const CharacterAddedResponse& response, RewardOrigin origin) {
    // The character is announced before its outfit, so a listener never hears of an outfit for a
    // new character that it has not been told about.
    if (response.CharacterAdded) OnCharacterAdded(response.Character, origin);
    if (response.OutfitAdded) OnOutfitAdded(response.Outfit, origin);
}

bool CharactersManager::Grant(AvailableCharacter& item, const std::string& outfitId) {
    const CharacterOutfitIdentifier identifier(item.ID(), outfitId);
    // The source is recorded before ownership is checked, so granting something already owned
    // still makes sure of its Owned record. The result is true only when the inventory was
    // written, and the caller chooses its events by that.
    item.AddSource(ItemSource::Owned, outfitId);
    AddSource(identifier, ItemSource::Owned);
    if (item.IsOutfitOwned(outfitId)) return false;
    // A new character's item has no state until now; taking the returned one ties the item to the
    // object that the profile saves.
    item.State = Inventory().AddCharacter(identifier);
    return true;
}

std::vector<CharacterOutfitIdentifier> CharactersManager::TryGetSpecialCharacter(ItemSource source,
                                                                                 RewardOrigin origin) {
    std::vector<CharacterOutfitIdentifier> given;
    for (const auto& record : GetFromSource(source)) {
        const CharacterOutfitIdentifier& identifier = record.Identifier;
        // Calling this again gives only what is still missing, since outfits already owned are
        // neither granted nor listed a second time.
        if (IsOwned(identifier)) continue;
        AddCharacter(identifier, origin);
        // A grant that the game data refused gives nothing; listed, it would be shown to the player as received.
        if (IsOwned(identifier)) given.push_back(identifier);
    }
    return given;
}

bool CharactersManager::ShouldAutoSelectWhenAdded(std::string_view characterId, RewardOrigin origin) const {
    // The selection is not changed in the middle of a run. Outside one, the first purchase
    // character and restored purchases are still excepted, so restoring several does not change
    // the selection with each one.
    if (AppManagers::CoreRunner().IsInActiveRun()) return false;
    return characterId != Data().DefaultCharacters.FirstIAPCharacterID && origin != RewardOrigin::PurchaseRestored;
}

void CharactersManager::DebugGetAllCharacters() {
    for (const auto& [id, character] : Data().Characters) {
        // The build is left to the end, so the list is made once and not once for each character.
        DebugGetCharacter(*character, /*doBuild=*/false);
    }
    BuildAvailableCharacters();
}

void CharactersManager::DebugGetCharacter(const CharacterData& character, bool doBuild) {
    for (const Shared<OutfitData>& outfit : character.Outfits) {
        // Writes straight to the inventory and raises none of the added events. The sources are
        // then recorded from the inventory by AddOwnedCharacters.
        Inventory().AddCharacter(CharacterOutfitIdentifier(character.ID, outfit->ID));
    }
    AddOwnedCharacters();
    if (doBuild) BuildAvailableCharacters();
}

void CharactersManager::DebugGetCharacterOutfit(const CharacterOutfitIdentifier& identifier) {
    for (const Shared<OutfitData>& outfit : Data().GetCharacter(identifier.Character)->Outfits) {
        const CharacterOutfitIdentifier candidate(identifier.Character, outfit->ID);
        // The default outfit is given along with the one asked for. With outfits default, "red"
        // and "blue" and a request for "red", the first two are added. The character has to be
        // known to the game data, as the loop dereferences it.
        if (candidate.IsDefault() || candidate == identifier) Inventory().AddCharacter(candidate);
    }
    AddOwnedCharacters();
    BuildAvailableCharacters();
}

void CharactersManager::ConfigureAndLogCollectiblesEvent(bool firstTimeDatasetSeen) {
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    const std::optional<std::vector<std::vector<std::string>>> ownership =
        Analytics::AnalyticsHelper::GetOwnershipData();
    // Nothing is logged without general data or ownership groups.
    if (!general || !ownership || ownership->empty()) return;
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::vector<std::string>& owned : *ownership) {
        // The number is taken before the pair is added, so the keys count from 1: the first group
        // gets 1 and the third gets 3.
        pairs.emplace_back(Format(CollectionKeyFormat, pairs.size() + 1), Strings::Join(owned, Separator));
    }
    // One event object is made on first use and configured anew before each log.
    if (!_collectiblesEvent) _collectiblesEvent = MakeShared<CollectiblesEvent>();
    _collectiblesEvent->Configure(general->CollectiblesIterationId, firstTimeDatasetSeen ? "inventory" : "update",
                                  pairs);
    AppManagers::Analytics().LogEvent(*_collectiblesEvent);
}

namespace {

const DropdownSource kFirstPurchaseNotices("FirstPurchaseCharacters", 110, [](DropdownPanel& panel) {
    AppManagers::Characters().OnCharacterAdded.Add(
        &panel, [&panel](const CharacterOutfitIdentifier& added, RewardOrigin) {
            // The event is raised for a new character and not for a further outfit of an owned
            // one, so outfits alone queue no notice. The source is looked up under the identifier
            // that was announced, outfit included.
            if (!AppManagers::Characters().HasSource(added, ItemSource::FirstIAP)) return;
            panel.QueueDropdown(GenericDropdownData::From(Translate("ui.boards.youUnlocked") + " " +
                                                          LocalizationHelper::GetCharacterName(added.Character)));
        });
});

}  // namespace

}  // namespace Brantel::Vovezur
