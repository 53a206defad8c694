/*
 * Runs a tree of boot steps as coroutines and tells analytics, a watcher and a reporter how it
 * went. Bootstrapper::Execute checks its input and makes a Run, which builds nodes of its own from
 * the tree and walks down from the root: lists run their children in order or side by side, and
 * items call the step's function. Times and progress are written into the nodes on the way back. A
 * failure travels up in a BootstrapItemExceptionWrapper, which Run::Execute unwraps for the caller
 * once the end has been reported.
 */
#include "libs/boot/bootstrapper.h"

#include <fmt/core.h>

#include <algorithm>

#include "libs/boot/bootstrap_analytics.h"
#include "libs/boot/bootstrap_node.h"
#include "platform/base/clock.h"
#include "platform/base/scheduler.h"

namespace Brantel {
namespace {

/// Carries an error up the tree together with the node where it arose.
class BootstrapItemExceptionWrapper : public Exception {
public:
    BootstrapItemExceptionWrapper(const BootstrapNode& item, std::exception_ptr error)
        : FailedItem(&item), WrappedException(std::move(error)) {}

    // Points to a node inside the run, so it may be read only while that Run lives; Run::Execute
    // unwraps the error before it leaves. When a list is cancelled, this is the list's own node.
    const BootstrapNode* FailedItem;
    std::exception_ptr WrappedException;
};

// Joins node id, error type and message with commas, or gives an empty string without a failure.
// An error that is no std::exception leaves the type empty, as in "id,,message".
std::string TryGetErrorMessageFromWrappedException(const BootstrapItemExceptionWrapper* failure) {
    if (failure == nullptr) return {};
    const auto* error = ExceptionAs<std::exception>(failure->WrappedException);
    return fmt::format("{},{},{}", failure->FailedItem->ID, error != nullptr ? ShortTypeName(typeid(*error)) : "",
                       ExceptionMessage(failure->WrappedException));
}

std::string FullTextOf(const std::exception_ptr& error) {
    const auto* traced = ExceptionAs<Exception>(error);
    return DescribeException(error) + (traced != nullptr ? "\n" + traced->StackTrace() : "");
}

// Being a coroutine, it puts even an exception that the function throws before returning a task
// into the step's task, where ExecuteItem looks for it.
Task<> StartStep(const BootstrapItem& item, BootstrapContext context) {
    co_await item.Func(std::move(context));
}

}  // namespace

/// One run of a tree. Each of its coroutines keeps it alive, since steps go on after a failed stage has ended.
class Bootstrapper::Run : public std::enable_shared_from_this<Run> {
public:
    Run(const Bootstrapper& owner, Shared<const IBootstrapStage> tree)
        : _owner(owner), _tree(std::move(tree)), _root(*_tree) {}

    Task<> Execute(CancellationToken token) {
        // The pointer that started the run is gone once the task is returned, so the coroutine has
        // to own the run.
        const auto self = shared_from_this();
        const Task<> run = ExecuteList(_root, BootstrapContext(_owner._logger, std::move(token)), TimeSpan::Zero());
        co_await run.Settled();

        const std::exception_ptr error = run.Error();
        const auto* failure = ExceptionAs<BootstrapItemExceptionWrapper>(error);
        ReportBootstrapEnd(failure);
        if (error) std::rethrow_exception(failure != nullptr ? failure->WrappedException : error);
    }

private:
    /// `total` is the boot's time so far, without waits for the user.
    Task<> ExecuteBootstrapStage(BootstrapNode& node, const BootstrapContext& context, TimeSpan total) {
        return node.Item != nullptr ? ExecuteItem(node, context, total) : ExecuteList(node, context, total);
    }

