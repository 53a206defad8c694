#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date_time.h"
#include "server/database.h"

// The bearer tokens that open `Access::Player` routes. Only their hashes are stored.

namespace Brantel::Server::Tokens {

/// A new random token.
std::string Issue(Database& database, std::string_view userId, DateTime expiresAt);
/// Accepts a token of the issuer's own making.
void Store(Database& database, std::string_view token, std::string_view userId, DateTime expiresAt);
/// Nothing for an unknown or expired token.
std::optional<std::string> OwnerOf(Database& database, std::string_view token, DateTime now);
void RevokeAll(Database& database, std::string_view userId);
void DropExpired(Database& database, DateTime now);

}  // namespace Brantel::Server::Tokens
