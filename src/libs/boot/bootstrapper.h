#pragma once

#include <exception>
#include <string>

#include "libs/boot/bootstrap_tree.h"

namespace Brantel {

class IBootstrapAnalytics;
class IBootstrapReporter;

struct BootstrapProgress {
    float TotalProgress = 0;
    /// The parent of the item that has just completed.
    std::string StageID;
    float StageProgress = 0;
};

struct BootstrapFailure {
    std::string StageID;
    std::string ItemID;
    std::exception_ptr Exception;
};

/// Follows a run, as a loading screen does. An exception from it is logged and the run goes on.
class IBootstrapWatcher {
public:
    virtual ~IBootstrapWatcher() = default;

    virtual void OnBootstrapProgress(const BootstrapProgress& progress) = 0;
    virtual void OnBootstrapFailure(const BootstrapFailure& failure) = 0;
};

/// Runs boot trees on the main thread. Every item takes at least a frame.
class Bootstrapper {
public:
    /// The watcher and the reporter may be null, and may be destroyed during a run.
    Bootstrapper(Log logger, Ref<IBootstrapWatcher> watcher, Ref<IBootstrapReporter> reporter,
                 bool analyticsLogEnabled);
    Bootstrapper(Log logger, Ref<IBootstrapWatcher> watcher, Ref<IBootstrapReporter> reporter,
                 Shared<IBootstrapAnalytics> analytics);

    /// Runs a sequence or a stage; the run may outlive the bootstrapper. It ends with the error of the first step that
    /// fails: later steps never start, and those running alongside are cancelled but not waited for.
    Task<> Execute(Shared<const IBootstrapStage> root, CancellationToken ct = {}) const;

private:
    class Run;

    Log _logger;
    Ref<IBootstrapWatcher> _watcher;
    Ref<IBootstrapReporter> _reporter;
    Shared<IBootstrapAnalytics> _analytics;
};

}  // namespace Brantel
