/*
 * Generates JSON schemas from described structs and compares them with hand-written ones, then
 * holds JSON data to such schemas and compares the violations found. The attributes in the
 * DESCRIBE blocks are the input: Definition picks the schema of one type out of the generated
 * document, and Violations runs the generator and the validator in turn. The last two tests leave
 * schemas aside and look up types, constants and interfaces by reflection. Several expectations
 * rest on models from the included headers, such as ExampleDataModel, so a change to their fields
 * or limits has to be followed here.
 */
#include <gmock/gmock.h>

#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "json/json_errors.h"
#include "json/reflection/reflection_wrapper.h"
#include "json/reflection/string_enum_ids.h"
#include "json/validation/bound_attributes.h"
#include "json/validation/example_data_models.h"
#include "json/validation/json_schema_generator.h"
#include "json/validation/json_schema_validator.h"
#include "json/validation/reference_attributes.h"
#include "json/validation/required_attribute.h"
#include "json/validation/string_attributes.h"
#include "json/validation/validatable_data_attribute.h"
#include "json/validation/validated_data_container.h"
#include "platform/base/describe.h"
#include "tests/support/expect_log.h"

namespace Brantel::SchemaTest {

using testing::Contains;
using testing::ElementsAre;

struct Ids : StringEnumIds<Ids> {
    static constexpr std::string_view kB = "b";
    static constexpr const char* kA = "a";
};
// The constants are listed b before a, so the expected "b", "a" shows that their order is kept and
// not sorted. Their C++ types differ on purpose of coverage: a string_view and a plain character
// pointer both count.
DESCRIBE(Ids) {
    CONSTANT(kB);
    CONSTANT(kA);
}

struct Rules {
    MyFancyEnum Kind = MyFancyEnum::None;
    std::vector<int> Costs;
    OrderedMap<std::string, float> Odds;
    std::string Id;
    std::string Tint;
};
DESCRIBE(Rules) {
    FIELD(Kind, "kind", kEnumAsString);
    // The condition names the C++ field Kind, while the schema must use its JSON name "kind". The
    // minimum applies to the numbers in the list, not to the list.
    FIELD(Costs, RequiredIfAttribute("Kind", MyFancyEnum::Foo), MinimumValueAttribute(0));
    // The maximum lands on the map's values and the reference, being by key, on its keys.
    FIELD(Odds, MaximumValueAttribute(0.5), TypedKeyReferenceAttribute(TypeOf<Ids>(), true));
    FIELD(Id, EnumSchemaFromAttribute(TypeOf<Ids>()));
    FIELD(Tint, HexColorStringAttribute());
}

struct Misfit {
    std::string Name;
    int Count = 0;
};
// Each rule here is wrong for its field: Count is no text, Rules has no constants to offer as enum
// values, and Name is no array.
DESCRIBE(Misfit) {
    FIELD(Count, EnumSchemaFromAttribute(TypeOf<Ids>()));
    FIELD(Name, EnumSchemaFromAttribute(TypeOf<Rules>()), ArrayMinItemsAttribute(1));
}

struct Links {
    bool Enabled = false;
    std::string Name;
    OrderedMap<std::string, std::string> Owners;
    std::string Owner;
    std::vector<std::string> Members;
};
DESCRIBE(Links) {
    FIELD(Enabled, "enabled");
    FIELD(Name, RequiredIfAttribute("Enabled"));
    FIELD(Owners, TypedKeyReferenceAttribute(TypeOf<Ids>()));
    FIELD(Owner, TypedKeyReferenceAttribute(TypeOf<Ids>()));
    FIELD(Members, TypedKeyReferenceAttribute(TypeOf<Ids>(), true));
}

// The generated document keeps its record schemas under "definitions" by full type name, and this
// returns the one for the given type.
Shared<JsonDict> Definition(const TypeInfo& type) {
    return JsonSchemaGenerator::Generate(type)->GetDict("definitions")->GetDict(type.FullName());
}

TEST(JsonSchema, KeywordsMustSuitTheType) {
    using Type = JsonSchema::Type;
    JsonSchema schema(Type::String);
    // A keyword for arrays is refused while the schema allows only strings. A schema with no type,
    // as at the end of this test, accepts it.
    EXPECT_THROW(schema.SetMinItems(1), JsonSchemaGenerationException);
    // AddRequired is accepted once object is among the types, yet SetPropertyNamesSchema is
    // refused on the same schema. The text below shows that refused calls leave nothing behind.
    schema.AddType(Type::Object).AddRequired("a");
    EXPECT_THROW(schema.SetPropertyNamesSchema(JsonSchema::Create()), JsonSchemaGenerationException);
    EXPECT_EQ(schema.Serialize(), R"({"type":["string","object"],"required":["a"]})");
    EXPECT_NO_THROW(JsonSchema().SetMinItems(1));
}

TEST(JsonSchema, AttributesBecomeConstraints) {
    // Parsing the literal and writing it again takes its spaces and line breaks out of the
    // comparison.
    EXPECT_EQ(Definition(TypeOf<Rules>())->Serialize(), JsonDict::Deserialize(R"({
        "type": "object",
        "properties": {
            "kind": {"type": "string", "enum": ["None", "Many", "Something", "Foo"]},
            "Costs": {"type": "array", "items": {"type": "integer", "minimum": 0}},
            "Odds": {"type": "object", "additionalProperties": {"type": "number", "maximum": 0.5},
                     "propertyNames": {"type": "string", "$brantelClassReference": "Brantel.SchemaTest.Ids"}},
            "Id": {"type": "string", "enum": ["b", "a"]},
            "Tint": {"type": "string", "pattern": "^#([0-9a-fA-F]{6})$"}},
        "allOf": [{"if": {"properties": {"kind": {"const": "Foo"}}}, "then": {"required": ["Costs"]}}]})")
                                                            ->Serialize());

