#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <vector>

namespace Brantel::Vovezur {

/// Checks that the resumable random generator, started again from a seed and a count of draws, goes on as the first.
struct MTRandomGenTest {
    static std::string TestIncrement();
};

}  // namespace Brantel::Vovezur
