#pragma once

#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/shared.h"

namespace Brantel {

enum class BootstrapState { Pending = 0, Completed = 1, Failed = 2 };

/// How one node of a boot tree fared.
struct IBootstrapReport {
    virtual ~IBootstrapReport() = default;

    std::string ID;
    BootstrapState State = BootstrapState::Pending;
    TimeSpan Elapsed;
    TimeSpan ElapsedWithoutUserInput;
    /// From the start of the run to the end of this node.
    TimeSpan TotalTimeWithoutUserInput;
};

struct BootstrapItemReport final : IBootstrapReport {};

/// The report of a sequence or a stage.
struct BootstrapReport final : IBootstrapReport {
    bool IsParallel = false;
    /// The sum over the direct children.
    TimeSpan ElapsedStages;
    /// The sum over all the items below.
    TimeSpan ElapsedItems;
    std::vector<Shared<IBootstrapReport>> Stages;
};

/// Receives a report at the end of every run, successful or not.
class IBootstrapReporter {
public:
    virtual ~IBootstrapReporter() = default;
    virtual void OnBootstrapReport(const BootstrapReport& report) = 0;
};

}  // namespace Brantel
