#pragma once

#include <string>

#include "platform/base/ordered_map.h"
#include "profile/storage/model_stored_data.h"

namespace Brantel::Vovezur {

/// A whole profile in the cloud's form.
struct ProfileRemoteDataContainer {
    /// `RawData` as JSON.
    std::string Data;
    /// By model identifier, with plain data.
    OrderedMap<std::string, ModelStoredData> RawData;
};

}  // namespace Brantel::Vovezur
