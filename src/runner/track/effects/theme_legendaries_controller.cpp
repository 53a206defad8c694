/*
 * Builds an instance for each legendary prefab of a theme once that theme is loaded, and passes on
 * to them the frame time, the runner's z position, shifts of the world and the end of a run. A
 * newly loaded theme replaces the whole set.
 */
#include "runner/track/effects/theme_legendaries_controller.h"

#include "core/events/event_provider.h"
#include "platform/base/describe.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/themes/theme_config.h"
#include "runner/track/themes/theme_system.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeLegendariesController) {}

void ThemeLegendariesController::OnCreated() {
    // OnUpdate uses the motor without a check, so it has to be set before the first update.
    _motor = MainCharacterMotor();
    _motor->OnWorldRepositioned.Add(this, &ThemeLegendariesController::OnWorldRepositioned);
    EventProvider::State_GameEndedRun.AddListener(this, &ThemeLegendariesController::OnGameEnded);
    ThemeSystem::Instance().NotifyOnThemeLoaded({this, &ThemeLegendariesController::HandleThemePrepared});
}

void ThemeLegendariesController::OnUpdate() {
    for (LegendaryPrefabInstance& instance : _instances) {
        instance.UpdateTime(FrameTime::Delta(), _motor->GetTransform().Position().z);
    }
}

void ThemeLegendariesController::OnDestroyed() {
    DestroyInstance();
}

void ThemeLegendariesController::HandleThemePrepared(const Shared<ThemeConfig>& config) {
    // The instances of the theme before have to go first, or both sets would be updated side by
    // side.
    DestroyInstance();
    for (const LegendaryPrefabConfig& legendary : config->LegendaryPrefabs) {
        _instances.emplace_back(GetObject(), legendary);
    }
}

void ThemeLegendariesController::OnGameEnded() {
    for (LegendaryPrefabInstance& instance : _instances) {
        // Places each one afresh, counted from 0, when the run is over.
        instance.MoveInstanceFrom(0);
    }
}

void ThemeLegendariesController::DestroyInstance() {
    for (LegendaryPrefabInstance& instance : _instances) {
        instance.Destroy();
    }
    // Without this, OnUpdate would go on calling instances that have been destroyed.
    _instances.clear();
}

void ThemeLegendariesController::OnWorldRepositioned(float distance) {
    for (LegendaryPrefabInstance& instance : _instances) {
        instance.WorldRepositioned(distance);
    }
}

}  // namespace Brantel::Vovezur
