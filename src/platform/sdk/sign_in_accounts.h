#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"

// What the simulated sign-in services and the local backend agree on.
namespace Brantel {

/// A made-up person, who has an account with every service.
struct SignInAccount {
    std::string_view id;
    std::string_view name;
};

namespace SignInAccounts {

/// Belongs to no player at first.
inline constexpr SignInAccount kNewcomer{"pella", "Pella Marrow"};
/// Belongs to a player with a cloud save from the start.
inline constexpr SignInAccount kVeteran{"odrin", "Odrin Vale"};

std::span<const SignInAccount> All();
/// Null for an unknown id.
const SignInAccount* Find(std::string_view id);

}  // namespace SignInAccounts

/// An access token or a one-time code of a simulated service. It is not signed, since the accounts have no passwords.
struct SignInTicket {
    /// Nothing unless the text is a ticket for a known account.
    static std::optional<SignInTicket> Parse(std::string_view text);
    std::string ToString() const;

    std::string service;
    SignInAccount account;
    DateTime expiresAt;
    /// Tells apart two tickets of the same moment.
    std::string serial;
};

}  // namespace Brantel
