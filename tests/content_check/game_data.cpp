// Reads the game data strictly, and follows every reference, asset key and condition in it.

#include <map>
#include <set>

#include "app/app_core.h"
#include "backend/daraver/daraver_settings.h"
#include "backend/daraver/validated.h"
#include "backend/gamedata/typed_key_references.h"
#include "core/gamedata/game_data_section.h"
#include "core/requirements/requirements_factory.h"
#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "json/json_context.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/string_attributes.h"
#include "platform/assets/content_attributes.h"
#include "platform/assets/packaged_files.h"
#include "platform/base/diagnostics.h"
#include "platform/base/text.h"
#include "runner/powers/mutators/mutator_factory.h"
#include "tests/content_check/content_rule.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

void Report(std::string_view path, std::string_view message) {
    Diagnostics::Error(fmt::format("game data: {}: {}", path, message));
}

/// A text in the game data, and the field that holds it, itself or in a list or map.
struct Mention {
    std::string path;
    const FieldInfo* field;
    std::string text;
    // Tells a map's key from its value: both are noted with the same field, while that field's
    // attributes may concern one of them.
    bool isMapKey;
};

/// Walks the records, checks their conditions, and notes their texts.
class Survey {
public:
    // Recurses by kind. The path grows for the reports, while the field stays that of the nearest
    // enclosing record through pointers, lists and maps, so a text deep in a list is still judged
    // by the attributes of the field that holds the list.
    void Visit(TypedPointer value, const std::string& path, const FieldInfo* field = nullptr) {
        // CheckGameData passes a null type for a section without a declared one, and the next line
        // would dereference it.
        if (!value) return;
        const TypeInfo& type = *value.type;
        switch (type.Kind()) {
            case TypeKind::String:
                return Note(path, field, *value.As<std::string>(), false);
            case TypeKind::Shared:
                return VisitShared(type.Target(value.address), path, field);
            case TypeKind::Optional:
            case TypeKind::List:
                return VisitList(value, path, field);
            case TypeKind::Map:
                return VisitMap(value, path, field);
            case TypeKind::Class:
                return VisitRecord(value, path, field);
            default:
                return;
        }
    }

    // Gives its full answer after the whole survey, because keys are gathered on the way. A type
    // with a registered entry is asked there and the gathered keys are not consulted; for the
    // others case is ignored, so "Hat" finds "hat".
    bool IsKeyOf(const TypeInfo& type, const std::string& key) const {
        if (ITypeEntry* registered = TypedKeyReferences::EntryOf(type)) return registered->GetFrom(key) != nullptr;
        return _keys.contains({&type, Strings::FoldCase(key)});
    }

    std::vector<Mention> mentions;

private:
    void VisitShared(TypedPointer target, const std::string& path, const FieldInfo* field) {
        // An object that several pointers share is walked once, under the first path that reaches
        // it; this also ends cycles.
        if (_visited.insert(target.address).second) Visit(target, path, field);
    }

    // An optional is walked like a list, but its content keeps the plain path: the first element
    // of a list at "shop.items" is "shop.items[0]", while that of an optional stays "shop.items".
    void VisitList(TypedPointer list, const std::string& path, const FieldInfo* field) {
        const bool isList = list.type->Kind() == TypeKind::List;
        for (size_t i = 0; i < list.type->Count(list.address); ++i) {
            Visit({&list.type->Element(), list.type->At(list.address, i)},
                  isList ? fmt::format("{}[{}]", path, i) : path, field);
        }
    }

    void VisitMap(TypedPointer map, const std::string& path, const FieldInfo* field) {
        const TypeInfo& element = map.type->Element();
        for (const MapEntry& entry : map.type->Entries(map.address)) {
            const std::string key = map.type->Key().ToText(entry.key);
            // Unwraps shared elements so that the key is filed under the record's type, the same
            // one that VisitRecord uses for key fields.
            AddKey(element.Kind() == TypeKind::Shared ? element.Element() : element, key);
            Note(path, field, key, true);
            Visit({&element, entry.value}, path + '.' + key, field);
        }
    }

    void VisitRecord(TypedPointer record, const std::string& path, const FieldInfo* holder) {
        if (const auto* requirement = record.As<RequirementData>()) CheckRequirement(*requirement, path);
        if (const auto* mutator = record.As<MutatorTemplate>()) CheckMutator(*mutator, path);
        // A record type can itself derive from a container. Its elements are walked under the
        // record's own path and with the field that holds the record, as they belong to no field
        // of the record.
        if (const TypeInfo* container = record.type->ContainerBase())
            Visit({container, record.As(*container)}, path, holder);
        for (const FieldInfo& field : record.type->Fields()) {
            const TypedPointer value{field.type, field.Address(record.address)};
            if (field.attributes.Has<JsonKeyAttribute>()) AddKey(*record.type, field.type->ToText(value.address));
            Visit(value, fmt::format("{}.{}", path, field.Key()), &field);
        }
    }

    void Note(const std::string& path, const FieldInfo* field, const std::string& text, bool isMapKey) {
        // Without a field there are no attributes to check against, as for the texts of a section
        // that is itself a list or map. An empty text counts as no reference at all.
        if (field == nullptr || text.empty()) return;
        // Such a field defines a key of the type that the attribute names, so references to that
        // type can lead to this text.
        if (const auto* names = field->attributes.Find<ReferenceableAsAttribute>())
            AddKey(names->ReferencedType(), text);
        mentions.push_back({path, field, text, isMapKey});
    }

    void AddKey(const TypeInfo& type, const std::string& key) { _keys.emplace(&type, Strings::FoldCase(key)); }

