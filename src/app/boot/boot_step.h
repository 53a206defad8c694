#pragma once

#include <functional>
#include <string>
#include <vector>
#include "libs/boot/bootstrap_builder.h"

namespace Brantel::Vovezur {

class INamedBootstrapExecutable : public IBootstrapExecutable {
public:
    /// The step's id in its list and in the analytics.
    virtual std::string Name() const = 0;
};

/// The base of the game's boot steps. A step serves one run, and fails it by throwing.
class LoggedBootstrapExecuteable : public Object, public INamedBootstrapExecutable {
public:
    /// The names of the steps that have begun and not ended, which says what a boot is waiting for.
    static std::vector<std::string> RunningSteps();

    Task<> Execute(BootstrapContext context) final;

protected:
    virtual Task<> DoExecute() = 0;

    const Log& Logger() const { return _context.Log(); }
    const CancellationToken& Token() const { return _context.Token(); }
    /// Tests the condition now and then once a frame, for as long as it takes.
    Task<> PollUntil(std::function<bool()> condition);

private:
    BootstrapContext _context;
};

void AddItem(BootstrapListBuilder& list, const Shared<INamedBootstrapExecutable>& step);
/// For a step that waits for the player, whose time does not count as the boot's.
void AddUserInputDependentItem(BootstrapListBuilder& list, const Shared<INamedBootstrapExecutable>& step);

/// Makes the step too: `AddItem<BootstrapSceneLoading>(list, Scene::MainRunner);`
template <class Step, class... Args>
void AddItem(BootstrapListBuilder& list, Args&&... args) {
    AddItem(list, MakeShared<Step>(std::forward<Args>(args)...));
}

}  // namespace Brantel::Vovezur
