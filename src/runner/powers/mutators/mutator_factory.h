#pragma once

#include "runner/powers/mutators/mutator.h"

namespace Brantel::Vovezur {

namespace MutatorFactory {

/// Never null: data without a usable template gives a `DummyMutator`.
Shared<Mutator> CreateMutator(const MutatorData& data);
/// The defaults with the overrides laid over them. Either may be null.
Shared<JsonDict> GetFinalData(Shared<JsonDict> defaults, const Shared<JsonDict>& overrides);

}  // namespace MutatorFactory

}  // namespace Brantel::Vovezur
