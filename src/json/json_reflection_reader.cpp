#include <algorithm>

#include <fmt/core.h>

#include "json/json_convert.h"
#include "json/json_errors.h"
#include "json/json_parser.h"
#include "json/json_reflection_parser.h"
#include "json/validation/required_attribute.h"
#include "libs/core/crash_reports.h"
#include "libs/core/logging/app_legacy_loggers.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"

namespace Brantel {
namespace {

/// A level of text can cost the mapper three: the optional, the handle and the value. The bound fails a read of a tree
/// built too deep, where the recursion would overflow the stack and end the process.
constexpr int kMaximumDepth = 3 * JsonParser::kMaximumDepth;

[[noreturn]] void ThrowCannotTranslate(const JsonValue& json, std::string_view target) {
    throw FormatException(fmt::format("Cannot translate value {0} to a {1}", json.ToString(), target));
}

template <class Container>
Shared<Container> Expect(Shared<Container> container, const JsonValue& json, std::string_view target) {
    if (!container) ThrowCannotTranslate(json, target);
    return container;
}

template <class T>
T& Place(const TypedValue& target) {
    return *static_cast<T*>(target.Address());
}

/// The array itself, or the comma-separated pieces of anything else.
Shared<JsonList> ListElements(const JsonValue& json) {
    if (Shared<JsonList> list = json.AsList()) return list;
    auto pieces = MakeShared<JsonList>();
    for (const std::string& piece : Strings::Split(json.ToString(), ',')) {
        pieces->Add(Strings::Trim(piece));
    }
    return pieces;
}

bool IsKeyedRecord(const TypeInfo& declared) {
    return JsonClassInfo::GetJsonTypeReflection(JsonContentType(declared)).TypeHasKey();
}

/// Gives an optional a fresh value, and returns that.
TypedValue Engage(const TypedValue& optional) {
    const TypeInfo& type = *optional.type;
    type.Reset(optional.Address());
    type.Resize(optional.Address(), 1);
    return JsonPartOf(optional, type.Element(), type.At(optional.Address(), 0));
}

void Assign(const TypedValue& target, const TypedValue& value) {
    const TypeInfo& type = *target.type;
    if (!value) return type.Reset(target.Address());
    if (type.Kind() == TypeKind::Optional) return Assign(Engage(target), value);
    if (type.Kind() == TypeKind::Shared && type.SetShared(target.Address(), value)) return;
    const void* source = value.Pointer().As(type);
    if (!source) throw InvalidCastException(fmt::format("A {} is no {}.", value.type->FullName(), type.FullName()));
    type.Copy(target.Address(), source);
}

/// One read. It walks the declared type and not the JSON.
class Reader {
public:
    /// Whether the JSON holds the records themselves, or their keys.
    enum class Mode { Values, Keys };

    explicit Reader(JsonContext& context, Mode mode = Mode::Values) : _context(context), _mode(mode) {}

    void ReadValue(const TypedValue& target, const JsonValue& json) {
        if (json.IsNull()) return;
        if (++_depth > kMaximumDepth) throw JsonSerializationException("The JSON tree is nested too deeply.");
        if (_mode == Mode::Keys) {
            ReadKeys(target, json);
        } else if (_context.HasCustomSerializer(JsonContentType(*target.type))) {
            ReadCustom(target, json);
        } else {
            ReadByKind(target, json);
        }
        --_depth;
    }

    void ReadFields(const TypedValue& object, const JsonDict& json, bool standsAlone) {
        const TypeInfo& type = *object.type;
        if (!type.IsDescribed()) throw JsonReflectionException(fmt::format("{} is not described.", type.FullName()));
        const JsonClassInfo& info = JsonClassInfo::GetJsonTypeReflection(type);
        _context.ForEachField(info, [&](const JsonFieldInfo& field) { ReadField(object, field, json); });
        if (IsStrict()) ReportUnknownKeys(type, info, json);
        _context.StoreKeyedRecord(info, object, standsAlone);
    }

    /// Runs one step of the read. A strict read notes where it is, and turns a failure into a report.
    template <class Step>
    void Within(std::string_view name, Step step) {
        if (!IsStrict()) return step();
        const size_t length = _path.size();
        const int depth = _depth;
        _path.append(_path.empty() || name.starts_with('[') ? "" : ".").append(name);
        try {
            step();
        } catch (const Exception& error) {
            Report(error.Message());
        }
        _path.resize(length);
        _depth = depth;
    }

private:
    bool IsStrict() const { return _mode == Mode::Values && _context.ReportProblem; }

