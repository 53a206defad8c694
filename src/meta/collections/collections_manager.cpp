/*
 * Connects the manager to the events that can change a collection and answers whether the feature
 * is open and whether a collection is running. A loaded or merged profile and newly processed game
 * data rerun the whole of OnProcessCollections, while a score multiplier update reruns only
 * ProcessCollections. A gained character, outfit or board goes through HandleSkinAdded, which
 * announces the collection that holds it and stamps the model. Model and Data ask their owners at
 * each call, so their result has to be checked for null each time.
 */
#include "meta/collections/collections_manager.h"

#include "app/app_managers.h"
#include "backend/gamedata/features_toggle_manager.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirement_type.h"
#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "meta/collections/collection_data.h"
#include "meta/events/scheduler/scheduler_manager.h"
#include "meta/events/scheduler/time_slot_data.h"
#include "meta/inventory/boards/boards_manager.h"
#include "meta/inventory/characters/characters_manager.h"
#include "meta/inventory/item_identifiers.h"
#include "meta/progress/score_multiplier_manager.h"
#include "meta/rewards/reward_origin.h"
#include "platform/base/text.h"
#include "profile/profile_manager.h"
#include "profile/profile_model.h"
#include "ui/navigation/view_config_ids.h"
#include "ui/popups/automatic/external_popups.h"
#include "ui/popups/automatic/popup_kind.h"

namespace Brantel::Vovezur {

void CollectionsManager::Initialize() {
    ProfileManager& profiles = AppManagers::Profiles();
    // The profile carried by these two events is ignored, because processing reads the current one
    // through Model.
    profiles.OnProfileLoaded.Add(this, [this](const Shared<ProfileModel>&) { OnProcessCollections(); });
    profiles.OnProfileMerged.Add(this, [this](const Shared<ProfileModel>&) { OnProcessCollections(); });
    GameDataManager::Instance().OnGameDataProcessed.Add(this, [this] { OnProcessCollections(); });
    CharactersManager& characters = AppManagers::Characters();
    // Characters and outfits arrive with the same identifier type, so one instantiation of
    // HandleSkinAdded serves both; the reward's origin is dropped.
    characters.OnCharacterAdded.Add(
        this, [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) { HandleSkinAdded(identifier); });
    characters.OnOutfitAdded.Add(
        this, [this](const CharacterOutfitIdentifier& identifier, RewardOrigin) { HandleSkinAdded(identifier); });
    AppManagers::Boards().OnBoardAdded.Add(
        this, [this](const BoardUpgradeIdentifier& identifier, RewardOrigin) { HandleSkinAdded(identifier); });
    // The access requirement can ask for a base multiplier, so a higher one may open the feature
    // in mid-session. The multiplier ids come from the game data alone and need no refresh here.
    AppManagers::ScoreMultiplier().OnScoreMultiplierUpdated.Add(this, [this] {
        if (HasAccess()) ProcessCollections();
    });
}

// Resolved anew at each call: once a profile is replaced, a pointer kept from before still refers
// to the old profile's model.
Shared<CollectionModel> CollectionsManager::Model() const {
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current();
    return profile ? profile->Collections : nullptr;
}

Shared<CollectionData> CollectionsManager::Data() const {
    return GameDataManager::Instance().Collections();
}

bool CollectionsManager::HasAccess() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common) return false;
    return RequirementsFactory::Validate(data->Common->AccessRequirement) &&
           FeaturesToggleManager::IsFeatureOn(FeatureToggle);
}

// Gives 0 when there is no data, no requirement of this type or a value that does not parse, so 0
// reads as no multiplier needed. A value of "12" gives 12.
int CollectionsManager::GetAccessRequiredMultiplier() const {
    const Shared<CollectionData> data = Data();
    if (!data || !data->Common || !data->Common->AccessRequirement) return 0;
    const Shared<RequirementData> requirement =
        data->Common->AccessRequirement->GetByType(RequirementType::BaseMultiplier);
    return requirement ? Strings::ParseInt(requirement->Value).value_or(0) : 0;
}

// A null entry, a disabled one and one without a slot are inactive. Callers lean on this: after a
// true result they may use the entry and its slot without another check. A slot that starts at
// 10:00 and lasts 3600 seconds is tested against 10:00 to 11:00.
bool CollectionsManager::IsActive(const Shared<CollectionDataEntry>& data, DateTime now) {
    if (!data || !data->Enabled) return false;
    const Shared<TimeSlotData> slot = data->TimeSlot();
    if (!slot) return false;
    // Only the start and the duration count: the slot's end time and repetition are not this feature's.
    return SchedulerManager::IsHappening(now, slot->StartTime, slot->StartTime.AddSeconds(slot->DurationInSeconds));
}

// The regular and the season crew lookup are independent, so an item found by both raises
// OnItemUnlocked twice, once with each id. A lookup yields one id, so a second regular collection
// with the same item gets no event.
template <class Identifier>
void CollectionsManager::HandleSkinAdded(const Identifier& identifier) {
    const Shared<CollectionModel> model = Model();
    if (!model) return;
    if (const std::string id = BelongsToAnyCollection(identifier); !id.empty()) {
        OnItemUnlocked.Invoke(id, identifier.ToString());
        model->SetLastUpdate();
    }
    if (const std::string id = BelongsToAnySeasonCrewCollection(identifier); !id.empty()) {
        OnItemUnlocked.Invoke(id, identifier.ToString());
        model->SetLastUpdate();
        OnSeasonCrewUnlocked.Invoke();
    }
}

namespace {

// A link to the collections opens their main screen.
class PopupOpeningExternalCollections final : public PopupOpeningExternal {
public:
    using PopupOpeningExternal::PopupOpeningExternal;

private:
    // Neither the entry nor the link's data is read: whatever the link carries, it leads to the
    // main view.
    void OpenRequest(const PopupEntry& /*entry*/, const std::string& /*data*/) override {
        QueueNavigationWithDefaults(ViewConfigIds::UICollectionsMainView);
    }
};

const PopupKind<PopupOpeningExternalCollections, CustomPopupRequirementExternalPopupRequest> kCollectionsRequest(
    PopupType::External_Request_Collections, "collections_view");

}  // namespace

}  // namespace Brantel::Vovezur
