/*
 * Describes the list of data sources and its entries, field by field.
 */
#include "json/validation/validated_data_container.h"

#include "platform/base/describe.h"

namespace Brantel {

DESCRIBE(ValidatedData) {
    FIELD(DataType);
    FIELD(DataAssetName);
}

DESCRIBE(ValidatedDataContainer) {
    FIELD(DataSources);
}

}  // namespace Brantel
