#pragma once

#include <string>

#include "app/app_managers.h"
#include "app/scenes/scene_infos.h"
#include "app/scenes/scene_loading.h"
#include "app/scenes/scene_manager.h"
#include "app/screens/loading_screen_data.h"
#include "core/events/event_provider.h"
#include "core/gamedata/game_data_manager.h"
#include "json/json_dom.h"
#include "meta/challenges/challenge_info.h"
#include "platform/base/type.h"
#include "runner/character/scene/main_runner_scene_context.h"
#include "runner/modes/game_mode_info.h"
#include "runner/powers/mutators/mutator_data.h"
#include "runner/session/states/runner_state_machine.h"
#include "runner/track/cities/cities_manager.h"
#include "tests/support/game/economy_fixture.h"
#include "ui/menu/main_menu_view_info.h"

namespace Brantel::Testing {

/// The booted game, taken to a game mode of the game data as a challenge's travel would take it. A test may change the
/// settings of the mode's mutators before it enters the mode.
class ModeFixture : public EconomyFixture {
protected:
    static Vovezur::RunnerStates State() {
        using namespace Vovezur;
        return AppManagers::Scenes().GetCurrentAs<MainRunnerSceneContext>()->StateMachine()->CurrentStateType();
    }

    static void SetSetting(std::string_view mutatorTemplate, std::string_view key, JsonValue value) {
        Vovezur::GameDataManager::Instance()
            .GameModes()
            ->MutatorTemplates.At(std::string(mutatorTemplate))
            ->MutatorSettings->Set(key, value);
    }

    /// `challenge` names the challenge that the run plays, as a challenge's travel hands it over; empty for none.
    void EnterMode(std::string_view name, std::string_view challenge = {}) {
        using namespace Vovezur;
        const auto data = MakeShared<SceneData>();
        const Shared<GameModeInfo> mode = GameModeInfo::FromName(name);
        data->Add(mode);
        data->Add(MakeShared<BaseRunnerSceneInfo>(AppManagers::Cities().GetFeaturedOrBuiltInCity(),
                                                  mode->Entry->RouteConfig));
        data->Add(MainMenuViewInfo::AsDefault());
        if (!challenge.empty()) data->Add(ChallengeInfo::FromName(challenge));
        SceneLoading::Instance().LoadScene(Scene::MainRunner, MakeShared<DefaultLoadingData>(), data);
        ASSERT_TRUE(RunUntil([] { return !SceneLoading::Instance().Loading(); }, 60 * 60));
        ASSERT_TRUE(RunUntil([] { return State() == RunnerStates::MainMenu; }, 600));
    }

    void StartRun() {
        using namespace Vovezur;
        EventProvider::State_PlayerStartedRun.DispatchEvent();
        // A mode's introduction is passed as its last tap passes it.
        ASSERT_TRUE(RunUntil(
            [] { return State() == RunnerStates::Playing || State() == RunnerStates::GameModeIntroduction; }, 600));
        if (State() == RunnerStates::GameModeIntroduction) EventProvider::Ui_GameModeIntrudctionOver.DispatchEvent();
        ASSERT_TRUE(RunUntil([] { return State() == RunnerStates::Playing; }, 600)) << EnumName(State());
    }

    Object _listener;
};

}  // namespace Brantel::Testing
