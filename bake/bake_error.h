#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace Brantel::Bake {

/// A fault in the content, worded for its author.
class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// `where` is a file, with a line or a field where one is known.
    BakeError(std::string_view where, std::string_view problem)
        : std::runtime_error(fmt::format("{}: {}", where, problem)), _located(true) {}

    bool IsLocated() const { return _located; }

private:
    bool _located = false;
};

/// Runs `action`, and blames `where` for any failure that does not name its place yet.
template <typename Action>
auto Blaming(std::string_view where, Action&& action) {
    try {
        return action();
    } catch (const BakeError& error) {
        if (error.IsLocated()) throw;
        throw BakeError(where, error.what());
    } catch (const std::exception& error) {
        throw BakeError(where, error.what());
    }
}

}  // namespace Brantel::Bake
