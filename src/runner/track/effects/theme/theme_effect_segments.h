#pragma once

#include "runner/track/effects/theme/theme_effect_base_challenge.h"

namespace Brantel::Vovezur {

/// Covers the track with two segments that take turns to leap ahead of the runner.
class ThemeEffectSegments : public ThemeEffectBaseChallenge {
    DESCRIBED(ThemeEffectSegments);

public:
    void Initialize(Ref<Transform> root) override;
    void Stop() override;

    float SegmentSize() const { return _segmentSize; }

protected:
    void StartEffect() override;
    void OnUpdateActiveEffect() override;
    virtual void OnSegmentSwap() {}

    Ref<Transform> _segmentA;
    Ref<Transform> _segmentB;
    /// The one that leapt last.
    Ref<Transform> _activeSegment;
    Ref<Transform> _inactiveSegment;

private:
    void SetSegmentsActive(bool active);
    void ResetPositions();

    float _segmentSize = 0;
    Vector3 _offset = Math::kZero;
    /// A runner this many segments behind has been moved back, and the segments follow.
    float _distanceMultiplierForResetting = 1.25f;
};

}  // namespace Brantel::Vovezur