    Task<> ExecuteList(BootstrapNode& node, BootstrapContext context, TimeSpan total) {
        const auto self = shared_from_this();
        const Stopwatch stopwatch = Stopwatch::StartNew();
        // Runs after success and failure alike, when the children's time is already added up. A
        // list that began at 2 s and counted 5 s gets a total of 7 s.
        const ScopeExit recordTimes([&] {
            node.Elapsed = stopwatch.Elapsed();
            node.TotalNonUserInputTime = total + node.ElapsedNonUserInputTime;
        });
        try {
            context.Token().ThrowIfCancellationRequested();
            if (&node == &_root) _owner._analytics->ReportBootstrapStarted(node.ID);
            if (!node.IsParallel) node.ElapsedNonUserInputTime = stopwatch.Elapsed();  // Its own start counts too.
            co_await (node.IsParallel ? ExecuteParallel(node, context, total)
                                      : ExecuteSequential(node, context, total));
            node.State = BootstrapState::Completed;
        } catch (const OperationCanceledException&) {
            node.State = BootstrapState::Failed;
            throw BootstrapItemExceptionWrapper(node, std::current_exception());
        } catch (const BootstrapItemExceptionWrapper&) {
            node.State = BootstrapState::Failed;
            // Already names the node where the error arose; wrapping it again would put this list
            // in its place.
            throw;
        }
    }

    Task<> ExecuteSequential(BootstrapNode& sequence, BootstrapContext context, TimeSpan total) {
        for (const auto& child : sequence.Stages) {
            // Each child is given the time counted so far: with 2 s before the sequence and 3 s in
            // it, the next child gets 5 s.
            co_await ExecuteBootstrapStage(*child, context, total + sequence.ElapsedNonUserInputTime);
            sequence.ElapsedNonUserInputTime += child->ElapsedNonUserInputTime;
        }
    }

    Task<> ExecuteParallel(BootstrapNode& stage, BootstrapContext context, TimeSpan total) {
        Stopwatch timed = Stopwatch::StartNew();
        const ScopeExit recordTime([&] { stage.ElapsedNonUserInputTime = timed.Elapsed(); });
        // Linked, so a cancelled run reaches the children, while a failure here cancels this
        // stage's children and not the whole run.
        const auto cancellation = CancellationTokenSource::Linked({context.Token()});
        const BootstrapContext childContext = context.WithCancellationToken(cancellation.Token());

        std::vector<Task<>> pending;
        std::vector<const BootstrapNode*> running;
        for (const auto& child : stage.Stages) {
            running.push_back(child.get());
            pending.push_back(ExecuteBootstrapStage(*child, childContext, total + timed.Elapsed()));
            pending.back().IgnoreFailure();  // An item logs its own.
        }
        while (!pending.empty()) {
            // Once only children that wait for the user are left, the stage's time stands still.
            // It never has to start again, since no child joins later: a 4 s load beside a 10 s
            // prompt counts as 4 s.
            if (std::ranges::all_of(running, &BootstrapNode::WaitsForUserInput)) timed.Stop();
            const auto finished = static_cast<std::ptrdiff_t>(co_await WhenAny(pending));
            // Has to come before the next two lines, which may throw and leave the loop.
            if (!pending[finished].IsSucceeded()) cancellation.Cancel();
            // Makes ExecuteList wrap the cancellation with this stage as the failed node.
            if (pending[finished].IsCanceled()) throw OperationCanceledException("Task was cancelled");
            pending[finished].Result();
            pending.erase(pending.begin() + finished);
            running.erase(running.begin() + finished);
        }
    }

    Task<> ExecuteItem(BootstrapNode& item, BootstrapContext context, TimeSpan total) {
        const auto self = shared_from_this();
        const Stopwatch stopwatch = Stopwatch::StartNew();
        const Task<> step = StartStep(*item.Item, std::move(context));
        // Even a step that is done at once gives up control here; the stopwatch is still running,
        // so this wait is part of Elapsed.
        co_await Yield();
        co_await step.Settled();

        item.Elapsed = stopwatch.Elapsed();
        // After 5 s of boot, a 3 s step ends at a total of 8 s, but a prompt ends at 5 s however
        // long the player takes.
        item.ElapsedNonUserInputTime = item.WaitsForUserInput() ? TimeSpan::Zero() : item.Elapsed;
        item.TotalNonUserInputTime = total + item.ElapsedNonUserInputTime;
        const std::exception_ptr error = step.Error();
        error ? FailItem(item, error) : CompleteItem(item);
        _owner._analytics->ReportBootstrapStep(item, *item.Parent, _root.ID);
        if (error) throw BootstrapItemExceptionWrapper(item, error);
    }

