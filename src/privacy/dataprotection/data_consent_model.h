#pragma once

#include <string>

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

/// The player's data requests that are not finished yet. Both may be set at once.
enum class DataProtectionJobStatus { None = 0, AskForDeletion = 2, AskForDownload = 4 };

constexpr DataProtectionJobStatus operator|(DataProtectionJobStatus a, DataProtectionJobStatus b) {
    return static_cast<DataProtectionJobStatus>(static_cast<int>(a) | static_cast<int>(b));
}

/// What the profile keeps of data protection: the device's region, the requests in flight, and whether the custom AR
/// consent was offered. A cloud copy never changes it.
class DataConsentModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "dataConsent";
    static constexpr std::string_view FilePath = "data_consent.json";

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    void UpdateJobStatus(DataProtectionJobStatus status);
    void ClearJobStatus();
    /// Clears only these flags.
    void ClearJobStatus(DataProtectionJobStatus status);
    void SetHasSeenCustomARConsent(bool value);
    /// Whether every flag of `status` is set; always true for `None`.
    bool HasJobStatus(DataProtectionJobStatus status) const;

    std::string Region;
    DataProtectionJobStatus DataJobStatus = DataProtectionJobStatus::None;
    bool HasSeenCustomARConsent = false;
};

}  // namespace Brantel::Vovezur
