/*
 * Boots the game, sends it the events of a run and checks which clips end up playing or which
 * pitch and variation a sound would use. Most tests dispatch through EventProvider or call the
 * model's event handler, run one frame, and then search the audio sources of the whole world by
 * clip name. Because that search sees everything that is playing, leftovers are silenced before a
 * check that they could disturb. The remaining tests read audio assets directly and add small
 * assets to the catalog to cover mappings that are duplicated or absent.
 */
#include <cmath>

#include "core/audio/audio_clip_info.h"
#include "core/events/event_provider.h"
#include "core/variables/variable_provider.h"
#include "platform/animation/animation_clip.h"
#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/assets/catalog.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/scene_template.h"
#include "platform/scene/world.h"
#include "presentation/audio/audio_handler.h"
#include "presentation/audio/character_animation_audio.h"
#include "presentation/audio/character_audio.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/character_graphics.h"
#include "presentation/character/character_graphics_controller.h"
#include "runner/character/character_info.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/character/stumble/death_cause.h"
#include "runner/powers/boards/main_hoverboard_system.h"
#include "runner/track/entities/entity_type.h"
#include "tests/support/expect_log.h"
#include "tests/support/game/game_fixture.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

class CharacterSounds : public GameFixture {
protected:
    void SetUp() override {
        Boot();
        // Silences what booting started, so that a clip found later was started by the test's own
        // events or by the running game.
        AudioHandler::Instance()->StopAllSources();
    }

    // Turns a pitch factor into semitones: 1 gives 0, 2 gives 12 and 0.5 gives -12.
    static float Semitones(float pitch) { return 12 * std::log2(pitch); }
    // Each call picks up a coin and so moves the pitch sequence on; it is not a mere query. The
    // pitch is read back from the shared coin asset, with 12 added so that an unchanged pitch of 1
    // reads as 12.
    static float CoinSemitones(bool inAir) {
        EventProvider::Audio_CoinPickUp.DispatchEvent(inAir);
        return Semitones(Assets::Load<AudioClipInfo>("snd_coin")->MinPitch) + 12;
    }
    /// The clips that the pool is playing.
    static std::vector<std::string> Playing() {
        // A clip playing on two sources is listed twice, which lets a test notice a sound started
        // more than once. Sources without a clip are skipped.
        std::vector<std::string> clips;
        for (const Ref<AudioSource>& source : World::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) clips.push_back(source->Clip()->Name());
        }
        return clips;
    }
    static bool IsPlaying(std::string_view clip) {
        const std::vector<std::string> playing = Playing();
        return std::ranges::find(playing, clip) != playing.end();
    }
};

TEST_F(CharacterSounds, AirborneCoinsClimbASemitoneEachUpToTheTopAndAGroundCoinStartsAgain) {
    EXPECT_NEAR(CoinSemitones(false), 12, 1e-3);
    for (int coin = 1; coin <= 20; ++coin) {
        // The first airborne coin gives 13 and the sixteenth 28; coins 17 to 20 stay at 28.
        EXPECT_NEAR(CoinSemitones(true), std::min(12 + coin, 28), 1e-3) << coin;
    }
    EXPECT_NEAR(CoinSemitones(false), 12, 1e-3);
    // The climb starts over at 13, which shows that the ground coin cleared the count and did not
    // just play low once.
    EXPECT_NEAR(CoinSemitones(true), 13, 1e-3);
}

TEST_F(CharacterSounds, ALaneChangeOnFootSoundsItsSideAndBoostersSoundByTier) {
    EventProvider::Motor_LaneChangeStarted.DispatchEvent(1);
    RunFrames(1);
    EXPECT_TRUE(IsPlaying("sfx_dodge"));

    // The booster's source sits on the same object as CharacterAudio, so it can be watched
    // directly instead of by clip name.
    const Ref<AudioSource> jetpack = MainCharacterMotor()->GetComponent<CharacterAudio>()->GetComponent<AudioSource>();
    ASSERT_TRUE(jetpack);
    VariableProvider::GetInt(IntVariableId::HeadstartTier)->SetValue(4);
    {
        // The block ends the capture before the valid tier is tried. Tier 4 has no sound, and the
        // handler must log that and leave the source silent.
        LogCapture log;
        EventProvider::Powerup_HeadstartEngaged.DispatchEvent();
        EXPECT_TRUE(log.Contains("Cannot find headstart audio for tier 4"));
    }
    EXPECT_FALSE(jetpack->IsPlaying());

    VariableProvider::GetInt(IntVariableId::HeadstartTier)->SetValue(2);
    EventProvider::Powerup_HeadstartEngaged.DispatchEvent();
    RunFrames(1);
    EXPECT_TRUE(jetpack->IsPlaying());
    EXPECT_TRUE(IsPlaying("sfx_headstart_2"));
    EventProvider::Powerup_HeadstartEnded.DispatchEvent();
    // Checked with no frame in between, so the end event has to stop the source itself.
    EXPECT_FALSE(jetpack->IsPlaying());
    VariableProvider::GetInt(IntVariableId::HeadstartTier)->SetValue(0);
}

