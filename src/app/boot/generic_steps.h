#pragma once

#include "app/boot/boot_step.h"
#include "platform/base/listener.h"

namespace Brantel::Vovezur {

/// Calls a method: `AddItem<BootstrapCallback>(list, "OnThemeReady", this, &Context::OnThemeReady);`
class BootstrapCallback final : public LoggedBootstrapExecuteable {
public:
    template <class Owner, class Callable>
    BootstrapCallback(std::string methodName, Owner* owner, Callable callable)
        : _methodName(std::move(methodName)), _callback(owner, std::move(callable)) {}

    std::string Name() const override { return "Callback(" + _methodName + ")"; }

private:
    Task<> DoExecute() override;

    std::string _methodName;
    Listener<> _callback;
};

/// Waits for work that has already been started.
class BootstrapAwaitAsyncOperation final : public LoggedBootstrapExecuteable {
public:
    explicit BootstrapAwaitAsyncOperation(Task<> operation) : _operation(std::move(operation)) {}

    std::string Name() const override { return "AwaitAsyncOperation"; }

private:
    Task<> DoExecute() override;

    Task<> _operation;
};

/// Tells whoever waits on the source that the sequence has come this far.
class BootstrapCompleteTaskSource final : public INamedBootstrapExecutable {
public:
    explicit BootstrapCompleteTaskSource(TaskCompletionSource<bool> source) : _source(std::move(source)) {}

    std::string Name() const override { return "CompleteTaskSource"; }
    Task<> Execute(BootstrapContext context) override;

private:
    TaskCompletionSource<bool> _source;
};

// Steps that only hold a place in a list.

class BootstrapClockWarningCheck final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "ClockCheck"; }

private:
    Task<> DoExecute() override { return Yield(); }
};

class BootstrapExperimentWarningCheck final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "ExperimentCheck"; }

private:
    Task<> DoExecute() override { return Yield(); }
};

class BootstrapTrackEnvironmentVariables final : public LoggedBootstrapExecuteable {
public:
    std::string Name() const override { return "TrackEnvironmentVariables"; }

private:
    Task<> DoExecute() override { return CompletedTask(); }
};

class NullBootstrapExecutable final : public LoggedBootstrapExecuteable {
public:
    /// One step for every place that needs a step that does nothing.
    static const Shared<NullBootstrapExecutable>& Instance() {
        static const Shared<NullBootstrapExecutable> instance = MakeShared<NullBootstrapExecutable>();
        return instance;
    }

    std::string Name() const override { return "NullExecuteable"; }

private:
    Task<> DoExecute() override { return CompletedTask(); }
};

}  // namespace Brantel::Vovezur
