/*
 * Checks how JSON templates become objects: how layers override each other, how references and
 * callbacks are wired, how copies are made, and how faults are reported. A few small components
 * are described by field and method so that content can name them, and templates are registered
 * inline under keys before they are loaded. Faults within a single object are logged and the rest
 * still loads, while an unreadable file or a cycle makes the load throw. Errors are part of the
 * checked result, so expected ones are declared before the load that causes them.
 */
#include <gmock/gmock.h>

#include "platform/assets/catalog.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/scene/callback_list.h"
#include "platform/scene/layer_table.h"
#include "platform/scene/object_recipe.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ::testing::ElementsAre;

struct Sign : Component {
    std::string Words;
    int Size = 1;
};
struct NeonSign : Sign {};

// Where content names no caption, the reference is bound by looking for a Sign at or below the
// lever. None is an error, and so are several.
struct Lever : Component {
    Ref<Sign> Caption;
    CallbackList<int> Pulled;
};

struct Stop {
    Ref<SceneObject> Place;
};

// Brake must be bound, while Spare may stay empty. Heard and SceneOfFirstSpawn are left out of the
// description, so content cannot set them.
struct Station : Component {
    Ref<Lever> Brake;
    Ref<Lever> Spare;
    std::vector<Shared<Stop>> Stops;
    std::vector<std::string> Heard;
    Ref<WorldScene> SceneOfFirstSpawn;

    void Ring() { Heard.push_back("ring"); }
    void Count(int number) { Heard.push_back(std::to_string(number)); }
    void Visit(Ref<SceneObject> place) { Heard.push_back(place->Path()); }
    // Notes the scene that receives an object made inside a hook, which may differ from the active
    // one while a scene loads.
    void OnCreated() override { SceneOfFirstSpawn = &SceneObject::Create("spawned")->GetScene(); }
};

DESCRIBE(Sign) {
    FIELD(Words);
    FIELD(Size);
}
// Adds no fields, yet the description is needed for content to name the type. Words and Size come
// from Sign.
DESCRIBE(NeonSign) {}
DESCRIBE(Lever) {
    FIELD(Caption);
    FIELD(Pulled);
}
// Described so that lists can hold it, but not a component. Content that puts it among the
// components is refused.
DESCRIBE(Stop) {
    FIELD(Place);
}
DESCRIBE(Station) {
    FIELD(Brake);
    FIELD(Spare, OptionalReference());
    FIELD(Stops);
    METHOD(Ring);
    METHOD(Count);
    METHOD(Visit);
}

const TemplateShorthand kWords("testWords", "Sign", "words");
// The bones exist only once the builder has run on the new object, yet overrides must be able to
// reach them by name.
const TemplateShorthand kBones("testBones", [](const ContentNode& value, ObjectRecipe& object) {
    object.SetBuilder(value, [](SceneObject& root) { SceneObject::Create("hand", SceneObject::Create("arm", root)); });
});

class TemplateTest : public SceneFixture {
protected:
    TemplateTest() {
        // The exposed name lets an extending template set the caption's size without knowing the
        // path to it.
        Catalog::AddInline("test/lever", "template", R"({
            "components": { "Lever": {} }, "exposes": { "big": "caption:Sign.size" },
            "children": { "caption": { "testWords": "pull", "Sign.size": 2 }, "knob": {} } })");
        // The raw string needs a delimiter of its own, since "Station.Count(7)" contains the two
        // characters that would end a plain one. The brake is not named, so it binds to the one
        // Lever below. The @ makes spare refer to the template itself instead of an object inside
        // this one.
        Catalog::AddInline("test/station", "template", R"json({
            "components": { "Station": { "spare": "@test/lever", "stops": [{ "place": "yard" }] } },
            "children": { "yard": { "layer": "UI", "children": { "brake": { "extends": "test/lever", "Lever.pulled":
                ["Station.Ring", "Station.Count", "Station.Count(7)", "Station.Visit(knob)",
                 "knob:SceneObject.SetActive(false)"] } } } } })json");
    }

    static std::vector<std::string> ChildNames(const Ref<SceneObject>& object) {
        std::vector<std::string> names;
        std::ranges::transform(object->ChildSpan(), std::back_inserter(names), &SceneObject::Name);
        return names;
    }
};