    /// Returns false if nobody listens.
    bool Report(std::string message, const TypeInfo* type = nullptr) {
        if (IsStrict()) _context.ReportProblem({_path, std::move(message), type});
        return IsStrict();
    }

    void ReportUnknownKeys(const TypeInfo& type, const JsonClassInfo& info, const JsonDict& json) {
        CaseBlindSet known;
        _context.ForEachField(info, [&](const JsonFieldInfo& field) { known.Add(field.SerializedName); });
        for (const auto& [key, value] : json) {
            if (!known.Contains(key)) Within(key, [&] { Report(fmt::format("{} has no such field", type.Name())); });
        }
    }

    void ReadField(const TypedValue& object, const JsonFieldInfo& field, const JsonDict& json) {
        if (field.SerializedFileName) {
            _context.JsonFileReferences.push_back({std::string(*field.SerializedFileName), object, field});
            return;
        }
        Within(field.SerializedName, [&] {
            const JsonValue* value = field.ReadValue(json);
            if (!value) {
                if (IsStrict() && field.Field->attributes.Has<RequiredAttribute>())
                    Report("A required value is missing");
            } else if (field.SerializeByKey) {
                _context.RegisterDeserializeByKeyReference(object, field, *value);
            } else {
                ReadValue(field.GetValue(object), *value);
            }
        });
    }

    void ReadCustom(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = JsonContentType(*target.type);
        const JsonCustomSerializerCollection& serializers = *_context.CustomSerializers;
        _context.BeginDeserialize();
        const TypedValue value = type.Kind() == TypeKind::List
                                     ? serializers.DeserializeList(type, json.AsList(), _context)
                                     : serializers.Deserialize(type, json.AsDict(), _context);
        _context.EndDeserialize();
        Assign(target, value);
    }

    void ReadByKind(const TypedValue& target, const JsonValue& json) {
        switch (target.type->Kind()) {
            case TypeKind::Bool:
                return ReadBool(target, json);
            case TypeKind::String:
                return ReadString(target, json);
            case TypeKind::Enum:
                return target.type->SetInteger(target.Address(), ReadEnum(json, *target.type).value_or(0));
            case TypeKind::Optional:
                return ReadOptional(target, json);
            case TypeKind::Shared:
                return ReadShared(target, json);
            case TypeKind::List:
                return ReadList(target, json);
            case TypeKind::Map:
                return ReadMap(target, json);
            case TypeKind::Leaf:
                return ReadLeaf(target, json);
            case TypeKind::Class:
                return ReadEmbeddedObject(target, json);
            case TypeKind::UInt64:
            case TypeKind::Ref:
                ThrowCannotTranslate(json, target.type->FullName());
            default:
                return ConvertOrDefault(target, json);
        }
    }

    static void ReadBool(const TypedValue& target, const JsonValue& json) {
        const std::optional<bool> flag = json.AsString() ? Strings::ParseBool(*json.AsString()) : json.AsBool();
        if (!flag) ThrowCannotTranslate(json, "bool");
        Place<bool>(target) = *flag;
    }

    void ReadString(const TypedValue& target, const JsonValue& json) {
        if (json.AsDict() || json.AsList()) Report("A text is expected");
        Place<std::string>(target) = json.ToString();
    }

    void ConvertOrDefault(const TypedValue& target, const JsonValue& json) {
        const JsonConversion result = ConvertJsonNumber(json, *target.type, target.Address());
        if (result == JsonConversion::Done) return;
        target.type->Reset(target.Address());
        const std::string message = fmt::format(
            "Input JSON is invalid: failed to parse field of type {0} from data of type {1}. With value {2}",
            target.type->Name(), json.KindName(), json.ToString());
        if (Report(message, target.type)) return;
        if (result == JsonConversion::InvalidCast) {
            AppLegacyLoggers::Instance().Json.Warning(message);
        } else if (result == JsonConversion::Overflow) {
            CrashReports::LogVovezurException(
                message, std::make_exception_ptr(OverflowException("The number is out of range.")));
        } else {
            CrashReports::LogVovezurException(message,
                                              std::make_exception_ptr(FormatException("The text is not a number.")));
        }
    }

    std::optional<int64_t> ReadEnum(const JsonValue& json, const TypeInfo& type) {
        const std::optional<int64_t> value = JsonReflectionParser::ParseEnum(json, type);
        if (!value) Report(fmt::format("{} has no member {}", type.Name(), json.ToString()));
        return value;
    }

