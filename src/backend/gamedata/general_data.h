/*
 * Lays out the general game-data section as plain structs whose member defaults hold until a value
 * is set. Settings that differ by platform keep an iOS and an Android value, and the accessors
 * pick the Android one, so callers go through them rather than the fields. Larger records are held
 * by shared handle or by id, which is why forward declarations are enough here.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct DeviceCapabilities;
struct GlobalFallbackEntry;
struct RequirementsCollection;
struct RewardItemData;
struct TimeSlotData;

struct MusicEntry {
    // Serves both as a new entry's volume and as the answer for a key that has no entry.
    static constexpr float kDefaultVolume = 0.7f;

    /// The music's asset id.
    std::string Key;
    /// The text key of its title.
    std::string Name;
    bool Active = false;
    float Volume = kDefaultVolume;
};

struct PickupDecorationEntry {
    Shared<TimeSlotData> TimeSlot() const;

    std::string PickupId;
    // Kept as an id and resolved when TimeSlot() is called; an unknown id gives null there.
    std::string TimeSlotId;
    float ActivationChance = 0;
};

struct FeatureToggleEntry {
    // The Android set replaces the general one and is not added to it: when both are present, just
    // the Android one is returned. The result is null when neither is set, and the reference lives
    // as long as this entry.
    const Shared<RequirementsCollection>& GetActiveRequirements() const {
        return AndroidRequirements ? AndroidRequirements : Requirements;
    }

    // A toggle that is listed but leaves this unset is off, whereas a feature with no toggle at
    // all is on.
    bool Enabled = false;
    Shared<RequirementsCollection> Requirements;
    Shared<RequirementsCollection> AndroidRequirements;
    Shared<RequirementsCollection> iOSRequirements;
};

struct AngleCoordinatesData {
    float X = 0;
    float Y = 0;
};

/// The section "general": values that belong to no one feature.
struct GeneralData {
    // Real tiers start at 1, so this value cannot be mistaken for one.
    static constexpr int kNoRegionTier = -1;

    bool UsesConsentForAR() const { return AndroidUsesConsentForAR; }
    // False with the defaults below, even though the iOS field starts as true.
    bool IsDataProtectionSupported() const { return DataProtectionAndroidSupport; }
    bool IsDataFetchSupported() const { return DataFetchAndroidSupport; }
    bool IsSceneStepsTracked(std::string_view sceneName) const;
    /// Counts from 1.
    int GetRegionTier(std::string_view region) const;

    /// Music keys ignore case.
    std::optional<std::string> GetMusicName(std::string_view key) const;
    float GetMusicVolume(std::string_view key) const;
    bool HasMusicEntry(std::string_view key) const;

    OrderedMap<std::string, Shared<GlobalFallbackEntry>> GlobalFallbackRewards;
    std::vector<Shared<RewardItemData>> NewProfileRewards;
    bool TrackScreenShownEvent = false;
    float DailyVideoPopupTimerThreshold = 2;
    int InterstitialGracePeriodInMinutes = 60;
    bool ForceTutorialHoverboardInteraction = false;
    bool EnableNotEnoughKeysAds = true;
    bool LogDuplicatedEventListeners = false;
    std::vector<PickupDecorationEntry> PickupDecorations;
    // If two keys differ just in case, the earlier entry answers the lookups.
    std::vector<MusicEntry> AvailableMusic;
    std::string AvailableMusicRelease;
    bool TrackAssetLoadingEvents = false;
    /// Region codes in lower case.
    std::vector<std::vector<std::string>> RegionTiers;
    int HoursUntilSessionReset = 24;
    bool DataProtectionIOSSupport = true;
    bool DataProtectionAndroidSupport = false;
    bool DataFetchIOSSupport = false;
    bool DataFetchAndroidSupport = false;
    std::vector<std::string> TrackScenesSteps;
    // IsSceneStepsTracked does not read this flag; it goes by the list above.
    bool TrackGameScenesSteps = false;
    std::vector<std::vector<std::string>> Collectibles;
    std::string CollectiblesIterationId;
    Shared<DeviceCapabilities> Capabilities;
    // A key has to be spelled as the feature's id or in lower case, the two forms that IsFeatureOn
    // tries.
    OrderedMap<std::string, FeatureToggleEntry> FeatureToggles;
    /// In seconds.
    float MaxRecordingDuration = 30;
    Shared<RequirementsCollection> DisableRewardedAdsNetworkCheckRequirements;
    bool AndroidUsesConsentForAR = true;
    bool iOSUsesConsentForAR = false;
    bool AdLabelCrossPromoButton = false;
    bool AdLabelCrossPromoPopup = false;
    int RunCountToShowHomeNotifications = 0;
    std::vector<std::string> UntrackedViews;
    std::vector<std::string> UntrackedTabs;
    std::vector<std::string> DuplicateViews;
};

}  // namespace Brantel::Vovezur
