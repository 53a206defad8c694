#include "libs/core/build_info/build_options.h"

#include "platform/base/describe.h"

namespace Brantel::Build {
namespace {

constexpr const char* kEnterpriseAccount = "enterprise@brantel.example";
constexpr const char* kEnterpriseTeamId = "BRANTEL002";
constexpr const char* kStoreAccount = "store@brantel.example";
constexpr const char* kStoreTeamId = "BRANTEL001";

}  // namespace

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

IOSSigning IOSSigning::EnterpriseSigning() {
    return {"enterprise", "enterprise", kEnterpriseTeamId, kEnterpriseAccount, "enterprise"};
}

IOSSigning IOSSigning::AdHocSigning() {
    return {"adhoc", "adhoc", kStoreTeamId, kStoreAccount, "ad-hoc"};
}

IOSSigning IOSSigning::StoreSigning() {
    return {"store", "store", kStoreTeamId, kStoreAccount, "app-store"};
}

}  // namespace Brantel::Build
