/*
 * Describes the general section of the game data and its small records field by field, and
 * implements the lookups that need more than a field read. The music queries share one search and
 * differ in what they return for a miss, while a region's tier follows from its position in a list
 * of lists. These lookups scan the vectors at each call and change nothing.
 */
#include "backend/gamedata/general_data.h"

#include <algorithm>

#include "backend/gamedata/device_capabilities.h"
#include "backend/gamedata/key_reference.h"
#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_collection.h"
#include "json/validation/validatable_data_attribute.h"
#include "meta/rewards/reward_with_fallback.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace Brantel::Vovezur {
namespace {

const GameDataSection<GeneralData> kGeneralSection;

bool Contains(const std::vector<std::string>& texts, std::string_view text) {
    return std::ranges::find(texts, text) != texts.end();
}

// The result points into `entries`, so it must not outlive that vector or a change to it.
const MusicEntry* FindMusic(const std::vector<MusicEntry>& entries, std::string_view key) {
    // An empty key is turned away first, so an entry whose own Key is empty can never match.
    if (key.empty()) return nullptr;
    const auto match = std::ranges::find_if(
        entries, [&](const MusicEntry& entry) { return Strings::EqualsIgnoreCase(entry.Key, key); });
    return match == entries.end() ? nullptr : &*match;
}

}  // namespace

DESCRIBE(MusicEntry) {
    FIELD(Key);
    FIELD(Name);
    FIELD(Active);
    FIELD(Volume);
}

DESCRIBE(PickupDecorationEntry) {
    FIELD(PickupId);
    FIELD(TimeSlotId);
    FIELD(ActivationChance);
}

DESCRIBE(FeatureToggleEntry) {
    FIELD(Enabled);
    FIELD(Requirements);
    FIELD(AndroidRequirements);
    FIELD(iOSRequirements);
}

DESCRIBE(AngleCoordinatesData) {
    FIELD(X);
    FIELD(Y);
}

DESCRIBE(GeneralData) {
    ATTRIBUTE(ValidatableDataAttribute());
    FIELD(GlobalFallbackRewards);
    FIELD(NewProfileRewards);
    FIELD(TrackScreenShownEvent);
    FIELD(DailyVideoPopupTimerThreshold);
    FIELD(InterstitialGracePeriodInMinutes);
    FIELD(ForceTutorialHoverboardInteraction);
    FIELD(EnableNotEnoughKeysAds);
    FIELD(LogDuplicatedEventListeners);
    FIELD(PickupDecorations);
    FIELD(AvailableMusic);
    FIELD(AvailableMusicRelease);
    FIELD(TrackAssetLoadingEvents);
    FIELD(RegionTiers);
    FIELD(HoursUntilSessionReset);
    FIELD(DataProtectionIOSSupport);
    FIELD(DataProtectionAndroidSupport);
    FIELD(DataFetchIOSSupport);
    FIELD(DataFetchAndroidSupport);
    FIELD(TrackScenesSteps);
    FIELD(TrackGameScenesSteps);
    FIELD(Collectibles);
    FIELD(CollectiblesIterationId);
    FIELD(Capabilities);
    FIELD(FeatureToggles);
    FIELD(MaxRecordingDuration);
    FIELD(DisableRewardedAdsNetworkCheckRequirements);
    FIELD(AndroidUsesConsentForAR);
    FIELD(iOSUsesConsentForAR);
    FIELD(AdLabelCrossPromoButton);
    FIELD(AdLabelCrossPromoPopup);
    FIELD(RunCountToShowHomeNotifications);
    FIELD(UntrackedViews);
    FIELD(UntrackedTabs);
    FIELD(DuplicateViews);
}

// Resolves the id through the KeyReference cache at each call instead of keeping a handle, so it
// follows a new registration of the time slots. It is therefore bound to the main thread too.
Shared<TimeSlotData> PickupDecorationEntry::TimeSlot() const {
    return KeyReference<TimeSlotData>::Get(TimeSlotId);
}

// The name must match exactly, case included, unlike a music key.
bool GeneralData::IsSceneStepsTracked(std::string_view sceneName) const {
    return Contains(TrackScenesSteps, sceneName);
}

int GeneralData::GetRegionTier(std::string_view region) const {
    if (region.empty()) return kNoRegionTier;
    // Just the query is lowered, so a code stored with a capital letter would never match.
    const std::string code = Strings::ToLower(region);
    const auto tier = std::ranges::find_if(RegionTiers, [&](const auto& codes) { return Contains(codes, code); });
    // With the tiers {{"us"}, {"de", "fr"}}, the region "FR" is found at index 1 and gives tier 2.
    // A code listed twice takes the earlier tier.
    return tier == RegionTiers.end() ? kNoRegionTier : static_cast<int>(tier - RegionTiers.begin()) + 1;
}

// An empty optional means there is no entry, which keeps that case apart from an entry with an
// empty name.
std::optional<std::string> GeneralData::GetMusicName(std::string_view key) const {
    const MusicEntry* entry = FindMusic(AvailableMusic, key);
    return entry ? std::optional(entry->Name) : std::nullopt;
}

// A caller cannot tell the default from an entry that has the same volume; HasMusicEntry settles
// that.
float GeneralData::GetMusicVolume(std::string_view key) const {
    const MusicEntry* entry = FindMusic(AvailableMusic, key);
    return entry ? entry->Volume : MusicEntry::kDefaultVolume;
}

// Active is not looked at in any of these music lookups, so an inactive entry still counts.
bool GeneralData::HasMusicEntry(std::string_view key) const {
    return FindMusic(AvailableMusic, key) != nullptr;
}

}  // namespace Brantel::Vovezur