TEST_F(TemplateTest, EachLayerOverridesTheOneItExtends) {
    // Included beside the template that is extended, so its tag and its child join those of the
    // lever.
    Catalog::AddInline("test/lamp", "template", R"({ "tag": "Lit", "children": { "lamp": { "active": false } } })");
    const Ref<SceneObject> object = SpawnJson(R"({
        "testWords": "push", "big": 5, "extends": "test/lever", "include": "test/lamp", "name": "Switch",
        "position": [1, 2, 3], "scale": 2, "testBones": true,
        "children": { "knob": null, "plate": { "before": "caption" }, "twin": "test/lever" },
        "overrides": { "twin/caption": { "components": { "NeonSign": {} } }, "hand": { "testWords": "ring" } } })");

    EXPECT_EQ(object->Name(), "Switch(Clone)");
    EXPECT_EQ(object->Tag(), "Lit");
    // Built bones come first, plate goes in before caption, and the null removes knob. The
    // included lamp precedes twin, which the outermost layer adds.
    EXPECT_THAT(ChildNames(object), ElementsAre("arm", "plate", "caption", "lamp", "twin"));
    // Twin sits at its parent's origin, so one unit up is doubled by the scale and added to (1, 2,
    // 3), giving (1, 4, 3).
    EXPECT_EQ(object->Find("twin")->GetTransform().TransformPoint(Math::kUp), Vector3(1, 4, 3));
    EXPECT_FALSE(object->Find("lamp")->IsActiveSelf());

    const Ref<Sign> caption = object->GetComponent<Lever>()->Caption;
    // The outer testWords wins over "pull", and big replaces the size of 2, although both are
    // written ahead of the extends key.
    EXPECT_EQ(caption->Words, "push");
    EXPECT_EQ(caption->Size, 5);
    // The NeonSign takes the place of the Sign and keeps the words already set for it. The lever's
    // reference follows to the new component.
    EXPECT_EQ(object->Find("twin")->GetComponent<Lever>()->Caption.As<NeonSign>()->Words, "pull");
    EXPECT_EQ(object->Find("arm/hand")->GetComponent<Sign>()->Words, "ring");
}

TEST_F(TemplateTest, ACopyPointsInsideItselfAndTheTemplateStaysInert) {
    const Ref<Station> original = Assets::Load<SceneTemplate>("test/station")->Root()->GetComponent<Station>();
    const Ref<Station> copy = Instantiate(original);
    // The second copy is made from a live object and placed inside the first one, so a reference
    // that strayed to the wrong station would show below.
    const Ref<Station> copyOfCopy = Instantiate(copy, copy->Brake);

    EXPECT_FALSE(original->IsCreated());
    EXPECT_TRUE(copy->IsCreated());
    // The sign of the id tells the two kinds apart: positive for the template's objects, negative
    // for spawned ones.
    EXPECT_GT(original->GetObject().InstanceId(), 0);
    EXPECT_LT(copy->GetObject().InstanceId(), 0);
    for (const Ref<Station>& station : {original, copy, copyOfCopy}) {
        EXPECT_EQ(station->GetObject().Find("yard/brake"), &station->Brake->GetObject());
        // The stops are shared objects, so each copy needs a Stop of its own, or the places of all
        // three would be the same object.
        EXPECT_EQ(station->GetObject().Find("yard"), station->Stops.at(0)->Place);
        // Spare points outside the copied tree and therefore stays the same in all three.
        EXPECT_EQ(station->Spare, original->Spare);
    }
    EXPECT_TRUE(copy->Spare->GetObject().IsTemplate());
    // The layer is set on yard alone, and the caption two levels below takes it over.
    EXPECT_EQ(copy->Brake->Caption->GetObject().Layer(), LayerTable::kUI);

    copy->Brake->Pulled.Add(copy.Get(), [&](int) { copy->Heard.push_back("listener"); });
    copy->Brake->Pulled(3);
    // Callbacks from content run in the order written, before the listener added in code. Ring
    // drops the argument, Count gets the 3, and the written 7 replaces it in the next call.
    EXPECT_THAT(copy->Heard, ElementsAre("ring", "3", "7", "station(Clone)/yard/brake/knob", "listener"));
    EXPECT_FALSE(copy->GetObject().Find("yard/brake/knob")->IsActiveSelf());
    EXPECT_TRUE(original->Heard.empty() && copyOfCopy->Heard.empty());
}

TEST_F(TemplateTest, ASceneIsWiredAcrossItsRootsAndTakesWhatItsHooksSpawn) {
    Catalog::AddInline("test_depot", "scene", R"({ "children": {
        "station": { "components": { "Station": { "brake": "signal" } } }, "signal": "test/lever" } })");
    const Ref<WorldScene> older = World::CreateScene("older");
    // Scene names are matched without regard to case.
    const Ref<WorldScene> scene = World::LoadScene("Test_Depot");
    RunFrames();

    const Ref<Station> station = scene->Find("station")->GetComponent<Station>();
    EXPECT_EQ(scene->Find("signal"), &station->Brake->GetObject());
    EXPECT_FALSE(station->Spare);
    // The station's hook spawns into the scene being loaded, although the older one stays active
    // throughout.
    EXPECT_EQ(station->SceneOfFirstSpawn, scene);
    EXPECT_EQ(older, &World::ActiveScene());
}

