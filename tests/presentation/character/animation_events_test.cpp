/*
 * Checks two parts of character animation: a clip's table of timed events, and the player that
 * runs a menu's idle clips on an animator. The event tests build a table entry by hand, pass
 * Update a made-up time, blend weight and exit flag, and read the names a listener recorded, so
 * they need neither an animator nor running frames. The idle tests put generated clips on a bare
 * animator and watch which one it plays as frames pass and overrides are set and cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/assets/asset.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/menu_idle_animation.h"
#include "runner/modes/game_mode_data.h"
#include "runner/session/tutorial/tutorial_ids.h"
#include "tests/support/scene_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class Heard : public ICharacterAnimationEventListener {
public:
    void OnEventTriggered(const Shared<CharacterAnimationEventType>& type) override { names.push_back(type->Name()); }
    std::vector<std::string> names;
};

Shared<CharacterAnimationEventType> Type(const char* name) {
    auto type = MakeShared<CharacterAnimationEventType>();
    type->SetName(name);
    return type;
}

// Begin is called once the clip and its events are in place, so the entry comes back ready for
// Update. The clip gets no length because the times passed to Update count loops: 2.3 is 0.3 into
// the third pass.
AnimationClipEventInfo Entry(std::vector<CharacterAnimationEventInfo> events, bool loops) {
    AnimationClipEventInfo entry;
    entry.Clip = MakeShared<AnimationClip>();
    entry.Clip->SetLooping(loops);
    entry.Events = std::move(events);
    entry.Begin(false);
    return entry;
}

// The table lists b first, yet a is heard first, as 0.2 comes before 0.5. Traced through: 2.1 is
// before both events, 2.3 passes a, 2.6 passes b, 2.9 finds nothing left, 3.1 is in a new loop and
// 3.25 passes a again.
TEST(ClipEvents, FireOnceALoopInTheirOrderAndAgainAfterTheWrap) {
    Heard heard;
    AnimationClipEventInfo entry = Entry({{{0.5f}, Type("b")}, {{0.2f}, Type("a")}}, true);
    entry.Update(2.1f, &heard, 1, false);
    entry.Update(2.3f, &heard, 1, false);
    entry.Update(2.6f, &heard, 1, false);
    entry.Update(2.9f, &heard, 1, false);
    entry.Update(3.1f, &heard, 1, false);
    entry.Update(3.25f, &heard, 1, false);
    EXPECT_EQ(heard.names, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(ClipEvents, OfEventsAtOneTimeOnlyTheFirstFires) {
    Heard heard;
    AnimationClipEventInfo entry = Entry({{{0.3f}, Type("first")}, {{0.3f}, Type("second")}}, false);
    // This single step from the start to 0.5 passes both events at 0.3, and the one listed first
    // wins.
    entry.Update(0.5f, &heard, 1, false);
    EXPECT_EQ(heard.names, std::vector<std::string>{"first"});
}

TEST(ClipEvents, AWeakBlendOrAnUnmarkedExitFiresNothing) {
    Heard heard;
    AnimationClipEventInfo entry = Entry({{{0.4f}, Type("late")}}, false);
    // The time is past the event's 0.4, but a blend weight of 0.5 is too weak. The refusal does
    // not use the event up, since the last call of the test can still fire it.
    entry.Update(0.5f, &heard, 0.5f, false);
    // Full weight this time, but the state is being left, which counts only when TriggerOnExit is
    // set.
    entry.Update(0.45f, &heard, 1, true);
    EXPECT_TRUE(heard.names.empty());
    entry.TriggerOnExit = true;
    entry.Update(0.45f, &heard, 1, true);
    EXPECT_EQ(heard.names, std::vector<std::string>{"late"});
}

TEST(ClipEvents, WithoutEventsNothingEverFires) {
    Heard heard;
    AnimationClipEventInfo entry = Entry({}, true);
    entry.Update(0.9f, &heard, 1, false);
    entry.Update(1.5f, &heard, 1, true);
    EXPECT_TRUE(heard.names.empty());
}

TEST(ClipEvents, AStatesTableIsFoundByItsOwnClipNotByAnotherOfTheSameName) {
    CharacterAnimationEventTrigger trigger;
    AnimationClipEventInfo entry = Entry({{{0.2f}, Type("step")}}, true);
    entry.Clip->SetName("run");
    // The entry is moved into the trigger below, so its clip is kept here first for the lookup.
    const Shared<AnimationClip> own = entry.Clip;
    trigger.Events().push_back(std::move(entry));
    const auto namesake = MakeShared<AnimationClip>();
    namesake->SetName("RUN");
    // The lookup hands back a pointer into the trigger's own list, and goes by the clip object:
    // the namesake's name differs in case alone and still finds nothing.
    EXPECT_EQ(trigger.GetClipEvents(*own), &trigger.Events().front());
    EXPECT_EQ(trigger.GetClipEvents(*namesake), nullptr);
}

/// The menu's idles on a bare animator.
class MenuIdles : public SceneFixture {
protected:
    static Shared<AnimationClip> Clip(const char* name, float seconds) {
        auto clip = MakeShared<AnimationClip>();
        clip->SetName(name);
        clip->SetLength(seconds);
        return clip;
    }
    // Builds a set with a single entry. The intro may be empty, in which case the loop clip is the
    // first to play.
    static Shared<MenuIdleAnimationSequence> Sequence(std::vector<Shared<AnimationClip>> intro,
                                                      Shared<AnimationClip> loop) {
        auto sequence = MakeShared<MenuIdleAnimationSequence>();
        IdleAnimationSequence entry;
        entry.Type = GameModeIntroType::PlantInvasion;
        entry.Sequence = std::move(intro);
        entry.Loop = std::move(loop);
        sequence->Sequences.push_back(entry);
        return sequence;
    }

    Ref<Animator> _animator = Spawn<Animator>();
};

TEST_F(MenuIdles, IntroClipsPlayOnceThenTheLoopForEver) {
    const auto wave = Clip("wave", 0.5f), stretch = Clip("stretch", 0.5f), breathe = Clip("breathe", 0.5f);
    MenuIdleAnimationPlayer player(Sequence({wave, stretch}, breathe), _animator);
    // The scene's kind of intro has no entry, so the first entry plays.
    EXPECT_EQ(_animator->PlayingClip(), wave);
    std::vector<std::string> played{"wave"};
    // A name is recorded when it differs from the last one, so an intro clip that came back after
    // the loop would show as a fourth entry. The frames must outlast both half-second intros.
    for (int frame = 0; frame < 150; ++frame) {
        RunFrames(1);
        player.Update();
        if (_animator->PlayingClip()->Name() != played.back()) played.push_back(_animator->PlayingClip()->Name());
    }
    EXPECT_EQ(played, (std::vector<std::string>{"wave", "stretch", "breathe"}));
}

TEST_F(MenuIdles, TheCharactersOverrideWinsAndClearingItReturnsToTheModes) {
    const auto mine = Clip("mine", 1), modes = Clip("modes", 1), base = Clip("base", 1);
    // No frame or Update runs in this test, so the constructor and each setter must switch the
    // clip themselves.
    MenuIdleAnimationPlayer player(Sequence({}, base), _animator);
    player.SetGameModeMenuIdleOverride(Sequence({}, modes));
    player.SetCharacterMenuIdleOverride(Sequence({}, mine));
    EXPECT_EQ(_animator->PlayingClip(), mine);
    // Null removes the character's override, and the mode's, set earlier and hidden until now,
    // takes over rather than the base set.
    player.SetCharacterMenuIdleOverride(nullptr);
    EXPECT_EQ(_animator->PlayingClip(), modes);
    player.StopIdleSequence();
    EXPECT_EQ(_animator->PlayingClip(), nullptr);
}

TEST_F(MenuIdles, AnEmptySetPlaysNothing) {
    // With no entries there is no first one to fall back on, and both the constructor and Update
    // must cope with that.
    MenuIdleAnimationPlayer player(MakeShared<MenuIdleAnimationSequence>(), _animator);
    player.Update();
    EXPECT_EQ(_animator->PlayingClip(), nullptr);
}

}  // namespace
}  // namespace Brantel::Testing