    void ReadOptional(const TypedValue& target, const JsonValue& json) {
        const bool isBlankDate =
            target.type->Element() == TypeOf<DateTime>() && (!json.AsString() || json.AsString()->empty());
        if (!isBlankDate) return ReadValue(Engage(target), json);
        if (!json.AsString()) Report("A date is expected");
        target.type->Reset(target.Address());
    }

    void ReadShared(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = target.type->Element();
        if (type == TypeOf<JsonDict>())
            return Assign(target, {&type, Expect(json.AsDict(), json, "JsonDict").Pointer()});
        if (type == TypeOf<JsonList>())
            return Assign(target, {&type, Expect(json.AsList(), json, "JsonList").Pointer()});
        const TypedValue value = JsonClassInfo::GetJsonTypeReflection(type).Construct(_context);
        Assign(target, value);
        if (!value) {
            Report(fmt::format("{} is abstract", type.Name()));
        } else if (type.Kind() == TypeKind::Class) {
            RecursiveReadObject(value, json, /*standsAlone=*/true);
        } else {
            ReadValue(value, json);
        }
    }

    void ReadEmbeddedObject(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = *target.type;
        if (type.CanCreate()) type.Reset(target.Address());
        JsonClassInfo::GetJsonTypeReflection(type).AttachContext(target.Address(), _context);
        RecursiveReadObject(target, json, /*standsAlone=*/_depth == 1);
    }

    void RecursiveReadObject(const TypedValue& object, const JsonValue& json, bool standsAlone) {
        const TypeInfo& type = *object.type;
        if (const TypeInfo* container = type.ContainerBase()) {
            ReadValue(JsonPartOf(object, *container, object.Pointer().As(*container)), json);
        } else {
            ReadFields(object, *Expect(json.AsDict(), json, type.FullName()), standsAlone);
        }
        if (type.HasAfterLoad()) _context.RegisterSerializationCallBack(object);
    }

    void ReadLeaf(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = *target.type;
        if (type == TypeOf<JsonValue>()) {
            Place<JsonValue>(target) = json;
        } else if (type == TypeOf<JsonDict>()) {
            Place<JsonDict>(target) = *Expect(json.AsDict(), json, "JsonDict");
        } else if (type == TypeOf<JsonList>()) {
            Place<JsonList>(target) = *Expect(json.AsList(), json, "JsonList");
        } else if (type == TypeOf<DateTime>()) {
            Place<DateTime>(target) = ReadDate(json);
        } else {
            const bool isText = json.AsString() || json.GetKind() == JsonValue::Kind::Guid;
            if (!isText || !type.HasTextForm() || !type.FromText(target.Address(), json.ToString())) {
                ThrowCannotTranslate(json, type.FullName());
            }
        }
    }

    DateTime ReadDate(const JsonValue& json) {
        const std::string* text = json.AsString();
        if (!text) ThrowCannotTranslate(json, "DateTime");
        if (!IsStrict()) return JsonReflectionParser::DateTimeFromString(*text);
        const std::optional<DateTime> date = DateTime::TryParse(*text);
        if (!date) Report(fmt::format("{} is no date", *text));
        return date.value_or(DateTime::MinValue());
    }

    void ReadList(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = *target.type;
        if (json.AsDict()) Report("A list is expected");
        const Shared<JsonList> elements = ListElements(json);
        // Sized at once: pending references and hooks point into the elements.
        type.Reset(target.Address());
        type.Resize(target.Address(), static_cast<size_t>(elements->Count()));
        for (size_t index = 0; const JsonValue& element : *elements) {
            const TypedValue place = JsonPartOf(target, type.Element(), type.At(target.Address(), index));
            Within(IsStrict() ? fmt::format("[{}]", index) : "", [&] { ReadValue(place, element); });
            ++index;
        }
    }

    void ReadMap(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = *target.type;
        const Shared<JsonDict> members = Expect(json.AsDict(), json, "Dictionary");
        type.Reset(target.Address());
        // Two spellings may name one key. Only the later is read, so no pending work points into a replaced value.
        OrderedMap<void*, const JsonDict::Entry*> places;
        for (const JsonDict::Entry& member : *members) {
            Within(member.first, [&] {
                if (const TypedValue key = DictionaryResolveKey(member.first, type.Key())) {
                    places.Set(type.Insert(target.Address(), key.Address()), &member);
                }
            });
        }
        for (const auto& [place, member] : places) {
            Within(member->first, [&] { ReadValue(JsonPartOf(target, type.Element(), place), member->second); });
        }
    }

