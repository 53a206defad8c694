// The cloud save: one profile text for each player, which the server stores without looking into it.

#include <limits>

#include <nlohmann/json.hpp>

#include "libs/core/crypt/digests.h"
#include "platform/base/text.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr size_t kMaxProfileBytes = 1024 * 1024;
/// The game reads the version as a 32-bit number.
constexpr int64_t kMaxVersion = std::numeric_limits<int32_t>::max();

/// A player who has none gets an empty text.
HttpResponse GetProfile(const Request& request) {
    const std::optional<Row> row =
        request.database.QueryOne("SELECT profile, version, updated FROM profiles WHERE user_id = ?", {request.userId});
    if (!row) return JsonReply({{"profile", ""}});

    const std::string& profile = (*row)[0].Text();
    return JsonReply({{"profile", profile},
                      {"version", (*row)[1].Integer()},
                      {"updated", (*row)[2].Text()},
                      {"hash", Strings::ToHex(Crypt::Sha1(profile))}});
}

HttpResponse StoreProfile(const Request& request) {
    const nlohmann::json body = request.Json();
    const auto profile = body.at("profile").get<std::string>();
    const nlohmann::json& version = body.at("version");
    if (profile.empty() || profile.size() > kMaxProfileBytes) throw Refusal(400, "The profile is empty or too large.");
    if (!version.is_number_unsigned() || version.get<uint64_t>() > kMaxVersion) {
        throw Refusal(400, "The version is no whole number that the game can read.");
    }

    request.database.Execute("REPLACE INTO profiles (user_id, profile, version, updated) VALUES (?, ?, ?, ?)",
                             {request.userId, profile, version.get<int64_t>(), request.now.ToString()});
    return EmptyReply();
}

const Service kProfile(
    "CREATE TABLE IF NOT EXISTS profiles ("
    "user_id TEXT PRIMARY KEY, profile TEXT NOT NULL, version INTEGER NOT NULL, updated TEXT NOT NULL)",
    {{"GET", "/v1.0/profile", Access::Player, GetProfile}, {"POST", "/v1.0/profile", Access::Player, StoreProfile}});

}  // namespace
}  // namespace Brantel::Server
