#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace Brantel {

class InvalidOverrideException : public Exception {
public:
    using Exception::Exception;
};

class EnvironmentException : public Exception {
public:
    using Exception::Exception;
};

/// A switch over a closed set of kinds met one that it does not know.
class SwitchDefaultException : public Exception {
public:
    explicit SwitchDefaultException(const std::string& missingValue)
        : Exception(fmt::format("Add case for '{0}'.", missingValue)) {}

    /// For the default branch of such a switch, given the text of the value it met.
    [[noreturn]] static void Throw(std::string_view missingValue) {
        throw SwitchDefaultException(std::string(missingValue));
    }
};

}  // namespace Brantel
