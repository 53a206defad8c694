/*
 * Keeps the books around a JSON read or write: Begin and End calls count nested levels, and work
 * that must wait is queued until the outermost level closes. A read queues key references and
 * after-load hooks, which EndDeserialize works off in that order; a write queues the keys it
 * wrote, which EndSerialize looks up in ObjectStore. Reading and writing levels cannot be open
 * together in one context. What is queued for a borrowed value holds a bare address, so that value
 * has to outlive the queue or be dropped from it.
 */
#include "json/json_context.h"

#include <fmt/core.h>

#include "json/json_errors.h"
#include "json/json_reflection_parser.h"

namespace Brantel {
namespace {

// The count rises before the test: level 100 still opens, and the next call throws with the
// counter left at 101.
void OpenLevel(int& counter) {
    if (++counter > JsonContext::kMaximumNestingDepth) {
        throw JsonSerializationException(
            fmt::format("Nesting depth must be less than {}", JsonContext::kMaximumNestingDepth));
    }
}

// A pointer that shares in no ownership has a use count of 0 even when its address is set, which
// tells a borrowed value from an owned one.
bool IsBorrowed(const TypedValue& value) {
    return value.value.use_count() == 0;
}

}  // namespace

void JsonContext::BeginDeserialize() {
    if (_nestedSerializeCounter != 0) {
        throw JsonSerializationException("Call to BeginDeserialize() while already doing a Serialization Batch Job.");
    }
    OpenLevel(_nestedDeserializeCounter);
}

void JsonContext::EndDeserialize() {
    if (_nestedDeserializeCounter == 0) {
        throw JsonSerializationException("Call to EndDeserialize() but not doing a Deserialization Batch Job.");
    }
    // An inner level may name a record that an outer one has yet to store, so only the outermost
    // goes on to the queues.
    if (--_nestedDeserializeCounter > 0) return;
    while (!_referenceDataToBeResolved.empty()) {
        const DeserializeByKeyReferenceData& reference = _referenceDataToBeResolved.back();
        JsonReflectionParser::ReadReference(reference.field, reference.json, *this);
        // Popped only after the read, because `reference` points into the vector; if the read
        // throws, the entry is still queued.
        _referenceDataToBeResolved.pop_back();
    }
    while (!_serializationCallbacks.empty()) {
        const TypedValue receiver = std::move(_serializationCallbacks.front());
        // Taken off the queue before it runs: the counter is 0 here, so a hook that reads with
        // this context closes an outermost level of its own and would otherwise be called again.
        _serializationCallbacks.pop_front();
        receiver.type->AfterLoad(receiver.Address());
    }
}

void JsonContext::BeginSerialize() {
    if (_nestedDeserializeCounter != 0) {
        throw JsonSerializationException("Call to BeginSerialize() while already doing a Deserialization Batch Job.");
    }
    OpenLevel(_nestedSerializeCounter);
}

void JsonContext::EndSerialize() {
    if (_nestedSerializeCounter == 0) {
        throw JsonSerializationException("Call to EndSerialize() but not doing a Serialization Batch Job.");
    }
    if (--_nestedSerializeCounter == 0) ValidateReferences();
}

void JsonContext::ValidateReferences() {
    if (TolerateBlindReferencesOnSerialize) _referenceDataToBeValidated.clear();
    while (!_referenceDataToBeValidated.empty()) {
        const auto& [type, key] = _referenceDataToBeValidated.back();
        if (!ObjectStore.HasObject(*type, key)) {
            throw JsonReferenceException(
                fmt::format("Json references object {0} with key {1} which doesn't exist.", type->Name(), key));
        }
        _referenceDataToBeValidated.pop_back();
    }
}

void JsonContext::DeserializeInto(TypedPointer target, const JsonValue& json) {
    JsonReflectionParser::Deserialize(JsonBorrow(target), json, *this);
}

JsonValue JsonContext::SerializeFrom(TypedPointer value) {
    return JsonReflectionParser::Serialize(JsonBorrow(value), *this);
}

void JsonContext::RegisterSerializeByKeyReference(const JsonFieldInfo& field, std::string key) {
    if (!TolerateBlindReferencesOnSerialize) _referenceDataToBeValidated.push_back({field.ValueType, std::move(key)});
}

void JsonContext::RegisterDeserializeByKeyReference(const TypedValue& object, const JsonFieldInfo& field,
                                                    const JsonValue& key) {
    // Queues the place of the field, to be filled in later; a null key leaves the field as it is.
    if (!key.IsNull()) _referenceDataToBeResolved.push_back({field.GetValue(object), key});
}

void JsonContext::RegisterSerializationCallBack(TypedValue receiver) {
    _serializationCallbacks.push_back(std::move(receiver));
}

JsonContext JsonContext::Duplicate() const {
    JsonContext copy;
    copy.ObjectStore = ObjectStore.Duplicate();
    copy.CustomSerializers = CustomSerializers;
    copy.TolerateBlindReferencesOnSerialize = TolerateBlindReferencesOnSerialize;
    return copy;
}

JsonKeysByType JsonContext::CollectUnknownReferences() const {
    JsonKeysByType unknown;
    for (const auto& [field, json] : _referenceDataToBeResolved) {
        JsonReflectionParser::CollectReferenceUnknownKeys(*field.type, json, *this, unknown);
    }
    return unknown;
}

void JsonContext::ResolveKnownReferences() {
    // Runs from back to front, so erasing does not upset the walk. With A, B and C pending and no
    // record for B, C is read and erased, B throws and stays, and A is erased, which leaves
    // `reference` at the start and ends the loop.
    for (auto reference = _referenceDataToBeResolved.end(); reference != _referenceDataToBeResolved.begin();) {
        --reference;
        try {
            JsonReflectionParser::ReadReference(reference->field, reference->json, *this);
            reference = _referenceDataToBeResolved.erase(reference);
        } catch (const JsonReferenceException&) {
            // It stays pending, for a later read to supply its record.
        }
    }
}

void JsonContext::ForgetBorrowedValues() {
    std::erase_if(_referenceDataToBeResolved, [](const auto& reference) { return IsBorrowed(reference.field); });
    std::erase_if(JsonFileReferences, [](const auto& reference) { return IsBorrowed(reference.SubObject); });
    std::erase_if(_serializationCallbacks, IsBorrowed);
}

bool JsonContext::HasCustomSerializer(const TypeInfo& type) const {
    return CustomSerializers && CustomSerializers->HasSerializer(type);
}

void JsonContext::ForEachField(const JsonClassInfo& info,
                               const std::function<void(const JsonFieldInfo&)>& visit) const {
    const auto visitAll = [&](const std::vector<JsonFieldInfo>& fields) {
        for (const JsonFieldInfo& field : fields) {
            if (!ShouldFilterField || !ShouldFilterField(field)) visit(field);
        }
    };
    visitAll(info.CachedSerializedFields);
    if (IncludeStatics) visitAll(info.CachedSerializedStaticFields);
}

void JsonContext::StoreKeyedRecord(const JsonClassInfo& info, const TypedValue& record, bool standsAlone) {
    const std::optional<std::string> key = info.TypeHasKey() ? info.GetKey(record.Pointer()) : std::nullopt;
    // Nothing can refer to a record without a key, and several of them are no conflict.
    if (!key || key->empty()) return;
    const TypeInfo& type = *record.type;
    TypedValue stored;
    // An owned record that stands alone is shared with the store, so later changes to it show
    // there too.
    if (standsAlone && !IsBorrowed(record)) {
        stored = record;
    } else if (type.CanCreate()) {
        // The copy holds the record as it stands now. For a type that cannot be created, `stored`
        // stays empty, yet the key is still entered.
        stored = type.Create();
        type.Copy(stored.Address(), record.Address());
    }
    ObjectStore.Set(type, *key, std::move(stored));
}

}  // namespace Brantel
