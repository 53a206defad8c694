// The mailbox: mails for every player or for one, each read and each claim kept per player. A claim pays its
// attachments once and answers with them; the game grants them. A claim asked again by the id that the game gave it,
// after its answer was lost or the game was killed, gets the same answer, and any other claim of a paid mail is
// refused.

#include <nlohmann/json.hpp>

#include "server/service.h"

namespace Brantel::Server {
namespace {

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS mails (
        id TEXT PRIMARY KEY, receiver TEXT, mail TEXT NOT NULL, sent TEXT NOT NULL, expires_ticks INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS mail_reads (
        mail_id TEXT NOT NULL, user_id TEXT NOT NULL, read TEXT NOT NULL, PRIMARY KEY (mail_id, user_id));
    CREATE TABLE IF NOT EXISTS mail_claims (
        mail_id TEXT NOT NULL, user_id TEXT NOT NULL, claimed TEXT NOT NULL, PRIMARY KEY (mail_id, user_id));
    CREATE TABLE IF NOT EXISTS mail_claim_ids (
        mail_id TEXT NOT NULL, user_id TEXT NOT NULL, claim_id TEXT NOT NULL, PRIMARY KEY (mail_id, user_id));
    CREATE TABLE IF NOT EXISTS mail_arrivals (user_id TEXT PRIMARY KEY, arrived TEXT NOT NULL);
)";

constexpr const char* kDateFormat = "yyyy-MM-dd'T'HH:mm:ss'Z'";

/// The depot's own mails, dated from the moment the database was made, so that they are recent whichever day the
/// backend first runs: a parcel and a newsletter from the days before, and a find that waits a month for its owner.
void SeedMails(Database& database, DateTime now) {
    struct Seeded {
        const char* id;
        const char* mail;
        TimeSpan sentBefore;
        TimeSpan expiresAfter;
    };
    const Seeded mails[] = {
        {"welcome_parcel",
         R"({"header":"mail.welcomeParcel.header","body":"mail.welcomeParcel.body",
             "sender":{"name":"Vovezur Post","uid":"depot_post"},
             "attachments":[{"id":"Coins","type":"Currency","value":750},{"id":"Keys","type":"Currency","value":3}]})",
         TimeSpan::FromDays(5) + TimeSpan::FromHours(3), TimeSpan::Zero()},
        {"depot_news",
         R"({"header":"mail.depotNews.header","body":"mail.depotNews.body",
             "sender":{"name":"Vovezur Post","uid":"depot_post"},
             "media":[{"type":"Addressables","url":"mail_depot_news","size":{"width":400,"height":200}}],
             "actions":[{"type":"Link","value":"https://www.brantel.localhost/depot-news",
                         "metadata":[{"key":"label","value":"mail.depotNews.readMore"}]},
                        {"type":"Shortcut","value":"Shop",
                         "metadata":[{"key":"label","value":"mail.depotNews.toShop"},{"key":"color","value":"green"}]}]})",
         TimeSpan::FromDays(2) + TimeSpan::FromHours(19.5), TimeSpan::Zero()},
        {"lost_and_found",
         R"({"header":"mail.lostAndFound.header","body":"mail.lostAndFound.body",
             "sender":{"name":"Vovezur Post","uid":"depot_post"},
             "attachments":[{"id":"Coins","type":"Currency","value":300}]})",
         TimeSpan::FromHours(28), TimeSpan::FromDays(30)},
    };
    for (const Seeded& mail : mails) {
        const int64_t expires = mail.expiresAfter.Ticks() == 0 ? 0 : (now + mail.expiresAfter).Ticks();
        database.Execute("INSERT OR IGNORE INTO mails (id, mail, sent, expires_ticks) VALUES (?, ?, ?, ?)",
                         {mail.id, mail.mail, (now - mail.sentBefore).ToString(kDateFormat), expires});
    }
}

/// The mail that this player may see: one for everybody or for them, not expired.
std::optional<Row> FindMail(const Request& request, const std::string& id) {
    return request.database.QueryOne(
        "SELECT mail FROM mails WHERE id = ? AND (receiver IS NULL OR receiver = ?) "
        "AND (expires_ticks = 0 OR expires_ticks > ?)",
        {id, request.userId, request.now.Ticks()});
}

std::string MailId(const Request& request) {
    const std::string id = request.Json().at("id").get<std::string>();
    if (id.empty()) throw Refusal(400, "A mail needs an id");
    return id;
}

