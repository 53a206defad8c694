/*
 * Shows a reward by instantiating the container template that a table gives for its type, and
 * holds the base code of those containers. `SetData` drives the work: it destroys the old
 * container, makes and fits the new one, then hands it the render elements and the reward. Camera
 * and model root are remembered in the widget, so they may be given before or after the reward.
 */
#include "meta/rewards/widgets/reward_widget.h"

#include <algorithm>
#include <ranges>

#include "core/localization/localized_texts.h"
#include "core/systems/system_provider.h"
#include "meta/rewards/reward_item_data.h"
#include "meta/rewards/visuals/ui_item_visuals_system.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text/text_label.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(NameDisplayMode, Default, HideName, ShowNameWithAmount, ShowRewardText, ShowOnlyAmount, ShowAmountFormat,
              HideAll);

DESCRIBE(TypedRewardContainer) {
    FIELD(RewardType);
    FIELD(RewardContainer);
    FIELD(NameDisplayMode);
}

DESCRIBE(BaseRewardWidget) {
    FIELD(_numberText, OptionalReference());
}

DESCRIBE(ModularRewardWidget) {
    FIELD(_rewardContainers);
    FIELD(_containerRoot);
    FIELD(_cleanupBeforeDestroying);
}

DESCRIBE(ModularRewardContainer) {
    FIELD(_nameText, OptionalReference());
    FIELD(_iconImage, OptionalReference());
    FIELD(_nameDisplayMode);
}

DESCRIBE(ModularRewardContainer3D) {
    FIELD(_show3DModel);
    FIELD(_modelRoot, OptionalReference());
}

void ModularRewardWidget::SetData(Shared<Vovezur::RewardItemData> reward) {
    if (!reward) return;
    DestroyContainer();
    // Stored before the template is looked up, so a type that the table lacks still leaves its
    // reward here while the current container is null.
    _rewardItemData = reward;
    const Ref<ModularRewardContainer> container = FindTemplate(reward->Type);
    if (!container) return;
    const NameDisplayMode mode = FindNameDisplayMode(reward->Type);
    _currentRewardContainer = Instantiate(container, _containerRoot);
    // Reset before the fit, which writes a position of its own when it has to shrink the
    // container.
    _currentRewardContainer->GetTransform().SetLocalPosition({});
    FitContainerToCell();
    _currentRewardContainer->SetNameDisplayMode(mode);
    // Comes before `SetData`, so that a container which builds its render there already has the
    // camera and root.
    _currentRewardContainer->SetRenderElements(_currentRenderCamera, _currentModelRoot);
    _currentRewardContainer->SetNameDisplayMode(mode);
    _currentRewardContainer->SetData(reward);
    _currentRewardContainer->GetObject().SetActive(true);
}

// The containers are drawn for a cell of their own size. A smaller cell shows the container shrunk to fit in its
// middle, so that its name stays inside the cell instead of spilling over what lies below it.
void ModularRewardWidget::FitContainerToCell() {
    const RectTransform* cell = _containerRoot ? RectTransform::Of(_containerRoot->GetObject()) : nullptr;
    const RectTransform* drawn = RectTransform::Of(_currentRewardContainer->GetObject());
    if (!cell || !drawn) return;
    const Vector2 room = cell->Size();
    const Vector2 need = drawn->Size();
    // Rects can measure zero, and the division below needs a real size; such a container stays as
    // instantiated.
    if (need.x <= 0 || need.y <= 0 || room.x <= 0 || room.y <= 0) return;
    // The 1 keeps a roomy cell from enlarging the container. A cell of 80 by 90 and a container of
    // 100 by 100 give min(1, 0.8, 0.9) = 0.8, used for both axes so that the proportions stay.
    const float fit = std::min({1.0f, room.x / need.x, room.y / need.y});
    if (fit >= 1) return;
    const Vector2 middle = cell->LocalRect().Center();
    _currentRewardContainer->GetTransform().SetLocalPosition({middle.x, middle.y, 0});
    _currentRewardContainer->GetTransform().SetLocalScale({fit, fit, 1});
}

void ModularRewardWidget::SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) {
    // Kept for containers made later; the one on show gets them at once.
    _currentRenderCamera = camera;
    _currentModelRoot = modelRoot;
    if (_currentRewardContainer) _currentRewardContainer->SetRenderElements(camera, modelRoot);
}

void ModularRewardWidget::Cleanup() {
    if (_currentRewardContainer) _currentRewardContainer->Cleanup();
}

void ModularRewardWidget::OnDestroyed() {
    // Render images and models live outside the container and would be left behind.
    if (_cleanupBeforeDestroying) Cleanup();
}

// With two entries of one type the template comes from the last, while `FindNameDisplayMode`
// searches forwards and takes the first one's mode.
Ref<ModularRewardContainer> ModularRewardWidget::FindTemplate(RewardType type) const {
    for (const TypedRewardContainer& entry : _rewardContainers | std::views::reverse) {
        if (entry.RewardType == type) return entry.RewardContainer;
    }
    return nullptr;
}

NameDisplayMode ModularRewardWidget::FindNameDisplayMode(RewardType type) const {
    for (const TypedRewardContainer& entry : _rewardContainers) {
        if (entry.RewardType == type) return entry.NameDisplayMode;
    }
    return NameDisplayMode::Default;
}

void ModularRewardWidget::DestroyContainer() {
    if (!_currentRewardContainer) return;
    if (_cleanupBeforeDestroying) _currentRewardContainer->Cleanup();
    _currentRewardContainer->GetObject().Destroy();
    // Cleared so that a following reward without a template does not leave a pointer to the
    // destroyed container.
    _currentRewardContainer = nullptr;
}

void ModularRewardContainer::SetData(Shared<RewardItemData> /*reward*/) {
    // Looked up once and kept. An override that needs the visuals has to call this first.
    if (!_itemVisualsSystem) _itemVisualsSystem = GetSystem<UIItemVisualsSystem>();
}

bool ModularRewardContainer::ShowName() {
    if (!_nameText) return false;
    const bool shown = _nameDisplayMode != NameDisplayMode::HideName;
    _nameText->GetObject().SetActive(shown);
    return shown;
}

void ModularRewardContainer3D::Cleanup() {
    if (_rewardInstance) _rewardInstance->Destroy();
    _rewardInstance = nullptr;
}

void ModularRewardContainer3D::Show3DModel(const Ref<SceneObject>& model) {
    // Runs ahead of the null test, so a null template also removes the model shown before.
    Cleanup();
    if (!model || !_modelRoot) return;
    _rewardInstance = Instantiate(model, _modelRoot);
}

}  // namespace Brantel::Vovezur
