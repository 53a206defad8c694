/*
 * Lists the fields of the build options for reflection and fills in the three iOS signings from
 * the constants of IOSSigning.
 */
#include "libs/core/build_info/build_options.h"

#include "platform/base/describe.h"

namespace Brantel::Build {
DESCRIBE(AndroidMinificationType) {
    FIELD(id);
}

DESCRIBE(CompressionType) {
    FIELD(id);
}

DESCRIBE(ScriptingImplementationType) {
    FIELD(id);
}

DESCRIBE(AndroidSigning) {
    FIELD(id);
}

DESCRIBE(IOSSigning) {
    FIELD(id);
    FIELD(profile);
    FIELD(teamId);
    FIELD(account);
    FIELD(exportMethod);
}

namespace {

// The struct is filled by position and all five arguments have the same type, so a swapped pair
// would compile unnoticed.
IOSSigning Signing(std::string_view id, std::string_view profile, std::string_view teamId, std::string_view account,
                   std::string_view exportMethod) {
    return {std::string(id), std::string(profile), std::string(teamId), std::string(account),
            std::string(exportMethod)};
}

}  // namespace

IOSSigning IOSSigning::EnterpriseSigning() {
    return Signing(SigningIdEnterprise, ProfileEnterprise, TeamIdBRANTEL2, AppleAccountBRANTEL2,
                   ExportMethodEnterprise);
}

// Uses the team and account of the store signing, and differs from it in id, profile and export
// method.
IOSSigning IOSSigning::AdHocSigning() {
    return Signing(SigningIdAdHoc, ProfileAdHoc, TeamIdBRANTEL, AppleAccountBRANTEL, ExportMethodAdHoc);
}

IOSSigning IOSSigning::StoreSigning() {
    return Signing(SigningIdStore, ProfileStore, TeamIdBRANTEL, AppleAccountBRANTEL, ExportMethodAppStore);
}

}  // namespace Brantel::Build
