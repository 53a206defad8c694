/*
 * Runs small described structs through the JSON mapper and compares the text or values that come
 * back, so the expected strings pin down both the reader and the writer. Many cases go through
 * Rewritten, which reads a text into a struct and serializes it again; the others call the parser
 * steps, the context, the object store or the file serializer directly. The DESCRIBE blocks decide
 * which fields take part, under which name and in which order, so a change there changes the
 * expected strings further down. Tests that pass one JsonContext to several calls depend on what
 * the earlier calls left in it.
 */
#include <gmock/gmock.h>

#include <thread>

#include "json/field_flag_attributes.h"
#include "json/json_api.h"
#include "json/json_context.h"
#include "json/json_errors.h"
#include "json/json_file_serializer.h"
#include "json/json_parser.h"
#include "json/json_reflection_parser.h"
#include "json/serialize_file_attribute.h"
#include "json/validation/required_attribute.h"
#include "platform/base/date_time.h"
#include "platform/base/describe.h"
#include "platform/base/guid.h"
#include "tests/support/expect_log.h"

namespace Brantel::MapperTest {

using testing::ElementsAre;
using Testing::ExpectError;

enum class Size { Zero, One, Two };
DESCRIBE_ENUM(Size, Zero, One, Two);

// The uint8_t base matters: Size, over a plain int, can be written as a number, while this enum
// throws when that is tried.
enum class Shade : uint8_t { Dark, Light };
DESCRIBE_ENUM(Shade, Dark, Light);

struct Painted {
    // Both fields start at Light, so finding Dark after a read of 0 shows that the reader stored
    // it.
    Shade Number = Shade::Light;
    Shade Name = Shade::Light;
};
DESCRIBE(Painted) {
    FIELD(Number);
    FIELD(Name, kEnumAsString);
}

struct Scalars {
    // A virtual member gives the struct run-time type information; MoreScalars is written through
    // a Shared<Scalars> below.
    virtual ~Scalars() = default;

    int Number = 0;
    int Lives = 3;
    uint8_t Small = 0;
    float Ratio = 0;
    double Distance = 0;
    bool Flag = false;
    std::string Name;
    Size Plain = Size::Zero;
    Size Named = Size::Zero;
    std::optional<int> Maybe;
    DateTime When;
    std::optional<DateTime> Until;
    std::optional<Guid> Id;
    int Hidden = 0;
};
DESCRIBE(Scalars) {
    FIELD(Number);
    // Written whatever its value, and its default is not zero. In the cases below "lives":3
    // therefore means that the reader left the field alone, and "lives":0 that it stored a zero.
    FIELD(Lives, "lives", kForceSerialize);
    FIELD(Small);
    FIELD(Ratio);
    FIELD(Distance);
    FIELD(Flag);
    FIELD(Name);
    // An enum that travels as a number is written even at zero, hence "Plain":0 in so many
    // expected strings. Named, which travels by name, is left out at Zero.
    FIELD(Plain);
    FIELD(Named, kEnumAsString);
    FIELD(Maybe);
    FIELD(When);
    FIELD(Until);
    FIELD(Id);
    FIELD(Hidden, kNonSerialized);
}

struct MoreScalars : Scalars {
    int Extra = 1;
};
DESCRIBE(MoreScalars) {
    FIELD(Extra);
}

struct Tally : OrderedMap<std::string, int> {};
DESCRIBE(Tally) {
    // Lets the struct map as the map it derives from: {"b":1,"a":0} fills its entries and is
    // written back in the same order, zero value included.
    ACTS_AS(OrderedMap<std::string, int>);
}

struct Containers {
    // Starts with an entry so that a missing key, which keeps [9], can be told from "[]", which
    // empties the list, and so that a read that appended would show.
    std::vector<int> Numbers = {9};
    std::optional<std::vector<Size>> Sizes;
    std::optional<OrderedMap<Size, int>> ByNumber;
    std::optional<OrderedMap<Size, Size>> ByName;
    std::optional<std::vector<Shared<Scalars>>> Records;
    std::optional<std::vector<std::string>> Short;
    Shared<Tally> Counts;
    Shared<JsonDict> Meta;
    Shared<Containers> Next;
};
DESCRIBE(Containers) {
    FIELD(Numbers);
    FIELD(Sizes, kEnumListAsStringList);
    FIELD(ByNumber);
    FIELD(ByName, kEnumAsString);
    FIELD(Records);
    // The limit reaches the texts inside the list: with 2, "abc" is cut to "ab" and logged, and
    // "de" stays whole.
    FIELD(Short, SerializedSizeLimitAttribute(2, false));
    FIELD(Counts);
    FIELD(Meta);
    FIELD(Next);
}

struct Station {
    // Records whether Next was already filled in when the hook ran, which is how the tests observe
    // the order of resolving and hooks.
    void OnLoaded() { loadedWithNext = Next.Get() != nullptr; }

