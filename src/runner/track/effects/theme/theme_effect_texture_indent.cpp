/*
 * Keeps two 16 by 16 masks, one for each segment, and presses the runner's place into them so that
 * the segment materials can show a trail. Each update maps the runner's position to a pixel in
 * both masks, and a pixel that falls outside a mask is dropped, so no code has to ask which
 * segment the runner is on. A segment that leaps ahead gets a cleared mask. The Christmas effect
 * adds a crater at each milestone, a pause in the trail after it, and particles for the board.
 */
#include "runner/track/effects/theme/theme_effect_texture_indent.h"

#include "core/time/vovezur_time.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/texture.h"
#include "platform/scene/transform.h"
#include "runner/character/motor/character_motor.h"
#include "runner/character/scene/main_character_system.h"
#include "runner/track/effects/shader_constants.h"

namespace Brantel::Vovezur {
namespace {

constexpr int kSize = IndentMask::kTextureSize;
constexpr float kIndentPerSecond = 8;
constexpr int kExplosionRadius = 8;
constexpr float kBoardParticlesLingerSeconds = 2;

// Works on a clone, so that the two segments can hold different masks and the material from the
// content stays unchanged. The clone shares the mask's texture, so later pixel changes need no new
// call here.
void ShowMask(MeshRenderer& renderer, const Material& material, const IndentMask& mask) {
    const Shared<Material> copy = material.Clone();
    copy->SetTexture(ShaderConstants::IndentTex, mask.GetTexture());
    renderer.SetSharedMaterial(copy);
}

}  // namespace

IndentMask::IndentMask() : _texture(MakeShared<Texture>(kSize, kSize, PixelFormat::R8)) {}

// Clears the pressed values with the pixels. A reset that blacked out the texture but kept the values would show
// the old trail again, pixel by pixel at full depth, wherever the runner next pressed.
void IndentMask::Clear() {
    _values.fill(0);
    _texture->Fill(Color32(Color(0, 0, 0)));
}

// The sum is kept as a float because single steps can be smaller than one step of the 8-bit
// texture: an intensity of 0.01 over a 1/60 second frame adds about 0.0013, while 1/255 is about
// 0.0039.
void IndentMask::ApplyColorChange(glm::ivec2 pixel, float amount) {
    if (pixel.x < 0 || pixel.x >= kSize || pixel.y < 0 || pixel.y >= kSize) return;
    float& value = _values[pixel.y * kSize + pixel.x];
    value = Math::Clamp01(value + amount);
    _texture->SetPixel(pixel.x, pixel.y, Color32(Color(value, 0, 0)));
}

DESCRIBE(ThemeEffectTextureIndent) {
    FIELD(_rendererSegmentA);
    FIELD(_rendererSegmentB);
    FIELD(_materialSegmentA, RequiredInContent());
    FIELD(_materialSegmentB, RequiredInContent());
    FIELD(_staticSegment);
    FIELD(_playerParticleSpray, OptionalReference());
    FIELD(_UVPadding);
    FIELD(_distanceForIndent);
    FIELD(_trackWidth);
}

void ThemeEffectTextureIndent::Initialize(Ref<Transform> root) {
    ThemeEffectSegments::Initialize(root);
    ShowMask(*_rendererSegmentA, *_materialSegmentA, _maskA);
    ShowMask(*_rendererSegmentB, *_materialSegmentB, _maskB);
    ResetMasks();
    // The static segment is placed relative to the active one, so the base class has to be
    // initialised first.
    Detach({_staticSegment});
    PlaceStaticSegment();
}

void ThemeEffectTextureIndent::Stop() {
    ThemeEffectSegments::Stop();
    ResetMasks();
    PlaceStaticSegment();
}

void ThemeEffectTextureIndent::OnEnabled() {
    ThemeEffectSegments::OnEnabled();
    // Starting from true makes a first update that does not press count as a change, which stops
    // the spray.
    _isIndenting = true;
}

void ThemeEffectTextureIndent::OnSegmentSwap() {
    // The active segment is the one that has just leapt ahead, and its mask still holds the trail
    // from its old place. The other mask stays, as the runner's trail is still on it.
    MaskOf(_activeSegment).Clear();
    PlaceStaticSegment();
}

void ThemeEffectTextureIndent::OnUpdateActiveEffect() {
    ThemeEffectSegments::OnUpdateActiveEffect();
    // FillIn also presses the mask, so the order matters: while ShouldIndent is false or the motor
    // is inactive, no pixel changes. The two results are added rather than joined with ||, which
    // would skip the inactive segment whenever the active one was pressed.
    const bool show =
        ShouldIndent() && MainCharacterMotor()->IsActive && FillIn(_activeSegment) + FillIn(_inactiveSegment) > 0;
    if (show == _isIndenting) return;
    OnIndentChange(show);
    _isIndenting = show;
}

void ThemeEffectTextureIndent::OnIndentChange(bool show) {
    if (!_playerParticleSpray) return;
    if (show) {
        _playerParticleSpray->Play();
    } else {
        _playerParticleSpray->Stop();
    }
}

// Both axes are mirrored, and the columns are squeezed between the paddings. With the default
// width of 64 and padding of 0.1875, a runner at the segment's centre has u = 8, so the column is
// 3 + 10 * 7 / 15 = 7.67, cut to 7, and x is 8; v = 8 gives y = 7. A runner one whole segment
// further on has v = 24 and y = -9, which the mask ignores.
glm::ivec2 ThemeEffectTextureIndent::GetPixelPosition(const Transform& segment) const {
    const Vector3 offset = CharacterPosition() - segment.Position();
    const float u = (offset.x + _trackWidth / 2) / _trackWidth * kSize;
    const float v = (offset.z + SegmentSize() / 2) / SegmentSize() * kSize;
    const float padding = _UVPadding * kSize;
    const float column = padding + (kSize - 2 * padding) * (std::trunc(u) - 1) / (kSize - 1);
    return {kSize - 1 - SaturatingCast<int16_t>(column), kSize - 1 - SaturatingCast<int16_t>(v)};
}

float ThemeEffectTextureIndent::FillIn(const Ref<Transform>& segment) {
    const float height = CharacterPosition().y - segment->Position().y;
    const float intensity = Math::SmoothStep(_distanceForIndent, 0, height) / _distanceForIndent;
    // Scaled by the frame time, so the depth does not hang on the frame rate. At an intensity of 1
    // a pixel reaches full depth in 1/8 second.
    MaskOf(segment).ApplyColorChange(GetPixelPosition(*segment), intensity * VovezurTime::deltaTime * kIndentPerSecond);
    return intensity;
}

void ThemeEffectTextureIndent::ShowExplosion() {
    for (const Ref<Transform>& segment : {_activeSegment, _inactiveSegment}) {
        const glm::ivec2 center = GetPixelPosition(*segment);
        for (int y = -kExplosionRadius; y <= kExplosionRadius; ++y) {
            for (int x = -kExplosionRadius; x <= kExplosionRadius; ++x) {
                // Cuts the square down to a disc: (5, 6) gives 61 and is pressed, (6, 6) gives 72
                // and is not.
                if (x * x + y * y > kExplosionRadius * kExplosionRadius) continue;
                MaskOf(segment).ApplyColorChange(center + glm::ivec2(x, y), 1);
            }
        }
    }
}

void ThemeEffectTextureIndent::ResetMasks() {
    _maskA.Clear();
    _maskB.Clear();
    UpdateInitualPixelColors(_maskA, _maskB);
}

void ThemeEffectTextureIndent::PlaceStaticSegment() {
    // A segment's position is its centre, so half its size forward is its far edge.
    _staticSegment->SetPosition(_activeSegment->Position() + Math::kForward * (SegmentSize() / 2));
}

DESCRIBE(ThemeEffectChristmas) {
    FIELD(_milestoneEffect);
    FIELD(_boardParticles);
    FIELD(_explosionDelay);
    FIELD(_explosionSnowPause);
}

void ThemeEffectChristmas::Initialize(Ref<Transform> root) {
    ThemeEffectTextureIndent::Initialize(root);
    _boardParticles->Stop();
}

void ThemeEffectChristmas::OnUpdateActiveEffect() {
    // Counted down before the base update, which asks ShouldIndent. The timer starts at 0 and the
    // trail needs it below 0, so the first frame with any length already allows pressing.
    _snowTrailPauseTimer -= VovezurTime::deltaTime;
    ThemeEffectTextureIndent::OnUpdateActiveEffect();
}

void ThemeEffectChristmas::OnBoardEnabled() {
    // A clearing still waiting from the last board would otherwise wipe the particles of this one.
    _clearing.Stop();
    _boardParticles->Restart();
}

void ThemeEffectChristmas::OnBoardDisabled() {
    _boardParticles->Stop();
    _clearing.Stop();
    _clearing = StartRoutine(ClearBoardParticles());
}

Routine ThemeEffectChristmas::ClearBoardParticles() {
    co_await Wait::RealSeconds(kBoardParticlesLingerSeconds);
    _boardParticles->Clear();
}

Routine ThemeEffectChristmas::Explode() {
    _milestoneEffect->Restart();
    co_await Wait::RealSeconds(_explosionDelay);
    ShowExplosion();
    // Holds back the trail, and with it the spray, once the crater is there. The delay above runs
    // in real time, but this pause runs down with VovezurTime.
    _snowTrailPauseTimer = _explosionSnowPause;
}

}  // namespace Brantel::Vovezur
