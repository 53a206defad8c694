/*
 * Decides from lists and requirements in the game data whether a device model may use a feature.
 * The checks without a model take this device's and pass it to the form that has one, which asks
 * first for the requirements and then for the lists. Both steps reach their rules through
 * AndroidOf, where null means that there is no rule and so permission. Whitelisted and Blacklisted
 * look at the lists alone.
 */
#include "backend/gamedata/device_capabilities.h"

#include <algorithm>

#include "backend/gamedata/general_data.h"
#include "core/gamedata/game_data_manager.h"
#include "core/requirements/requirements_collection.h"
#include "core/requirements/requirements_factory.h"
#include "platform/base/describe.h"
#include "platform/device/device_info.h"

namespace Brantel::Vovezur {

namespace {

// The pointer is borrowed from the feature and is good only while the feature keeps its Android
// record.
const DeviceCapabilityOs* AndroidOf(const Shared<DeviceCapabilityFeature>& feature) {
    return feature && feature->Android ? feature->Android.Get() : nullptr;
}

bool Listed(const std::vector<std::string>& list, auto matches) {
    return std::ranges::any_of(list, matches);
}

// One match in any of the four lists is enough. With "Abc" in the list of starts, "Abc-10" is
// refused and "abc-10" is not. An empty entry in the start, end or contains list matches every
// model.
bool IsBlacklisted(const DeviceCapabilityOs& os, std::string_view model) {
    return Listed(os.Blacklist, [&](const std::string& entry) { return model == entry; }) ||
           Listed(os.BlacklistStartsWith, [&](const std::string& entry) { return model.starts_with(entry); }) ||
           Listed(os.BlacklistEndsWith, [&](const std::string& entry) { return model.ends_with(entry); }) ||
           Listed(os.BlacklistContains,
                  [&](const std::string& entry) { return model.find(entry) != std::string_view::npos; });
}

std::string ThisModel() {
    return DeviceInfo::Facts().model;
}

}  // namespace

DESCRIBE_ENUM(DeviceCapabilityFeatureType, Share, Record, Ar);

DESCRIBE(DeviceCapabilityOs) {
    FIELD(Whitelist);
    FIELD(Blacklist);
    FIELD(BlacklistStartsWith);
    FIELD(BlacklistContains);
    FIELD(BlacklistEndsWith);
    FIELD(Requirements);
}

DESCRIBE(DeviceCapabilityFeature) {
    FIELD(Android);
    FIELD(Ios);
}

DESCRIBE(DeviceCapabilities) {
    FIELD(Share);
    FIELD(Record);
    FIELD(Ar);
    FIELD(Gallery);
}

bool DeviceCapabilities::MeetsRequirements(const Shared<DeviceCapabilityFeature>& feature) {
    const DeviceCapabilityOs* os = AndroidOf(feature);
    return os == nullptr || RequirementsFactory::Validate(os->Requirements, true);
}

bool DeviceCapabilities::ListsAllow(const Shared<DeviceCapabilityFeature>& feature, std::string_view model) {
    const DeviceCapabilityOs* os = AndroidOf(feature);
    if (os == nullptr) return true;
    // Asked before the blacklist, so that one model can be let out of a wider pattern: with "Abc"
    // as a refused start and "Abc-10" whitelisted, "Abc-10" passes and "Abc-20" does not.
    if (Listed(os->Whitelist, [&](const std::string& entry) { return model == entry; })) return true;
    return !IsBlacklisted(*os, model);
}

bool DeviceCapabilities::Allows(const Shared<DeviceCapabilityFeature>& feature, std::string_view model) {
    // Failed requirements refuse even a whitelisted model.
    return MeetsRequirements(feature) && ListsAllow(feature, model);
}

bool DeviceCapabilities::CanGallery(std::string_view model) const {
    // Without a gallery record, the AR lists alone decide.
    return MeetsRequirements(Gallery) && ListsAllow(Ar, model);
}

bool DeviceCapabilities::CanShare() const {
    return CanShare(ThisModel());
}

bool DeviceCapabilities::CanRecord() const {
    return CanRecord(ThisModel());
}

bool DeviceCapabilities::CanAR() const {
    return CanAR(ThisModel());
}

bool DeviceCapabilities::CanGallery() const {
    return CanGallery(ThisModel());
}

// The gallery has no type of its own, so its record cannot be reached from here.
Shared<DeviceCapabilityFeature> DeviceCapabilities::GetCapabilityFeatureFromType(
    DeviceCapabilityFeatureType type) const {
    switch (type) {
        case DeviceCapabilityFeatureType::Share:
            return Share;
        case DeviceCapabilityFeatureType::Record:
            return Record;
        case DeviceCapabilityFeatureType::Ar:
            return Ar;
    }
    return nullptr;
}

// False where there are no Android rules, although ListsAllow permits the model then.
bool DeviceCapabilities::Whitelisted(DeviceCapabilityFeatureType type, std::string_view model) const {
    const DeviceCapabilityOs* os = AndroidOf(GetCapabilityFeatureFromType(type));
    return os != nullptr && Listed(os->Whitelist, [&](const std::string& entry) { return model == entry; });
}

// The whitelist is not consulted: a model on both lists gives true here and is still allowed by
// ListsAllow.
bool DeviceCapabilities::Blacklisted(DeviceCapabilityFeatureType type, std::string_view model) const {
    const DeviceCapabilityOs* os = AndroidOf(GetCapabilityFeatureFromType(type));
    return os != nullptr && IsBlacklisted(*os, model);
}

const DeviceCapabilities& DeviceCapabilities::Current() {
    // Static, so that the returned reference outlives the call. Its four features are null, which
    // each check takes as permission.
    static const DeviceCapabilities kAllowsEverything;
    const Shared<GeneralData> general = GameDataManager::Instance().General();
    return general && general->Capabilities ? *general->Capabilities : kAllowsEverything;
}

}  // namespace Brantel::Vovezur
