#pragma once

#include <cstdint>
#include <string>

namespace Brantel {
class Culture;
}

namespace Brantel::Vovezur {

/// The free space on the disk, and the texts of the warning that it is low. They are built in, since the warning comes
/// before any translation is loaded.
class AppStorageSpace {
public:
    static constexpr int64_t MinimumStorageSpaceInBytes = 200'000'000;
    static constexpr int64_t MbInBytes = 1'048'576;

    int64_t GetAvailableSpaceInBytes() const;
    bool HasMinimumSpace() const { return CanWrite(0); }
    bool CanWrite(int64_t bytes) const { return GetAvailableSpaceInBytes() - bytes > MinimumStorageSpaceInBytes; }
    std::string GetFormattedAvailableSpace() const { return GetFormattedBytes(GetAvailableSpaceInBytes()); }
    /// "1.50 GB", with the invariant culture's point in every language. Less than a kilobyte reads as nothing.
    static std::string GetFormattedBytes(int64_t bytes);

    /// In English for a culture that has no texts of its own.
    std::string GetWarningHeader(const Culture& culture) const;
    std::string GetWarningBody(const Culture& culture) const;
    std::string GetConfirmLabel(const Culture& culture) const;
};

}  // namespace Brantel::Vovezur
