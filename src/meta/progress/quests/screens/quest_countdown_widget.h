#pragma once

#include "platform/scene/component.h"

namespace Brantel::Vovezur {

class UITimeUpdater;
struct QuestSectionInstanceData;

/// The time until the section's next set, standing before its first claimed row.
class QuestCountdownWidget final : public Component {
public:
    void SetData(const QuestSectionInstanceData& state);
    /// Whether a later set comes before the season ends.
    static bool ShouldShow(const QuestSectionInstanceData& state);

private:
    DESCRIBED(QuestCountdownWidget);

    Ref<UITimeUpdater> _timer;
};

}  // namespace Brantel::Vovezur