    std::string Id;
    Shared<Station> Next;
    // Three states: empty until the hook has run, then false or true. It has no FIELD line, so it
    // never shows up in the JSON.
    std::optional<bool> loadedWithNext;
};
DESCRIBE(Station) {
    FIELD(Id, kJsonKey, kRequired);
    // Travels as the Id of the other station instead of as a nested record, so the pointer can be
    // filled in only once a station with that key is known.
    FIELD(Next, kKeyOnly);
    AFTER_LOAD(OnLoaded);
}

struct Line {
    std::vector<Shared<Station>> Stops;
    std::vector<Shared<Station>> Stations;
    OrderedMap<Shared<Station>, int> Fares;
    // Holds stations by value, so replacing a map entry destroys the stations in it, along with
    // any Next that still waits for its key.
    OrderedMap<Size, std::vector<Station>> Sidings;
};
DESCRIBE(Line) {
    FIELD(Stops, kKeyOnly);
    FIELD(Stations);
    // The map's keys are records, and a JSON key can only be text, so each station is named by its
    // Id, as in {"b":2}.
    FIELD(Fares);
    FIELD(Sidings);
}

struct Split {
    Shared<Scalars> First;
    Station Second;
};
DESCRIBE(Split) {
    FIELD(First, SerializeFileAttribute("first"));
    FIELD(Second, SerializeFileAttribute("second"));
}

// Reads a T and writes it straight back with no context passed. The result shows what the reader
// converted and what the writer left out as default.
template <class T>
std::string Rewritten(std::string_view json) {
    return JsonApi::Serialize(JsonApi::Deserialize<T>(json));
}

// Input keys match in any case, so "number" fills Number. The text "12" becomes 12, 2.5 is cut to
// 2, and 0.1 passes through a float and comes back widened to a double as 0.10000000149011612. A
// null leaves the field as it was, while {} for a number gives 0.
TEST(JsonMapper, ConvertsScalarsAndLeavesOutDefaults) {
    // Enum value 99 has no name, so Named falls back to the text "99", while the unknown name
    // "Three" ends as zero and is left out. Dates are written in UTC: 07:06:07+02:00 becomes
    // 05:06:07Z, and .250 loses its last zero. An optional that holds 0 is written, unlike a plain
    // int at 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lives":null,"Unknown":1,"Hidden":1})", R"({"lives":3,"Plain":0})"},
        {R"({"lives":0,"Maybe":0,"Name":"","Until":""})", R"({"lives":0,"Plain":0,"Maybe":0})"},
        {R"({"number":"12","lives":2.5,"Ratio":0.1,"Flag":" TRUE ","Name":5})",
         R"({"Number":12,"lives":2,"Ratio":0.10000000149011612,"Flag":true,"Name":"5","Plain":0})"},
        {R"({"Plain":"two","Named":"1"})", R"({"lives":3,"Plain":2,"Named":"One"})"},
        {R"({"Plain":99,"Named":99})", R"({"lives":3,"Plain":99,"Named":"99"})"},
        {R"({"Plain":1.0,"Named":"Three","lives":{},"When":"yesterday"})", R"({"lives":0,"Plain":0})"},
        {R"({"When":"2021-03-04T07:06:07+02:00","Until":"2021-03-04T05:06:07.250Z"})",
         R"({"lives":3,"Plain":0,"When":"2021-03-04T05:06:07Z","Until":"2021-03-04T05:06:07.25Z"})"},
        {R"({"Id":"{0123ABCD-0000-0000-0000-000000000001}"})",
         R"({"lives":3,"Plain":0,"Id":"0123abcd-0000-0000-0000-000000000001"})"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Rewritten<Scalars>(text), expected) << text;
    }
}

