/*
 * Turns mails and requests into JSON text and back. Reading goes from the outside in: `Parse`
 * yields the document, `DeserializeMail` passes it to `List`, `Record` and the single-value
 * readers, and these check the kind of a member before taking it, so one wrong value throws and no
 * half-read mail is returned. Writing mirrors this, with `WriteBase` shared by the two mail forms.
 * The answer to a fetch is only split into one text per mail, which `DeserializeMail` can then
 * read one at a time. The functions share no state between calls.
 */
#include "messaging/mailbox/mail_records.h"
#include "messaging/mailbox/brantel_mail.h"
#include "messaging/mailbox/brantel_mail_media.h"
#include "messaging/mailbox/default_brantel_mail.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "messaging/wire_dates.h"
#include "messaging/wire_json.h"
#include "platform/base/errors.h"

namespace Brantel::Mailbox {

namespace MailJson {
namespace {

using namespace Messaging::WireJson;

// Runs before a record's members are looked up, so that a number or a string in its place is
// reported by name. `what` serves only the message.
void RequireObject(const Json& value, const char* what) {
    if (!value.is_object()) Malformed(fmt::format("Expected an object for {}", what));
}

// Absent and null both give an empty string, and `TextOrNull` writes an empty string as null, so
// the three cannot be told apart after a round trip.
std::string Text(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member == nullptr) return {};
    if (!member->is_string()) Malformed(fmt::format("Expected a string for \"{}\"", key));
    return member->get<std::string>();
}

// Absent or null gives 0, the same as a written 0.
int32_t Integer(const Json& object, const char* key) {
    using Limits = std::numeric_limits<int32_t>;
    const Json* member = Member(object, key);
    if (member == nullptr) return 0;
    // The range is tested as a double, which holds both 32-bit limits exactly and can be read from
    // signed and unsigned values alike. 3000000000 is above 2147483647 and refused here; the `get`
    // at the end would narrow it silently. A number written as 5.0 is parsed as floating point, so
    // it is refused too.
    if (!member->is_number_integer() || member->get<double>() < Limits::min() ||
        member->get<double>() > Limits::max()) {
        Malformed(fmt::format("Expected a 32-bit integer for \"{}\"", key));
    }
    return member->get<int32_t>();
}

// No value means that the member was absent or null. A string that is no date throws instead, so a
// bad date is not mistaken for a missing one.
std::optional<DateTime> Date(const Json& object, const char* key) {
    const Json* member = Member(object, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_string()) Malformed(fmt::format("Expected a date for \"{}\"", key));
    return Messaging::WireDates::Read(member->get_ref<const std::string&>());
}

/// Calls `read` for each element of an array member; absent for an absent or null member. Null elements are skipped:
/// the records are values here, and a null one kept as an empty record would show as an attachment, picture or button
/// of nothing.
template <class T, class Read>
std::optional<std::vector<T>> List(const Json& object, const char* key, Read read) {
    const Json* member = Member(object, key);
    if (member == nullptr) return std::nullopt;
    if (!member->is_array()) Malformed(fmt::format("Expected an array for \"{}\"", key));
    std::vector<T> items;
    // [null, {}] gives one item and [] gives a list that is present but empty. An element of
    // another kind, such as 5, throws and fails the whole record.
    for (const Json& element : *member) {
        if (element.is_null()) continue;
        RequireObject(element, key);
        items.push_back(read(element));
    }
    return items;
}

BrantelMailMetaData ReadMetaData(const Json& entry) {
    return {Text(entry, "key"), Text(entry, "value")};
}

std::optional<std::vector<BrantelMailMetaData>> MetaDataList(const Json& object) {
    return List<BrantelMailMetaData>(object, "metadata", ReadMetaData);
}

// `read` is a plain function pointer so that `T` is deduced from it; a lambda would need `T` named
// at the call.
template <class T>
std::optional<T> Record(const Json& object, const char* key, T (*read)(const Json&)) {
    const Json* member = Member(object, key);
    if (member == nullptr) return std::nullopt;
    RequireObject(*member, key);
    return read(*member);
}

BrantelMailSender ReadSender(const Json& sender) {
    BrantelMailSender result;
    result.UId = Text(sender, "uid");
    result.Name = Text(sender, "name");
    return result;
}

BrantelMailReceiver ReadReceiver(const Json& receiver) {
    return {Text(receiver, "uid")};
}

BrantelMailMediaSize ReadSize(const Json& size) {
    return {Integer(size, "width"), Integer(size, "height")};
}

Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

Json DateOrNull(const std::optional<DateTime>& date) {
    return date ? Json(Messaging::WireDates::Write(*date)) : Json();
}

// An absent list becomes null and an empty one [], which `List` reads back as the same two states.
Json MetaDataJson(const std::optional<std::vector<BrantelMailMetaData>>& list) {
    if (!list) return Json();
    Json array = Json::array();
    // The JSON library makes an object of a braced list whose items are all pairs that start with
    // a string, so each entry becomes an object with two keys and not a nested array.
    for (const BrantelMailMetaData& entry : *list)
        array.push_back({{"key", TextOrNull(entry.Key)}, {"value", TextOrNull(entry.Value)}});
    return array;
}

// Fills an object that the caller has already made, so both mail forms write the same base keys.
// "sent" has no null case because `SentDateTime` is not optional.
void WriteBase(Json& object, const BrantelMail& mail) {
    object["id"] = TextOrNull(mail.Id);
    object["sent"] = Messaging::WireDates::Write(mail.SentDateTime);
    object["read"] = DateOrNull(mail.ReadDateTime);
    object["expires"] = DateOrNull(mail.ExpireDateTime);
    object["sender"] =
        mail.Sender ? Json{{"name", TextOrNull(mail.Sender->Name)}, {"uid", TextOrNull(mail.Sender->UId)}} : Json();
    object["receiver"] = mail.Receiver ? Json{{"uid", TextOrNull(mail.Receiver->UId)}} : Json();
    object["header"] = TextOrNull(mail.Header);
    object["body"] = TextOrNull(mail.Body);
    object["metadata"] = MetaDataJson(mail.MetaData);
}

}  // namespace

// The overload is chosen by the static type: a `DefaultBrantelMail` passed through a `BrantelMail`
// reference lands here and is written without its lists.
std::string Serialize(const BrantelMail& mail) {
    Json object = Json::object();
    WriteBase(object, mail);
    return Dump(object);
}

std::string Serialize(const DefaultBrantelMail& mail) {
    Json object = Json::object();
    // The three lists follow one rule: a present list is written as an array, even when empty, and
    // an absent one as null, so reading the text back restores the difference.
    if (mail.Attachments) {
        object["attachments"] = Json::array();
        for (const BrantelMailAttachment& attachment : *mail.Attachments) {
            object["attachments"].push_back({{"id", TextOrNull(attachment.Id)},
                                             {"type", TextOrNull(attachment.Type)},
                                             {"value", attachment.Value}});
        }
    } else {
        object["attachments"] = nullptr;
    }
    if (mail.Media) {
        object["media"] = Json::array();
        for (const BrantelMailMedia& media : *mail.Media) {
            object["media"].push_back(
                {{"type", TextOrNull(media.Type)},
                 {"url", TextOrNull(media.URL)},
                 {"size", media.Size ? Json{{"width", media.Size->Width}, {"height", media.Size->Height}} : Json()}});
        }
    } else {
        object["media"] = nullptr;
    }
    if (mail.MailActions) {
        object["actions"] = Json::array();
        for (const BrantelMailAction& action : *mail.MailActions) {
            object["actions"].push_back({{"type", TextOrNull(action.Type)},
                                         {"value", TextOrNull(action.Value)},
                                         {"metadata", MetaDataJson(action.MetaData)}});
        }
    } else {
        object["actions"] = nullptr;
    }
    WriteBase(object, mail);
    return Dump(object);
}

std::string Serialize(const BrantelMailGetMailRequestParameter& request) {
    // Starts as null and becomes an object only if `Metric` is present, so an absent list is sent
    // as null and an empty one as {}.
    Json metrics;
    if (request.Metric) {
        metrics = Json::object();
        // Assigning by key means that of two pairs with the same key the later value is sent.
        for (const auto& [key, value] : *request.Metric)
            metrics[key] = value;
    }
    return Dump(Json{{"language", TextOrNull(request.Language)}, {"metrics", std::move(metrics)}});
}

std::string Serialize(const BrantelMailPostRequestParameter& request) {
    // The id goes out as it stands, so an empty one is written as "" and not as null.
    Json body{{"id", request.Id}};
    if (!request.ClaimId.empty()) body["claimId"] = request.ClaimId;
    return Dump(body);
}

Shared<BrantelMail> DeserializeBrantelMail(std::string_view text) {
    // Parsing comes first, so malformed text fails as malformed and not as unsupported.
    if (Parse(text).is_null()) return nullptr;
    throw NotSupportedException("generated serializer for IInterface does not support deserialize.");
}

Shared<DefaultBrantelMail> DeserializeMail(std::string_view text) {
    const Json object = Parse(text);
    if (object.is_null()) return nullptr;
    RequireObject(object, "a mail");
    auto mail = MakeShared<DefaultBrantelMail>();
    mail->Attachments = List<BrantelMailAttachment>(object, "attachments", [](const Json& attachment) {
        return BrantelMailAttachment{Text(attachment, "id"), Text(attachment, "type"), Integer(attachment, "value")};
    });
    mail->Media = List<BrantelMailMedia>(object, "media", [](const Json& media) {
        return BrantelMailMedia{Text(media, "type"), Text(media, "url"), Record(media, "size", ReadSize)};
    });
    mail->MailActions = List<BrantelMailAction>(object, "actions", [](const Json& action) {
        return BrantelMailAction{Text(action, "type"), Text(action, "value"), MetaDataList(action)};
    });
    mail->Id = Text(object, "id");
    // A mail without its sending date is refused, as the service always writes one.
    if (object.contains("sent") && object["sent"].is_null()) Malformed("A mail's \"sent\" is null");
    mail->SentDateTime = Date(object, "sent").value_or(DateTime::MinValue());
    // An absent or null date leaves the mail unread, since `IsRead` asks only whether this date
    // has a value.
    mail->ReadDateTime = Date(object, "read");
    mail->ExpireDateTime = Date(object, "expires");
    mail->Sender = Record(object, "sender", ReadSender);
    mail->Receiver = Record(object, "receiver", ReadReceiver);
    mail->Header = Text(object, "header");
    mail->Body = Text(object, "body");
    mail->MetaData = MetaDataList(object);
    return mail;
}

UpdateMailHttpResponseMessage DeserializeResponse(std::string_view text) {
    const Json object = Parse(text);
    UpdateMailHttpResponseMessage response;
    if (object.is_null()) return response;
    RequireObject(object, "the answer");
    const Json* mails = Member(object, "mail");
    if (mails == nullptr) return response;
    if (!mails->is_array()) Malformed("Expected an array for \"mail\"");
    // Set before the loop, so an empty array gives a list with no mails, while an answer without
    // "mail" leaves `Mails` absent.
    response.Mails.emplace();
    // Elements are not checked here. One that is the number 5 becomes the text "5" and fails only
    // when `DeserializeMail` reads it, so the other mails can still be read.
    for (const Json& mail : *mails)
        response.Mails->push_back(Dump(mail));
    return response;
}

}  // namespace MailJson

}  // namespace Brantel::Mailbox
