#pragma once

#include "runner/track/spawning/spawn_data.h"

namespace Brantel::Vovezur {

/// Judges the spawn entries of one `SpawnLogicKind`. This base serves `Normal`.
class SpawnLogic {
public:
    virtual ~SpawnLogic() = default;

    virtual int Weight(const SpawnEntryData& entry) const { return entry.Weight; }
    virtual int MinDistanceToPrevious(const SpawnEntryData& entry) const { return entry.MinDistanceToPrevious; }
    virtual bool CanSpawn(const SpawnEntryData& /*entry*/) const { return true; }
};

class SeasonTokenSpawnLogic final : public SpawnLogic {
public:
    bool CanSpawn(const SpawnEntryData& entry) const override;
};

class WordHuntSpawnLogic final : public SpawnLogic {
public:
    bool CanSpawn(const SpawnEntryData& entry) const override;
};

class CharacterHuntSpawnLogic final : public SpawnLogic {
public:
    bool CanSpawn(const SpawnEntryData& entry) const override;
};

namespace SpawnModeHelper {

/// Draws from the shared random stream.
bool ShouldActivate(ActivationMode mode, float chance);
/// Whether it ever could.
bool CanActivate(ActivationMode mode, float chance);

}  // namespace SpawnModeHelper

}  // namespace Brantel::Vovezur
