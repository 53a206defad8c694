/*
 * Ties the identity section of the profile to its storage and its upgrade rules. The declaration
 * registers one patch and one merger for it, and the field list maps members to their JSON names.
 * Both rule classes write the fields directly, while the three methods that edit the model end in
 * NotifyChanges.
 */
#include "identity/identity_model.h"

#include "app/app_managers.h"
#include "identity/auth_manager.h"
#include "json/field_flag_attributes.h"
#include "platform/base/clock.h"
#include "platform/base/describe.h"
#include "profile/models/model_declaration.h"

namespace Brantel::Vovezur {
namespace {

class IdentityModelFacebookRefreshPatch final : public ModelPatcher<IdentityModel> {
    void ApplyPatchesInner(IdentityModel& model) override {
        // Only raises the flag; BootstrapTryRefreshAuthToken reads it, refreshes the token and
        // lowers it again.
        if (AppManagers::Auth().HasLinkToProvider(AuthProvider::Facebook)) model.NeedsToRefreshToken = true;
    }
};

class IdentityModelMerger final : public ModelMerger<IdentityModel> {
    void MergeInner(IdentityModel& source, const IdentityModel& other, const MergeGameSnapshot&) override {
        // The older account wins, and its date and id move together. With source created on day 5
        // and other on day 3, other's id is taken; on equal dates source's stays.
        if (!other.ProfileID.empty() && other.CreationDate < source.CreationDate) {
            source.CreationDate = other.CreationDate;
            source.ProfileID = other.ProfileID;
        }
        source.IsNewAccount = false;
        if (!other.Name.empty()) source.Name = other.Name;
        // Chosen apart from the name, so the two can come from different profiles. Absent and
        // empty count alike here.
        if (!other.ProfilePictureUrl.value_or("").empty()) source.ProfilePictureUrl = other.ProfilePictureUrl;
    }
};

const ModelDeclaration kIdentity(&ProfileModel::Identity, 1, [](ModelRules& rules) {
    rules.Patch<IdentityModelFacebookRefreshPatch>();
    rules.Merger<IdentityModelMerger>();
});

}  // namespace

DESCRIBE(IdentityModel) {
    FIELD(ProfileID, "profileID");
    FIELD(Name, "name");
    FIELD(ProfilePictureUrl, "profilePictureUrl");
    FIELD(CreationDate, "creationDate", kForceSerialize);
    FIELD(Device, "device", kForceSerialize);
    FIELD(GameVersion, "gameVersion");
    FIELD(NeedsToRefreshToken, "needsToRefreshToken");
    FIELD(PreviousGameVersion, "previousGameVersion", kForceSerialize);
    FIELD(ProfilePatchVersion, "profilePatchVersion");
    FIELD(ProfilePatchesPending, "profilePatchesPending");
}

IdentityModel::IdentityModel() : CreationDate(Clock::UtcNow()) {}

void IdentityModel::SetNameAndProfilePicture(std::string name, std::optional<std::string> profilePictureUrl) {
    if (!name.empty()) Name = std::move(name);
    // Unlike the name, an address that is present but empty is stored.
    if (profilePictureUrl) ProfilePictureUrl = std::move(profilePictureUrl);
    NotifyChanges();
}

void IdentityModel::ClearNameAndProfilePicture() {
    Name.clear();
    ProfilePictureUrl.reset();
    NotifyChanges();
}

void IdentityModel::RemoveTokenRefreshRequest() {
    NeedsToRefreshToken = false;
    NotifyChanges();
}

}  // namespace Brantel::Vovezur