TEST_F(TemplateTest, AFaultIsLoggedWithItsPlaceAndTheRestLoads) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({ "colour": 1 })", "bad.colour: unknown key"},
        {R"({ "components": { "Sing": {} } })", "bad.components.Sing: unknown component"},
        {R"({ "components": { "Stop": {} } })", "Stop is no component"},
        {R"({ "components": { "Sign": { "word": "" } } })", "Sign.word: Sign has no field \"word\"; it has enabled, W"},
        {R"({ "Sign.size": 1.5 })", "bad.Sign.size: expected a whole number"},
        {R"({ "layer": "Attic" })", "bad.layer: there is no layer"},
        {R"({ "extends": "test/nothing" })", "bad.extends: there is no template"},
        {R"({ "children": { "knob": null } })", "no such child"},
        {R"({ "extends": "test/lever", "overrides": { "nob": {} } })", "overrides.nob: inline1/bad has no descendant"},
        {R"({ "components": { "Lever": {} } })",
         "bad.components.Lever: \"Caption\" of the Lever on inline1/bad is unb"},
        {R"({ "Lever.caption": "nowhere" })", "found no object \"nowhere\""},
        {R"({ "Lever.caption": "good" })", "inline1/good has no Sign"},
        {R"({ "components": { "Lever": {} }, "children": { "a": "test/lever", "b": "test/lever" } })", "write a path"},
        {R"({ "extends": "test/lever", "Lever.pulled": "Station.Ring" })", "no object of inline1 has a Station"},
        {R"({ "extends": "test/lever", "Lever.pulled": "Sign.Glow" })", "Sign.Glow is no described method"},
        {R"({ "extends": "test/lever", "Lever.pulled": "Sign.SetEnabled" })", "needs an argument"},
        {R"({ "extends": "test/lever", "Lever.pulled": ["Ring"] })", "pulled[0]: \"Ring\" is not of the form"},
    };
    for (int number = 0; const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        const std::string key = fmt::format("case{}/inline1", ++number);
        // The faulty object gets a healthy sibling, which must still be there after loading.
        // Messages name the root inline1, the last part of the key.
        Catalog::AddInline(key, "template", fmt::format(R"({{ "children": {{ "bad": {}, "good": {{}} }} }})", json));
        const ExpectError place(key + ": children.bad");
        const LogCapture log;
        EXPECT_TRUE(Assets::Load<SceneTemplate>(key)->Instantiate()->Find("good"));
        // Exactly one message may appear, so a fault must not cause further complaints.
        EXPECT_THAT(log.Messages(), ElementsAre(::testing::HasSubstr(message)));
    }
}

TEST_F(TemplateTest, ABrokenFileOrACycleFailsTheLoad) {
    // Valid by itself. It closes a circle only when "broken" extends it, as in the last case.
    Catalog::AddInline("test/back", "template", R"({ "children": { "x": { "include": "broken" } } })");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"name\": }", "broken: parse error at line 2"},
        {R"({ "children": { "a": {}, "a": {} } })", "broken: children: \"a\" is written twice"},
        {"[]", "expected a map"},
        {R"({ "extends": "test/back" })", "test/back: children.x.include: a cycle: broken -> test/back -> broken"},
    };
    for (const auto& [json, message] : cases) {
        // The key is reused, so a failed load must leave nothing behind that would hide the next
        // text.
        Catalog::AddInline("broken", "template", json);
        EXPECT_THAT([] { Assets::Load<SceneTemplate>("broken"); },
                    ::testing::ThrowsMessage<ContentException>(::testing::HasSubstr(message)));
    }
}

TEST_F(TemplateTest, AnAbstractTemplateLeavesItsReferencesToThoseThatExtendIt) {
    Catalog::AddInline("test/frame", "template", R"({ "abstract": true, "components": { "Lever": {} } })");
    // An abstract template cannot be found as an asset, and its unbound caption is not reported
    // here.
    EXPECT_FALSE(Assets::Find<SceneTemplate>("test/frame"));
    EXPECT_TRUE(SpawnJson(R"({ "extends": "test/frame", "testWords": "own" })")->GetComponent<Lever>()->Caption);
    // The extending template is not abstract itself, so the missing Sign now counts as an error.
    const ExpectError error("unbound");
    SpawnJson(R"({ "extends": "test/frame" })");
}

}  // namespace
}  // namespace Brantel::Testing
