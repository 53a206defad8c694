#pragma once

#include "platform/base/type.h"

namespace Brantel::AssetVerificationHelper {

/// Logs an error for each described static reference of the type that is null.
void VerifyAssetFields(const TypeInfo& type);

template <class T>
void VerifyAssetFields() {
    VerifyAssetFields(TypeOf<T>());
}

}  // namespace Brantel::AssetVerificationHelper
