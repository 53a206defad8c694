// `play-mode MODE`: takes the runner scene to a game mode of the game data, as a challenge's travel would; the state
// key `mode` shows the clock of a timed run.

#include <nlohmann/json.hpp>
#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_loading.h"
#include "app/screens/loading_screen_data.h"
#include "core/gamedata/game_data_manager.h"
#include "platform/base/type.h"
#include "platform/scene/world.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/modes/challenge_difficulty.h"
#include "runner/modes/floor_is_lava.h"
#include "runner/modes/game_mode_info.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/modes/plant_invasion.h"
#include "runner/modes/time_limited_run.h"
#include "runner/track/cities/cities_manager.h"
#include "runner/track/entities/entity_type.h"
#include "tests/play/registry.h"
#include "tests/play/script.h"
#include "ui/menu/main_menu_view_info.h"

namespace Brantel::Testing {
namespace {

using namespace Vovezur;

// Only asks for the scene load: unlike `give-board`, it runs no frames itself, so a script that
// needs the new mode has to wait for it before reading on.
const DriverCommand kPlayMode("play-mode MODE", [](Driver&, CommandArguments& arguments) {
    const std::string name = arguments.Word();
    Shared<GameModeInfo> mode;
    // The lookup comes before any scene data is built, so a mistyped name fails the script with
    // that name in the message and leaves the current scene alone.
    try {
        mode = GameModeInfo::FromName(name);
    } catch (const KeyNotFoundException&) {
        throw ScriptFailure("the game data has no game mode " + name);
    }
    // One bundle carries all that the load is given: the mode, the runner scene's city and route,
    // and the default main menu view. The city is the featured or built-in one, while the route
    // config comes from the mode's own entry.
    const auto data = MakeShared<SceneData>();
    data->Add(mode);
    data->Add(
        MakeShared<BaseRunnerSceneInfo>(AppManagers::Cities().GetFeaturedOrBuiltInCity(), mode->Entry->RouteConfig));
    data->Add(MainMenuViewInfo::AsDefault());
    SceneLoading::Instance().LoadScene(Scene::MainRunner, MakeShared<DefaultLoadingData>(), data);
});

// Only `id` is there on every read. Each other group is added when its source is found, and the
// checks do not exclude each other, so a script may meet several groups at once or a missing key
// instead of a zero.
const StateKey kMode("mode", []() -> nlohmann::json {
    nlohmann::json state = nlohmann::json::object();
    const Shared<GameModeInfo> mode = AppManagers::HasInstance() ? GameModeInfo::Current() : nullptr;
    state["id"] = mode && mode->Entry ? mode->Entry->Id : "";
    if (const Shared<TimeLimitedRunInfo> clock = AppManagers::HasInstance() ? TimeLimitedRunInfo::Current() : nullptr) {
        state["timeLeft"] = clock->TimeLeft;
        state["timeGained"] = clock->TotalTimeGained;
        state["extraTimeOffers"] = clock->ExtraTimeRevivesOffered;
        // Either cause of a pause gives true, so this key cannot tell a jetpack's pause from
        // another.
        state["clockPaused"] = clock->IsPausedDueToJetpack || clock->IsPausedOther;
        state["barInitialized"] = clock->BarInitialized;
    }
    if (const Shared<MysteryHurdleRunInfo> hurdles = MysteryHurdleRunInfo::Current()) {
        state["hurdlesDodged"] = hurdles->HurdlesDodged;
        state["hurdlePoints"] = hurdles->HurdlePoints;
        state["hurdleMultiplier"] = hurdles->Multiplier;
    }
    if (const Shared<DifficultyEnabledRunInfo> difficulty = DifficultyEnabledRunInfo::Current()) {
        state["level"] = EnumName(difficulty->CurrentDifficultyLevel);
    }
    if (const Ref<CharacterMotor> motor = AppManagers::HasInstance() ? MainCharacterMotor() : nullptr) {
        state["surface"] = EnumName(motor->LastTouchedSurface());
    }
    if (const Ref<ThemeEffectPlantInvasion> vines = World::FindFirst<ThemeEffectPlantInvasion>()) {
        state["vines"] = vines->IsEffectActive();
        state["vineSpikes"] = vines->IsShowingSpikes();
    }
    // The plant invasion's own pieces on the track: its vine wagons, its vine curtains and those of them dropping now.
    if (const auto curtains = World::FindAll<PlantInvasionMovingBlocker>(); !curtains.empty()) {
        // Dropping curtains are counted in both numbers: three curtains with one unfolding give 3
        // here and 1 below. With no curtains both keys are absent, not 0.
        state["vineCurtains"] = curtains.size();
        state["vineCurtainsDropping"] =
            std::ranges::count_if(curtains, [](const auto& curtain) { return curtain->IsUnfolding(); });
    }
    if (const auto wagons = World::FindAll<PlantInvasionFallingTrain>(); !wagons.empty()) {
        state["vineWagons"] = wagons.size();
    }
    if (const Ref<PlantInvasionIntroVines> intro = World::FindFirst<PlantInvasionIntroVines>()) {
        const AnimatorId played = intro->LastPlayedState();
        // Any last played state but these two reads "none", which differs from the missing key
        // when the track has no intro vines object.
        state["introVines"] = played == PlantInvasionIntroVines::PlayIntro  ? "intro"
                              : played == PlantInvasionIntroVines::PlayIdle ? "idle"
                                                                            : "none";
    }
    // Both numbers come from the first placer found, and neither key exists without one.
    if (const Ref<FloorIsLavaReviveTrainPlacer> placer = World::FindFirst<FloorIsLavaReviveTrainPlacer>()) {
        state["reviveTrainPaddings"] = placer->ActivePaddings();
        state["reviveTrainsPlaced"] = placer->TrainsPlaced();
    }
    return state;
});

}  // namespace
}  // namespace Brantel::Testing
