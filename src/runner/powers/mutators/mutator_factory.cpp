#include "runner/powers/mutators/mutator_factory.h"

#include "json/json_dom.h"
#include "runner/modes/floor_is_lava.h"
#include "runner/modes/mystery_hurdle.h"
#include "runner/modes/time_limited_run.h"
#include "runner/powers/mutators/ability_mutators.h"
#include "runner/powers/mutators/scene_mutators.h"
#include "runner/powers/mutators/themed_asset_mutators.h"
#include "runner/session/tutorial/tutorial_mutator.h"

namespace Brantel::Vovezur {

namespace {

Shared<Mutator> MakeMutator(MutatorKind kind) {
    switch (kind) {
        case MutatorKind::Speed:
            return MakeShared<SpeedMutator>();
        case MutatorKind::SpawnSet:
            return MakeShared<SpawnSetMutator>();
        case MutatorKind::RandomCity:
            return MakeShared<RandomCityMutator>();
        case MutatorKind::Gravity:
            return MakeShared<GravityMutator>();
        case MutatorKind::ForcedContent:
            return MakeShared<ForcedContentMutator>();
        case MutatorKind::AssetOverride:
            return MakeShared<AssetOverrideMutator>();
        case MutatorKind::AddPrefab:
            return MakeShared<AddPrefabMutator>();
        case MutatorKind::SpawnVisualsOverride:
            return MakeShared<SpawnVisualsOverrideMutator>();
        case MutatorKind::Tutorial:
            return MakeShared<TutorialMutator>();
        case MutatorKind::TimeLimited:
            return MakeShared<TimeLimitedRunMutator>();
        case MutatorKind::MysteryHurdle:
            return MakeShared<MysteryHurdleMutator>();
        case MutatorKind::FloorIsLava:
            return MakeShared<FloorIsLavaMutator>();
        default:
            return MakeShared<DummyMutator>();
    }
}

}  // namespace

Shared<Mutator> MutatorFactory::CreateMutator(const MutatorData& data) {
    const Shared<MutatorTemplate> source = data.Template();
    const Shared<Mutator> mutator = MakeMutator(source ? source->MutatorKind : MutatorKind::None);
    // The stand-in for data with no usable template is initialised too: the controller keys its mutators by instance
    // id, and one left at 0 would disable the real mutator that holds that id.
    mutator->Initialize(data.InstanceId, *GetFinalData(source ? source->MutatorSettings : nullptr, data.Overrides));
    return mutator;
}

Shared<JsonDict> MutatorFactory::GetFinalData(Shared<JsonDict> defaults, const Shared<JsonDict>& overrides) {
    if (!defaults) defaults = JsonDict::EmptyDict();
    if (!overrides || overrides->empty()) return defaults;
    const auto merged = MakeShared<JsonDict>(*defaults);
    for (const auto& [key, value] : *overrides) {
        merged->Set(key, value);
    }
    return merged;
}

}  // namespace Brantel::Vovezur
