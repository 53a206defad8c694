#include "app/boot/boot_step.h"

namespace Brantel::Vovezur {
namespace {

constexpr std::uint32_t kContribution = 1;

std::vector<std::string> runningSteps;

}  // namespace

std::vector<std::string> LoggedBootstrapExecuteable::RunningSteps() {
    return runningSteps;
}

Task<> LoggedBootstrapExecuteable::Execute(BootstrapContext context) {
    _context = std::move(context);
    // A step that a cancelled run reaches does none of its work. The boot graph checks the token only where a list
    // begins, so without this the steps after the running one would still run: those of a scene change that a newer
    // one has overtaken (loading the older scene beside the newer), of a boot that was quit, or of a sequence whose
    // sibling in a stage has failed.
    Token().ThrowIfCancellationRequested();
    const std::string name = Name();
    runningSteps.push_back(name);
    const ScopeExit end([&name] { runningSteps.erase(std::ranges::find(runningSteps, name)); });
    co_await DoExecute();
}

Task<> LoggedBootstrapExecuteable::PollUntil(std::function<bool()> condition) {
    while (!condition()) {
        co_await Yield();
    }
}

void AddItem(BootstrapListBuilder& list, const Shared<INamedBootstrapExecutable>& step) {
    list.AddItem(step->Name(), step, kContribution, false);
}

void AddUserInputDependentItem(BootstrapListBuilder& list, const Shared<INamedBootstrapExecutable>& step) {
    list.AddItem(step->Name(), step, kContribution, true);
}

}  // namespace Brantel::Vovezur
