/*
 * Copies each attribute's settings into the JsonFieldInfo of the field it marks, overwriting what
 * those members held before.
 */
#include "json/serialize_file_attribute.h"

#include "json/json_class_info.h"

namespace Brantel {

void SerializeFileAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.SerializedFileName = SerializedFilename;
}

void SerializedSizeLimitAttribute::ModifyFieldInfo(JsonFieldInfo& field) const {
    field.SizeLimit = Size;
    field.FailOnSizeLimit = FailOnLimit;
}

}  // namespace Brantel