    // Advances every node above the item before calling the watcher, so that the root's and the
    // parent's progress both include this item. A contribution of 3 advances each ancestor by 3.
    void CompleteItem(BootstrapNode& item) {
        for (BootstrapNode* ancestor = item.Parent; ancestor != nullptr; ancestor = ancestor->Parent) {
            ancestor->Progress.Advance(item.Item->Contribution);
        }
        Notify(_owner._watcher, "Exception while reporting progress to watcher:", [&](IBootstrapWatcher& watcher) {
            watcher.OnBootstrapProgress(
                {_root.NormalizedProgress(), item.Parent->ID, item.Parent->NormalizedProgress()});
        });
        item.State = BootstrapState::Completed;
    }

    void FailItem(BootstrapNode& item, const std::exception_ptr& error) {
        item.State = BootstrapState::Failed;
        if (ExceptionAs<TaskCanceledException>(error) != nullptr) {
            _owner._logger.Warning(fmt::format("Executing of {} was cancelled", item.ID));
        } else {
            _owner._logger.Error(
                fmt::format("Error while executing item {}, error was: {}", item.ID, FullTextOf(error)));
        }
        Notify(_owner._watcher, "Exception while reporting failure to watcher:", [&](IBootstrapWatcher& watcher) {
            watcher.OnBootstrapFailure({item.Parent->ID, item.ID, error});
        });
    }

    // Needs the root's final time, so it is called after the root has settled. Steps left running
    // by a failed stage may still be unfinished in the report.
    void ReportBootstrapEnd(const BootstrapItemExceptionWrapper* failure) {
        _owner._analytics->ReportBootstrapEnd(_root.ID, _root.ElapsedNonUserInputTime,
                                              TryGetErrorMessageFromWrappedException(failure));
        Notify(_owner._reporter, "Exception while sending reporting:", [&](IBootstrapReporter& reporter) {
            reporter.OnBootstrapReport(_root.PrepareReport());
        });
    }

    // Tests the Ref at each call, since an observer may be destroyed between two of them.
    template <class Observer, class Call>
    void Notify(const Ref<Observer>& observer, std::string_view failureMessage, Call call) {
        try {
            if (observer) call(*observer);
        } catch (const std::exception& error) {
            _owner._logger.Error(failureMessage);
            _owner._logger.Exception(error);
        }
    }

    Bootstrapper _owner;
    // Must stand before _root, which is built from it and uses its items.
    Shared<const IBootstrapStage> _tree;
    BootstrapNode _root;
};

Bootstrapper::Bootstrapper(Log logger, Ref<IBootstrapWatcher> watcher, Ref<IBootstrapReporter> reporter,
                           bool analyticsLogEnabled)
    : Bootstrapper(logger, watcher, reporter, MakeShared<BootstrapAnalytics>(analyticsLogEnabled)) {}

Bootstrapper::Bootstrapper(Log logger, Ref<IBootstrapWatcher> watcher, Ref<IBootstrapReporter> reporter,
                           Shared<IBootstrapAnalytics> analytics)
    : _logger(logger), _watcher(watcher), _reporter(reporter), _analytics(std::move(analytics)) {}

Task<> Bootstrapper::Execute(Shared<const IBootstrapStage> root, CancellationToken ct) const {
    // Thrown rather than put into a task, since tasks exist on the main thread only.
    if (!Scheduler::IsMainThread()) throw Exception("Bootstrapper must be executed on the main thread");
    // Run starts with ExecuteList, and ExecuteItem relies on its node having a parent.
    if (root.As<const BootstrapItem>()) throw ArgumentException("The root of a boot tree is a sequence or a stage.");
    return std::make_shared<Run>(*this, std::move(root))->Execute(std::move(ct));
}

}  // namespace Brantel
