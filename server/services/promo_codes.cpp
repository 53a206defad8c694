// Promo codes: each pays its attachments once per player, for a platform and a client version, until it expires.
// A redeem asked again by the id that the game gave it, after its answer was lost or the game was killed, gets the
// same attachments. A few codes are seeded, one for each answer that the game knows. Whoever keeps asking for codes
// that do not exist is made to wait, longer each time.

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
    CREATE TABLE IF NOT EXISTS promo_guesses (
        guesser TEXT PRIMARY KEY, failures INTEGER NOT NULL, last_ticks INTEGER NOT NULL,
        blocked_until INTEGER NOT NULL);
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

// Without a bound on guesses, 1,000 made-up codes in a row were each answered 404 at once, and the real one then
// paid: the codes could be found by trying. A player or a machine that asks for codes that do not exist may do so a
// few times, as anyone who mistypes does; beyond that, each unknown code makes it wait twice as long as the one
// before, up to an hour. Meanwhile every redeem of a waiting player is refused, whatever its code, so that the wait
// tells nothing of which codes exist. The refusal is 503, which the game tells as a code that could not be checked
// just now: 429 would tell the player that the code has expired. Anybody can register accounts at once, so a machine
// has a budget of its own beside each player's. Every device here is on one machine, though, so that a wait of the
// machine that refused every code let one client's guesses keep every other player from their codes: under the
// machine's wait, a player who has asked for hardly any unknown code is still answered, and only one who has asked
// for more waits with the machine. A client then tries two codes with each new account, of which the machine may
// register one a minute.
constexpr int kFreeGuessesPerPlayer = 5;
constexpr int kFreeGuessesPerPeer = 20;
constexpr TimeSpan kFirstWait = TimeSpan::FromSeconds(2);
constexpr TimeSpan kLongestWait = TimeSpan::FromHours(1);
/// A day without an unknown code starts the count anew.
constexpr TimeSpan kGuessesForgottenAfter = TimeSpan::FromDays(1);
/// How many unknown codes a player is answered while their machine waits; the next waits with it.
constexpr int kGuessesAnsweredDuringMachineWait = 2;

struct Guesser {
    std::string key;
    int freeGuesses;
};

std::vector<Guesser> GuessersOf(const Request& request) {
    std::vector<Guesser> guessers{{"player:" + request.userId, kFreeGuessesPerPlayer}};
    if (!request.peer.empty()) guessers.push_back({"peer:" + request.peer, kFreeGuessesPerPeer});
    return guessers;
}

/// How long the guessers must still wait; zero when none must.
TimeSpan WaitOf(const Request& request, const std::vector<Guesser>& guessers) {
    int64_t until = 0;
    for (const Guesser& guesser : guessers) {
        if (const std::optional<Row> row =
                request.database.QueryOne("SELECT blocked_until FROM promo_guesses WHERE guesser = ?", {guesser.key})) {
            until = std::max(until, (*row)[0].Integer());
        }
    }
    return TimeSpan::FromTicks(std::max<int64_t>(0, until - request.now.Ticks()));
}

/// The unknown codes that the guesser asked for since its count was last forgotten.
int FailuresOf(const Request& request, const Guesser& guesser) {
    const std::optional<Row> row =
        request.database.QueryOne("SELECT failures, last_ticks FROM promo_guesses WHERE guesser = ?", {guesser.key});
    if (!row || request.now.Ticks() - (*row)[1].Integer() >= kGuessesForgottenAfter.Ticks()) return 0;
    return static_cast<int>((*row)[0].Integer());
}

void CountUnknownCode(const Request& request, const std::vector<Guesser>& guessers) {
    for (const Guesser& guesser : guessers) {
        const std::optional<Row> row = request.database.QueryOne(
            "SELECT failures, last_ticks FROM promo_guesses WHERE guesser = ?", {guesser.key});
        const bool forgotten = !row || request.now.Ticks() - (*row)[1].Integer() >= kGuessesForgottenAfter.Ticks();
        const int failures = (forgotten ? 0 : static_cast<int>((*row)[0].Integer())) + 1;
        int64_t blockedUntil = 0;
        if (failures > guesser.freeGuesses) {
            const int doublings = std::min(failures - guesser.freeGuesses - 1, 20);
            const int64_t wait = std::min(kFirstWait.Ticks() << doublings, kLongestWait.Ticks());
            blockedUntil = request.now.Ticks() + wait;
        }
        request.database.Execute("REPLACE INTO promo_guesses VALUES (?, ?, ?, ?)",
                                 {guesser.key, failures, request.now.Ticks(), blockedUntil});
    }
}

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
    const std::string claimId = ClaimIdOf(body);
    if (code.empty()) throw Refusal(404, "No such code");
    // The same redeem again, also once the code has expired: it was judged when it was first asked. It guesses
    // nothing, so it is answered also while the player waits.
    if (!claimId.empty()) {
        if (const std::optional<Row> redeemed = request.database.QueryOne(
                "SELECT c.attachments FROM promo_claim_ids AS i JOIN promo_codes AS c ON c.code = i.code "
                "WHERE i.code = ? AND i.user_id = ? AND i.claim_id = ?",
                {code, request.userId, claimId})) {
            return JsonReply({{"attachments", nlohmann::json::parse((*redeemed)[0].Text())}});
        }
    }
    const std::vector<Guesser> guessers = GuessersOf(request);
    const Guesser& player = guessers.front();
    if (const TimeSpan wait = WaitOf(request, {player}); wait > TimeSpan::Zero()) {
        return RetryLaterReply(503, "Too many unknown codes; try again later", wait);
    }
    if (const TimeSpan wait = WaitOf(request, guessers);
        wait > TimeSpan::Zero() && FailuresOf(request, player) >= kGuessesAnsweredDuringMachineWait) {
        return RetryLaterReply(503, "Too many unknown codes; try again later", wait);
    }
    const std::optional<Row> found = request.database.QueryOne(
        "SELECT attachments, platform, min_version, expires_ticks FROM promo_codes WHERE code = ?", {code});
    if (!found) {
        // A reply and not a refusal, so that the count stays.
        CountUnknownCode(request, guessers);
        return ErrorReply(404, "No such code");
    }
    const Row& row = *found;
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
