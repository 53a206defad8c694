#pragma once

#include "platform/assets/asset.h"
#include "platform/assets/reference_source.h"
#include "platform/scene/component.h"

namespace Brantel {

/// A tree of inert objects to make copies of: an `x.template.json` file, or what a loader built under
/// `World::CreateTemplate`. Once loaded it stays, so a `Ref` to its objects holds.
class SceneTemplate : public Asset, public IReferenceSource {
public:
    explicit SceneTemplate(Ref<SceneObject> root = nullptr) : _root(root) {}

    Ref<SceneObject> Root() const { return _root; }
    Ref<SceneObject> Instantiate(ObjectArgument parent = nullptr) const { return Brantel::Instantiate(_root, parent); }

    /// The root, or the first component of that type.
    Object* FindTarget(const TypeInfo& wanted) const override;

protected:
    bool StaysLoaded() const override { return true; }

private:
    Ref<SceneObject> _root;
};

}  // namespace Brantel
