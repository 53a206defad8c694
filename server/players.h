#pragma once

#include <string>
#include <string_view>

// What the auth and friends services both know of players.
namespace Brantel::Server::Players {

/// The one provider that gives a name, a picture and friends.
inline constexpr std::string_view kFriendsProvider = "facebook";

/// The player to whom a made-up account belongs in a new database.
inline std::string SeededUserId(std::string_view accountId) {
    return "seed-" + std::string(accountId);
}

inline std::string PictureUrl(std::string_view accountId) {
    return "https://api.brantel.localhost/pictures/" + std::string(accountId);
}

}  // namespace Brantel::Server::Players
