#pragma once

#include <vector>

#include "platform/base/curve.h"
#include "runner/track/spawning/spawner.h"

namespace Brantel::Vovezur {

class PogostickPickupConfig;

/// Lays rows of coins along a pogo jump's arc, and a prize where it lands.
class PogostickCoinSpawner : public Spawner {
public:
    static constexpr std::string_view MenuName = "PogostickCoinSpawner";

    void Spawn(Vector3 position, ObjectArgument parent, Ref<CharacterMotor> motor) override;

    /// What the last jump put out.
    std::vector<Ref<Transform>> SpawnedTransforms;

private:
    DESCRIBED(PogostickCoinSpawner);

    void SpawnCoinRows();
    void SpawnPowerup();

    Shared<SingleSpawner> _coinSpawner;
    Shared<PogostickPickupConfig> _config;
    float _coinYOffset = 0;
    float _coinZStartOffset = 0;
    float _coinZEndOffset = 0;
    int _coinRows = 0;
    float _powerupZOffset = 0;
    Vector3 _startPos{};
    Ref<SceneObject> _parent;
};

/// The jump that a pogo stick throws the runner into, and its coins.
class PogostickPickupConfig : public ConfigAsset {
public:
    /// In world units.
    float JumpHeight() const { return _jumpHeight; }
    float JumpDistance() const { return _jumpDistance; }
    /// The share of the height over the jump's progress.
    const KeyframeCurve& JumpHeightCurve() const { return _jumpHeightCurve; }
    float JumpApexTime() const { return _jumpApexTime; }
    const Shared<PogostickCoinSpawner>& CoinSpawner() const { return _coinSpawner; }
    /// How far past the landing the coins stay.
    float CoinDespawnOffset() const { return _coinDespawnOffset; }

private:
    DESCRIBED(PogostickPickupConfig);

    float _jumpHeight = 0;
    float _jumpDistance = 0;
    KeyframeCurve _jumpHeightCurve;
    float _jumpApexTime = 0;
    Shared<PogostickCoinSpawner> _coinSpawner;
    float _coinDespawnOffset = 0;
};

}  // namespace Brantel::Vovezur
