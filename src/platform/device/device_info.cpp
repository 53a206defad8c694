/*
 * Gathers what the machine says about itself from the kernel, a few system files and the
 * environment. The facts are asked for once, on first use, and then served from a cache, which the
 * window replaces with a copy that has the graphics names filled in. The install id lives in the
 * preferences and the free disk space is measured on each call, unless a simulated figure is set.
 */
#include "platform/device/device_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/app_folders.h"
#include "platform/assets/preferences.h"
#include "platform/base/culture.h"
#include "platform/base/guid.h"
#include "platform/base/text.h"

namespace Brantel::DeviceInfo {
namespace {

constexpr int64_t kBytesPerMegabyte = 1 << 20;
// In MiB, so 1 << 20 of them is 1 TiB.
constexpr int64_t kRoomyMegabytes = 1 << 20;
constexpr std::string_view kInstallIdKey = "Device.InstallId";

std::optional<DeviceFacts> knownFacts;
std::optional<int64_t> simulatedFreeMegabytes;

/// The value on the first line that starts with `key`, in a file of "key: value" or "key=value" lines.
std::optional<std::string> ReadSystemValue(const char* path, std::string_view key) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // The trim takes off separators and quotes: `PRETTY_NAME="Debian"` leaves `="Debian"`
        // after the key, then `Debian`. An empty key matches the first line, which is how a file
        // with a bare value is read.
        if (line.starts_with(key)) return std::string(Strings::Trim(line.substr(key.size()), " \t:=\""));
    }
    return std::nullopt;
}

std::string UserLocale() {
    // POSIX precedence: the first variable that is set and not empty wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

DeviceFacts AskMachine() {
    utsname kernel{};
    uname(&kernel);
    const std::string distribution = ReadSystemValue("/etc/os-release", "PRETTY_NAME").value_or(kernel.sysname);
    const auto megahertz = Strings::ParseDouble(ReadSystemValue("/proc/cpuinfo", "cpu MHz").value_or(""));
    return {
        .model = ReadSystemValue("/sys/class/dmi/id/product_name", "").value_or("Linux PC"),
        .operatingSystem = fmt::format("{} / {} {}", distribution, kernel.sysname, kernel.release),
        .processor = ReadSystemValue("/proc/cpuinfo", "model name").value_or(kernel.machine),
        .processorCount = static_cast<int>(std::thread::hardware_concurrency()),
        .processorMegahertz = SaturatingCast<int>(megahertz.value_or(0)),
        .memoryMegabytes = SaturatingCast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kBytesPerMegabyte),
        .locale = Culture::FromPosixLocale(UserLocale()).Name(),
    };
}

}  // namespace

const DeviceFacts& Facts() {
    if (!knownFacts) knownFacts = AskMachine();
    return *knownFacts;
}

// Passing nothing empties the cache, so the next `Facts` asks the machine again and the graphics
// fields are blank until they are recorded anew.
void SetFacts(std::optional<DeviceFacts> facts) {
    knownFacts = std::move(facts);
}

std::string InstallId() {
    if (Preferences::GetString(kInstallIdKey).empty()) {
        // Saved at once, so that a crash soon after does not give the next run another id.
        Preferences::SetString(kInstallIdKey, Guid::NewGuid().ToString("N"));
        Preferences::Save();
    }
    return Preferences::GetString(kInstallIdKey);
}

int64_t FreeMegabytes() {
    if (simulatedFreeMegabytes) return *simulatedFreeMegabytes;
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(AppFolders::Persistent(), error);
    // Rounds down: 1.9 MiB left counts as 1.
    return error ? kRoomyMegabytes : static_cast<int64_t>(space.available / kBytesPerMegabyte);
}

void SimulateFreeMegabytes(std::optional<int64_t> megabytes) {
    simulatedFreeMegabytes = megabytes;
}

}  // namespace Brantel::DeviceInfo
