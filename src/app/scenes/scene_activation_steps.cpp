/*
 * Gives a scene's systems their data, sets them up and switches its container on. The static `Run`
 * functions hold the loops, so the same work can be done without a step.
 */
#include "app/scenes/scene_activation_steps.h"

#include "core/systems/scene_systems.h"

namespace Brantel::Vovezur {

void BootstrapSystemInitialize::Run(const std::vector<int>& systemIds, Ref<SystemDataContainer> dataContainer) {
    for (const int id : systemIds) {
        if (const auto system = SystemProvider::Instance().GetSystemById(id)) system->InitializeData(dataContainer);
    }
}

Task<> BootstrapSystemInitialize::DoExecute() {
    Run(_systemIds, _dataContainer);
    co_return;
}

// A pass separate from the data's, so that one system's setup can come after all have their data.
void BootstrapSystemSetup::Run(const std::vector<int>& systemIds) {
    for (const int id : systemIds) {
        if (const auto system = SystemProvider::Instance().GetSystemById(id)) system->Setup();
    }
}

Task<> BootstrapSystemSetup::DoExecute() {
    Run(_systemIds);
    co_return;
}

Task<> BootstrapActivateSceneObject::DoExecute() {
    _object->SetActive(true);
    co_return;
}

}  // namespace Brantel::Vovezur
