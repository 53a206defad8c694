#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/task.h"

namespace Brantel::Daraver::Tasks {

/// Gives the first task to fail, as soon as it does, or a completed one if none does. A cancelled task has not failed.
Task<Task<>> WhenAnyFault(std::vector<Task<>> tasks);

/// Calls `read` with 0, 1, ... until it succeeds, and fails as the last call does. With no readers it fails with
/// `UnavailableException`, naming `what` was wanted.
Task<std::string> FirstAvailable(size_t readerCount, std::function<Task<std::string>(size_t)> read, std::string what);

/// Ends as the read does, except that a missing file becomes a `NotfoundException` with that message.
Task<std::string> OrNotFound(Task<std::string> read, std::string message);

}  // namespace Brantel::Daraver::Tasks
