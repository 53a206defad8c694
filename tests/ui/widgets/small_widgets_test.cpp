/*
 * Checks the smaller widgets one by one: storyboard frames, clickable links, a divider's caption,
 * a pooled element spawner and a viewport watcher. The storyboard tests call plain functions and
 * need no scene, while the others show one through the fixture and step frames to let the widgets
 * react. The spawner test leans on a static counter shared by all spawners, so it reads the
 * current number first and derives the pool names from it.
 */
#include "core/pooling/pool_manager.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/texture.h"
#include "tests/ui/widgets/widget_fixture.h"
#include "ui/widgets/animation/storyboard.h"
#include "ui/widgets/layout/ui_element_spawner.h"
#include "ui/widgets/layout/viewport_catcher.h"
#include "ui/widgets/text/caption_widgets.h"
#include "ui/widgets/text/text_widgets.h"

namespace Brantel::Vovezur {
namespace {

using SmallWidgets = WidgetFixture;

TEST(StoryboardClip, ShowsTheFrameOfItsShareOfTheClipAndHoldsTheLastToTheEnd) {
    StoryboardClip clip;
    clip.Duration = 2;
    EXPECT_FALSE(clip.FrameAt(1)) << "a clip without frames shows nothing";
    for (int i = 0; i < 10; ++i) {
        clip.Frames.push_back(MakeShared<Texture>(1, 1, PixelFormat::R8));
    }
    // Ten frames over 2 seconds last 0.2 each, so the index is time / 2 * 10 rounded down: 0.19
    // still gives 0 and 1.79 gives 8. Time 2 would give 10, one past the end, and is held at 9.
    const std::pair<float, int> cases[] = {{0, 0}, {0.19f, 0}, {0.2f, 1}, {1, 5}, {1.79f, 8}, {1.8f, 9}, {2, 9}};
    for (const auto& [time, frame] : cases) {
        EXPECT_EQ(clip.FrameAt(time), clip.Frames[frame]) << time;
    }
}

TEST(StoryboardTrack, EveryClipWritesInTurnSoTheLastOneWithFramesShows) {
    const auto frames = [](int count) {
        std::vector<Shared<Texture>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(MakeShared<Texture>(1, 1, PixelFormat::R8));
        return made;
    };
    // The third clip keeps no frames. Coming last, it would blank the image if an empty clip wrote
    // anything.
    std::vector<StoryboardClip> clips(3);
    clips[0] = {.Start = 0, .Duration = 2, .Frames = frames(4)};
    clips[1] = {.Start = 2, .Duration = 2, .Frames = frames(4)};
    EXPECT_EQ(StoryboardTrack::ShownFrame(clips, 1), clips[1].Frames[0]) << "a clip yet to begin holds its first frame";
    // Time 3 is 1 second into a clip of 2 seconds and 4 frames: 1 / 2 * 4 is frame 2.
    EXPECT_EQ(StoryboardTrack::ShownFrame(clips, 3), clips[1].Frames[2]);
    EXPECT_EQ(StoryboardTrack::ShownFrame(clips, 9), clips[1].Frames[3]) << "an ended clip holds its last frame";
    EXPECT_FALSE(StoryboardTrack::ShownFrame({StoryboardClip{}}, 1)) << "no frames leave the image as it was";
}

TEST_F(SmallWidgets, ALinkWatcherReadsItsOwnLabelWhenGivenNone) {
    Show(R"("words": {"literal": "<link=a>first</link><br>plain<br><link=b>second</link>", "fontSize": 50,
                      "components": {"RichTextClickLink": {}}})");
    std::vector<std::pair<std::string, int>> clicked;
    Get<RichTextClickLink>("words").OnLinkClicked.Add(
        [&](const std::string& id, int index) { clicked.emplace_back(id, index); });
    // The three lines are centred on the screen, so 960 falls on the plain middle line and 900 on
    // the one below it, which holds the second link, index 1.
    Tap({540, 960});
    EXPECT_TRUE(clicked.empty()) << "a tap beside every link";
    Tap({540, 900});
    EXPECT_EQ(clicked, (std::vector<std::pair<std::string, int>>{{"b", 1}}));
}

TEST_F(SmallWidgets, ADividerShowsItsCaptionAsItStands) {
    Show(R"("divider": {"size": [600, 60], "components": {"TextDividerWidget": {"titleText": "caption"}},
                        "children": {"caption": {"extends": "kit/label", "text": "ui.common.ok"}}})");
    Get<TextDividerWidget>("divider").SetText("ui.common.ok");
    Step();
    // The caption must hold the very characters passed in, not a text looked up by them as a key.
    EXPECT_EQ(Get<TextLabel>("caption").Text(), "ui.common.ok");
}

