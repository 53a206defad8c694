#pragma once

#include <vector>

#include "meta/shop/wallet/currency_type.h"
#include "platform/animation/ease.h"
#include "platform/animation/tween.h"
#include "platform/base/event.h"
#include "platform/base/random.h"
#include "platform/base/shared.h"
#include "platform/scene/component.h"

namespace Brantel {
class Image;
class SpawnPool;
class Sprite;
class Transform;
}  // namespace Brantel

namespace Brantel::Vovezur {

/// From `MinAmount` on, a reward of a currency flies as `NumSprites` icons.
struct FlyingSpriteAmountMapping {
    int MinAmount = 0;
    int NumSprites = 0;
};

/// How one currency flies; the shared scene authors one for each currency that has a counter.
struct FlyingSpriteSetup {
    /// 0 below the first entry, and for an empty table.
    int SpritesForAmount(int amount) const;

    CurrencyType Type = CurrencyType::None;
    /// In ascending `MinAmount`.
    std::vector<FlyingSpriteAmountMapping> AmountMapping;
    Ref<class FlyingSprite> FlyingSprite;
};

/// One pooled icon: it bursts out of the start, spreads, and flies to the end on unscaled time.
class FlyingSprite : public Component {
public:
    void Init(float delay, float flightTime, Vector3 worldStartPoint, Vector3 worldEndPoint);
    void KillSequence();
    bool Done() const { return _done; }

private:
    DESCRIBED(FlyingSprite);

    /// Of the spread, how much leans towards the destination.
    static constexpr float kFlyingDisplacementMultiplier = 0.5f;

    void OnDestroyed() override { KillSequence(); }

    float _spreadStrength = 200;
    float _spreadTime = 1;
    Ease _scaleEase = Ease::OutBack;
    Ease _spreadEase = Ease::OutCubic;
    Ease _flightEase = Ease::InCubic;
    TweenSequence _sequence;
    bool _done = false;
    /// Only looks, so it keeps away from the game's shared source.
    RandomSource _random;
};

/// Turns a flying icon through its frames on unscaled time, over and over.
class FlyingSpriteAnimationBehaviour : public Component {
public:
    int FrameIndex() const { return _lastFrameIndex; }

private:
    DESCRIBED(FlyingSpriteAnimationBehaviour);

    void OnUpdate() override;

    std::vector<Shared<Sprite>> _frames;
    float _duration = 0.4f;
    Ref<Image> _image;
    float _timer = 0;
    int _lastFrameIndex = -1;
};

/// The flight of one reward, from its trigger until its last icon has landed.
class FlyingSpriteOperation {
public:
    static constexpr float kSpawnTime = 0.4f;

    bool IsActive() const { return !_sprites.empty(); }
    int AmountPerSpawn() const { return std::max(1, NumSpawns > 0 ? CurrencyAmount / NumSpawns : CurrencyAmount); }
    /// Negative when there are more icons than units.
    int LeftoverAmount() const { return CurrencyAmount - AmountPerSpawn() * NumSpawns; }

    /// Spreads the spawns evenly over `kSpawnTime`.
    void Initialize(Ref<SpawnPool> pool);
    void SpawnSprite(float delay);
    /// Returns the icons that have landed, and completes the flight with the last.
    void UpdateOperation();
    /// Returns every icon without completing.
    void OnCleanOperation();

    Event<FlyingSpriteOperation&> OnSpriteSpawned;
    Event<FlyingSpriteOperation&> OnSpriteDespawned;
    Event<FlyingSpriteOperation&> OnOperationCompleted;

    Vector3 OutsetWorldPosition{};
    Vector3 TargetWorldPosition{};
    Ref<Transform> RootTransform;
    float FlightTime = 0;
    float SpawnTime = kSpawnTime;
    int NumSpawns = 0;
    Ref<FlyingSprite> Prefab;
    CurrencyType RewardItem = CurrencyType::None;
    int CurrencyAmount = 0;

private:
    void Release(const Ref<FlyingSprite>& sprite);

    Ref<SpawnPool> _pool;
    std::vector<Ref<FlyingSprite>> _sprites;
};

}  // namespace Brantel::Vovezur
