// What TypeInfo does with numbers, enums and text forms.

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/type_description.h"

namespace Brantel {
namespace {

/// Calls `visit` with a zero of the C++ type that stores a number or an enum.
template <class Visit>
auto WithNumberType(const TypeInfo& type, Visit visit) {
    // clang-format off
    switch (type.Kind() == TypeKind::Enum ? type.Element().Kind() : type.Kind()) {
        // An enum goes by its underlying type, which is its `Element`. `visit` must return the
        // same type in every case, as the function's return type is deduced from them all.
        case TypeKind::Bool:   return visit(bool());
        case TypeKind::Int8:   return visit(int8_t());
        case TypeKind::UInt8:  return visit(uint8_t());
        case TypeKind::Int16:  return visit(int16_t());
        case TypeKind::Char:
        case TypeKind::UInt16: return visit(uint16_t());
        case TypeKind::Int32:  return visit(int32_t());
        case TypeKind::UInt32: return visit(uint32_t());
        case TypeKind::Int64:  return visit(int64_t());
        case TypeKind::UInt64: return visit(uint64_t());
        case TypeKind::Float:  return visit(float());
        case TypeKind::Double: return visit(double());
        default: throw InvalidOperationException(fmt::format("The type {} is no number.", type.FullName()));
    }
    // clang-format on
}

template <class To, class From>
To Convert(From number) {
    // A plain cast is undefined for a floating-point number that the integer type can't hold.
    // Integers are cast as they are and wrap: 300 becomes 44 in a `uint8_t`. For bool, anything
    // but zero is true.
    if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To> && !std::is_same_v<To, bool>) {
        return SaturatingCast<To>(number);
    } else {
        return static_cast<To>(number);
    }
}

template <class Number>
Number Load(const TypeInfo& type, const void* value) {
    // The value may really be an enum or a `char16_t`. Copying its bytes is allowed for these too,
    // while reading through a pointer to the number type would break the aliasing rules.
    return WithNumberType(type, [&](auto stored) {
        std::memcpy(&stored, value, sizeof(stored));
        return Convert<Number>(stored);
    });
}

template <class Number>
void Store(const TypeInfo& type, void* value, Number number) {
    WithNumberType(type, [&](auto stored) {
        stored = Convert<decltype(stored)>(number);
        std::memcpy(value, &stored, sizeof(stored));
    });
}

/// Takes the largest members first, so that a named combination stands for its bits. Empty if bits are left over.
std::string FlagNames(std::span<const EnumMember> described, int64_t value) {
    std::vector<EnumMember> members(described.begin(), described.end());
    // Compared as unsigned, a member with the top bit set comes first, not last.
    std::ranges::stable_sort(members, std::greater(), [](const EnumMember& m) { return uint64_t(m.value); });
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        // A zero member would match any value, so it is left out. With Read 1, Write 2, Both 3 and
        // Run 4, the value 7 takes Run, then Both, and no bits remain for the others. Inserting at
        // the front gives `Both, Run`.
        if (member.value != 0 && (value & member.value) == member.value) {
            names.insert(names.begin(), member.name);
            value &= ~member.value;
        }
    }
    return value == 0 ? Strings::Join(names, ", ") : std::string();
}

const EnumMember* FindMember(std::span<const EnumMember> members, std::string_view name, NameMatch match) {
    // An exact match goes first even when case is ignored, so that names differing only in case
    // stay apart.
    auto found = std::ranges::find(members, name, &EnumMember::name);
    if (found == members.end() && match == NameMatch::IgnoreCase) {
        found = std::ranges::find_if(members, [&](const EnumMember& member) {
            return member.name.size() == name.size() && Strings::EqualsIgnoreCase(member.name, name);
        });
    }
    return found == members.end() ? nullptr : &*found;
}

// `T` must be the type in which `value` is stored. Without a parsed result the old value stays.
template <class T>
bool Assign(void* value, const std::optional<T>& parsed) {
    if (parsed) std::memcpy(value, &*parsed, sizeof(T));
    return parsed.has_value();
}

}  // namespace