// A crash sounds as its hit does, once: a stumble that turns deadly was heard as the stumble, and its kill is silent.
TEST_F(CharacterSounds, AKillSoundsItsHitOnceAndADeathStumblesKillIsSilent) {
    for (const bool deathStumble : {false, true}) {
        SCOPED_TRACE(deathStumble);
        AudioHandler::Instance()->StopAllSources();
        // The first pass leaves its crash behind, so sources are stopped and a frame is run before
        // the second, where that sound would count as a failure.
        RunFrames(1);
        StumbleEntry hit;
        hit.StumbleType = StumbleType::Hard;
        hit.Audio = Assets::Load<AudioClipInfo>("snd_crash");
        CollisionEventData collision;
        collision.HorizontalImpact = HorizontalImpactType::Frontal;
        collision.VerticalImpact = VerticalImpactType::Center;
        collision.EntityType = Assets::Load<EntityType>("entity_train");
        const auto cause = MakeShared<DeathCause>(hit, collision);
        cause->DeathAnimation = Assets::Load<DeathAnimationSet>("death_scolded");
        // This flag is all that differs between the two passes; the hit carries the crash sound in
        // both.
        cause->IsDeathStumble = deathStumble;
        EventProvider::Motor_Killed.DispatchEvent(cause);
        RunFrames(1);
        std::vector<std::string> effects = Playing();
        // Music may play again by the time of the check and is no part of the hit. Comparing the
        // whole remaining list, not searching it, makes a doubled crash fail.
        std::erase_if(effects, [](const std::string& clip) { return clip.starts_with("music_"); });
        EXPECT_EQ(effects, deathStumble ? std::vector<std::string>{} : std::vector<std::string>{"sfx_crash"});
    }
}

TEST_F(CharacterSounds, ALaneChangeOnABoardZapsOnlyWhenTheBoardShownCanAndNotInTheAir) {
    CharacterGraphicsController& graphics = *MainCharacterMotor()->GetComponent<CharacterInfo>()->Graphics();
    auto zapper = MakeShared<Hoverboard>();
    HoverboardPower zap;
    zap.PowerType = HoverboardPowerType::ZapSideways;
    zapper->Powers = {zap};
    const auto plain = MakeShared<Hoverboard>();
    struct Case {
        Shared<Hoverboard> board;
        bool jetpack;
        const char* clip;
    };
    // The third case has the board that can zap but with the jetpack active, and must sound like
    // the plain one.
    for (const Case& test : {Case{zapper, false, "sfx_zap_dodge"}, Case{plain, false, "sfx_board_dodge"},
                             Case{zapper, true, "sfx_board_dodge"}}) {
        AudioHandler::Instance()->StopAllSources();
        // The state is written straight into the controller's fields, so no board has to be loaded
        // for the lane change to find one.
        graphics.HoverboardActive = true;
        graphics.JetpackActive = test.jetpack;
        graphics.CurrentHoverboard = test.board;
        EventProvider::Motor_LaneChangeStarted.DispatchEvent(1);
        RunFrames(1);
        EXPECT_TRUE(IsPlaying(test.clip)) << test.clip << (test.jetpack ? " in the air" : "");
    }
    // Cleared so that the controller does not go on pointing at a board made for this test.
    graphics.HoverboardActive = false;
    graphics.JetpackActive = false;
    graphics.CurrentHoverboard = nullptr;
}

TEST_F(CharacterSounds, AStepSoundsLikeTheGroundUnderTheRunner) {
    const Shared<AudioClipInfo> step = Assets::Load<AudioClipInfo>("snd_footstep");
    const Ref<CharacterMotor> motor = MainCharacterMotor();
    for (const auto& [surface, clip] : {std::pair{SurfaceKind::TrainTop, "sfx_step_roof"},
                                        {SurfaceKind::Ground, "sfx_step_ground"},
                                        {SurfaceKind::Default, "sfx_step_sleeper"}}) {
        motor->SetLastTouchedSurface(surface);
        // The surface is read once per frame, so a new frame is needed before a changed surface
        // can be heard.
        RunFrames(1);
        EXPECT_EQ(step->Variation().Clip->Name(), clip);
        // Within one frame the ground is read once.
        motor->SetLastTouchedSurface(SurfaceKind::TrainTop);
        // In the Ground pass, for example, a second read would now give sfx_step_roof, but the
        // answer must still be sfx_step_ground.
        EXPECT_EQ(step->Variation().Clip->Name(), clip);
    }

    // A later entry of a surface wins; a surface with none takes the list's first entry, with a warning.
    Catalog::AddInline("test_steps", "asset", R"({"type": "FootstepAudioClipInfo", "mapping": [
        {"surfaceKind": "Ground", "audioClip": "sfx_step_sleeper"}, {"surfaceKind": "Ground", "audioClip": "sfx_step_roof"}]})");
    const Shared<AudioClipInfo> steps = Assets::Load<AudioClipInfo>("test_steps");
    motor->SetLastTouchedSurface(SurfaceKind::Ground);
    RunFrames(1);
    // Ground is mapped twice, first to the sleeper step and then to the roof step, and the second
    // one is used.
    EXPECT_EQ(steps->Variation().Clip->Name(), "sfx_step_roof");
    motor->SetLastTouchedSurface(SurfaceKind::TrainTop);
    RunFrames(1);
    // Capturing starts after the Ground lookup, so the warning has to come from the lookup below.
    // TrainTop has no entry, and the answer is the first in the list, sfx_step_sleeper.
    const LogCapture log;
    EXPECT_EQ(steps->Variation().Clip->Name(), "sfx_step_sleeper");
    EXPECT_TRUE(log.Contains("Unable to find audio clip for surface kind TrainTop for test_steps!"));
}