    static void CheckRequirement(const RequirementData& record, const std::string& path) {
        const std::string kind = EnumName(record.Type);
        // An enum value without a name is given as its number, so a kind that parses as an integer
        // is one that the enum lacks.
        const bool hasNoName = Strings::ParseInt(kind).has_value();
        if (hasNoName || RequirementsFactory::IsUnbuilt(record.Type))
            return Report(path, "the game has no requirement kind " + kind);
        try {
            // Builds from a copy and drops the result; what counts is whether building throws. The
            // catch turns that into a report, so the walk goes on to the next record.
            RequirementsFactory::Generate(MakeShared<RequirementData>(record));
        } catch (const std::exception& error) {
            Report(path, error.what());
        }
    }

    static void CheckMutator(const MutatorTemplate& record, const std::string& path) {
        if (!MutatorFactory::IsRegistered(record.MutatorKind))
            Report(path, "the game has no mutator kind " + EnumName(record.MutatorKind));
    }

    std::set<const void*> _visited;
    std::set<std::pair<const TypeInfo*, std::string>> _keys;
};

// The reference attribute may speak of a map's keys or of its values. With ReferenceByKey true,
// the keys are looked up and the value texts are skipped; with false it is the other way round.
void CheckMention(const Mention& mention, const Survey& survey) {
    const AttributeList& attributes = mention.field->attributes;
    const auto* reference = attributes.Find<TypedKeyReferenceAttribute>();
    if (reference && reference->ReferenceByKey() == mention.isMapKey &&
        !survey.IsKeyOf(reference->ReferencedType(), mention.text)) {
        Report(mention.path, fmt::format("there is no {} \"{}\"", reference->ReferencedType().Name(), mention.text));
    }
    const bool namesAsset = attributes.Has<AddressableIdsAttribute>() || attributes.Has<AssetKeyField>();
    if (!mention.isMapKey && namesAsset && !Catalog::Find(mention.text)) {
        Report(mention.path, fmt::format("there is no asset \"{}\"", mention.text));
    }
}

void ReadStrictly(VovezurGameData& data, const std::string& name, const std::string& text) {
    JsonContext context;
    // Problems come by two ways, through this callback and as exceptions; both end as reports, so
    // the remaining sections are still read.
    context.ReportProblem = [&](const JsonProblem& problem) { Report(name + '.' + problem.Path, problem.Message); };
    try {
        data.GetAssigner(name, &context)(text);
    } catch (const std::exception& error) {
        Report(name, DescribeException(error));
    }
}

/// What the fields' validation attributes ask: required keys, bounds, sizes and forms.
void CheckRules(const TypeInfo& type, const std::string& name, const std::string& text) {
    // Parses the text anew, since the schema is checked against the JSON itself and not the record
    // filled from it.
    const JsonValue json = JsonApi::DeserializeDom(text);
    if (json.IsNull()) return;  // The strict read has said why.
    for (const JsonSchemaViolation& violation :
         JsonSchemaValidator::Validate(*JsonSchemaGenerator::Generate(type), json)) {
        Report(violation.Path.empty() ? name : name + '.' + violation.Path, violation.Message);
    }
}

void CheckGameData(const LoadedContent&) {
    const PackagedFiles files = PackagedFiles().Scoped("daraver/gamedata");
    const auto manifest = Daraver::Validated::Deserialize<Daraver::GamedataManifest>(files.Read("manifest.json"));
    VovezurGameData data;
    for (const auto& [name, object] : *manifest.Objects) {
        ReadStrictly(data, name, files.Read(object.Filename));
    }
    data.RegisterReferences();

    Survey survey;
    for (const GameDataSections::Entry& section : GameDataSections::List(data)) {
        const std::string name(section.objectName);
        // A section without a type is accepted while its file is exactly the two characters "{}";
        // even "{ }" is reported.
        if (const Daraver::GamedataManifestObject* object = manifest.Objects->Find(name); !object) {
            Report(name, "the section is missing");
        } else if (section.type == nullptr && files.Read(object->Filename) != "{}") {
            Report(name, "nothing reads this section; declare its GameDataSection");
        }
        survey.Visit({section.type, section.record}, name);
        const Daraver::GamedataManifestObject* object = manifest.Objects->Find(name);
        // Needs both a type to make the schema from and a file to read, so a missing or undeclared
        // section is passed over.
        if (section.type != nullptr && object != nullptr) CheckRules(*section.type, name, files.Read(object->Filename));
    }
    // Waits until the sections are surveyed, because a reference may name a key that a later
    // section defines.
    for (const Mention& mention : survey.mentions) {
        CheckMention(mention, survey);
    }
}

/// The backend serves this manifest only to the client that it names.
void CheckClientManifest(const LoadedContent&) {
    const auto manifest =
        Daraver::Validated::Deserialize<Daraver::ClientManifest>(PackagedFiles().Read("daraver/client/manifest.json"));
    const Daraver::ClientIdentifier client = Settings::Fetch<Daraver::DefaultDaraverSettings>()->MakeClientIdentifier();
    // The version is compared with the app and the other three values with the settings; one
    // report covers any mismatch and does not tell which value differs.
    if (manifest.Game != client.Game || manifest.Secret != client.Secret || manifest.Platform != client.Platform ||
        manifest.Version != AppCore::Version()) {
        Diagnostics::Error(
            "client.manifest.json: game, secret, platform and version must be those of the settings and the app");
    }
}

const ContentRule kGameData("game data", &CheckGameData);
const ContentRule kClientManifest("client manifest", &CheckClientManifest);

}  // namespace
}  // namespace Brantel::Testing