TEST_F(SmallWidgets, ASpawnerTakesThePoolOfItsNumberedNameAndWipesItOnlyWhenToldTo) {
    Show(R"("template": {"active": false, "size": 10},
            "taker": {"components": {"UIElementSpawner": {"spawnPoolName": "Shelf", "wipeOnDestroy": true}}},
            "keeper": {"components": {"UIElementSpawner": {"spawnPoolName": "Shelf"}}})");
    // Read after the scene is up, and the taker still gets this number plus one: a spawner draws
    // its number no earlier than its first Spawn. The taker therefore has to spawn before the
    // keeper, which gets the number after it.
    const int next = UIElementSpawner::StaticCounter + 1;
    const Ref<SpawnPool> existing = PoolManager::Pools().Create(fmt::format("Shelf{}", next));
    const Ref<SceneObject> taken = Get<UIElementSpawner>("taker").Spawn(Ref<SceneObject>(&Named("template")));
    EXPECT_TRUE(existing->IsSpawned(taken));
    const Ref<SceneObject> kept = Get<UIElementSpawner>("keeper").Spawn(Ref<SceneObject>(&Named("template")));
    ASSERT_TRUE(PoolManager::Pools().Find(fmt::format("Shelf{}", next + 1)));

    // The taker goes with its whole object, the keeper loses only its spawner component.
    Named("taker").Destroy();
    Named("keeper").GetComponent<UIElementSpawner>()->DestroyComponent();
    Step();
    EXPECT_FALSE(taken) << "wiped with its spawner, though in use";
    // Wiping clears the elements and leaves the pool itself, so the test removes the pool it
    // created.
    EXPECT_TRUE(existing);
    EXPECT_TRUE(kept) << "a spawner that is not to wipe leaves its elements";
    existing->GetObject().Destroy();
}

// It checks every frame, told or not: one told from the start hears of its first check, though nothing changed, and
// one told later hears only of what changes from then on.
TEST_F(SmallWidgets, AViewportCatcherWatchesFromItsFirstFrameAndReportsChanges) {
    Show(R"("early": {"size": 100, "active": false, "components": {"ViewportCatcher": {"areaToCatchRect": "."}}},
            "late": {"size": 100, "components": {"ViewportCatcher": {"areaToCatchRect": "."}}})");
    std::vector<bool> earlyHeard;
    std::vector<bool> lateHeard;
    Get<ViewportCatcher>("early").SetRenderElements(
        nullptr, [&](bool inside) { earlyHeard.push_back(inside); }, nullptr);
    Named("early").SetActive(true);
    Step(3);
    // Three frames have already been checked by now, so being inside is no news and the late
    // callback stays silent.
    Get<ViewportCatcher>("late").SetRenderElements(nullptr, [&](bool inside) { lateHeard.push_back(inside); }, nullptr);
    Step(3);
    EXPECT_EQ(earlyHeard, std::vector<bool>{true});
    EXPECT_TRUE(lateHeard.empty());

    for (const char* name : {"early", "late"})
        Get<RectTransform>(name).SetAnchoredPosition({5000, 0});
    // Two frames but one report each: the second check finds nothing changed.
    Step(2);
    EXPECT_EQ(earlyHeard, (std::vector<bool>{true, false}));
    EXPECT_EQ(lateHeard, std::vector<bool>{false});
}

}  // namespace
}  // namespace Brantel::Vovezur
