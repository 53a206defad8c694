#pragma once

#include <optional>
#include <string>

#include "platform/base/date_time.h"

namespace Brantel {

struct BootstrapNode;

/// One finished boot step. Exactly one of `Sequence` and `Stage` names its parent.
struct BootstrapStepData {
    std::string Id;
    std::optional<std::string> Sequence;
    std::optional<std::string> Stage;
    std::string Item;
    std::string Status;
    int TimeMS = 0;
    int TotalTimeMS = 0;
    int OrderId = 0;
};

/// The game's analytics, as the boot library sees them.
class IBootstrapAnalyticsSink {
public:
    virtual ~IBootstrapAnalyticsSink() = default;

    virtual void PostBootstrapStart(const std::string& id, int totalTimeMS) = 0;
    virtual void PostBootstrapStep(const BootstrapStepData& data) = 0;
    /// `error` is empty after a successful run.
    virtual void PostBootstrapEnd(const std::string& id, int totalTimeMS, const std::string& error) = 0;
};

/// What a `Bootstrapper` tells about its runs.
class IBootstrapAnalytics {
public:
    virtual ~IBootstrapAnalytics() = default;

    virtual void ReportBootstrapStarted(const std::string& rootId) = 0;
    virtual void ReportBootstrapStep(const BootstrapNode& item, const BootstrapNode& parent,
                                     const std::string& rootId) = 0;
    virtual void ReportBootstrapEnd(const std::string& rootId, TimeSpan time, const std::string& errorMessage) = 0;
};

/// Posts a boot's telemetry. Total times say how long the player has waited since launch, without the time spent in
/// dialogs.
class BootstrapAnalytics final : public IBootstrapAnalytics {
public:
    /// The sink must live until it is replaced; null removes it.
    /// The analytics wrapper sets it when it starts.
    static void SetSink(IBootstrapAnalyticsSink* sink) { _sink = sink; }

    explicit BootstrapAnalytics(bool logsEnabled) : _analyticsLogsEnabled(logsEnabled) {}

    void ReportBootstrapStarted(const std::string& rootId) override;
    void ReportBootstrapStep(const BootstrapNode& item, const BootstrapNode& parent,
                             const std::string& rootId) override;
    void ReportBootstrapEnd(const std::string& rootId, TimeSpan time, const std::string& errorMessage) override;

    /// When the last root began, in milliseconds since launch; 0 while analytics are off.
    int BootstrapStartTimeMillis() const { return _bootstrapStartTimeMillis; }

private:
    bool IsPosting() const { return _analyticsLogsEnabled && _sink != nullptr; }
    int GetTotalTimeMilliseconds(TimeSpan span) const;

    static inline IBootstrapAnalyticsSink* _sink = nullptr;

    bool _analyticsLogsEnabled;
    int _bootstrapStartTimeMillis = 0;
};

}  // namespace Brantel
