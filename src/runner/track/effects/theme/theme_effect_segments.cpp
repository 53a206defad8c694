/*
 * Makes endless scenery from two segments by moving the one left behind to the front as the runner
 * advances. The active segment is the one whose distance is measured; the other waits to be moved,
 * and the two then swap roles. Starting or stopping the effect lines both up at the runner again.
 */
#include "runner/track/effects/theme/theme_effect_segments.h"

#include <utility>

#include "platform/base/describe.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(ThemeEffectSegments) {
    FIELD(_segmentSize);
    FIELD(_segmentA);
    FIELD(_segmentB);
    FIELD(_offset);
    FIELD(_distanceMultiplierForResetting);
}

void ThemeEffectSegments::Initialize(Ref<Transform> root) {
    _activeSegment = _segmentA;
    _inactiveSegment = _segmentB;
    // Hidden before the base call, which may start the effect and show them; the other way round
    // they would be hidden again.
    SetSegmentsActive(false);
    ThemeEffectBaseChallenge::Initialize(root);
    Detach({_segmentA, _segmentB});
}

void ThemeEffectSegments::Stop() {
    ThemeEffectBaseChallenge::Stop();
    ResetPositions();
}

void ThemeEffectSegments::StartEffect() {
    SetSegmentsActive(true);
    // ResetPositions puts A nearer than B, so the roles have to return to match.
    _activeSegment = _segmentA;
    _inactiveSegment = _segmentB;
    ResetPositions();
}

void ThemeEffectSegments::OnUpdateActiveEffect() {
    const float gap = _activeSegment->Position().z - CharacterPosition().z;
    // With a size of 100, the swap comes when the active segment is less than 25 ahead. The other
    // goes 100 beyond it and becomes active, just under 125 ahead, so the resetting multiplier
    // must be at least 1.25 to let a swap stand.
    if (gap < _segmentSize / 4) {
        _inactiveSegment->SetPosition(_activeSegment->Position() + Math::kForward * _segmentSize);
        std::swap(_activeSegment, _inactiveSegment);
        OnSegmentSwap();
    } else if (gap >= _segmentSize * _distanceMultiplierForResetting) {
        // The active segment is too far ahead, as when the runner is set back. The call is
        // virtual, so derived effects stop too.
        Stop();
    }
}

void ThemeEffectSegments::SetSegmentsActive(bool active) {
    _segmentA->GetObject().SetActive(active);
    _segmentB->GetObject().SetActive(active);
}

void ThemeEffectSegments::ResetPositions() {
    // Only z follows the runner; x and y come from the offset alone.
    _segmentA->SetPosition(_offset + Math::kForward * CharacterPosition().z);
    _segmentB->SetPosition(_segmentA->Position() + Math::kForward * _segmentSize);
}

}  // namespace Brantel::Vovezur
