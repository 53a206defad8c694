#pragma once

#include <string>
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

/// Which devices may use the features of photo mode.
struct DeviceCapabilities {
    // TODO(DeviceCapabilityFeatureType): CanAR, CanRecord, CanShare and CanGallery come with photo mode.
    Shared<DeviceCapabilityFeature> Share;
    Shared<DeviceCapabilityFeature> Record;
    Shared<DeviceCapabilityFeature> Ar;
    Shared<DeviceCapabilityFeature> Gallery;
};

}  // namespace Brantel::Vovezur
