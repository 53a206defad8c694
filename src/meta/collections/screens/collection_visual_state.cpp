/*
 * Describes the visual state types and switches decorations in two steps: ShowVisualsOf hides them
 * all and picks an index, ShowPair turns that pair on. The split lets a caller replace -1 with
 * another pair.
 */
#include "meta/collections/screens/collection_visual_state.h"

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace Brantel::Vovezur {

DESCRIBE_ENUM(CollectionVisualState, InProgress, Unlocked, ClaimableUpgrade, Complete, ClaimableItem);

DESCRIBE(CollectionStateVisualsPair) {
    FIELD(State, "state");
    FIELD(Visuals, "visuals");
}

int ShowVisualsOf(const std::vector<CollectionStateVisualsPair>& pairs, CollectionVisualState state) {
    int selected = -1;
    for (int i = 0; i < std::ssize(pairs); ++i) {
        for (const Ref<SceneObject>& visual : pairs[i].Visuals) {
            if (visual) visual->SetActive(false);
        }
        // Later matches win: matches at 0 and 2 give 2, or 0 if the list at 2 is empty.
        if (pairs[i].State == state && !pairs[i].Visuals.empty()) selected = i;
    }
    return selected;
}

void ShowPair(const std::vector<CollectionStateVisualsPair>& pairs, int index) {
    if (index < 0 || index >= std::ssize(pairs)) return;
    for (const Ref<SceneObject>& visual : pairs[index].Visuals) {
        if (visual) visual->SetActive(true);
    }
}

}  // namespace Brantel::Vovezur
