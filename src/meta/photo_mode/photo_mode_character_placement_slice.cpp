/*
 * Wires the AR placing view: a click on the place button spawns the courier, and an event switches
 * the warning overlay. OnPrepare and PrepareHide must mirror each other, since the event is shared
 * and would otherwise go on calling a hidden view.
 */
#include "meta/photo_mode/photo_mode_character_placement_slice.h"

#include "core/events/event_provider.h"
#include "meta/photo_mode/photo_mode_system.h"
#include "meta/photo_mode/photo_mode_views.h"
#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"
#include "ui/widgets/buttons/simple_button.h"

namespace Brantel::Vovezur {

using PhotoModeViews::SetShown;

DESCRIBE(PhotoModeCharacterPlacementSlice) {
    FIELD(_placeButton);
    FIELD(_tooCloseWarningOverlay);
}

// ---- Placing in AR.
void PhotoModeCharacterPlacementSlice::OnPrepare() {
    Slice::OnPrepare();
    _placeButton->OnClick.Add(this, &PhotoModeCharacterPlacementSlice::OnPlaceClick);
    EventProvider::PhotoMode_ARPlacementTooClose.AddListener(
        {this, &PhotoModeCharacterPlacementSlice::OnARPlacementTooClose});
}

void PhotoModeCharacterPlacementSlice::PrepareHide() {
    Slice::PrepareHide();
    _placeButton->OnClick.RemoveAll(this);
    EventProvider::PhotoMode_ARPlacementTooClose.RemoveListener(
        {this, &PhotoModeCharacterPlacementSlice::OnARPlacementTooClose});
}

void PhotoModeCharacterPlacementSlice::OnPlaceClick() {
    // Looked up at each click; with no photo mode system the click does nothing.
    if (const Ref<IPhotomodeSystem> system = GetSystem<IPhotomodeSystem>()) system->SpawnCharacter();
}

void PhotoModeCharacterPlacementSlice::OnARPlacementTooClose(bool active) {
    // The placement state sends this event on changes alone, so the overlay keeps its last setting
    // in between.
    SetShown(_tooCloseWarningOverlay, active);
}

}  // namespace Brantel::Vovezur
