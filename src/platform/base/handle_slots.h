/*
 * Fills the operation tables through which code that knows a handle only as `void*` can copy it,
 * reach its target or replace it. Both handle types start from a common table and add their own
 * access: `Shared` passes ownership along, while `Ref` checks the target's type at run time.
 */
#pragma once

// The descriptors of `Shared` and `Ref` handles. Only type_storage.h includes it.

#ifndef BRANTEL_INSIDE_TYPE_STORAGE
#error "Include platform/base/type.h, which sees every specialisation of Slot."
#endif

#include "platform/base/type_slot.h"

namespace Brantel {

namespace TypeDetail {

template <class Handle>
constexpr Operations HandleOperations() {
    Operations ops = LifeCycle<Handle>();
    ops.copy = CopyValue<Handle>;
    ops.target = [](const void* self) {
        // A null handle gives an empty pointer, as there is no object to reflect.
        const auto* target = Cast<Handle>(self).Get();
        return target ? Reflect(*target) : TypedPointer();
    };
    return ops;
}

template <class T>
struct Slot<Shared<T>> {
    using Self = Shared<T>;
    static constexpr Operations kOperations = [] {
        Operations ops = HandleOperations<Self>();
        ops.owner = [](const void* self) -> std::shared_ptr<const void> { return Cast<Self>(self).Pointer(); };
        ops.setShared = [](void* self, const std::shared_ptr<void>& owner, void* target) {
            // Shares ownership with `owner` but points at `target`, which must be the address of a
            // `T`: the cast from `void*` cannot check it.
            Cast<Self>(self) = Self(std::shared_ptr<T>(owner, static_cast<T*>(target)));
        };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::Shared, typeid(Self), sizeof(Self), &kOperations,
                                          &Slot<std::remove_const_t<T>>::info};
};

template <class T>
struct Slot<Ref<T>> {
    using Self = Ref<T>;
    static constexpr Operations kOperations = [] {
        Operations ops = HandleOperations<Self>();
        ops.getRef = [](const void* self) { return dynamic_cast<Object*>(Cast<Self>(self).Get()); };
        ops.setRef = [](void* self, Object* target) {
            T* typed = dynamic_cast<T*>(target);
            // Null is accepted and assigned. A target of another type is refused, and the handle
            // keeps its value.
            if (target && !typed) {
                return false;
            }
            Cast<Self>(self) = typed;
            return true;
        };
        return ops;
    }();
    static constinit inline TypeInfo info{TypeKind::Ref, typeid(Self), sizeof(Self), &kOperations, &Slot<T>::info};
};

}  // namespace TypeDetail

}  // namespace Brantel
