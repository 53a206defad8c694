#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/rewards/reward_type.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Camera;
class Image;
class SceneObject;
class Sprite;
class TextLabel;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

class BaseLocalized;
class UIItemVisualsSystem;
struct RewardItemData;

/// What lists of rewards hold: a widget that shows one reward of any kind. Models are drawn by the camera given in
/// `SetRenderElements`, under the model root; `Cleanup` lets go of them.
class IRewardWidget {
public:
    virtual ~IRewardWidget() = default;
    virtual void SetData(Shared<RewardItemData> reward) = 0;
    virtual void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) = 0;
    virtual void Cleanup() = 0;
};

/// The base of the reward widgets. Its number text is for the amount.
class BaseRewardWidget : public Component, public IRewardWidget {
public:
    /// May be null.
    const Ref<TextLabel>& NumberText() const { return _numberText; }

protected:
    Ref<TextLabel> _numberText;

private:
    DESCRIBED(BaseRewardWidget);
};

/// How a container names its reward.
enum class NameDisplayMode {
    Default = 0,
    HideName = 1,
    ShowNameWithAmount = 2,
    ShowRewardText = 3,
    ShowOnlyAmount = 4,
    ShowAmountFormat = 5,
    HideAll = 6,
};

class ModularRewardContainer;

/// Which container template shows a kind of reward, and how it names it.
struct TypedRewardContainer {
    Vovezur::RewardType RewardType = Vovezur::RewardType::Default;
    Ref<ModularRewardContainer> RewardContainer;
    Vovezur::NameDisplayMode NameDisplayMode = Vovezur::NameDisplayMode::Default;
};

/// Shows a reward of any kind by making, under its root, the container that its table gives for the reward's type.
/// A type that the table lacks shows nothing.
class ModularRewardWidget : public BaseRewardWidget {
public:
    /// Null changes nothing. A new reward replaces the container.
    void SetData(Shared<RewardItemData> reward) override;
    void SetRenderElements(Ref<Camera> camera, Ref<Transform> modelRoot) override;
    void Cleanup() override;

    const Ref<Transform>& ContainerRoot() const { return _containerRoot; }
    /// Null while no reward is shown.
    const Ref<ModularRewardContainer>& CurrentContainer() const { return _currentRewardContainer; }
    const Shared<RewardItemData>& RewardItemData() const { return _rewardItemData; }

private:
    DESCRIBED(ModularRewardWidget);

    void OnDestroyed() override;
    /// Of the last entry of the type, which lets a template be replaced by one added after it.
    Ref<ModularRewardContainer> FindTemplate(RewardType type) const;
    /// Of the first entry of the type.
    NameDisplayMode FindNameDisplayMode(RewardType type) const;
    void DestroyContainer();
    void FitContainerToCell();

    std::vector<TypedRewardContainer> _rewardContainers;
    Ref<Transform> _containerRoot;
    bool _cleanupBeforeDestroying = true;
    Ref<ModularRewardContainer> _currentRewardContainer;
    Ref<Camera> _currentRenderCamera;
    Ref<Transform> _currentModelRoot;
    Shared<Vovezur::RewardItemData> _rewardItemData;
};

/// The base of a container, which shows one kind of reward. Its name text and icon are optional.
class ModularRewardContainer : public Component, public IRewardWidget {
public:
    /// Looks the item visuals up.
    void SetData(Shared<RewardItemData> reward) override;
    void SetRenderElements(Ref<Camera> /*camera*/, Ref<Transform> /*modelRoot*/) override {}
    void Cleanup() override {}

    const Ref<BaseLocalized>& NameText() const { return _nameText; }
    Vovezur::NameDisplayMode NameDisplayMode() const { return _nameDisplayMode; }
    void SetNameDisplayMode(Vovezur::NameDisplayMode mode) { _nameDisplayMode = mode; }

protected:
    /// Switches the name off with `HideName`, else on; true if there is a name to fill.
    bool ShowName();

    Ref<BaseLocalized> _nameText;
    Ref<Image> _iconImage;
    Ref<UIItemVisualsSystem> _itemVisualsSystem;
    Vovezur::NameDisplayMode _nameDisplayMode = Vovezur::NameDisplayMode::Default;

private:
    DESCRIBED(ModularRewardContainer);
};

/// A container that can show its reward as a model under its own model root.
class ModularRewardContainer3D : public ModularRewardContainer {
public:
    /// Destroys the model that it made.
    void Cleanup() override;

protected:
    /// Makes a copy of the template under the model root, in place of the one before. A null template makes none.
    void Show3DModel(const Ref<SceneObject>& model);

    bool _show3DModel = false;
    Ref<Transform> _modelRoot;
    Ref<SceneObject> _rewardInstance;

private:
    DESCRIBED(ModularRewardContainer3D);
};

}  // namespace Brantel::Vovezur
