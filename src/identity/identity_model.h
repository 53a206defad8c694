#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/models/model_base.h"

namespace Brantel::Vovezur {

/// Who the player is on this device.
class IdentityModel final : public ModelBase {
public:
    static constexpr std::string_view StaticIdentifier = "identity";
    static constexpr std::string_view FilePath = "identity.json";

    IdentityModel();

    std::string_view Identifier() const override { return StaticIdentifier; }
    std::string_view FileName() const override { return FilePath; }

    bool HasNameAndProfile() const { return !Name.empty() && ProfilePictureUrl.has_value(); }
    /// An empty name or an absent address leaves the old one.
    void SetNameAndProfilePicture(std::string name, std::optional<std::string> profilePictureUrl);
    void ClearNameAndProfilePicture();
    void RemoveTokenRefreshRequest();

    /// True for a profile created on this start. It is not saved.
    bool IsNewAccount = false;
    std::string ProfileID;
    /// These two come from the linked social account.
    std::string Name;
    std::optional<std::string> ProfilePictureUrl;
    DateTime CreationDate;
    std::string Device;
    std::string GameVersion;
    /// Asks for a fresh identity token at the next start.
    bool NeedsToRefreshToken = false;
    std::string PreviousGameVersion;
    /// How many profile-level patches have been applied.
    int ProfilePatchVersion = 0;
    /// Slots below the version that were empty when it passed them, so that a patch put there later still runs.
    /// Absent in profiles saved before it was kept.
    std::optional<std::vector<int>> ProfilePatchesPending;
};

}  // namespace Brantel::Vovezur
