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

/// An access token or a one-time code of a simulated service. The service's own side signs it with a private key that
/// the game never sees, and the backend checks it with the public one. The backend takes each ticket once and only for
/// a short time, so that a ticket can be neither made up nor used again by anyone who saw it.
struct SignInTicket {
    /// The longest that the backend takes a ticket for.
    static constexpr TimeSpan kLongestLifetime = TimeSpan::FromMinutes(10);

    /// Nothing unless the text is a ticket for a known account. Tickets that were kept by earlier builds have no
    /// signature.
    static std::optional<SignInTicket> Parse(std::string_view text);
    std::string ToString() const;

    /// What the signature covers: every field but the signature.
    std::string SignedText() const;

    std::string service;
    SignInAccount account;
    DateTime expiresAt;
    /// Tells apart two tickets of the same moment.
    std::string serial;
    /// Hexadecimal; empty when unsigned.
    std::string signature;
};

}  // namespace Brantel
