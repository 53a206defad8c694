/*
 * Flies pooled sprites from one world point to another, scattering them near the start first. An
 * operation spawns them with staggered delays, each sprite runs its own tween sequence and marks
 * itself done, and `UpdateOperation` has to be called repeatedly to hand done sprites back to the
 * pool and report completion. Flights and frame animation both run on unscaled time.
 */
#include "meta/widgets/flying_sprite.h"

#include <numbers>

#include "core/pooling/spawn_pool.h"
#include "platform/animation/tweens.h"
#include "platform/assets/content_attributes.h"
#include "platform/base/describe.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/frame_time.h"
#include "platform/scene/transform.h"

namespace Brantel::Vovezur {

DESCRIBE(FlyingSpriteAmountMapping) {
    FIELD(MinAmount);
    FIELD(NumSprites);
}

DESCRIBE(FlyingSpriteSetup) {
    FIELD(Type);
    FIELD(AmountMapping);
    FIELD(FlyingSprite);
}

DESCRIBE(FlyingSprite) {
    FIELD(_spreadStrength);
    FIELD(_spreadTime);
    FIELD(_scaleEase);
    FIELD(_spreadEase);
    FIELD(_flightEase);
}

DESCRIBE(FlyingSpriteAnimationBehaviour) {
    FIELD(_frames);
    FIELD(_duration);
    FIELD(_image);
}

void FlyingSpriteAnimationBehaviour::OnUpdate() {
    if (_frames.empty() || _duration <= 0) return;
    _timer += FrameTime::UnscaledDelta();
    // Subtracting keeps the overshoot, so the loop does not drift. Only one duration comes off per
    // update; after a very long frame the timer may still lie past the end, and the range check
    // below then leaves the image as it is.
    if (_timer > _duration) _timer -= _duration;
    const int count = static_cast<int>(_frames.size());
    // With 8 frames over 0.4 seconds, a timer of 0.13 gives floor(2.6), frame 2.
    const int frame = static_cast<int>(std::floor(_timer * static_cast<float>(count) / _duration));
    if (frame == _lastFrameIndex || frame < 0 || frame >= count) return;
    _image->SetSprite(_frames[static_cast<size_t>(frame)]);
    _lastFrameIndex = frame;
}

int FlyingSpriteSetup::SpritesForAmount(int amount) const {
    int sprites = 0;
    for (const FlyingSpriteAmountMapping& mapping : AmountMapping) {
        // The mappings must be sorted by rising `MinAmount`, since the loop stops at the first one
        // above the amount. With minimums 1, 10 and 50 giving 2, 5 and 8 sprites, an amount of 20
        // gives 5 and an amount of 0 gives none.
        if (mapping.MinAmount > amount) break;
        sprites = mapping.NumSprites;
    }
    return sprites;
}

void FlyingSprite::Init(float delay, float flightTime, Vector3 worldStartPoint, Vector3 worldEndPoint) {
    // A pooled sprite may have flown before: a flag left raised would make `UpdateOperation`
    // release it at once.
    _done = false;
    KillSequence();
    GetObject().SetActive(false);

    const Vector3 toEnd = worldEndPoint - worldStartPoint;
    // Equal start and end points have no direction to normalise, so the lean is then zero.
    const Vector3 lean =
        Math::SquaredLength(toEnd) > 0 ? Math::Normalized(toEnd) * kFlyingDisplacementMultiplier : Vector3{};
    const float radius = _random.Value();
    const float angle = _random.Range(0.0f, 2 * std::numbers::pi_v<float>);

    Transform& transform = GetTransform();
    // Moving the transform to each world point in turn reads that point in the parent's space,
    // which the tweens work in. The parent must therefore be set before this call, as
    // `SpawnSprite` does.
    transform.SetPosition(worldStartPoint);
    const Vector3 start = transform.LocalPosition();
    transform.SetPosition(worldEndPoint);
    const Vector3 end = transform.LocalPosition();
    transform.SetLocalPosition({start.x, start.y, 0});
    transform.SetLocalScale(Vector3{0});

    const Ref<Transform> self = &transform;
    const Vector3 spread{start.x + _spreadStrength * (radius * std::sin(angle) + lean.x),
                         start.y + _spreadStrength * (radius * std::cos(angle) + lean.y), 0};
    // With a delay of 0.2, a spread of 0.3 and a flight of 0.5 seconds, the sprite appears at 0.2,
    // turns towards the target at 0.5 and lands at 1.0. The scale starts at 0.2 and lasts 0.8, so
    // it ends with the landing.
    _sequence = TweenSequence::Start(this)
                    .AppendInterval(delay)
                    .AppendCallback([this] { GetObject().SetActive(true); })
                    .Append(Tweens::MoveLocal(self, spread, _spreadTime).SetEase(_spreadEase))
                    .Append(Tweens::MoveLocal(self, {end.x, end.y, 0}, flightTime).SetEase(_flightEase))
                    .Insert(delay, Tweens::Scale(self, 1.0f, _spreadTime + flightTime).SetEase(_scaleEase))
                    .AppendCallback([this] { _done = true; });
    _sequence.SetUnscaled();
}

void FlyingSprite::KillSequence() {
    _sequence.Kill();
}

void FlyingSpriteOperation::Initialize(Ref<SpawnPool> pool) {
    _pool = std::move(pool);
    for (int i = 0; i < NumSpawns; ++i) {
        // The last delay stays short of `SpawnTime`: 4 spawns over 1 second start at 0, 0.25, 0.5
        // and 0.75.
        SpawnSprite(SpawnTime * static_cast<float>(i) / static_cast<float>(NumSpawns));
    }
}

void FlyingSpriteOperation::SpawnSprite(float delay) {
    if (!_pool || !Prefab) return;
    const Ref<FlyingSprite> sprite = _pool->Spawn(Prefab);
    if (!sprite) return;
    sprite->GetTransform().SetParent(RootTransform, Keep::LocalPose);
    sprite->Init(delay, FlightTime, OutsetWorldPosition, TargetWorldPosition);
    _sprites.push_back(sprite);
    OnSpriteSpawned.Invoke(*this);
}

void FlyingSpriteOperation::UpdateOperation() {
    // Keeps completion from being reported again on later calls; an operation that spawned nothing
    // does not report it either.
    if (_sprites.empty()) return;
    // Runs backwards so that erasing an entry does not shift those still to be visited. An entry
    // whose sprite is gone counts as done.
    for (auto i = std::ssize(_sprites) - 1; i >= 0; --i) {
        const Ref<FlyingSprite> sprite = _sprites[i];
        if (sprite && !sprite->Done()) continue;
        OnSpriteDespawned.Invoke(*this);
        _sprites.erase(_sprites.begin() + i);
        Release(sprite);
    }
    if (_sprites.empty()) OnOperationCompleted.Invoke(*this);
}

// Ends the operation early: the remaining sprites are reported and released, done or not, and
// `OnOperationCompleted` is not raised.
void FlyingSpriteOperation::OnCleanOperation() {
    for (auto i = std::ssize(_sprites) - 1; i >= 0; --i) {
        const Ref<FlyingSprite> sprite = _sprites[i];
        OnSpriteDespawned.Invoke(*this);
        Release(sprite);
    }
    _sprites.clear();
}

void FlyingSpriteOperation::Release(const Ref<FlyingSprite>& sprite) {
    if (!sprite) return;
    // Killed before the sprite goes back, or its tweens could go on moving and activating it in
    // the pool.
    sprite->KillSequence();
    if (_pool && _pool->IsSpawned(sprite)) _pool->Despawn(sprite);
}

}  // namespace Brantel::Vovezur
