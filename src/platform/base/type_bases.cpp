// Base classes are read from the compiler's own type information, whose layout the Itanium C++ ABI fixes. So no
// description can forget a base, and with it lose that base's saved fields.

#include <cxxabi.h>

#include <cstring>

#include "platform/base/type_description.h"

namespace Brantel::TypeDetail {
namespace {

struct DirectBase {
    const std::type_info* id;
    /// For a virtual base, the place in the virtual table that holds its offset.
    std::ptrdiff_t offset;
    bool isVirtual;
};

// A class whose only base is public, non-virtual and at offset zero has an `__si_class_type_info`;
// other classes with bases have a `__vmi_class_type_info`, which lists them. Any other type gives
// an empty list, which ends the recursions below.
std::vector<DirectBase> DirectBases(const std::type_info& id) {
    std::vector<DirectBase> bases;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&id)) {
        bases.push_back({single->__base_type, 0, false});
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&id)) {
        for (const auto& base : std::span(&several->__base_info[0], several->__base_count)) {
            bases.push_back({base.__base_type, base.__offset(), base.__is_virtual_p()});
        }
    }
    return bases;
}

// `object` must point at the part whose class lists `base`. For a virtual base, that part's first
// pointer leads to its virtual table, and `base.offset` is a byte position there, not in the
// object.
std::ptrdiff_t OffsetIn(const void* object, const DirectBase& base) {
    if (!base.isVirtual) return base.offset;
    const std::byte* table = nullptr;
    std::memcpy(&table, object, sizeof(table));
    std::ptrdiff_t offset = 0;
    std::memcpy(&offset, table + base.offset, sizeof(offset));
    return offset;
}

}  // namespace

std::vector<DescribedBase> DescribedBases(const std::type_info& id) {
    std::vector<DescribedBase> result;
    for (const DirectBase& base : DirectBases(id)) {
        // Without an object, a virtual base has no fixed offset that could be added to its fields.
        if (base.isVirtual) continue;
        if (const TypeInfo* type = FindType(*base.id)) {
            result.push_back({type, base.offset});
            continue;
        }
        // Offsets add up: an undescribed base at 8 with a described one at 16 inside it gives 24.
        for (const DescribedBase& farther : DescribedBases(*base.id)) {
            result.push_back({farther.type, base.offset + farther.offset});
        }
    }
    return result;
}

std::vector<Ancestor> Ancestors(const std::type_info& id) {
    std::vector<Ancestor> result;
    for (const DirectBase& base : DirectBases(id)) {
        const auto offset = base.isVirtual ? std::nullopt : std::optional(base.offset);
        result.push_back({base.id, offset});
        for (const Ancestor& farther : Ancestors(*base.id)) {
            // One virtual step makes the offset of everything beyond it unknown.
            const bool isFixed = offset && farther.offset;
            result.push_back({farther.id, isFixed ? std::optional(*offset + *farther.offset) : std::nullopt});
        }
    }
    return result;
}

void* Upcast(const std::type_info& id, void* object, const std::type_info& base) {
    if (&id == &base) return object;
    for (const DirectBase& direct : DirectBases(id)) {
        // The address moves along with the type, so that the next `OffsetIn` reads the right
        // virtual table. The first match in depth-first order wins.
        if (void* found = Upcast(*direct.id, static_cast<std::byte*>(object) + OffsetIn(object, direct), base)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace Brantel::TypeDetail
