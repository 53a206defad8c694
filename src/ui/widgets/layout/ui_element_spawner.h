#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Brantel {
class SpawnPool;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// Makes elements from templates under one root, and takes them back. Its pool is the one of its numbered name when
/// that exists, else one of its own that lives and dies with it.
class UIElementSpawner final : public Component {
public:
    /// Numbers the pools of all spawners, from 1.
    static inline int StaticCounter = 0;

    /// The new element is the root's last child.
    template <class T>
    Ref<T> Spawn(const Ref<T>& elementTemplate) {
        const Ref<SceneObject> element = SpawnObject(*ObjectArgument(elementTemplate).Get());
        if constexpr (std::is_same_v<T, SceneObject>) {
            return element;
        } else {
            return element->GetComponent<T>();
        }
    }
    void Despawn(ObjectArgument element);

protected:
    void OnDestroyed() override;

private:
    DESCRIBED(UIElementSpawner);

    Ref<SceneObject> SpawnObject(SceneObject& elementTemplate);
    void PreparePool();

    /// Its own object, unless set.
    Ref<SceneObject> _elementsRoot;
    bool _useSpawnPool = true;
    /// Destroys every element of the pool, also those in use, when the spawner goes.
    bool _wipeOnDestroy = false;
    /// Takes the counter's number when the pool is first needed.
    std::string _spawnPoolName = "UIElementSpawner";
    Ref<SpawnPool> _spawnPool;
};

/// Takes an element from the pool and makes it the last child of `parent`, with the name and the pose of its template.
Ref<SceneObject> SpawnUiElement(SpawnPool& pool, SceneObject& elementTemplate, SceneObject& parent);

}  // namespace Brantel::Vovezur
