#include "runner/powers/mutators/mutator_controller.h"

#include "runner/powers/mutators/mutator_factory.h"

namespace Brantel::Vovezur {

Shared<Mutator> MutatorController::AddTo(MutatorsById& mutators, const MutatorData& data) {
    const Shared<Mutator> mutator = MutatorFactory::CreateMutator(data);
    if (const Shared<Mutator> replaced = mutators.GetOrDefault(mutator->InstanceId())) replaced->Disable();
    mutators.Set(mutator->InstanceId(), mutator);
    return mutator;
}

void MutatorController::EnableAllStatic() const {
    for (const auto& [id, mutator] : _staticMutators) {
        mutator->Enable();
    }
}

void MutatorController::CleanLiveEvents() {
    for (const auto& [id, mutator] : std::exchange(_liveEventsMutators, {})) {
        mutator->Disable();
        _staticMutators.Remove(id);
    }
}

void MutatorController::RemoveAllMutators() {
    for (const auto& [id, mutator] : std::exchange(_staticMutators, {})) {
        mutator->Disable();
    }
    // The live-event mutators are disabled too, not only dropped: one still enabled would go on listening to the bus
    // after its scene is gone (the scene's theme holds some of them), and act on a run that has no runner.
    CleanLiveEvents();
}

}  // namespace Brantel::Vovezur