TEST(JsonMapper, WritesFieldsByTheParsersOwnSteps) {
    using namespace JsonReflectionParser;
    const JsonClassInfo& info = JsonClassInfo::GetJsonTypeReflection(TypeOf<Scalars>());
    Scalars scalars;
    scalars.Name = "kite";
    JsonContext context;
    // True means leave the field out. Name holds "kite" and would otherwise be written, so its
    // absence below is the filter's doing.
    context.ShouldFilterField = [](const JsonFieldInfo& field) { return field.SerializedName == "Name"; };
    JsonDict json;
    SerializeFieldsFrom(info.CachedSerializedFields, JsonBorrow(Reflect(scalars)), json, context);
    EXPECT_EQ(JsonApi::SerializeDom(JsonValue(json)), R"({"lives":3,"Plain":0})");

    // Numbers, flags and dates have a zero value; texts, lists and records have none.
    EXPECT_EQ(*GetDefaultValue(TypeOf<int>()).As<int>(), 0);
    EXPECT_EQ(*GetDefaultValue(TypeOf<DateTime>()).As<DateTime>(), DateTime::MinValue());
    EXPECT_FALSE(GetDefaultValue(TypeOf<std::string>()));
    EXPECT_FALSE(GetDefaultValue(TypeOf<std::vector<int>>()));

    const JsonClassInfo& split = JsonClassInfo::GetJsonTypeReflection(TypeOf<Split>());
    Split parts;
    // Each call adds an entry to the same context in field order. First is null here and still
    // gets its entry.
    for (const JsonFieldInfo& field : split.CachedSerializedFields) {
        EXPECT_TRUE(NeedsFileReference(field));
        CreateFileReference(JsonBorrow(Reflect(parts)), field, context);
    }
    // An ASSERT, because back() on an empty list would be undefined.
    ASSERT_EQ(context.JsonFileReferences.size(), 2u);
    EXPECT_EQ(context.JsonFileReferences.back().Filename, "second");
}

TEST(JsonMapper, ReportsNumbersThatDoNotFitAndThrowsOnTheWrongShape) {
    {
        const ExpectError invalid("Input JSON is invalid");
        // Three values fail and each is logged once: "abc" is no number, 3000000000 exceeds the
        // int limit of 2147483647, and -1 is below the range of uint8_t. A failed number is stored
        // as zero, so lives drops from 3 to 0.
        EXPECT_EQ(Rewritten<Scalars>(R"({"Number":"abc","lives":3000000000,"Small":-1})"), R"({"lives":0,"Plain":0})");
        EXPECT_EQ(invalid.Count(), 3);
    }
    {
        // What a float or a double cannot hold would read as infinity or NaN, which cannot be written back.
        const ExpectError invalid("Input JSON is invalid");
        for (const char* text :
             {R"({"Ratio":3.5e38})", R"({"Ratio":1e300})", R"({"Ratio":"3.5e38"})", R"({"Ratio":"nan"})",
              R"({"Ratio":"-inf"})", R"({"Distance":"inf"})", R"({"Distance":"NaN"})", R"({"Distance":"infinity"})"}) {
            EXPECT_EQ(Rewritten<Scalars>(text), R"({"lives":3,"Plain":0})") << text;
        }
        EXPECT_EQ(invalid.Count(), 8);
        // The largest float still fits and is widened to a double on the way out. 1e300 is fine
        // for Distance, though Ratio refused it above.
        EXPECT_EQ(Rewritten<Scalars>(R"({"Ratio":3.4028235e38,"Distance":1e300})"),
                  R"({"lives":3,"Ratio":3.4028234663852886E+38,"Distance":1E+300,"Plain":0})");
    }
    // A value of the wrong kind throws instead of being logged. Compare "When":"yesterday" above,
    // a text that is no date, which is simply left out of the result.
    for (const char* text : {R"({"Flag":1})", R"({"When":5})", R"({"Id":"x"})", "[]"}) {
        EXPECT_THROW(JsonApi::Deserialize<Scalars>(text), FormatException) << text;
    }
    for (const char* text : {R"({"ByName":[]})", R"({"Meta":[]})", R"({"Next":1})"}) {
        EXPECT_THROW(JsonApi::Deserialize<Containers>(text), FormatException) << text;
    }
}