    /// Empty for a key that names no member of an enum.
    TypedValue DictionaryResolveKey(const std::string& text, const TypeInfo& type) {
        const TypedValue key = type.Create();
        if (type.Kind() == TypeKind::Enum) {
            const std::optional<int64_t> value = ReadEnum(text, type);
            if (!value) return {};
            type.SetInteger(key.Address(), *value);
        } else if (IsKeyedRecord(type)) {
            Assign(key, _context.ObjectStore.Get(JsonContentType(type), text));
        } else if (!type.HasTextForm() || !type.FromText(key.Address(), text)) {
            ThrowCannotTranslate(text, type.FullName());
        }
        return key;
    }

    void ReadKeys(const TypedValue& target, const JsonValue& json) {
        const TypeInfo& type = *target.type;
        if (type.Kind() == TypeKind::Optional) return ReadValue(Engage(target), json);
        if (type.Kind() == TypeKind::List) return ReadList(target, json);
        if (type.Kind() == TypeKind::Map) return ReadMap(target, json);
        if (JsonCollectionType(type)) return ReadByKind(target, json);
        if (type.Kind() == TypeKind::Shared)
            return Assign(target, _context.ObjectStore.Get(type.Element(), json.ToString()));
        AppLegacyLoggers::Instance().Json.Error(fmt::format("Unsupported data type in Settings: {0}", type.FullName()));
        type.Reset(target.Address());
    }

    JsonContext& _context;
    Mode _mode;
    int _depth = 0;
    std::string _path;
};

}  // namespace

namespace JsonReflectionParser {

void Deserialize(const TypedValue& target, const JsonValue& json, JsonContext& context) {
    try {
        context.BeginDeserialize();
        RecursiveReadValue(target, json, context);
        context.EndDeserialize();
    } catch (...) {
        // The failed read leaves its work pending, as it should for a context that is kept; but work on the caller's
        // own objects would be done through dangling pointers once the caller lets them go after the failure.
        context.ForgetBorrowedValues();
        throw;
    }
}

TypedValue ReflectionDeserialize(const TypeInfo& type, const JsonDict& json, JsonContext& context) {
    TypedValue object = JsonClassInfo::GetJsonTypeReflection(type).Construct(context);
    if (object) ReflectionDeserializeOnto(object, json, context);
    return object;
}

void ReflectionDeserializeOnto(const TypedValue& object, const JsonDict& json, JsonContext& context) {
    Reader(context).ReadFields(object, json, /*standsAlone=*/true);
}

void RecursiveReadValue(const TypedValue& target, const JsonValue& json, JsonContext& context) {
    Reader reader(context);
    reader.Within("", [&] { reader.ReadValue(target, json); });
}

void ReadReference(const TypedValue& target, const JsonValue& json, JsonContext& context) {
    Reader(context, Reader::Mode::Keys).ReadValue(target, json);
}

void CollectReferenceUnknownKeys(const TypeInfo& type, const JsonValue& json, const JsonContext& context,
                                 JsonKeysByType& unknown) {
    if (json.IsNull()) return;
    const TypeInfo* collection = JsonCollectionType(type);
    if (!collection) {
        const TypeInfo& record = JsonContentType(type);
        if (type.Kind() == TypeKind::Shared && !context.ObjectStore.HasObject(record, json.ToString())) {
            unknown[&record].insert(json.ToString());
        }
    } else if (collection->Kind() == TypeKind::List) {
        for (const Shared<JsonList> elements = ListElements(json); const JsonValue& element : *elements) {
            CollectReferenceUnknownKeys(collection->Element(), element, context, unknown);
        }
    } else if (const Shared<JsonDict> members = json.AsDict()) {
        for (const auto& [key, value] : *members) {
            if (IsKeyedRecord(collection->Key())) CollectReferenceUnknownKeys(collection->Key(), key, context, unknown);
            CollectReferenceUnknownKeys(collection->Element(), value, context, unknown);
        }
    }
}

std::optional<int64_t> ParseEnum(const JsonValue& json, const TypeInfo& type) {
    if (const std::optional<int64_t> number = json.AsInteger()) return static_cast<int32_t>(*number);
    return json.AsString() ? type.ParseEnum(*json.AsString()) : std::nullopt;
}

DateTime DateTimeFromString(std::string_view text) {
    if (const std::optional<DateTime> date = DateTime::TryParse(Strings::Trim(text))) return *date;
    if (const std::optional<DateTime> date = DateTime::TryParseHttpDate(text)) return *date;
    Diagnostics::Warning(fmt::format("Cannot parse DateTime string {0}", text));
    return DateTime::MinValue();
}

}  // namespace JsonReflectionParser
}  // namespace Brantel
