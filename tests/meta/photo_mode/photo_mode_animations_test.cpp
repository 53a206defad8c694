/*
 * Checks which animation is picked for a requested key when an outfit's list and a shared list may
 * both offer one. Each parameter row says which lists are filled and what should come out; the
 * test builds the lists from named clips, calls GetAnimationType and compares the type, the clip
 * and the props flag. The clip names carry their list of origin, so a Dance from the wrong list is
 * told apart.
 */
#include "meta/photo_mode/photo_mode_animations.h"

#include <gtest/gtest.h>

#include <vector>

#include "meta/inventory/characters/character_data.h"
#include "platform/animation/animation_clip.h"
#include "presentation/character/character_outfit_visuals.h"

namespace Brantel::Vovezur {
namespace {

using Key = PhotoModeAnimationKey;

Shared<AnimationClip> Clip(const char* name) {
    auto clip = MakeShared<AnimationClip>();
    clip->SetName(name);
    return clip;
}

PhotoModeAnimation Entry(Key key, const Shared<AnimationClip>& clip, bool propsVisible = true) {
    return {.Key = key, .PropsVisible = propsVisible, .Sequence = {clip}};
}

// One row of the table: the key asked for, which lists are filled, and the expected result. A null
// clip means that no sequence is expected.
struct ChoiceCase {
    const char* name;
    Key asked;
    bool withOutfit;
    bool withShared;
    const char* clip;
    PhotoAnimationType type;
};

class PhotoModeAnimationChoiceTest : public testing::TestWithParam<ChoiceCase> {};

// The outfit holds Dance and Surf, the shared list Dance and Run: the outfit's own entry wins, then the shared one,
// then the first of the outfit, then the first shared, and with neither list nothing.
TEST_P(PhotoModeAnimationChoiceTest, TheOutfitsEntryWinsThenTheSharedOneThenTheFirstOfEach) {
    const ChoiceCase& test = GetParam();
    const Shared<AnimationClip> outfitDance = Clip("outfit_dance");
    const Shared<AnimationClip> outfitSurf = Clip("outfit_surf");
    const Shared<AnimationClip> sharedDance = Clip("shared_dance");
    const Shared<AnimationClip> sharedRun = Clip("shared_run");
    std::vector<PhotoModeAnimation> outfit;
    // Surf is the one entry that hides its props, so the flag is seen to come from the chosen
    // entry and not from a fixed value.
    if (test.withOutfit) outfit = {Entry(Key::Dance, outfitDance), Entry(Key::Surf, outfitSurf, false)};
    std::vector<PhotoModeAnimation> shared;
    if (test.withShared) shared = {Entry(Key::Dance, sharedDance), Entry(Key::Run, sharedRun)};

    const PhotoModeAnimator chosen = PhotoModeAnimationUtils::GetAnimationType(test.asked, outfit, shared);

    EXPECT_EQ(chosen.Type(), test.type);
    // The row without lists ends here, since front() below must not be called on an empty
    // sequence.
    if (test.clip == nullptr) {
        EXPECT_TRUE(chosen.Sequence().empty());
        EXPECT_FALSE(chosen.PropsVisible());
        return;
    }
    ASSERT_EQ(chosen.Sequence().size(), 1u);
    EXPECT_EQ(chosen.Sequence().front()->Name(), test.clip);
    // The string_view makes this compare the characters; two plain char pointers would compare
    // addresses.
    EXPECT_EQ(chosen.PropsVisible(), std::string_view(test.clip) != "outfit_surf");
}

// Crew is in neither list, so it exercises the fallback: with both lists filled it gives
// outfit_dance and the Character type, and with the shared list alone it gives shared_dance and
// the Shared type. The lambda turns each row's name into the test's suffix, so names must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, PhotoModeAnimationChoiceTest,
    testing::Values(ChoiceCase{"InBoth", Key::Dance, true, true, "outfit_dance", PhotoAnimationType::Character},
                    ChoiceCase{"OutfitOnly", Key::Surf, true, true, "outfit_surf", PhotoAnimationType::Character},
                    ChoiceCase{"SharedOnly", Key::Run, true, true, "shared_run", PhotoAnimationType::Shared},
                    ChoiceCase{"NeitherTakesTheOutfitsFirst", Key::Crew, true, true, "outfit_dance",
                               PhotoAnimationType::Character},
                    ChoiceCase{"NeitherWithoutOutfitTakesTheFirstShared", Key::Crew, false, true, "shared_dance",
                               PhotoAnimationType::Shared},
                    ChoiceCase{"NoListsPlayNothing", Key::Dance, false, false, nullptr, PhotoAnimationType::None}),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Brantel::Vovezur