TEST_F(CharacterSounds, AnAnimationEventOfTheModelPlaysTheSoundMappedToIt) {
    const Ref<CharacterInfo> runner = GetSystem<MainCharacterSystem>()->MainCharacter();
    ASSERT_TRUE(runner && runner->Graphics() && runner->Graphics()->ModelGraphics());
    CharacterGraphics& model = *runner->Graphics()->ModelGraphics();
    // The footstep goes first as a control: the landing sound must be absent before roll_finished
    // brings it.
    model.OnEventTriggered(Assets::Load<CharacterAnimationEventType>("footstep"));
    RunFrames(1);
    EXPECT_FALSE(IsPlaying("sfx_land")) << "an event with no sound of its own";
    model.OnEventTriggered(Assets::Load<CharacterAnimationEventType>("roll_finished"));
    RunFrames(1);
    EXPECT_TRUE(IsPlaying("sfx_land"));
}

TEST_F(CharacterSounds, KeyFramesPutTheirSoundsOnTheClipAndLeaveItsOtherEvents) {
    const Shared<AnimatorController> controller = Assets::Load<AnimatorController>("chaser_warden_moves");
    const Shared<AnimationClip> clip = controller->Clips().front();
    // An event that the clip had before the key frames are added. It must still be there,
    // unchanged, at the end.
    clip->AddEvent({.Time = 0.1f, .Function = "OnRollFinished"});

    // This text passes through fmt::format to receive the clip's name, so its literal braces are
    // doubled. The two assets below are plain strings with single braces.
    Catalog::AddInline("test_frames", "asset",
                       fmt::format(R"({{"type": "KeyFrameAudioEventObject",
        "animationClipName": "{}", "mutedOnLayers": ["Pogostick"],
        "keyFrameInfomation": [{{"keyframe": 3, "audio": "snd_land"}}, {{"keyframe": 9, "audio": "snd_roll"}}]}})",
                                   clip->Name()));
    Catalog::AddInline("test_missing", "asset",
                       R"({"type": "KeyFrameAudioEventObject", "animationClipName": "no_such_clip"})");
    Catalog::AddInline("test_model", "template", R"({"components": {"Animator": {},
        "CharacterAnimationAudio": {"keyFrameAudioEventObjects": ["test_frames", "test_missing"]}}})");
    const Ref<SceneObject> model = Assets::Load<SceneTemplate>("test_model")->Instantiate();
    const Ref<CharacterAnimationAudio> audio = model->GetComponent<CharacterAnimationAudio>();
    // The second pass wraps the same controller in an override controller, so the same clip comes
    // by again. The key frames must not be added to it twice, though the missing clip is reported
    // both times.
    for (int twice = 0; twice < 2; ++twice) {
        LogCapture log;
        model->GetComponent<Animator>()->SetController(twice ? MakeShared<AnimatorOverrideController>(controller)
                                                             : controller);
        RunFrames(1);
        EXPECT_TRUE(log.Contains("no_such_clip</color> Query produced no valid result"));
    }

    std::vector<std::string> functions;
    for (const ClipEvent& event : clip->Events()) {
        // Writes an event as function@time#number, so that one comparison covers all three.
        functions.push_back(fmt::format("{}@{:.3f}#{}", event.Function, event.Time, event.Number));
    }
    const float rate = clip->FrameRate();
    // A key frame becomes a time by dividing by the frame rate: at 30 frames a second, frame 9
    // would fall at 0.300. The number is the entry's index in the asset's list. The match ignores
    // order but not count, so a duplicate event fails it.
    EXPECT_THAT(functions, testing::UnorderedElementsAre(fmt::format("PlayKeyframeAnimation@{:.3f}#0", 3 / rate),
                                                         "OnRollFinished@0.100#0",
                                                         fmt::format("PlayKeyframeAnimation@{:.3f}#1", 9 / rate)));

    AudioHandler::Instance()->StopAllSources();
    // The asset has entries 0 and 1, so index 7 must be ignored without a crash. Index 1 then
    // plays the second entry's roll and not the first entry's landing.
    audio->PlayKeyframeAnimation(7);
    audio->PlayKeyframeAnimation(1);
    RunFrames(1);
    EXPECT_TRUE(IsPlaying("sfx_roll"));
    EXPECT_FALSE(IsPlaying("sfx_land"));
}

}  // namespace
}  // namespace Brantel::Testing
