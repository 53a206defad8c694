/*
 * Tests how catalog content becomes objects, from finding an entry by its key to filling described
 * structs from JSON. The tests add entries inline to the catalog, then load them at once through
 * Assets or over later frames through AddressableContent. LineConfig and the wagon types give the
 * reader an enum, an optional, a map, a polymorphic list and a reference to fill, while
 * kAlbumLoader supplies an asset with parts. Handles from AddressableContent move on while frames
 * run, so those tests call RunFrames or RunUntil before they look at a result.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/assets/addressable_content.h"
#include "platform/assets/asset_loader.h"
#include "platform/assets/catalog.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/color.h"
#include "platform/base/describe.h"
#include "platform/base/ordered_map.h"
#include "platform/scene/world.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using AssetsTest = SceneFixture;

enum class Gauge { Narrow, Broad };

// The virtual destructor makes this polymorphic, so a Shared<Wagon> in a list can hold a Sleeper
// and be asked for it with As<Sleeper>().
struct Wagon {
    virtual ~Wagon() = default;
    // Eight bits wide, so content may say 0 to 255; 256 is reported as out of range instead of
    // wrapping round to 0.
    uint8_t Seats = 0;
};
struct Sleeper : Wagon {};

struct LineConfig : ConfigAsset {
    Gauge Track = Gauge::Narrow;
    Color Livery;
    std::optional<Vector2> Extent;
    OrderedMap<Gauge, int> Fares;
    std::vector<Shared<Wagon>> Wagons;
    Shared<LineConfig> Next;
    int Loads = 0;

    // Counts finished loads, which tells an object that is shared from one that was loaded again.
    void OnLoaded() override { ++Loads; }
};

DESCRIBE_ENUM(Gauge, Narrow, Broad);
DESCRIBE(Wagon) {
    FIELD(Seats);
}
DESCRIBE(Sleeper) {}
DESCRIBE(LineConfig) {
    // Content that gives no track, neither itself nor through what it extends, is reported; the
    // other fields may be left out and keep their defaults.
    FIELD(Track, RequiredInContent());
    FIELD(Livery);
    FIELD(Extent);
    FIELD(Fares);
    FIELD(Wagons);
    FIELD(Next);
}

// Builds entries of the kind "test_album" whatever bytes they hold. The order of the parts
// matters: "first" is added first, and it is the one a request by type alone gets.
const AssetLoader kAlbumLoader("test_album", [](const CatalogEntry&) {
    const Shared<Asset> album = MakeShared<Asset>();
    album->AddSubAsset("first", MakeShared<TextAsset>("1"));
    album->AddSubAsset("second", MakeShared<TextAsset>("2"));
    return album;
});

TEST_F(AssetsTest, ThePackagedCatalogKeepsOnlyTheMembersSpecialToEachKindBesideItsFile) {
    int sized = 0;
    for (const auto& [key, entry] : Catalog::All()) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(entry.Kind.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(entry.File));
        for (const char* common : {"kind", "file", "source"}) {
            EXPECT_EQ(entry.Details.Find(common), nullptr) << common;
        }
        EXPECT_THAT(entry.Details.Location(), HasSubstr(key));
        // Without this count the loop would also pass if Details had lost everything, sizes
        // included.
        sized += entry.Details.Find("width") && entry.Details.Find("height") ? 1 : 0;
    }
    EXPECT_GT(sized, 0) << "a picture's size is special to its kind";
}

// Keys are the content's names in lower case, in any script; a key asked for in another case finds the same entry.
TEST_F(AssetsTest, TheCatalogFindsAKeyWhateverItsCase) {
    Catalog::AddInline("Platform_Clock", "text", "");
    Catalog::AddInline("Öffnungszeiten", "text", "");
    // The second of each pair is the key as the catalog stores it, or null where nothing may be
    // found. The umlaut needs lower-casing beyond ASCII, and "platform_clock2" shows that
    // beginning with a known key is not enough.
    const std::pair<const char*, const char*> cases[] = {
        {"platform_clock", "platform_clock"}, {"PLATFORM_CLOCK", "platform_clock"},
        {"Platform_Clock", "platform_clock"}, {"öffnungszeiten", "öffnungszeiten"},
        {"ÖFFNUNGSZEITEN", "öffnungszeiten"}, {"platform_clock2", nullptr},
    };
    for (const auto& [asked, found] : cases) {
        const CatalogEntry* entry = Catalog::Find(asked);
        if (!found) {
            EXPECT_EQ(entry, nullptr) << asked;
            continue;
        }
        ASSERT_NE(entry, nullptr) << asked;
        EXPECT_EQ(entry->Key, found) << asked;
    }
}

TEST_F(AssetsTest, ConfigAssetsExtendAndReferToEachOtherAndAreLoadedOnce) {
    // Enum values match whatever their case, so "broad" gives Gauge::Broad. The wagon written as
    // the bare list [4] fills Seats, its one described field, with 4.
    Catalog::AddInline("main_line", "asset", R"({ "type": "LineConfig", "name": "Main", "track": "broad",
        "livery": "#FF0000", "extent": [3, 4], "fares": { "Broad": 2, "Narrow": 1 },
        "wagons": [[4], { "type": "Sleeper", "seats": 2 }], "next": "branch" })");
    // The type, livery and wagons come from main_line. The null clears the inherited extent, and
    // fares merge by key: Broad goes from 2 to 9 while Narrow stays 1. The name is not inherited,
    // so this one is called "branch" after its key.
    Catalog::AddInline("branch", "asset", R"({ "extends": "main_line", "extent": null, "fares": { "Broad": 9 },
        "next": "main_line" })");

    const Shared<LineConfig> line = Assets::Load<LineConfig>("MAIN_line");
    const Shared<LineConfig> branch = line->Next;
    // The references form a ring, so one that is met while its target is still loading must give
    // that same object, or the load would not end.
    EXPECT_EQ(branch->Next, line);
    EXPECT_EQ(Assets::Load<LineConfig>("branch"), branch);
    // One load for each of the two objects; the references, the extending and the second request
    // add none.
    EXPECT_EQ(line->Loads + branch->Loads, 2);
    EXPECT_EQ(line->Name() + " " + branch->Name(), "Main branch");
    EXPECT_EQ(line->Extent, Vector2(3, 4));
    EXPECT_EQ(branch->Extent, std::nullopt);
    EXPECT_EQ(branch->Livery, Color::Red());
    EXPECT_THAT(branch->Fares, ElementsAre(::testing::Pair(Gauge::Broad, 9), ::testing::Pair(Gauge::Narrow, 1)));
    EXPECT_EQ(branch->Wagons.at(0)->Seats, 4);
    EXPECT_TRUE(branch->Wagons.at(1).As<Sleeper>());
}

TEST_F(AssetsTest, EveryBadValueIsNamed) {
    Catalog::AddInline("note", "text", "");
    Catalog::AddInline("bad", "asset", R"({ "type": "LineConfig", "livery": "#12345", "extent": [1],
        "fares": { "Wide": 1 }, "wagons": [{ "seats": 256 }, { "type": "Gauge" }], "next": "note" })");
    // Both watchers must stand before the load, as it is the load that logs the messages.
    const ExpectError errors("bad");
    const LogCapture log;
    // A bad value is logged and the reading goes on, so one call yields seven messages, with the
    // missing required field last.
    Assets::Load<LineConfig>("bad");
    EXPECT_THAT(log.Messages(),
                ElementsAre("bad: livery: \"#12345\" is no colour", "bad: extent: expected a list of 2 numbers",
                            "bad: fares.Wide: \"Wide\" is no Gauge; expected one of Narrow, Broad",
                            "bad: wagons[0].seats: 256 is out of range", "bad: wagons[1].type: \"Gauge\" is no Wagon",
                            "bad: next: the asset \"note\" is no LineConfig", "bad: LineConfig needs \"Track\""));

    // An entry that extends itself has no base to start from, so this load throws where the bad
    // values above were logged.
    Catalog::AddInline("ring", "asset", R"({ "extends": "ring" })");
    EXPECT_THAT([] { Assets::Load<Asset>("ring"); }, ::testing::ThrowsMessage<ContentException>(HasSubstr("a cycle")));
}

TEST_F(AssetsTest, SubAssetsAreFoundByNameOrTypeAndKeepTheirOwnerLoaded) {
    Catalog::AddInline("album", "test_album", "");
    // A Ref does not keep its asset loaded, which lets the test watch the album go.
    const Ref<Asset> album = Assets::Load<Asset>("album").Get();
    Shared<TextAsset> second = Assets::Load<TextAsset>("album#Second");
    EXPECT_EQ(second->AssetKey(), "album#second");
    // The album itself is no TextAsset, so the plain key gives its first part of that type.
    EXPECT_EQ(Assets::Load<TextAsset>("album")->Text(), "1");
    EXPECT_FALSE(Assets::Find<TextAsset>("album#third"));
    EXPECT_FALSE(TextAsset(*second).IsFromContent());

    // The album has no holder of its own here: the part in second keeps it loaded, and once that
    // is let go the next call unloads it.
    Assets::UnloadUnused();
    EXPECT_TRUE(album);
    second = nullptr;
    Assets::UnloadUnused();
    EXPECT_FALSE(album);
}

TEST_F(AssetsTest, AddressableLoadsFinishInALaterFrameAndFailQuietly) {
    Catalog::AddInline("note", "text", "hello");
    // Even though the note is loaded already, the handle for it below is not done until a frame
    // has run.
    Assets::Load<TextAsset>("note");
    const auto note = AddressableContent::Load<TextAsset>("Note");
    const auto wrongType = AddressableContent::Load<LineConfig>("note");
    const auto missing = AddressableContent::Load<TextAsset>("nothing");
    // Taken before the load ends, to show that a task handed out early still receives the result.
    const Task<Shared<TextAsset>> task = note.GetTask();
    EXPECT_FALSE(note.IsDone());

    RunFrames();
    EXPECT_EQ(task.Result()->Text(), "hello");
    EXPECT_EQ(note.Progress(), 1.0f);
    EXPECT_EQ(wrongType.Status(), ContentStatus::Failed);
    EXPECT_EQ(missing.GetTask().Result(), nullptr);
    note.Release();
    EXPECT_FALSE(note.IsValid() || note.Result());
}

TEST_F(AssetsTest, AHigherPriorityGoesAheadAndAHighLoadingPriorityLoadsMoreInAFrame) {
    // Two loads fit into a frame of normal priority, seven into one of high priority.
    TestClock().SetBudgetCheckCost(TimeSpan::FromMilliseconds(5));
    Catalog::AddInline("yard", "scene", R"({ "children": { "shed": {} } })");
    std::vector<ContentHandle<Shared<TextAsset>>> notes;
    for (int i = 0; i < 6; ++i) {
        const std::string key = "note" + std::to_string(i);
        Catalog::AddInline(key, "text", key);
        notes.push_back(AddressableContent::Load<TextAsset>(key));
    }
    // Asked for last but with priority 100, the scene goes first: the two loads of the first frame
    // are the yard and note0, and note1 waits. At high priority the five notes left over fit into
    // the seven loads of the next frame.
    const auto yard = AddressableContent::LoadScene("yard", 100);

    RunFrames();
    EXPECT_TRUE(yard.IsDone());
    EXPECT_TRUE(notes[0].IsDone());
    EXPECT_FALSE(notes[1].IsDone());
    AddressableContent::SetLoadingPriority(LoadingPriority::High);
    RunFrames();
    EXPECT_TRUE(notes[5].IsDone());
}

TEST_F(AssetsTest, AnUnloadWaitsForTheLoadAndEndsWithTheObjectsGone) {
    Catalog::AddInline("yard", "scene", R"({ "children": { "shed": {} } })");
    // The unload is asked for while the scene is still loading, so it has to let the load finish
    // before it can remove the objects.
    const Task<> unload = AddressableContent::UnloadScene(AddressableContent::LoadScene("yard"));
    ASSERT_TRUE(RunUntil([&] { return unload.IsCompleted(); }));
    EXPECT_TRUE(World::Roots().empty());

    // A missing scene logs an error, unlike the missing asset of the quiet loads above, and it
    // must be expected before the frames run.
    const ExpectError error("there is no scene");
    const auto missing = AddressableContent::LoadScene("nothing");
    RunFrames();
    EXPECT_EQ(missing.Status(), ContentStatus::Failed);
}

}  // namespace
}  // namespace Brantel::Testing
