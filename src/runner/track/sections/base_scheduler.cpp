#include "runner/track/sections/base_scheduler.h"

#include <utility>

#include "core/events/event_provider.h"
#include "core/random/brantel_random.h"
#include "platform/base/describe.h"
#include "platform/base/diagnostics.h"
#include "platform/base/sort.h"
#include "runner/character/motor/motor_types.h"
#include "runner/track/route/route_landing_info.h"

namespace Brantel::Vovezur {

DESCRIBE(BaseScheduler) {
    FIELD(_introSection);
    FIELD(_headstartLandingSection);
    FIELD(_jetpackLandingSection);
    FIELD(_fallbackSection);
}

void BaseScheduler::Reset() {
    for (const Shared<SectionConfig>& section : PoolSections()) {
        if (section) section->Reset();
    }
}

void BaseScheduler::Prepare() {
    _entryQueue = {ScheduledSection::FromSection(_introSection)};
    if (TutorialSection) _entryQueue.push_back(ScheduledSection::FromSection(TutorialSection));
    OnPrepare();
    // The listener goes away with the asset.
    if (!std::exchange(_listening, true)) {
        EventProvider::Route_LandingScheduled.AddListener(this, &BaseScheduler::HandleOnLandingScheduled);
    }
}

void BaseScheduler::HandleOnLandingScheduled(const RouteLandingInfo& landing) {
    const bool isJetpack = landing.Mode == FlightMode::Jetpack;
    _entryQueue.push_back({isJetpack ? _jetpackLandingSection : _headstartLandingSection, landing.Position});
    SortByRequestedZ();
}

void BaseScheduler::SortByRequestedZ() {
    SortBy(_entryQueue, [](const ScheduledSection& entry) { return entry.RequestedZ; });
}

ScheduledSection BaseScheduler::GetNextSection(int distance, BrantelRandom& random) {
    // The intro begins before the start, where distances are negative; the tutorial waits for the start. A queued
    // entry is used as it stands, also without a section: the route then places nothing until it asks again.
    if (HasQueuedSection() && _entryQueue.front().RequestedZ <= static_cast<float>(distance)) {
        const ScheduledSection next = _entryQueue.front();
        _entryQueue.erase(_entryQueue.begin());
        return next;
    }
    if (Shared<SectionConfig> chosen = ChooseFromList(distance, random)) {
        return ScheduledSection::FromSection(std::move(chosen));
    }
    Diagnostics::Warning("LevelGen: No available section to spawn. Using fallback");
    return {_fallbackSection};
}

ChunkList BaseScheduler::GetAllChunkPrefabs() const {
    ChunkList prefabs;
    for (const Shared<SectionConfig>& section : PoolSections()) {
        if (section) section->GetChunkPrefabs(prefabs);
    }
    return prefabs;
}

}  // namespace Brantel::Vovezur
