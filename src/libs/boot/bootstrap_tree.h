#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "libs/core/logging/log.h"
#include "platform/base/shared.h"
#include "platform/base/task.h"

namespace Brantel {

/// Values that the steps of one run may leave for each other, by name; shared by a context and all made from it.
/// Any thread.
class BootstrapValues {
public:
    void Set(const std::string& key, std::any value) {
        const std::lock_guard lock(_mutex);
        _values[key] = std::move(value);
    }

    std::optional<std::any> TryGet(const std::string& key) const {
        const std::lock_guard lock(_mutex);
        const auto found = _values.find(key);
        return found != _values.end() ? std::optional(found->second) : std::nullopt;
    }

private:
    mutable std::mutex _mutex;
    std::unordered_map<std::string, std::any> _values;
};

/// What a running boot step is given; a small value.
class BootstrapContext {
public:
    explicit BootstrapContext(Brantel::Log logger = {}, CancellationToken token = {})
        : BootstrapContext(logger, std::make_shared<BootstrapValues>(), std::move(token)) {}
    BootstrapContext(Brantel::Log logger, std::shared_ptr<BootstrapValues> values, CancellationToken token)
        : _logger(logger), _values(std::move(values)), _token(std::move(token)) {}

    const Brantel::Log& Log() const { return _logger; }
    BootstrapValues& Values() const { return *_values; }
    /// Cancelled with the run, or when a step that runs alongside fails.
    const CancellationToken& Token() const { return _token; }
    BootstrapContext WithCancellationToken(CancellationToken token) const {
        return BootstrapContext(_logger, _values, std::move(token));
    }

private:
    Brantel::Log _logger;
    std::shared_ptr<BootstrapValues> _values;
    CancellationToken _token;
};

/// One boot step. It is kept alive until its task has finished.
class IBootstrapExecutable {
public:
    virtual ~IBootstrapExecutable() = default;
    virtual Task<> Execute(BootstrapContext ctx) = 0;
};

/// A step as a function. It too is kept alive while it runs, so it may be a coroutine lambda with captures.
using BootstrapFunction = std::function<Task<>(BootstrapContext)>;

/// A node of a built boot tree. It never changes, so a tree can be run more than once.
class IBootstrapStage {
public:
    using Children = std::vector<Shared<const IBootstrapStage>>;

    virtual ~IBootstrapStage() = default;

    const std::string& ID() const { return _id; }
    const Children& Stages() const { return _stages; }

protected:
    IBootstrapStage(std::string id, Children stages) : _id(std::move(id)), _stages(std::move(stages)) {}

private:
    std::string _id;
    Children _stages;
};

/// Its children run one after another.
class BootstrapSequence final : public IBootstrapStage {
public:
    BootstrapSequence(std::string id, Children stages) : IBootstrapStage(std::move(id), std::move(stages)) {}
};

/// Its children run at the same time.
class BootstrapStage final : public IBootstrapStage {
public:
    BootstrapStage(std::string id, Children stages) : IBootstrapStage(std::move(id), std::move(stages)) {}
};

/// A single step.
class BootstrapItem final : public IBootstrapStage {
public:
    BootstrapItem(std::string id, BootstrapFunction func, std::uint32_t contribution, bool waitForUserInput)
        : IBootstrapStage(std::move(id), {}),
          Func(std::move(func)),
          Contribution(contribution),
          WaitForUserInput(waitForUserInput),
          OrderId(++_currentOrderIndex) {}

    /// The number that the last item made in the process took; -1 before the first.
    static int CurrentOrderIndex() { return _currentOrderIndex; }

    const BootstrapFunction Func;
    /// Its weight in the progress of every node above it.
    const std::uint32_t Contribution;
    /// Its duration is left out of the timings that measure how long the player waited for the game.
    const bool WaitForUserInput;
    /// Items are numbered in the order of their creation, across all trees.
    const int OrderId;

private:
    static inline int _currentOrderIndex = -1;
};

}  // namespace Brantel