    const Shared<JsonDict> example = Definition(TypeOf<ExampleDataModel>());
    // The fallback is true, so a missing keyword fails here just as a wrong one does.
    EXPECT_FALSE(example->GetBool("additionalProperties", true));
    // A nested record is referred to by name instead of being written out in place.
    EXPECT_EQ(example->GetDict("properties")->GetDict("CompositeDudeHolder")->GetString("$ref"),
              "#/definitions/Brantel.SubModel");
    EXPECT_EQ(Definition(TypeOf<DictionaryContents>())->At("required"),
              JsonValue(JsonList{"_myFloat", "notEvenAnEnum"}));
}

// A condition with no value asks for true; a reference marks a map's values unless it is by key, a list's items (by key
// or not), and a plain field itself.
TEST(JsonSchema, ReferencesAndConditionsFindTheirPlace) {
    EXPECT_EQ(Definition(TypeOf<Links>())->Serialize(), JsonDict::Deserialize(R"({
        "type": "object",
        "properties": {
            "enabled": {"type": "boolean"},
            "Name": {"type": "string"},
            "Owners": {"type": "object", "additionalProperties": {"type": "string",
                       "$brantelClassReference": "Brantel.SchemaTest.Ids"}, "propertyNames": {"type": "string"}},
            "Owner": {"type": "string", "$brantelClassReference": "Brantel.SchemaTest.Ids"},
            "Members": {"type": "array", "items": {"type": "string",
                        "$brantelClassReference": "Brantel.SchemaTest.Ids"}}},
        "allOf": [{"if": {"properties": {"enabled": {"const": true}}}, "then": {"required": ["Name"]}}]})")
                                                            ->Serialize());
}

TEST(JsonSchema, RulesThatDoNotSuitTheirFieldFail) {
    // The two enum faults are only logged and generation goes on; the array rule on Name is the
    // one that throws. Its message could not be reached if either of the others stopped the work.
    const Testing::ExpectError notText("Can't add enum values for Count");
    const Testing::ExpectError noConstants("No enum values found for type Rules");
    EXPECT_THAT([] { Definition(TypeOf<Misfit>()); }, testing::ThrowsMessage<JsonSchemaGenerationException>(
                                                          testing::StrEq("Array property not found: Name")));
}

// Flattens each violation to "path: message". The path of the outermost record is empty, so its
// own violations start with ": ".
std::vector<std::string> Violations(const TypeInfo& type, std::string_view json) {
    std::vector<std::string> found;
    for (const JsonSchemaViolation& violation :
         JsonSchemaValidator::Validate(*JsonSchemaGenerator::Generate(type), JsonApi::DeserializeDom(json))) {
        found.push_back(violation.Path + ": " + violation.Message);
    }
    return found;
}