TEST(JsonMapper, WritesOnlyEnumsOverASigned32BitIntegerAsNumbers) {
    // The byte-sized enum reads, and is written by name, but cannot travel as a number.
    const auto painted = JsonApi::Deserialize<Painted>(R"({"Number":0,"Name":"Dark"})");
    EXPECT_EQ(painted.Number, Shade::Dark);
    EXPECT_THROW(JsonApi::Serialize(painted), InvalidCastException);
    JsonContext context;
    // With Number filtered out, Name is the one field left that can cause the throw.
    context.ShouldFilterField = [](const JsonFieldInfo& field) { return field.SerializedName == "Number"; };
    EXPECT_THROW(JsonApi::Serialize(painted, &context), InvalidCastException);  // The name's default check casts too.
}

TEST(JsonMapper, MalformedTextGivesNullOrDefaults) {
    // A malformed object is null without a failure; a text that begins no value is a logged failure. Both map alike.
    const ExpectError failure("Failed to parse Json");
    for (const char* text : {R"({"lives":1)", "}"}) {
        EXPECT_FALSE(JsonApi::Deserialize<Shared<Scalars>>(text)) << text;
        // Asked for by its type, the struct is still created and keeps its defaults, where the
        // pointer above comes back null.
        EXPECT_EQ(JsonApi::Deserialize(text, TypeOf<Scalars>()).As<Scalars>()->Lives, 3) << text;
    }
}

TEST(JsonMapper, MapsContainers) {
    // A text stands in for a list when split at its commas. Map keys may be enum names or numbers,
    // so "1":1 and "One":3 are the same key and the later 3 wins; "Bogus" is dropped. With
    // kEnumAsString both keys and values are written by name: {"2":0} becomes {"Two":"Zero"}.
    const std::pair<const char*, const char*> cases[] = {
        {"{}", R"({"Numbers":[9]})"},
        {R"({"Numbers":[],"Sizes":[]})", R"({"Numbers":[],"Sizes":[]})"},
        {R"({"Numbers":"1, 2,3","Sizes":[0,"two"]})", R"({"Numbers":[1,2,3],"Sizes":["Zero","Two"]})"},
        {R"({"ByNumber":{"Two":5,"1":1,"Bogus":2,"One":3},"ByName":{"2":0}})",
         R"({"Numbers":[9],"ByNumber":{"2":5,"1":3},"ByName":{"Two":"Zero"}})"},
        {R"({"Records":[null,{}],"Counts":{"b":1,"a":0},"Meta":{"x":[1]}})",
         R"({"Numbers":[9],"Records":[null,{"lives":3,"Plain":0}],"Counts":{"b":1,"a":0},"Meta":{"x":[1]}})"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Rewritten<Containers>(text), expected) << text;
    }
    const ExpectError cut("Truncating field value");
    EXPECT_EQ(Rewritten<Containers>(R"({"Short":["abc","de"]})"), R"({"Numbers":[9],"Short":["ab","de"]})");
}

