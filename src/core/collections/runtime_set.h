#pragma once

#include <vector>

#include "core/collections/list_extensions.h"
#include "platform/assets/asset.h"
#include "platform/scene/component.h"

namespace Brantel {

/// An asset in which objects that do not know each other gather at run time.
template <class T>
class RuntimeSet : public ConfigAsset {
public:
    int Count() const { return static_cast<int>(_elements.size()); }
    const std::vector<T>& Elements() const { return _elements; }

    void Add(const T& element) {
        if (!Lists::Contains(_elements, element)) _elements.push_back(element);
    }
    void Remove(const T& element) { Lists::Remove(_elements, element); }

private:
    std::vector<T> _elements;
};

class SceneObjectRuntimeSet : public RuntimeSet<Ref<SceneObject>> {};

/// Keeps its object in a set while it is enabled.
class SceneObjectRuntimeSetElement : public Component {
    DESCRIBED(SceneObjectRuntimeSetElement);

    void OnEnabled() override;
    void OnDisabled() override;

    Shared<SceneObjectRuntimeSet> _runtimeSet;
};

}  // namespace Brantel
