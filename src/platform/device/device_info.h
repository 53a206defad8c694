#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Brantel {

struct DeviceFacts {
    std::string model;
    std::string operatingSystem;
    std::string processor;
    int processorCount = 0;
    int processorMegahertz = 0;
    int memoryMegabytes = 0;
    /// The name of the user's culture, such as "de-DE".
    std::string locale;
    /// Empty until there is a window.
    std::string graphicsName;
    std::string graphicsVendor;
    std::string graphicsVersion;
};

/// What the machine says about itself. Main thread only.
namespace DeviceInfo {

const DeviceFacts& Facts();
/// For the window, which learns about the graphics, and for tests. Nothing makes the next use ask the machine again.
void SetFacts(std::optional<DeviceFacts> facts);

/// Random, made on first use and kept. It stands in for a hardware id, and so says nothing about the machine.
std::string InstallId();

/// What the disk of the persistent folder has left, in whole MiB. A disk that does not say counts as roomy.
int64_t FreeMegabytes();
/// For tests; nothing restores the real figure.
void SimulateFreeMegabytes(std::optional<int64_t> megabytes);

}  // namespace DeviceInfo

}  // namespace Brantel
