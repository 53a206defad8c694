#pragma once

#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/maths.h"
#include "platform/scene/component.h"
#include "presentation/character/animation_event_bridge.h"
#include "presentation/character/character_animation_events.h"
#include "presentation/character/constrained_animation_selector.h"
#include "presentation/character/menu_model_offsets.h"

namespace Brantel::Vovezur {

/// An object that an upgrade adds to a board.
struct BoardAddition {
    Ref<SceneObject> Prefab;
    Vector3 Position{0};
    /// Euler angles in degrees.
    Vector3 Rotation{0};
};

/// The character's run animations on a board, by animator state.
class HoverboardAnimationData : public ConfigAsset {
public:
    /// Null where the board changes nothing for that state.
    const AnimatorStateConstraints* GetAnimationsForState(const std::string& state) const;
    void UpdateAnimationConstraints(const std::vector<Ref<ConstrainedAnimationSelector>>& selectors) const;
    void UpdateAnimationConstraints(ConstrainedAnimationSelector& selector) const;
    void RemoveState(const std::string& state);

    std::vector<AnimatorStateConstraints> States;
};

/// One upgrade of a board: a skin or an add-on. Its asset name ends with the upgrade id.
class BoardUpgradeConfig : public ConfigAsset {
public:
    bool DisableOptionalBaseModel = false;
    std::vector<BoardAddition> ModelAdditions;
    std::vector<BoardAddition> MenuVfx;
    std::vector<BoardAddition> RunVfx;
    std::vector<BoardAddition> ThumbnailAdditions;
    /// Ranks it among the active configs when the board's animations are picked.
    int AnimationPriority = 0;
    Shared<HoverboardAnimationData> RunAnimationData;
    std::optional<AnimatorStateConstraints> MenuIntroAnimations;
    std::optional<AnimatorStateConstraints> MenuIdleAnimations;
    std::optional<AnimatorStateConstraints> MenuUnlockAnimations;
};

/// The root of every board template: builds the shown board from its active upgrades.
class BoardController : public Component, public IModelOffsetProvider {
public:
    const std::vector<MenuModelTransformOffset>& Offsets() const override;
    /// Rebuilds only when the configs differ from those shown; an empty list always rebuilds.
    virtual void Initialize(std::vector<Shared<BoardUpgradeConfig>> newConfigs);
    bool NeedsRefresh(const std::vector<Shared<BoardUpgradeConfig>>& newConfigs) const;
    void ApplyModelOffsetForScreen(MenuModelPlacement placement);
    Ref<SceneObject> AddFromAddition(const BoardAddition& addition);

    const std::vector<Shared<BoardUpgradeConfig>>& ActiveConfigs() const { return _activeConfigs; }
    const std::vector<Ref<SceneObject>>& CurrentAdditions() const { return _currentAdditions; }
    Ref<SceneObject> OptionalBaseModel() const { return _optionalBaseModel; }

protected:
    DESCRIBED(BoardController);

    virtual void RefreshPurposeSpecificAdditions() {}
    virtual void RefreshLogic() {}
    /// A template authored without a root would crash on its first addition; the board's own transform stands in.
    Ref<Transform> Root() const { return _root ? _root : Ref<Transform>(&GetTransform()); }

    Ref<SceneObject> _optionalBaseModel;
    Ref<Transform> _root;
    std::vector<Shared<BoardUpgradeConfig>> _activeConfigs;
    std::vector<Ref<SceneObject>> _currentAdditions;
};

}  // namespace Brantel::Vovezur
