#include "json/json_object_store.h"

#include <fmt/core.h>

#include "json/json_errors.h"

namespace Brantel {

void JsonObjectStore::Set(const TypeInfo& type, std::string_view key, TypedValue object) {
    if (!_types[&type].TryAdd(key, std::move(object))) {
        throw JsonReferenceException(
            fmt::format("JsonObjectStore already contains the {0} with key {1}", type.FullName(), key));
    }
}

const TypedValue& JsonObjectStore::Get(const TypeInfo& type, std::string_view key) const {
    const auto entry = _types.find(&type);
    if (entry == _types.end()) {
        throw JsonReferenceException(
            fmt::format("JsonObjectStore doesn't contain any objects of type {0}", type.FullName()));
    }
    const TypedValue* object = entry->second.Find(key);
    if (!object) {
        throw JsonReferenceException(
            fmt::format("JsonObjectStore doesn't contain the {0} with key {1}", type.FullName(), key));
    }
    return *object;
}

void JsonObjectStore::ThrowNotA(const TypedValue& stored, const TypeInfo& type) {
    throw InvalidCastException(fmt::format("A {} is no {}.", stored.type->FullName(), type.FullName()));
}

bool JsonObjectStore::HasObject(const TypeInfo& type, std::string_view key) const {
    const auto entry = _types.find(&type);
    return entry != _types.end() && entry->second.Contains(key);
}

}  // namespace Brantel
