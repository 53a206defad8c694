#pragma once

// The end of type.h: where descriptors are stored, and the few operations that need a value's real type.
// Each family of `Slot` specialisations has a header of its own. All are included here, before `TypeOf` reads a
// slot, so that no type can meet the general `Slot` in place of its own; they refuse to be included elsewhere.

#include "platform/base/type.h"

#define BRANTEL_INSIDE_TYPE_STORAGE
#include "platform/base/container_slots.h"
#include "platform/base/handle_slots.h"
#include "platform/base/type_slot.h"
#undef BRANTEL_INSIDE_TYPE_STORAGE

namespace Brantel {

template <class T>
constexpr const TypeInfo& TypeOf() {
    return TypeDetail::Slot<std::remove_cvref_t<T>>::info;
}

}  // namespace Brantel
