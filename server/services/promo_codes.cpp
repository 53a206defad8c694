// Promo codes: each pays its attachments once per player, for a platform and a client version, until it expires.
// A redeem asked again by the id that the game gave it, after its answer was lost or the game was killed, gets the
// same attachments. A few codes are seeded, one for each answer that the game knows.

#include <nlohmann/json.hpp>

#include "platform/base/text.h"
#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS promo_codes (
        code TEXT PRIMARY KEY COLLATE NOCASE, attachments TEXT NOT NULL, platform INTEGER NOT NULL DEFAULT 0,
        min_version TEXT NOT NULL DEFAULT '', expires_ticks INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS promo_redemptions (
        code TEXT NOT NULL COLLATE NOCASE, user_id TEXT NOT NULL, redeemed TEXT NOT NULL, PRIMARY KEY (code, user_id));
    CREATE TABLE IF NOT EXISTS promo_claim_ids (
        code TEXT NOT NULL COLLATE NOCASE, user_id TEXT NOT NULL, claim_id TEXT NOT NULL, PRIMARY KEY (code, user_id));
    INSERT OR IGNORE INTO promo_codes (code, attachments) VALUES
        ('WELCOMERUN', '[{"type":"Currency","id":"Coins","value":2500},{"type":"Currency","id":"Keys","value":5}]'),
        ('MYSTERYMAIL', '[{"type":"LootBox","id":"mystery_box"}]');
    INSERT OR IGNORE INTO promo_codes (code, attachments, expires_ticks) VALUES
        ('SPRING2019', '[{"type":"Currency","id":"Coins","value":1000}]', 637134336000000000);
    INSERT OR IGNORE INTO promo_codes (code, attachments, platform) VALUES
        ('ORCHARDONLY', '[{"type":"Currency","id":"Keys","value":3}]', 2);
    INSERT OR IGNORE INTO promo_codes (code, attachments, min_version) VALUES
        ('NEXTSEASON', '[{"type":"Currency","id":"Keys","value":3}]', '9.0.0');
)";

/// "1.10.2" against "1.9": by each number in turn.
bool IsOlder(std::string_view version, std::string_view minimum) {
    const std::vector<std::string> have = Strings::Split(version, '.');
    const std::vector<std::string> need = Strings::Split(minimum, '.');
    for (size_t i = 0; i < std::max(have.size(), need.size()); ++i) {
        const int a = i < have.size() ? Strings::ParseInt(have[i]).value_or(0) : 0;
        const int b = i < need.size() ? Strings::ParseInt(need[i]).value_or(0) : 0;
        if (a != b) return a < b;
    }
    return false;
}

HttpResponse Redeem(const Request& request) {
    const nlohmann::json body = request.Json();
    const std::string code(Strings::Trim(body.at("code").get<std::string>()));
    const int platform = body.value("platform", 0);
    const std::string claimId = body.value("claimId", "");
    if (code.empty()) throw Refusal(404, "No such code");
    const std::optional<Row> found = request.database.QueryOne(
        "SELECT attachments, platform, min_version, expires_ticks FROM promo_codes WHERE code = ?", {code});
    if (!found) throw Refusal(404, "No such code");
    const Row& row = *found;
    // The same redeem again, also once the code has expired: it was judged when it was first asked.
    if (!claimId.empty() &&
        request.database.QueryOne("SELECT 1 FROM promo_claim_ids WHERE code = ? AND user_id = ? AND claim_id = ?",
                                  {code, request.userId, claimId})) {
        return JsonReply({{"attachments", nlohmann::json::parse(row[0].Text())}});
    }
    if (row[1].Integer() != 0 && row[1].Integer() != platform) throw Refusal(400, "The code is for another platform");
    const std::string version = request.headers.Find("Client-Version").value_or("");
    if (!row[2].Text().empty() && IsOlder(version, row[2].Text())) {
        throw Refusal(403, "The code needs a newer version of the game");
    }
    if (row[3].Integer() != 0 && request.now.Ticks() >= row[3].Integer()) throw Refusal(429, "The code has expired");
    // The player of the token, and no other, is the one for whom the code is used up.
    if (request.database.QueryOne("SELECT 1 FROM promo_redemptions WHERE code = ? AND user_id = ?",
                                  {code, request.userId})) {
        throw Refusal(409, "The code is redeemed already");
    }
    request.database.Execute("INSERT INTO promo_redemptions VALUES (?, ?, ?)",
                             {code, request.userId, request.now.ToString("o")});
    if (!claimId.empty())
        request.database.Execute("INSERT INTO promo_claim_ids VALUES (?, ?, ?)", {code, request.userId, claimId});
    return JsonReply({{"attachments", nlohmann::json::parse(row[0].Text())}});
}

}  // namespace

const Service kPromoCodes(kSchema, {{"POST", "/v1.0/promocode/redeem", Access::Player, Redeem}});

}  // namespace Brantel::Server
