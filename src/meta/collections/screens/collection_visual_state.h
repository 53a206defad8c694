#pragma once

#include <vector>

#include "platform/base/shared.h"

namespace Brantel {
class SceneObject;
}

namespace Brantel::Vovezur {

/// How a collection, an item or an upgrade looks. The numbers are stored in templates.
enum class CollectionVisualState {
    InProgress = 0,
    Unlocked = 1,
    ClaimableUpgrade = 2,
    Complete = 3,
    ClaimableItem = 4
};

/// The decorations that a widget shows in one visual state.
struct CollectionStateVisualsPair {
    CollectionVisualState State = CollectionVisualState::InProgress;
    std::vector<Ref<SceneObject>> Visuals;
};

/// Hides every decoration and shows those of the last pair of `state` that has any; -1 when none has.
int ShowVisualsOf(const std::vector<CollectionStateVisualsPair>& pairs, CollectionVisualState state);
/// Shows the decorations of the pair at `index`; nothing for an index out of range.
void ShowPair(const std::vector<CollectionStateVisualsPair>& pairs, int index);

}  // namespace Brantel::Vovezur
