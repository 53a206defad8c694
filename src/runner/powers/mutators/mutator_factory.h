#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "runner/powers/mutators/mutator.h"

namespace Brantel::Vovezur {

namespace MutatorFactory {

/// Makes and initialises a mutator of one kind.
using Maker = Shared<Mutator> (*)(int instanceId, const JsonDict& settings);

/// Never null: data without a usable template, or whose kind no class has registered, gives a `DummyMutator`.
Shared<Mutator> CreateMutator(const MutatorData& data);
/// The settings of a template that has none: one empty dictionary, shared.
const Shared<JsonDict>& EmptyDictionary();
/// The defaults with the overrides laid over them. Either may be null.
Shared<JsonDict> GetFinalData(Shared<JsonDict> defaults, const Shared<JsonDict>& overrides);

/// A new `T`, initialised with that id and those settings.
template <class T>
Shared<Mutator> CreateSimpleMutator(int instanceId, const JsonDict& settings) {
    const Shared<Mutator> mutator = MakeShared<T>();
    mutator->Initialize(instanceId, settings);
    return mutator;
}
/// The kind of that name: a member of the enum, or one that a mode declares past them, whose number comes from the
/// name (`TypeInfo::DeclareMember`), so that a template's "mutatorKind" reads as it. For statics, as `MutatorClass`
/// calls it.
MutatorKind Declare(std::string_view name);
/// For `MutatorClass`. A kind registers once; a later maker of the same kind is ignored.
void Register(MutatorKind kind, Maker maker);
/// The kinds that were registered more than once, which is a fault of the build.
std::vector<MutatorKind>& DuplicateKinds();
bool IsRegistered(MutatorKind kind);
/// Logs an error naming each template whose kind no class has registered, as the game data is read: such a template
/// changes nothing in a run.
void ReportUnregisteredKinds(const OrderedMap<std::string, Shared<MutatorTemplate>>& templates);

}  // namespace MutatorFactory

/// Enters the class of a kind into the factory, from the .cpp beside the class:
///
///     const MutatorClass<FloorIsLavaMutator> kFloorIsLavaMutator(MutatorKind::FloorIsLava);
///
/// A kind that the enum does not hold is declared by the name that the game data's templates write, beside the mode:
///
///     const MutatorClass<LowTideMutator> kLowTideMutator("LowTide");
///
/// and the class passes the same kind to its base, `Mutator(MutatorFactory::Declare("LowTide"))`. Each template of
/// that kind then makes a new instance, with the constructor that takes no argument.
template <class T>
class MutatorClass {
public:
    explicit MutatorClass(std::string_view name) : MutatorClass(MutatorFactory::Declare(name)) {}
    explicit MutatorClass(MutatorKind kind) : _kind(kind) {
        MutatorFactory::Register(kind, &MutatorFactory::CreateSimpleMutator<T>);
    }

    MutatorKind Kind() const { return _kind; }

private:
    MutatorKind _kind;
};

}  // namespace Brantel::Vovezur
