#pragma once

#include <array>

#include "platform/base/shared.h"
#include "runner/track/effects/theme/theme_effect_segments.h"

namespace Brantel {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// A small texture that says how deep each spot of a segment has been pressed in.
class IndentMask {
public:
    static constexpr int kTextureSize = 16;

    IndentMask();

    const Shared<Texture>& GetTexture() const { return _texture; }
    void Clear();
    /// Ignores a pixel outside the mask.
    void ApplyColorChange(glm::ivec2 pixel, float amount);

private:
    Shared<Texture> _texture;
    std::array<float, kTextureSize * kTextureSize> _values{};
};

/// Segments into which the runner presses a trail.
class ThemeEffectTextureIndent : public ThemeEffectSegments {
    DESCRIBED(ThemeEffectTextureIndent);

public:
    void Initialize(Ref<Transform> root) override;
    void Stop() override;

protected:
    void OnEnabled() override;
    void OnSegmentSwap() override;
    void OnUpdateActiveEffect() override;

    virtual bool ShouldIndent() const { return true; }
    virtual void OnIndentChange(bool show);
    /// Lets a subclass start the freshly cleared masks with a pattern.
    virtual void UpdateInitualPixelColors(IndentMask& /*first*/, IndentMask& /*second*/) {}

    /// Blows a crater round the runner.
    void ShowExplosion();

private:
    IndentMask& MaskOf(const Ref<Transform>& segment) { return segment == _segmentA ? _maskA : _maskB; }
    glm::ivec2 GetPixelPosition(const Transform& segment) const;
    /// Returns how hard the runner presses on the segment's level, from 0 to 1.
    float FillIn(const Ref<Transform>& segment);
    void ResetMasks();
    void PlaceStaticSegment();

    Ref<MeshRenderer> _rendererSegmentA;
    Ref<MeshRenderer> _rendererSegmentB;
    Shared<Material> _materialSegmentA;
    Shared<Material> _materialSegmentB;
    /// Covers the track beyond the two segments.
    Ref<Transform> _staticSegment;
    Ref<ParticleSystem> _playerParticleSpray;
    float _UVPadding = 0.1875f;
    float _distanceForIndent = 5;
    float _trackWidth = 64;
    IndentMask _maskA;
    IndentMask _maskB;
    bool _isIndenting = false;
};

/// A trail in the snow, a flurry behind the board, and a crater for each milestone.
class ThemeEffectChristmas : public ThemeEffectTextureIndent {
    DESCRIBED(ThemeEffectChristmas);

public:
    void Initialize(Ref<Transform> root) override;

private:
    bool ShouldIndent() const override { return _snowTrailPauseTimer < 0; }
    void OnUpdateActiveEffect() override;
    void OnBoardEnabled() override;
    void OnBoardDisabled() override;
    void OnChallengeMilestone() override { StartRoutine(Explode()); }

    Routine Explode();
    Routine ClearBoardParticles();

    Ref<ParticleSystem> _milestoneEffect;
    Ref<ParticleSystem> _boardParticles;
    float _explosionDelay = 0.5f;
    float _explosionSnowPause = 0.5f;
    float _snowTrailPauseTimer = 0;
    RoutineHandle _clearing;
};

}  // namespace Brantel::Vovezur
