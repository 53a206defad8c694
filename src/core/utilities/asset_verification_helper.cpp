/*
 * Walks a type's described static fields and logs the null references by name, carrying on after
 * each one.
 */
#include "core/utilities/asset_verification_helper.h"

#include "libs/core/logging/app_legacy_loggers.h"

namespace Brantel {

void AssetVerificationHelper::VerifyAssetFields(const TypeInfo& type) {
    for (const FieldInfo& field : type.StaticFields()) {
        // Only these two kinds are asked for a target; other fields are passed over.
        const bool isReference = field.type->Kind() == TypeKind::Shared || field.type->Kind() == TypeKind::Ref;
        if (isReference && !field.type->Target(field.staticAddress)) {
            AppLegacyLoggers::Instance().Utilities.ErrorFormat("Field {0} was found to be null", field.name);
        }
    }
}

}  // namespace Brantel
