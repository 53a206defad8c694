// Friends, their pictures, and the figures that they compare. All players who have linked the friend-giving provider
// are friends of each other.

#include <nlohmann/json.hpp>

#include "platform/base/text.h"
#include "platform/render/bitmap.h"
#include "platform/sdk/sign_in_accounts.h"
#include "server/players.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr int kMetricCount = 2;
constexpr size_t kMaxFriendsPerRequest = 150;
constexpr int kPictureSize = 128;

/// Rows of a user id and an account id.
std::vector<Row> FriendsOf(const Request& request) {
    return request.database.Query(
        "SELECT other.user_id, other.account_id FROM links AS own JOIN links AS other USING (provider) "
        "WHERE provider = ? AND own.user_id = ? AND other.user_id != own.user_id ORDER BY other.rowid",
        {Players::kFriendsProvider, request.userId});
}

HttpResponse GetFriends(const Request& request) {
    nlohmann::json friends = nlohmann::json::array();
    for (const Row& row : FriendsOf(request)) {
        const SignInAccount* account = SignInAccounts::Find(row[1].Text());
        if (account == nullptr) continue;
        friends.push_back(
            {{"uid", row[0].Text()}, {"name", account->name}, {"picture", Players::PictureUrl(account->id)}});
    }
    return JsonReply({{"friends", friends}, {"total", friends.size()}});
}

HttpResponse PostMetrics(const Request& request) {
    const nlohmann::json body = request.Json();
    if (!body.at("metrics").is_object()) throw Refusal(400, "The metrics must be an object");
    for (const auto& [key, entry] : body.at("metrics").items()) {
        const int metric = Strings::ParseInt(key).value_or(-1);
        // The game leaves out a value of 0.
        const nlohmann::json value = entry.value("value", nlohmann::json(0));
        if (metric < 0 || metric >= kMetricCount || !value.is_number_integer()) throw Refusal(400, "Invalid metric");
        request.database.Execute("REPLACE INTO metrics VALUES (?, ?, ?)",
                                 {request.userId, metric, value.get<int64_t>()});
    }
    return JsonReply(nlohmann::json::object());
}

nlohmann::json MetricsOf(const Request& request, const std::string& userId) {
    nlohmann::json entries = nlohmann::json::object();
    for (const Row& row : request.database.Query("SELECT metric, value FROM metrics WHERE user_id = ?", {userId})) {
        entries[std::to_string(row[0].Integer())] = {{"id", row[0].Integer()}, {"value", row[1].Integer()}};
    }
    return {{"uid", userId}, {"entries", entries}};
}

/// Says nothing of players who are not the caller's friends.
HttpResponse GetFriendMetrics(const Request& request) {
    const auto asked = request.Json().at("uids").get<std::vector<std::string>>();
    if (asked.size() > kMaxFriendsPerRequest) throw Refusal(400, "Too many ids");
    nlohmann::json metrics = nlohmann::json::array();
    for (const Row& row : FriendsOf(request)) {
        if (std::ranges::find(asked, row[0].Text()) != asked.end())
            metrics.push_back(MetricsOf(request, row[0].Text()));
    }
    return JsonReply({{"metrics", metrics}});
}

/// A head and shoulders on the account's own colour.
Bitmap DrawPortrait(size_t accountIndex) {
    constexpr Color32 kBackgrounds[] = {{240, 110, 90},  {70, 150, 235}, {90, 190, 110},
                                        {160, 110, 220}, {245, 175, 60}, {50, 185, 190}};
    constexpr Color32 kFigure{255, 245, 225};
    Bitmap picture(kPictureSize, kPictureSize, kBackgrounds[accountIndex % std::size(kBackgrounds)]);
    for (int y = 0; y < kPictureSize; ++y) {
        for (int x = 0; x < kPictureSize; ++x) {
            const glm::vec2 point = glm::vec2(x, y) / static_cast<float>(kPictureSize);
            const bool isHead = glm::distance(point, {0.5f, 0.6f}) < 0.21f;
            const bool isShoulders = glm::distance(point, {0.5f, -0.05f}) < 0.4f;
            if (isHead || isShoulders) picture.At(x, y) = kFigure;
        }
    }
    return picture;
}

HttpResponse GetPicture(const Request& request) {
    const SignInAccount* account = SignInAccounts::Find(request.arguments.front());
    if (account == nullptr) throw Refusal(404, "There is no such picture");
    return {.headers = {{"Content-Type", "image/png"}},
            .body = DrawPortrait(account - SignInAccounts::All().data()).EncodePng()};
}

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS metrics (
        user_id TEXT NOT NULL, metric INTEGER NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (user_id, metric))
)";

const Service kFriends(kSchema, {{"GET", "/v2.0/friends", Access::Player, GetFriends},
                                 {"POST", "/v1.0/metrics", Access::Player, PostMetrics},
                                 {"POST", "/v1.0/metrics/friends", Access::Player, GetFriendMetrics},
                                 {"GET", "/pictures/*", Access::Anyone, GetPicture}});

}  // namespace
}  // namespace Brantel::Server
