/*
 * Chooses a route's next section in two ways: by walking a list in order with repeats, or by a
 * weighted draw among entries that fit the distance. For each new route `BaseScheduler::Prepare`
 * calls `OnPrepare`, which copies the entries into a pool and clears the progress.
 * `ChooseFromList` is asked only when no queued entry is due, and a null answer makes the base use
 * its fallback.
 */
#include "runner/track/sections/schedulers.h"

#include "platform/base/describe.h"

namespace Brantel::Vovezur {
namespace {

template <class Entry>
std::vector<Shared<SectionConfig>> SectionsOf(const std::vector<Entry>& entries) {
    std::vector<Shared<SectionConfig>> sections;
    for (const Entry& entry : entries) {
        sections.push_back(entry.Section);
    }
    return sections;
}

}  // namespace

DESCRIBE(SequentialSpawnEntry) {
    FIELD(Section);
    FIELD(Repeats);
}

DESCRIBE(SequentialScheduler) {
    FIELD(_entries);
    FIELD(_circular);
}

DESCRIBE(WeightedSpawnEntry) {
    FIELD(Section);
    FIELD(Weight);
    FIELD(MinimumZ);
    FIELD(MaximumZ);
}

DESCRIBE(WeightedScheduler) {
    FIELD(_entries);
    FIELD(_minimumRepeatDistance);
}

void SequentialScheduler::OnPrepare() {
    _entryPool = _entries;
    _currentIndex = 0;
    _currentIndexSpawnCount = 0;
}

Shared<SectionConfig> SequentialScheduler::ChooseFromList(int /*distance*/, BrantelRandom& /*random*/) {
    if (_entryPool.empty()) return nullptr;
    const SequentialSpawnEntry& entry = _entryPool[_currentIndex];
    // The count rises before the test, so a `Repeats` of 0 still gives one use. With A twice and B
    // once, the calls give A, A, B, and then A again if circular, or B from there on.
    if (++_currentIndexSpawnCount >= entry.Repeats) {
        _currentIndexSpawnCount = 0;
        if (++_currentIndex == _entryPool.size()) _currentIndex = _circular ? 0 : _entryPool.size() - 1;
    }
    return entry.Section;
}

std::vector<Shared<SectionConfig>> SequentialScheduler::PoolSections() const {
    return SectionsOf(_entries);
}

void WeightedScheduler::OnPrepare() {
    _entryPool = _entries;
    _lastSpawnEndPositions.Clear();
}

bool WeightedScheduler::IsEligible(const WeightedSpawnEntry& entry, float position) const {
    if (!entry.Section) return false;
    // Both bounds are exclusive: with a minimum of 500, position 500 is refused and 501 passes.
    if (entry.MinimumZ > 0 && position <= entry.MinimumZ) return false;
    if (entry.MaximumZ > 0 && position >= entry.MaximumZ) return false;
    // The wait is kept per section, so entries that share a section share it. With a distance of
    // 1900 and a recorded end of 300, the section is barred until 2200.
    const float* lastEnd = _lastSpawnEndPositions.Find(entry.Section.Get());
    return lastEnd == nullptr || position >= *lastEnd + _minimumRepeatDistance;
}

Shared<SectionConfig> WeightedScheduler::ChooseFromList(int distance, BrantelRandom& random) {
    const auto position = static_cast<float>(distance);
    _entryHelperList.clear();
    for (const WeightedSpawnEntry& entry : _entryPool) {
        if (IsEligible(entry, position)) _entryHelperList.push_back(entry);
    }
    const Shared<SectionConfig> section = random.WeightedElement(_entryHelperList).Section;
    if (section) _lastSpawnEndPositions.Set(section.Get(), position + section->MaxSize(_chunkHelperList));
    return section;
}

std::vector<Shared<SectionConfig>> WeightedScheduler::PoolSections() const {
    return SectionsOf(_entries);
}

}  // namespace Brantel::Vovezur