std::vector<std::string_view> TypeDetail::SplitNames(std::string_view names) {
    std::vector<std::string_view> pieces;
    // An empty text gives one empty piece, and `a,` gives `a` and an empty one: `<=` lets a last
    // piece start right at the end of the text.
    for (size_t start = 0; start <= names.size();) {
        const size_t end = std::min(names.find(',', start), names.size());
        pieces.push_back(Strings::Trim(names.substr(start, end - start)));
        start = end + 1;
    }
    return pieces;
}

bool TypeInfo::CanHold(int64_t number) const {
    return WithNumberType(*this, [&](auto stored) {
        using Stored = decltype(stored);
        // The number must survive the way there and back: 300 comes back from a `uint8_t` as 44.
        // The sign check is for `uint64_t`, where -1 becomes the largest value and yet comes back
        // as -1.
        return Convert<int64_t>(static_cast<Stored>(number)) == number && (number >= 0 || std::is_signed_v<Stored>);
    });
}

// A UInt64 beyond the `int64_t` range comes out negative; `ToText` casts it back. `GetNumber`
// converts straight from the stored type and keeps it positive.
int64_t TypeInfo::GetInteger(const void* value) const {
    return Load<int64_t>(*this, value);
}

// Does not check the range: a number for which `CanHold` is false may wrap.
void TypeInfo::SetInteger(void* value, int64_t number) const {
    Store(*this, value, number);
}

double TypeInfo::GetNumber(const void* value) const {
    return Load<double>(*this, value);
}

void TypeInfo::SetNumber(void* value, double number) const {
    Store(*this, value, number);
}

bool TypeInfo::IsFlags() const {
    return Details().isFlags;
}

std::span<const EnumMember> TypeInfo::Members() const {
    Require(_kind == TypeKind::Enum && IsDescribed(), "is no described enum");
    return Details().members;
}

int64_t TypeInfo::DeclareMember(std::string_view name) const {
    Require(_kind == TypeKind::Enum && IsDescribed() && !IsFlags(), "is no described enum that takes declared members");
    Require(CanHold(std::numeric_limits<int32_t>::max()), "has no room for declared members");
    // `ParseEnum` tries exact names before numbers, so a member called `5` would hide the number
    // 5. In a list of names, one with a comma would be split.
    if (name.empty() || Strings::ParseInt64(name) || name.find(',') != std::string_view::npos) {
        throw ArgumentException(fmt::format("\"{}\" cannot name a member of {}.", name, FullName()));
    }
    static std::mutex guard;
    static std::deque<std::string> names;
    const std::scoped_lock lock(guard);
    // Made here, never shared as const.
    auto& description = const_cast<TypeDetail::Description&>(Details());
    std::vector<EnumMember>& members = description.members;
    if (const EnumMember* member = FindMember(members, name, NameMatch::IgnoreCase)) return member->value;

    constexpr int64_t kFirstDeclared = int64_t{1} << 16;
    constexpr int64_t kLast = std::numeric_limits<int32_t>::max();
    int64_t first = kFirstDeclared;
    // Declared members sit at the end and don't count for `first`. Otherwise each new one could
    // shift the range, and a name's value would depend on what was declared before it.
    for (size_t index = 0; index + description.declaredMembers < members.size(); ++index) {
        first = std::max(first, members[index].value + 1);
    }
    Require(first <= kLast, "has no room for declared members");
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // With no written member above 65535, the range starts at 65536 and has 2147418112 values. The
    // value follows from the name, whatever the order of declaration, unless it is already taken.
    int64_t value = first + static_cast<int64_t>(hash % static_cast<uint64_t>(kLast - first + 1));
    // Two names of the same hash: the later one takes the next free value.
    while (std::ranges::find(members, value, &EnumMember::value) != members.end()) {
        value = value == kLast ? first : value + 1;
    }
    // A deque that grows at its end leaves its elements in place, so the member's view of the name
    // stays valid.
    members.push_back({names.emplace_back(name), value});
    ++description.declaredMembers;
    return value;
}

