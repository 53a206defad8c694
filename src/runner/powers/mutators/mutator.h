#pragma once

#include "platform/base/object.h"
#include "runner/powers/mutators/mutator_data.h"

namespace Brantel::Vovezur {

class SceneContext;

/// One change to the rules of a run. It is initialised, prepared while its scene boots, enabled, and at last disabled.
class Mutator : public Object {
public:
    explicit Mutator(MutatorKind kind) : _kind(kind) {}

    void Initialize(int instanceId, const JsonDict& settings) {
        _instanceId = instanceId;
        OnInitialize(settings);
    }
    MutatorKind Kind() const { return _kind; }
    int InstanceId() const { return _instanceId; }

    /// The time to ask for assets and to change the scene's records.
    virtual void Prepare(SceneContext& /*scene*/) {}
    virtual void Enable() {}
    /// May come without `Enable`, or twice.
    virtual void Disable() {}

protected:
    virtual void OnInitialize(const JsonDict& /*settings*/) {}

private:
    MutatorKind _kind;
    int _instanceId = 0;
};

/// Stands for data that names no usable template.
class DummyMutator final : public Mutator {
public:
    DummyMutator() : Mutator(MutatorKind::None) {}
};

/// A mutator whose assets are loaded with the theme.
class IThemedAssetMutator {
public:
    virtual ~IThemedAssetMutator() = default;

    /// After the theme has loaded, and before the route is built.
    virtual void EnableForTheme() = 0;
};

}  // namespace Brantel::Vovezur
