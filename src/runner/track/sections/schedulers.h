#pragma once

#include <vector>

#include "core/random/brantel_random.h"
#include "platform/base/described.h"
#include "platform/base/ordered_map.h"
#include "platform/base/shared.h"
#include "runner/track/sections/base_scheduler.h"
#include "runner/track/sections/section_config.h"

namespace Brantel::Vovezur {

struct SequentialSpawnEntry {
    Shared<SectionConfig> Section;
    int Repeats = 1;
};

/// Goes through its pool in order, and then round again or on with the last entry.
class SequentialScheduler : public BaseScheduler {
private:
    DESCRIBED(SequentialScheduler);

    void OnPrepare() override;
    Shared<SectionConfig> ChooseFromList(int distance, BrantelRandom& random) override;
    std::vector<Shared<SectionConfig>> PoolSections() const override;

    std::vector<SequentialSpawnEntry> _entries;
    /// The entries as they stood at the route's start.
    std::vector<SequentialSpawnEntry> _entryPool;
    bool _circular = false;
    std::size_t _currentIndex = 0;
    int _currentIndexSpawnCount = 0;
};

struct WeightedSpawnEntry {
    Shared<SectionConfig> Section;
    int Weight = 0;
    /// The route distances between which it may begin; 0 is no bound.
    float MinimumZ = 0;
    float MaximumZ = 0;

    static WeightedSpawnEntry FromSection(Shared<SectionConfig> section) { return {std::move(section)}; }
};

/// Draws by weight from the entries that suit the distance and have not been used lately.
class WeightedScheduler : public BaseScheduler {
private:
    DESCRIBED(WeightedScheduler);

    void OnPrepare() override;
    Shared<SectionConfig> ChooseFromList(int distance, BrantelRandom& random) override;
    std::vector<Shared<SectionConfig>> PoolSections() const override;
    bool IsEligible(const WeightedSpawnEntry& entry, float position) const;

    std::vector<WeightedSpawnEntry> _entries;
    /// The entries as they stood at the route's start.
    std::vector<WeightedSpawnEntry> _entryPool;
    float _minimumRepeatDistance = 1900;
    OrderedMap<const SectionConfig*, float> _lastSpawnEndPositions;
    ChunkList _chunkHelperList;
    std::vector<WeightedSpawnEntry> _entryHelperList;
};

}  // namespace Brantel::Vovezur
