#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Brantel::Vovezur {

/// A short warning that drops down from the top of the screen: the payload of `Ui_UserWarning`. Already translated.
struct UserWarning {
    std::string Header;
    std::string Description;

    bool operator==(const UserWarning&) const = default;
    size_t GetHashCode() const {
        constexpr size_t kMultiplier = 397;
        return (std::hash<std::string>()(Header) * kMultiplier) ^ std::hash<std::string>()(Description);
    }
};

}  // namespace Brantel::Vovezur
