#pragma once

#include "platform/base/ordered_map.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel::Vovezur {

/// Holds a scene's mutators: the static ones of its game mode and challenge, and those of the live events.
class MutatorController {
public:
    /// These make the mutator, and neither prepare nor enable it. One that was made from the same data is disabled.
    Shared<Mutator> AddStaticMutator(const MutatorData& data) { return AddTo(_staticMutators, data); }
    Shared<Mutator> AddLiveEventMutator(const MutatorData& data) { return AddTo(_liveEventsMutators, data); }

    void EnableAllStatic() const;
    /// These disable what they remove.
    void CleanLiveEvents();
    void RemoveAllMutators();

private:
    using MutatorsById = OrderedMap<int, Shared<Mutator>>;

    static Shared<Mutator> AddTo(MutatorsById& mutators, const MutatorData& data);

    MutatorsById _staticMutators;
    MutatorsById _liveEventsMutators;
};

}  // namespace Brantel::Vovezur
