/*
 * Builds a board from its template and the additions of its active upgrade configs. Initialize is
 * the way in: it compares the new configs with the shown ones, destroys the earlier additions,
 * adds the new ones and then calls the two Refresh hooks, where subclasses add parts of their own
 * from the same _activeConfigs. HoverboardAnimationData stands apart from that path: it finds run
 * animations by state name and hands them to selectors.
 */
#include "presentation/boards/board_controller.h"

#include <algorithm>

#include "core/gamedata/game_data_manager.h"
#include "meta/inventory/boards/board_data.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/scene/transform.h"
#include "presentation/boards/hoverboard_loader.h"
#include "presentation/character/character_props_controller.h"
#include "presentation/menu/menu_character.h"
#include "runner/powers/boards/menu_teleport_effect_controller.h"

namespace Brantel::Vovezur {

DESCRIBE(BoardAddition) {
    FIELD(Prefab);
    FIELD(Position);
    FIELD(Rotation);
}

DESCRIBE(HoverboardAnimationData) {
    FIELD(States, "stateAnimations");
}

DESCRIBE(BoardUpgradeConfig) {
    FIELD(DisableOptionalBaseModel);
    FIELD(ModelAdditions);
    FIELD(MenuVfx, "menuAdditions");
    FIELD(RunVfx, "runAdditions");
    FIELD(ThumbnailAdditions);
    FIELD(AnimationPriority);
    FIELD(RunAnimationData);
    FIELD(MenuIntroAnimations);
    FIELD(MenuIdleAnimations);
    FIELD(MenuUnlockAnimations);
}

DESCRIBE(BoardController) {
    FIELD(_optionalBaseModel, OptionalReference());
    FIELD(_root, OptionalReference());
}

// --- Animation data ---

const AnimatorStateConstraints* HoverboardAnimationData::GetAnimationsForState(const std::string& state) const {
    // The first match wins and case does not count, so "run" finds an entry for "Run". The pointer
    // leads into States and must not be used once States has changed, for instance through
    // RemoveState.
    const auto found = std::ranges::find_if(States, [&state](const AnimatorStateConstraints& entry) {
        return Strings::EqualsIgnoreCase(entry.State, state);
    });
    return found == States.end() ? nullptr : &*found;
}

void HoverboardAnimationData::UpdateAnimationConstraints(ConstrainedAnimationSelector& selector) const {
    const AnimatorStateConstraints* entry = GetAnimationsForState(selector.State());
    // With no entry, or one without constraints, the selector keeps what it has.
    if (entry && !entry->Constraints().empty()) selector.UpdateAnimationConstraints(entry);
}

void HoverboardAnimationData::UpdateAnimationConstraints(
    const std::vector<Ref<ConstrainedAnimationSelector>>& selectors) const {
    for (const Ref<ConstrainedAnimationSelector>& selector : selectors) {
        if (selector) UpdateAnimationConstraints(*selector);
    }
}

void HoverboardAnimationData::RemoveState(const std::string& state) {
    std::erase_if(States, [&state](const AnimatorStateConstraints& entry) {
        return Strings::EqualsIgnoreCase(entry.State, state);
    });
}

// --- Boards ---

const std::vector<MenuModelTransformOffset>& BoardController::Offsets() const {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<MenuModelTransformOffset> none;
    return none;
}

bool BoardController::NeedsRefresh(const std::vector<Shared<BoardUpgradeConfig>>& newConfigs) const {
    // Order counts: with A, B shown, a request for B, A is a refresh. Two empty lists also give
    // true, so a new board without upgrades still gets its base model and hooks set up.
    if (newConfigs.empty() || newConfigs.size() != _activeConfigs.size()) return true;
    for (std::size_t i = 0; i < newConfigs.size(); ++i) {
        if (newConfigs[i] != _activeConfigs[i]) return true;
    }
    return false;
}

void BoardController::Initialize(std::vector<Shared<BoardUpgradeConfig>> newConfigs) {
    if (!NeedsRefresh(newConfigs)) return;
    // Stored before the hooks run, because the subclasses read _activeConfigs there.
    _activeConfigs = std::move(newConfigs);
    for (const Ref<SceneObject>& addition : _currentAdditions) {
        if (addition) addition->Destroy();
    }
    _currentAdditions.clear();
    bool hideBase = false;
    for (const Shared<BoardUpgradeConfig>& config : _activeConfigs) {
        // A config that failed to resolve is a null entry; reading its additions would crash.
        if (!config) continue;
        // One config is enough to hide the base model: the flags false, true, false end as true.
        hideBase = hideBase || config->DisableOptionalBaseModel;
        for (const BoardAddition& addition : config->ModelAdditions) {
            AddFromAddition(addition);
        }
    }
    if (_optionalBaseModel) _optionalBaseModel->SetActive(!hideBase);
    RefreshPurposeSpecificAdditions();
    RefreshLogic();
}

void BoardController::ApplyModelOffsetForScreen(MenuModelPlacement placement) {
    MenuModelTransformOffset::TryToApplyOffset(Offsets(), placement, *Root());
}

Ref<SceneObject> BoardController::AddFromAddition(const BoardAddition& addition) {
    // An addition authored without its template would instantiate nothing and crash on the instance's transform.
    if (!addition.Prefab) return nullptr;
    const Ref<SceneObject> instance = Instantiate(addition.Prefab, Root()->GetObject());
    instance->GetTransform().SetLocalPosition(addition.Position);
    instance->GetTransform().SetLocalEulerAngles(addition.Rotation);
    // Initialize destroys what is in this list; an addition left out of it would survive and stand
    // beside the new parts.
    _currentAdditions.push_back(instance);
    return instance;
}

}  // namespace Brantel::Vovezur