TEST(JsonMapper, WritesByDynamicTypeAndStopsAtCycles) {
    const Shared<Scalars> record = MakeShared<MoreScalars>();
    // Extra appears, after the inherited fields, although the pointer is declared for the base.
    EXPECT_EQ(JsonApi::Serialize(record), R"({"lives":3,"Plain":0,"Extra":1})");
    EXPECT_EQ(JsonApi::Serialize(*record), JsonApi::Serialize(record));
    EXPECT_EQ(JsonParser::Serialize(record), JsonApi::Serialize(record));

    const auto loop = MakeShared<Containers>();
    loop->Next = loop;
    EXPECT_THROW(JsonApi::Serialize(loop), JsonSerializationException);
    // Breaks the loop again, so that the record does not go on owning itself after the test.
    loop->Next = nullptr;

    const auto tree = MakeShared<JsonDict>();
    tree->Set("Next", tree);
    // The reader needs the same guard: each Next leads back to the same dictionary, so following
    // it would never end.
    EXPECT_THROW(JsonApi::ReflectionDeserializeDom<Containers>(tree), JsonSerializationException);
    tree->Clear();

    struct Undescribed {};
    EXPECT_THROW(JsonApi::Serialize(Undescribed()), JsonReflectionException);
}

TEST(JsonMapper, ResolvesKeysAfterTheReadAndBeforeTheHooks) {
    // Stops comes before Stations, and station a names b before b is read, so no key can be
    // resolved at the point where it is met. The same text must come out again at the end.
    const std::string text =
        R"({"Stops":["b","a"],"Stations":[{"Id":"a","Next":"b"},{"Id":"b"}],"Fares":{"b":2},"Sidings":{}})";
    const auto line = JsonApi::Deserialize<Line>(text);
    EXPECT_THAT(line.Stops, ElementsAre(line.Stations[1], line.Stations[0]));
    // True only if Next was set before the hook ran.
    EXPECT_EQ(line.Stations[0]->loadedWithNext, true);
    EXPECT_EQ(line.Fares.At(line.Stations[1]), 2);
    EXPECT_EQ(JsonApi::Serialize(line), text);

    // Nothing in this text defines "a", so the key stays open at the end of the read.
    EXPECT_THROW(JsonApi::Deserialize<Line>(R"({"Stops":["a"]})"), JsonReferenceException);
    // Keys ignore case, so "a" and "A" collide.
    EXPECT_THROW(JsonApi::Deserialize<Line>(R"({"Stations":[{"Id":"a"},{"Id":"A"}]})"), JsonReferenceException);
    // Written alone, station a would name "b" without b being in the text, and a reader could not
    // resolve it. The flag below accepts that.
    EXPECT_THROW(JsonApi::Serialize(line.Stations[0]), JsonReferenceException);
    JsonContext blind;
    blind.TolerateBlindReferencesOnSerialize = true;
    EXPECT_EQ(JsonApi::Serialize(line.Stations[0], &blind), R"({"Id":"a","Next":"b"})");
}

TEST(JsonMapper, AReplacedMapEntryLeavesNoPendingWork) {
    // "1" and "One" are both Size::One, so the second list replaces the first. Station x asked for
    // "gone", which no record defines; if that request outlived x, the read would throw as an
    // unresolved key does above.
    auto line = JsonApi::Deserialize<Line>(R"({"Sidings":{"1":[{"Id":"x","Next":"gone"}],"One":[{"Id":"y"}]}})");
    EXPECT_EQ(line.Sidings[Size::One].at(0).Id, "y");
    EXPECT_EQ(line.Sidings[Size::One].at(0).loadedWithNext, false);
}

