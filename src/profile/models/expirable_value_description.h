#pragma once

#include "json/field_flag_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/format.h"
#include "profile/models/expirable_value.h"

// For .cpp files. Each saved instance is registered once: `REGISTER_TYPE(ExpirableValue<Shared<Entry>>);`.
// Those of int, bool and std::string already are.

namespace Brantel::Vovezur {

template <class T>
void DescribeType(TypeBuilder<ExpirableValue<T>>& type) {
    FIELD(Value, "value");
    FIELD(ExpirationValue, "expirationValue");
    FIELD(ExpirationType, "expirationType", kForceSerialize);
}

template <class T>
std::string ExpirableValue<T>::ToString() const {
    return Format("{0} - {1} - {2}", Value, EnumName(ExpirationType), ExpirationValue);
}

}  // namespace Brantel::Vovezur