std::string TypeInfo::EnumName(int64_t value) const {
    const std::span<const EnumMember> members = Members();
    // Of several members with this value, the first gives the name. A zero member can only be
    // found here, as `FlagNames` skips it.
    if (const auto found = std::ranges::find(members, value, &EnumMember::value); found != members.end()) {
        return std::string(found->name);
    }
    const std::string names = IsFlags() ? FlagNames(members, value) : std::string();
    return names.empty() ? std::to_string(value) : names;
}

std::optional<int64_t> TypeInfo::ParseEnum(std::string_view text, NameMatch match) const {
    if (const EnumMember* member = FindMember(Members(), text, NameMatch::Exact)) return member->value;
    // A number that the enum can't hold fails at once and is not tried as a name.
    if (const std::optional<int64_t> number = Strings::ParseInt64(text)) {
        return CanHold(*number) ? number : std::nullopt;
    }
    int64_t value = 0;
    for (const std::string_view name : TypeDetail::SplitNames(text)) {
        const EnumMember* member = FindMember(Members(), name, match);
        if (!member) return std::nullopt;
        value |= member->value;
    }
    return value;
}

bool TypeInfo::HasTextForm() const {
    // Relies on the order of `TypeKind`: the kinds up to `Enum` need no `format` function.
    return _kind <= TypeKind::Enum || Details().format != nullptr;
}

std::string TypeInfo::ToText(const void* value) const {
    switch (_kind) {
        case TypeKind::Bool:
            return FormatValue(GetInteger(value) != 0);
        case TypeKind::UInt64:
            return std::to_string(static_cast<uint64_t>(GetInteger(value)));
        case TypeKind::Char:
            return Strings::FromUtf16({static_cast<const char16_t*>(value), 1});
        case TypeKind::Float:
            // Passed on as a float: widened to double, 0.1f would be about 0.10000000149.
            return FormatValue(*static_cast<const float*>(value));
        case TypeKind::Double:
            return FormatValue(GetNumber(value));
        case TypeKind::String:
            return *static_cast<const std::string*>(value);
        case TypeKind::Enum:
            return EnumName(GetInteger(value));
        default:
            Require(HasTextForm(), "has no text form");
            return IsInteger() ? std::to_string(GetInteger(value)) : Details().format(value);
    }
}

bool TypeInfo::FromText(void* value, std::string_view text) const {
    switch (_kind) {
        case TypeKind::Bool:
            return Assign(value, Strings::ParseBool(text));
        // `ParseInt64`, used for the other integers below, can't return numbers above the
        // `int64_t` maximum.
        case TypeKind::UInt64:
            return Assign(value, Strings::ParseUInt64(text));
        case TypeKind::Char: {
            const std::u16string units = Strings::ToUtf16(text);
            // A character beyond U+FFFF takes two UTF-16 units and so fails.
            return units.size() == 1 && Assign(value, std::optional(units.front()));
        }
        case TypeKind::Float:
            return Assign(value, Strings::ParseFloat(text));
        case TypeKind::Double:
            return Assign(value, Strings::ParseDouble(text));
        case TypeKind::String:
            *static_cast<std::string*>(value) = text;
            return true;
        default:
            break;
    }
    Require(HasTextForm(), "has no text form");
    if (_kind == TypeKind::Class) return Details().parse(value, text);
    const std::optional<int64_t> number = _kind == TypeKind::Enum ? ParseEnum(text) : Strings::ParseInt64(text);
    // Checked before the write, so that `300` for a `uint8_t` fails and leaves the old value in
    // place.
    if (!number || !CanHold(*number)) return false;
    SetInteger(value, *number);
    return true;
}

}  // namespace Brantel
