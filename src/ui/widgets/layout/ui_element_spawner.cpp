#include "ui/widgets/layout/ui_element_spawner.h"

#include "core/pooling/pool_manager.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/rect_transform.h"

namespace Brantel::Vovezur {

DESCRIBE(UIElementSpawner) {
    FIELD(_elementsRoot, OptionalReference());
    FIELD(_useSpawnPool);
    FIELD(_wipeOnDestroy);
    FIELD(_spawnPoolName);
}

void UIElementSpawner::OnDestroyed() {
    if (_wipeOnDestroy && _spawnPool) _spawnPool->WipeSpawnPool();
}

void UIElementSpawner::PreparePool() {
    if (!_useSpawnPool || _spawnPool) return;
    _spawnPoolName += std::to_string(++StaticCounter);
    _spawnPool = PoolManager::Pools().Find(_spawnPoolName);
    // A pool of its own lives on the spawner's object and goes with it. No later spawner takes a numbered name again,
    // so a pool left behind would only hold on to dead elements, one more for each screen that was ever opened.
    if (!_spawnPool) _spawnPool = PoolManager::Pools().Create(_spawnPoolName, &GetObject());
}

Ref<SceneObject> UIElementSpawner::SpawnObject(SceneObject& elementTemplate) {
    // A spawner that content gave no root spawns under itself, where following the missing root would throw.
    SceneObject& root = _elementsRoot ? *_elementsRoot : GetObject();
    if (!_useSpawnPool) {
        const Ref<SceneObject> copy = Instantiate(elementTemplate, {.Parent = root});
        copy->SetActive(true);
        return copy;
    }
    PreparePool();
    return SpawnUiElement(*_spawnPool, elementTemplate, root);
}

void UIElementSpawner::Despawn(ObjectArgument element) {
    if (_spawnPool) {
        _spawnPool->Despawn(element);
    } else if (element.Get() != nullptr) {
        element.Get()->Destroy();
    }
}

Ref<SceneObject> SpawnUiElement(SpawnPool& pool, SceneObject& elementTemplate, SceneObject& parent) {
    const Ref<SceneObject> element = pool.Spawn(Ref<SceneObject>(&elementTemplate), parent);
    element->SetName(elementTemplate.Name());
    if (parent.ChildSpan().back() != element.Get()) element->SetSiblingIndex(-1);
    element->SetLayerRecursively(parent.Layer());

    const Transform& pose = elementTemplate.GetTransform();
    element->GetTransform().SetLocalPose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
    if (const RectTransform* rect = RectTransform::Of(elementTemplate)) {
        RectTransform::Of(*element)->SetAnchoredPosition(rect->AnchoredPosition());
    }
    return element;
}

}  // namespace Brantel::Vovezur
