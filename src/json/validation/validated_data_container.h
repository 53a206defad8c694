#pragma once

#include <string>
#include <vector>

#include "json/reflection/serializable_system_type.h"
#include "platform/assets/asset.h"

namespace Brantel {

/// A data source and the class that it must match.
struct ValidatedData {
    SerializableSystemType DataType;
    std::string DataAssetName;
};

/// The data sources that the tooling validates.
class ValidatedDataContainer : public ConfigAsset {
public:
    std::vector<ValidatedData> DataSources;
};

}  // namespace Brantel
