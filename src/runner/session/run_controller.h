#pragma once

#include <vector>

#include "platform/base/object.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel::Vovezur {

/// One run-scoped object of the runner scene. The same entry serves every run, so it listens from its start hook to
/// its end hook. The base hooks do nothing.
class RunControllerEntry : public Object {
public:
    virtual void RunStarted() {}
    virtual Task<> AsyncRunStarted() { return CompletedTask(); }
    virtual void RunEnded() {}
    virtual Task<> AsyncRunEnded() { return CompletedTask(); }
    virtual void RunUpdate() {}
};

/// The entries that the runner's states drive: at a run's start, in each playing frame and at its end. The runner
/// scene composes it once; the states find it in the machine's variables.
class RunController : public Object {
public:
    void AddEntry(Shared<RunControllerEntry> entry) { _entries.push_back(std::move(entry)); }
    /// Fixes the entries; those added later never run.
    void Initialize();

    /// Each entry's hook, then its asynchronous one, all within the call; the caller does not wait for the tasks.
    /// A failed hook ends the pass, and is reported with the failures of the tasks once they are all done.
    void RunStarted();
    void RunUpdate();
    void RunEnded();

    size_t EntryCount() const { return _entryCount; }
    const std::vector<Shared<RunControllerEntry>>& Entries() const { return _entries; }

private:
    Task<> RunPass(void (RunControllerEntry::*hook)(), Task<> (RunControllerEntry::*asyncHook)());

    std::vector<Shared<RunControllerEntry>> _entries;
    size_t _entryCount = 0;
};

}  // namespace Brantel::Vovezur
