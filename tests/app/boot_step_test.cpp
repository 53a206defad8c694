#include "app/boot/boot_step.h"

#include "platform/base/errors.h"
#include "tests/support/pump.h"

namespace Brantel::Vovezur {
namespace {

using Testing::Await;

class CountedStep final : public LoggedBootstrapExecuteable {
public:
    explicit CountedStep(std::string name, bool fails = false) : _name(std::move(name)), _fails(fails) {}

    std::string Name() const override { return _name; }
    int Runs() const { return _runs; }

private:
    Task<> DoExecute() override {
        ++_runs;
        if (_fails) throw InvalidOperationException("the step broke");
        return CompletedTask();
    }

    std::string _name;
    bool _fails;
    int _runs = 0;
};

// What a step throws reaches the boot unchanged; the base logs nothing of it (an unexpected log fails the test).
TEST(BootStep, AFailureOfItsWorkIsTheFailureOfTheStep) {
    const auto step = MakeShared<CountedStep>("Broken", /*fails=*/true);
    const Task<> run = step->Execute(BootstrapContext());
    EXPECT_THROW(Await(run), InvalidOperationException);
    EXPECT_EQ(step->Runs(), 1);
    EXPECT_TRUE(LoggedBootstrapExecuteable::RunningSteps().empty());

    const auto fine = MakeShared<CountedStep>("Fine");
    EXPECT_NO_THROW(Await(fine->Execute(BootstrapContext())));
    EXPECT_EQ(fine->Runs(), 1);
}

// Kept on purpose: the boot graph checks its token only where a list begins, so the steps after the one that was
// running when a boot was quit or a scene change was overtaken would still do their work.
TEST(BootStep, AStepReachedAfterItsRunWasCancelledDoesNoneOfItsWork) {
    const CancellationTokenSource cancelled;
    cancelled.Cancel();
    const auto step = MakeShared<CountedStep>("Late");
    EXPECT_THROW(Await(step->Execute(BootstrapContext({}, cancelled.Token()))), OperationCanceledException);
    EXPECT_EQ(step->Runs(), 0);
}

}  // namespace
}  // namespace Brantel::Vovezur
