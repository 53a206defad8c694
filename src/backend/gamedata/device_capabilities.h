#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/shared.h"

namespace Brantel::Vovezur {

struct RequirementsCollection;

/// The device models of one system that may use a feature.
struct DeviceCapabilityOs {
    std::vector<std::string> Whitelist;
    std::vector<std::string> Blacklist;
    std::vector<std::string> BlacklistStartsWith;
    std::vector<std::string> BlacklistContains;
    std::vector<std::string> BlacklistEndsWith;
    Shared<RequirementsCollection> Requirements;
};

struct DeviceCapabilityFeature {
    Shared<DeviceCapabilityOs> Android;
    Shared<DeviceCapabilityOs> Ios;
};

enum class DeviceCapabilityFeatureType { Share = 0, Record = 1, Ar = 2 };

/// Which devices may use the features of photo mode. Only the Android rules are read. A feature without a record
/// is allowed; otherwise its requirements must hold, and then a whitelisted model is allowed, a blacklisted one
/// refused (exactly, by its start, its end or anything that it contains, in that order) and any other allowed.
/// Models compare case by case. Nothing is cached.
struct DeviceCapabilities {
    /// These ask about this device's model.
    bool CanShare() const;
    bool CanRecord() const;
    bool CanAR() const;
    /// The gallery record's requirements, and then the device lists of the AR record: the gallery's own lists are not
    /// read.
    bool CanGallery() const;

    /// These take a model, for any device.
    bool CanShare(std::string_view model) const { return Allows(Share, model); }
    bool CanRecord(std::string_view model) const { return Allows(Record, model); }
    bool CanAR(std::string_view model) const { return Allows(Ar, model); }
    bool CanGallery(std::string_view model) const;
    bool Whitelisted(DeviceCapabilityFeatureType type, std::string_view model) const;
    bool Blacklisted(DeviceCapabilityFeatureType type, std::string_view model) const;
    /// Null for a type outside the three.
    Shared<DeviceCapabilityFeature> GetCapabilityFeatureFromType(DeviceCapabilityFeatureType type) const;

    /// The general game data's record, or an empty one that allows everything.
    static const DeviceCapabilities& Current();

    Shared<DeviceCapabilityFeature> Share;
    Shared<DeviceCapabilityFeature> Record;
    Shared<DeviceCapabilityFeature> Ar;
    Shared<DeviceCapabilityFeature> Gallery;

private:
    static bool Allows(const Shared<DeviceCapabilityFeature>& feature, std::string_view model);
    static bool MeetsRequirements(const Shared<DeviceCapabilityFeature>& feature);
    static bool ListsAllow(const Shared<DeviceCapabilityFeature>& feature, std::string_view model);
};

}  // namespace Brantel::Vovezur
