/*
 * Converts the content service's records to and from JSON. Each record lists its members once, in
 * a Members overload, and both the recursive reader and the recursive writer walk that list, so
 * the two directions cannot drift apart. The branch for a value is chosen at compile time from its
 * type. The public templates wrap this: reading parses the text under a depth limit and turns the
 * JSON library's errors into ParsingException.
 */
#include "backend/daraver/daraver_json.h"

#include <nlohmann/json.hpp>

#include "backend/daraver/client_records.h"
#include "backend/daraver/daraver_exceptions.h"
#include "backend/daraver/gamedata_manifest.h"
#include "backend/daraver/gamedata_records.h"
#include "libs/core/ordered_json.h"
#include "platform/base/type.h"

namespace Brantel::Daraver::DaraverJson {
namespace {

using Json = nlohmann::ordered_json;

// The reader recurses once a level: a hostile or broken document nested some ten thousand levels deep would otherwise
// overflow the stack and end the process, where it now fails as malformed JSON.
constexpr int kMaxDepth = 64;

// Each record's members, in the order written.

void Members(AddressablesVersion& record, auto visit) {
    visit("buildIdentifier", record.BuildIdentifier);
    visit("contentTag", record.ContentTag);
}

void Members(ClientManifest& record, auto visit) {
    visit("game", record.Game);
    visit("secret", record.Secret);
    visit("version", record.Version);
    visit("platform", record.Platform);
    visit("lifecycle", record.Lifecycle);
    visit("gamedata", record.Gamedata);
    visit("addressables", record.Addressables);
    visit("services", record.Services);
    visit("metadata", record.Metadata);
}

void Members(ClientExperiment& record, auto visit) {
    visit("experiment", record.Experiment);
    visit("variant", record.Variant);
}

void Members(PinnedGamedata& record, auto visit) {
    visit("version", record.Version);
    visit("key", record.Key);
    visit("experiment", record.Experiment);
}

void Members(GamedataManifestObject& record, auto visit) {
    visit("filename", record.Filename);
    visit("key", record.Key);
}

void Members(GamedataManifest& record, auto visit) {
    visit("game", record.Game);
    visit("spec", record.Spec);
    visit("version", record.Version);
    visit("variant", record.RawVariant);
    visit("experiment", record.RawExperiment);
    visit("objects", record.Objects);
}

void Members(GamedataReference& record, auto visit) {
    visit("reference", record.Reference);
    visit("version", record.Version);
    visit("branch", record.Branch);
    visit("lastModified", record.LastModified);
}

void Members(GamedataReferenceIndex& record, auto visit) {
    // Names are matched with their case, so the capital here is part of the format.
    visit("References", record.References);
}

// These concepts choose the branch in Read and Write. A type that fits none of them, and is no
// string, date or enum, is taken for a record and needs a Members overload to compile.
template <class T>
concept Optional = requires(T value) { value.has_value(); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

/// A map, or an optional one.
template <class T>
constexpr bool MapMember() {
    if constexpr (Optional<T>) {
        return Map<typename T::value_type>;
    } else {
        return Map<T>;
    }
}

template <class T>
T Require(std::optional<T> value, const Json& json) {
    // Deserialize does not wrap this error, so an unreadable date or an unknown enum name reaches
    // the caller as a FormatException.
    if (!value) throw FormatException("Unexpected value " + json.dump());
    return *value;
}

template <class T>
T Read(const Json& json) {
    T value{};
    // Null gives the type's own empty value, not the default of the member that holds it. In a
    // ClientExperiment, "variant": null reads as "", whereas a missing "variant" stays "default".
    if (json.is_null()) return value;
    if constexpr (std::same_as<T, std::string>) {
        value = json.get<std::string>();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = Require(DateTime::TryParse(json.get<std::string>()), json);
    } else if constexpr (std::is_enum_v<T>) {
        // A JSON number is passed on as its digits, since get would throw for a number where a
        // string is asked for.
        value = Require(ParseEnum<T>(json.is_number() ? json.dump() : json.get<std::string>(), NameMatch::Exact), json);
    } else if constexpr (Optional<T>) {
        value = Read<typename T::value_type>(json);
    } else if constexpr (List<T>) {
        // Throws the library's type error if the value is no array, which Deserialize turns into a
        // ParsingException; the object branches below do the same.
        for (const Json& element : json.get_ref<const Json::array_t&>()) {
            value.push_back(Read<typename T::value_type>(element));
        }
    } else if constexpr (Map<T>) {
        for (const auto& [key, element] : json.get_ref<const Json::object_t&>()) {
            value.Set(key, Read<typename T::mapped_type>(element));
        }
    } else {
        const auto& object = json.get_ref<const Json::object_t&>();
        Members(value, [&]<class Member>(const std::string& name, Member& member) {
            // A missing member keeps the default that the record gave it, and members unknown to
            // the record are ignored.
            if (const auto found = object.find(name); found != object.end()) member = Read<Member>(found->second);
        });
    }
    return value;
}

/// `plainOnly` leaves out every map member, as the simple writer of the validation message does.
template <class T>
Json Write(T value, bool plainOnly = false) {
    // Starting from an array or object makes an empty list "[]" and an empty map "{}" where an
    // untouched value would be written as null.
    Json json = List<T> ? Json::array() : Json::object();
    if constexpr (std::same_as<T, std::string>) {
        json = value;
    } else if constexpr (std::same_as<T, DateTime>) {
        json = value.ToString("o");
    } else if constexpr (std::is_enum_v<T>) {
        json = EnumName(value);
    } else if constexpr (Optional<T>) {
        // An empty optional is written as null rather than left out, so the member's name still
        // appears.
        json = value ? Write(*value, plainOnly) : Json();
    } else if constexpr (List<T>) {
        for (const auto& element : value) {
            json.push_back(Write(element, plainOnly));
        }
    } else if constexpr (Map<T>) {
        for (const auto& [key, element] : value) {
            OrderedJson::AppendMember(json, key, Write(element, plainOnly));  // A map's keys differ.
        }
    } else {
        Members(value, [&]<class Member>(const char* name, const Member& member) {
            // For a ClientManifest this drops the services and the metadata but keeps the
            // addressables, which are a list.
            if (plainOnly && MapMember<std::remove_cvref_t<Member>>()) return;
            // The ordered JSON type appends new names at the end, so the output follows the order
            // of the visits, and reordering a Members overload changes the text.
            json[name] = Write(member, plainOnly);
        });
    }
    return json;
}

}  // namespace

template <class T>
std::optional<T> Deserialize(std::string_view json) {
    try {
        Json document;
        try {
            // Too deep a text is reported as a FormatException, and the inner handler wraps it so
            // that callers see one type for malformed input.
            document = OrderedJson::Parse(json, {.maxDepth = kMaxDepth, .tooDeep = "Nested too deeply"});
        } catch (const FormatException&) {
            throw ParsingException(std::current_exception());
        }
        // Reading as an optional keeps two cases apart: the text "null" gives no record, while
        // "{}" gives a record full of defaults.
        return Read<std::optional<T>>(document);
    } catch (const Json::parse_error& error) {
        // The parser's own message quotes the text, which may hold the client secret.
        throw ParsingException(
            std::make_exception_ptr(FormatException(fmt::format("Malformed JSON at byte {}", error.byte))));
    } catch (const Json::exception&) {
        // Takes the library's other errors, such as a number where a string is due. The parse
        // error derives from the same base and so has to be caught first.
        throw ParsingException(std::current_exception());
    }
}

template <class T>
std::string Serialize(const T& record) {
    // Writes compact text without line breaks. The library throws if a string is not valid UTF-8,
    // and nothing here catches that.
    return Write(record).dump();
}

template <class T>
std::string SerializePlain(const T& record) {
    return Write(record, true).dump();
}

// The templates' bodies are in this source file, so other files can link only against the types
// instantiated here. A new top-level record needs a Members overload and a line below; one that
// occurs only inside others, such as AddressablesVersion, needs just the overload.
#define DARAVER_JSON_RECORD(T)                               \
    template std::optional<T> Deserialize(std::string_view); \
    template std::string Serialize(const T&);                \
    template std::string SerializePlain(const T&)

DARAVER_JSON_RECORD(ClientManifest);
DARAVER_JSON_RECORD(ClientExperiment);
DARAVER_JSON_RECORD(PinnedGamedata);
DARAVER_JSON_RECORD(GamedataManifest);
DARAVER_JSON_RECORD(GamedataReference);
DARAVER_JSON_RECORD(GamedataReferenceIndex);

}  // namespace Brantel::Daraver::DaraverJson
