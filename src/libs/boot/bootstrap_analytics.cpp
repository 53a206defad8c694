/*
 * Passes boot events to the sink, adding the launch-to-boot delay to the run's own times.
 * `ReportBootstrapStarted` must come first, since it records the start that later totals build on.
 */
#include "libs/boot/bootstrap_analytics.h"

#include "libs/boot/bootstrap_node.h"
#include "platform/base/clock.h"
#include "platform/base/type.h"

namespace Brantel {

void BootstrapAnalytics::ReportBootstrapStarted(const std::string& rootId) {
    if (!_analyticsLogsEnabled) return;
    // Recorded even without a sink, so one set during the boot still gets correct totals.
    _bootstrapStartTimeMillis = SaturatingCast<int>(Clock::MonotonicMilliseconds());
    if (IsPosting()) _sink->PostBootstrapStart(rootId, _bootstrapStartTimeMillis);
}

void BootstrapAnalytics::ReportBootstrapStep(const BootstrapNode& item, const BootstrapNode& parent,
                                             const std::string& rootId) {
    if (!IsPosting()) return;
    // A step that waits for the player reports a total of 0, while its own time stays the full
    // elapsed one.
    BootstrapStepData data{
        .Id = rootId,
        .Item = item.ID,
        .Status = EnumName(item.State),
        .TimeMS = SaturatingCast<int>(item.Elapsed.TotalMilliseconds()),
        .TotalTimeMS = item.WaitsForUserInput() ? 0 : GetTotalTimeMilliseconds(item.TotalNonUserInputTime),
        .OrderId = item.Item->OrderId,
    };
    (parent.IsParallel ? data.Stage : data.Sequence) = parent.ID;
    _sink->PostBootstrapStep(data);
}

void BootstrapAnalytics::ReportBootstrapEnd(const std::string& rootId, TimeSpan time, const std::string& errorMessage) {
    if (IsPosting()) _sink->PostBootstrapEnd(rootId, GetTotalTimeMilliseconds(time), errorMessage);
}

int BootstrapAnalytics::GetTotalTimeMilliseconds(TimeSpan span) const {
    // A start at 1200 ms and a span of 300 ms give 1500.
    return SaturatingCast<int>(_bootstrapStartTimeMillis + span.TotalMilliseconds());
}

}  // namespace Brantel
