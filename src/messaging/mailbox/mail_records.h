#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/default_brantel_mail.h"
#include "platform/base/shared.h"

namespace Brantel::Mailbox {

/// The body of a fetch.
struct BrantelMailGetMailRequestParameter {
    std::string Language;
    std::optional<std::vector<std::pair<std::string, std::string>>> Metric;
};

/// The body of a read and of a claim.
struct BrantelMailPostRequestParameter {
    std::string Id;
    /// For a claim: the game's own id for it, by which the service answers it again the same way. Sent when not empty.
    std::string ClaimId;
};

/// What a fetch answers: each mail as its own JSON text, read one by one so that the provider can name a bad one.
struct UpdateMailHttpResponseMessage {
    std::optional<std::vector<std::string>> Mails;
};

/// The library's JSON: compact, keys in a fixed order, every listed key written (null when absent). Reading skips
/// unknown keys, keeps the last of a repeated one, and throws `ParseException`-like `FormatException`s for a value of
/// the wrong kind, a number out of range or malformed text; a bad date throws "invalid datetime format. value:...".
namespace MailJson {

std::string Serialize(const DefaultBrantelMail& mail);
/// Without the attachments, media and actions.
std::string Serialize(const BrantelMail& mail);
std::string Serialize(const BrantelMailGetMailRequestParameter& request);
std::string Serialize(const BrantelMailPostRequestParameter& request);

/// Null for the text "null".
Shared<DefaultBrantelMail> DeserializeMail(std::string_view text);
/// The abstract mail is written, never read: null for the text "null", and `NotSupportedException` for anything
/// else. A mail is read as a `DefaultBrantelMail`.
Shared<BrantelMail> DeserializeBrantelMail(std::string_view text);
/// A null element stays as the text "null".
UpdateMailHttpResponseMessage DeserializeResponse(std::string_view text);

}  // namespace MailJson

}  // namespace Brantel::Mailbox
