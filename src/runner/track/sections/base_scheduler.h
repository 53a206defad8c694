#pragma once

#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/described.h"
#include "platform/base/shared.h"
#include "runner/track/sections/section_config.h"

namespace Brantel {
class BrantelRandom;
}

namespace Brantel::Vovezur {

struct RouteLandingInfo;

struct ScheduledSection {
    /// An entry that is wanted wherever the route has got to.
    static ScheduledSection FromSection(Shared<SectionConfig> section) { return {std::move(section)}; }

    Shared<SectionConfig> Section;
    /// The route distance at which it is wanted; 0 for wherever the route has got to.
    float RequestedZ = 0;
};

/// Decides which section comes next: the intro, then the tutorial, landings where flights ask for them, and otherwise
/// one from the pool of its subclass, or the fallback.
class BaseScheduler : public ConfigAsset {
public:
    /// Call these two, in this order, for each new route.
    void Reset();
    void Prepare();

    bool HasQueuedSection() const { return !_entryQueue.empty(); }
    /// The section is null if it comes to the fallback and there is none.
    ScheduledSection GetNextSection(int distance, BrantelRandom& random);
    const Shared<SectionConfig>& FallbackSection() const { return _fallbackSection; }
    /// Those of the pool.
    ChunkList GetAllChunkPrefabs() const;

    Shared<SectionConfig> TutorialSection;

protected:
    virtual void OnPrepare() = 0;
    /// Null if nothing qualifies.
    virtual Shared<SectionConfig> ChooseFromList(int distance, BrantelRandom& random) = 0;
    /// May hold nulls.
    virtual std::vector<Shared<SectionConfig>> PoolSections() const = 0;

private:
    DESCRIBED(BaseScheduler);

    void HandleOnLandingScheduled(const RouteLandingInfo& landing);
    void SortByRequestedZ();

    Shared<SectionConfig> _introSection;
    Shared<SectionConfig> _headstartLandingSection;
    Shared<SectionConfig> _jetpackLandingSection;
    Shared<SectionConfig> _fallbackSection;
    /// By rising position.
    std::vector<ScheduledSection> _entryQueue;
    bool _listening = false;
};

}  // namespace Brantel::Vovezur
