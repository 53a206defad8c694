#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/base/exception.h"

namespace Brantel {

/// Work was given up on request. It is not a failure: a task that ends with it is cancelled, and nothing is logged.
class OperationCanceledException : public Exception {
public:
    explicit OperationCanceledException(std::string message = "The operation was canceled.",
                                        std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

/// What awaiting a cancelled task throws.
class TaskCanceledException : public OperationCanceledException {
public:
    explicit TaskCanceledException(std::string message = "A task was canceled.", std::exception_ptr inner = nullptr)
        : OperationCanceledException(std::move(message), std::move(inner)) {}
};

}  // namespace Brantel