TEST(JsonContext, ABatchSharesRecordsBetweenDocuments) {
    JsonContext context;
    // Opens a batch: until EndDeserialize, keys that are still unknown wait across calls instead
    // of making each read throw.
    context.BeginDeserialize();
    const auto first = JsonApi::Deserialize<Shared<Station>>(R"({"Id":"a","Next":"b"})", &context);
    context.ResolveKnownReferences();
    EXPECT_THAT(context.CollectUnknownReferences()[&TypeOf<Station>()], ElementsAre("b"));
    // Writing cannot begin while the batch is open.
    EXPECT_THROW(context.BeginSerialize(), JsonSerializationException);

    const auto second = JsonApi::Deserialize<Shared<Station>>(R"({"Id":"B"})", &context);
    // Still empty although both records are read: hooks wait for the end of the batch.
    EXPECT_EQ(first->loadedWithNext, std::nullopt);
    context.EndDeserialize();
    EXPECT_EQ(first->Next, second);
    // The copy carries the stored records along, and finds "a" under "A".
    EXPECT_EQ(context.Duplicate().ObjectStore.Get<Station>("A"), first);
    EXPECT_THROW(context.EndDeserialize(), JsonSerializationException);
}

TEST(JsonClassInfo, EachThreadKeepsItsOwn) {
    const JsonClassInfo* mine = &JsonClassInfo::GetJsonTypeReflection(TypeOf<Scalars>());
    // Both flags start at true, so the checks below pass only if the thread really ran and cleared
    // them.
    bool cachedThere = true;
    bool sharedWithMine = true;
    // The join comes before the flags are read, which keeps the captures by reference free of a
    // data race.
    std::thread([&] {
        cachedThere = JsonClassInfo::IsClassInfoCached(TypeOf<Scalars>());
        sharedWithMine = &JsonClassInfo::GetJsonTypeReflection(TypeOf<Scalars>()) == mine;
    }).join();
    EXPECT_FALSE(cachedThere);
    EXPECT_FALSE(sharedWithMine);

    EXPECT_TRUE(JsonClassInfo::IsClassInfoCached(TypeOf<Scalars>()));
    // Empties this thread's cache. The pointer taken at the top is not used from here on.
    JsonClassInfo::DiscardClassInfoCache();
    EXPECT_FALSE(JsonClassInfo::IsClassInfoCached(TypeOf<Scalars>()));
    EXPECT_EQ(JsonClassInfo::GetNonCachedTypeReflection(TypeOf<Scalars>()).CachedSerializedFields.size(),
              JsonClassInfo::GetJsonTypeReflection(TypeOf<Scalars>()).CachedSerializedFields.size());
}

TEST(JsonObjectStore, KeysIgnoreCaseAndTypesMatchExactly) {
    JsonObjectStore store;
    const auto station = MakeShared<Station>();
    store.Set<Station>("Item", station);
    EXPECT_EQ(store.Get<Station>("item"), station);
    // Caught by hand, since the message is checked too: it must quote the key as given, ITEM, not
    // as first stored. The refused Set leaves the first station in place.
    try {
        store.Set<Station>("ITEM", MakeShared<Station>());
        ADD_FAILURE() << "a taken key was stored again";
    } catch (const JsonReferenceException& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("JsonObjectStore already contains the "));
        EXPECT_THAT(error.what(), testing::EndsWith(" with key ITEM"));
    }
    EXPECT_EQ(store.Get<Station>("ITEM"), station);
    EXPECT_FALSE(store.HasObject(TypeOf<Scalars>(), "item"));
    EXPECT_THROW(store.Get<Scalars>("item"), JsonReferenceException);

    // A record stored under a type that it is not is refused when it is read as that type.
    store.Set(TypeOf<Scalars>(), "7", TypedValue{&TypeOf<Station>(), station.Pointer()});
    // A stored null is an answer: Get returns nullptr for it, where a key absent for that type
    // throws.
    store.Set(TypeOf<Scalars>(), "none", TypedValue{});
    EXPECT_TRUE(store.HasObject(TypeOf<Scalars>(), "7"));
    EXPECT_THROW(store.Get<Scalars>("7"), InvalidCastException);
    EXPECT_EQ(store.Get<Scalars>("none"), nullptr);
}