TEST(JsonSchema, DataIsHeldToItsRulesAsTheReaderReadsIt) {
    // Keys in any case; a key left out of a condition is the zero that the reader leaves.
    EXPECT_THAT(Violations(TypeOf<Rules>(), R"({"COSTS":[0],"Odds":{"a":0.5},"Id":"B","Tint":"#A0b1C2"})"),
                ElementsAre());
    EXPECT_THAT(Violations(TypeOf<Rules>(), "{}"), ElementsAre());
    EXPECT_THAT(Violations(TypeOf<Rules>(), R"({"kind":"foo"})"), ElementsAre(": \"Costs\" is required"));
    // Every field but kind breaks its rule once: -1 is under 0, 0.75 is over 0.5, "c" is not among
    // b and a, and #12345 has five digits where the pattern wants six.
    EXPECT_THAT(
        Violations(TypeOf<Rules>(), R"({"kind":"Foo","Costs":[1,-1],"Odds":{"a":0.75},"Id":"c","Tint":"#12345"})"),
        ElementsAre("Costs[1]: -1 is below the least allowed, 0", "Odds.a: 0.75 is above the most allowed, 0.5",
                    "Id: \"c\" is none of the allowed values",
                    "Tint: \"#12345\" does not have the form ^#([0-9a-fA-F]{6})$"));

    EXPECT_THAT(Violations(TypeOf<ExampleDataModel>(), R"({"compositeDudeHolder":{"manyDudes":[{"MyDudeness":40}]},
        "number":45,"NamedThings":{"Many":{"_myFloat":1,"notEvenAnEnum":1},"Foo":{"_myFloat":1,"notEvenAnEnum":2}}})"),
                ElementsAre());
    // The expected order follows the data, with the count of a map or list reported ahead of its
    // entries. The five empty items add to the count of 6 but break no rule themselves.
    EXPECT_THAT(
        Violations(TypeOf<ExampleDataModel>(), R"({"Number":51,"Extra":1,"NamedThings":{"Many":{"notEvenAnEnum":1}},
        "CompositeDudeHolder":{"ManyDudes":[{"MyDudeness":65},{},{},{},{},{}]}})"),
        ElementsAre("Number: 51 is above the most allowed, 50", ": \"Extra\" is not a key of this record",
                    "NamedThings: 1 entries are fewer than the least allowed, 2",
                    "NamedThings.Many: \"_myFloat\" is required",
                    "CompositeDudeHolder.ManyDudes: 6 items are more than the most allowed, 5",
                    "CompositeDudeHolder.ManyDudes[0].MyDudeness: 65 is above the most allowed, 64"));
}

TEST(Reflection, FindsTypesAndConstants) {
    EXPECT_THAT(Ids::GetFieldIdsArray(), ElementsAre("b", "a"));
    // Two calls must return the same storage, so the array is not built anew each time.
    EXPECT_EQ(Ids::GetFieldIdsArray().data(), Ids::GetFieldIdsArray().data());
    EXPECT_THAT(ReflectionWrapper::GetTypesWithAttribute<ValidatableDataAttribute>(),
                Contains(&TypeOf<ExampleDataModel>()));
    EXPECT_THAT(SubTypeReflector::GetSubTypes<Asset>(), Contains(&TypeOf<ValidatedDataContainer>()));
    EXPECT_THAT(FindUndescribedTypes(), ElementsAre());

    // A name that matches no type does not fail the read: SystemType is null, and the text is kept
    // so that it can still be shown.
    const auto types = JsonApi::Deserialize<std::vector<SerializableSystemType>>(R"(["Brantel.SubModel","Old.Gone"])");
    EXPECT_EQ(types.at(0).SystemType(), &TypeOf<SubModel>());
    EXPECT_EQ(types.at(1).SystemType(), nullptr);
    EXPECT_EQ(types.at(1).ToString(), "Old.Gone");
}

TEST(Reflection, FindsInterfacesAndValueTypes) {
    using ReflectionWrapper::GetInterface;
    const TypeInfo& asset = TypeOf<Asset>();
    // A base is found from a derived type, but a type is not its own interface, and an unrelated
    // type gives null. Asking for something that cannot be an interface, such as a vector, throws
    // instead.
    EXPECT_EQ(GetInterface(TypeOf<ValidatedDataContainer>(), asset), &asset);
    EXPECT_EQ(GetInterface(asset, asset), nullptr);
    EXPECT_EQ(GetInterface(TypeOf<Ids>(), asset), nullptr);
    EXPECT_THROW(GetInterface(asset, TypeOf<std::vector<int>>()), ArgumentException);

    // Asked by kind, a type can be its own answer, unlike above. A string does not count as a
    // list, although it is a sequence of characters.
    EXPECT_EQ(GetInterface(TypeOf<std::vector<int>>(), TypeKind::List), &TypeOf<std::vector<int>>());
    EXPECT_EQ(GetInterface(TypeOf<std::string>(), TypeKind::List), nullptr);

    EXPECT_TRUE(ReflectionWrapper::IsValueType(TypeOf<float>()));
    // An optional number counts as a value type; a string and a described struct do not.
    EXPECT_TRUE(ReflectionWrapper::IsValueType(TypeOf<std::optional<int>>()));
    EXPECT_FALSE(ReflectionWrapper::IsValueType(TypeOf<std::string>()));
    EXPECT_FALSE(ReflectionWrapper::IsValueType(TypeOf<Ids>()));
}

}  // namespace Brantel::SchemaTest
