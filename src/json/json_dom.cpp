/*
 * Holds JSON in memory as values, ordered objects and lists, with lenient getters on top. A
 * JsonValue keeps its content in an integer, a double, a text or a shared container, and its kind
 * says which one counts. JsonDict stores members in a vector in the order they came and adds a
 * hash index of positions once there are many, so whatever shifts the vector has to rebuild the
 * index. The typed getters fetch a value and convert it, falling back to a default or to a new
 * empty container.
 */
#include "json/json_dom.h"

#include <algorithm>

#include <fmt/core.h>

#include "json/json_context.h"
#include "json/json_convert.h"
#include "json/json_parser.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/base/format.h"
#include "platform/base/guid.h"
#include "platform/base/ordered_map.h"
#include "platform/base/text.h"

namespace Brantel {

DESCRIBE(JsonValue) {
    type.Leaf();
}

DESCRIBE(JsonDict) {
    type.Leaf();
}

DESCRIBE(JsonList) {
    type.Leaf();
}

namespace {

// The default serves as the conversion target, which a failed conversion leaves alone. So for an
// int with default 7, an absent member or the text "abc" gives 7, null gives 0, and 2.5 gives 2.
template <class Number>
Number NumberOr(const JsonValue* value, Number defaultValue) {
    if (value) ConvertJsonNumber(*value, TypeOf<Number>(), &defaultValue);
    return defaultValue;
}

// Spares callers a null check. The substitute belongs to no parent, so what is added to it does
// not show up in the document.
template <class Container>
Shared<Container> OrEmpty(Shared<Container> container) {
    return container ? container : MakeShared<Container>();
}

unsigned char AsciiLower(unsigned char character) {
    return character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character;
}

// Order does not matter. With equal counts and unique names, finding each member of `a` in `b` is
// enough; no second pass from `b` is needed.
bool SameMembers(const JsonDict& a, const JsonDict& b) {
    return a.Count() == b.Count() && std::ranges::all_of(a, [&](const JsonDict::Entry& entry) {
               const JsonValue* other = b.Find(entry.first);
               return other && *other == entry.second;
           });
}

}  // namespace

JsonValue::JsonValue(const Guid& id) : _kind(Kind::Guid), _text(id.ToString()) {}

JsonValue::JsonValue(JsonDict dict) : _kind(Kind::Dict), _container(std::make_shared<JsonDict>(std::move(dict))) {}

JsonValue::JsonValue(JsonList list) : _kind(Kind::List), _container(std::make_shared<JsonList>(std::move(list))) {}

// Shares the caller's list instead of copying it, so later changes to it show in this value; a
// null list becomes a JSON null.
JsonValue::JsonValue(const Shared<JsonList>& list)
    : _kind(list ? Kind::List : Kind::Null), _container(list.Pointer()) {}

// Goes through the text constructor and then changes the kind, so the digits are kept exactly as
// given, with no check here.
JsonValue JsonValue::FromDecimal(std::string digits) {
    JsonValue value(std::move(digits));
    value._kind = Kind::Decimal;
    return value;
}

JsonValue JsonValue::FromBytes(std::string bytes) {
    JsonValue value(std::move(bytes));
    value._kind = Kind::Bytes;
    return value;
}

std::optional<bool> JsonValue::AsBool() const {
    return _kind == Kind::Bool ? std::optional(_integer != 0) : std::nullopt;
}

std::optional<int64_t> JsonValue::AsInteger() const {
    // An unsigned value is kept as the same 64 bits in a signed field. From 2^63 on it reads as
    // negative there, which marks it as too large for int64_t.
    const bool fits = _kind == Kind::Int32 || _kind == Kind::Int64 || (_kind == Kind::UInt64 && _integer >= 0);
    return fits ? std::optional(_integer) : std::nullopt;
}

std::optional<double> JsonValue::AsNumber() const {
    switch (_kind) {
        case Kind::Int32:
        case Kind::Int64:
            return static_cast<double>(_integer);
        case Kind::UInt64:
            // The cast back to unsigned comes first: 2^63 is kept as -2^63 and would otherwise
            // come out negative.
            return static_cast<double>(static_cast<uint64_t>(_integer));
        case Kind::Double:
            return _real;
        case Kind::Decimal:
            return Strings::ParseDouble(_text);
        default:
            return std::nullopt;
    }
}

// Hands out the container itself, not a copy, so changes made through it show in each value that
// shares it.
Shared<JsonDict> JsonValue::AsDict() const {
    return _kind == Kind::Dict ? std::static_pointer_cast<JsonDict>(_container) : nullptr;
}

Shared<JsonList> JsonValue::AsList() const {
    return _kind == Kind::List ? std::static_pointer_cast<JsonList>(_container) : nullptr;
}

std::string JsonValue::ToString() const {
    switch (_kind) {
        case Kind::Bool:
            return FormatValue(_integer != 0);
        case Kind::Int32:
        case Kind::Int64:
            return std::to_string(_integer);
        case Kind::UInt64:
            return std::to_string(static_cast<uint64_t>(_integer));
        case Kind::Double:
            return FormatValue(_real);
        case Kind::String:
        case Kind::Decimal:
        case Kind::Guid:
            return _text;
        default:
            // Null, objects, lists and bytes give the name of their kind, such as "JsonDict", and
            // not their content.
            return std::string(KindName());
    }
}

std::string_view JsonValue::KindName() const {
    // Indexed by the numeric value of Kind, so the names must stay in the order of that enum, and
    // a new kind needs its name at the matching place.
    static constexpr std::string_view kNames[] = {"null",     "Boolean",  "Int32",  "Int64",   "Double", "String",
                                                  "JsonDict", "JsonList", "UInt64", "Decimal", "Bytes",  "Guid"};
    return kNames[static_cast<size_t>(_kind)];
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Integers are compared before doubles because a double cannot tell 9007199254740993 from
    // 9007199254740992.
    if (AsInteger() && other.AsInteger()) return _integer == other._integer;
    // Numbers are equal across kinds, so Int32 1 equals Double 1.0. A number against anything else
    // compares with an empty optional and is unequal.
    if (AsNumber()) return AsNumber() == other.AsNumber();
    if (_kind != other._kind) return false;
    if (_kind == Kind::Dict) return SameMembers(*AsDict(), *other.AsDict());
    if (_kind == Kind::List) return std::ranges::equal(*AsList(), *other.AsList());
    // What is left keeps its content in one of these two fields. The kinds already match here, so
    // a Guid never equals a String with the same text.
    return _integer == other._integer && _text == other._text;
}

JsonDict::JsonDict(int capacity, JsonKeyComparer comparer) : _comparer(comparer) {
    _entries.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

JsonDict::JsonDict(std::initializer_list<Entry> entries) {
    // Entered one by one through Add, so a repeated name throws instead of replacing the earlier
    // member.
    for (const auto& [name, value] : entries) {
        Add(name, value);
    }
}

// Copying member by member is enough, since `_index` holds positions in `_entries` and not
// addresses.
JsonDict::JsonDict(const JsonDict&) = default;
JsonDict::JsonDict(JsonDict&&) noexcept = default;
JsonDict& JsonDict::operator=(const JsonDict&) = default;
JsonDict& JsonDict::operator=(JsonDict&&) noexcept = default;
JsonDict::~JsonDict() = default;

Shared<JsonDict> JsonDict::EmptyDict() {
    return MakeShared<JsonDict>();
}

Shared<JsonDict> JsonDict::Deserialize(std::string_view json) {
    return OrEmpty(JsonParser::DeserializeDom(json).AsDict());
}

// Throws where a text cannot be made: an empty string in its place would be saved or sent as if it were the object.
std::string JsonDict::Serialize() const {
    return JsonParser::SerializeDomOrThrow(JsonValue(*this), JsonContext());
}

bool JsonDict::SameKey(std::string_view a, std::string_view b) const {
    if (_comparer == JsonKeyComparer::Exact) return a == b;
    // Nearly every key is ASCII, and differs from the next in its first letters.
    constexpr unsigned char kFirstNonAscii = 0x80;
    for (size_t index = 0, common = std::min(a.size(), b.size()); index < common; ++index) {
        const unsigned char left = a[index];
        const unsigned char right = b[index];
        // One byte outside ASCII hands both whole names to the full comparison, as the two cases
        // of a letter may differ in byte length. For the same reason the sizes are not compared up
        // front.
        if ((left | right) >= kFirstNonAscii) return CaseBlindKeys::Equal(a, b);
        if (left != right && AsciiLower(left) != AsciiLower(right)) return false;
    }
    // Only the common length has been compared: "Name" and "names" agree in four letters and are
    // told apart here.
    return a.size() == b.size();
}

void JsonDict::IndexFrom(size_t position) {
    if (_entries.size() <= kMostUnindexedMembers) return;
    // The add that first passes the limit finds the index empty and enters all members from 0;
    // later adds enter just the new one.
    for (position = _index.empty() ? 0 : position; position < _entries.size(); ++position) {
        // The hash ignores case under either comparer. Names that match exactly share it too, and
        // SameKey sorts out the rest.
        _index.emplace(CaseBlindKeys::Hash(_entries[position].first), position);
    }
}

// The pointer leads into the vector of members and may go stale with the next add or remove.
const JsonValue* JsonDict::Find(std::string_view name) const {
    if (_index.empty()) {
        for (const auto& [key, value] : _entries) {
            if (SameKey(key, name)) return &value;
        }
        return nullptr;
    }
    for (auto [slot, last] = _index.equal_range(CaseBlindKeys::Hash(name)); slot != last; ++slot) {
        const auto& [key, value] = _entries[slot->second];
        if (SameKey(key, name)) return &value;
    }
    return nullptr;
}

const JsonValue& JsonDict::At(std::string_view name) const {
    const JsonValue* value = Find(name);
    if (!value) Detail::ThrowKeyNotFound(name);
    return *value;
}

JsonValue& JsonDict::operator[](std::string_view name) {
    // The cast is sound because this method is not const, so the member itself is not const
    // either.
    if (const JsonValue* value = Find(name)) return const_cast<JsonValue&>(*value);
    _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::tuple());
    IndexFrom(_entries.size() - 1);
    return _entries.back().second;
}

void JsonDict::Add(std::string_view name, JsonValue value) {
    if (ContainsKey(name)) Detail::ThrowDuplicateKey(name);
    Set(name, std::move(value));
}

bool JsonDict::Remove(std::string_view name) {
    const auto found = std::ranges::find_if(_entries, [&](const Entry& entry) { return SameKey(entry.first, name); });
    if (found == _entries.end()) return false;
    _entries.erase(found);
    // Erasing moves each later member down one place, so the positions in the index no longer fit.
    // It is emptied first because IndexFrom only adds; at or below the limit it stays empty and
    // Find scans the members.
    _index.clear();
    IndexFrom(0);
    return true;
}

void JsonDict::Clear() {
    _entries.clear();
    // Find trusts a filled index without looking at the size of `_entries`, so leftover positions
    // would lead it past the end.
    _index.clear();
}

Shared<JsonDict> JsonDict::GetDict(std::string_view name) const {
    const JsonValue* value = Find(name);
    return OrEmpty(value ? value->AsDict() : nullptr);
}

Shared<JsonList> JsonDict::GetList(std::string_view name) const {
    const JsonValue* value = Find(name);
    return OrEmpty(value ? value->AsList() : nullptr);
}

Shared<JsonDict> JsonDict::GetOrCreateDict(std::string_view name) {
    const JsonValue* value = Find(name);
    // A member of another kind, null included, is not replaced: Add throws because the name is
    // taken.
    if (!value || !value->AsDict()) Add(name, JsonDict());
    return At(name).AsDict();
}

Shared<JsonList> JsonDict::GetOrCreateList(std::string_view name) {
    const JsonValue* value = Find(name);
    if (!value || !value->AsList()) Add(name, JsonList());
    return At(name).AsList();
}

int32_t JsonDict::GetInt(std::string_view name, int32_t defaultValue) const {
    return NumberOr(Find(name), defaultValue);
}

int64_t JsonDict::GetInt64(std::string_view name, int64_t defaultValue) const {
    return NumberOr(Find(name), defaultValue);
}

uint32_t JsonDict::GetUInt32(std::string_view name, uint32_t defaultValue) const {
    return NumberOr(Find(name), defaultValue);
}

float JsonDict::GetFloat(std::string_view name, float defaultValue) const {
    return NumberOr(Find(name), defaultValue);
}

double JsonDict::GetDouble(std::string_view name, double defaultValue) const {
    return NumberOr(Find(name), defaultValue);
}

bool JsonDict::GetBool(std::string_view name, bool defaultValue) const {
    const JsonValue* value = Find(name);
    // Only a real flag counts: the number 1 or the text "true" gives the default, whereas the
    // number getters do accept flags.
    return value ? value->AsBool().value_or(defaultValue) : defaultValue;
}

std::string JsonDict::GetString(std::string_view name, std::string_view defaultValue) const {
    const JsonValue* value = Find(name);
    // A null member gives an empty text and not the default, which is for an absent member or one
    // that is not a text.
    if (value && value->IsNull()) return {};
    return value && value->AsString() ? *value->AsString() : std::string(defaultValue);
}

JsonList::JsonList(int capacity) {
    _items.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

Shared<JsonList> JsonList::EmptyList() {
    return MakeShared<JsonList>();
}

Shared<JsonList> JsonList::ParseString(std::string_view json) {
    return JsonParser::DeserializeDom(json).AsList();
}

size_t JsonList::Checked(int index) const {
    // Negative indexes are refused before the cast, which would turn -1 into a huge position.
    if (index < 0 || index >= Count()) {
        throw ArgumentOutOfRangeException(fmt::format("Index {} is outside a JSON list of {}.", index, Count()));
    }
    return static_cast<size_t>(index);
}

const JsonValue& JsonList::operator[](int index) const {
    return _items[Checked(index)];
}

JsonValue& JsonList::operator[](int index) {
    return _items[Checked(index)];
}

// The reference lasts until the list next grows, as that may move the items.
JsonValue& JsonList::Add(JsonValue value) {
    return _items.emplace_back(std::move(value));
}

void JsonList::RemoveAt(int index) {
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(Checked(index)));
}

bool JsonList::Contains(const JsonValue& value) const {
    // Uses the equality of JsonValue, so a list holding 1.0 contains 1.
    return std::ranges::find(_items, value) != _items.end();
}

Shared<JsonDict> JsonList::GetDict(int index) const {
    return OrEmpty((*this)[index].AsDict());
}

Shared<JsonList> JsonList::GetList(int index) const {
    return OrEmpty((*this)[index].AsList());
}

int32_t JsonList::GetInt(int index, int32_t defaultValue) const {
    // The default covers a value that does not convert; an index outside the list still throws, as
    // in the other getters here.
    return NumberOr(&(*this)[index], defaultValue);
}

int64_t JsonList::GetInt64(int index, int64_t defaultValue) const {
    return NumberOr(&(*this)[index], defaultValue);
}

float JsonList::GetFloat(int index, float defaultValue) const {
    return NumberOr(&(*this)[index], defaultValue);
}

double JsonList::GetDouble(int index, double defaultValue) const {
    return NumberOr(&(*this)[index], defaultValue);
}

bool JsonList::GetBool(int index, bool defaultValue) const {
    return (*this)[index].AsBool().value_or(defaultValue);
}

std::string JsonList::GetString(int index, std::string_view defaultValue) const {
    const std::string* text = (*this)[index].AsString();
    // Unlike the getter of JsonDict, this one gives the default for null.
    return text ? *text : std::string(defaultValue);
}

}  // namespace Brantel
