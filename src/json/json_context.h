#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "json/json_class_info.h"
#include "json/json_custom_serializer.h"
#include "json/json_object_store.h"

namespace Brantel {

/// A field whose value lives in a file of its own.
struct SubtreeFileReference {
    std::string Filename;
    TypedValue SubObject;
    JsonFieldInfo Field;
};

/// Something in the JSON that a lenient read passes over.
struct JsonProblem {
    /// Such as "products.coins_1.rewards[2].type".
    std::string Path;
    std::string Message;
    /// The type of the field that a number or a text did not fit; null for the other problems.
    const TypeInfo* Type = nullptr;
};

using JsonKeysByType = std::unordered_map<const TypeInfo*, std::set<std::string>>;

/// The options and the state of one JSON run, or of several that share their keyed records. For one thread at a time.
/// A run that throws leaves its levels open: discard the context. Inside an open level, a value that is read by value
/// must stay where it is until the outermost level closes; a `Shared` record needs no such care.
class JsonContext {
public:
    static constexpr int kMaximumNestingDepth = 100;

    JsonObjectStore ObjectStore;
    std::optional<JsonCustomSerializerCollection> CustomSerializers;
    bool TolerateBlindReferencesOnSerialize = false;
    bool RemoveWhitespace = true;
    bool IncludeStatics = false;
    /// Fields for which it returns true are left out.
    std::function<bool(const JsonFieldInfo&)> ShouldFilterField;
    std::deque<SubtreeFileReference> JsonFileReferences;
    /// Makes reading strict, for checking our own content: unknown keys, missing required keys, unknown enum names, bad
    /// dates, mistyped values and repeated record keys go here, neither logged nor thrown, and the read goes on.
    std::function<void(const JsonProblem&)> ReportProblem;

    void BeginDeserialize();
    /// The outermost one resolves the references and then runs the after-load hooks.
    void EndDeserialize();
    void BeginSerialize();
    /// The outermost one checks that every key written names a stored record.
    void EndSerialize();

    template <class T>
    T Deserialize(const JsonValue& json) {
        T result{};
        DeserializeInto({&TypeOf<T>(), &result}, json);
        return result;
    }

    template <class T>
    JsonValue Serialize(const T& value) {
        return SerializeFrom(Reflect(value));
    }

    void RegisterSerializeByKeyReference(const JsonFieldInfo& field, std::string key);
    void RegisterDeserializeByKeyReference(const TypedValue& object, const JsonFieldInfo& field, const JsonValue& key);
    void RegisterSerializationCallBack(TypedValue receiver);

    /// A new context with the same records, serializers and tolerance of blind references, and nothing else.
    JsonContext Duplicate() const;
    /// The keys of pending references that the store lacks.
    JsonKeysByType CollectUnknownReferences() const;
    /// Resolves the pending references that the store can serve, and keeps the others.
    void ResolveKnownReferences();
    /// Drops the pending work on values that the context does not keep alive, for when they are about to go.
    void ForgetBorrowedValues();

    bool HasCustomSerializer(const TypeInfo& type) const;
    /// Calls `visit` for each field of a class that takes part in this run, in order.
    void ForEachField(const JsonClassInfo& info, const std::function<void(const JsonFieldInfo&)>& visit) const;
    /// Enters a keyed record into the store. One that is part of another value may move, so a copy stands in for it.
    void StoreKeyedRecord(const JsonClassInfo& info, const TypedValue& record, bool standsAlone);

private:
    struct SerializeByKeyReferenceData {
        const TypeInfo* valueType;
        std::string key;
    };

    struct DeserializeByKeyReferenceData {
        TypedValue field;
        JsonValue json;
    };

    void DeserializeInto(TypedPointer target, const JsonValue& json);
    JsonValue SerializeFrom(TypedPointer value);
    void ValidateReferences();

    int _nestedDeserializeCounter = 0;
    int _nestedSerializeCounter = 0;
    /// These two are worked off from the back.
    std::vector<DeserializeByKeyReferenceData> _referenceDataToBeResolved;
    std::vector<SerializeByKeyReferenceData> _referenceDataToBeValidated;
    std::deque<TypedValue> _serializationCallbacks;
};

}  // namespace Brantel