/// When the player first asked for their mail. A mail for everybody that was sent before then reaches them on that
/// day: a player who has just arrived would otherwise find a parcel dated days before they installed the game.
std::string ArrivalOf(const Request& request) {
    request.database.Execute("INSERT OR IGNORE INTO mail_arrivals VALUES (?, ?)",
                             {request.userId, request.now.ToString(kDateFormat)});
    return request.database.QueryOne("SELECT arrived FROM mail_arrivals WHERE user_id = ?", {request.userId})
        ->at(0)
        .Text();
}

HttpResponse Fetch(const Request& request) {
    request.Json();  // A body that is no JSON object is refused.
    const std::string arrived = ArrivalOf(request);
    nlohmann::json mails = nlohmann::json::array();
    for (const Row& row : request.database.Query(
             "SELECT m.id, m.mail, m.sent, m.expires_ticks, r.read FROM mails m "
             "LEFT JOIN mail_reads r ON r.mail_id = m.id AND r.user_id = ? "
             "WHERE (m.receiver IS NULL OR m.receiver = ?) AND (m.expires_ticks = 0 OR m.expires_ticks > ?) "
             "AND NOT EXISTS (SELECT 1 FROM mail_claims c WHERE c.mail_id = m.id AND c.user_id = ?) "
             "ORDER BY m.sent, m.id",
             {request.userId, request.userId, request.now.Ticks(), request.userId})) {
        nlohmann::json mail = nlohmann::json::parse(row[1].Text());
        mail["id"] = row[0].Text();
        // The dates are written in one fixed format, so that their text sorts as the dates do.
        mail["sent"] = std::max(row[2].Text(), arrived);
        if (row[3].Integer() != 0)
            mail["expires"] = DateTime::FromTicks(row[3].Integer(), DateTimeKind::Utc).ToString(kDateFormat);
        // A mail with attachments counts as read only once it is claimed, and a claimed one is not sent again.
        const bool hasAttachments = mail.contains("attachments") && !mail["attachments"].empty();
        if (!row[4].IsNull() && !hasAttachments) mail["read"] = row[4].Text();
        mails.push_back(std::move(mail));
    }
    return JsonReply({{"mail", std::move(mails)}});
}

HttpResponse MarkRead(const Request& request) {
    const std::string id = MailId(request);
    if (!FindMail(request, id)) throw Refusal(404, "No such mail");
    request.database.Execute("INSERT OR IGNORE INTO mail_reads VALUES (?, ?, ?)",
                             {id, request.userId, request.now.ToString(kDateFormat)});
    return JsonReply(nlohmann::json::object());
}

/// The mail's attachments, as every answer to its claim gives them.
HttpResponse ClaimReply(const Row& mail) {
    const nlohmann::json record = nlohmann::json::parse(mail[0].Text());
    return JsonReply({{"attachments", record.value("attachments", nlohmann::json::array())}});
}

HttpResponse Claim(const Request& request) {
    const std::string id = MailId(request);
    const std::string claimId = ClaimIdOf(request.Json());
    // The player of the token, and no other, is the one for whom the mail is paid.
    if (request.database.QueryOne("SELECT 1 FROM mail_claims WHERE mail_id = ? AND user_id = ?",
                                  {id, request.userId})) {
        // Also once the mail has expired: the claim was made while it had not.
        if (!claimId.empty() &&
            request.database.QueryOne("SELECT 1 FROM mail_claim_ids WHERE mail_id = ? AND user_id = ? AND claim_id = ?",
                                      {id, request.userId, claimId})) {
            if (const std::optional<Row> mail = request.database.QueryOne("SELECT mail FROM mails WHERE id = ?", {id}))
                return ClaimReply(*mail);
        }
        throw Refusal(409, "The mail is claimed already");
    }
    const std::optional<Row> mail = FindMail(request, id);
    if (!mail) throw Refusal(404, "No such mail");
    const std::string now = request.now.ToString(kDateFormat);
    request.database.Execute("INSERT INTO mail_claims VALUES (?, ?, ?)", {id, request.userId, now});
    request.database.Execute("INSERT OR IGNORE INTO mail_reads VALUES (?, ?, ?)", {id, request.userId, now});
    if (!claimId.empty())
        request.database.Execute("INSERT INTO mail_claim_ids VALUES (?, ?, ?)", {id, request.userId, claimId});
    return ClaimReply(*mail);
}

}  // namespace

const Service kMail(kSchema,
                    {{"POST", "/v2.0/mail", Access::Player, Fetch},
                     {"POST", "/v2.0/mail/read", Access::Player, MarkRead},
                     {"POST", "/v2.0/mail/claim", Access::Player, Claim}},
                    SeedMails);

}  // namespace Brantel::Server
