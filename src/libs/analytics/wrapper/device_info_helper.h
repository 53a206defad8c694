#pragma once

namespace Brantel::Analytics::Utility {

/// Holds nothing and does nothing: the device is described by the library's device-info block.
class DeviceInfoHelper {
public:
    DeviceInfoHelper() = default;
};

}  // namespace Brantel::Analytics::Utility