TEST(JsonContext, CustomSerializersAndFiltersTakeOver) {
    struct Doubling : JsonCustomSerializer {
        TypedValue Deserialize(const Shared<JsonDict>& json, JsonContext&) override {
            TypedValue value = TypeOf<Scalars>().Create();
            // The entry 7 is no object and arrives here as a null dictionary, giving -1. For
            // {"half":2} the result is 4, written back as {"whole":4}.
            value.As<Scalars>()->Number = json ? json->GetInt("half") * 2 : -1;
            return value;
        }
        Shared<JsonDict> Serialize(TypedPointer object, JsonContext&) override {
            return MakeShared<JsonDict>(JsonDict{{"whole", object.As<Scalars>()->Number}});
        }
    };
    JsonContext context;
    context.CustomSerializers.emplace().AddSerializer(TypeOf<Scalars>(), MakeShared<Doubling>());
    context.ShouldFilterField = [](const JsonFieldInfo& field) { return field.SerializedName == "Numbers"; };
    const auto read = JsonApi::Deserialize<Containers>(R"({"Records":[{"half":2},7]})", &context);
    EXPECT_EQ(JsonApi::Serialize(read, &context), R"({"Records":[{"whole":4},{"whole":-1}]})");
}

TEST(JsonContext, AStrictReadNamesEveryProblemAndGoesOn) {
    std::vector<std::string> paths;
    JsonContext context;
    // With this callback set, faults such as "Flag":1, which throws in an ordinary read, are
    // reported with their path and the read continues. Unknown keys and missing required ones are
    // reported as well.
    context.ReportProblem = [&](const JsonProblem& problem) { paths.push_back(problem.Path); };
    const auto read = JsonApi::Deserialize<Containers>(
        R"({"ByName":{"Huge":1},"Records":[{},{"Number":"x","Flag":1,"Plain":"Tow","When":"soon","Nmae":""}],"Counts":{"a":4}})",
        &context);
    JsonApi::Deserialize<Line>(R"({"Stations":[{}]})", &context);
    EXPECT_THAT(paths, ElementsAre("ByName.Huge", "Records[1].Number", "Records[1].Flag", "Records[1].Plain",
                                   "Records[1].When", "Records[1].Nmae", "Stations[0].Id"));
    // Counts follows the faulty record in the text, so its value shows that the read went on.
    EXPECT_EQ(read.Counts->At("a"), 4);
}

TEST(JsonFileSerializer, GivesMarkedFieldsTheirOwnFiles) {
    OrderedMap<std::string, std::string> files;
    // The two callbacks stand in for a disk: the first returns nullopt for a file that does not
    // exist, the second stores a text under its name.
    const JsonFileSerializer serializer(
        [&](const std::string& name) { return files.Contains(name) ? std::optional(files[name]) : std::nullopt; },
        [&](const std::string& name, const std::string& text) { files[name] = text; });
    serializer.SerializeToMultipleFiles(Reflect(Split{.Second = {.Id = "a"}}), "root");
    EXPECT_THAT(files.Keys(), ElementsAre("root", "first", "second"));
    // The root is "{}" because both fields moved to their own files; the null First also gets a
    // file, with "{}".
    EXPECT_THAT(files.Values(), ElementsAre("{}", "{}", R"({"Id":"a"})"));

    files.Remove("first");
    const auto read = serializer.DeserializeFromMultipleFiles(TypeOf<Split>(), "root").As<Split>();
    // A missing file gives a record with its defaults, not a null pointer.
    EXPECT_EQ(read->First->Lives, 3);
    EXPECT_EQ(read->Second.Id, "a");
}

}  // namespace Brantel::MapperTest
