/*
 * Deals chunks from section configs and sections from schedulers, and writes each result as a
 * string of last letters that can be compared at a glance. The configs and schedulers come from
 * test assets and keep state between uses, so the helpers reset or prepare them before they draw.
 * The last test needs no assets of that kind: it passes boundary slots straight to the function
 * that joins them into streaks.
 */
#include "core/random/brantel_random.h"
#include "platform/base/random.h"
#include "runner/track/chunks/chunk.h"
#include "runner/track/sections/base_scheduler.h"
#include "tests/support/expect_log.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class SectionTest : public SceneFixture {
protected:
    /// One letter for each chunk of that many uses.
    std::string Deal(const char* key, int uses) {
        const Shared<SectionConfig> section = Assets::Load<SectionConfig>(key);
        // A section remembers what it dealt across uses, so without the reset an earlier deal of
        // the same key could shift this one.
        section->Reset();
        std::string letters;
        for (int use = 0; use < uses; ++use) {
            // The loop has no step of its own: asking for a chunk is what moves the instance on.
            for (const SectionInstance instance = SectionConfig::MakeInstance(section, _random);
                 instance.HasNextChunk();) {
                const Ref<Chunk> chunk = instance.Iterator->GetNextChunkPrefab(_random);
                letters += chunk ? chunk->ObjectName().back() : '-';
            }
        }
        return letters;
    }

    /// The last letters of the sections that follow the intro.
    std::string Schedule(const char* key, std::initializer_list<int> distances) {
        const Shared<BaseScheduler> scheduler = Assets::Load<BaseScheduler>(key);
        scheduler->Prepare();
        // The first section is the intro; its letter is left out, but it has to be drawn for the
        // others to follow.
        scheduler->GetNextSection(0, _random);
        std::string letters;
        for (const int distance : distances) {
            letters += scheduler->GetNextSection(distance, _random).Section->Name().back();
        }
        return letters;
    }

    static std::string Sorted(std::string text) {
        std::ranges::sort(text);
        return text;
    }

    // The fixed seed makes a run repeatable. Calls within one test share this generator, so each
    // draw depends on those before it.
    BrantelRandom _random{5};
};

TEST_F(SectionTest, EachKindDealsItsChunksInItsOwnWay) {
    {
        // The empty sub-section in the middle answers once with nothing, and is then passed.
        const ExpectError reported(
            "Sub section test_section_empty (index 1) in composite section "
            "test_section_composite returned null chunk");
        EXPECT_EQ(Deal("test_section_composite", 2), "a-ba-b");
    }
    {
        // Asked again once it is through, a composite answers nothing and reports nothing.
        BrantelRandom random{5};
        SectionInstance instance =
            SectionConfig::MakeInstance(Assets::Load<SectionConfig>("test_section_composite"), random);
        // Matches only the part of the message that any sub-section of this composite would share,
        // so a second report from elsewhere in it would raise the count too.
        const ExpectError reported("in composite section test_section_composite returned null chunk");
        while (instance.HasNextChunk())
            instance.Iterator->GetNextChunkPrefab(random);
        EXPECT_EQ(instance.Iterator->GetNextChunkPrefab(random), nullptr);
        EXPECT_EQ(instance.Iterator->GetNextChunkPrefab(random), nullptr);
        EXPECT_EQ(reported.Count(), 1);  // The empty sub-section's, on the way through.
    }
    // Which chunk comes first is left to chance, but after that the two must take strict turns.
    const std::string alternating = Deal("test_section_alternating", 4);
    EXPECT_TRUE(alternating == "abab" || alternating == "baba") << alternating;

    // One use deals the whole deck: c is fixed in front and the rest is shuffled, so only the tail
    // is sorted before comparing.
    const std::string deck = Deal("test_section_deck", 1);
    EXPECT_EQ(deck[0] + Sorted(deck.substr(1)), "cab");
    EXPECT_EQ(Sorted(Deal("test_section_rolling", 6)), "aabbcc");
    // Each run of three must hold a, b and c once, as the bag is refilled only when it is empty.
    // Sorting all six letters together would also accept "aabbcc" as dealt.
    const std::string rolling = Deal("test_section_rolling", 6);
    EXPECT_EQ(Sorted(rolling.substr(0, 3)) + Sorted(rolling.substr(3)), "abcabc");

    // Each use takes its chunk from the bag when it is made, not when it is first asked.
    const Shared<SectionConfig> section = Assets::Load<SectionConfig>("test_section_rolling");
    // Both runs start from the same global seed and a reset section, which gives them the same bag
    // order to compare.
    SeedGlobalRandom(9);
    const std::string inTurn = Deal("test_section_rolling", 3);
    SeedGlobalRandom(9);
    section->Reset();
    std::vector<SectionInstance> uses;
    for (int use = 0; use < 3; ++use) {
        uses.push_back(SectionConfig::MakeInstance(section, _random));
    }
    // If the uses dealt "bca" in turn, asking the last one first must read "acb". Chunks taken
    // only on asking would read "bca" again.
    std::string askedBackwards;
    for (auto use = uses.rbegin(); use != uses.rend(); ++use) {
        askedBackwards += use->Iterator->GetNextChunkPrefab(_random)->ObjectName().back();
        EXPECT_FALSE(use->HasNextChunk());
    }
    EXPECT_EQ(askedBackwards, std::string(inTurn.rbegin(), inTurn.rend()));
}

TEST_F(SectionTest, SchedulersKeepToRepeatsWindowsAndRepeatDistance) {
    // With every distance at 0, only the repeat counts decide: a twice, then b.
    EXPECT_EQ(Schedule("test_scheduler_sequential", {0, 0, 0, 0, 0}), "aabbb");
    // Section a is 540 long and may begin between 500 and 6000; b is the fallback.
    EXPECT_EQ(Schedule("test_scheduler_weighted", {500, 501, 2940, 2941, 6000}), "babab");
}

TEST_F(SectionTest, SlotsJoinIntoStreaksAndAConstraintClaimsItsDepth) {
    const auto tunnel = Assets::Load<BoundarySlotAssetType>("side_tunnel_left");
    using enum SideType;
    const std::vector<ChunkBoundarySlot> slots{{Right, {1, 0, 0}, {}},
                                               {Left, {-1, 0, 0}, tunnel},
                                               {Left, {-1, 0, 4}, {}},
                                               {Left, {-1, 0, 8}, {}},
                                               {Right, {1, 0, 4}, {}}};
    // The left tunnel takes the slots at 0 and 4, although the second names no asset, and the slot
    // at 8 starts a streak of its own. The right slots join although they stand at opposite ends
    // of the input.
    const std::vector<BoundarySlotStreak> expected{
        {Left, {-1, 0, 0}, 2, tunnel}, {Left, {-1, 0, 8}, 1, {}}, {Right, {1, 0, 0}, 2, {}}};
    EXPECT_EQ(ComputeBoundaryStreaks(slots), expected);
}

}  // namespace
}  // namespace Brantel::Testing
